#pragma once
// The clipboard's text and pictures, and pictures of windows: the client area, or the whole window
// with its frame and title bar, as the screen dumps take them.
#include <QImage>
#include <QString>

class QWidget;

namespace orv {

void ClipboardSetText(const QString& text);
QString ClipboardText();
void ClipboardSetImage(const QImage& image);
QImage ClipboardImage();
void ClipboardClear();

enum class GrabArea { Client, WholeWindow };

// A picture of a window (a top-level window, a multiple-document child or its contents). The
// client area is the window's contents with its child controls. The whole window adds the frame
// and title bar: a child window's own frame as drawn, or for a top-level window the screen under
// its frame when the platform can read the screen, else a plain frame with the caption drawn
// around the contents.
QImage GrabWindowImage(QWidget* window, GrabArea area);

}  // namespace orv

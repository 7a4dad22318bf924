#pragma once
// Window helpers: topmost on or off, centring, the corners, and the clipboard edit commands of the
// focused text box.

class QWidget;

namespace orv {

class CSWindow {
public:
    // Topmost when bSetOnTop is -1, not topmost for any other value; neither moves, sizes nor
    // activates the window.
    void OnTop(QWidget* frmTop, short bSetOnTop);
    // Centres the window on the screen, or on the frame's inner area for a child window.
    void Center(QWidget* frm);
    void TopLeft(QWidget* frm);   // left 500, top 2000 twips
    void BotLeft(QWidget* frm);
    void TopRight(QWidget* frm);
    void BotRight(QWidget* frm);
    void EditCopy();
    void EditCut();
    void EditPaste();
};

}  // namespace orv

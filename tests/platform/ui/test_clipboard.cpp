// The clipboard's text and pictures, and pictures of windows for the screen dumps.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/Clipboard.h"
#include "platform/ui/PictureBox.h"

using namespace orv;

TEST(Clipboard, TextAndPicturesRoundTrip) {
    // Tabs and CRLF line ends must survive the clipboard unchanged.
    ClipboardSetText("a\tb\r\nc\td\r\n");
    EXPECT_EQ(ClipboardText(), "a\tb\r\nc\td\r\n");
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 4, qRgb(255, 0, 255));
    ClipboardSetImage(image);
    // The clipboard may hand back another pixel format, so it is converted before the
    // pixel-by-pixel comparison.
    const QImage back = ClipboardImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, image);
    ClipboardClear();
    EXPECT_TRUE(ClipboardText().isEmpty());
}

namespace {

// A window holding a drawn picture, so grabs can be recognised by their pixels.
QWidget* Contents(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->resize(220, 140);
    auto* picture = new PictureBox(w);
    picture->SetBorderStyle(0);
    picture->setGeometry(10, 10, 200, 120);
    picture->SetAutoRedraw(true);
    picture->SetBackColor(0xFFFFFF);
    picture->SetScaleMode(scalemode::Pixels);
    // The red box spans (20,20) to (120,80) in the picture, which sits at (10,10) in the window,
    // so window pixel (40,40) is box pixel (30,30) and must be red.
    picture->Line(20, 20, 120, 80, Rgb(255, 0, 0), Box::Filled);
    return w;
}

// Every 7th pixel in each direction is compared on RGB alone, ignoring alpha; the small image
// placed at "at" must lie wholly inside the big one.
bool Contains(const QImage& big, const QImage& small, QPoint at) {
    for (int y = 0; y < small.height(); y += 7)
        for (int x = 0; x < small.width(); x += 7)
            if ((big.pixel(at + QPoint(x, y)) & 0xFFFFFF) != (small.pixel(x, y) & 0xFFFFFF)) return false;
    return true;
}

}  // namespace

TEST(WindowPictures, ChildWindowClientAreaAndWholeFrame) {
    QMdiArea area;
    area.resize(600, 400);
    QWidget* contents = Contents(nullptr);
    QMdiSubWindow* sub = area.addSubWindow(contents);
    sub->setWindowTitle("n : V");
    area.show();
    sub->show();
    sub->resize(300, 220);
    // Pending events are processed so the windows are laid out and painted before they are
    // grabbed.
    QApplication::processEvents();
    const QImage client = GrabWindowImage(contents, GrabArea::Client).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(client.size(), contents->size());
    ASSERT_GT(client.width(), 100);
    EXPECT_EQ(client.pixel(40, 40) & 0xFFFFFF, 0xFF0000u) << "child controls are in the picture";
    const QImage whole = GrabWindowImage(contents, GrabArea::WholeWindow).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(whole.size(), sub->size());
    EXPECT_GT(whole.height(), client.height()) << "the title bar is included";
    // This gives where the contents sit inside the sub-window's frame, below its title bar.
    const QPoint offset = contents->mapTo(sub, QPoint(0, 0));
    EXPECT_TRUE(Contains(whole, client, offset));
    EXPECT_EQ(GrabWindowImage(sub, GrabArea::WholeWindow).size(), sub->size());
}

TEST(WindowPictures, TopLevelWindowWithFrame) {
    QWidget* window = Contents(nullptr);
    window->setWindowTitle("Obsolete Glasses");
    window->show();
    QApplication::processEvents();
    const QImage client = GrabWindowImage(window, GrabArea::Client).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(client.size(), window->size());
    const QImage whole = GrabWindowImage(window, GrabArea::WholeWindow).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(whole.width(), client.width());
    EXPECT_GT(whole.height(), client.height());
    // The contents sit at the bottom, centred across, under the title bar.
    const int border = (whole.width() - client.width()) / 2;
    EXPECT_TRUE(Contains(whole, client, QPoint(border, whole.height() - client.height() - border)));
    // The window has no parent, so the test deletes it; in the test above, the sub-window owns the
    // contents.
    delete window;
}

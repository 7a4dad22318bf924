// The picture box on the screen: the persistent image, the screen-only layer, child controls and
// line controls placed in scale units, mouse events and drops in scale units.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/ui/PictureBox.h"

using namespace orv;

namespace {

// A shown picture box of a known drawing area on a plain window.
struct Fixture {
    // The fixture owns the window and, through Qt parenting, the picture box, so both go when the
    // fixture leaves scope.
    QWidget window;
    PictureBox* picture;
    // The default area of 200 by 150 pixels is the divisor behind every scale-unit figure in the
    // tests below, e.g. 75 units across 200 pixels is 0.375 units per pixel.
    explicit Fixture(QSize area = QSize(200, 150)) {
        picture = new PictureBox(&window);
        // With border style 0 the tests take the whole geometry as the drawing area, so picture
        // pixel (0, 75) is the left edge of the image.
        picture->SetBorderStyle(0);
        picture->setGeometry(QRect(QPoint(10, 10), area));
        // The window is 200 pixels wider than the picture, leaving room on the right for the
        // dragged label at x 250 and for a release at picture x 300 that lands outside the
        // picture.
        window.resize(area.width() + 200, area.height() + 40);
        window.show();
        // Handle the show before any test draws or grabs, so the picture is on the screen at its
        // final size.
        QApplication::processEvents();
    }
};

// Builds the event at a position local to the target widget, with the matching global position,
// and sends it synchronously, so the handlers have run when this returns.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

// Pending paints are processed first so the grab shows the latest drawing; RGB32 gives one format
// to compare with Image() and Shown().
QImage Screen(QWidget* w) {
    QApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Draws a plot into the persistent image: AutoRedraw is on while drawing and off afterwards, so
// any later drawing in a test goes to the screen-only layer.
void DrawPlot(PictureBox* p) {
    p->SetAutoRedraw(true);
    p->SetBackColor(0xFFFFFF);
    // x runs from 95 at the left to 20 at the right and y from 2.1 at the top to 1.4 at the
    // bottom, so one pixel is 0.375 units across and 0.7 / 150 units down.
    p->Scale(95, 2.1, 20, 1.4);
    // A box on the scale's own corners is the frame along the picture's edges.
    p->Line(95, 2.1, 20, 1.4, 0, Box::Outline);
    p->SetDrawWidth(2);
    // Twenty points from (90, 1.45) to (23.5, 2.02), all inside the scale.
    for (int i = 0; i < 20; ++i) p->PSet(90 - 3.5 * i, 1.45 + 0.03 * i, Rgb(255, 0, 0));
    p->SetCurrentX(60);
    p->SetCurrentY(1.9);
    p->Print("N-BK7", false);
    p->SetAutoRedraw(false);
}

}  // namespace

TEST(PictureBoxImage, PlotSurvivesRepaintHideAndShow) {
    Fixture f;
    DrawPlot(f.picture);
    const QImage drawn = Screen(f.picture);
    EXPECT_EQ(drawn, f.picture->Image()) << "the screen shows the persistent image";
    // Masking with 0xFFFFFF drops the alpha byte of the pixel; column 0 is the frame's left side.
    EXPECT_NE(f.picture->Image().pixel(0, 75) & 0xFFFFFF, 0xFFFFFFu) << "the frame line is in the image";
    f.picture->hide();
    QApplication::processEvents();
    f.picture->show();
    // repaint paints at once rather than queueing, so the comparison checks the repaint itself.
    f.picture->repaint();
    EXPECT_EQ(Screen(f.picture), drawn);
    // Refresh must also redraw from the image and lose nothing.
    f.picture->Refresh();
    EXPECT_EQ(Screen(f.picture), drawn);
}

TEST(PictureBoxImage, ResizingKeepsTheImageAndNewBackColorClearsIt) {
    Fixture f;
    DrawPlot(f.picture);
    const QImage before = f.picture->Image();
    // Growing the picture grows the image; its old 200 by 150 corner must be unchanged.
    f.picture->resize(260, 180);
    const QImage after = f.picture->Image();
    EXPECT_EQ(after.size(), QSize(260, 180));
    EXPECT_EQ(after.copy(0, 0, 200, 150), before);
    // The colour value holds red in its low byte: 0x00FFFF is red FF, green FF, blue 00, which the
    // image stores as 0xFFFF00.
    f.picture->SetBackColor(0x00FFFF);
    EXPECT_EQ(f.picture->Image().pixel(5, 5) & 0xFFFFFF, 0xFFFF00u);
    // The frame pixel is back colour too: setting a new back colour clears the whole image.
    EXPECT_EQ(f.picture->Image().pixel(0, 75) & 0xFFFFFF, 0xFFFF00u);
}

TEST(PictureBoxImage, DrawingBeforeTheWindowShowsIsKept) {
    // Forms size and draw their pictures while loading, before anything is on the screen.
    QWidget window;
    auto* p = new PictureBox(&window);
    p->SetBorderStyle(0);
    p->setGeometry(0, 0, 200, 150);
    p->SetAutoRedraw(true);
    // In pixel scale the box corners are picture pixels, so (170, 120) lies inside the filled box
    // from (150, 100) to (190, 140).
    p->SetScaleMode(scalemode::Pixels);
    p->Line(150, 100, 190, 140, Rgb(255, 0, 0), Box::Filled);
    window.show();
    const QImage screen = Screen(p);
    // The image already has the geometry's size although the picture has not been shown before
    // drawing.
    EXPECT_EQ(p->Image().size(), QSize(200, 150));
    EXPECT_EQ(screen.pixel(170, 120) & 0xFFFFFF, 0xFF0000u);
}

TEST(PictureBoxOverlay, ExclusiveOrBandLeavesNoTrace) {
    Fixture f;
    DrawPlot(f.picture);
    PictureBox* p = f.picture;
    const QImage image = p->Image();
    const QImage screen = Screen(p);

    // The rubber band as the plots draw it: magenta, width 2, exclusive-or, AutoRedraw off.
    p->SetForeColor(Rgb(255, 0, 255));
    p->SetDrawWidth(2);
    p->SetDrawMode(drawmode::XorPen);
    // With no colour given the band takes the fore colour set above.
    p->Line(80, 2.0, 50, 1.6, std::nullopt, Box::Outline);
    // Shown() is the image with the screen-only layer on top; Image() is the persistent layer
    // alone.
    EXPECT_NE(p->Shown(), image) << "the band shows";
    EXPECT_NE(Screen(p), screen);
    EXPECT_EQ(p->Image(), image) << "and stays out of the image";
    // Moving it: erase at the old corner, draw at the new one.
    p->Line(80, 2.0, 50, 1.6, std::nullopt, Box::Outline);
    p->Line(80, 2.0, 40, 1.5, std::nullopt, Box::Outline);
    // Draw at the new corner and erase it again, so the net result leaves only the image.
    p->Line(80, 2.0, 40, 1.5, std::nullopt, Box::Outline);
    EXPECT_EQ(p->Shown(), image);
    EXPECT_EQ(Screen(p), screen);
    // Back to copy mode, the mode DrawPlot drew in.
    p->SetDrawMode(drawmode::CopyPen);
}

TEST(PictureBoxOverlay, ScreenOnlyDrawingGoesOnRefreshAndClsKeepsTheImage) {
    Fixture f;
    DrawPlot(f.picture);
    PictureBox* p = f.picture;
    const QImage image = p->Image();
    // AutoRedraw is off after DrawPlot, so this line goes to the screen layer only.
    p->Line(90, 2.0, 30, 2.0, Rgb(0, 0, 255));
    EXPECT_NE(p->Shown(), image);
    EXPECT_EQ(p->Image(), image);
    p->Refresh();
    EXPECT_EQ(p->Shown(), image);

    // With AutoRedraw off, Cls wipes the screen layer only: the image is the background.
    p->Line(90, 2.0, 30, 2.0, Rgb(0, 0, 255));
    p->Cls();
    EXPECT_EQ(p->Shown(), image);
    // With it on, Cls clears the image to the back colour.
    p->SetAutoRedraw(true);
    // DrawPlot set the back colour to white, so the cleared image is white all over.
    p->Cls();
    const QImage cleared = p->Image();
    // Two opposite corners, where (199, 149) is the last pixel, and the centre.
    for (const QPoint pt : {QPoint(0, 0), QPoint(100, 75), QPoint(199, 149)})
        EXPECT_EQ(cleared.pixel(pt) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PictureBoxChildren, MarkersSitOnTheirPointsWhicheverWayTheAxesRun) {
    struct Case {
        double x1, y1, x2, y2;  // scale corners
        double px, py;          // a point of the plot
    };
    // Reversed axes, the plot's axes, and plain axes; for the first case (50 - 95) / (20 - 95) =
    // 0.6 gives pixel x 120 and (1.75 - 2.1) / (1.4 - 2.1) = 0.5 gives y 75.
    const Case cases[] = {{95, 2.1, 20, 1.4, 50, 1.75}, {20, 1.4, 95, 2.1, 50, 1.75}, {0, 0, 100, 100, 25, 80}};
    for (const Case& k : cases) {
        Fixture f;
        PictureBox* p = f.picture;
        p->Scale(k.x1, k.y1, k.x2, k.y2);
        auto* marker = new ShapeMarker(p);
        marker->SetShapeKind(ShapeMarker::CircleShape);
        marker->SetFillStyle(fillstyle::Solid);
        marker->SetFillColor(Rgb(0, 0, 255));
        marker->resize(9, 9);  // 135 twips
        // Expected pixel, computed from the corners directly.
        const int ex = static_cast<int>(std::floor((k.px - k.x1) / (k.x2 - k.x1) * 200 + 0.5));
        const int ey = static_cast<int>(std::floor((k.py - k.y1) / (k.y2 - k.y1) * 150 + 0.5));
        p->MoveChild(marker, k.px, k.py);
        // The marker's top-left corner sits on the point's pixel.
        EXPECT_EQ(marker->pos(), QPoint(ex, ey));
        // The tolerance is one pixel in scale units, since reading back goes through whole pixels.
        EXPECT_NEAR(p->ChildLeft(marker), k.px, std::fabs(k.x2 - k.x1) / 200);
        EXPECT_NEAR(p->ChildTop(marker), k.py, std::fabs(k.y2 - k.y1) / 150);
        // Sizes come out as magnitudes whichever way the axis runs: 9 pixels times 75 / 200 is
        // 3.375 units.
        EXPECT_NEAR(p->ChildWidth(marker), 9 * std::fabs(k.x2 - k.x1) / 200, 1e-9);
        EXPECT_NEAR(p->ChildHeight(marker), 9 * std::fabs(k.y2 - k.y1) / 150, 1e-9);
        // On a plot whose y runs upwards, a marker parked at 1.1 times the top is out of sight.
        if (k.y1 > k.y2) {
            p->SetChildTop(marker, 1.1 * k.y1);
            EXPECT_FALSE(p->rect().intersects(marker->geometry()));
            EXPECT_NEAR(p->ChildLeft(marker), k.px, std::fabs(k.x2 - k.x1) / 200) << "parking keeps x";
        }
    }
}

TEST(PictureBoxChildren, LineControlsKeepTheirPlaceAndLeaveTheImage) {
    Fixture f;
    PictureBox* p = f.picture;
    DrawPlot(p);
    const QImage image = p->Image();
    // The picture creates the line control itself.
    PictureLine* line = p->AddLine();
    line->SetColour(Rgb(255, 0, 0));
    line->SetWidth(2);
    // A vertical line at x 50, which is pixel 120, from the top edge to the bottom edge.
    line->SetPoints(50, 2.1, 50, 1.4);
    // X1 is read back through the pixel position, so it is allowed one pixel, 75 / 200 units.
    EXPECT_NEAR(line->X1(), 50, 75.0 / 200);
    EXPECT_NEAR(line->Y2(), 1.4, 1e-9);
    const QImage screen = Screen(p);
    // The line is drawn on the screen but must not go into the image.
    EXPECT_EQ(screen.pixel(120, 75) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(p->Image(), image);
    line->SetVisible(false);
    // A hidden line shows the image pixel again.
    EXPECT_EQ(Screen(p).pixel(120, 75) & 0xFFFFFF, image.pixel(120, 75) & 0xFFFFFF);
    // A later change of scale leaves the line where it is on the screen.
    p->Scale(0, 0, 1, 1);
    // The line keeps pixel column 120 across a change of scale, which reads as 120 / 200 = 0.6 in
    // a 0 to 1 scale.
    EXPECT_NEAR(line->X1(), 120.0 / 200, 1e-9);
}

TEST(PictureBoxMouse, EventsArriveInScaleUnitsWithButtonAndShift) {
    Fixture f;
    PictureBox* p = f.picture;
    p->Scale(95, 2.1, 20, 1.4);
    std::vector<QString> seen;
    double lastX = 0, lastY = 0;
    int lastButton = -1, lastShift = -1;
    // Each handler records its event name; name is captured by value because record's parameter
    // ends when record returns, while the other captures are the test's locals.
    const auto record = [&](const char* name) {
        return [&, name](int button, int shift, double x, double y) {
            seen.push_back(name);
            lastButton = button;
            lastShift = shift;
            lastX = x;
            lastY = y;
        };
    };
    QObject::connect(p, &PictureBox::MouseDown, record("down"));
    QObject::connect(p, &PictureBox::MouseMove, record("move"));
    QObject::connect(p, &PictureBox::MouseUp, record("up"));
    QObject::connect(p, &PictureBox::Click, [&] { seen.push_back("click"); });
    QObject::connect(p, &PictureBox::DblClick, [&] { seen.push_back("dblclick"); });

    SendMouse(p, QEvent::MouseButtonPress, QPoint(100, 30), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(lastButton, mouse::Left);
    EXPECT_EQ(lastShift, mouse::ShiftKey);
    // Pixel 100 is 95 - 100 * 0.375 = 57.5; pixel row 30 is 2.1 - 0.7 * 30 / 150 = 1.96.
    EXPECT_NEAR(lastX, 57.5, 1e-9);
    EXPECT_NEAR(lastY, 2.1 - 0.7 * 30 / 150, 1e-9);
    // Qt gives no button for a move, only the buttons held; the picture must report the held left
    // button.
    SendMouse(p, QEvent::MouseMove, QPoint(150, 75), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(lastButton, mouse::Left) << "a move reports the buttons held";
    // Pixel (150, 75) is x 95 - 56.25 = 38.75 and y 2.1 - 0.35 = 1.75.
    EXPECT_NEAR(lastX, 95 - 75 * 0.75, 1e-9);
    EXPECT_NEAR(lastY, 1.75, 1e-9);
    SendMouse(p, QEvent::MouseButtonRelease, QPoint(150, 75), Qt::LeftButton, Qt::NoButton);
    // Right button with Ctrl held maps to the right-button and Ctrl flags.
    SendMouse(p, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(lastButton, mouse::Right);
    EXPECT_EQ(lastShift, mouse::CtrlKey);
    SendMouse(p, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton, Qt::NoButton);
    // A release outside the picture (the drag left it) gives no click.
    SendMouse(p, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(p, QEvent::MouseButtonRelease, QPoint(300, 10), Qt::LeftButton, Qt::NoButton);
    // Pixel 300 is 95 - 300 * 0.375 = -17.5, beyond the right edge.
    EXPECT_NEAR(lastX, 95 - 75 * 1.5, 1e-9) << "positions beyond the edge continue the scale";
    // Press, move, release gives four events; the right press gives down, up, click; the left
    // press released outside gives no click.
    const std::vector<QString> expected{"down", "move", "up", "click", "down", "up", "click", "down", "up"};
    EXPECT_EQ(seen, expected);

    // A double click: down, up, click, dblclick, up.
    seen.clear();
    SendMouse(p, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(p, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    // Qt sends the second press of a double click as a double-click event; the picture turns it
    // into dblclick without another down.
    SendMouse(p, QEvent::MouseButtonDblClick, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(p, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    const std::vector<QString> dbl{"down", "up", "click", "dblclick", "up"};
    EXPECT_EQ(seen, dbl);
}

TEST(PictureBoxDrag, DraggedLabelReportsOverAndDropInScaleUnits) {
    Fixture f;
    PictureBox* p = f.picture;
    // The y scale is logarithmic, from log 2500 at the top to log 145 at the bottom.
    p->Scale(0, std::log(2500.0), 3060, std::log(145.0));
    auto* label = new QLabel("pointer", &f.window);
    // The label sits in the window to the right of the picture, which spans x 10 to 210.
    label->setGeometry(250, 20, 60, 15);
    label->show();
    SetAutoDrag(label);
    int labelDrops = 0;
    // Counts only drops whose source is the label itself.
    SetDropHandler(label, {}, [&](QWidget* source, QPoint) { labelDrops += source == label; });
    std::vector<int> states;
    double overY = 0, dropX = -1, dropY = 0;
    QWidget* dropSource = nullptr;
    QObject::connect(p, &PictureBox::DragOver, [&](QWidget*, double, double y, int state) {
        states.push_back(state);
        overY = y;
    });
    QObject::connect(p, &PictureBox::DragDrop, [&](QWidget* source, double x, double y) {
        dropSource = source;
        dropX = x;
        dropY = y;
    });
    bool labelClicked = false;
    // Set if the picture reports a press during the drag.
    QObject::connect(p, &PictureBox::MouseDown, [&](int, int, double, double) { labelClicked = true; });

    // SendMouse takes positions local to its target, so window points are mapped into the label's
    // coordinates.
    const auto toLabel = [&](QPoint inWindow) { return label->mapFromGlobal(f.window.mapToGlobal(inWindow)); };
    SendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // A press alone starts no drag over the picture.
    EXPECT_TRUE(states.empty());
    // Window (110, 40) is picture (100, 30): the drag enters the picture, then moves within it to
    // picture (100, 75).
    SendMouse(label, QEvent::MouseMove, toLabel(QPoint(110, 40)), Qt::NoButton, Qt::LeftButton);
    SendMouse(label, QEvent::MouseMove, toLabel(QPoint(110, 85)), Qt::NoButton, Qt::LeftButton);
    SendMouse(label, QEvent::MouseButtonRelease, toLabel(QPoint(110, 85)), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(states, (std::vector<int>{dragstate::Enter, dragstate::Over}));
    EXPECT_EQ(dropSource, label);
    // (100, 75) in the picture: half way across, half way down the log band.
    EXPECT_NEAR(dropX, 3060 / 2.0, 3060 / 200.0);
    EXPECT_NEAR(dropY, (std::log(2500.0) + std::log(145.0)) / 2, 0.02);
    // The last over event and the drop are reported at the same point.
    EXPECT_NEAR(overY, dropY, 1e-12);
    EXPECT_FALSE(labelClicked) << "a drag is no press on the picture";

    // Dropped back on itself: the label's own drop handler.
    SendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // A release inside the label, with the first drag's drop having gone to the picture, so the
    // label's count becomes one.
    SendMouse(label, QEvent::MouseButtonRelease, QPoint(6, 6), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(labelDrops, 1);
}

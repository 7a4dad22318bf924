/*
 * Tests the form layer: conversion between twips and pixels, MDI frames with aligned panels and
 * child forms, the load, query-unload and unload life cycle of modal and modeless forms, top-level
 * placement and window flags, the common dialog with its hook and cancel error, default and cancel
 * buttons, and the font dialog. CountingForm counts its Load and Unload calls, can refuse to
 * unload through OnQueryUnload, and can move itself inside OnLoad. That lets each test check when
 * and how often each override runs. Sizes are chosen in pixels and turned into twips with
 * TwipsPerPixelX/Y, so expected geometries are plain pixel rectangles.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QFontComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FontDialog.h"
#include "platform/draw/FontMap.h"
#include "platform/ui/Form.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/UiState.h"

using namespace orv;

namespace {

class CountingForm : public Form {
public:
    using Form::Form;
    // Count how often OnLoad and OnUnload have run.
    int loads = 0, unloads = 0;
    bool refuse = false;
    // A negative left means OnLoad does not move the form. Any left of 0 or more makes OnLoad call
    // Move with this rectangle in twips.
    TwipsRect placeInLoad{-1, 0, 0, 0};

protected:
    void OnLoad() override {
        ++loads;
        if (placeInLoad.left >= 0) Move(placeInLoad.left, placeInLoad.top, placeInLoad.width, placeInLoad.height);
    }
    // Returning false vetoes the unload, so setting refuse keeps the form loaded and open.
    bool OnQueryUnload() override { return !refuse; }
    void OnUnload() override { ++unloads; }
};

}  // namespace

TEST(Screen, TwipsFollowTheLogicalDpi) {
    const double tpp = TwipsPerPixelX();
    // Twips per pixel is 1440 divided by the logical DPI; at 96 DPI, for example, that gives 15.
    EXPECT_DOUBLE_EQ(tpp, 1440.0 / qApp->primaryScreen()->logicalDotsPerInchX());
    // 15 pixels' worth of twips converts back to exactly 15 pixels.
    EXPECT_EQ(TwipsToPixelsX(15 * tpp), 15);
    EXPECT_DOUBLE_EQ(ScreenWidth(), qApp->primaryScreen()->geometry().width() * tpp);
    QWidget parent;
    QWidget child(&parent);
    // PlaceControl takes twips, so the child's pixel geometry comes out as (60, 30, 375, 345).
    PlaceControl(&child, 60 * tpp, 30 * tpp, 375 * tpp, 345 * TwipsPerPixelY());
    EXPECT_EQ(child.geometry(), QRect(60, 30, 375, 345));
    EXPECT_DOUBLE_EQ(ControlRect(&child).left, 60 * tpp);
}

TEST(MdiFrame, ChildFormsAreLoadedPlacedInTwipsAndClosedBeforeTheFrame) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    auto* frame = new MdiFrame;
    // The frame deletes itself on close, which is why it is created on the heap and never deleted
    // by the test.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(600, 500);
    auto* bar = new Panel3D;
    bar->resize(10, 48);
    // Panels docked top (48 px), bottom (32 px) and left (100 px). The left one fills the height
    // left between the other two.
    frame->AlignPanel(bar, Align::Top);
    auto* status = new Panel3D;
    status->resize(10, 32);
    frame->AlignPanel(status, Align::Bottom);
    auto* side = new Panel3D;
    side->resize(100, 10);
    frame->AlignPanel(side, Align::Left);
    frame->show();
    QApplication::processEvents();

    EXPECT_EQ(bar->geometry().width(), frame->Client()->width());
    EXPECT_EQ(side->geometry().top(), 48);
    // For example, the side panel's height is the client height minus 48 minus 32.
    EXPECT_EQ(side->geometry().height(), frame->Client()->height() - 48 - 32);
    // ScaleHeight is the height of the MDI area's viewport expressed in twips.
    EXPECT_DOUBLE_EQ(frame->ScaleHeight(), frame->Area()->viewport()->height() * ty);
    const double before = frame->ScaleHeight();
    // Hiding the top panel gives its 48 pixels back to the area without any event processing in
    // between.
    SetAlignedVisible(bar, false);  // the room shows at once
    EXPECT_DOUBLE_EQ(frame->ScaleHeight(), before + 48 * ty);

    auto* child = new CountingForm;
    child->SetMdiFrame(frame);
    child->SetClientSize(200 * tx, 100 * ty);
    // The rectangle in pixels is (30, 20, 300, 200). OnLoad moves to it, overriding the client
    // size set just above.
    child->placeInLoad = {30 * tx, 20 * ty, 300 * tx, 200 * ty};
    child->ShowModeless();
    QApplication::processEvents();
    ASSERT_TRUE(child->IsMdiChild());
    ASSERT_NE(child->SubWindow(), nullptr);
    EXPECT_EQ(child->loads, 1);
    EXPECT_EQ(child->SubWindow()->geometry(), QRect(30, 20, 300, 200)) << "a move in Load sticks";
    EXPECT_DOUBLE_EQ(child->Left(), 30 * tx);
    EXPECT_DOUBLE_EQ(child->Height(), 200 * ty);
    // Height includes the sub-window's frame and title bar while ScaleHeight covers only the
    // inside, so it is smaller.
    EXPECT_LT(child->ScaleHeight(), child->Height());
    // For an MDI child, the container height is the frame's scale height.
    EXPECT_DOUBLE_EQ(ContainerHeight(child), frame->ScaleHeight());
    EXPECT_EQ(frame->Children().size(), 1);
    // Showing a form that is already loaded does not run OnLoad again.
    child->ShowModeless();
    EXPECT_EQ(child->loads, 1) << "Load runs once";

    QMenu windows;
    frame->AttachWindowList(&windows);
    child->SetCaption("n : V");
    // The window list is rebuilt on aboutToShow; each child gets a numbered entry "&N caption".
    emit windows.aboutToShow();
    ASSERT_FALSE(windows.actions().isEmpty());
    EXPECT_EQ(windows.actions().back()->text(), "&1 n : V");

    // A child that refuses keeps the frame open; once it agrees both go, the child first.
    QPointer<CountingForm> watch(child);
    child->refuse = true;
    bool frameUnloaded = false;
    int childUnloadsWhenFrameUnloaded = -1;
    // Reads the child's unload count at the moment the frame reports Unloaded. If the child has
    // already been destroyed by then, it counts as unloaded once.
    QObject::connect(frame, &MdiFrame::Unloaded, [&] {
        frameUnloaded = true;
        childUnloadsWhenFrameUnloaded = watch ? watch->unloads : 1;
    });
    // The refusing child vetoes the close, so the frame neither unloads nor hides.
    frame->close();
    QApplication::processEvents();
    EXPECT_FALSE(frameUnloaded);
    EXPECT_TRUE(frame->isVisible());
    child->refuse = false;
    frame->close();
    QApplication::processEvents();
    EXPECT_TRUE(frameUnloaded);
    EXPECT_EQ(childUnloadsWhenFrameUnloaded, 1);
    // Runs the pending deleteLater calls so the unloaded child is actually destroyed and the
    // QPointer is cleared.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "an unloaded child is destroyed";
}

TEST(MdiFrame, TilesHorizontallyAndVertically) {
    MdiFrame frame;
    frame.resize(600, 400);
    frame.show();
    std::vector<CountingForm*> forms;
    for (int i = 0; i < 2; ++i) {
        auto* f = new CountingForm;
        f->SetMdiFrame(&frame);
        f->ShowModeless();
        forms.push_back(f);
    }
    QApplication::processEvents();
    const QSize area = frame.Area()->viewport()->size();
    // Arrange(1) stacks the two windows one above the other at full width, with their heights
    // filling the area exactly.
    frame.Arrange(1);
    EXPECT_EQ(forms[0]->SubWindow()->width(), area.width());
    EXPECT_EQ(forms[0]->SubWindow()->height() + forms[1]->SubWindow()->height(), area.height());
    // Arrange(2) sets them side by side at full height, with their widths filling the area.
    frame.Arrange(2);
    EXPECT_EQ(forms[0]->SubWindow()->height(), area.height());
    EXPECT_EQ(forms[0]->SubWindow()->width() + forms[1]->SubWindow()->width(), area.width());
}

TEST(MdiFrame, CascadeKeepsEachWindowsOwnSizeAsFarAsTheAreaAllows) {
    MdiFrame frame;
    frame.resize(700, 500);
    frame.show();
    // The third size is 2000 pixels wide, far wider than the 700-pixel frame.
    const QSize sizes[] = {{320, 240}, {260, 180}, {2000, 150}, {300, 220}};
    std::vector<QMdiSubWindow*> subs;
    for (const QSize size : sizes) {
        auto* f = new CountingForm;
        f->SetMdiFrame(&frame);
        f->ShowModeless();
        f->SubWindow()->resize(size);
        subs.push_back(f->SubWindow());
    }
    // Maximises one window so the cascade must bring it back to its own size.
    subs[1]->showMaximized();
    QApplication::processEvents();
    // Records the front window before arranging, to check that cascading keeps it in front.
    QMdiSubWindow* front = frame.Area()->subWindowList(QMdiArea::StackingOrder).back();
    const QSize area = frame.Area()->viewport()->size();

    // Arrange(0) cascades the windows.
    frame.Arrange(0);
    // In stacking order, each one step down and right of the one behind it, the same step each time.
    const QList<QMdiSubWindow*> stacked = frame.Area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), 4);
    EXPECT_EQ(stacked.back(), front) << "the front window stays in front";
    // The step is taken from the first two windows; every window i must then sit at (i*step,
    // i*step).
    const int step = stacked[1]->y() - stacked[0]->y();
    EXPECT_GT(step, 0);
    for (int i = 0; i < stacked.size(); ++i) {
        EXPECT_EQ(stacked[i]->pos(), QPoint(i * step, i * step)) << i;
    }
    // Own sizes kept, the maximised one restored to its own; the one wider than the area ends at
    // its right edge.
    EXPECT_FALSE(subs[1]->isMaximized());
    for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(subs[i]->size(), sizes[i]) << i;
    EXPECT_EQ(subs[2]->height(), 150);
    // The too-wide window is cut at the area's right edge. QRect::right() is inclusive, hence
    // width minus 1.
    EXPECT_EQ(subs[2]->geometry().right(), area.width() - 1);
}

TEST(Form, ModalShowReturnsWhenHiddenAndClosingUnloads) {
    CountingForm dialog;
    // Keeps the stack object alive across Unload so it can be shown again and checked afterwards.
    dialog.SetDestroyOnUnload(false);
    bool wasModal = false;
    // A zero-delay timer runs inside ShowModal's loop; hiding the form ends that loop and returns
    // from ShowModal.
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = dialog.IsShownModal() && dialog.isModal();
        dialog.hide();
    });
    dialog.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.IsShownModal());
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_EQ(dialog.unloads, 0) << "hiding is no unload";

    // Only Unload runs OnUnload and clears IsLoaded; the hide above did neither.
    dialog.Unload();
    EXPECT_EQ(dialog.unloads, 1);
    EXPECT_FALSE(dialog.IsLoaded());
    // A form that was unloaded runs OnLoad again when it is next shown.
    dialog.ShowModeless();  // loads afresh
    EXPECT_EQ(dialog.loads, 2);
    dialog.Unload();
}

TEST(Form, TopLevelPlacementCountsTheFrameAndOnTopKeepsTheWindowShown) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    CountingForm form;
    form.SetDestroyOnUnload(false);
    form.SetClientSize(200 * tx, 100 * ty);
    form.ShowModeless();
    QApplication::processEvents();
    // Move takes twips and places the outer frame, title bar included, not just the client area.
    form.Move(45 * tx, 60 * ty, 300 * tx, 250 * ty);
    QApplication::processEvents();
    EXPECT_EQ(form.frameGeometry(), QRect(45, 60, 300, 250));
    EXPECT_DOUBLE_EQ(form.Width(), 300 * tx);

    // Changing window flags hides a Qt window; both toggles must leave the form visible and at its
    // place.
    SetWindowOnTop(&form, true);
    EXPECT_TRUE(IsWindowOnTop(&form));
    EXPECT_TRUE(form.isVisible());
    SetWindowOnTop(&form, false);
    EXPECT_FALSE(IsWindowOnTop(&form));
    EXPECT_TRUE(form.isVisible());
    QApplication::processEvents();
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(45, 60));
    form.Unload();
}

// A fixed dialog that the window manager minimises shows itself again; a window of another kind
// or one that can be resized stays minimised.
TEST(Form, AFixedDialogDoesNotStayMinimised) {
    const struct {
        Qt::WindowFlags flags;
        bool fixed;
        bool staysMinimised;
    } cases[] = {{Qt::Dialog, true, false}, {Qt::Dialog, false, true}, {Qt::Window, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << (c.flags == Qt::Dialog) << " fixed " << c.fixed);
        CountingForm form(nullptr, c.flags);
        form.SetDestroyOnUnload(false);
        form.resize(200, 100);
        // Fixed means the minimum and maximum sizes are equal.
        if (c.fixed) form.setFixedSize(form.size());
        form.ShowModeless();
        QApplication::processEvents();
        // Minimising from code stands in for the window manager minimising the form.
        form.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_EQ(form.isMinimized(), c.staysMinimised);
        EXPECT_TRUE(form.isVisible());
        form.Unload();
    }
}

TEST(CommonDialog, FiltersAndTheHookWithCancelAsError32755) {
    // Each "description|pattern" pair keeps only the description when it already names the
    // pattern.
    EXPECT_EQ(NameFiltersOf("Zemax AGF (*.AGF)|*.AGF|OSLO GLC (*.GLC)|*.GLC"),
              QStringList({"Zemax AGF (*.AGF)", "OSLO GLC (*.GLC)"}));
    // A description without parentheses gets its patterns appended, with ";" becoming a space.
    // "Text|*.txt;*.lst", for example, becomes "Text (*.txt *.lst)".
    EXPECT_EQ(NameFiltersOf("Orvane (Calyx.mdb)|Calyx.mdb|Text|*.txt;*.lst"),
              QStringList({"Orvane (Calyx.mdb)", "Text (*.txt *.lst)"}));

    CommonDialog dialog;
    std::vector<CommonDialogKind> kinds;
    // The hook replaces the real dialog. Returning true, after filling the fields, stands for OK;
    // returning false stands for Cancel.
    TheUiState().dialogHook = [&](CommonDialogKind kind, CommonDialog& d) {
        kinds.push_back(kind);
        if (kind == CommonDialogKind::Save) {
            d.fileName = "/tmp/out/cat.AGF";
            d.filterIndex = 2;
            return true;
        }
        return false;
    };
    dialog.ShowSave();
    // fileTitle is the last part of the chosen path, "cat.AGF" here.
    EXPECT_EQ(dialog.fileTitle, "cat.AGF");
    EXPECT_EQ(dialog.filterIndex, 2);

    // A cancelled dialog returns normally while cancelError is off.
    dialog.ShowColor();  // cancelled without the error switch: nothing raised
    dialog.cancelError = true;
    try {
        // With cancelError on, a cancelled dialog throws RuntimeError 32755.
        dialog.ShowFont();
        ADD_FAILURE() << "Cancel did not raise";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 32755);
    }
    EXPECT_EQ(kinds, std::vector<CommonDialogKind>(
                         {CommonDialogKind::Save, CommonDialogKind::Colour, CommonDialogKind::Font}));
    // Clears the hook so later tests open real dialogs.
    TheUiState().dialogHook = nullptr;
}

TEST(Form, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
    CountingForm form(nullptr, Qt::Dialog);
    form.SetDestroyOnUnload(false);
    auto* text = new TextBox(&form);
    auto* ok = new QPushButton("&OK", &form);
    auto* cancel = new QPushButton("&Cancel", &form);
    int oks = 0, cancels = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    form.ShowModeless();
    text->setFocus();

    // Without a default or cancel button, a modeless form leaves both keys alone.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_EQ(oks + cancels, 0);
    EXPECT_TRUE(form.isVisible());

    form.SetDefaultButton(ok);
    form.SetCancelButton(cancel);
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(text, Qt::Key_Return);  // from the text box, which does not use Enter itself
    // Keypad Enter presses the default button just as Return does, so oks reaches 2.
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(cancels, 1);
    // A disabled default button is not pressed by Enter.
    ok->setEnabled(false);
    // The disabled default button is not pressed, so oks stays at 2.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(oks, 2);
    form.Unload();
}

TEST(Form, EscClosesAModalFormThatHasNoCancelButton) {
    CountingForm form(nullptr, Qt::Dialog);
    form.SetDestroyOnUnload(false);
    // Once the modal loop runs: Esc must have closed the form by the time the key is handled. If
    // it did not, the test fails and closes the form itself, so nothing is left waiting.
    bool closedByEsc = false;
    QTimer::singleShot(0, &form, [&] {
        QTest::keyClick(&form, Qt::Key_Escape);
        // The form must already be hidden once keyClick returns. Otherwise the test unloads it
        // itself so that ShowModal still returns.
        closedByEsc = !form.isVisible();
        if (!closedByEsc) form.Unload();
    });
    form.ShowModal();
    EXPECT_TRUE(closedByEsc);
    // Closing by Esc unloads the form, running OnUnload once.
    EXPECT_EQ(form.unloads, 1);
}

TEST(FontDialog, KeepsTheNameGivenUntilAnotherFaceIsPicked) {
    // Names this system lacks: the list stands on the face that draws them, the box shows the
    // name and OK at once keeps it.
    FontDialog dialog(nullptr, false);
    auto* face = dialog.findChild<QFontComboBox*>();
    ASSERT_NE(face, nullptr);
    for (const char* name : {"Arial", "Small Fonts", "Times New Roman"}) {
        // Sets the choice by name with size 7; the name is kept exactly as given.
        dialog.SetChoice({QString::fromLatin1(name), 7});
        EXPECT_EQ(dialog.Choice().name, name);
        EXPECT_EQ(face->currentText(), name);
        // The list's current entry is the installed family that draws the name, while the editable
        // text shows the given name.
        EXPECT_EQ(face->itemText(face->currentIndex()), InstalledFontFamily(QString::fromLatin1(name))) << name;
    }

    // The user picks another face: that face is the choice.
    const int liberation = face->findText(QStringLiteral("Liberation Serif"));
    ASSERT_GE(liberation, 0);
    // Picking another face in the list replaces the given name.
    face->setCurrentIndex(liberation);
    EXPECT_EQ(dialog.Choice().name, "Liberation Serif");

    // Through the common dialog with the real window: OK keeps the name shown, the one given.
    CommonDialog common;
    common.fontName = QStringLiteral("Arial");
    common.fontSize = 8;
    QString shown;
    // Runs once ShowFont's modal dialog is up: it reads the shown face name and accepts without
    // changes.
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        shown = open->findChild<QFontComboBox*>()->currentText();
        open->accept();
    });
    common.ShowFont();
    EXPECT_EQ(shown, "Arial");
    // Accepting unchanged writes the given name back, not the installed family standing in for it.
    EXPECT_EQ(common.fontName, "Arial");
}

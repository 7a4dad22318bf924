/*
 * Checks how the wrapped controls report changes and input: when Change and Click fire for changes
 * made by code and by the user, how ampersands and line breaks in captions are shown, text box
 * undo and the selection made on focus, indexed menu items, message boxes answered either through
 * the real modal window or through a scripted hook, the application-wide mouse pointer and the
 * spin button's two arrows. Each test records signals with lambdas and drives the widget by direct
 * calls or QTest input. MsgBox blocks in the box's own event loop, so the real-box test acts on it
 * through WhenBoxShown.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"

using namespace orv;

TEST(Label, ChangeFiresSynchronouslyOnlyWhenTheTextChanges) {
    Label port;
    QStringList seen;
    // The slot reads Caption() when it runs, so each entry is the text at the moment Change fired.
    // Of the calls "1", "1", "", "1", only the three that alter the text add an entry.
    QObject::connect(&port, &Label::Change, [&] { seen << port.Caption(); });
    port.SetCaption("1");
    ASSERT_EQ(seen, QStringList({"1"}));  // handled before SetCaption returned
    port.SetCaption("1");
    EXPECT_EQ(seen.size(), 1) << "writing the text already there must do nothing";
    port.SetCaption("");
    port.SetCaption("1");
    EXPECT_EQ(seen, QStringList({"1", "", "1"}));
}

TEST(Label, MnemonicCaptionsShowDoubledAmpersandsOnly) {
    Label label;
    label.SetUseMnemonic(true);
    // With mnemonics on, "&&" shows as one "&" and a single "&" marks the mnemonic and disappears
    // from the shown text. Caption() still returns the text exactly as it was set.
    label.SetCaption("Tom && Jerry &go");
    EXPECT_EQ(label.text(), "Tom & Jerry go");
    EXPECT_EQ(label.Caption(), "Tom && Jerry &go");
    label.SetUseMnemonic(false);
    // With mnemonics off, the CR LF pair shows as a single LF, and leading spaces are kept.
    label.SetCaption(" a\r\n b");
    EXPECT_EQ(label.text(), " a\n b");
}

TEST(RibbonButton, EveryChangeOfValueRaisesClickAndClicksToggle) {
    RibbonButton button;
    std::vector<bool> clicks;
    QObject::connect(&button, &RibbonButton::Click, [&](bool v) { clicks.push_back(v); });
    // Click is raised by a change of value made by code, not only by the user. Setting the value
    // it already has raises nothing.
    button.SetValue(true);
    button.SetValue(true);  // no change, no click
    EXPECT_EQ(clicks, std::vector<bool>({true}));
    // A user click toggles the value from true to false and reports the new value, false.
    button.click();  // the user releases it
    EXPECT_FALSE(button.Value());
    EXPECT_EQ(clicks, std::vector<bool>({true, false}));

    CheckBox3D box;
    int boxClicks = 0;
    QObject::connect(&box, &CheckBox3D::Click, [&](bool) { ++boxClicks; });
    box.SetValue(true);
    // The 3D check box follows the same rule: two real changes give two Clicks.
    box.SetValue(false);
    EXPECT_EQ(boxClicks, 2);
}

TEST(ComboBox, ClickFiresOnCodeChangesAndUserPicksButNotWhileFilling) {
    ComboBox combo;
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
    // Each entry carries an integer of data that can be large or negative. FindItemData returns
    // the index of the entry holding that data, or -1 when no entry has it.
    combo.AddItem("N-BK7", 12);
    combo.AddItems({"F2", "SF6"}, {70000, -5});
    EXPECT_EQ(combo.ListIndex(), -1) << "filling selects nothing";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.ItemData(1), 70000);
    EXPECT_EQ(combo.ItemData(2), -5);
    EXPECT_EQ(combo.FindItemData(-5), 2);
    EXPECT_EQ(combo.FindItemData(4), -1);

    // A selection made from code counts as a change and raises Click, but only when the index
    // actually changes.
    combo.SetListIndex(1);
    EXPECT_EQ(clicks, 1);
    combo.SetListIndex(1);  // same entry: no change
    EXPECT_EQ(clicks, 1);

    combo.show();
    // Down moves the selection from entry 1 to entry 2. The key press must yield exactly one
    // Click, not one per signal the combo emits.
    QTest::keyClick(&combo, Qt::Key_Down);  // the user moves to the next entry
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(clicks, 2) << "one user pick gives one Click";
    // Emitting activated for the entry already selected stands for a user re-picking it. That
    // still counts as a pick, unlike SetListIndex with an unchanged index.
    emit combo.activated(2);  // the user picks the entry already selected
    EXPECT_EQ(clicks, 3);

    // Clearing resets ListIndex to -1 without raising Click.
    combo.Clear();
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(clicks, 3);
}

TEST(TextBox, KeyDownEnterAndOneStepUndoOfTheUsersEdit) {
    TextBox box;
    box.show();
    box.SetText("12.5");
    std::vector<int> keys;
    QObject::connect(&box, &TextBox::KeyDown, [&](int code, int) { keys.push_back(code); });
    int changes = 0;
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });

    // Selects all four characters so that typing "abc" replaces them. Return then reaches KeyDown
    // as code 13.
    box.SetSelection(0, 4);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 4);
    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(box.Text(), "abc");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(keys.back(), 13);
    // The whole typed replacement is one undo step, so a single Undo brings back "12.5", not
    // "12.5" minus one letter.
    box.Undo();
    EXPECT_EQ(box.Text(), "12.5") << "undo takes back the whole typed replacement";
    EXPECT_GT(changes, 0);

    box.SetText("7");
    // SetText leaves nothing to undo, so this Undo leaves "7" as it is.
    box.Undo();  // nothing typed since the text was set
    EXPECT_EQ(box.Text(), "7");
}

TEST(TextBox, ASelectionMadeOnFocusSurvivesTheClickThatGaveTheFocus) {
    QWidget window;
    TextBox other(&window);
    TextBox box(&window);
    box.move(0, 40);
    box.SetText("1.5168");
    // Selects all six characters of "1.5168" as soon as the box gains focus.
    QObject::connect(&box, &TextBox::GotFocus, [&] { box.SetSelection(0, static_cast<int>(box.Text().size())); });
    window.show();
    // Focus starts in the other box so that the click below is the one that moves focus into this
    // box.
    other.setFocus();
    QApplication::processEvents();

    // This click gives the focus; the selection made in GotFocus must outlast the mouse press and
    // release that follow.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(box.SelLength(), 6) << "the click must not drop the selection made on focus";

    // With focus already in the box, a click behaves normally and collapses the selection to a
    // cursor.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    EXPECT_EQ(box.SelLength(), 0) << "a second click places the cursor as usual";
}

TEST(MenuArray, ChoosingAnItemReportsItsIndexAndLeavesTheTickToCode) {
    QMenu menu;
    MenuArray items(&menu);
    // Add takes an index key, not a position; the keys 0, 2 and 10 leave gaps, and the caption "-"
    // makes a separator.
    items.Add(0, "Tool&bar");
    items.Add(2, "-");
    items.Add(10, "&History Log", QKeySequence(Qt::Key_F9));
    std::vector<int> clicked;
    QObject::connect(&items, &MenuArray::Click, [&](int i) { clicked.push_back(i); });

    items.SetChecked(0, true);
    // Trigger reports the choice through Click but leaves the tick to code. A ticked item stays
    // ticked and an unticked one stays unticked.
    items.Trigger(0);
    EXPECT_TRUE(items.Checked(0)) << "choosing does not untick";
    items.SetChecked(0, false);
    items.Trigger(0);
    EXPECT_FALSE(items.Checked(0));
    items.SetEnabled(10, false);
    // A disabled item and an unknown index both raise nothing, so Click is seen only for the two
    // Trigger(0) calls.
    items.Trigger(10);  // disabled: nothing
    items.Trigger(7);   // no such item: nothing
    EXPECT_EQ(clicked, std::vector<int>({0, 0}));
    EXPECT_TRUE(items.Item(2)->isSeparator());
    EXPECT_EQ(items.Item(10)->shortcut(), QKeySequence(Qt::Key_F9));
    items.SetVisible(10, false);
    EXPECT_FALSE(items.Visible(10));
    // Each ampersand is doubled so that a caption shows it literally instead of as a mnemonic.
    EXPECT_EQ(EscapeAmpersands("A&B"), "A&&B");
}

// Acts on the real box once it is up (the box runs its own event loop).
void WhenBoxShown(std::function<void(QMessageBox*)> act) {
    // The timer is started before MsgBox blocks and fires from inside the box's modal loop every
    // 10 ms. It stops and schedules its own deletion once the box is up, so act runs exactly once
    // per call.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Until the box is shown, activeModalWidget is null or is not a QMessageBox, so the timer
        // keeps polling.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(box);
        }
    });
    timer->start();
}

TEST(MessageBoxes, AYesNoQuestionClosedWithoutAnAnswerGivesNeitherYesNorNo) {
    struct Case {
        const char* what;
        int style;
        std::function<void(QMessageBox*)> act;
        int answer;
    };
    const auto esc = [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); };
    const auto closeBox = [](QMessageBox* b) { b->close(); };
    // A Yes/No box closed by Esc or by its close button returns Cancel, neither Yes nor No. An
    // OK-only box closed by Esc returns OK.
    const Case cases[] = {
        {"Yes/No, Esc", mb::YesNo, esc, mb::Cancel},
        {"Yes/No, close box", mb::YesNo, closeBox, mb::Cancel},
        {"Yes/No, No", mb::YesNo, [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, mb::No},
        {"Yes/No, Yes", mb::YesNo, [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, mb::Yes},
        {"Yes/No/Cancel, Esc", mb::YesNoCancel, esc, mb::Cancel},
        {"OK, Esc", mb::OKOnly, esc, mb::OK},
    };
    for (const Case& c : cases) {
        // -1 means the act never ran, which makes the button-count check below fail.
        int visibleButtons = -1;
        WhenBoxShown([&](QMessageBox* box) {
            visibleButtons = 0;
            for (QAbstractButton* b : box->buttons()) visibleButtons += b->isVisible() ? 1 : 0;
            c.act(box);
        });
        EXPECT_EQ(MsgBox("Do you want to see this message again?", c.style), c.answer) << c.what;
        // Counts only visible buttons: 1 for OK only, 2 for Yes/No and 3 for Yes/No/Cancel.
        EXPECT_EQ(visibleButtons, c.style == mb::OKOnly ? 1 : c.style == mb::YesNo ? 2 : 3) << c.what;
    }
}

TEST(MessageBoxes, TheHookAnswersAndSeesTextTitleAndStyle) {
    SetApplicationTitle("OrvaneTD");
    // While boxes lives, MsgBox and InputBox are answered from its queue instead of showing a
    // window, and every box is recorded.
    ScriptedBoxes boxes;
    // Queues No for the first message box and "1.5" for the first input box.
    boxes.Answer(mb::No).AnswerText("1.5");
    EXPECT_EQ(MsgBox("Note\r\nagain?", mb::YesNo), mb::No);
    EXPECT_EQ(InputBox("Enter power (K) for doublet"), "1.5");
    EXPECT_EQ(InputBox("Again", "T", "d"), "d") << "beyond the queue the default is taken";
    // The queue is spent, so the default button answers: DefaultButton2 of a Yes/No box is No.
    EXPECT_EQ(MsgBox("x", mb::YesNo + mb::Question + mb::DefaultButton2, "Print"), mb::No);
    boxes.Answer(mb::Cancel);
    EXPECT_EQ(InputBox("Cancelled"), "") << "Cancel gives an empty text";

    // One record for each of the five calls above, in call order.
    ASSERT_EQ(boxes.Shown().size(), 5u);
    EXPECT_EQ(boxes.Shown()[0].text, "Note\r\nagain?");
    // No title was passed, so the box takes the application title set at the start.
    EXPECT_EQ(boxes.Shown()[0].title, "OrvaneTD");
    EXPECT_EQ(boxes.Shown()[1].kind, BoxKind::Input);
    EXPECT_EQ(boxes.Shown()[2].title, "T");
    EXPECT_EQ(mb::Icon(boxes.Shown()[3].style), mb::Question);
    // Clears the application title so later tests see none.
    SetApplicationTitle({});
}

TEST(MousePointer, IsSetAndResetAbsolutely) {
    SetMousePointer(pointer::Hourglass);
    // Setting the same pointer twice must not stack, as the single reset below shows.
    SetMousePointer(pointer::Hourglass);
    EXPECT_EQ(MousePointer(), pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // The hourglass pointer appears as Qt's override cursor with WaitCursor shape.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetMousePointer(pointer::Default);  // one reset undoes any number of sets
    EXPECT_EQ(MousePointer(), pointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(SpinButton, ArrowsRaiseUpAndDown) {
    SpinButton spin;
    spin.resize(16, 30);
    int up = 0, down = 0;
    QObject::connect(&spin, &SpinButton::SpinUp, [&] { ++up; });
    QObject::connect(&spin, &SpinButton::SpinDown, [&] { ++down; });
    spin.show();
    QTest::mouseClick(spin.UpButton(), Qt::LeftButton);
    QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
    QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 2);
    // The up arrow lies wholly above the down arrow, with no overlap.
    EXPECT_LT(spin.UpButton()->geometry().bottom(), spin.DownButton()->geometry().top());
}

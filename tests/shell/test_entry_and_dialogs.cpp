/*
 * Checks the number-entry helpers on a text box, the wrapper around the common file, font and
 * colour dialogs, and the program's window icons. The number tests type into a real TextBox and
 * read back whether the text was taken, cleaned to its number or undone. The dialog tests bind one
 * wrapper to one CommonDialog control and install a hook in the UI state that stands in for each
 * dialog show. The hook records a copy of the control as the show found it, then lets the test's
 * answer fill it in or refuse, so each test reads both what the dialog opened with and what the
 * wrapper made of the answer.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiState.h"
#include "services/common/CCommonDialog.h"
#include "services/ui/DataEntry.h"
#include "services/common/WindowIcons.h"

using namespace orv;

class NumberBoxes : public ::testing::Test {
protected:
    TextBox box;
    void SetUp() override { box.show(); }
    // The locale is put back to invariant after each test, so the comma separator set below cannot
    // change how the next test parses "1,5".
    void TearDown() override { UserNumberLocale() = NumberLocale::Invariant(); }
    // The user replaces the whole text by typing.
    void Type(const QString& text) {
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
};

// Every case starts from "7", so a refused edit shows as the text going back to "7". "12.5 mm" and
// "n=1.62" are cleaned to their number, " 1E3 " is taken as typed with its spaces, and exponents
// beyond the range, such as "1e400", are refused like "abc".
TEST_F(NumberBoxes, ValidCleanedAndRefusedTexts) {
    struct Case {
        const char* typed;
        bool valid;
        const char* after;
    };
    const Case cases[] = {
        {"12.5", true, "12.5"},   {"12.5 mm", true, "12.5"}, {"n=1.62", true, "1.62"}, {"-0.5", true, "-0.5"},
        {"+3", true, "+3"},       {"1-2", false, "7"},       {"abc", false, "7"},      {"1,5", false, "7"},
        {" 1E3 ", true, " 1E3 "}, {"1e400", false, "7"},     {"-1E+999", false, "7"},
    };
    for (const auto& c : cases) {
        box.SetText("7");
        Type(c.typed);
        EXPECT_EQ(IsValidNumber(box), c.valid) << c.typed;
        EXPECT_EQ(box.Text().toStdString(), c.after) << c.typed << ": a refused edit is undone";
    }
    // Empty text is no number, and nothing is put back into the box.
    box.SetText("");
    EXPECT_FALSE(IsValidNumber(box));
    EXPECT_EQ(box.Text(), "");
}

TEST_F(NumberBoxes, DecimalCommaLocaleAndTheMessage) {
    UserNumberLocale() = NumberLocale::Separator(",");
    box.SetText("1,5");
    EXPECT_TRUE(IsValidNumber(box));
    EXPECT_EQ(box.Text(), "1,5");
    // The second argument decides whether a refusal shows the "Invalid Number" box: true shows
    // one, false shows none, so the count stays at 1.
    ScriptedBoxes boxes;
    box.SetText("x");
    EXPECT_FALSE(IsValidNumber(box, true));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Invalid Number");
    box.SetText("y");
    IsValidNumber(box, false);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(NumberBoxes, CriteriaBoxesClearAndSelectAll) {
    box.SetText("7 g");
    // Only key code 13 cleans the text to its number, turning "7 g" into "7"; code 65 leaves it,
    // and an empty box stays empty.
    NumberBoxKeyDown(box, 65);
    EXPECT_EQ(box.Text(), "7 g") << "other keys leave the text";
    NumberBoxKeyDown(box, 13);
    EXPECT_EQ(box.Text(), "7");
    box.SetText("x");
    ValidateOrClearNumber(box);
    EXPECT_EQ(box.Text(), "");
    box.SetText("");
    NumberBoxKeyDown(box, 13);
    EXPECT_EQ(box.Text(), "");
    box.SetText("550nm");
    // On "550nm" the selection starts at 0 and is 5 characters long, the whole text.
    SelectAllText(box);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 5);
    EXPECT_TRUE(IsNumberChar(QChar('+')));
    EXPECT_FALSE(IsNumberChar(QChar('e')));
    EXPECT_FALSE(IsNumberChar(QChar(0x0663)));  // a digit of another script
}

class CommonDialogWrapper : public ::testing::Test {
protected:
    CommonDialog control;
    CCommonDialog wrapper;
    // The hook pushes a copy before the answer runs, so seen[n] holds the control exactly as the
    // n-th show opened it.
    std::vector<CommonDialog> seen;  // the control as each show found it
    // The hook calls this on every show, so each test sets it before opening any dialog.
    std::function<bool(CommonDialogKind, CommonDialog&)> answer;
    void SetUp() override {
        wrapper.SetDialog(&control);
        TheUiState().dialogHook = [this](CommonDialogKind kind, CommonDialog& d) {
            seen.push_back(d);
            return answer(kind, d);
        };
    }
    void TearDown() override { TheUiState().dialogHook = nullptr; }
};

// An accepted save splits the chosen path into folder "/home/u/export/" and title "cat.GLC" and
// hands back filter index 2. A refused show returns false without a message, while a RuntimeError
// thrown from the show also returns false but raises one box that carries its text.
TEST_F(CommonDialogWrapper, SaveRemembersTheLastFileAndCancelIsSilent) {
    const QString filter = "Zemax AGF (*.AGF)|*.AGF|OSLO GLC (*.GLC)|*.GLC";
    answer = [](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Save);
        d.fileName = "/home/u/export/cat.GLC";
        d.filterIndex = 2;
        return true;
    };
    short index = 1;
    QString folder, title;
    ScriptedBoxes boxes;
    ASSERT_TRUE(wrapper.FileSave(filter, index, "AGF", "Export", folder, title));
    EXPECT_EQ(seen[0].fileName, "") << "the first dialog opens with an empty name";
    EXPECT_EQ(seen[0].flags, 6150);
    EXPECT_TRUE(seen[0].cancelError);
    EXPECT_EQ(seen[0].defaultExt, "AGF");
    EXPECT_EQ(folder, "/home/u/export/");
    EXPECT_EQ(title, "cat.GLC");
    EXPECT_EQ(index, 2);

    answer = [](CommonDialogKind, CommonDialog&) { return false; };
    EXPECT_FALSE(wrapper.FileSave(filter, index, "AGF", "Export", folder, title));
    EXPECT_EQ(seen[1].fileName, "/home/u/export/cat.GLC") << "the next dialog opens on the last file";
    EXPECT_EQ(folder, "/home/u/export/");
    EXPECT_TRUE(boxes.Shown().empty()) << "Cancel shows nothing";

    answer = [](CommonDialogKind, CommonDialog&) -> bool { throw RuntimeError(20477, "Invalid file name"); };
    EXPECT_FALSE(wrapper.FileSave(filter, index, "AGF", "Export", folder, title));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "File save error: Invalid file name");
}

// Sizes 9.5 and 10.5 both come back as 10, halves rounding to the even size. A bold chosen once is
// ticked on the next show even after spec.Bold is cleared, and a refused show leaves spec whole
// although the control was given size 30.
TEST_F(CommonDialogWrapper, FontSizeRoundsHalfToEvenAndEffectsPersist) {
    FontSpec spec{"Arial", 8, false, false, false, false, 0, false};
    answer = [](CommonDialogKind, CommonDialog& d) {
        d.fontSize = 9.5;
        d.fontBold = true;
        d.color = 0x0000FF;
        return true;
    };
    ASSERT_TRUE(wrapper.GetFont(spec));
    EXPECT_EQ(seen[0].dialogTitle, "Select font for glass plots");
    EXPECT_EQ(seen[0].flags, 263);
    EXPECT_EQ(seen[0].fontName, "Arial");
    EXPECT_EQ(spec.Size, 10);
    EXPECT_TRUE(spec.Bold);
    EXPECT_EQ(spec.Colour, 0x0000FFu);
    EXPECT_TRUE(spec.Transparent);

    spec.Bold = false;
    answer = [](CommonDialogKind, CommonDialog& d) {
        d.fontSize = 10.5;
        return true;
    };
    ASSERT_TRUE(wrapper.GetFont(spec));
    EXPECT_TRUE(seen[1].fontBold) << "bold chosen before is ticked again, whatever the font passed in says";
    EXPECT_EQ(spec.Size, 10);

    const FontSpec kept = spec;
    answer = [](CommonDialogKind, CommonDialog& d) {
        d.fontSize = 30;
        return false;
    };
    EXPECT_FALSE(wrapper.GetFont(spec));
    EXPECT_EQ(spec, kept);
}

// The colour goes in as the dialog's start value and comes back only when accepted; the second
// argument changes the flags the show gets, 1 for true and 3 for false.
TEST_F(CommonDialogWrapper, ColourAndTheUnboundWrapper) {
    std::uint32_t colour = 0x00FF00;
    answer = [](CommonDialogKind, CommonDialog& d) {
        d.color = 0x123456;
        return true;
    };
    ASSERT_TRUE(wrapper.GetColour(colour, true));
    EXPECT_EQ(seen[0].color, 0x00FF00u) << "opens on the given colour";
    EXPECT_EQ(seen[0].flags, 1);
    EXPECT_EQ(colour, 0x123456u);
    answer = [](CommonDialogKind, CommonDialog&) { return false; };
    EXPECT_FALSE(wrapper.GetColour(colour, false));
    EXPECT_EQ(seen[1].flags, 3);
    EXPECT_EQ(colour, 0x123456u);
    // The folder is the path minus the title, and empty when the title is longer than the path.
    EXPECT_EQ(wrapper.FolderOfPath("/a/b.txt", "b.txt"), "/a/");
    EXPECT_EQ(wrapper.FolderOfPath("b", "long.txt"), "");

    CCommonDialog unbound;
    // A wrapper with no control throws RuntimeError 91 rather than showing anything.
    try {
        unbound.GetColour(colour, true);
        ADD_FAILURE() << "an unbound wrapper must fail";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 91);
    }
}

// The companion variant opens in the folder the caller passes and remembers the full path that was
// picked.
TEST_F(CommonDialogWrapper, CompanionOpensInTheCallersFolder) {
    CCommonDialog companion(CCommonDialog::Variant::Companion);
    companion.SetDialog(&control);
    answer = [](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Open);
        d.fileName = "/data/old/Calyx.mdb";
        return true;
    };
    short index = 1;
    QString folder = "/data/old/", title;
    ASSERT_TRUE(companion.FileRead("Orvane (Calyx.mdb)|Calyx.mdb", index, "MDB", "Finding", folder, title));
    EXPECT_EQ(seen[0].initDir, "/data/old/");
    EXPECT_EQ(title, "Calyx.mdb");
    EXPECT_EQ(companion.LastOpenPath(), "/data/old/Calyx.mdb");
}

// The named icon carries 16, 32 and 48 pixel sizes, and an unknown name gives a null icon. Given a
// dialog with an owner, SetWindowIcons sets an icon on both of them; a window without an owner
// still gets its own.
TEST(WindowIcons, ProgramIconHasThreeSizesAndReachesTheOwner) {
    const QIcon icon = ProgramIcon("DOD2014");
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 32, 48}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    EXPECT_TRUE(ProgramIcon("NoSuchIcon").isNull());

    QWidget owner;
    QWidget dialog(&owner, Qt::Dialog);
    SetWindowIcons(&dialog, "DOD2014", -1);
    EXPECT_FALSE(owner.windowIcon().isNull());
    EXPECT_FALSE(dialog.windowIcon().isNull());
    QWidget lone;
    QWidget other(nullptr);
    SetWindowIcons(&lone, "DOD2014", 0);
    EXPECT_FALSE(lone.windowIcon().isNull());
}

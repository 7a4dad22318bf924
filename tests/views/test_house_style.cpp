// The side notes, the glass-name font with its settings, the two one-time tips and the turned
// axis title.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <QFrame>
#include <QImage>

#include "platform/settings/UserSettings.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "catalogue/CatalogueState.h"
#include "views/widgets/WindowStyle.h"
#include "services/core/UserOptions.h"
#include "views/style/GlassNameFont.h"
#include "views/style/HouseStyle.h"
#include "views/style/RotatedText.h"
#include "views/widgets/PlotTips.h"
#include "views/widgets/PrinterFont.h"
#include "views/widgets/SideNotes.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Each test starts from a reset house style and an empty settings folder named after the process
// id, so answers stored by one test or by a parallel test process never reach another.
// ResetHouseStyle runs again in TearDown, after the folder is gone.
class HouseStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHouseStyle();
        folder = fs::temp_directory_path() / ("orvane-house-style-" + std::to_string(::getpid()));
        // A folder left by an earlier run with the same process id is cleared before use.
        fs::remove_all(folder);
        fs::create_directories(folder);
        SetUserSettingsFolder(folder);
    }
    void TearDown() override {
        // Settings are pointed away from the folder before it is deleted.
        SetUserSettingsFolder({});
        fs::remove_all(folder);
        ResetHouseStyle();
    }
    fs::path folder;
};

// The notes hold texts on pages 0 to 8, and slot 9 exists but is empty. Leafing forward from page
// 0 therefore cycles through nine pages, and each step lands on step % 9.
TEST_F(HouseStyleTest, SideNotesLeafRoundBothWaysOverTheEmptySlot) {
    BuildSideNotes();
    Label label;
    // With mnemonics on, the label's displayed text() can differ from its Caption(). The ampersand
    // check below reads text(), while the page checks read Caption().
    label.SetUseMnemonic(true);
    ShowSideNote(label, 0);
    // Pages 0 to 8 hold texts; slot 9 is empty and leafing passes over it.
    const char* firstLines[] = {"New in this version", "Summary",        "Current glass",
                                "Graphs",              "Standard Plots", "Custom Plot",
                                "Tables",              "Custom waveband", "Keys"};
    for (int step = 1; step <= 9; ++step) {
        ShowNextSideNote(label);
        // For example, step 9 gives page 0: the ninth Next goes from page 8 back to 0 and never
        // stops on the empty slot 9.
        const int page = step % 9;
        EXPECT_EQ(TheHouseStyleState().currentSideNote, page);
        EXPECT_TRUE(label.Caption().startsWith(QString::fromLatin1(firstLines[page]) + "\r\n")) << page;
    }
    // Previous from page 0 wraps back to page 8, and Next then returns to 0. Both directions skip
    // slot 9.
    ShowPreviousSideNote(label);
    EXPECT_EQ(TheHouseStyleState().currentSideNote, 8);
    ShowNextSideNote(label);
    EXPECT_EQ(TheHouseStyleState().currentSideNote, 0);
    EXPECT_TRUE(TheHouseStyleState().sideNotes[9].empty());
    // The last index still counts the empty slot.
    EXPECT_EQ(TheHouseStyleState().lastSideNote, 9);

    // "&&" shows as one ampersand.
    EXPECT_TRUE(label.text().endsWith("* Clearer Production, ECO & Moldability status displays. Search on these."));
    // These exact substrings fix the stored wording of each note, including its CR-LF breaks and
    // indentation, character for character.
    const std::string& summary = TheHouseStyleState().sideNotes[1];
    EXPECT_NE(summary.find("\r\nOptical material database from Braxel. This program has the following features:\r\n"
                           "    -Ten tables - showing"),
              std::string::npos);
    const std::string& waveband = TheHouseStyleState().sideNotes[7];
    EXPECT_NE(waveband.find("for the new waveband.In addition, the custom plot"), std::string::npos);
    // Note 5 ends with a blank line followed by four spaces.
    EXPECT_TRUE(TheHouseStyleState().sideNotes[5].ends_with("printer icon at mid left.\r\n\r\n    "));
    EXPECT_NE(TheHouseStyleState().sideNotes[2].find("the current glas is indicated"), std::string::npos);
    EXPECT_NE(TheHouseStyleState().sideNotes[3].find("    -Refractive index v wavelength [2nd derivative\r\n"),
              std::string::npos);
}

TEST_F(HouseStyleTest, GlassNameFontKeysEachTakeTheirOwnDefault) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> stored;
        FontSpec expected;
    };
    // The FontSpec fields are, in order: name, size, bold, italic, underline, strikethrough,
    // colour, and a last flag that every case expects true. The default size depends on the name:
    // 7 for exactly "Small Fonts" and 8 for any other name, so the lower-case "small fonts" gets
    // 8. A stored "True", "-1" or "5" sets a flag. A value that does not convert takes that key's
    // default, while the keys around it are still read.
    const Case cases[] = {
        {"nothing stored", {}, {"Small Fonts", 7, false, false, false, false, 0, true}},
        {"Arial, no size", {{"GPFont", "Arial"}}, {"Arial", 8, false, false, false, false, 0, true}},
        {"the test of the name is case-sensitive", {{"GPFont", "small fonts"}},
         {"small fonts", 8, false, false, false, false, 0, true}},
        {"every key",
         {{"GPFont", "Verdana"}, {"GPFontSize1", "11"}, {"GPFontBold1", "-1"}, {"GPFontItalic1", "True"},
          {"GPFontStrike1", "5"}, {"GPFontUnder1", "0"}, {"GPFontColour1", "255"}},
         {"Verdana", 11, true, true, false, true, 255, true}},
        {"values that do not convert",
         {{"GPFontSize1", "big"}, {"GPFontBold1", "perhaps"}, {"GPFontColour1", "red"}, {"GPFontUnder1", "-1"}},
         {"Small Fonts", 7, false, false, true, false, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The font is reset between cases so one case's keys cannot carry into the next.
        ResetHouseStyle();
        // The reader returns the stored value when there is one, and otherwise the fallback the
        // loader supplies. The expected defaults therefore come from the loader itself.
        LoadGlassNameFont([&c](const std::string& section, const std::string& key, const std::string& fallback) {
            EXPECT_EQ(section, "Options");
            const auto it = c.stored.find(key);
            return it == c.stored.end() ? fallback : it->second;
        });
        EXPECT_EQ(GlassNameFont(), c.expected);
    }
    // "Small Fonts" is drawn in an installed face.
    EXPECT_EQ(InstalledFontFamily("Small Fonts"), "Liberation Sans");
}

TEST_F(HouseStyleTest, GlassNameFontIsSavedAndDefaultsWhenNamed) {
    // Set flags are saved as "-1" and clear ones as "0". The colour 0x0000FF is saved in decimal,
    // as "255".
    GlassNameFont() = {"Arial", 9, true, false, true, false, 0x0000FF, true};  // bold, underlined
    std::map<std::string, std::string> saved;
    SaveGlassNameFont([&saved](const std::string&, const std::string& key, const std::string& value) {
        saved[key] = value;
    });
    EXPECT_EQ(saved, (std::map<std::string, std::string>{{"GPFont", "Arial"},
                                                         {"GPFontSize1", "9"},
                                                         {"GPFontBold1", "-1"},
                                                         {"GPFontItalic1", "0"},
                                                         {"GPFontStrike1", "0"},
                                                         {"GPFontUnder1", "-1"},
                                                         {"GPFontColour1", "255"}}));
    // Without a name the first request takes the default and keeps the underline flag.
    GlassNameFont() = {"", 12, true, true, true, true, 0x00FF00, false};
    // The default here is Arial at 6 points, unlike the load defaults of 7 or 8. Bold, italic,
    // strikethrough and colour are cleared, and the last flag is set true.
    FontSpec f;
    GetGlassNameFont(f);
    EXPECT_EQ(f, (FontSpec{"Arial", 6, false, false, true, false, 0, true}));
    // The default is also written back, so the stored font now equals the one returned.
    EXPECT_EQ(GlassNameFont(), f);
}

TEST_F(HouseStyleTest, PictureFontsRoundToWholePointsAndThePrinterKeepsAnEmptyRecordOut) {
    PictureBox picture;
    struct Case {
        double size;
        short points;
    };
    // The conversion rounds to whole points with halves going to even: 9.75 becomes 10, 8.5
    // becomes 8, and 10.5 becomes 10.
    for (const Case c : {Case{9.75, 10}, Case{8.5, 8}, Case{10.5, 10}}) {
        picture.SetFontSize(c.size);
        FontSpec f;
        GetPictureFont(picture, f);
        EXPECT_EQ(f.Size, c.points) << c.size;
    }
    // Every field of the spec goes to the picture and comes back unchanged.
    const FontSpec spec{"Courier New", 12, true, true, true, false, 0x00FF00, true};
    SetPictureFont(picture, spec);
    FontSpec back;
    GetPictureFont(picture, back);
    EXPECT_EQ(back, spec);

    FontSpec printerBefore;
    GetPrinterFont(printerBefore);
    // A default-constructed spec is not applied: the printer's font stays exactly as it was
    // before.
    SetPrinterFont(FontSpec{});
    FontSpec printerAfter;
    GetPrinterFont(printerAfter);
    EXPECT_EQ(printerAfter, printerBefore);
}

// Both tips use the same Options-key rule. Yes keeps the tip coming, and No stores "0", after
// which the tip never shows again. The third call shows nothing, which is why exactly two boxes
// are seen.
TEST_F(HouseStyleTest, OneTimeTipsComeUntilAnsweredNo) {
    struct Tip {
        void (*show)();
        const char* key;
        const char* title;
        const char* start;
    };
    for (const Tip t : {Tip{ShowGlassPlotKeysTip, "GPFirstLoadMsg1", "New functions",
                            "New functions for glass plots.  Press:\r\n\r\n      F6 \t\tto toggle large/small 'points'"},
                        Tip{ShowThickCurvesTip, "OVFirstLoadMsg", "New function",
                            "Press F7 to toggle thick/small curves.\r\n\r\nThis function"}}) {
        SCOPED_TRACE(t.key);
        // Each tip gets a fresh ScriptedBoxes queue with its answers in order: Yes for the first
        // box, No for the second.
        ScriptedBoxes boxes;
        boxes.Answer(mb::Yes).Answer(mb::No);
        t.show();  // Yes: again next time
        t.show();  // No: never again
        t.show();
        ASSERT_EQ(boxes.Shown().size(), 2u);
        const BoxRequest& box = boxes.Shown()[0];
        EXPECT_EQ(box.title, t.title);
        EXPECT_EQ(box.style, mb::Information | mb::YesNo);
        EXPECT_TRUE(box.text.startsWith(t.start));
        // The two tip texts end differently, one with an extra blank line and the other with a
        // full stop, so either ending is accepted.
        EXPECT_TRUE(box.text.endsWith("menu\r\n\r\n\r\nDo you want to see this message again?") ||
                    box.text.endsWith("menu.\r\n\r\nDo you want to see this message again?"));
        // The "absent" fallback would show up if the key had never been written.
        EXPECT_EQ(GetUserSetting("Options", t.key, "absent"), "0");
    }
    // A stored "0" shows nothing from the start.
    ScriptedBoxes boxes;
    // The previous loop stored "0" under GPFirstLoadMsg1, so this call finds it at once.
    ShowGlassPlotKeysTip();
    EXPECT_TRUE(boxes.Shown().empty());
}

// The picture's ink (pixels darker than mid grey), with its bounding box.
struct Ink {
    // The box starts inverted, so a right edge below 0 means no pixel was ink.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as ink when its grey value is below 128.
            if (qGray(image.pixel(x, y)) >= 128) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// Both the origin and the height round halves to even. For a 15 by 81 picture with text 60 wide
// and 13 high: x is round(15/2 - 13/2) = 1, and y is round(81/2 + 60/2) = round(70.5) = 70.
TEST(RotatedTextPlace, OriginAndHeightRoundHalvesToEven) {
    // 15 x 81 picture, text 60 wide and 13 high: x = round(7.5 - 6.5), y = round(70.5).
    const TextOrigin at = VerticalTextOrigin(15, 81, 60, 13);
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(at.y, 70);
    EXPECT_EQ(VerticalTextOrigin(16, 80, 61, 14).y, 70);  // 40 + 30.5 = 70.5 -> 70
    EXPECT_EQ(VerticalTextOrigin(16, 80, 63, 14).y, 72);  // 71.5 -> 72
    // The three height cases fit points × 20 / 15: 9.75 gives 13, 8.25 gives 11, and 6.375 gives
    // 8.5, which rounds to 8.
    EXPECT_EQ(RotatedTextPixelHeight(9.75f, 15), 13);
    EXPECT_EQ(RotatedTextPixelHeight(8.25f, 15), 11);
    EXPECT_EQ(RotatedTextPixelHeight(6.375f, 15), 8);  // 8.5 -> 8
}

// The title is drawn bold into a 40 by 240 white picture. The checks then work only from the
// pixels.
TEST_F(HouseStyleTest, VerticalTitleIsCentredAndReadsUpwards) {
    PictureBox picture;
    picture.resize(40, 240);
    picture.SetBackColor(0xFFFFFF);
    picture.SetForeColor(0x000000);
    picture.SetFontName("MS Sans Serif");
    picture.SetFontSize(9.75);
    picture.SetFontBold(true);
    // Heavy letters first, then dots on the base line: read upwards, the letters are at the
    // bottom and the dots lie along the right-hand side.
    DrawVerticalText("WWWWWW......", picture);
    // The picture's AutoRedraw is off once the title has been drawn.
    EXPECT_FALSE(picture.AutoRedraw());
    const QImage image = picture.Image();
    ASSERT_GT(image.height(), 200);
    const Ink ink = InkOf(image);
    ASSERT_GE(ink.right, 0) << "nothing drawn";
    // Centred: the margins on either side match within two pixels.
    EXPECT_LE(std::abs(ink.left - (image.width() - 1 - ink.right)), 2);
    // Vertically the margins may differ by up to three pixels; horizontally the limit is two.
    EXPECT_LE(std::abs(ink.top - (image.height() - 1 - ink.bottom)), 3);
    // Turned: taller than wide.
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left));
    // Reading upwards: the ten rows at the bottom (letters) hold more ink than the ten at the
    // top (dots), and the dots sit right of the middle.
    auto rows = [&image](int from, int to, int& leftmost) {
        // The lambda counts ink pixels over the given rows and lowers leftmost to the leftmost ink
        // found there.
        long count = 0;
        for (int y = from; y <= to; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++count;
                    leftmost = std::min(leftmost, x);
                }
        return count;
    };
    // Starting at the image width, any ink found moves the value left.
    int topLeftmost = image.width(), bottomLeftmost = image.width();
    const long top = rows(ink.top, ink.top + 9, topLeftmost);
    const long bottom = rows(ink.bottom - 9, ink.bottom, bottomLeftmost);
    EXPECT_GT(bottom, 2 * top);
    // The dots, which lie on the base line, stay right of the middle. Only the tall letters reach
    // left of it.
    EXPECT_GT(topLeftmost, (ink.left + ink.right) / 2);
    EXPECT_LT(bottomLeftmost, (ink.left + ink.right) / 2);
    // The picture's own font is left as it was.
    EXPECT_EQ(picture.FontName(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(picture.FontSize(), 9.75);

    // An empty title clears the picture.
    DrawVerticalText("", picture);
    // An empty title leaves no ink at all: the right edge stays at its starting -1.
    EXPECT_LT(InkOf(picture.Image()).right, 0);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Styles 0 to 2 have fixed colours. Style 3 keeps a white background and takes its accent from the
// current glass's maker, matched without regard to case ("corning", "SUMITA"). "HOYA " with a
// trailing space does not match and falls back to the style-0 accent 0x5BB700, as an empty maker
// does. Styles 4 and -1 give 0 for both colours.
TEST_F(HouseStyleTest, StyleColoursByIndexAndByTheCurrentGlassMaker) {
    struct Case {
        short style;
        const char* source;
        ColourValue back, accent;
    };
    const Case cases[] = {
        {0, "", 0xFFFFFF, 0x5BB700},          {1, "", Rgb(254, 250, 228), Rgb(168, 209, 90)},
        {2, "", Rgb(217, 234, 245), Rgb(0, 111, 187)}, {3, "Hoya", 0xFFFFFF, Rgb(235, 235, 226)},
        {3, "HOYA ", 0xFFFFFF, 0x5BB700},     {3, "corning", 0xFFFFFF, Rgb(0, 0, 148)},
        {3, "Hikari", 0xFFFFFF, Rgb(74, 122, 188)}, {3, "SUMITA", 0xFFFFFF, Rgb(176, 176, 176)},
        {3, "", 0xFFFFFF, 0x5BB700},          {4, "", 0, 0},
        {-1, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.source);
        SetSheetStyle(c.style);
        TheCatalogueState().currentGlass.Source = c.source;
        EXPECT_EQ(StyleBackColour(), c.back);
        EXPECT_EQ(StyleAccentColour(), c.accent);
    }
    // The catalogue state is shared and this fixture does not reset it, so the maker is cleared
    // for later tests.
    TheCatalogueState().currentGlass.Source.clear();
}

// A styler applies the colours of the style in force when it runs. A window styled earlier keeps
// its colours after the style changes.
TEST_F(HouseStyleTest, WindowStylersTakeTheStyleInForceWhenTheyRun) {
    SetSheetStyle(2);
    QWidget table;
    SpreadGrid sheet(&table);
    ApplyStyleToTableForm(table, sheet);
    // 0xBB6F00 is the style-2 accent Rgb(0, 111, 187), with red in the low byte. The grid on the
    // table stays white.
    EXPECT_EQ(table.palette().color(QPalette::Window), ToQColor(0xBB6F00));
    EXPECT_EQ(sheet.BackColor(), 0xFFFFFFu);

    SetSheetStyle(1);
    QWidget window;
    QFrame frame(&window);
    PictureBox plot(&frame), labels(&window);
    Label a(&window), b(&window);
    Panel3D p0(&window), p1(&window), p2(&window), p3(&window), last(&window);
    // The plot window is passed as the window, frame, plot picture, two labels and four panels.
    // The labels picture is passed on its own.
    ApplyStyleToPlotForm({&window, &frame, &plot, &a, &b, {&p0, &p1, &p2, &p3}}, labels);
    // Under style 1 the window and the labels picture take the accent Rgb(168, 209, 90) =
    // 0x5AD1A8, and the plot takes the background Rgb(254, 250, 228) = 0xE4FAFE.
    EXPECT_EQ(window.palette().color(QPalette::Window), ToQColor(0x5AD1A8));
    EXPECT_EQ(frame.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(plot.BackColor(), 0xE4FAFEu);
    EXPECT_EQ(labels.BackColor(), 0x5AD1A8u);
    EXPECT_TRUE(a.font().bold());
    EXPECT_TRUE(p3.font().bold());
    EXPECT_EQ(p3.font().family(), "Verdana");
    // A graph window without a second label still styles the rest, and its last panel plain.
    ApplyStyleToGraphForm({&window, &frame, &plot, &a, nullptr, {&p0, &p1, &p2, &p3}}, &last, false);
    EXPECT_FALSE(last.font().bold());
    EXPECT_EQ(last.palette().color(QPalette::Window), ToQColor(0x5AD1A8));
    // The table styled before keeps its colours.
    EXPECT_EQ(table.palette().color(QPalette::Window), ToQColor(0xBB6F00));
}

}  // namespace
}  // namespace orv

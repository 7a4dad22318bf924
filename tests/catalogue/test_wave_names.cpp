/*
 * Checks the named wavelength tables and the texts built from them. The spectral and laser lists
 * are fixed, and names and short labels are looked up by exact wavelength. User waveband sets are
 * loaded from and saved to WaveBand.lst, and custom wavelengths come from WaveLen.lst, both in the
 * UserData folder under a program folder. Each test gets a fresh temporary program folder, and the
 * number locale is reset after each one. One save runs with the file layer's fault budget set so
 * the disk appears full mid-write.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/WaveNames.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/SafeFile.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// A fresh program folder per test, with the line tables built.
class WaveNamesTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The process id with a per-process counter keeps folders distinct across tests and runs,
        // and remove_all clears any leftover from an earlier run.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("orv_wavenames_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root);
        // Loaders and savers take the folder with a trailing slash and work in its UserData
        // subfolder.
        folder = root.string() + "/";
    }
    void TearDown() override {
        // Resetting here keeps a comma separator set by one test from reaching the next.
        UserNumberLocale() = NumberLocale::Invariant();
        fs::remove_all(root);
        CatalogueTest::TearDown();
    }
    void WriteUserFile(const char* name, const std::string& text) {
        fs::create_directories(root / "UserData");
        // Binary mode keeps the "\r\n" endings exactly as written, so saved bytes can be compared.
        std::ofstream(root / "UserData" / name, std::ios::binary) << text;
    }
    std::string ReadUserFile(const char* name) {
        std::ifstream in(root / "UserData" / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
    std::string folder;
};

TEST_F(WaveNamesTest, FixedListsHaveTheirSizesAndOrder) {
    const NamedWavelengthList& fraun = WavesFraun();
    const NamedWavelengthList& laser = WavesLaser();
    // 22 spectral entries in strictly falling wavelength and 81 laser entries in non-rising order,
    // where equal neighbours are allowed.
    ASSERT_EQ(fraun.size(), 22u);
    ASSERT_EQ(laser.size(), 81u);
    for (std::size_t k = 1; k < fraun.size(); ++k) EXPECT_LT(fraun[k].Wave, fraun[k - 1].Wave) << k;
    for (std::size_t k = 0; k < laser.size(); ++k) {
        EXPECT_EQ(laser[k].Wave, laser[k].ListedWave) << k;
        if (k > 0) {
            EXPECT_LE(laser[k].Wave, laser[k - 1].Wave) << "laser entry " << k + 1;
        }
    }
    for (const NamedWavelength& e : fraun) EXPECT_EQ(e.ListedWave, 0.0f);
    EXPECT_EQ(laser.front().Name, "Er:YAG");
    EXPECT_EQ(laser.back().Name, "Nd:YAG |\t5th");
    EXPECT_EQ(laser.back().Wave, 213.0f);
    // The copies are the caller's own.
    NamedWavelengthList copy = GetWavesFraun();
    copy[0].Wave = 1.0f;
    EXPECT_EQ(WavesFraun()[0].Wave, 2325.42f);
}

TEST_F(WaveNamesTest, GridAndCaptionTexts) {
    struct Case {
        NamedWavelength entry;
        const char* grid;
        const char* caption;
    };
    // The grid text is the part before the first "|", a tab, then the note up to the next "|". The
    // caption adds a space and closes the note with "]". So "a|b|c" gives "a\tb" and "a |b]",
    // while a name without "|" is used as it stands.
    const Case cases[] = {
        {WavesFraun()[12], "d  \tHe", "d   |He]"},                         // entry 13, line d
        {WavesFraun()[4], "t  \tHg", "t   |Hg]"},                          // line t
        {WavesFraun()[20], "", ""},                                         // the unnamed entry 21
        {WavesFraun()[0], "   \tHg", "    |Hg]"},                          // unlettered
        {WavesLaser()[27], "Ruby \t\tmain", "Ruby  |\tmain]"},              // noted laser line
        {WavesLaser()[0], "Er:YAG", "Er:YAG"},                              // no "|"
        {{"   ", 500.0f, 0.0f}, "", ""},                                    // blank name
        {{"a|b|c", 500.0f, 0.0f}, "a\tb", "a |b]"},                         // up to the next "|"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaveNameText(c.entry, true), c.grid) << c.entry.Name;
        EXPECT_EQ(WaveNameText(c.entry, false), c.caption) << c.entry.Name;
    }
}

TEST_F(WaveNamesTest, WavelengthNamesAndShortLabels) {
    struct Case {
        float nm;
        const char* name;
        const char* shortLabel;
    };
    // Exact matches are looked up in the spectral list before the laser list, and anything else
    // gives " * ". The short label is the line letter, or else the wavelength rounded half to
    // even, e.g. 600.5 to 600 and 601.5 to 602.
    const Case cases[] = {
        {587.5618f, "d   |He]", "d"},
        {768.1943f, "A'   |K: middle of pair]", "A'"},
        {643.8469f, "C'   |Cd]", "C'"},
        {852.11f, "s   |Cs]", "s"},
        {632.8f, "   |HeNe laser]", "633"},        // the spectral entry wins over the laser line
        {1060.0f, "  |Nd:glass laser]", "1060"},
        {2325.42f, "    |Hg]", "2325"},
        {312.5663f, "", "313"},                     // the unnamed spectral entry
        {694.3f, "Ruby  |\tmain]", "694"},          // laser only: no short letter
        {2940.0f, "Er:YAG", "2940"},
        {600.0f, " * ", "600"},
        {587.6f, " * ", "588"},                     // no exact match
        {600.5f, " * ", "600"},                     // a half goes to the even neighbour
        {601.5f, " * ", "602"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WavelengthName(c.nm), c.name) << c.nm;
        EXPECT_EQ(ShortWavelengthLabel(c.nm), c.shortLabel) << c.nm;
    }
    std::string text = "unchanged";
    // 587.56 is close to line d but not equal, so the lookup fails and leaves the text alone.
    EXPECT_FALSE(FindWaveName(WavesFraun(), 587.56f, text));
    EXPECT_EQ(text, "unchanged");
}

TEST_F(WaveNamesTest, WithoutAFileOnlyTheStandardSets) {
    // Positions 0 and 1 are the two standard sets. Loading creates UserData even when there is no
    // file.
    const WaveBandList list = LoadWavebands(folder);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "d,C,F,s,g - standard 1");
    EXPECT_EQ(list[0].Wave, (std::array<float, 5>{852.11f, 656.2725f, 587.5618f, 486.1327f, 435.8343f}));
    EXPECT_EQ(list[1].Name, "e,C',F',s,g - standard 2");
    EXPECT_EQ(list[1].Wave, (std::array<float, 5>{852.11f, 643.8469f, 546.074f, 479.9914f, 435.8343f}));
    EXPECT_TRUE(fs::is_directory(root / "UserData")) << "the folder is created on loading";
}

TEST_F(WaveNamesTest, WavebandFileLinesLoadOrAreSkipped) {
    struct Case {
        const char* line;
        bool loads;
        const char* name;
        std::array<float, 5> wave;
    };
    // A line needs a name and five numbers, and extra fields are ignored. A missing field, text,
    // an empty field or a value too large for float (1E40) skips the line. Spaces in the name are
    // kept, and the values need no order.
    const Case cases[] = {
        {"Blue|700|600|500|450|400", true, "Blue", {700, 600, 500, 450, 400}},
        {"Blue|700|600|500|450", false, "", {}},
        {"Blue|700|600|x|450|400", false, "", {}},
        {"", false, "", {}},
        {"Blue|700|600|500|450|400|extra", true, "Blue", {700, 600, 500, 450, 400}},
        {" Two words |852.11|656.2725|587.5618|486.1327|435.8343", true, " Two words ",
         {852.11f, 656.2725f, 587.5618f, 486.1327f, 435.8343f}},
        {"Huge|1E40|600|500|450|400", false, "", {}},
        {"Blank||600|500|450|400", false, "", {}},
        {"Any order|-5|0|3000|450|400", true, "Any order", {-5, 0, 3000, 450, 400}},
    };
    for (const Case& c : cases) {
        // Each case sits between two good lines, which must load around it.
        WriteUserFile("WaveBand.lst", std::string("A|1|2|3|4|5\r\n") + c.line + "\r\nZ|9|8|7|6|5\r\n");
        const WaveBandList list = LoadWavebands(folder);
        ASSERT_EQ(list.size(), c.loads ? 5u : 4u) << c.line;
        EXPECT_EQ(list[2].Name, "A");
        EXPECT_EQ(list.back().Name, "Z");
        if (c.loads) {
            EXPECT_EQ(list[3].Name, c.name);
            EXPECT_EQ(list[3].Wave, c.wave) << c.line;
        }
    }
    // Lines ended by LF alone and a last line without an end load too.
    WriteUserFile("WaveBand.lst", "A|1|2|3|4|5\nB|1|2|3|4|5");
    EXPECT_EQ(LoadWavebands(folder).size(), 4u);
}

TEST_F(WaveNamesTest, WavebandNumbersReadWithEitherSeparatorAndWriteWithAPoint) {
    UserNumberLocale() = NumberLocale::Separator(",");
    // In the comma locale both "852,11" and "656.2725" are read as numbers.
    WriteUserFile("WaveBand.lst", "Comma|852,11|656.2725|587,5|486|435\r\n");
    WaveBandList list = LoadWavebands(folder);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].Wave, (std::array<float, 5>{852.11f, 656.2725f, 587.5f, 486.0f, 435.0f}));
    // A set the user did not touch is written back as it was; a new one with points.
    list.push_back({"New", {852.11f, 656.2725f, 587.5f, 486.0f, 435.0f}});
    // Untouched set keeps its original text, while the new one is written with points and no
    // trailing zeros, e.g. 486 rather than 486.0.
    ASSERT_TRUE(SaveWavebands(list, folder));
    EXPECT_EQ(ReadUserFile("WaveBand.lst"),
              "Comma|852,11|656.2725|587,5|486|435\r\nNew|852.11|656.2725|587.5|486|435\r\n");
}

// Only entries from index 2 on are written, so the two standard sets alone leave an empty file.
// The saved list loads back equal, and no "WaveBand.lst.new" is left behind.
TEST_F(WaveNamesTest, SaveWritesEntriesFromTheThirdAndLoadsBackTheSame) {
    WaveBandList list = LoadWavebands(folder);
    ASSERT_TRUE(SaveWavebands(list, folder));
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), "") << "two standard sets leave an empty file";

    list.push_back({"Blue", {700, 600, 500, 450, 400}});
    ASSERT_TRUE(SaveWavebands(list, folder));
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), "Blue|700|600|500|450|400\r\n");
    list.push_back({"Fine", {852.11f, 643.8469f, 546.074f, 479.9914f, 435.8343f}});
    ASSERT_TRUE(SaveWavebands(list, folder));
    EXPECT_EQ(LoadWavebands(folder), list);
    EXPECT_FALSE(fs::exists(root / "UserData" / "WaveBand.lst.new"));
}

TEST_F(WaveNamesTest, AFailedSaveReportsAndKeepsTheOldFile) {
    WriteUserFile("WaveBand.lst", "Old|1|2|3|4|5\r\n");
    WaveBandList list = LoadWavebands(folder);
    list.push_back({"New", {1, 2, 3, 4, 5}});
    // The disk fills up after a few bytes of the new file.
    TheSafeFileState().faultError = ENOSPC;
    TheSafeFileState().faultBudget = 4;
    const FileWriteStatus status = SaveWavebands(list, folder);
    TheSafeFileState() = {};
    EXPECT_FALSE(status);
    // Message names the file and the system's text for the error.
    EXPECT_NE(status.Message().find("WaveBand.lst\": No space left on device"), std::string::npos) << status.Message();
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), "Old|1|2|3|4|5\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "UserData"), fs::directory_iterator()), 1)
        << "no temporary file stays";

    // No folder can be made where a file stands.
    const fs::path other = root / "other";
    // File named "other" stands where the folder would be created, so saving fails and loading
    // falls back to the two standard sets.
    std::ofstream(other) << "x";
    EXPECT_FALSE(SaveWavebands(list, other.string() + "/"));
    EXPECT_EQ(LoadWavebands(other.string() + "/").size(), 2u);
}

TEST_F(WaveNamesTest, ASaveWritesBackWhatItDidNotLoadOrChange) {
    UserNumberLocale() = NumberLocale::Separator(",");
    const std::string file =
        "# my wavebands\r\n"
        "Red|700,5|600|500|450|400|a note\r\n"
        "Half|700|600\r\n"
        "\r\n"
        "Blue|700|600|500|450|400\r\n"
        "Letters|a|b|c|d|e\r\n";
    WriteUserFile("WaveBand.lst", file);
    SkippedWavebandLines skipped;
    // Each skipped line is recorded with the number of user sets loaded before it. So "# my
    // wavebands" gets 0, "Half" and the blank line get 1 (after Red), and "Letters" gets 2 (after
    // Blue).
    WaveBandList list = LoadWavebands(folder, &skipped);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2], (WaveBand{"Red", {700.5f, 600, 500, 450, 400}}));
    const SkippedWavebandLines expectedSkipped{
        {0, "# my wavebands"}, {1, "Half|700|600"}, {1, ""}, {2, "Letters|a|b|c|d|e"}};
    EXPECT_EQ(skipped, expectedSkipped);

    // Nothing touched: the file comes back byte for byte, in the comma locale too.
    ASSERT_TRUE(SaveWavebands(list, folder, skipped));
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), file);

    // A set added and one changed: the changed one is written anew, the rest stays.
    list[3].Wave[0] = 710.25f;
    list.push_back({"New", {1, 2, 3, 4, 5.5f}});
    ASSERT_TRUE(SaveWavebands(list, folder, skipped));
    EXPECT_EQ(ReadUserFile("WaveBand.lst"),
              "# my wavebands\r\n"
              "Red|700,5|600|500|450|400|a note\r\n"
              "Half|700|600\r\n"
              "\r\n"
              "Blue|710.25|600|500|450|400\r\n"
              "Letters|a|b|c|d|e\r\n"
              "New|1|2|3|4|5.5\r\n");
}

TEST_F(WaveNamesTest, WavebandNamesThatCannotBeStored) {
    struct Case {
        const char* name;
        bool valid;
    };
    // "|", CR and LF are refused in a name, and any other text, even empty, is accepted.
    const Case cases[] = {{"Blue", true}, {" spaced name ", true}, {"", true},       {"a|b", false},
                          {"a\rb", false}, {"a\nb", false},        {"|", false},     {"d,C,F", true}};
    for (const Case& c : cases) EXPECT_EQ(IsValidWavebandName(c.name), c.valid) << c.name;
}

TEST_F(WaveNamesTest, CustomWavelengthFile) {
    EXPECT_TRUE(LoadWavesCustom(folder).empty()) << "no file";
    // Each line is a name, "|" and a wavelength, and extra fields are ignored. "Green" has no
    // number and "Bad|abc" no valid one, so both lines and the blank line are skipped. Read in the
    // comma locale, " Red |700,5" gives 700.5 with its spaces kept, and ListedWave is 0.
    WriteUserFile("WaveLen.lst", "Blue|450\r\nGreen\r\nBad|abc\r\n632.8|632.8|ignored\r\n Red |700,5\r\n\r\n");
    UserNumberLocale() = NumberLocale::Separator(",");
    const NamedWavelengthList list = LoadWavesCustom(folder);
    const NamedWavelengthList expected = {{"Blue", 450.0f, 0.0f}, {"632.8", 632.8f, 0.0f}, {" Red ", 700.5f, 0.0f}};
    EXPECT_EQ(list, expected);
    WriteUserFile("WaveLen.lst", "Green\r\n");
    EXPECT_TRUE(LoadWavesCustom(folder).empty()) << "no valid line";
}

}  // namespace
}  // namespace orv::test

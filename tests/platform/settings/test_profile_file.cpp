/*
 * These tests check a profile-file reader and writer against a CRLF sample held in a fresh
 * temporary folder. Reads match section and key names without regard to case, trim blanks and cut
 * values to a buffer length, and integer reads take the leading number. Writes replace one line in
 * place, or append keys at the end of their section and new sections at the end of the file,
 * leaving the other bytes as they were. Further tests cover writes through a link, a read-only
 * file reported once through the shared safe-file state, the choice of the user-settings folder
 * and exact round trips of saved settings.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/SafeFile.h"
#include "platform/settings/ProfileFile.h"
#include "platform/settings/UserSettings.h"

namespace fs = std::filesystem;
using orv::ProfileFile;

namespace {

class TempFolder {
public:
    TempFolder() {
        // The process id and a per-process counter keep folders apart across parallel test
        // processes and within one test, and the removal first clears a leftover with the same
        // name.
        path_ = fs::temp_directory_path() / ("orv_settings_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(counter_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    // Shared by all instances and advanced on each construction, so two folders made in one
    // process never get the same name.
    static inline int counter_ = 0;
    fs::path path_;
};

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sample has a comment line before any section, blanks around names and values, an empty
// value, a non-number, a number with leading blanks and a suffix, an explicit plus, and a second
// section that differs only in case and is shadowed by the first.
const std::string kSample =
    "; a comment line\r\n"
    "[Positions]\r\n"
    "GraphNdVd= 1, 1200, 600, 7000, 5000\r\n"
    "TableMelt  =   0,0,0,0,0   \r\n"
    "\r\n"
    "[Tips]\r\n"
    "GlassTips=0\r\n"
    "Empty=\r\n"
    "Bad=abc\r\n"
    "Lead=  -12px\r\n"
    "Plus=+7\r\n"
    "\r\n"
    "[positions]\r\n"
    "GraphNdVd=second section is never read\r\n";

}  // namespace

class ProfileFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    // This works only because dir is declared before file, so the folder exists when file is
    // initialised.
    fs::path file = dir.Path() / "Orvel.INI";
    void SetUp() override { WriteBytes(file, kSample); }
};

TEST_F(ProfileFileTest, ReadsTrimmedValuesWithCaseInsensitiveNamesAndDefaults) {
    ProfileFile ini(file);
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"Positions", "GraphNdVd", "1, 1200, 600, 7000, 5000"},
        {"POSITIONS", "graphndvd", "1, 1200, 600, 7000, 5000"},
        {"positions", "TableMelt", "0,0,0,0,0"},
        {"Tips", "Empty", ""},
        {"Tips", "Missing", "dflt"},
        {"NoSection", "GlassTips", "dflt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt", 200), c.expected) << c.section << "/" << c.key;
    // Comment lines and lines before the first section are no keys.
    EXPECT_FALSE(ini.ReadValue("Positions", "; a comment line").has_value());
}

TEST_F(ProfileFileTest, ReadLengthFollowsTheBuffer) {
    ProfileFile ini(file);
    const std::string longValue(250, 'x');
    ASSERT_TRUE(ini.WriteString("Long", "Key", longValue));
    // A buffer of 200 yields at most 199 characters and one of 80 yields 79, while ReadValue
    // returns the whole 250.
    EXPECT_EQ(ini.ReadString("Long", "Key", "", 200), std::string(199, 'x'));
    EXPECT_EQ(ini.ReadString("Long", "Key", "", 80), std::string(79, 'x'));
    EXPECT_EQ(ini.ReadValue("Long", "Key"), longValue);
    // The default is cut the same way and loses its trailing blanks.
    EXPECT_EQ(ini.ReadString("Long", "None", "1,0,0,0,0   ", 80), "1,0,0,0,0");
    // A default of one blank is trimmed to nothing.
    EXPECT_EQ(ini.ReadString("Long", "None", " ", 200), "");
    // A UTF-8 sequence is never split by the cut.
    ASSERT_TRUE(ini.WriteString("Long", "Accent", std::string(198, 'a') + "\xC3\xA9"));
    // The value is 198 'a' plus the two bytes of é, 200 bytes in all; a 199-byte cut would split
    // é, so the whole character is dropped and 198 remain.
    EXPECT_EQ(ini.ReadString("Long", "Accent", "", 200), std::string(198, 'a'));
}

TEST_F(ProfileFileTest, IntegerReadTakesTheLeadingNumberOrTheDefault) {
    ProfileFile ini(file);
    EXPECT_EQ(ini.ReadInt("tips", "glasstips", -1), 0);
    // An empty value gives the default, but a value with no leading digits, as on the Bad line,
    // gives 0.
    EXPECT_EQ(ini.ReadInt("Tips", "Empty", -1), -1);
    EXPECT_EQ(ini.ReadInt("Tips", "Missing", 42), 42);
    EXPECT_EQ(ini.ReadInt("Tips", "Bad", -1), 0);
    // Leading blanks are skipped and the "px" after the digits is ignored.
    EXPECT_EQ(ini.ReadInt("Tips", "Lead", 0), -12);
    EXPECT_EQ(ini.ReadInt("Tips", "Plus", 0), 7);
    // Numbers beyond the int range are clamped to INT_MAX or INT_MIN instead of wrapping.
    EXPECT_EQ(orv::LeadingProfileInt("99999999999"), INT_MAX);
    EXPECT_EQ(orv::LeadingProfileInt("-99999999999"), INT_MIN);
    EXPECT_EQ(orv::LeadingProfileInt("1035.7"), 1035);
}

TEST_F(ProfileFileTest, WriteReplacesOneLineAndKeepsTheRestByteForByte) {
    ProfileFile ini(file);
    ASSERT_TRUE(ini.WriteString("TIPS", "glasstips", "-1"));
    std::string expected = kSample;
    // 11 is the length of "GlassTips=0"; the rewritten line takes the name's casing from the write
    // call, not from the file.
    expected.replace(expected.find("GlassTips=0"), 11, "glasstips=-1");
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_EQ(ini.ReadInt("Tips", "GlassTips", 0), -1);
}

TEST_F(ProfileFileTest, WriteAddsKeyAtTheEndOfItsSectionAndNewSectionsAtTheEnd) {
    ProfileFile ini(file);
    ASSERT_TRUE(ini.WriteString("Positions", "GraphPgFVd", " 1, 0, 0, 10, 20"));
    ASSERT_TRUE(ini.WriteString("FormPosMDI_Orvane", "fTop", "600"));
    std::string expected = kSample;
    // The find plus 2 lands just after the CRLF of the last Positions key, so the new key goes
    // before the blank line, and its value keeps the leading blank as written.
    expected.insert(expected.find("\r\n\r\n[Tips]") + 2, "GraphPgFVd= 1, 0, 0, 10, 20\r\n");
    // The new section goes after everything, including the shadowed [positions] section.
    expected += "[FormPosMDI_Orvane]\r\nfTop=600\r\n";
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_EQ(ini.ReadString("Positions", "GraphPgFVd", "", 80), "1, 0, 0, 10, 20");
}

TEST(ProfileFile, MissingFileReadsDefaultsAndTheFirstWriteCreatesIt) {
    TempFolder dir;
    ProfileFile ini(dir.Path() / "none.ini");
    EXPECT_EQ(ini.ReadString("A", "B", "x", 200), "x");
    EXPECT_EQ(ini.ReadInt("A", "B", -1), -1);
    ASSERT_TRUE(ini.WriteString("Tips", "GlassTips", "0"));
    // A file created by the first write uses CRLF line ends.
    EXPECT_EQ(ReadBytes(ini.Path()), "[Tips]\r\nGlassTips=0\r\n");
    // A file whose last line has no line end gets one before the added lines.
    WriteBytes(ini.Path(), "[A]\nx=1");
    ASSERT_TRUE(ini.WriteString("A", "y", "2"));
    ASSERT_TRUE(ini.WriteString("B", "z", "3"));
    // The existing bare LF is kept, and only the missing line end is added, as CRLF.
    EXPECT_EQ(ReadBytes(ini.Path()), "[A]\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    // A folder that does not exist cannot take the file: the write says so and nothing is created.
    ProfileFile nowhere(dir.Path() / "no" / "such" / "x.ini");
    EXPECT_FALSE(nowhere.WriteString("A", "B", "C"));
    EXPECT_FALSE(fs::exists(nowhere.Path()));
}

TEST(ProfileFile, AWriteKeepsALinkAndTheModeAndLeavesAReadOnlyFileWithOneReport) {
    TempFolder dir;
    fs::create_directories(dir.Path() / "dotfiles");
    WriteBytes(dir.Path() / "dotfiles" / "Orvel.INI", "[Tips]\r\nGlassTips=0\r\n");
    ::chmod((dir.Path() / "dotfiles" / "Orvel.INI").c_str(), 0600);
    // The link target is relative, so it resolves against the link's own folder.
    fs::create_symlink("dotfiles/Orvel.INI", dir.Path() / "Orvel.INI");
    std::vector<std::string> told;
    // Resetting the shared state drops reports left by earlier tests; the reporter collects each
    // message so the count can be checked.
    orv::TheSafeFileState() = {};
    orv::TheSafeFileState().reporter = [&](const orv::FileWriteStatus& s) { told.push_back(s.Message()); };

    ProfileFile ini(dir.Path() / "Orvel.INI");
    ASSERT_TRUE(ini.WriteString("Tips", "GlassTips", "-1"));
    // The write goes into the target, and the link stays a link instead of being replaced by a
    // plain file.
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "Orvel.INI"));
    EXPECT_EQ(ReadBytes(dir.Path() / "dotfiles" / "Orvel.INI"), "[Tips]\r\nGlassTips=-1\r\n");
    EXPECT_EQ(fs::status(dir.Path() / "dotfiles" / "Orvel.INI").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Made read-only by the user: every write is refused and the file is told of once.
    ::chmod((dir.Path() / "dotfiles" / "Orvel.INI").c_str(), 0444);
    EXPECT_FALSE(ini.WriteString("Tips", "GlassTips", "0"));
    EXPECT_FALSE(ini.WriteString("Positions", "Orvane", "1"));
    EXPECT_EQ(ReadBytes(dir.Path() / "Orvel.INI"), "[Tips]\r\nGlassTips=-1\r\n");
    // Two refused writes, to different sections, give a single report.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Orvel.INI\" is read-only"), std::string::npos) << told[0];
    // Resetting again stops the reporter from outliving the local vector it captures.
    orv::TheSafeFileState() = {};
}

TEST(UserSettings, ARelativeXdgConfigHomeIsIgnored) {
    struct Case {
        const char* xdg;
        std::string expected;
    };
    // Only an absolute XDG_CONFIG_HOME is used; relative, dot-relative and empty values fall back
    // to HOME/.config.
    const Case cases[] = {{"/abs/config", "/abs/config/OrvaneTD"},
                          {"relative/config", "/home/u/.config/OrvaneTD"},
                          {"./config", "/home/u/.config/OrvaneTD"},
                          {"", "/home/u/.config/OrvaneTD"}};
    const auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    // The three variables are saved so the process environment is put back after the cases, and
    // EXPECT failures do not skip the restore.
    const auto settingsDir = saved("ORVANE_SETTINGS_DIR"), xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");
    ::unsetenv("ORVANE_SETTINGS_DIR");
    ::setenv("HOME", "/home/u", 1);
    for (const Case& c : cases) {
        ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        EXPECT_EQ(orv::UserSettingsFolder(), fs::path(c.expected)) << c.xdg;
    }
    restore("ORVANE_SETTINGS_DIR", settingsDir);
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", home);
}

TEST(UserSettings, RoundTripsExactTextsPerApplicationAndSection) {
    TempFolder dir;
    orv::SetUserSettingsFolder(dir.Path() / "store");
    // Before anything is saved, the default comes back unchanged, leading blank included.
    EXPECT_EQ(orv::GetSetting("OrvaneTD", "Options", "OptionLargeSpot", " 0"), " 0");
    orv::SaveSetting("OrvaneTD", "Options", "OptionLargeSpot", "-1");
    // Leading and trailing blanks, quotes, a backslash, CR, LF and a tab all come back exactly,
    // unlike the trimmed profile-file reads.
    orv::SaveSetting("OrvaneTD", "TaggedGlass", "0", "  N-BK7 | \"SCHOTT\"\\ \r\n\t");
    orv::SaveSetting("Trellin", "Options", "OptionLargeSpot", " 0");
    // Section and key names match without regard to case.
    EXPECT_EQ(orv::GetSetting("OrvaneTD", "options", "optionlargespot", " 0"), "-1");
    EXPECT_EQ(orv::GetSetting("OrvaneTD", "TaggedGlass", "0"), "  N-BK7 | \"SCHOTT\"\\ \r\n\t");
    // Each application keeps its own value under the same section and key.
    EXPECT_EQ(orv::GetSetting("Trellin", "Options", "OptionLargeSpot", "x"), " 0");
    orv::SaveSetting("OrvaneTD", "Options", "OptionLargeSpot", "");
    // A saved empty string reads back as empty, not as the default.
    EXPECT_EQ(orv::GetSetting("OrvaneTD", "Options", "OptionLargeSpot", "dflt"), "");
    // Settings for each application land in a file named after it with the .settings extension.
    EXPECT_TRUE(fs::exists(dir.Path() / "store" / "OrvaneTD.settings"));
    // An empty path resets the folder so later tests do not use this temporary one.
    orv::SetUserSettingsFolder({});
}

/*
 * Tests the settings file and per-user settings: plain string and number reads and writes,
 * start-up options with analysis wavelengths, one-time note flags, per-user options and the
 * application's title, version and paths. Each test gets an empty temporary program folder whose
 * settings file it may write first. The catalogue is reset and the line tables rebuilt before each
 * test, because the wavelength reads depend on them. The catalogue is reset again afterwards and
 * the number locale set back to invariant, since one test switches it to a comma separator.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "catalogue/CatalogueState.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/settings/UserSettings.h"
#include "services/ui/CSApplication.h"
#include "services/core/IniFile.h"
#include "services/core/UserOptions.h"

using namespace orv;

class SettingsFile : public ::testing::Test {
protected:
    shelltest::TempProgramFolder dir;
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
    }
    void TearDown() override {
        ResetCatalogue();
        UserNumberLocale() = NumberLocale::Invariant();
    }
};

TEST_F(SettingsFile, StringAndIntegerReads) {
    // Section and key names match whatever their case, and values read back trimmed. Integer reads
    // take the leading digits, so "12mm" gives 12. A missing key gives "" or 0. Writing changes
    // only that key's value and leaves the other lines as they were, padding included.
    dir.WriteIni("[CustomPrintout]\r\nTitle=   My plot   \r\nMargin=12mm\r\n");
    EXPECT_EQ(ReadIniString("customprintout", "TITLE", dir.Ini()), "My plot");
    EXPECT_EQ(ReadIniString("CustomPrintout", "Missing", dir.Ini()), "");
    EXPECT_EQ(ReadIniInt("CustomPrintout", "Margin", dir.Ini()), 12);
    EXPECT_EQ(ReadIniInt("CustomPrintout", "Missing", dir.Ini()), 0);
    WriteIniString("CustomPrintout", "Margin", "20", dir.Ini());
    EXPECT_EQ(dir.ReadIni(), "[CustomPrintout]\r\nTitle=   My plot   \r\nMargin=20\r\n");
}

TEST_F(SettingsFile, NoFileGivesTheDefaultsEverywhere) {
    // With no file, glass tips are on, the stored tips option reads -1 and the mid line keeps its
    // standard name "d".
    const StartupSettings s = ReadStartupSettings();
    EXPECT_TRUE(s.glassTips);
    EXPECT_EQ(GlassTipsOption(), -1);
    EXPECT_FALSE(s.wavelengthChanged);
    EXPECT_EQ(TheCatalogueState().analysis.Mid.Name, "d");
    ReadPlotCaptionSetting();
    EXPECT_EQ(FullCaptionsOption(), 0);
    EXPECT_EQ(InitialMessageFlag(dir.Folder(), "Initial Message"), -1);
}

TEST_F(SettingsFile, StartupReadsTipsAndWavelengths) {
    // WavVLong=0 and WavLong=abc leave those lines at their standard names "s" and "C". The comma
    // locale lets "435,8343" read as 435.8343.
    dir.WriteIni("[Tips]\r\nGlassTips=1\r\n[PlotCaption]\r\nFull=1\r\n"
                 "[Wavelengths]\r\nWavVLong=0\r\nWavLong=abc\r\nWavMid=550\r\nWavShort=435,8343\r\n");
    UserNumberLocale() = NumberLocale::Separator(",");
    const StartupSettings s = ReadStartupSettings();
    EXPECT_FALSE(s.glassTips) << "only -1 turns glass tips on";
    EXPECT_EQ(GlassTipsOption(), 0);
    ReadPlotCaptionSetting();
    EXPECT_EQ(FullCaptionsOption(), 0) << "only -1 gives long captions";

    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    EXPECT_EQ(a.VLong.Name, "s");
    EXPECT_EQ(a.Long.Name, "C");
    EXPECT_FLOAT_EQ(static_cast<float>(a.Mid.Wave), 550.0f);
    EXPECT_EQ(a.Mid.Name, "550");
    EXPECT_FLOAT_EQ(static_cast<float>(a.Short.Wave), 435.8343f);
    // A wavelength that is no standard line is named after its value rounded to whole nanometres:
    // 435.8343 gives "436".
    EXPECT_EQ(a.Short.Name, "436");
    EXPECT_TRUE(s.wavelengthChanged);
    EXPECT_FALSE(TheCatalogueState().lineFlags.IsNd) << "the standard-line flags were brought up to date";

    // Index 2 writes WavMid and index 0 writes WavVLong. Once read back, 587.5618 rounds to the
    // name "588".
    SaveWavelengthSetting(2, 587.5618f);
    SaveWavelengthSetting(0, 0.0f);
    EXPECT_NE(dir.ReadIni().find("WavMid=587.5618\r\n"), std::string::npos) << "files take '.' whatever the locale";
    EXPECT_NE(dir.ReadIni().find("WavVLong=0\r\n"), std::string::npos);
    ResetCatalogue();
    BuildLineTables();
    ReadStartupSettings();
    EXPECT_EQ(TheCatalogueState().analysis.Mid.Name, "588");
}

TEST_F(SettingsFile, StartupWavelengthsOffTheBandAreHeldOnIt) {
    // Values are held between 145 and 2500: -5 and 100 become 145, and 9000 becomes 2500.
    dir.WriteIni("[Wavelengths]\r\nWavVLong=-5\r\nWavLong=9000\r\nWavMid=100\r\n");
    ReadStartupSettings();
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    EXPECT_FLOAT_EQ(static_cast<float>(a.VLong.Wave), 145.0f) << "no wavelength of 0 or below reaches the engine";
    EXPECT_FLOAT_EQ(static_cast<float>(a.Long.Wave), 2500.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(a.Mid.Wave), 145.0f);
}

TEST_F(SettingsFile, OneTimeNoteFlags) {
    EXPECT_EQ(InitialMessageFlag(dir.Folder(), "Initial Message"), -1);
    // "Initial Message" is stored under the key Intro with the value " 0", a blank in the sign
    // place. Other notes keep their own name as the key. Once the file exists, a note it does not
    // know reads 0, not -1.
    SetInitialMessageFlag(dir.Folder(), "Initial Message", 0);
    SetInitialMessageFlag(dir.Folder(), "ChemPropSelectGlasses", -1);
    SetInitialMessageFlag(dir.Folder(), "initial message", 0);  // names compare exactly: ignored
    EXPECT_EQ(dir.ReadIni(), "[InitialMessages]\r\nIntro= 0\r\nChemPropSelectGlasses=-1\r\n");
    EXPECT_EQ(InitialMessageFlag(dir.Folder(), "Initial Message"), 0);
    EXPECT_EQ(InitialMessageFlag(dir.Folder(), "Unknown note"), 0);
    SaveGlassTipsSetting(false);
    EXPECT_NE(dir.ReadIni().find("[Tips]\r\nGlassTips=0\r\n"), std::string::npos);
}

TEST_F(SettingsFile, PerUserOptionsUnderTheApplicationTitle) {
    EXPECT_FALSE(ReadLargeSpotOption());
    EXPECT_TRUE(ReadGlassNamesOption());
    EXPECT_TRUE(ReadToolbarShown());
    SaveLargeSpotOption(true);
    SaveToolbarShown(false);
    // True is written as "-1" and false as " 0". A "0" without the blank still reads as false.
    EXPECT_EQ(GetSetting("OrvaneTD", "Options", "OptionLargeSpot"), "-1");
    EXPECT_EQ(GetSetting("OrvaneTD", "ViewOptions", "Toolbar1"), " 0");
    EXPECT_TRUE(ReadLargeSpotOption());
    EXPECT_FALSE(ReadToolbarShown());
    SaveSetting("OrvaneTD", "Options", "OptionThickLines", "0");   // written without the blank
    SaveSetting("OrvaneTD", "ViewOptions", "Sidebar2", "junk");    // not a boolean: the default
    SaveSetting("OrvaneTD", "CNM_NewUserMsg", "NewMsgOVIntro", "1");
    EXPECT_FALSE(ReadThickLinesOption());
    EXPECT_TRUE(ReadSidebarShown());
    EXPECT_TRUE(ReadNoteSilenced("NewMsgOVIntro"));
    // Tagged glass slots are numbered. An unwritten slot reads "", and an unwritten wave line row
    // reads 0.
    SaveTaggedGlassSetting(1, "N-BK7|SCHOTT");
    EXPECT_EQ(ReadTaggedGlassSetting(1), "N-BK7|SCHOTT");
    EXPECT_EQ(ReadTaggedGlassSetting(2), "");
    SaveWaveLineRow("Laser", 7);
    EXPECT_EQ(ReadWaveLineRow("Laser"), 7);
    EXPECT_EQ(ReadWaveLineRow("User"), 0);
}

TEST(CSApplicationFacts, TitleVersionAndPath) {
    shelltest::TempProgramFolder dir;
    CSApplication app;
    EXPECT_EQ(app.Title(), "OrvaneTD");
    EXPECT_EQ(app.TitleVer(), std::string("OrvaneTD ") + kVersionText);
    EXPECT_EQ(app.Version(), std::string("Version: ") + kVersionText);
    // Path is the program folder with a separator at the end, and the help file lies in that
    // folder. A folder given without a separator gets one added.
    EXPECT_EQ(app.Path(), dir.Folder());
    EXPECT_EQ(app.HelpFile(), dir.Folder() + "Orvel.hlp");
    TheShellState().programFolder = "/";
    EXPECT_EQ(app.Path(), "/") << "a root folder keeps one separator";
    TheShellState().programFolder = "/opt/orvane";
    EXPECT_EQ(app.Path(), "/opt/orvane/");
}

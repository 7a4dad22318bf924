// The plot colour scheme: its file, its loading from damaged files, and the colour of a glass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QtGlobal>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRecord.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"
#include "views/style/GlassStatus.h"
#include "views/plot/ParamFormats.h"
#include "views/style/PlotColours.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Counts the warnings logged while it lives.
class WarningCounter {
public:
    // The Qt handler must be a plain function pointer, so the lambda cannot capture this. The
    // count is kept in a static instead, and it is reset whenever a counter is made. The handler
    // that was installed before is put back on destruction.
    WarningCounter() {
        s_count = 0;
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtWarningMsg) ++s_count;
        });
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int Count() const { return s_count; }

private:
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

// Each test starts with no scheme file and reset catalogue and colour state. Every scheme entered
// into the colour log is collected in logged.
class PlotColoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        ResetPlotColours();
        fs::remove(File());
        ThePlotColoursState().colourLog = [this](const PlotColourScheme& s) { logged.push_back(s); };
    }
    void TearDown() override {
        fs::remove(File());
        ResetPlotColours();
        ResetCatalogue();
    }

    static fs::path File() { return fs::path(AppPath()) / kPlotColourFile; }
    static void WriteFile(const std::vector<std::uint8_t>& bytes) {
        // The truncating write lets a shorter case fully replace a longer file written earlier.
        std::ofstream(File(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> ReadFile() {
        std::ifstream in(File(), std::ios::binary);
        // A missing file reads as an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static PlotColourScheme Defaults() {
        PlotColourScheme s;
        DefaultPlotColours(s);
        return s;
    }
    // A scheme with a distinct value in every field.
    static PlotColourScheme Distinct() {
        PlotColourScheme s;
        std::memcpy(s.Name.data(), "Twenty characters..!", 20);
        s.Initialised = -1;
        s.Kind = scheme::ByParameter;
        s.StatusColours = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
        for (int i = 0; i < 10; ++i) s.MakerColours[static_cast<std::size_t>(i)] = 0x110000u * static_cast<unsigned>(i + 1) + 0x33;
        s.MakerColours[7] = 0x80000005;
        s.Range = {14, 450.5f, 620.25f, 77, 9, 0.5f, -1, {0x0000FE, 0x00FD00, 0xFC0000, 0x123456, 0x654321}};
        return s;
    }

    // Cache position 1 holds a glass set up by the caller.
    static GlassRecord& Glass() {
        TheCatalogueState().glassCache.Reset(1);
        return TheCatalogueState().glassCache[1];
    }

    std::vector<PlotColourScheme> logged;
};

// Little-endian parts written at their offsets, independently of the encoder.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutFloat(std::vector<std::uint8_t>& b, std::size_t at, float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    Put32(b, at, bits);
}

TEST_F(PlotColoursTest, SetSchemeWritesTheRecordAtItsOffsetsAndReadsBackWhole) {
    const PlotColourScheme s = Distinct();
    SetPlotColourScheme(s);

    // The record is 120 packed bytes with no padding. The name is at 0, Initialised at 20, Kind at
    // 22, the four status colours at 24, the ten maker colours at 40, and the range at 80 to 119.
    // Its floats therefore sit at unaligned offsets such as 82.
    std::vector<std::uint8_t> expected(120, 0);
    std::memcpy(expected.data(), "Twenty characters..!", 20);
    Put16(expected, 20, -1);
    Put16(expected, 22, 2);
    const std::uint32_t status[4] = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
    for (std::size_t i = 0; i < 4; ++i) Put32(expected, 24 + 4 * i, status[i]);
    for (std::size_t i = 0; i < 10; ++i)
        Put32(expected, 40 + 4 * i, i == 7 ? 0x80000005u : 0x110000u * static_cast<unsigned>(i + 1) + 0x33);
    Put16(expected, 80, 14);
    PutFloat(expected, 82, 450.5f);
    PutFloat(expected, 86, 620.25f);
    Put16(expected, 90, 77);
    Put16(expected, 92, 9);
    PutFloat(expected, 94, 0.5f);
    Put16(expected, 98, -1);
    const std::uint32_t range[5] = {0x0000FE, 0x00FD00, 0xFC0000, 0x123456, 0x654321};
    for (std::size_t i = 0; i < 5; ++i) Put32(expected, 100 + 4 * i, range[i]);
    EXPECT_EQ(ReadFile(), expected);
    // The rename leaves nothing else in the folder.
    for (const auto& e : fs::directory_iterator(File().parent_path())) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == kPlotColourFile || name.find("OVPlotColours") == std::string::npos) << name;
    }

    // The log hook is installed again after the reset, so the load is logged as a second entry.
    ResetPlotColours();
    ThePlotColoursState().colourLog = [this](const PlotColourScheme& l) { logged.push_back(l); };
    WarningCounter warnings;
    LoadPlotColours();
    EXPECT_EQ(GetPlotColourScheme(), s);
    EXPECT_EQ(warnings.Count(), 0);
    // Set and load each enter the scheme in the colour log.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], s);
    EXPECT_EQ(logged[1], s);
}

// Without a file, the defaults are used and nothing is written or logged. Range.Colours[4], grey
// 125, is the colour for glasses that lack the quantity. The default TransField and Thickness are
// 0.
TEST_F(PlotColoursTest, NoFileGivesTheDefaultsAndLogsNothing) {
    WarningCounter warnings;
    LoadPlotColours();
    const PlotColourScheme s = GetPlotColourScheme();
    EXPECT_EQ(s.Kind, scheme::ByStatus);
    EXPECT_EQ(s.Initialised, -1);
    EXPECT_EQ(s.StatusColours[0], 0x0000FFu);
    EXPECT_EQ(s.StatusColours[2], 0x000000u);
    EXPECT_EQ(s.StatusColours[3], 0xFF0000u);
    EXPECT_EQ(s.MakerColours[7], 0x80000000u);
    EXPECT_EQ(s.MakerColours[9], 0x8080FFu);
    EXPECT_EQ(s.Range.Quantity, 6);
    EXPECT_FLOAT_EQ(s.Range.LowerLimit, 0.28f);
    EXPECT_FLOAT_EQ(s.Range.UpperLimit, 0.31f);
    EXPECT_EQ(s.Range.Colours[4], (125u << 16) | (125u << 8) | 125u);
    EXPECT_EQ(s.Range.TransField, 0);
    EXPECT_EQ(s.Range.Thickness, 0.0f);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(warnings.Count(), 0);
    EXPECT_FALSE(fs::exists(File()));
}

// Each bad field falls back to its default while the good fields are kept: kind 0, quantity 6,
// column 6, thickness 10, ramp end 0x0000FF. A load gives at most one warning. Column and
// thickness of 0 are replaced by 6 and 10 without a warning, unlike the no-file defaults, where
// both stay 0. Only the first 120 bytes of a longer file are read.
TEST_F(PlotColoursTest, DamagedFilesTakeTheDefaultsForWhatIsWrongWithOneWarning) {
    const PlotColourScheme good = Distinct();
    const std::vector<std::uint8_t> whole = EncodePlotColourScheme(good);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int warnings;
        short kind, quantity, transField;
        float thickness;
        std::uint32_t rampEnd;  // Range.Colours[1]
    };
    // Each variant copies the whole good record and overwrites one 16-bit field.
    auto with16 = [&whole](std::size_t at, int v) {
        std::vector<std::uint8_t> b = whole;
        Put16(b, at, v);
        return b;
    };
    auto withFloat = [&whole](std::size_t at, float v) {
        std::vector<std::uint8_t> b = whole;
        PutFloat(b, at, v);
        return b;
    };
    std::vector<std::uint8_t> longer = whole;
    longer.resize(300, 0xEE);
    const Case cases[] = {
        {"whole", whole, 0, 2, 14, 9, 0.5f, 0x00FD00},
        {"longer: 120 bytes read", longer, 0, 2, 14, 9, 0.5f, 0x00FD00},
        {"kind 3", with16(22, 3), 1, 0, 14, 9, 0.5f, 0x00FD00},
        {"kind -1", with16(22, -1), 1, 0, 14, 9, 0.5f, 0x00FD00},
        {"quantity 21", with16(80, 21), 1, 2, 6, 9, 0.5f, 0x00FD00},
        {"transmission field 13", with16(92, 13), 1, 2, 14, 6, 0.5f, 0x00FD00},
        {"transmission field 0 is mended quietly", with16(92, 0), 0, 2, 14, 6, 0.5f, 0x00FD00},
        {"thickness 0 is mended quietly", withFloat(94, 0.0f), 0, 2, 14, 9, 10.0f, 0x00FD00},
        {"thickness not a number", withFloat(94, std::nanf("")), 1, 2, 14, 9, 10.0f, 0x00FD00},
        {"two fields wrong, one warning", [&] { auto b = with16(22, 9); Put16(b, 80, 40); return b; }(), 1, 0, 6, 9,
         0.5f, 0x00FD00},
        // Cut inside the range's colours: the whole fields before the cut stay.
        {"short: 102 bytes", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 102), 1, 2, 14, 9, 0.5f,
         0x0000FF},
        {"short: the name only", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 20), 1, 0, 6, 6, 10.0f,
         0x0000FF},
        {"empty", {}, 1, 0, 6, 6, 10.0f, 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlotColours();
        WriteFile(c.bytes);
        WarningCounter warnings;
        LoadPlotColours();
        EXPECT_EQ(warnings.Count(), c.warnings);
        const PlotColourScheme s = GetPlotColourScheme();
        EXPECT_EQ(s.Kind, c.kind);
        EXPECT_EQ(s.Range.Quantity, c.quantity);
        EXPECT_EQ(s.Range.TransField, c.transField);
        EXPECT_EQ(s.Range.Thickness, c.thickness);
        EXPECT_EQ(s.Range.Colours[1], c.rampEnd);
        EXPECT_EQ(s.Initialised, -1);
    }
}

// After a save fails, the scheme, the log and the file on disk all stay as they were. The error
// has the number PathFileAccess and names the file.
TEST_F(PlotColoursTest, AFailedSaveKeepsTheOldSchemeAndRaisesOnce) {
    SetPlotColourScheme(Defaults());
    const std::vector<std::uint8_t> before = ReadFile();
    logged.clear();
    const char* home = std::getenv("ORVANE_HOME");
    const std::string saved = home ? home : "";
    // A program folder that cannot be written: its parent is a plain file.
    const fs::path blocker = File().parent_path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    ::setenv("ORVANE_HOME", (blocker.string() + "/sub/").c_str(), 1);
    try {
        SetPlotColourScheme(Distinct());
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), err::PathFileAccess);
        EXPECT_NE(e.Description().find(kPlotColourFile), std::string::npos);
    }
    ::setenv("ORVANE_HOME", saved.c_str(), 1);
    fs::remove(blocker);
    EXPECT_EQ(GetPlotColourScheme(), Defaults());
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(PlotColoursTest, GlassesColouredByStatusAndByMaker) {
    struct StatusCase {
        const char* status;
        std::uint32_t colour;
    };
    // An uninitialised scheme colours by status with the default status colours. "R" takes slot 0
    // (0x0000FF), "A" slot 2 and "O" slot 3, matching StatusCode. A lower-case letter, a trailing
    // space or an empty status gives black.
    for (const StatusCase c : {StatusCase{"R", 0x0000FF}, StatusCase{"O", 0xFF0000}, StatusCase{"A", 0x000000},
                               StatusCase{"r", 0x000000}, StatusCase{"R ", 0x000000}, StatusCase{"", 0x000000}}) {
        SCOPED_TRACE(c.status);
        Glass().Status = c.status;
        EXPECT_EQ(GlassPlotColour(1), c.colour);  // not initialised: the defaults, by status
    }
    PlotColourScheme s = Defaults();
    s.Kind = scheme::ByMaker;
    ThePlotColoursState().current = s;
    struct MakerCase {
        const char* source;
        int kind;
        std::uint32_t colour;
    };
    // Makers are matched ignoring case and surrounding spaces. For example " hoya " gives
    // 0xFF0000, "[GENERIC]" gives slot 7 and "cdgm" slot 9. A glass of kind 8 takes maker slot 8
    // whatever its maker, and an unknown or empty maker gives 0.
    for (const MakerCase c : {MakerCase{" hoya ", 0, 0xFF0000}, MakerCase{"SCHOTT", 8, 0x000000},
                              MakerCase{"SCHOTT", 0, 0xFFFF00}, MakerCase{"[GENERIC]", 0, 0x80000000},
                              MakerCase{"cdgm", 0, 0x8080FF}, MakerCase{"ACME", 0, 0}, MakerCase{"", 0, 0}}) {
        SCOPED_TRACE(c.source);
        GlassRecord& g = Glass();
        g.Source = c.source;
        g.S1 = c.kind;
        EXPECT_EQ(GlassPlotColour(1), c.colour);
    }
    // A user glass takes maker colour 8 whatever its maker.
    s.MakerColours[8] = 0x123456;
    ThePlotColoursState().current = s;
    Glass().S1 = UserGlassKind;
    EXPECT_EQ(GlassPlotColour(1), 0x123456u);
    // A kind no rule knows colours black.
    s.Kind = 3;
    ThePlotColoursState().current = s;
    Glass().Status = "R";
    EXPECT_EQ(GlassPlotColour(1), 0u);
}

TEST_F(PlotColoursTest, GlassesColouredByAQuantityOnTheRamp) {
    PlotColourScheme s = Defaults();
    s.Kind = scheme::ByParameter;
    s.Range.Quantity = 14;  // Tg
    s.Range.TransField = 6;
    s.Range.Thickness = 10.0f;
    // The ramp colours are: [0] at the lower limit, [1] at the upper limit, [2] below the range,
    // [3] above it, and [4] when there is no value.
    s.Range.Colours = {0x00FF00, 0x0000FF, 0xFF0000, 0x000001, 0x7D7D7D};
    struct Case {
        float lower, upper, tg;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {500, 600, 500, 0x00FF00},     // at the lower limit: ramp start exactly
        {500, 600, 600, 0x0000FF},     // at the upper limit: ramp end exactly
        {500, 600, 550, 0x008080},     // halfway: 127.5 both ways to 128
        {500, 600, 499.9f, 0xFF0000},  // below
        {500, 600, 600.1f, 0x000001},  // above
        {500, 600, 0, 0x7D7D7D},       // no value
        {500, 500, 499, 0xFF0000},     // equal limits: below
        {500, 500, 501, 0x000001},     //   above
        {500, 500, 500, 0x00FF00},     //   at the one value
        {500, 500, 0, 0x7D7D7D},       //   no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << ".." << c.upper << " Tg " << c.tg);
        s.Range.LowerLimit = c.lower;
        s.Range.UpperLimit = c.upper;
        ThePlotColoursState().current = s;
        Glass().Tg = c.tg;
        EXPECT_EQ(GlassPlotColour(1), c.colour);
    }
}

TEST_F(PlotColoursTest, RampRoundsHalvesToEven) {
    ParamColourRange r;
    struct Case {
        std::uint32_t from, to;
        float f;
        std::uint32_t colour;
    };
    // Each channel rounds halves to even. Half of 0 to 1 is 0.5, which gives 0. Half of 0 to 3 is
    // 1.5, which gives 2. A quarter of 0xFF is 63.75, which rounds to 0x40.
    for (const Case c : {Case{0x00FF00, 0x0000FF, 0.5f, 0x008080}, Case{0x00FF00, 0x0000FF, 0.0f, 0x00FF00},
                         Case{0x00FF00, 0x0000FF, 1.0f, 0x0000FF}, Case{0x000000, 0x010101, 0.5f, 0x000000},
                         Case{0x000000, 0x030303, 0.5f, 0x020202}, Case{0x000000, 0xFF0000, 0.25f, 0x400000}}) {
        r.Colours[0] = c.from;
        r.Colours[1] = c.to;
        EXPECT_EQ(RampColour(c.f, r), c.colour) << std::hex << c.from << " " << c.to << " " << c.f;
    }
    // Red is the low byte and blue the third. The top byte, 0x80 here, is dropped.
    const SplitRgb parts = SplitColour(0x80336699);
    EXPECT_EQ(parts.Red, 0x99);
    EXPECT_EQ(parts.Green, 0x66);
    EXPECT_EQ(parts.Blue, 0x33);
}

TEST(PlotColourNames, MakersStatusesAndFormats) {
    const char* makers[] = {"Corning", "Hikari", "Hoya",    "Ohara",        "Quillmarsh",
                            "Schott",  "Sumita", "Generic", "User Defined", "CDGM"};
    // Maker names are indexed 0 to 9. Any index outside that range gives an empty string.
    for (short i = 0; i < 10; ++i) EXPECT_EQ(MakerDisplayName(i), makers[i]);
    EXPECT_EQ(MakerDisplayName(10), "");
    EXPECT_EQ(MakerDisplayName(-1), "");
    struct Status {
        short index;
        const char* code;
        const char* name;
    };
    // Status indices 1 and 4 have neither a code nor a name.
    for (const Status s : {Status{0, "R", "Recommended"}, Status{1, "", ""}, Status{2, "A", "Available?"},
                           Status{3, "O", "Obsolete"}, Status{4, "", ""}}) {
        EXPECT_EQ(StatusCode(s.index), s.code);
        EXPECT_EQ(StatusName(s.index), s.name);
    }
    struct Text {
        const char* status;
        short type, melt;
        const char* text;
    };
    for (const Text t : {Text{"A", 0, 0, "Available?"}, Text{"R", 0, 0, "Recommended"}, Text{"O", 1, 0, "Obsolete"},
                         Text{"X", 0, 0, ""}, Text{"R ", 0, 0, ""}, Text{"R", 8, -1, "Melt glass"},
                         Text{"R", 8, 0, "User defined"}}) {
        EXPECT_EQ(GlassStatusText(t.status, t.type, t.melt), t.text) << t.status << " " << t.type;
    }
    struct Format {
        short quantity;
        const char* format;
    };
    // The formats are three decimals for quantities 0 to 2, two for the Abbe quantities, four for
    // the partial dispersions, and one for density, transmission and 16 to 20. EMod to Price, and
    // any quantity outside the catalogue, take "0".
    for (const Format f : {Format{0, "0.000"}, Format{2, "0.000"}, Format{3, "0.00"}, Format{4, "0.00"},
                           Format{5, "0.0000"}, Format{8, "0.0000"}, Format{9, "0.0"}, Format{11, "0.0"},
                           Format{12, "0"}, Format{15, "0"}, Format{16, "0.0"}, Format{20, "0.0"},
                           Format{21, "0"}, Format{-1, "0"}}) {
        EXPECT_EQ(ParamNumberFormat(f.quantity), f.format) << f.quantity;
    }
}

TEST(PlotColourLine, StatusLineAddsEcoAndMoldable) {
    GlassRecord g;
    g.Status = "R";
    g.StatusECO = -1;
    g.StatusMold = -1;
    // The status name, then "ECO" and "Moldable" for set flags, are joined by single spaces.
    EXPECT_EQ(GlassStatusLine(g), "Recommended ECO Moldable");
    GlassRecord melt;
    melt.S1 = UserGlassKind;
    melt.StatusMelt = -1;
    EXPECT_EQ(GlassStatusLine(melt), "Melt glass");
}

}  // namespace
}  // namespace orv

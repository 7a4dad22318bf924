// Export of glasses to AGF and GLC files: golden files of a fixture catalogue, readers written
// from the formats' own descriptions that compute the indices back, and the failures of the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QLocale>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/SafeFile.h"
#include "printing/CatalogueExport.h"
#include "tests/platform/runtime/NoProcess.h"
#include "tests/printing/ExportFixture.h"

namespace orv::test {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::filesystem::path Golden(const std::string& name) {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "tests/printing/golden" / name;
}

// The lines of a file whose every line must end in CR LF.
std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Walks the file one CR LF at a time. If trailing bytes have no CR LF, the test fails at their
    // offset and those bytes are dropped, so a file must also end in CR LF. For example, "A\r\nB"
    // gives the line "A" and a failure at byte 3.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at byte " << start;
        if (end == std::string::npos) break;
        const std::string line = bytes.substr(start, end - start);
        // A bare CR or LF inside a line also fails, so a file that mixes line endings is caught
        // even when every line ends in CR LF.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// Splits on any run of whitespace, so several blanks count as one separator and an all-blank line
// gives no tokens.
std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

double Number(const std::string& text) {
    double value = 0.0;
    // from_chars parses the C format whatever the locale. A comma decimal such as "1,5" stops at
    // the comma, misses the end check and fails the test, which is how a locale leak into the file
    // shows up. On a partial parse the value read so far is returned.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}

// A glass as a reader of the format finds it: its name, formula code and coefficients.
struct ReadGlass {
    std::string name;
    // The formula number: the third NM field in AGF, or the twelfth field after the name in GLC.
    // It is parsed as a double and truncated.
    int code = 0;
    std::vector<double> c;
};

// An AGF reader: "NM name formula MIL nd Vd exclude status melt"; "CD" the formula's coefficients;
// formula 1 n² = a0 + a1 λ² + a2 λ⁻² + a3 λ⁻⁴ + a4 λ⁻⁶ + a5 λ⁻⁸, 2 n² - 1 = Σ Ki λ²/(λ² - Li) with
// K1 L1 K2 L2 K3 L3, 10 the first with a6 λ⁻¹⁰ + a7 λ⁻¹², 12 the first with a6 λ⁴ + a7 λ⁶,
// 13 n² = a0 + a1 λ² + a2 λ⁴ + a3 λ⁻² + a4 λ⁻⁴ + a5 λ⁻⁶ + a6 λ⁻⁸ + a7 λ⁻¹⁰ + a8 λ⁻¹²; λ in µm.
std::vector<ReadGlass> ReadAgf(const std::string& bytes) {
    std::vector<ReadGlass> glasses;
    for (const std::string& line : CrLfLines(bytes)) {
        const std::vector<std::string> t = Tokens(line);
        if (t.empty()) continue;
        // An NM line must have exactly nine tokens. Fields 3 to 8 are only checked to be numbers;
        // only the name and the formula code are kept.
        if (t[0] == "NM") {
            EXPECT_EQ(t.size(), 9u) << line;
            for (std::size_t k = 3; k < t.size(); ++k) Number(t[k]);
            glasses.push_back({t.at(1), static_cast<int>(Number(t.at(2))), {}});
        } else if (t[0] == "CD") {
            EXPECT_FALSE(glasses.empty());
            for (std::size_t k = 1; k < t.size(); ++k) glasses.back().c.push_back(Number(t[k]));
        }
    }
    return glasses;
}

// A GLC reader: a name field of ten characters, then blank-separated fields: nd, Vd, density,
// 0.0, expansion, transmittance, price, hardness, the resistance digits, bubble class, status,
// the formula code, the count 6 and six coefficients (1: the six-term power series as in AGF,
// 2: B1 B2 B3 C1 C2 C3 of n² - 1 = Σ Bi λ²/(λ² - Ci)), "0 0 1", the number of transmission
// points and that many pairs of wavelength and transmittance.
std::vector<ReadGlass> ReadGlc(const std::string& bytes) {
    std::vector<ReadGlass> glasses;
    for (const std::string& line : CrLfLines(bytes)) {
        // The name field fills columns 0 to 9 and column 10 must be a blank, so a name of more
        // than ten characters would push the fields out of place.
        EXPECT_GE(line.size(), 11u);
        EXPECT_EQ(line[10], ' ') << line;
        EXPECT_EQ(line.back(), ' ') << line;
        ReadGlass glass;
        // If the name field is all blanks, at(0) throws, and gtest reports that as a failure of
        // the test.
        glass.name = Tokens(line.substr(0, 10)).at(0);
        // Counting from here: t[0] is nd, t[5] the transmittance, t[11] the formula code, t[12]
        // the count, t[13] to t[18] the coefficients, t[19] to t[21] "0 0 1" and t[22] the number
        // of points.
        const std::vector<std::string> t = Tokens(line.substr(11));
        EXPECT_GE(t.size(), 24u) << line;
        // A short line is skipped rather than indexed past its end. The 24-token floor also
        // rejects a glass with no transmission points, since that gives only 23 tokens.
        if (t.size() < 24) continue;
        glass.code = static_cast<int>(Number(t[11]));
        EXPECT_EQ(t[12], "6");
        for (int k = 0; k < 6; ++k) glass.c.push_back(Number(t[13 + static_cast<std::size_t>(k)]));
        EXPECT_EQ(t[19] + t[20] + t[21], "001");
        const auto points = static_cast<std::size_t>(Number(t[22]));
        // Each point adds two tokens; three points make 23 + 6 = 29.
        EXPECT_EQ(t.size(), 23 + 2 * points) << line;
        glasses.push_back(glass);
    }
    return glasses;
}

// l2 is λ² in µm², so each negative power divides by l2. At 0.5 µm, l2 = 0.25 and a2 counts four
// times. Only a[0] to a[5] are used; the extended formulas add their extra terms on top.
double PowerSeries(const std::vector<double>& a, double l2) {
    return a[0] + a[1] * l2 + a[2] / l2 + a[3] / (l2 * l2) + a[4] / (l2 * l2 * l2) + a[5] / (l2 * l2 * l2 * l2);
}

// Returns n², not n − 1; the callers take the square root.
double Sellmeier(double b1, double b2, double b3, double c1, double c2, double c3, double l2) {
    return 1.0 + b1 * l2 / (l2 - c1) + b2 * l2 / (l2 - c2) + b3 * l2 / (l2 - c3);
}

double AgfIndex(const ReadGlass& g, double micron) {
    const double l2 = micron * micron;
    const auto& a = g.c;
    switch (g.code) {
        case 1: return std::sqrt(PowerSeries(a, l2));
        // AGF stores K1 L1 K2 L2 K3 L3 interleaved, so the even slots are passed as the B terms
        // and the odd slots as the C terms.
        case 2: return std::sqrt(Sellmeier(a[0], a[2], a[4], a[1], a[3], a[5], l2));
        // λ⁻¹⁰ and λ⁻¹² are l2 to the fifth and sixth powers.
        case 10: return std::sqrt(PowerSeries(a, l2) + a[6] / std::pow(l2, 5) + a[7] / std::pow(l2, 6));
        case 12: return std::sqrt(PowerSeries(a, l2) + a[6] * l2 * l2 + a[7] * l2 * l2 * l2);
        case 13: {
            double n2 = a[0] + a[1] * l2 + a[2] * l2 * l2;
            // k = 1 divides a[3] by l2 (λ⁻²), and k = 6 divides a[8] by l2⁶ (λ⁻¹²). This formula
            // needs all nine coefficients.
            for (int k = 1; k <= 6; ++k) n2 += a[static_cast<std::size_t>(2 + k)] / std::pow(l2, k);
            return std::sqrt(n2);
        }
    }
    // A code no case handles fails here, and the 0.0 returned also fails the index comparison.
    ADD_FAILURE() << g.name << " has formula " << g.code;
    return 0.0;
}

double GlcIndex(const ReadGlass& g, double micron) {
    const double l2 = micron * micron;
    const auto& a = g.c;
    if (g.code == 1) return std::sqrt(PowerSeries(a, l2));
    // Unlike AGF, GLC lists B1 B2 B3 C1 C2 C3 in order, so the slots pass straight through.
    if (g.code == 2) return std::sqrt(Sellmeier(a[0], a[1], a[2], a[3], a[4], a[5], l2));
    ADD_FAILURE() << g.name << " has formula " << g.code;
    return 0.0;
}

// The catalogue core's record of a fixture glass, by its name in the file.
GlassRecord CoreGlass(const CatalogueContent& content, const std::string& fileName) {
    for (const CatalogueRow& row : content.glasses) {
        const auto* name = row.Find("GlassName");
        // Rows with a Null name, such as glass 13, cannot match any name in a file.
        if (!name || !std::holds_alternative<std::string>(*name)) continue;
        std::string underscored = std::get<std::string>(*name);
        // The files write blanks as underscores, so "K_5_HT" from a file finds the row "K 5 HT".
        std::replace(underscored.begin(), underscored.end(), ' ', '_');
        if (underscored != fileName) continue;
        GlassRecord glass;
        // std::get throws if PolyType is Null or a coefficient is not a double. ExportGlass sets
        // all of these for every glass the files write.
        glass.PolyType = std::get<std::string>(*row.Find("PolyType"));
        // All ten coefficients are copied because the core's "Scx" formula uses C1 to C10, not
        // just the six of the older formula.
        for (int k = 0; k < 10; ++k)
            glass.C[static_cast<std::size_t>(k)] = std::get<double>(*row.Find("C" + std::to_string(k + 1)));
        return glass;
    }
    ADD_FAILURE() << "no fixture glass " << fileName;
    return {};
}

class CatalogueExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue state is global, so it is reset both here and in TearDown to keep other
        // tests' state out.
        ResetCatalogue();
        // Builds the spectral line tables that namedLines, lineTable and RefractiveIndex read.
        BuildLineTables();
        // Messages raised during evaluation are collected instead of shown, so a test can require
        // that there were none.
        TheCatalogueState().messageSink = [this](const std::string& text) { evaluationMessages.push_back(text); };
    }
    void TearDown() override {
        ResetCatalogue();
        // Clears the SafeFile fault injection, so a failing case cannot make a later test's writes
        // fail.
        TheSafeFileState().faultError = 0;
        TheSafeFileState().faultBudget = 0;
    }

    ExportResult Export(short format, const std::string& fileName, bool wholeSet = true) {
        // wholeSet true writes every row of the record set; false writes only the current row. The
        // file goes into the fixture's temporary folder.
        return ExportGlasses(catalogue.rows, wholeSet, format, catalogue.folder / fileName);
    }

    // Names in the file, and every written glass's nd and F, C and g indices against the core.
    template <class Reader, class Indexer>
    void ExpectIndicesOfTheCore(const std::string& bytes, Reader read, Indexer index,
                                const std::vector<std::string>& expectedNames) {
        const std::vector<ReadGlass> glasses = read(bytes);
        std::vector<std::string> names;
        for (const ReadGlass& g : glasses) names.push_back(g.name);
        EXPECT_EQ(names, expectedNames);
        const NamedLineIndex& at = TheCatalogueState().namedLines;
        const LineTable& lines = TheCatalogueState().lineTable;
        for (const ReadGlass& g : glasses) {
            const GlassRecord core = CoreGlass(content, g.name);
            for (int pos : {at.d, at.F, at.C, at.g}) {
                const SpectralLine& line = lines[pos];
                // Wave is in nm and the readers take µm, e.g. 546 → 0.546. The 1e-6 tolerance
                // covers the rounding of coefficients written as text.
                EXPECT_NEAR(index(g, line.Wave / 1000.0), RefractiveIndex(line, core), 1e-6)
                    << g.name << " at " << line.Name;
            }
        }
    }

    // content must be declared before catalogue: members are built in declaration order, and
    // catalogue is built from content.
    const CatalogueContent content = ExportContent();
    ExportCatalogue catalogue{content};
    std::vector<std::string> evaluationMessages;
};

TEST_F(CatalogueExportTest, FilesEqualTheGoldenFilesInEveryLocale) {
    for (const auto& [format, name] : {std::pair{exportformat::Agf, "glasses.AGF"}, {exportformat::Glc, "glasses.GLC"}}) {
        const std::string golden = ReadBytes(Golden(name));
        ASSERT_FALSE(golden.empty()) << name;
        // Each format is written twice, with C decimals and with a comma-decimal user and Qt
        // locale, and both runs must match the same golden bytes.
        for (const bool comma : {false, true}) {
            const NumberLocale user = UserNumberLocale();
            if (comma) {
                UserNumberLocale() = NumberLocale::Separator(",");
                QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            }
            const ExportResult result = Export(format, name);
            // Both locales are set back right after the export and before any ASSERT can return.
            // Otherwise a failure would leave the comma locale for later tests.
            UserNumberLocale() = user;
            QLocale::setDefault(QLocale::c());
            ASSERT_TRUE(result.file.Ok()) << result.file.Message();
            const std::string bytes = ReadBytes(catalogue.folder / name);
            EXPECT_EQ(bytes, golden) << name << (comma ? " with a comma locale" : "") << "; written to "
                                     << (catalogue.folder / name);
        }
    }
    // A glass needing no interpolation message: none was shown during the runs.
    EXPECT_TRUE(evaluationMessages.empty());
}

TEST_F(CatalogueExportTest, ReadersOfBothFormatsGetTheIndicesOfTheCatalogue) {
    ASSERT_TRUE(Export(exportformat::Agf, "x.AGF").file.Ok());
    ExpectIndicesOfTheCore(ReadBytes(catalogue.folder / "x.AGF"), ReadAgf, AgfIndex, kAgfWritten);
    ASSERT_TRUE(Export(exportformat::Glc, "x.GLC").file.Ok());
    ExpectIndicesOfTheCore(ReadBytes(catalogue.folder / "x.GLC"), ReadGlc, GlcIndex, kGlcWritten);
}

TEST_F(CatalogueExportTest, GlassesTheFormatCannotCarryAreNamedInOneClosingMessage) {
    const ExportResult agf = Export(exportformat::Agf, "x.AGF");
    // Nine written is the length of kAgfWritten.
    EXPECT_EQ(agf.written, 9);
    const std::string message = ExportClosingMessage(agf);
    // rfind with position 0 tests the prefix. 16 glasses less 9 written leaves 7.
    EXPECT_EQ(message.rfind("AGF file save: 7 of 16 glasses were left out of \"", 0), 0u) << message;
    for (const char* line : {"\nSCX-ALL (QUILLMARSH): no formula of the format holds all the terms of its formula.",
                             "\nODD CODE (QUILLMARSH): its dispersion formula \"Xyz\" is not known.",
                             "\nNO CURVE (QUILLMARSH): it has no transmission data.",
                             "\nNO ND (QUILLMARSH): its nd is missing.", "\nNO PGF (QUILLMARSH): its PgF is missing.",
                             "\nglass 13: it has no name.", "\nNO TYPE (QUILLMARSH): it has no dispersion formula."})
        EXPECT_NE(message.find(line), std::string::npos) << line << " in " << message;

    const ExportResult glc = Export(exportformat::Glc, "x.GLC");
    const std::string glcMessage = ExportClosingMessage(glc);
    // GLC writes the 6 glasses of kGlcWritten, so 10 of 16 are left out.
    EXPECT_EQ(glcMessage.rfind("GLC file save: 10 of 16 glasses were left out of \"", 0), 0u) << glcMessage;
    // Glasses that share a cause are listed together on one line, comma-separated. BARE is written
    // but still named for its single transmission point.
    for (const char* line : {"SCX-TEN (QUILLMARSH), SCX-UP (QUILLMARSH), SCX-ALL (QUILLMARSH), SCX-MIXED "
                             "(QUILLMARSH): its formula has more terms than the six coefficients of the format.",
                             "\nTWELVECHARSX (QUILLMARSH): its name is longer than the 10 characters",
                             "The transmittance at 400 nm is taken from the one transmission point of: BARE (OHARA)."})
        EXPECT_NE(glcMessage.find(line), std::string::npos) << line << " in " << glcMessage;
}

TEST_F(CatalogueExportTest, TheCurrentGlassAloneAndAnUnknownFormatWritesAnEmptyFile) {
    // Makes glass 3 current, so the single-glass export below takes that row.
    ASSERT_TRUE(catalogue.rows.FindFirst(find::FieldEquals("GlassID", FieldValue(3))));
    const ExportResult one = Export(exportformat::Glc, "one.GLC", false);
    EXPECT_EQ(one.written, 1);
    EXPECT_TRUE(ExportClosingMessage(one).empty());
    EXPECT_EQ(ReadGlc(ReadBytes(catalogue.folder / "one.GLC")).at(0).name, "CAUCHY");
    // The export must leave the record set on the row it found there.
    EXPECT_EQ(catalogue.rows.Field("GlassID").ToInteger(), 3);

    WriteBytes(catalogue.folder / "other.AGF", "old");
    // A format number the exporter does not handle still reports success, and it replaces the old
    // "old" bytes with an empty file.
    EXPECT_TRUE(Export(3, "other.AGF").file.Ok());
    EXPECT_TRUE(std::filesystem::exists(catalogue.folder / "other.AGF"));
    EXPECT_EQ(std::filesystem::file_size(catalogue.folder / "other.AGF"), 0u);
}

TEST_F(CatalogueExportTest, AFailingFileKeepsTheOldFileAndNamesFileAndCause) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path()> prepare;
        const char* cause;
    };
    const std::filesystem::path folder = catalogue.folder;
    const Case cases[] = {
        {"a folder that is a file",
         [&] {
             WriteBytes(folder / "plain", "a file");
             // The path leads through a regular file, so the file cannot be created at all.
             return folder / "plain" / "x.AGF";
         },
         "Not a directory"},
        {"a read-only target",
         [&] {
             WriteBytes(folder / "locked.AGF", "old content");
             // Only read permission is left on the existing target, so replacing it must fail.
             std::filesystem::permissions(folder / "locked.AGF", std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::group_read);
             return folder / "locked.AGF";
         },
         "is read-only"},
        {"a disk that fills half-way",
         [&] {
             WriteBytes(folder / "full.AGF", "old content");
             // Arms SafeFile to fail with ENOSPC once a budget of 700 is spent, so the write fails
             // after it has started.
             TheSafeFileState().faultError = ENOSPC;
             TheSafeFileState().faultBudget = 700;
             return folder / "full.AGF";
         },
         "No space left on device"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path target = c.prepare();
        const ExportResult result = ExportGlasses(catalogue.rows, true, exportformat::Agf, target);
        // The error is cleared right after each export, so the next case's preparation and writes
        // run normally. TearDown clears the budget.
        TheSafeFileState().faultError = 0;
        EXPECT_FALSE(result.file.Ok()) << c.what;
        const std::string message = ExportClosingMessage(result);
        EXPECT_EQ(message.rfind("AGF file save: ", 0), 0u) << message;
        EXPECT_NE(message.find(target.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        // Only the second and third cases leave a regular file at the target, and that file must
        // still hold its old content.
        if (std::filesystem::is_regular_file(target)) {
            EXPECT_EQ(ReadBytes(target), "old content") << c.what;
        }
        // No temporary file is left beside the target.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// What an export killed outright left in the folder: the next export removes the temporary files
// of AGF and GLC files and of the file it writes whose process has ended, and no other.
TEST_F(CatalogueExportTest, AStaleExportTemporaryFileIsRemovedAndALiveOneKept) {
    const std::filesystem::path folder = catalogue.folder;
    // dead is a process number that no running process holds; live is this test's own process.
    const std::string dead = std::to_string(NumberOfNoProcess());
    const std::string live = std::to_string(::getpid());
    // The names have the form ".<name>.tmp<process>-<n>". The AGF and lower-case GLC names of a
    // dead process, and the name of the target file itself, are removed.
    const std::vector<std::string> stale{".cat.AGF.tmp" + dead + "-0", ".old.glc.tmp" + dead + "-3",
                                         ".mine.txt.tmp" + dead + "-1"};
    // These are kept: a temporary name of the live process, a dead process's temporary of another
    // ".txt" file, and a name without the "-n" suffix.
    const std::vector<std::string> kept{".cat.AGF.tmp" + live + "-7", ".notes.txt.tmp" + dead + "-0",
                                        ".cat.AGF.tmp" + dead};
    for (const std::string& name : stale) WriteBytes(folder / name, "half an export");
    for (const std::string& name : kept) WriteBytes(folder / name, "not the export's to remove");
    std::filesystem::create_directory(folder / "sub");
    // The same stale name inside a subfolder survives, because only the target's folder is
    // cleaned.
    WriteBytes(folder / "sub" / (".cat.AGF.tmp" + dead + "-0"), "another folder");

    // The file is written in AGF even though its name ends in ".txt"; the format argument chooses
    // the format, not the extension.
    ASSERT_TRUE(Export(exportformat::Agf, "mine.txt").file.Ok());
    for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / "sub" / (".cat.AGF.tmp" + dead + "-0")));
    EXPECT_FALSE(ReadBytes(folder / "mine.txt").empty());
}

TEST(CatalogueExportCurves, TenOnePointCurvesGiveOneMessageAndAConstantCurve) {
    // This plain test has no fixture, so it resets the catalogue state itself, both here and at
    // the end.
    ResetCatalogue();
    BuildLineTables();
    int messages = 0;
    TheCatalogueState().messageSink = [&](const std::string&) { ++messages; };
    CatalogueContent content;
    for (int id = 1; id <= 10; ++id)
        content.glasses.push_back(
            ExportGlass(id, "ONE" + std::to_string(id), "Sel", kSellmeierTerms, {{400 + 100 * (id % 2), 0.004}}));
    ExportCatalogue catalogue(content);
    const ExportResult result = ExportGlasses(catalogue.rows, true, exportformat::Glc, catalogue.folder / "one.GLC");
    // One-point notes do not reach the message sink while the file is written; they are gathered
    // in onePointCurves for the closing message.
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(result.written, 10);
    EXPECT_EQ(result.onePointCurves.size(), 10u);
    const std::string message = ExportClosingMessage(result);
    EXPECT_NE(message.find("ONE1 (QUILLMARSH), ONE2 (QUILLMARSH)"), std::string::npos) << message;
    // exp(-25 × 0.004) = 0.905 at 400 nm whatever the point's wavelength.
    const std::string bytes = ReadBytes(catalogue.folder / "one.GLC");
    const std::vector<std::string> lines = CrLfLines(bytes);
    ASSERT_EQ(lines.size(), 10u);
    // Token 5 after the name field is the transmittance.
    for (const std::string& line : lines) EXPECT_EQ(Tokens(line.substr(11)).at(5), "0.905") << line;
    ResetCatalogue();
}

TEST(CatalogueExportText, NamesGoIntoTheWindowsCodePageOrAreRefused) {
    struct Case {
        std::string utf8;
        bool ok;
        std::string bytes;
    };
    const Case cases[] = {
        {"N-SF6", true, "N-SF6"},
        {"\xC3\x9C" "BER", true, "\xDC" "BER"},     // Ü
        {"\xE2\x82\xAC" "1", true, "\x80" "1"},     // €
        {"\xCE\xBB", false, ""},                    // λ
        {"\xC3", false, ""},                        // cut in the middle of a character
    };
    for (const Case& c : cases) {
        std::string out;
        // ToWindows1252 returns false for a character outside the code page or for broken UTF-8.
        // out is compared only when the conversion succeeds.
        EXPECT_EQ(ToWindows1252(c.utf8, out), c.ok) << c.utf8;
        if (c.ok) {
            EXPECT_EQ(out, c.bytes);
        }
    }
}

}  // namespace
}  // namespace orv::test

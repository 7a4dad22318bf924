/*
 * Supplies named wavelengths and the user's wavebands. Two fixed tables become the spectral and
 * laser lists, each built once on first use. LoadWavebands places two standard sets, taken from
 * the catalogue's line table, ahead of the parsed "|"-separated lines of the waveband file, and
 * records each unparsable line together with its position. SaveWavebands merges those lines back
 * in order, and rewrites a band's own line only when the band has been changed. Name lookups try
 * the spectral list first, then the laser list, matching the float exactly.
 */
#include "catalogue/WaveNames.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

// name is split at its first "|" by WaveNameText into a label part and a detail part.
struct FixedEntry {
    const char* name;
    float wave;
};

// Label part (the line letter padded with spaces), "|", the source of the line.
constexpr FixedEntry kSpectralLines[22] = {
    {"   |Hg", 2325.42f},
    {"   |Hg", 1970.09f},
    {"   |Hg", 1529.582f},
    {" |Nd:glass laser", 1060.0f},
    {"t  |Hg", 1013.98f},
    {"s  |Cs", 852.11f},
    {"A'  |K: middle of pair", 768.1943f},
    {"r  |He", 706.5188f},
    {"C  |H alpha", 656.2725f},
    {"C'  |Cd", 643.8469f},
    {"  |HeNe laser", 632.8f},
    {"D  |Na: middle of pair", 589.2938f},
    {"d  |He", 587.5618f},
    {"e  |Hg", 546.074f},
    {"F  |H beta", 486.1327f},
    {"F'  |Cd", 479.9914f},
    {"g  |Hg", 435.8343f},
    {"h  |Hg", 404.6561f},
    {"i  |Hg", 365.0146f},
    {"   |Hg", 334.1478f},
    {"", 312.5663f},
    {"   |Hg", 296.7278f},
};

// The laser name; a noted line is the name, " |", a TAB and the note.
constexpr FixedEntry kLaserLines[81] = {
    {"Er:YAG", 2940.0f},
    {"Ho:YAG", 2127.0f},
    {"Er:YLF", 1730.0f},
    {"Nd:YAG", 1570.0f},
    {"Telecom2", 1550.0f},
    {"Er:glass", 1535.0f},
    {"HeNe", 1523.1f},
    {"Nd:YLF", 1444.0f},
    {"Nd:YVO4", 1342.0f},
    {"Nd:YAG", 1340.0f},
    {"Nd:YLF", 1319.0f},
    {"Telecom1", 1300.0f},
    {"HeNe", 1152.3f},
    {"Nd:YAG, Nd:YVO4", 1064.0f},
    {"Nd:glass", 1060.0f},
    {"Nd:YLF", 1053.0f},
    {"Yb:YAG", 1030.0f},
    {"Diode (InGaAs)", 980.0f},
    {"Xe ion", 871.6f},
    {"Diode (InGaAsP)", 808.0f},
    {"Kr ion", 799.3f},
    {"Xe ion", 798.8f},
    {"Kr ion", 793.1f},
    {"Diode (GaAlAs)", 790.0f},
    {"Xe ion", 782.8f},
    {"Kr Ion", 752.5f},
    {"Xe Ion", 714.9f},
    {"Ruby |\tmain", 694.3f},
    {"Ruby", 692.8f},
    {"Kr Ion", 676.4f},
    {"Diode (GaInP)", 670.0f},
    {"Kr Ion |\tmain", 647.1f},
    {"Diode (InGaAlP)", 635.0f},
    {"HeNe |\tmain", 632.8f},
    {"Au Vapour", 627.8f},
    {"Xe ion", 627.1f},
    {"HeNe", 611.8f},
    {"HeNe", 604.6f},
    {"Xe ion", 597.1f},
    {"HeNe", 594.1f},
    {"Cu Vapor", 578.2f},
    {"Kr Ion", 568.2f},
    {"HeNe", 543.3f},
    {"Xe ion", 541.9f},
    {"Nd:YAG |\t2nd", 532.0f},
    {"Kr Ion", 530.9f},
    {"Ar Ion", 528.7f},
    {"Kr Ion", 520.8f},
    {"Ar Ion |\tmain2", 514.5f},
    {"Cu Vapor", 510.6f},
    {"Ar Ion", 501.7f},
    {"Ar Ion", 496.5f},
    {"Ar Ion |\tmain1", 488.0f},
    {"Kr Ion", 482.5f},
    {"Ar Ion", 476.5f},
    {"Kr Ion", 476.2f},
    {"Ar Ion", 472.7f},
    {"Kr Ion", 468.0f},
    {"Ar Ion", 465.8f},
    {"Xe Ion", 460.3f},
    {"Ar Ion", 457.9f},
    {"Ar Ion", 454.5f},
    {"HeCd", 441.6f},
    {"N2", 428.0f},
    {"Kr Ion", 416.0f},
    {"Diode (GaN)", 415.0f},
    {"Ne ion", 371.3f},
    {"Ar Ion", 364.0f},
    {"Nd:YAG |\t3rd", 355.0f},
    {"Excimer (XeF)", 351.0f},
    {"Ne ion", 339.3f},
    {"Ne ion", 337.8f},
    {"N2", 337.1f},
    {"Ne ion", 334.5f},
    {"Ne ion", 332.4f},
    {"HeCd", 325.0f},
    {"Excimer (XeCl)", 308.0f},
    {"Nd:YAG |\t4th", 266.0f},
    {"Excimer (KrF)", 248.0f},
    {"Excimer (KrCl)", 222.0f},
    {"Nd:YAG |\t5th", 213.0f},
};

NamedWavelengthList BuildWavesFraun() {
    NamedWavelengthList list;
    list.reserve(std::size(kSpectralLines));
    // Spectral entries keep ListedWave at 0.
    for (const FixedEntry& e : kSpectralLines) list.push_back({e.name, e.wave, 0.0f});
    return list;
}

NamedWavelengthList BuildWavesLaser() {
    NamedWavelengthList list;
    list.reserve(std::size(kLaserLines));
    // Laser entries carry their wavelength in both Wave and ListedWave.
    for (const FixedEntry& e : kLaserLines) list.push_back({e.name, e.wave, e.wave});
    return list;
}

void EnsureFolder(const std::string& folder) {
    // The error_code overload does not throw, and an existing folder is not an error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows when the file is opened
}

// The lines of a text file, each without its CR LF (or LF); nothing when it cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    // Binary mode leaves a CR in place on every platform, so CR LF and LF files are handled the
    // same once the CR is dropped. Lines are appended to the caller's vector, which is not cleared
    // first.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return true;
}

// A wavelength field of one of the files: "." or the user's separator; false when it is no number
// or lies beyond the single range.
bool ParseFileWave(const std::string& field, float& value) {
    // CSng may throw for a value beyond the float range. On every failure, value keeps what it
    // held before.
    try {
        const NumberLocale loc = FileReadingLocale();
        if (!IsNumeric(field, loc)) return false;
        value = CSng(field, loc);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A line of "WaveBand.lst": the name and five wavelength fields; fields after the sixth are not
// read. False when a field is missing or a wavelength is no number.
bool ParseWavebandLine(const std::string& line, WaveBand& band) {
    // "Mine|2000|656.3|587.6|486.1|435.8" splits into six fields, and fields 1 to 5 fill Wave[0]
    // to Wave[4]. A bad field can leave band partly written, but the caller then discards it.
    const std::vector<std::string> fields = Split(line, "|");
    if (fields.size() < 6) return false;
    band.Name = fields[0];
    for (int i = 0; i < 5; ++i)
        if (!ParseFileWave(fields[static_cast<std::size_t>(i) + 1], band.Wave[i])) return false;
    return true;
}

// The line-table entry is narrowed to float. pos is used as given.
float LineWave(int pos) { return static_cast<float>(TheCatalogueState().lineTable[pos].Wave); }

}  // namespace

// The folder is appended as is, so programFolder must already end in a separator.
std::string UserDataFolder(const std::string& programFolder) { return programFolder + "UserData/"; }
std::string WavebandFilePath(const std::string& programFolder) {
    return UserDataFolder(programFolder) + kWavebandFileName;
}
std::string CustomWavelengthFilePath(const std::string& programFolder) {
    return UserDataFolder(programFolder) + kCustomWavelengthFileName;
}

WaveBandList LoadWavebands(const std::string& programFolder, SkippedWavebandLines* skipped) {
    const NamedLineIndex& n = TheCatalogueState().namedLines;
    WaveBandList list;
    // The standard sets are rebuilt from the line table on every load, in the order very long to
    // very short. Their FileLine is empty.
    list.push_back({kStandardWaveband1, {LineWave(n.s), LineWave(n.C), LineWave(n.d), LineWave(n.F), LineWave(n.g)}, {}});
    list.push_back({kStandardWaveband2,
                    {LineWave(n.s), LineWave(n.CPrime), LineWave(n.e), LineWave(n.FPrime), LineWave(n.g)},
                    {}});
    // skipped describes only this load.
    if (skipped) skipped->clear();

    EnsureFolder(UserDataFolder(programFolder));
    std::vector<std::string> lines;
    // A missing file leaves just the two standard sets.
    if (!ReadLines(WavebandFilePath(programFolder), lines)) return list;
    for (std::string& line : lines) {
        WaveBand band;
        if (ParseWavebandLine(line, band)) {
            band.FileLine = std::move(line);
            list.push_back(std::move(band));
        } else if (skipped) {
            // list.size() - 2 counts the user wavebands loaded so far. A bad line after three good
            // ones records 3.
            skipped->push_back({list.size() - 2, std::move(line)});
        }
    }
    return list;
}

FileWriteStatus SaveWavebands(const WaveBandList& list, const std::string& programFolder,
                              const SkippedWavebandLines& skipped) {
    EnsureFolder(UserDataFolder(programFolder));
    std::string text;
    std::size_t nextSkipped = 0;
    // This emits every skipped line whose count is at most before, continuing from where the last
    // call stopped. It relies on skipped ascending by wavebandsBefore, as LoadWavebands produces
    // it.
    const auto putBackSkipped = [&](std::size_t before) {
        for (; nextSkipped < skipped.size() && skipped[nextSkipped].wavebandsBefore <= before; ++nextSkipped)
            text += skipped[nextSkipped].text + "\r\n";
    };
    for (std::size_t k = 2; k < list.size(); ++k) {
        // At this point k - 2 user bands have been written. A line recorded as {1, "bad"}
        // therefore comes out after the first band, just before the second.
        putBackSkipped(k - 2);
        const WaveBand& band = list[k];
        WaveBand fromLine;
        // The stored line is reparsed and compared by name and values. An edited band fails the
        // comparison and is written from its fields.
        if (!band.FileLine.empty() && ParseWavebandLine(band.FileLine, fromLine) && fromLine == band) {
            text += band.FileLine;
        } else {
            text += band.Name;
            for (float w : band.Wave) text += '|' + CStr(w);
        }
        text += "\r\n";
    }
    // The largest size_t flushes every remaining skipped line at the end. This includes lines
    // recorded after more bands than the list now holds.
    putBackSkipped(static_cast<std::size_t>(-1));
    return WriteFileSafely(WavebandFilePath(programFolder), text);
}

bool IsValidWavebandName(std::string_view name) {
    return name.find_first_of("|\r\n") == std::string_view::npos;
}

NamedWavelengthList LoadWavesCustom(const std::string& programFolder) {
    NamedWavelengthList list;
    EnsureFolder(UserDataFolder(programFolder));
    std::vector<std::string> lines;
    if (!ReadLines(CustomWavelengthFilePath(programFolder), lines)) return list;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Split(line, "|");
        // A line without "|" is skipped. ListedWave stays 0 for custom entries.
        if (fields.size() < 2) continue;
        NamedWavelength entry;
        entry.Name = fields[0];
        if (!ParseFileWave(fields[1], entry.Wave)) continue;
        list.push_back(std::move(entry));
    }
    return list;
}

const NamedWavelengthList& WavesFraun() {
    // The list is a function-local static, initialised once on the first call; later calls return
    // the same object.
    static const NamedWavelengthList list = BuildWavesFraun();
    return list;
}

const NamedWavelengthList& WavesLaser() {
    static const NamedWavelengthList list = BuildWavesLaser();
    return list;
}

std::string WaveNameText(const NamedWavelength& entry, bool forGrid) {
    if (Trim(entry.Name).empty()) return "";
    const std::size_t bar = entry.Name.find('|');
    if (bar == std::string::npos) return entry.Name;
    // For "C  |H alpha", part0 is "C  " and part1 is "H alpha". The grid text is "C  \tH alpha"
    // and the caption is "C   |H alpha]". part1 stops at a second "|".
    const std::string part0 = entry.Name.substr(0, bar);
    const std::size_t next = entry.Name.find('|', bar + 1);
    const std::string part1 =
        entry.Name.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    return forGrid ? part0 + "\t" + part1 : part0 + " |" + part1 + "]";
}

bool FindWaveName(const NamedWavelengthList& list, float nm, std::string& text) {
    for (const NamedWavelength& entry : list) {
        // Exact float comparison is used. 632.8 and 1060 occur in both fixed lists, and
        // WavelengthName takes the spectral entry.
        if (entry.Wave == nm) {
            text = WaveNameText(entry, false);
            return true;
        }
    }
    return false;
}

std::string WavelengthName(float nm) {
    std::string text;
    if (FindWaveName(WavesFraun(), nm, text)) return text;
    if (FindWaveName(WavesLaser(), nm, text)) return text;
    return " * ";
}

std::string ShortWavelengthLabel(float nm) {
    const std::string whole = std::to_string(CLng(static_cast<double>(nm)));
    std::string text;
    if (!FindWaveName(WavesFraun(), nm, text)) return whole;
    // The caption of "d  |He" trims to "d   |He]" and leads with "d ". Padding to two characters
    // covers an empty name. A lead beginning with "|", as for "   |Hg" or the Nd:glass row, is not
    // a letter, so the whole number is used.
    std::string lead = Trim(text).substr(0, 2);
    lead.resize(2, ' ');
    const std::string first = UCase(lead.substr(0, 1));
    // UCase only serves the letter test. The lead is returned in its own case, so "t" stays "t".
    if (first[0] >= 'A' && first[0] <= 'Z') return Trim(lead);
    return whole;
}

}  // namespace orv

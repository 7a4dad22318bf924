#include "tables/MeltTableCompute.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/CheckedMath.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "services/core/GlassNotes.h"
#include "services/core/ShellPort.h"
#include "tables/TablesState.h"

namespace orv {

namespace {

constexpr float kShortestWave = 320.0f;
constexpr float kLongestWave = 2500.0f;

float ShortWave() { return static_cast<float>(TheCatalogueState().analysis.Short.Wave); }
float LongWave() { return static_cast<float>(TheCatalogueState().analysis.Long.Wave); }
float MidWave() { return static_cast<float>(TheCatalogueState().analysis.Mid.Wave); }

// While it lives, faults the melt model records are caught here instead of becoming the pending
// error, so that one failing wavelength does not turn every later evaluation into 0. Report hands
// the first fault on as the pending error: one message for the whole computation.
class MeltFaultTrap {
public:
    MeltFaultTrap() : m_saved(std::move(TheTablesState().faultCatcher)) {
        TheTablesState().faultCatcher = [this](std::string_view procedure, int number, std::string_view description) {
            Catch(procedure, number, description);
        };
    }
    ~MeltFaultTrap() { TheTablesState().faultCatcher = std::move(m_saved); }
    MeltFaultTrap(const MeltFaultTrap&) = delete;
    MeltFaultTrap& operator=(const MeltFaultTrap&) = delete;

    void Catch(std::string_view procedure, int number, std::string_view description) {
        m_fresh = true;
        if (m_first) return;
        m_first = Fault{std::string(procedure), number, std::string(description)};
    }
    // Whether a fault arrived since the last call.
    bool TakeFault() { return std::exchange(m_fresh, false); }
    // Runs body; a fault raised through it (with no recorder to take it) is caught as well.
    bool Run(const std::function<void()>& body) {
        try {
            body();
        } catch (const RuntimeError& e) {
            Catch("ComputeMeltTable", e.Number(), e.Description());
        }
        return !TakeFault();
    }
    void Report() {
        if (!m_first) return;
        if (m_saved)
            m_saved(m_first->procedure, m_first->number, m_first->description);
        else if (!TheShellPort().RecordError(m_first->procedure, m_first->number, m_first->description))
            throw RuntimeError(m_first->number, m_first->description);
    }

private:
    struct Fault {
        std::string procedure;
        int number = 0;
        std::string description;
    };
    std::function<void(std::string_view, int, std::string_view)> m_saved;
    std::optional<Fault> m_first;
    bool m_fresh = false;
};

// A trimmed box text as a number in the user's style; nullopt when it is none. A number beyond
// single precision is an infinity, which every box's limits refuse like any number out of range.
std::optional<float> ReadNumber(const std::string& text) {
    const std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    try {
        return CSngOrInfinity(t, UserNumberLocale());
    } catch (const RuntimeError& e) {
        if (e.Number() != err::TypeMismatch) throw;
        return std::nullopt;
    }
}

std::string Fmt(float v, const char* pattern) { return Format(v, pattern, UserNumberLocale()); }

// Whether a typed value is the stored one: equal as a number, or equal to the number the box shows
// for it, so that leaving a box untouched never stores its rounded text.
bool SameAsStored(float typed, float stored, const char* pattern) {
    if (typed == stored) return true;
    const std::optional<float> shown = ReadNumber(Fmt(stored, pattern));
    return shown && typed == *shown;
}

// Every melt line divides by the glass's index difference at the two melt wavelengths, so a
// glass with the same index at both (no dispersion there) has no melt: the message that names it.
void ShowNoMeltForGlass(const GlassRecord& glass, const MeltData& melt, float index) {
    ShowMeltMessage(GlassWithMaker(glass.GlassName, glass.Source) + ": " +
                        EqualIndicesText(melt.Wave[1], melt.Wave[2], index) + ", so no melt can be derived for it.",
                    true);
}

// Whether the glass's indices at the melt wavelengths differ, as a melt line needs; when they are
// equal the message above is shown. An evaluation that fails counts as differing: the computation
// that follows meets the fault again and reports it as what it is.
bool MeltLineExists(MeltFaultTrap& trap, const GlassRecord& glass, const MeltData& melt) {
    float index1 = 0.0f;
    float index2 = 0.0f;
    const bool evaluated = trap.Run([&] {
        index1 = CalcIndexAtWav(glass, melt.Wave[1]);
        index2 = CalcIndexAtWav(glass, melt.Wave[2]);
    });
    if (!evaluated || TablesErrorPending() || index1 != index2) return true;
    ShowNoMeltForGlass(glass, melt, index1);
    return false;
}

// Index(1) and Index(2) from MeltN and MeltV at the analysis wavelengths, which become the melt
// wavelengths so that the model later uses the wavelengths the indices belong to.
void DeriveFromNV(MeltWindowState& s, const GlassRecord& glass) {
    s.melt.Wave[1] = ShortWave();
    s.melt.Wave[2] = LongWave();
    MeltMessageScope scope;
    MeltFaultTrap trap;
    if (MeltLineExists(trap, glass, s.melt)) trap.Run([&] { MeltIndicesFromNV(glass, s.melt); });
    trap.Report();
}

}  // namespace

void InitMeltWavelengths(MeltWindowState& s) {
    const CatalogueState& cat = TheCatalogueState();
    const auto line = [&cat](int position) { return static_cast<float>(cat.lineTable[position].Wave); };
    const float fixed1[] = {320, 330, 340, 350, 360, 370, 380, 390, 400, 410, 420, 430, 440, 450, 460, 470};
    int i = 1;
    for (float w : fixed1) s.waves[i++] = w;
    s.waves[i++] = line(cat.namedLines.F);
    for (float w : {500.0f, 520.0f, 540.0f, 560.0f}) s.waves[i++] = w;
    s.waves[i++] = line(cat.namedLines.d);
    for (float w : {600.0f, 620.0f, 640.0f}) s.waves[i++] = w;
    s.waves[i++] = line(cat.namedLines.C);
    for (float w : {660.0f, 680.0f, 700.0f, 725.0f, 750.0f, 775.0f, 800.0f, 825.0f, 850.0f, 875.0f, 900.0f, 950.0f,
                    1014.0f, 1060.0f})
        s.waves[i++] = w;
}

void MeltFromCatalogue(MeltWindowState& s, const GlassRecord& glass) {
    MeltMessageScope scope;
    MeltData& m = s.melt;
    m.Index[1] = CalcIndexAtWav(glass, m.Wave[1]);
    m.Index[2] = CalcIndexAtWav(glass, m.Wave[2]);
    m.MeltN = CalcIndexAtWav(glass, MidWave());
    if (TablesErrorPending()) return;
    if (m.Index[1] == m.Index[2]) {  // MeltV keeps its value
        ShowNoMeltForGlass(glass, m, m.Index[1]);
        return;
    }
    try {
        m.MeltV = CSng(CheckedDivide(static_cast<double>(m.MeltN) - 1.0,
                                     static_cast<double>(m.Index[1]) - static_cast<double>(m.Index[2])));
    } catch (const RuntimeError& e) {
        // MeltV keeps its value.
        if (!TablesRecordError("MeltFromCatalogue", e.Number(), e.Description())) throw;
    }
}

void MeltDefaultWaves(MeltWindowState& s, const GlassRecord& glass) {
    s.melt.Wave[1] = ShortWave();
    s.melt.Wave[2] = LongWave();
    MeltFromCatalogue(s, glass);
}

void InitMeltFromGlass(MeltWindowState& s, const GlassRecord& glass) {
    if (s.melt.Wave[1] == 0.0f) s.melt.Wave[1] = ShortWave();
    if (s.melt.Wave[2] == 0.0f) s.melt.Wave[2] = LongWave();
    MeltFromCatalogue(s, glass);
}

void SelectNVDefinition(MeltWindowState& s, const GlassRecord& glass) {
    s.melt.Mode = 1;
    MeltDefaultWaves(s, glass);
}

void ComputeMeltResults(MeltWindowState& s, const GlassRecord& glass) {
    MeltMessageScope scope;
    MeltFaultTrap trap;
    const bool lineExists = MeltLineExists(trap, glass, s.melt);
    for (int i = 1; i <= 40; ++i) {
        MeltResultRow& r = s.results[i];
        const float w = s.waves[i];
        r.Wave = w;
        r.CatalogueIndex = 0.0f;
        trap.Run([&] { r.CatalogueIndex = CalcIndexAtWav(glass, w); });
        float melt = 0.0f;
        const bool ok = lineExists && trap.Run([&] { melt = MeltIndexAtWavelength(glass, s.melt, w); });
        r.Predicted = ok;
        r.MeltIndex = ok ? melt : 0.0f;
        r.Difference = ok ? melt - r.CatalogueIndex : 0.0f;
    }
    trap.Report();
}

std::string MeltGridText(const MeltWindowState& s, float indexWvMin) {
    const auto values = [&s](int i, bool bracket) {
        const MeltResultRow& r = s.results[i];
        const auto cell = [bracket](const std::string& text) { return bracket ? "[" + text + "]" : text; };
        std::string t = cell(Fmt(r.CatalogueIndex, "0.000000"));
        t += '\t' + (r.Predicted ? cell(Fmt(r.MeltIndex, "0.000000")) : kNoMeltValue);
        t += '\t' + (r.Predicted ? cell(Fmt(r.Difference, "0.000000")) : kNoMeltValue);
        return t;
    };
    std::string text;
    text.reserve(20 * 120);
    for (int r = 1; r <= 20; ++r) {
        const int left = r;
        const int right = r + 20;
        text += Fmt(s.waves[left], " 0.0###");
        text += '\t';
        text += values(left, s.waves[left] < indexWvMin);
        text += "\t\t";
        text += Fmt(s.waves[right], " 0.0###");
        text += '\t';
        text += s.waves[right] < indexWvMin ? std::string(" \t \t ") : values(right, false);
        text += "\r\n";
    }
    return text;
}

std::array<std::string, 6> MeltInputTexts(const MeltData& melt) {
    return {Fmt(melt.Wave[1], "0.0###nm"),  Fmt(melt.Wave[2], "0.0###nm"),  Fmt(melt.Index[1], "0.0000000"),
            Fmt(melt.Index[2], "0.0000000"), Fmt(melt.MeltN, "0.0000000"), Fmt(melt.MeltV, "0.000000")};
}

MeltCommit CommitMeltIndex(MeltWindowState& s, int i, const std::string& text) {
    const std::optional<float> x = ReadNumber(text);
    if (!x || SameAsStored(*x, s.melt.Index[i], "0.0000000")) return MeltCommit::Unchanged;
    if (*x > 1.0f && *x < 10.0f) {
        s.melt.Index[i] = *x;
        s.changesMade = true;
    }
    return MeltCommit::Refresh;
}

MeltCommit CommitMeltN(MeltWindowState& s, const GlassRecord& glass, const std::string& text) {
    const std::optional<float> x = ReadNumber(text);
    if (!x || SameAsStored(*x, s.melt.MeltN, "0.0000000")) return MeltCommit::Unchanged;
    if (*x > 1.0f && *x < 10.0f) {
        s.melt.MeltN = *x;
        s.changesMade = true;
    }
    DeriveFromNV(s, glass);
    return MeltCommit::Refresh;
}

MeltCommit CommitMeltV(MeltWindowState& s, const GlassRecord& glass, const std::string& text) {
    const std::optional<float> x = ReadNumber(text);
    if (!x || SameAsStored(*x, s.melt.MeltV, "0.000000")) return MeltCommit::Unchanged;
    if (*x > 0.0f && *x < 5000.0f) {
        s.melt.MeltV = *x;
        s.changesMade = true;
    }
    DeriveFromNV(s, glass);
    return MeltCommit::Refresh;
}

bool MeltWavelengthUnchanged(const MeltWindowState& s, int i, const std::string& text) {
    const std::optional<float> typed = ReadNumber(text);
    return typed && SameAsStored(*typed, s.melt.Wave[i], "0.0###");
}

MeltCommit CommitMeltWavelength(MeltWindowState& s, int i, const std::string& wave1, const std::string& wave2) {
    const std::optional<float> w1 = ReadNumber(wave1);
    const std::optional<float> w2 = ReadNumber(wave2);
    const std::optional<float> typed = i == 1 ? w1 : w2;
    if (!typed || SameAsStored(*typed, s.melt.Wave[i], "0.0###")) return MeltCommit::Unchanged;
    if (w1 && w2) {
        if (i == 1 && *w1 >= kShortestWave && *w2 > *w1) {
            s.melt.Wave[1] = *w1;
            s.changesMade = true;
        } else if (i == 2 && *w2 <= kLongestWave && *w1 < *w2) {
            s.melt.Wave[2] = *w2;
            s.changesMade = true;
        }
    }
    return MeltCommit::Refresh;
}

}  // namespace orv

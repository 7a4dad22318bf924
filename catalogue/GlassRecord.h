#pragma once
// One glass in memory: identity, catalogue optical values, dispersion formula, absorption,
// physical and chemical values, and the values derived at the analysis wavelengths.
// Records are plain values, copied whole.
#include <array>
#include <cstdint>
#include <string>
#include "catalogue/OneBased.h"

namespace orv {

// Booleans held in records: -1 true, 0 false.
inline constexpr std::int16_t FlagTrue = -1;
inline constexpr std::int16_t FlagFalse = 0;

// Marker numbers that stand for values the catalogue lacks. Consumers test for them: a missing
// mechanical value or chemical class is not greater than 0, a missing absorption value is below 0,
// a missing catalogue value (HasValue) or glass code is not greater than 0.
namespace missing {
inline constexpr float Mechanical = -1.0f;     // EMod, Knoop, Tg, Price
inline constexpr float Absorption = -1.0f;     // T[1] .. T[12]
inline constexpr float ChemicalClass = -2.0f;  // CR, FR, SR, AR, PR
inline constexpr std::int32_t KindCode = 0;    // S1
inline constexpr double Coefficient = 0.0;     // C7 .. C12 (C6 too in the selection cache)
// The catalogue values that no calculation of the glass needs, only shown, compared and plotted:
// ne, Ve, nF_nC, nFd_nCd, PCs, PdC, PgF and density. Every real one is above 0.
inline constexpr float Value = -1.0f;
inline constexpr std::int32_t Code = 0;        // GlassCode
}  // namespace missing

// Whether a catalogue value that may be missing (missing::Value, missing::Code) is there.
inline constexpr bool HasValue(double value) { return value > 0.0; }
// The glass code as shown: its digits, or the empty text for a glass without one.
inline std::string GlassCodeText(std::int32_t code) { return HasValue(code) ? std::to_string(code) : std::string(); }

// Kind code S1 of a glass entered by the user (a melt glass when StatusMelt is true).
inline constexpr std::int32_t UserGlassKind = 8;

// A fresh record is empty: numbers 0 (absorption values read 0 too), texts empty.
// A record that holds no glass after clearing has a negative GlassID.
struct GlassRecord {
    std::int32_t GlassID = 0;
    std::int32_t CachePos = 0;  // position in the glass cache from 1; 0 when read alone, -1 cleared
    std::string GlassName;
    std::int32_t GlassCode = 0;
    std::string SchottName;  // equivalent glass of maker SCHOTT, empty when none
    float nd = 0.0f;
    float Vd = 0.0f;
    double PCs = 0.0;
    double PdC = 0.0;
    double PFd = 0.0;  // from the glass's own formula at C, d, F (not a column)
    double PgF = 0.0;
    float nF_nC = 0.0f;
    std::string Source;  // maker
    float ne = 0.0f;
    float Ve = 0.0f;
    float nFd_nCd = 0.0f;  // nF' - nC'
    std::string PolyType;  // dispersion formula code
    std::array<double, 13> C{};  // C[k-1] holds column Ck; C[12] is never read from the table
    std::string Status;
    std::string CC;  // colour code, trimmed
    float density = 0.0f;

    // Derived at the analysis wavelengths.
    float nMid = 0.0f;
    float VAnalysis = 0.0f;  // at C, d, F after a read; at the analysis wavelengths once derived
    double P0 = 0.0, P1 = 0.0, P2 = 0.0, P3 = 0.0;
    double dP0 = 0.0, dP1 = 0.0, dP2 = 0.0, dP3 = 0.0;
    std::array<std::int16_t, 5> WithinData{};  // -1 inside, 0 outside the glass's data

    float IndexWvMin = 0.0f;  // nm
    float IndexWvMax = 0.0f;  // nm
    // Absorption per mm at 250, 280, 300, 350, 400, 500, 600, 700, 800, 900, 1060 and 1530 nm;
    // missing::Absorption where the catalogue has no value.
    OneBased<float, 12> T;
    float EMod = 0.0f;
    float Knoop = 0.0f;
    float Tg = 0.0f;
    float Price = 0.0f;
    float CR = 0.0f;
    float FR = 0.0f;
    float SR = 0.0f;
    float AR = 0.0f;
    float PR = 0.0f;
    std::int32_t S1 = 0;
    std::array<std::string, 7> TT;  // TT[1] .. TT[6] from TT1 .. TT6; TT[0] is never filled
    std::int16_t StatusECO = FlagFalse;
    std::int16_t StatusMold = FlagFalse;
    std::int16_t StatusMelt = FlagFalse;

    bool operator==(const GlassRecord&) const = default;
};

// A glass as one line names it: "SOURCE: NAME  CODE" (without the code when it has none).
inline std::string GlassIdentityText(const GlassRecord& glass) {
    const std::string code = GlassCodeText(glass.GlassCode);
    return glass.Source + ": " + glass.GlassName + (code.empty() ? "" : "  " + code);
}

}  // namespace orv

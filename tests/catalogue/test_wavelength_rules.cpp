/*
 * Checks the rules for the five analysis wavelengths, where index 0 is the longest and index 4 the
 * shortest. The rules cover clamping to the 145–2500 nm band, accepting typed values, spin-arrow
 * steps, snapping dropped chart pointers, and the captions, labels, warnings and picker grid the
 * dialog shows. Each test measures against defaults, the five standard lines held by the fixture.
 * TearDown puts the user number locale back to invariant, so a separator set by one test never
 * reaches the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/WavelengthRules.h"
#include "platform/runtime/NumberLocale.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv::test {
namespace {

// Adds the five standard lines to the catalogue fixture, ordered as every rule below indexes them:
// longest first, shortest last.
class WavelengthRulesTest : public CatalogueTest {
protected:
    void TearDown() override {
        // Reset before the base TearDown so that the comma separator set in DialogTexts cannot
        // carry over into a later test.
        UserNumberLocale() = NumberLocale::Invariant();
        CatalogueTest::TearDown();
    }
    const FiveWaves defaults{852.11f, 656.2725f, 587.5618f, 486.1327f, 435.8343f};
};

TEST_F(WavelengthRulesTest, StandardLinesAndTheBand) {
    EXPECT_EQ(StandardAnalysisWaves(), defaults);
    EXPECT_EQ(CurrentAnalysisWaves(), defaults);
    // Each pair is an input and its clamped result. Values below 145, negatives and NaN come back
    // as 145, values above 2500 come back as 2500, and values inside the band pass unchanged, both
    // ends included.
    const float cases[][2] = {{0.0f, 145.0f},    {-3.0f, 145.0f},    {144.9f, 145.0f}, {145.0f, 145.0f},
                              {587.5f, 587.5f},  {2500.0f, 2500.0f}, {2940.0f, 2500.0f},
                              {NAN, 145.0f}};
    for (const auto& c : cases) EXPECT_EQ(ClampToBand(c[0]), c[1]) << c[0];
}

TEST_F(WavelengthRulesTest, TypedValuesMustKeepTheOrder) {
    struct Case {
        int index;
        float value;
        bool accepted;
    };
    // A typed value must lie on 150–2500 nm and stay at least 1 nm from each neighbour. For index
    // 4 the top is 486.1327 − 1 = 485.1327, so 485.2 fails. For index 0 the floor is 657.2725, so
    // 657 fails and 657.3 passes. Index 2 must lie within 487.1327–655.2725. Index 5 names no
    // position and is refused.
    const Case cases[] = {
        {4, 149.0f, false}, {4, 150.0f, true},    {4, 485.1327f, true}, {4, 485.2f, false},
        {0, 2500.0f, true}, {0, 2501.0f, false},  {0, 657.0f, false},   {0, 657.3f, true},
        {2, 600.0f, true},  {2, 655.3f, false},   {2, 487.0f, false},   {2, 487.2f, true},
        {1, 853.0f, false}, {3, 436.9f, true},    {5, 500.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedWavelengthAccepted(c.index, c.value, defaults), c.accepted) << c.index << " " << c.value;
}

TEST_F(WavelengthRulesTest, SpinStepsStopAtTheirLimits) {
    FiveWaves w = defaults;
    // This starts at the lowest typed value, so the arrows can be seen going on past it to the
    // band's floor of 145.
    w[4] = 150.0f;
    // From 150 the down arrow steps to 145 and no further.
    for (float expected : {149.0f, 148.0f, 147.0f, 146.0f, 145.0f}) {
        const auto next = SpinDownValue(4, w);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(*next, expected);
        w[4] = *next;
    }
    // At 145 there is no further step, so the result is empty rather than 145 again.
    EXPECT_FALSE(SpinDownValue(4, w).has_value());
    // A value just above the bottom is tested before the step and then kept on the band.
    w[4] = 145.5f;
    // The check happens before the step: 145.5 is above 145, so the step is taken, and 144.5 is
    // then clamped back to 145.
    EXPECT_EQ(SpinDownValue(4, w), 145.0f);
    // From a whole number of nm the up arrow stops at 2500.
    w[0] = 2498.0f;
    EXPECT_EQ(SpinUpValue(0, w), 2499.0f);
    w[0] = 2499.0f;
    EXPECT_EQ(SpinUpValue(0, w), 2500.0f);
    w[0] = 2500.0f;
    EXPECT_FALSE(SpinUpValue(0, w).has_value());
    // Inner positions stop 1 nm from their neighbours, tested before the step.
    w = defaults;
    w[2] = 487.2f;  // Short is 486.1327
    // 487.2 is more than 1 nm above Short, so a whole step is taken, even though the result 486.2
    // lands within 1 nm of Short.
    EXPECT_EQ(SpinDownValue(2, w), 486.2f);
    w[2] = 487.1327f;
    // At exactly 1 nm above Short the step is refused, and the same happens for the up arrow 1 nm
    // below Long.
    EXPECT_FALSE(SpinDownValue(2, w).has_value());
    w[2] = 655.0f;  // Long is 656.2725
    EXPECT_EQ(SpinUpValue(2, w), 656.0f);
    w[2] = 655.2725f;
    EXPECT_FALSE(SpinUpValue(2, w).has_value());
}

TEST_F(WavelengthRulesTest, DroppedPointersSnapHalfALabelFromTheirNeighbours) {
    // h is a label's height on the log-wavelength scale. u maps nm onto that scale, and the drop
    // rules receive positions in the same units.
    const float h = 0.05f;
    const auto u = [](float nm) { return std::log(nm); };
    struct Case {
        int a;
        float atNm;
        float expected;  // whole nm
        bool cursorFollows;
    };
    // Each snap target is half a label away from a neighbour on the log scale, floored to whole
    // nm. For Short, 486.1327 × e^0.025 ≈ 498.44 gives 498. For Long, 656.2725 × e^−0.025 ≈ 640.07
    // gives 640.
    const float halfAboveShort = std::floor(std::exp(u(486.1327f) + h / 2));
    const float halfBelowLong = std::floor(std::exp(u(656.2725f) - h / 2));
    const float halfAboveVShort = std::floor(std::exp(u(435.8343f) + h / 2));
    // A drop with room is floored to whole nm, and the cursor follows it. A drop at, beyond or
    // within half a label of a neighbour is placed half a label on its own side of that neighbour,
    // and the cursor stays. For example, the shortest dropped at 600 lands at 486.1327 × e^−0.025
    // ≈ 474.1, which floors to 474.
    const Case cases[] = {
        {2, 600.7f, 600.0f, true},               // free: rounded down
        {2, 470.0f, halfAboveShort, false},     // below Short's line
        {2, 490.0f, halfAboveShort, false},     // within a label of Short
        {2, 700.0f, halfBelowLong, false},      // above Long's line
        {0, 2499.9f, 2499.0f, true},            // the longest has no upper neighbour
        {4, 146.2f, 146.0f, true},              // the shortest has no lower neighbour
        {3, 300.0f, halfAboveVShort, false},
        {4, 600.0f, std::floor(std::exp(u(486.1327f) - h / 2)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DroppedWavelength(c.a, u(c.atNm), defaults, h), c.expected) << c.a << " at " << c.atNm;
        EXPECT_EQ(DragCursorFollows(c.a, u(c.atNm), defaults, h), c.cursorFollows) << c.a << " at " << c.atNm;
    }
    // Flooring must not move a snapped value across its neighbour: 498 stays above Short and 640
    // stays below Long.
    EXPECT_GT(halfAboveShort, 486.1327f);
    EXPECT_LT(halfBelowLong, 656.2725f);
    // A drop beyond the band's ends is kept on it.
    EXPECT_EQ(DroppedWavelength(0, u(3000.0f), defaults, h), 2500.0f);
    EXPECT_EQ(DroppedWavelength(4, u(120.0f), defaults, h), 145.0f);
}

TEST_F(WavelengthRulesTest, DialogTexts) {
    // The text keeps the value's significant decimals, with at least one, and uses the user number
    // locale's separator.
    EXPECT_EQ(WaveValueText(587.5618f), "587.5618nm");
    EXPECT_EQ(WaveValueText(550.0f), "550.0nm");
    EXPECT_EQ(WaveValueText(852.11f), "852.11nm");
    UserNumberLocale() = NumberLocale::Separator(",");
    EXPECT_EQ(WaveValueText(852.11f), "852,11nm");
    UserNumberLocale() = NumberLocale::Invariant();
    // The caption joins the position's name with its line marks. A value other than the position's
    // default, such as 600 at index 4, shows a star instead.
    EXPECT_EQ(WavePositionCaption(2, 587.5618f), "Mid Wave - d   |He]");
    EXPECT_EQ(WavePositionCaption(4, 600.0f), "V Short Wave -  * ");
    // All five values are compared with the defaults, and changing a single one is enough to get
    // the non-standard text.
    EXPECT_EQ(WaveStatusText(defaults), "All at default value");
    FiveWaves other = defaults;
    other[2] = 546.074f;
    EXPECT_EQ(WaveStatusText(other), "non standard values - *");

    WaveBandList list = {{"one", defaults}, {"two", other}, {"three", defaults}};
    // The result is 1-based, the first equal entry wins, and 0 means no entry matches. The
    // comparison is exact, so 546.0741 no longer matches the stored 546.074.
    EXPECT_EQ(MatchingWaveband(list, defaults), 1) << "the first equal entry";
    EXPECT_EQ(MatchingWaveband(list, other), 2);
    other[2] = 546.0741f;
    EXPECT_EQ(MatchingWaveband(list, other), 0);
}

TEST_F(WavelengthRulesTest, PickerLabelAndOrderWarnings) {
    const std::vector<float> values(defaults.begin(), defaults.end());
    EXPECT_EQ(PickerLabelText(2, values), "Pre-defined alternative wavelengths for Mid Wave - d [587.5618nm]");
    std::vector<float> moved = values;
    moved[0] = 900.0f;
    // A value other than the default marks the name with a star, and the label shows the value
    // with one decimal.
    EXPECT_EQ(PickerLabelText(0, moved), "Pre-defined alternative wavelengths for V Long Wave * [900.0nm]");
    EXPECT_EQ(PickerLabelText(1, {0.0f, 0.0f}), "Pre-defined alternative wavelengths for Long Wave * [0.0nm]");
    // Index 7 has neither a name nor a value, so the label holds an empty name and 0.0nm.
    EXPECT_EQ(PickerLabelText(7, values), "Pre-defined alternative wavelengths for  [0.0nm]");

    struct Case {
        int position;
        float v;
        const char* warning;
    };
    // The warning names the first neighbour the value fails to clear, and equality counts as
    // failing. The longest position has no upper limit and the shortest no lower one, so 2940 and
    // 213 pass without any band check. A position outside 0–4 never warns.
    const Case cases[] = {
        {2, 486.1327f, "Selected wave must be longer than 486.1327nm"},
        {2, 656.2725f, "Selected wave must be shorter than 656.2725nm"},
        {2, 546.074f, ""},
        {0, 656.2725f, "Selected wave must be longer than 656.2725nm"},
        {0, 2940.0f, ""},
        {4, 486.1327f, "Selected wave must be shorter than 486.1327nm"},
        {4, 213.0f, ""},
        {1, 400.0f, "Selected wave must be longer than 587.5618nm"},  // the longer-than test comes first
        {3, 852.11f, "Selected wave must be shorter than 587.5618nm"},
        {9, 1.0f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WaveOrderWarning(c.position, c.v, values, false), c.warning) << c.position;
    // When the last argument is true, every value is accepted without a warning.
    EXPECT_EQ(WaveOrderWarning(2, 486.1327f, values, true), "") << "any wavelength accepted";
    EXPECT_EQ(WaveOrderWarning(1, 0.0f, {0.0f, 0.0f}, true), "");
}

TEST_F(WavelengthRulesTest, PickerRowTexts) {
    struct Case {
        NamedWavelength entry;
        PickerList kind;
        const char* field;
    };
    // Custom fields are 12 characters wide, with the decimal point one column further left from
    // 1000 up. Spectral fields are right-aligned to 12 characters and cut there. Laser fields show
    // a whole value without a decimal.
    const Case cases[] = {
        {{"Blue", 450.0f, 0.0f}, PickerList::Custom, "    450.0   "},
        {{"x", 12345.6f, 0.0f}, PickerList::Custom, " 12345.6    "},
        {{"x", 1234.5f, 0.0f}, PickerList::Custom, "  1234.5    "},
        {{"x", 999.99f, 0.0f}, PickerList::Custom, "    999.99  "},
        {{"x", 1000.0f, 0.0f}, PickerList::Custom, "  1000.0    "},
        {WavesFraun()[12], PickerList::Spectral, "    587.5618"},
        {{"x", 1.0e9f, 0.0f}, PickerList::Spectral, " 1000000000."},  // cut at 12 characters
        {WavesLaser()[0], PickerList::Laser, "  2940"},
        {WavesLaser()[6], PickerList::Laser, "  1523.1"},
        {WavesLaser()[27], PickerList::Laser, "    694.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(PickerWaveField(c.entry, c.kind), c.field) << c.entry.Wave;

    const NamedWavelengthList custom = {{"Blue", 450.0f, 0.0f}, {"632.8", 632.8f, 0.0f}, {"  ", 500.0f, 0.0f}};
    // Each row is the field, a tab and the name, ended by CR LF. Here both the name "632.8" and
    // the all-blank name come out empty.
    EXPECT_EQ(PickerGridText(custom, PickerList::Custom),
              "    450.0   \tBlue\r\n    632.8   \t\r\n    500.0   \t\r\n");
    const NamedWavelengthList laser = {WavesLaser()[27], WavesLaser()[28]};
    // Laser and spectral rows carry more tab-separated columns from their entries. A row whose
    // name is empty stops after its first tab.
    EXPECT_EQ(PickerGridText(laser, PickerList::Laser), "    694.3\tRuby \t\tmain\r\n    692.8\tRuby\r\n");
    const NamedWavelengthList fraun = {WavesFraun()[12], WavesFraun()[20]};
    EXPECT_EQ(PickerGridText(fraun, PickerList::Spectral), "    587.5618\td  \tHe\r\n    312.5663\t\r\n");
}

}  // namespace
}  // namespace orv::test

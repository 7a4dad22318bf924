// The plot-scale table: factory values, typed-edge bounds, and which set is in force as the
// analysis wavelengths change.
#include <gtest/gtest.h>
#include <cmath>

#include "ViewsFixture.h"

namespace orv::test {
namespace {

class PlotScalesTest : public ViewsTest {};

struct FactoryCase {
    int type;
    int set;  // 1, 3, or 0 for the e-line set
    float left, right, top, bottom, gridX, gridY;
};

TEST_F(PlotScalesTest, FactorySetsHoldTheTableValues) {
    const FactoryCase cases[] = {
        {0, 1, 0.99f, 1.01f, 1060, 150, 0.002f, 100},
        {1, 1, 95, 20, 2.1f, 1.4f, 5, 0.05f},
        {1, 3, 100, 0, 2.1f, 1.4f, 5, 0.05f},
        {1, 0, 95, 20, 2.1f, 1.4f, 5, 0.05f},
        {2, 3, 100, 0, 0.8f, 0.4f, 5, 0.05f},
        {4, 1, 0.01f, 0.05f, 0.75f, 0.45f, 0.005f, 0.05f},
        {5, 3, 0.005f, 0.03f, 2.1f, 1.4f, 0.005f, 0.05f},
        {6, 1, 100, 20, 0.58f, 0.44f, 5, 0.01f},
        {6, 0, 100, 20, 0.63f, 0.43f, 5, 0.01f},
        {7, 0, 95, 20, 0.52f, 0.45f, 5, 0.01f},
        {8, 3, 200, 0, 2, 0, 20, 0.1f},
        {9, 1, 95, 20, 0.65f, 0.51f, 5, 0.01f},
        {10, 3, 2, 7, 2.1f, 1.4f, 1, 0.05f},
        {12, 1, 150, 2500, 0, -1, 250, 0.2f},
        {13, 1, 150, 2500, 10, 0, 250, 1},
        {15, 1, 150, 2500, 100, 0, 250, 10},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " set " << c.set);
        const PlotScaleRec& rec = PlotScalesOf(c.type);
        const ScaleSet& s = c.set == 0 ? rec.ELine : rec.Sets[c.set];
        EXPECT_EQ(s.Left, c.left);
        EXPECT_EQ(s.Right, c.right);
        EXPECT_EQ(s.Top, c.top);
        EXPECT_EQ(s.Bottom, c.bottom);
        EXPECT_EQ(s.GridX, c.gridX);
        EXPECT_EQ(s.GridY, c.gridY);
        EXPECT_EQ(s.RelLeft, 0.0f);
        EXPECT_TRUE(s.LabelFormat.empty());
    }
}

TEST_F(PlotScalesTest, AxisNamesAndBoundsAndClearedFlags) {
    EXPECT_EQ(PlotScalesOf(0).XName, "Focal Length");
    EXPECT_EQ(PlotScalesOf(0).YName, "WaveLength");
    EXPECT_EQ(PlotScalesOf(2).YName, "1/Nd");
    EXPECT_EQ(PlotScalesOf(5).XName, "Disp");
    EXPECT_EQ(PlotScalesOf(5).YName, "nd");
    EXPECT_EQ(PlotScalesOf(10).XName, "Density");
    EXPECT_EQ(PlotScalesOf(9).YMax, 1000.0f);
    EXPECT_EQ(PlotScalesOf(12).YMin, -20.0f);
    EXPECT_EQ(PlotScalesOf(13).YMin, -100.0f);
    for (int type = 11; type <= 15; ++type) {
        EXPECT_TRUE(PlotScalesOf(type).XName.empty());
        EXPECT_TRUE(PlotScalesOf(type).YName.empty());
    }
    // A user default stored before a restart of the table is forgotten.
    PlotScalesOf(1).UserDefault = true;
    PlotScalesOf(6).UserDefaultCustom = true;
    InitPlotScales();
    for (int type = 0; type < plottype::Count; ++type) {
        EXPECT_FALSE(PlotScalesOf(type).UserDefault);
        EXPECT_FALSE(PlotScalesOf(type).UserDefaultCustom);
        EXPECT_EQ(StoredSetNumber(type), 1) << type;
    }
    EXPECT_EQ(ScalesPlotType(), 0);
    SetScalesPlotType(7);
    EXPECT_EQ(ScalesPlotType(), 7);
}

TEST_F(PlotScalesTest, TypedEdgesIncludeBothEnds) {
    const PlotScaleRec& nv = PlotScalesOf(1);
    EXPECT_TRUE(IsInAllowedRangeX(0.0f, nv, false));
    EXPECT_TRUE(IsInAllowedRangeX(5000.0f, nv, false));
    EXPECT_FALSE(IsInAllowedRangeX(std::nextafter(5000.0f, 6000.0f), nv, false));
    EXPECT_FALSE(IsInAllowedRangeX(-0.001f, nv, false));
    EXPECT_TRUE(IsInAllowedRangeY(1.0f, nv, false));
    EXPECT_TRUE(IsInAllowedRangeY(10.0f, nv, false));
    EXPECT_FALSE(IsInAllowedRangeY(0.999f, nv, false));
    // The factory bottom of the doublet graph lies below what a user may type.
    EXPECT_FALSE(IsInAllowedRangeY(150.0f, PlotScalesOf(0), false));
    EXPECT_TRUE(IsInAllowedRangeY(250.0f, PlotScalesOf(0), false));
    // The relative bounds are their own.
    const PlotScaleRec& pcs = ParamCatalogueOf(param::PLongVLong);
    EXPECT_TRUE(IsInAllowedRangeX(-100.0f, pcs, true));
    EXPECT_FALSE(IsInAllowedRangeX(-100.0f, pcs, false));
    EXPECT_TRUE(IsInAllowedRangeY(100.0f, pcs, true));
    EXPECT_FALSE(IsInAllowedRangeY(100.5f, pcs, true));
}

TEST_F(PlotScalesTest, SetInForceFollowsTheWaveband) {
    PlotScaleRec& nv = PlotScalesOf(1);
    nv.Sets[2] = View(90, 30, 2.0f, 1.5f);
    nv.UserDefault = true;
    EXPECT_EQ(StoredSetNumber(1), 2);
    EXPECT_EQ(StoredSet(1).Left, 90.0f);
    EXPECT_EQ(FactorySetNumber(1), 1);

    MoveOne(2, 550.0f);  // Mid off d: a custom waveband for n:V
    EXPECT_EQ(FactorySetNumber(1), 3);
    EXPECT_EQ(StoredSetNumber(1), 3);
    EXPECT_EQ(StoredSet(1).Right, 0.0f);
    nv.UserDefaultCustom = true;
    EXPECT_EQ(StoredSetNumber(1), 4);
    // The density map only cares for the index.
    EXPECT_EQ(FactorySetNumber(10), 3);
    MoveOne(4, 420.0f);  // very short moved: n:V is back on standard lines
    EXPECT_EQ(StoredSetNumber(1), 2);
    EXPECT_EQ(FactorySetNumber(9), 3);  // P(g,F) is not

    UseDLineSystem();
    EXPECT_EQ(StoredSetNumber(1), 2);
    UseELineSystem();
    EXPECT_EQ(FactorySetNumber(6), 1);
    // The wavelength and doublet graphs only ever use sets 1 and 2.
    MoveOne(2, 550.0f);
    for (int type : {0, 11, 12, 13, 14, 15}) EXPECT_EQ(FactorySetNumber(type), 1) << type;
}

TEST_F(PlotScalesTest, PlotTypeOutsideTheTableIsAnError) {
    EXPECT_THROW(PlotScalesOf(16), RuntimeError);
    EXPECT_THROW(PlotScalesOf(-1), RuntimeError);
    EXPECT_THROW(PlotScalesOf(1).Sets[5], RuntimeError);
}

}  // namespace
}  // namespace orv::test

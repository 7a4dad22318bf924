#pragma once
// Shared set-up of the plot-framework tests: a fresh catalogue state with its line tables, the
// plot framework's tables built as start-up builds them, helpers that set the analysis
// wavelengths, and pan controls that record what the zoom routines set.
#include <gtest/gtest.h>

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "views/plot/GlassFamilyPoints.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotScales.h"
#include "views/plot/PlotZoom.h"

namespace orv::test {

class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        ResetPlotFramework();
        InitPlotScales();
        InitParamCatalogue();
        GlassFamilyLinePoints();
    }
    void TearDown() override {
        ResetPlotFramework();
        ResetCatalogue();
    }

    // The wavelength of a line-table position in single precision.
    static float Line(int pos) { return static_cast<float>(TheCatalogueState().lineTable[pos].Wave); }
    static const NamedLineIndex& Named() { return TheCatalogueState().namedLines; }

    static void SetWaves(float vLong, float lng, float mid, float shrt, float vShort) {
        AnalysisWavelengths& a = TheCatalogueState().analysis;
        MakeSpectralLine(vLong, a.VLong);
        MakeSpectralLine(lng, a.Long);
        MakeSpectralLine(mid, a.Mid);
        MakeSpectralLine(shrt, a.Short);
        MakeSpectralLine(vShort, a.VShort);
        UpdateStandardLineFlags();
    }
    static void UseDLineSystem() {
        SetWaves(Line(Named().s), Line(Named().C), Line(Named().d), Line(Named().F), Line(Named().g));
    }
    static void UseELineSystem() {
        SetWaves(Line(Named().s), Line(Named().CPrime), Line(Named().e), Line(Named().FPrime), Line(Named().g));
    }
    // The standard lines with one position moved (0 very long .. 4 very short).
    static void MoveOne(int position, float nm) {
        float w[5] = {Line(Named().s), Line(Named().C), Line(Named().d), Line(Named().F), Line(Named().g)};
        w[position] = nm;
        SetWaves(w[0], w[1], w[2], w[3], w[4]);
    }
};

// A scroll bar that records what it was given; a bar never set reads -1.
struct RecordingBar : PanBarPort {
    int value = -1;
    int large = -1;
    int small = -1;
    bool visible = true;
    void SetValue(int v) override { value = v; }
    int LargeChange() const override { return large; }
    void SetLargeChange(int p) override { large = p; }
    void SetSmallChange(int s) override { small = s; }
    void SetVisible(bool on) override { visible = on; }
};

struct RecordingPanControls : PanControls {
    RecordingBar h;
    RecordingBar v;
    bool zoomOutVisible = true;
    PanBarPort& HScrPan() override { return h; }
    PanBarPort& VScrPan() override { return v; }
    void SetZoomOutVisible(bool on) override { zoomOutVisible = on; }
    int zoomLimitsShown = 0;
    void ShowZoomLimit() override { ++zoomLimitsShown; }
};

inline ScaleSet View(float left, float right, float top, float bottom) {
    ScaleSet s;
    s.Left = left;
    s.Right = right;
    s.Top = top;
    s.Bottom = bottom;
    return s;
}

}  // namespace orv::test

#include "views/plot/ScalesRules.h"

#include <cmath>
#include <exception>

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "views/plot/PlotScales.h"

namespace orv {

namespace {

int Sign(float v) { return (v > 0.0f) - (v < 0.0f); }

// The field of one axis that a typed value may replace, or nullptr when the value is refused:
// index 0 the first edge, 1 the second, 2 the grid step. An edge lies within the axis's bounds,
// differs from the other edge and keeps the axis's direction; the step lies strictly between 0
// and the span.
float* AxisField(int index, float value, bool inBounds, float& first, float& second, float& grid) {
    const int direction = Sign(first - second);
    switch (index) {
        case 0: return inBounds && value != second && Sign(value - second) == direction ? &first : nullptr;
        case 1: return inBounds && value != first && Sign(first - value) == direction ? &second : nullptr;
        case 2: return value > 0.0f && value < std::fabs(first - second) ? &grid : nullptr;
        default: return nullptr;
    }
}

bool UsesELineSet(int plotType) {
    return plotType >= 1 && plotType <= 9 && TheCatalogueState().lineFlags.IsELineSet;
}

}  // namespace

ScalesEditor::ScalesEditor(int plotType) : m_plotType(plotType) { LoadStoredScale(); }

void ScalesEditor::LoadStoredScale() {
    const PlotScaleRec& rec = PlotScalesOf(m_plotType);
    int source;
    if (IsNonStandardPlotQuantity(m_plotType)) {
        m_work.UserDefault = rec.UserDefaultCustom;
        source = rec.UserDefaultCustom ? scaleset::UserCustom : scaleset::FactoryCustom;
    } else {
        m_work.UserDefault = rec.UserDefault;
        source = rec.UserDefault ? scaleset::User : scaleset::Factory;
    }
    const ScaleSet& s = UsesELineSet(m_plotType) ? rec.ELine : rec.Sets[source];
    m_work.Left = s.Left;
    m_work.Right = s.Right;
    m_work.GridX = s.GridX;
    m_work.Top = s.Top;
    m_work.Bottom = s.Bottom;
    m_work.GridY = s.GridY;
}

void ScalesEditor::LoadFactoryScale() {
    m_work.UserDefault = false;
    const ScaleSet& s = FactorySet(m_plotType);
    m_work.Left = s.Left;
    m_work.Right = s.Right;
    m_work.GridX = s.GridX;
    m_work.Top = s.Top;
    m_work.Bottom = s.Bottom;
    m_work.GridY = s.GridY;
}

bool ScalesEditor::Take(float& field, float value) {
    if (value != field) {
        field = value;
        m_work.UserDefault = true;
        m_edited = true;
    }
    return true;
}

bool ScalesEditor::AcceptXValue(int index, float value) {
    const bool inBounds = IsInAllowedRangeX(value, PlotScalesOf(m_plotType), false);
    float* field = AxisField(index, value, inBounds, m_work.Left, m_work.Right, m_work.GridX);
    return field != nullptr && Take(*field, value);
}

bool ScalesEditor::AcceptYValue(int index, float value) {
    const bool inBounds = IsInAllowedRangeY(value, PlotScalesOf(m_plotType), false);
    float* field = AxisField(index, value, inBounds, m_work.Top, m_work.Bottom, m_work.GridY);
    return field != nullptr && Take(*field, value);
}

void ScalesEditor::StoreUserScale() const {
    PlotScaleRec& rec = PlotScalesOf(m_plotType);
    int target;
    if (IsNonStandardPlotQuantity(m_plotType)) {
        rec.UserDefaultCustom = m_work.UserDefault;
        target = scaleset::UserCustom;
    } else {
        rec.UserDefault = m_work.UserDefault;
        target = scaleset::User;
    }
    // Without an edit the working values are those the dialog opened on: in the standard system
    // they already stand in the target set, in the e-line system they are the e-line view, which
    // must not replace the user's standard default.
    if (!m_work.UserDefault || !m_edited) return;
    ScaleSet& s = rec.Sets[target];
    s.Left = m_work.Left;
    s.Right = m_work.Right;
    s.GridX = m_work.GridX;
    s.Top = m_work.Top;
    s.Bottom = m_work.Bottom;
    s.GridY = m_work.GridY;
}

bool ScalesShowRange(int plotType) { return plotType >= 1 && plotType <= 10; }

std::string ScaleEdgeText(float value) { return Format(value, "0.0##", UserNumberLocale()); }
std::string ScaleGridText(float value) { return Format(value, "0.0###", UserNumberLocale()); }

std::optional<float> ParseScaleEntry(std::string_view text) {
    float value;
    try {
        value = CSng(text, UserNumberLocale());
    } catch (const std::exception&) {
        return std::nullopt;  // no number, or beyond the float range (overflow)
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string RangeNoteText(const PlotDataRange& r, std::string_view xName, std::string_view yName) {
    if (r.XMax == 0.0f && r.XMin == 0.0f && r.YMax == 0.0f && r.YMin == 0.0f) return {};
    if (r.XMin > r.XMax || r.YMin > r.YMax) return {};
    const NumberLocale& loc = UserNumberLocale();
    std::string text = "Range of values for selected glasses\n    ";
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + std::string&&.
    text += yName;
    text += ':';
    text += Format(r.YMin, " 0.0## ->", loc);
    text += Format(r.YMax, " 0.0##", loc);
    text += "\n    ";
    text += xName;
    text += ':';
    text += Format(r.XMin, " 0.0## ->", loc);
    text += Format(r.XMax, " 0.0##", loc);
    return text;
}

}  // namespace orv

/*
 * Edits the x and y scales of the custom plot on copies: Load fills each axis's first end, second
 * end and grid from its quantity's record in the parameter catalogue, AcceptX and AcceptY check
 * and take one typed value, and Store writes both axes back. Each quantity has a factory and a
 * user set in one of two wavebands, chosen by WavebandOf, plus a flag saying that the user set is
 * in force. An accepted edit marks its axis user-set, and Defaults reloads the factory values.
 */
#include "customplot/CustomScales.h"

#include <cmath>

#include "views/plot/PlotScales.h"

namespace orv {

namespace {

// -1, 0 or 1 by the sign of v.
int Sign(float v) { return (v > 0.0f) - (v < 0.0f); }

// Index 0 edits the first end, 1 the second and 2 the grid; the ends must stay distinct and keep
// their order. With first 1.9 and second 1.5 the direction is +1, so a new first of 1.4 (sign -1)
// is rejected; false leaves the axis unchanged.
bool AcceptEdit(CustomAxisScale& a, int index, float value, bool inRange) {
    const int direction = Sign(a.first - a.second);
    switch (index) {
        case 0:
            if (!inRange || value == a.second || Sign(value - a.second) != direction) return false;
            a.first = value;
            break;
        case 1:
            if (!inRange || value == a.first || Sign(a.first - value) != direction) return false;
            a.second = value;
            break;
        case 2:
            // The grid must lie strictly between 0 and the span: with ends 1.9 and 1.5, 0.5 is
            // rejected.
            if (!(value > 0.0f && value < std::fabs(a.first - a.second))) return false;
            a.grid = value;
            break;
        default:
            return false;
    }
    a.user = true;
    return true;
}

// The pair of sets of a quantity's waveband: factory and user set numbers and the user flag.
struct Waveband {
    int factory;
    int user;
    bool PlotScaleRec::*flag;
};
// Quantities for which IsUserWavelengthParam holds use the custom sets and their own flag.
Waveband WavebandOf(int quantity) {
    if (IsUserWavelengthParam(quantity)) return {scaleset::FactoryCustom, scaleset::UserCustom, &PlotScaleRec::UserDefaultCustom};
    return {scaleset::Factory, scaleset::User, &PlotScaleRec::UserDefault};
}

// The two transmission quantities take their short name as caption, every other one its axis
// title.
std::string Caption(short quantity, bool relative) {
    if (quantity == param::IntTrans || quantity == param::TotTrans) return ParamShortName(quantity, false);
    return ParamAxisTitle(quantity, 0, 0.0f, relative);
}

}  // namespace

CustomScalesEditor::CustomScalesEditor(short xQuantity, bool xRelative, short yQuantity, bool yRelative)
    : m_xQuantity(xQuantity), m_yQuantity(yQuantity), m_xRelative(xRelative), m_yRelative(yRelative) {
    Load(false);
}

void CustomScalesEditor::Load(bool factory) {
    {
        const PlotScaleRec& rec = ParamCatalogueOf(m_xQuantity);
        const Waveband w = WavebandOf(m_xQuantity);
        // A factory load ignores the flag and reads the factory set.
        m_x.user = !factory && rec.*w.flag;
        const ScaleSet& s = rec.Sets[m_x.user ? w.user : w.factory];
        // Relative values apply only to partial-dispersion quantities.
        const bool rel = m_xRelative && IsPartialDispersionParam(m_xQuantity);
        m_x.first = rel ? s.RelLeft : s.Left;
        m_x.second = rel ? s.RelRight : s.Right;
        m_x.grid = rel ? s.RelGridX : s.GridX;
    }
    {
        const PlotScaleRec& rec = ParamCatalogueOf(m_yQuantity);
        const Waveband w = WavebandOf(m_yQuantity);
        m_y.user = !factory && rec.*w.flag;
        const ScaleSet& s = rec.Sets[m_y.user ? w.user : w.factory];
        const bool rel = m_yRelative && IsPartialDispersionParam(m_yQuantity);
        m_y.first = rel ? s.RelTop : s.Top;
        m_y.second = rel ? s.RelBottom : s.Bottom;
        m_y.grid = rel ? s.RelGridY : s.GridY;
    }
}

bool CustomScalesEditor::AcceptX(int index, float value) {
    const bool inRange = IsInAllowedRangeX(value, ParamCatalogueOf(m_xQuantity), m_xRelative);
    return AcceptEdit(m_x, index, value, inRange);
}

bool CustomScalesEditor::AcceptY(int index, float value) {
    const bool inRange = IsInAllowedRangeY(value, ParamCatalogueOf(m_yQuantity), m_yRelative);
    return AcceptEdit(m_y, index, value, inRange);
}

void CustomScalesEditor::Defaults() { Load(true); }

void CustomScalesEditor::Store() const {
    // The same quantity on both axes shares one record and one flag, so the flag stays set when
    // either axis is user-set.
    const bool shared = m_xQuantity == m_yQuantity;
    {
        PlotScaleRec& rec = ParamCatalogueOf(m_xQuantity);
        const Waveband w = WavebandOf(m_xQuantity);
        rec.*w.flag = m_x.user || (shared && m_y.user);
        // Only a user-set axis is written, and only into the user set; the factory set is never
        // written.
        if (m_x.user) {
            ScaleSet& s = rec.Sets[w.user];
            (m_xRelative ? s.RelLeft : s.Left) = m_x.first;
            (m_xRelative ? s.RelRight : s.Right) = m_x.second;
            (m_xRelative ? s.RelGridX : s.GridX) = m_x.grid;
        }
    }
    {
        PlotScaleRec& rec = ParamCatalogueOf(m_yQuantity);
        const Waveband w = WavebandOf(m_yQuantity);
        rec.*w.flag = m_y.user || (shared && m_x.user);
        if (m_y.user) {
            ScaleSet& s = rec.Sets[w.user];
            (m_yRelative ? s.RelTop : s.Top) = m_y.first;
            (m_yRelative ? s.RelBottom : s.Bottom) = m_y.second;
            (m_yRelative ? s.RelGridY : s.GridY) = m_y.grid;
        }
    }
}

std::string CustomScalesEditor::XCaption() const { return Caption(m_xQuantity, m_xRelative); }
std::string CustomScalesEditor::YCaption() const { return Caption(m_yQuantity, m_yRelative); }

}  // namespace orv

/*
 * Reads and writes the custom plot's X or Y axis settings in the CustomPlot section, choosing the
 * key names by the axis. Each key falls back to its own default, so one bad value leaves the
 * others as stored.
 */
#include "history/AxisSettings.h"

#include <string>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "services/core/UserOptions.h"

namespace orv {

namespace {

struct AxisKeys {
    const char* axis;
    const char* transField;
    const char* transWidth;
    const char* relative;
    short defaultAxis;
};

constexpr AxisKeys kX{"AxisX", "TransFieldX", "TransWidthX1", "RelParDispX1", 0};
constexpr AxisKeys kY{"AxisY", "TransFieldY", "TransWidthY1", "RelParDispY1", 3};

// The default is also passed as the fallback text, so a missing key converts back to it. Any
// exception from CInt also gives the default.
short ReadShort(const char* key, short defaultValue) {
    const std::string text = GetUserSetting(kCustomPlotSection, key, std::to_string(defaultValue));
    try {
        return CInt(text);
    } catch (...) {
        return defaultValue;
    }
}

}  // namespace

PlotAxisSpec ReadAxisSetting(bool vertical) {
    const AxisKeys& k = vertical ? kY : kX;
    PlotAxisSpec axis;
    axis.nAxisType = ReadShort(k.axis, k.defaultAxis);
    axis.nTransField = ReadShort(k.transField, 6);
    // The leading number of the text; a text that starts with none gives 0.
    axis.sTransWidth = static_cast<float>(Val(GetUserSetting(kCustomPlotSection, k.transWidth, "10")));
    axis.bRelDisp = GetUserBool(kCustomPlotSection, k.relative, false);
    return axis;
}

void SaveAxisSetting(bool vertical, const PlotAxisSpec& axis) {
    const AxisKeys& k = vertical ? kY : kX;
    SaveUserSetting(kCustomPlotSection, k.axis, std::to_string(axis.nAxisType));
    SaveUserSetting(kCustomPlotSection, k.transField, std::to_string(axis.nTransField));
    // The key names are the ones ReadAxisSetting uses, so a saved axis reads back.
    SaveUserSetting(kCustomPlotSection, k.transWidth, Str(axis.sTransWidth));
    SaveUserBool(kCustomPlotSection, k.relative, axis.bRelDisp);
}

}  // namespace orv

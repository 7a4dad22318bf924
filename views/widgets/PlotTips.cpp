/*
 * Shows the plot windows' one-time tips through one helper that reads and writes a boolean for
 * each tip under the "Options" section of the user settings.
 */
#include "views/widgets/PlotTips.h"

#include <QString>

#include "platform/ui/MessageBox.h"
#include "services/core/UserOptions.h"

namespace orv {

namespace {

// Shows a tip while its setting allows, and stores "0" when the user wants no more of it.
void OneTimeTip(const char* key, const QString& title, const QString& text) {
    // A key that was never stored reads as true, so each tip keeps showing until the user has
    // declined it once.
    if (!GetUserBool("Options", key, true)) return;
    const QString again = QStringLiteral("Do you want to see this message again?");
    // The question is added after the tip's own text; only a No answer stores "0", so Yes leaves
    // the tip showing on the next load.
    if (MsgBox(text + again, mb::Information | mb::YesNo, title) == mb::No) SaveUserSetting("Options", key, "0");
}

}  // namespace

void ShowGlassPlotKeysTip() {
    // Each tip has its own key, so declining one tip does not silence the other.
    OneTimeTip("GPFirstLoadMsg1", QStringLiteral("New functions"),
               QStringLiteral("New functions for glass plots.  Press:\r\n\r\n"
                              "      F6 \t\tto toggle large/small 'points'\r\n\r\n"
                              "      Shift + F6\tto toggle glass names\r\n\r\n"
                              "      Shift + F7\tto select font for glass names\r\n"
                              "      [Hint: The 'Small Fonts' font is very useful here]\r\n\r\n"
                              "These functions are also available in the 'Graphs' menu\r\n\r\n\r\n"));
}

void ShowThickCurvesTip() {
    OneTimeTip("OVFirstLoadMsg", QStringLiteral("New function"),
               QStringLiteral("Press F7 to toggle thick/small curves.\r\n\r\n"
                              "This function is also available in the 'Graphs' menu.\r\n\r\n"));
}

}  // namespace orv

/*
 * Connects the glass maps to the main window. RegisterGlassMapWindows fills the maps' shell link
 * with callbacks and registers the six graph windows by name, each with a factory that creates it.
 * The callbacks capture nothing and look up MainWindow() each time they run, so they work from
 * whatever main window exists at call time. Those that change the main window do nothing while
 * MainWindow() returns null.
 */
#include "shell/mainwindow/GlassMapWindows.h"

#include "glassmaps/GlassMapsState.h"
#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPartialDispersion.h"
#include "history/HistoryLogs.h"
#include "platform/ui/Controls.h"
#include "shell/mainwindow/GlassTip.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"

namespace orv {

void RegisterGlassMapWindows() {
    MapShellLink& link = GlassMaps().shell;
    link.mainWindow = []() -> QWidget* { return MainWindow(); };
    link.setProgramIcon = [](QWidget* window) {
        Orvane* main = MainWindow();
        // Only a Form takes the icon. Any other widget, or a missing main window, is left
        // unchanged.
        if (auto* form = qobject_cast<Form*>(window); form && main) form->SetIcon(main->windowIcon());
    };
    link.showGraphPopup = [](QWidget* window) { ShowGraphPopup(window); };
    link.showReadout = [](const std::string& yName, const std::string& yValue, const std::string& xName,
                          const std::string& xValue) {
        Orvane* w = MainWindow();
        if (!w) return;
        w->lblCurrX->SetCaption(QString::fromStdString(yValue));
        w->lblCurrY->SetCaption(QString::fromStdString(xValue));
        const QString y = QString::fromStdString(yName);
        const QString x = QString::fromStdString(xName);
        // The name captions are rewritten and the labels refit only when a quantity name differs.
        // A mouse move over the same plot therefore updates just the two values.
        if (w->pnlCurrX->Caption() != y || w->pnlCurrY->Caption() != x) {
            w->pnlCurrX->SetCaption(y);
            w->pnlCurrY->SetCaption(x);
            w->FitReadoutLabels();
        }
    };
    link.setCurrentGlassCaption = [](const std::string& text) {
        if (Orvane* w = MainWindow()) w->pnlCurrGlass->SetCaption(QString::fromStdString(text));
    };
    link.glassTipText = [](std::int32_t pos, float x, float y, short xq, short yq, std::string& tip, std::string& name) {
        // A straight pass-through. The tip and name are filled by GlassTipText, which also keeps
        // the tip as LastGlassTip().
        GlassTipText(pos, x, y, xq, yq, tip, name);
    };
    link.showHideOtherGlassLog = [] { ShowHideOtherGlassLog(); };
    link.logOtherGlass = [] { LogOtherGlass(); };
    link.offerDoubletGraph = [] {
        if (Orvane* w = MainWindow()) SetDoubletGraphOffered(*w, true);
    };
    link.updateDoubletPanel = [] {
        if (Orvane* w = MainWindow()) w->UpdateDoubletPanel();
    };
    link.selectOtherGlassInCombo = [] {
        if (Orvane* w = MainWindow()) w->SelectOtherGlassInCombo();
    };
    // Each factory builds its window only when called. Three come from New… functions; the others
    // from their constructors.
    RegisterSingleWindow("GraphNdVd", [] { return new GraphNdVd; });
    RegisterSingleWindow("GraphPCsVd", [] { return NewGraphPCsVd(); });
    RegisterSingleWindow("GraphPdCVd", [] { return NewGraphPdCVd(); });
    RegisterSingleWindow("GraphPgFVd", [] { return NewGraphPgFVd(); });
    RegisterSingleWindow("GraphPFdVd", [] { return new GraphPFdVd; });
    RegisterSingleWindow("GraphNdDensity", [] { return new GraphNdDensity; });
}

}  // namespace orv

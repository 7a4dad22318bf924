#include "shell/mainwindow/TagPanel.h"

#include "catalogue/TagSlots.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/services/UserOptions.h"
#include "shell/standins/GraphWindowPortStandIn.h"
#include "history/HistoryLogs.h"
#include "shell/standins/ViewRegistryStandIn.h"

namespace orv {

namespace {

// The glass maps and the custom plot by their Graphs menu item, in the order they are told.
struct GraphWindow {
    int item;
    const char* formName;
};
constexpr GraphWindow kTagMarkerWindows[] = {
    {12, "GraphNdVd"},  {14, "GraphPCsVd"},     {16, "GraphPdCVd"}, {17, "GraphPFdVd"},
    {18, "GraphPgFVd"}, {19, "GraphNdDensity"}, {20, "GraphCustom"},
};

// The wavelength graphs: view types 1 to 5 of the registry.
constexpr int kFirstWavelengthGraph = 1;
constexpr int kLastWavelengthGraph = 5;

constexpr short kTaggedGlassesMessage = 40;

}  // namespace

std::string TagSlotDesignCaption(int slot) { return slot == 0 ? "Check to tag glass" : ""; }

std::string TagSlotCaption(const std::string& name, const std::string& maker) { return name + "  " + maker; }

void SaveTaggedGlass(int slot, const std::string& name, const std::string& maker) {
    SaveTaggedGlassSetting(slot, TaggedGlassSettingValue(name, maker));
}

bool LoadTaggedGlassSetting(int slot, std::string& name, std::string& maker) {
    return SplitTaggedGlassSetting(ReadTaggedGlassSetting(slot), name, maker);
}

void TagGlass(int slot, const std::string& name, const std::string& maker) {
    if (!LoadTaggedGlass(slot, name, maker)) return;
    Orvane& w = RequireMainWindow();
    w.chkTagGlass(slot)->setText(QString::fromStdString(TagSlotCaption(name, maker)));
    w.chkTagGlass(slot)->SetValue(true);
    w.lblTagGlass(slot)->show();
}

void RestoreTaggedGlasses() {
    for (int slot = 0; slot < kTagSlotCount; ++slot) {
        std::string name;
        std::string maker;
        if (LoadTaggedGlassSetting(slot, name, maker)) TagGlass(slot, name, maker);
    }
}

void SendTaggedGlassesChanged() {
    Orvane& w = RequireMainWindow();
    const QString message = QString::number(kTaggedGlassesMessage);
    for (const GraphWindow& g : kTagMarkerWindows)
        if (w.mnuGraph->Checked(g.item)) WriteGraphWindowMessage(g.formName, message);
    for (int type = kFirstWavelengthGraph; type <= kLastWavelengthGraph; ++type)
        FormsRegistry().SendMsgToSM(type, kTaggedGlassesMessage);
    RefreshHistoryWindow();
}

}  // namespace orv

/*
 * Keeps the main window's tag slots. It builds the slot captions, stores and reads each slot's
 * setting through the TagSlots helpers, and tags a glass and shows it on the glass bar. It also
 * restores the slots in turn at start-up and notifies the views and the history window after a
 * change.
 */
#include "shell/mainwindow/TagPanel.h"

#include "catalogue/TagSlots.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/UserOptions.h"
#include "history/HistoryService.h"
#include "views/registry/ViewNotification.h"

namespace orv {

std::string TagSlotDesignCaption(int slot) { return slot == 0 ? "Check to tag glass" : ""; }

std::string TagSlotCaption(const std::string& name, const std::string& maker) { return name + "  " + maker; }

void SaveTaggedGlass(int slot, const std::string& name, const std::string& maker) {
    SaveTaggedGlassSetting(slot, TaggedGlassSettingValue(name, maker));
}

bool LoadTaggedGlassSetting(int slot, std::string& name, std::string& maker) {
    return SplitTaggedGlassSetting(ReadTaggedGlassSetting(slot), name, maker);
}

void TagGlass(int slot, const std::string& name, const std::string& maker) {
    // LoadTaggedGlass does the tagging itself; when it fails, the panel is left untouched.
    if (!LoadTaggedGlass(slot, name, maker)) return;
    Orvane& w = RequireMainWindow();
    w.Glass().SetTagCaption(slot, QString::fromStdString(TagSlotCaption(name, maker)));
    w.Glass().SetTagTicked(slot, true);
    // Caption, tick and colour are set on the slot in this order.
    w.Glass().ShowTagColour(slot);
}

void RestoreTaggedGlasses() {
    for (int slot = 0; slot < kTagSlotCount; ++slot) {
        std::string name;
        std::string maker;
        // A slot whose setting cannot be split is skipped, and the loop goes on to the next slot.
        if (LoadTaggedGlassSetting(slot, name, maker)) TagGlass(slot, name, maker);
    }
}

void SendTaggedGlassesChanged() {
    RequireMainWindow();
    Notify(ViewEvent::TaggedGlassesChanged);
    // The history window is refreshed only after the views have been notified.
    History().RefreshHistoryWindow();
}

}  // namespace orv

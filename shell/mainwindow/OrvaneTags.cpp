// The main window's tag panel: ticking and unticking the slots' boxes, tagging from other windows
// through the tag buffer, and a click on a slot's colour label.
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/TagSlots.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/TagPanel.h"

namespace orv {

namespace {

// Sets the main window's TagClickSuppressed for a change of a tag box made by code, and clears it
// however the change ends.
class SuppressTagClicks {
public:
    explicit SuppressTagClicks(bool& suppressed) : m_suppressed(suppressed) { m_suppressed = true; }
    ~SuppressTagClicks() { m_suppressed = false; }
    SuppressTagClicks(const SuppressTagClicks&) = delete;
    SuppressTagClicks& operator=(const SuppressTagClicks&) = delete;

private:
    bool& m_suppressed;
};

}  // namespace

void Orvane::SetTagSlot(int slot, int set, const GlassRecord& glass, bool fromOutside) {
    Guarded("CkhTagGlass", [&] {
        if (TagClickSuppressed) return;
        if (set == 1) {
            PutTaggedGlass(slot, glass, fromOutside);
            const GlassRecord& tagged = TheCatalogueState().taggedGlasses[static_cast<std::size_t>(slot)];
            SaveTaggedGlass(slot, tagged.GlassName, tagged.Source);
            Glass().SetTagCaption(slot, QString::fromStdString(TagSlotCaption(tagged.GlassName, tagged.Source)));
            Glass().ShowTagColour(slot);
        } else {
            SaveTaggedGlass(slot, " ", " ");
            Glass().SetTagCaption(slot, QString::fromStdString(TagSlotDesignCaption(slot)));
            FreeTaggedGlass(slot);
            // A free slot shows an empty box, so that ticking it tags again.
            SuppressTagClicks suppress(TagClickSuppressed);
            Glass().SetTagTicked(slot, false);
        }
        SendTaggedGlassesChanged();
    });
}

void Orvane::ExtTagGlass(int nTagGlass) {
    {
        SuppressTagClicks suppress(TagClickSuppressed);
        Glass().SetTagTicked(nTagGlass, true);
    }
    GlassRecord glass;
    GetTagBuffer(glass);
    SetTagSlot(nTagGlass, glass.GlassID > 0 ? 1 : 0, glass, true);
}

void Orvane::chkTagGlass_Click(int Index) {
    if (TagClickSuppressed) return;
    Guarded("chkTagGlass", [&] {
        if (Glass().TagTicked(Index)) {
            // The current glass, as the selection cache holds it.
            const Recordset& rows = Data().GetRecordset();
            const auto id = static_cast<std::int32_t>(rows.Field(col::GlassID).ToInteger());
            const GlassRecord glass = TheCatalogueState().glassCache.Record(GlassIdIndex(id));
            SetTagSlot(Index, 1, glass, false);
        } else {
            SetTagSlot(Index, 0, GlassRecord{}, false);
        }
    });
}

void Orvane::lblTagGlass_Click(int Index) {
    Guarded("lblTagGlass", [&] {
        if (Index < 0 || Index >= kTagSlotCount) RuntimeError::Raise(err::SubscriptOutOfRange);
        const GlassRecord& tagged = TheCatalogueState().taggedGlasses[static_cast<std::size_t>(Index)];
        if (tagged.GlassID == 0 || tagged.GlassName.empty()) return;
        SetMousePointer(pointer::Hourglass);
        Recordset& rows = Data().GetRecordset();
        Recordset clone = rows.Clone();
        const RowPredicate glass = find::And(find::TextEqualsNoCase(col::GlassName, UCase(tagged.GlassName)),
                                             find::TextEqualsNoCase(col::Source, UCase(tagged.Source)));
        // Moving the selection makes the glass current through the reposition handler.
        if (clone.FindFirst(glass)) rows.SetBookmark(clone.GetBookmark());
        SetMousePointer(pointer::Default);
    });
}

}  // namespace orv

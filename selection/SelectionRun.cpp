#include "selection/SelectionRun.h"

#include <exception>
#include <optional>
#include <utility>

#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/GlassRowColumns.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "history/HistoryService.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "selection/SearchStatement.h"
#include "selection/SelectionState.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {

// A new selection built aside: its rows, its glasses with their derived values, and their
// positions by GlassID.
struct Prepared {
    Recordset rows;
    GlassCache cache;
    GlassIdMap index;
    std::int32_t count = 0;
};

// Lends the shared cache slots to the catalogue core's loader and gives the previous contents
// back however the load ends.
class CacheLoan {
public:
    explicit CacheLoan(CatalogueState& state)
        : m_state(state), m_cache(std::move(state.glassCache)), m_index(std::move(state.glassIdIndex)) {}
    ~CacheLoan() {
        m_state.glassCache = std::move(m_cache);
        m_state.glassIdIndex = std::move(m_index);
    }
    CacheLoan(const CacheLoan&) = delete;
    CacheLoan& operator=(const CacheLoan&) = delete;

private:
    CatalogueState& m_state;
    GlassCache m_cache;
    GlassIdMap m_index;
};

// Fetches the statement once and, when it finds glasses, loads them; raises whatever the engine
// or the load raises. Nothing shared changes.
Prepared Prepare(const std::string& sql) {
    CatalogueState& state = TheCatalogueState();
    Prepared p;
    // Only the rowids of the rows picked are fetched; the rows come from those read at start-up.
    p.rows = CatalogueDatabase().SelectFromHeld(state.catalogueRows, sql, SelectionTables());
    ++TheSelectionState().selectionFetches;
    p.count = static_cast<std::int32_t>(p.rows.RecordCount());
    if (p.count == 0) return p;
    CacheLoan loan(state);
    LoadGlassCache(p.rows);
    // The values at the analysis wavelengths; the reference, current and tagged glasses do not
    // depend on the selection and keep theirs.
    state.glassCache.RecomputeFirst(state.glassCache.Count(),
                                    [](GlassRecord& glass) { ComputeDispersionProperties(glass, false); });
    p.cache = std::move(state.glassCache);
    p.index = std::move(state.glassIdIndex);
    return p;
}

// The GlassID of the data control's current row, 0 when there is none.
std::int32_t CurrentGlassId() {
    const DataControl* data1 = TheCatalogueState().data1;
    if (data1 == nullptr || !data1->HasRecordset()) return 0;
    const Recordset& rows = data1->GetRecordset();
    if (rows.IsBOF() || rows.IsEOF()) return 0;
    const FieldValue& id = rows.Field(col::GlassID);
    return id.IsNull() ? 0 : static_cast<std::int32_t>(id.ToInteger());
}

// The selection spreadsheet hides its grid while a new selection is installed.
void SetSpreadsheetGrid(bool shown) { Notify(shown ? ViewEvent::SelectionSettled : ViewEvent::SelectionChanging); }

// The previous criteria back into the controls; the data control never left the selection in
// force, so the current glass stays.
void RestorePrevious(SelectionRunClient& selector) {
    ShellState& shell = TheShellState();
    shell.selectionChanging = true;
    selector.ApplyCriteria(selector.PreviousCriteria());
    shell.selectionChanging = false;
}

}  // namespace

bool RunSearch(const std::string& sSql, SelectionRunClient& selector) {
    CatalogueState& state = TheCatalogueState();
    ShellState& shell = TheShellState();
    ShellPort& port = TheShellPort();
    const std::int32_t oldGlassId = CurrentGlassId();
    SetSpreadsheetGrid(false);

    std::optional<Prepared> prepared;
    std::string where;
    try {
        prepared = Prepare(sSql);
        if (prepared->count > 0) {
            selector.ReadCriteria();
            where = BuildWhereClause(selector.CurrentCriteria());
        }
    } catch (const std::exception&) {
        prepared.reset();
    }
    if (!prepared) {
        MsgBox(QStringLiteral("There is an error in the database query") + QString::fromStdString(shell.lineBreak) +
                   QStringLiteral("Orvane will return to previous selection"),
               mb::Exclamation | mb::OKOnly);
        RestorePrevious(selector);
        SetSpreadsheetGrid(true);
        return false;
    }
    if (prepared->count == 0) {
        MsgBox(QStringLiteral("No glasses meet your current search criteria.\r\n\r\n"
                              "Orvane will now restore the previous settings."),
               mb::Information | mb::OKOnly);
        RestorePrevious(selector);
        SetSpreadsheetGrid(true);
        SetMousePointer(pointer::Default);
        return false;
    }

    // The old current glass stays current when the new selection holds it, else the first row.
    Prepared& p = *prepared;
    std::int32_t position = 0;
    if (oldGlassId >= 1 && oldGlassId <= p.index.Upper()) position = p.index[oldGlassId];
    if (position > 0) p.rows.SetAbsolutePosition(position - 1);
    else p.rows.MoveFirst();

    // Commit: moves and assignments only, then the data control takes the rows (its handlers
    // report their own errors).
    selector.PreviousCriteria() = selector.CurrentCriteria();
    state.glassCache = std::move(p.cache);
    state.glassIdIndex = std::move(p.index);
    state.selectionSize = p.count;
    state.selectionSql = sSql;
    TheSelectionState().selectionWhere = std::move(where);
    DataControl& data1 = SelectionControl();
    data1.SetRecordSource(sSql);
    data1.SetReadableTables(SelectionTables());
    shell.selectionChanging = true;
    data1.SetRecordset(std::move(p.rows));
    shell.selectionChanging = false;

    // Everything else follows the committed selection; an error here is reported as itself.
    Guarded("RunSearch", [&] {
        port.ShowCurrentGlassStatus();
        SetDoubletPairsValid(false);
        port.SetGlassCountCaption(std::to_string(GetSelectionCount()) + " of " + std::to_string(GetCatalogueCount()));
        selector.EnableClearSearch();
        Notify(ViewEvent::NewSelection);
        port.FillCurrentGlassCombo(data1.GetRecordset(), position > 0 ? position - 1 : 0);
        if (state.doubletPower != 0.0f) {
            port.FillOtherGlassCombo(data1.GetRecordset());
            port.SelectOtherGlassInCombo();
        }
        History().PruneGlassLog();
        History().ClearOtherGlassLog();
    });
    state.comboRefilling = false;
    SetSpreadsheetGrid(true);
    SetMousePointer(pointer::Default);
    return true;
}

}  // namespace orv

/*
 * Opens the catalogue database and loads it into the program's shared state in a fixed order. Load
 * binds the data control to the glass table and screens its rows, then builds the line tables and
 * the base selection statement. It then reads the glasses into the cache, resets the validity
 * flags and reads the settings. ReadGlasses depends on the recordset that BindAndScreen left on
 * the data control.
 */
#include "services/core/CatalogueSession.h"

#include "catalogue/CatalogueScreening.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "services/core/ShellState.h"
#include "services/core/UserOptions.h"

namespace orv {

CatalogueSession::CatalogueSession(const std::string& path, const std::string& password)
    : m_db(std::make_shared<Database>(Database::Open(path, true, false, password))) {
    // The shell shares ownership of the database. The catalogue state gets only a raw pointer,
    // which stays valid while m_db or the shell's copy holds the database.
    TheShellState().catalogueDb = m_db;
    TheCatalogueState().catalogueDb = m_db.get();
    // The start-up report is cleared so that nothing from an earlier session shows in this one.
    TheCatalogueState().startupReport = StartupReport{};
}

void CatalogueSession::BindAndScreen(DataControl& data) {
    data.SetDatabase(m_db.get());
    data.SetRecordSource(schema::GlassData);
    data.SetReadableTables({schema::GlassData});
    data.SetRecordsetType(RecordsetType::Dynaset);
    data.SetRecordset(m_db->OpenRecordset(schema::GlassData, RecordsetType::Dynaset));
    // An empty glass table is raised as a no-current-record DbError, before any screening or
    // reading.
    if (data.GetRecordset().RecordCount() == 0)
        throw DbError(dberr::NoCurrentRecord, std::string("The catalogue holds no glasses: its table ") +
                                                  schema::GlassData + " is empty.");
    // Every row is checked once before any glass is read. Values that cannot be read are noted
    // for the start-up message and read as missing in every query; a glass that lacks a value it
    // needs is hidden from the catalogue's queries; the selection is then read again.
    CatalogueState& catalogue = TheCatalogueState();
    const CatalogueScreen screen = ScreenCatalogueRows(data.GetRecordset());
    // When screening finds nothing, the first recordset stays bound.
    if (screen.Empty()) return;
    ApplyCatalogueScreen(*m_db, data.GetRecordset(), screen);
    // The table is reopened because screening changed which rows it yields. If every glass is now
    // hidden, the error carries the start-up report.
    data.SetRecordset(m_db->OpenRecordset(schema::GlassData, RecordsetType::Dynaset));
    if (data.GetRecordset().RecordCount() == 0)
        throw DbError(dberr::NoCurrentRecord,
                      "No glass of the catalogue can be read.\r\n\r\n" + StartupReportText(catalogue.startupReport));
}

void CatalogueSession::BuildTables() {
    BuildLineTables();
    TheCatalogueState().selectionSql = std::string("SELECT ALL * From ") + schema::GlassData + " ";
}

void CatalogueSession::ReadGlasses(const DataControl& data) {
    CatalogueState& catalogue = TheCatalogueState();
    // A clone is walked so that the data control's own record position does not move.
    m_rows = data.GetRecordset().Clone();
    // MoveLast comes first because a dynaset's RecordCount covers only the rows it has visited.
    m_rows.MoveLast();
    // At load the selection is the whole catalogue, so both counts start equal.
    catalogue.catalogueCount = catalogue.selectionSize = static_cast<std::int32_t>(m_rows.RecordCount());
    m_rows.MoveFirst();
    FindHighestGlassId();
    LoadReferenceGlasses(m_rows);
    ReadGlassRecord(m_rows, catalogue.currentGlass, false);
    LoadGlassCache(m_rows);
    catalogue.catalogueRows = m_rows.Clone();
}

// Every cache entry up to the selection count is set to -1.
void CatalogueSession::ResetValidityFlags() { TheCatalogueState().glassCache.FillWithinData(GetSelectionCount(), -1); }

StartupSettings CatalogueSession::ReadSettings() {
    ShellState& shell = TheShellState();
    const StartupSettings settings = ReadStartupSettings();
    RecomputeAllGlasses();
    shell.largeSpotOption = ReadLargeSpotOption();
    shell.thickLinesOption = ReadThickLinesOption();
    shell.glassNamesOption = ReadGlassNamesOption();
    return settings;
}

void CatalogueSession::Load(DataControl& data) {
    CollectStartupMessages collectMessages;
    BindAndScreen(data);
    BuildTables();
    ReadGlasses(data);
    ResetValidityFlags();
    // Load discards the returned settings; it needs only the side effects on the shell state.
    ReadSettings();
}

}  // namespace orv

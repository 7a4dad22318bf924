/*
 * Finds the glasses of an older catalogue file that the current file lacks, and copies chosen ones
 * into the current file. Both files are read into the two GlassCollection objects of the shared
 * CopyToolState, matched by a key built from name and maker. NewGlasses must be filled before
 * UserGlasses, because the older file's rows are filtered against it. A copy opens both files,
 * numbers the new rows above the current highest GlassID and writes them in one transaction,
 * committed only when every chosen row was stored. Failures come back as a CopyFailure, which the
 * message builders turn into text.
 */
#include "copytool/CopyGlasses.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/schema/GlassRowRules.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/settings/AppPath.h"
#include "platform/settings/CataloguePassword.h"

namespace orv {

namespace {

// CR LF, the line break the message texts put between their parts.
constexpr const char* kCrLf = "\r\n";
// DuplicateGlassesMessage lists at most this many rows and counts the rest in one closing line.
constexpr std::size_t kMaxDuplicatesShown = 10;

// Adds "/" unless the folder already ends in one, so "C:/data" becomes "C:/data/" and "" becomes
// "/".
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Compares the upper-cased forms, so "calyx.MDB" and "Calyx.mdb" are the same name.
bool SameTextNoCase(std::string_view a, std::string_view b) { return UCase(a) == UCase(b); }

constexpr std::size_t kShownValueLength = 40;

// A value as a message quotes it: a text between quotes, cut when long.
std::string Quoted(const FieldValue& value) {
    // A number or other non-text value is shown as its text, without quotes.
    if (!value.IsText()) return value.ToText();
    const std::string_view text = value.TextView();
    std::string shown = "\"" + std::string(text.substr(0, kShownValueLength));
    // A 50-character text shows as its first 40 characters and "..." inside the quotes.
    if (text.size() > kShownValueLength) shown += "...";
    return shown + "\"";
}

// A GlassID as an identifier; one that is no whole number of 32 bits raises the error of its
// fault (13 not a number, 94 no value, 6 out of range), naming the glass by its name and maker.
std::int32_t GlassIdOf(const FieldValue& value, const std::string& name, const std::string& maker,
                       std::string_view database) {
    std::int32_t id = 0;
    // ReadInt32 reports the fault instead of throwing, so the error below can name the glass.
    const ValueFault fault = ReadInt32(value, id);
    if (fault == ValueFault::None) return id;
    // Trimming the joined text leaves "" rather than " " for a glass with neither name nor maker,
    // which then gets the fallback wording.
    std::string glass = Trim(name + " " + maker);
    if (glass.empty()) glass = "without name or maker";
    // A Null has nothing to quote, so its message names only the column and the fault.
    const std::string shown = fault == ValueFault::Null ? std::string() : " " + Quoted(value);
    throw RuntimeError(FaultErrorNumber(fault), "The glass " + glass + " of " + std::string(database) +
                                                    " has no usable identifier: its " + col::GlassID + shown +
                                                    " " + std::string(FaultText(fault)) + ".");
}

// How a message names either file: the new database "/f/CalyxExA.mdb".
std::string DatabaseName(bool newFile, const std::string& file) {
    return std::string(newFile ? "the new database \"" : "the old database \"") + file + "\"";
}

// The highest GlassID of the table, 0 when it holds no row; a row without one does not count.
std::int32_t HighestGlassId(const Recordset& table) {
    // A table without a GlassID column cannot be numbered, so the copy stops with ItemNotFound
    // before anything is written.
    const int ordinal = table.FieldOrdinal(col::GlassID);
    if (ordinal < 0) throw DbError(dberr::ItemNotFound, std::string("The table ") + schema::GlassData + " has no field " + col::GlassID + ".");
    // Name and maker are read only to name a glass in an error; a missing column or a Null reads
    // as "".
    const auto text = [&](long row, std::string_view column) {
        const int at = table.FieldOrdinal(column);
        return at < 0 ? std::string() : table.ValueAt(row, at).TextOr("");
    };
    // The table belongs to the current file, so any identifier error names the new database.
    const std::string database = DatabaseName(true, NewDbFile());
    // Starting at 0 makes an empty table give 0, so the first copied glass gets 1, and keeps the
    // result at 0 or above, which RequireIdentifiersLeft relies on.
    std::int32_t highest = 0;
    for (long row = 0, n = table.RecordCount(); row < n; ++row) {
        const FieldValue& value = table.ValueAt(row, ordinal);
        // A Null identifier is skipped rather than raised; any other unusable value raises through
        // GlassIdOf. Example: identifiers 5, Null and 12 give 12.
        if (value.IsNull()) continue;
        highest = std::max(highest, GlassIdOf(value, text(row, col::GlassName), text(row, col::Source), database));
    }
    return highest;
}

// Refuses a copy of `count` glasses when the identifiers above `highest` cannot number them all.
void RequireIdentifiersLeft(std::int32_t highest, std::size_t count) {
    // Since highest is never below 0, this subtraction cannot overflow. Example: highest
    // 2147483640 leaves 7, so 7 chosen glasses pass and 10 raise "Only 7 identifiers are left".
    const auto left = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max() - highest);
    if (count <= left) return;
    const std::string id = col::GlassID;
    // With the highest already at the largest 32-bit value, a separate wording says that no
    // identifier is left at all.
    if (left == 0)
        throw RuntimeError(err::Overflow, "No identifier is left for a new glass: the highest " + id +
                                              " of the new database is " + std::to_string(highest) +
                                              ", the largest a glass can have.");
    throw RuntimeError(err::Overflow, "Only " + std::to_string(left) + (left == 1 ? " identifier is" : " identifiers are") +
                                          " left for new glasses above the highest " + id + " of the new database, " +
                                          std::to_string(highest) + ", and " + std::to_string(count) +
                                          " glasses are chosen.");
}

// Reads every row of the file's GlassData into the collection; a glass is skipped when `skip`
// says so, and a row whose key the collection already holds is noted as a duplicate.
template <typename Skip>
void LoadCollection(const std::string& file, bool newFile, GlassCollection& into, Skip skip,
                    std::vector<DuplicateGlass>& duplicates) {
    // Emptied first, so a second listing keeps nothing from an earlier one or from a folder chosen
    // before.
    ClearCollection(into);
    Database db = Database::Open(file, true, true, CataloguePassword());
    Recordset rows = db.OpenRecordset(schema::GlassData, RecordsetType::Table);
    const std::string database = DatabaseName(newFile, file);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        // An unusable GlassID raises here and ends the whole load; ListUserGlasses then empties
        // both collections.
        CGlassInfo glass = GlassInfoFromRow(rows, database);
        // Skipped glasses are dropped before the duplicate check, so an older row that is already
        // in the current file is never reported as a double.
        if (skip(glass)) continue;
        // The first row with a key wins; a later row is kept only in `duplicates`, paired with the
        // earlier one it lost to.
        if (const CGlassInfo* earlier = into.Find(glass.szKey))
            duplicates.push_back({newFile, *earlier, glass});
        else
            into.Add(std::move(glass));
    }
}

CopyFailure FailureOf(const RuntimeError& e) { return {e.Number(), e.Description()}; }

// The older file must be another file than the current one (a link to it, or the same path).
void RefuseSameFile() {
    // With an error code the comparison does not throw; a missing file sets ec and counts as not
    // the same, leaving the open to report it.
    std::error_code ec;
    const std::string older = OldDbFile(), current = NewDbFile();
    if (std::filesystem::equivalent(older, current, ec) && !ec)
        throw DbError(dberr::EngineError, "The old database \"" + older + "\" is the new database \"" + current +
                                              "\" itself. Choose the Calyx.mdb of the earlier release.");
}

}  // namespace

// Example: name " f2 " and maker "chengdu" give "F2_*K*_CDGM".
std::string BuildGlassKey(std::string_view name, std::string_view maker) {
    std::string key = UCase(Trim(name)) + "_*K*_";
    std::string upperMaker = UCase(Trim(maker));
    const std::string from = "CHENGDU", to = "CDGM";
    // The search resumes after the inserted text, so each occurrence is replaced once:
    // "CHENGDUCHENGDU" becomes "CDGMCDGM".
    for (std::size_t at = upperMaker.find(from); at != std::string::npos; at = upperMaker.find(from, at + to.size()))
        upperMaker.replace(at, from.size(), to);
    return key + upperMaker;
}

bool GlassCollection::Add(CGlassInfo glass) {
    // A taken key leaves both containers untouched.
    if (m_byKey.count(glass.szKey)) return false;
    // The map stores the glass's position in m_items, taken before the push, while size() still
    // equals that position.
    m_byKey.emplace(glass.szKey, m_items.size());
    m_items.push_back(std::move(glass));
    return true;
}

const CGlassInfo* GlassCollection::Find(const std::string& key) const {
    auto it = m_byKey.find(key);
    // The pointer goes into m_items, so a later Add that grows the vector leaves it pointing at
    // the old storage.
    return it == m_byKey.end() ? nullptr : &m_items[it->second];
}

// Both containers are emptied together, so the map never refers to a position m_items no longer
// holds.
void GlassCollection::Clear() {
    m_items.clear();
    m_byKey.clear();
}

CopyToolState& TheCopyToolState() {
    // One state for the whole run, created on first use; the window and the copy functions share
    // it through this accessor.
    static CopyToolState state;
    return state;
}

// Resets every field to its default: both folders, both collections, CopyAllGlasses and the
// onCurrentOpened hook.
void ResetCopyTool() { TheCopyToolState() = CopyToolState(); }

void InitDbFolders() {
    // Both folders start at the program folder; only the older one can be changed later, through
    // SetOldDbFolder.
    TheCopyToolState().NewDbFolder = WithSlash(AppPath());
    TheCopyToolState().OldDbFolder = TheCopyToolState().NewDbFolder;
}

void SetOldDbFolder(const std::string& folder) { TheCopyToolState().OldDbFolder = WithSlash(folder); }
std::string GetOldDbFolder() { return TheCopyToolState().OldDbFolder; }
std::string GetNewDbFolder() { return TheCopyToolState().NewDbFolder; }
void SetCopyAllGlasses(bool copyAll) { TheCopyToolState().CopyAllGlasses = copyAll; }

std::string FileInFolder(const std::string& folder, const std::string& fileName) {
    namespace fs = std::filesystem;
    // Example: with no "Calyx.mdb" but both "calyx.MDB" and "CALYX.mdb" present, sorting by bytes
    // puts upper-case "C" first, so ".../CALYX.mdb" is chosen.
    const fs::path exact = fs::path(folder) / fileName;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact.string();
    // Sorted, so that the choice among several spellings does not depend on the directory order.
    std::vector<std::string> matches;
    // A folder that cannot be read, or an entry that fails, ends the scan quietly; with no match
    // the exact path is returned and the open reports the missing file.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameTextNoCase(it->path().filename().string(), fileName)) matches.push_back(it->path().string());
    }
    if (matches.empty()) return exact.string();
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::string NewDbFile() { return FileInFolder(TheCopyToolState().NewDbFolder, kNewDbFileName); }
std::string OldDbFile() { return FileInFolder(TheCopyToolState().OldDbFolder, kOldDbFileName); }

void ClearCollection(GlassCollection& collection) { collection.Clear(); }

// The skip test for the older file; it answers correctly only once NewGlasses has been filled.
bool IsInNewGlasses(const CGlassInfo& glass) { return TheCopyToolState().NewGlasses.Contains(glass.szKey); }

CGlassInfo GlassInfoFromRow(const Recordset& glassData, std::string_view database) {
    // Reads the recordset's current row; name and maker are read before the identifier so an error
    // about it can name the glass.
    CGlassInfo glass;
    glass.szName = glassData.Field(col::GlassName).TextOr("");
    glass.szMaker = glassData.Field(col::Source).TextOr("");
    glass.lID = GlassIdOf(glassData.Field(col::GlassID), glass.szName, glass.szMaker, database);
    glass.szKey = BuildGlassKey(glass.szName, glass.szMaker);
    return glass;
}

void LoadNewGlasses(std::vector<DuplicateGlass>& duplicates) {
    // Nothing is skipped in the current file, so every distinct key is recorded.
    LoadCollection(
        NewDbFile(), true, TheCopyToolState().NewGlasses, [](const CGlassInfo&) { return false; }, duplicates);
}

void LoadUserGlasses(std::vector<DuplicateGlass>& duplicates) {
    LoadCollection(OldDbFile(), false, TheCopyToolState().UserGlasses, IsInNewGlasses, duplicates);
}

std::vector<DuplicateGlass> ListUserGlasses() {
    std::vector<DuplicateGlass> duplicates;
    try {
        // Checked first, so the same file is never loaded as both the current and the older file.
        RefuseSameFile();
        // Order matters: LoadUserGlasses skips the glasses held in NewGlasses, so loading it first
        // would list every older glass.
        LoadNewGlasses(duplicates);
        LoadUserGlasses(duplicates);
    } catch (...) {
        // Half a listing would pair list entries with the wrong glasses: keep none.
        ClearCollection(TheCopyToolState().NewGlasses);
        ClearCollection(TheCopyToolState().UserGlasses);
        throw;
    }
    return duplicates;
}

bool CopyGlassRow(std::int32_t lID, std::int32_t newId, Recordset& older, Recordset& current, CopyFailure& failure) {
    try {
        // Seek needs the older table's index to be set to the identifier index, which
        // CopySelectedGlasses does before any copy.
        if (!older.Seek(SeekOp::Equal, FieldValue(lID)))
            throw DbError(dberr::NoCurrentRecord,
                          "The older database holds no glass with GlassID " + std::to_string(lID) + ".");
        // A value in a column the current table lacks would be lost without a word.
        for (int column = 0; column < older.FieldCount(); ++column) {
            const std::string& name = older.FieldName(column);
            // Columns are matched by name; a Null in a column the current table lacks loses
            // nothing and is let through.
            if (current.FieldOrdinal(name) < 0 && !older.Field(column).IsNull())
                throw DbError(dberr::ItemNotFound, "The glass " + GlassLabelOfRow(older) + " has a value in the column " +
                                                       name + ", which the new database does not have.");
        }
        // The identifier column takes newId and is skipped in the loop below, so the older row's
        // GlassID is never copied.
        const int idOrdinal = current.FieldOrdinal(col::GlassID);
        current.AddNew();
        current.SetField(col::GlassID, FieldValue(newId));
        for (int column = 0; column < current.FieldCount(); ++column) {
            if (column == idOrdinal) continue;
            const int from = older.FieldOrdinal(current.FieldName(column));
            // A column the older table lacks keeps whatever AddNew gave it.
            if (from < 0) continue;
            try {
                current.SetField(column, older.Field(from));
            } catch (const DbError& e) {
                // Only a conversion error is reworded to name the glass, the column and the text;
                // any other error passes on as it is.
                if (e.Number() != dberr::DataTypeConversion) throw;
                throw DbError(e.Number(), "The glass " + GlassLabelOfRow(older) + " cannot be copied: its " +
                                              current.FieldName(column) + " holds the text " + Quoted(older.Field(from)) +
                                              ", where the new database takes a number.");
            }
        }
        // The row as it would be stored, read as OrvaneTD reads a glass: one it could not read
        // in full is refused.
        std::vector<ColumnFault> faults;
        // The unsaved row is checked, so a fault is found before Update stores it; only the first
        // fault is reported.
        GlassRowCheck(current).Check(current, faults);
        if (!faults.empty()) {
            const ColumnFault& first = faults.front();
            throw DbError(FaultErrorNumber(first.fault), "The glass " + GlassLabelOfRow(older) +
                                                             " cannot be read by OrvaneTD: its " +
                                                             std::string(first.column) + " " +
                                                             std::string(FaultText(first.fault)) + ".");
        }
        current.Update();
        return true;
    } catch (const RuntimeError& e) {
        // A refused row leaves the table in add mode; cancelling it keeps the next AddNew or the
        // rollback from meeting a half-filled row.
        if (current.GetEditMode() != EditMode::None) current.CancelUpdate();
        failure = FailureOf(e);
        return false;
    }
}

// Example: with highest 120 and items 0 and 2 of three ticked, the glasses get 121 and 122, and
// newIds is {121, 122}.
CopyOutcome CopySelectedGlasses(const std::vector<bool>& ticked) {
    CopyOutcome outcome;
    const CopyToolState& state = TheCopyToolState();
    const std::size_t n = state.UserGlasses.Count();

    Database current, older;
    // Declared after the databases, so C++ destroys the recordsets first, before their
    // connections.
    Recordset currentTable, olderTable;
    std::int32_t highest = 0;
    try {
        RefuseSameFile();
        const std::string password = CataloguePassword();
        current = Database::Open(NewDbFile(), true, false, password);
        // The hook runs right after the open and before any write, so it can change the connection
        // for the whole copy.
        if (state.onCurrentOpened) state.onCurrentOpened(current);
        older = Database::Open(OldDbFile(), true, true, password);
        currentTable = current.OpenRecordset(schema::GlassData, RecordsetType::Table);
        olderTable = older.OpenRecordset(schema::GlassData, RecordsetType::Table);
        // Set here because CopyGlassRow seeks the older table by GlassID.
        olderTable.SetIndex(std::string(kIdIndexName));
        highest = HighestGlassId(currentTable);
        std::size_t chosen = 0;
        // A bool adds as 0 or 1, so this counts the chosen items by the same rule as the copy
        // loop.
        for (std::size_t i = 0; i < n; ++i) chosen += state.CopyAllGlasses || (i < ticked.size() && ticked[i]);
        RequireIdentifiersLeft(highest, chosen);
    } catch (const RuntimeError& e) {
        // Everything up to here happens before the transaction begins, so nothing has been
        // written.
        outcome.result = CopyResult::NotOpened;
        outcome.failure = FailureOf(e);
        return outcome;
    }

    try {
        current.BeginTrans();
        std::int32_t nextId = highest;
        for (std::size_t i = 0; i < n; ++i) {
            const bool chosen = state.CopyAllGlasses || (i < ticked.size() && ticked[i]);
            if (!chosen) continue;
            ++nextId;  // RequireIdentifiersLeft has made sure there is room
            // The first failed row stops the loop; the rows already added are undone by the
            // rollback below.
            if (!CopyGlassRow(state.UserGlasses.Item(i).lID, nextId, olderTable, currentTable, outcome.failure)) {
                outcome.result = CopyResult::RolledBack;
                break;
            }
            outcome.newIds.push_back(nextId);
        }
        // Committed only while no row has failed; otherwise the transaction is left to the
        // rollback below.
        if (outcome.result == CopyResult::Committed) current.CommitTrans();
    } catch (const RuntimeError& e) {
        // Covers BeginTrans or CommitTrans raising; the failure then holds that error.
        outcome.result = CopyResult::RolledBack;
        outcome.failure = FailureOf(e);
    }
    if (outcome.result == CopyResult::RolledBack) {
        // The first failure is the one to report: a rollback that fails in turn (the file is
        // gone, the disk has failed) adds nothing the user can act on.
        try {
            // InTransaction is asked first, so a transaction the engine has already ended is not
            // rolled back again.
            if (current.InTransaction()) current.Rollback();
        } catch (const RuntimeError&) {
        }
        // No row was kept after a rollback, so no identifier is reported.
        outcome.newIds.clear();
    }
    return outcome;
}

std::string CopyFailureMessage(const CopyFailure& failure) {
    // Example: failure 3421 gives the fixed sentence, two line breaks, "3421", a tab and the
    // description.
    return std::string("Error in archiving glass. Process rolled back.") + kCrLf + kCrLf +
           std::to_string(failure.number) + "\t" + failure.description;
}

std::string DatabaseErrorMessage(const std::string& what, const CopyFailure& failure) {
    std::string message = what + kCrLf + kCrLf + std::to_string(failure.number) + "\t" + failure.description;
    if (failure.number == dberr::FileInUse) message += std::string(kCrLf) + kCrLf + "Make sure that OrvaneTD is not running!";
    return message;
}

std::string DuplicateGlassesMessage(const std::vector<DuplicateGlass>& duplicates) {
    // Each line names the file, then the dropped row and, in brackets, the kept one, each as
    // identifier, name and maker; with 13 rows, 10 are shown, then "... and 3 more."
    if (duplicates.empty()) return {};
    auto describe = [](const CGlassInfo& g) { return std::to_string(g.lID) + " " + g.szName + " " + g.szMaker; };
    std::string message =
        "These glasses have the same name and maker as an earlier glass of the same database; only the "
        "earlier glass is used:";
    message += kCrLf;
    for (std::size_t i = 0; i < duplicates.size() && i < kMaxDuplicatesShown; ++i) {
        const DuplicateGlass& d = duplicates[i];
        message += kCrLf;
        message += (d.inNewFile ? "New database: " : "Old database: ") + describe(d.dropped) + " (as " +
                   describe(d.kept) + ")";
    }
    if (duplicates.size() > kMaxDuplicatesShown)
        message += std::string(kCrLf) + "... and " + std::to_string(duplicates.size() - kMaxDuplicatesShown) + " more.";
    return message;
}

}  // namespace orv

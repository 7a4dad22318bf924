#include "platform/db/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/db/DbInternal.h"
#include "platform/db/FileLayout.h"

namespace orv {

using dbdetail::Connection;
using dbdetail::ExecOwnSql;
using dbdetail::RowStore;
using dbdetail::Statement;

namespace dbdetail {

std::string QuoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

Statement::Statement(Connection& conn, std::string_view sql) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(conn.Handle(), sql.data(), static_cast<int>(sql.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) RaiseEngineError(conn, rc, "The statement cannot be prepared");
}

void RaiseDamaged(const std::string& path) {
    // Every page carries a check of its bytes, so damage anywhere in the file shows here as soon as
    // the page is read, before anything is taken from it.
    throw DbError(dberr::Damaged, "The catalogue is damaged: the database file \"" + path +
                                      "\" holds a page that does not read back as it was written. Restore the file "
                                      "from a copy.");
}

namespace {

// The folder of a file as a message names it: absolute, with a trailing "/".
std::string FolderOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
    if (ec) folder = std::filesystem::path(path).parent_path();
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

// True when this process may not make a file in the folder, by its effective identity (as the
// open of a new file would be judged).
bool FolderRefusesNewFiles(const std::string& folder) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// Whether the file at the connection's path is no longer the one it opened (moved aside,
// replaced or removed).
bool FileHasMoved(Connection& conn) {
    int moved = 0;
    return sqlite3_file_control(conn.db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

[[noreturn]] void RaiseMoved(const Connection& conn) {
    throw DbError(dberr::ReadOnly, "The catalogue file \"" + conn.path +
                                       "\" was moved or replaced while it was open, so it cannot be changed: "
                                       "nothing was written. Start the program again to open the file now at that "
                                       "place.");
}

// A write refused for a cause outside the file's content: the file is no longer the one at its
// path, or the folder refuses the journal that every change makes beside the file. Nothing of
// the change reached the file in either case. Returns when the failure is of another cause.
void RaiseRefusedWrite(Connection& conn, int rc) {
    if (!conn.db) return;
    const int ext = sqlite3_extended_errcode(conn.db);
    const bool moved = rc == SQLITE_READONLY_DBMOVED || ext == SQLITE_READONLY_DBMOVED ||
                       (conn.refusedMovedCommit && (rc == SQLITE_CONSTRAINT_COMMITHOOK || ext == SQLITE_CONSTRAINT_COMMITHOOK));
    conn.refusedMovedCommit = false;
    if (moved) RaiseMoved(conn);
    if ((rc & 0xff) == SQLITE_CANTOPEN) {
        const std::string folder = FolderOf(conn.path);
        if (FolderRefusesNewFiles(folder))
            throw DbError(dberr::ReadOnly, "The folder \"" + folder + "\" cannot be written, so the catalogue \"" +
                                               conn.path +
                                               "\" in it cannot be changed (every change makes a journal file beside "
                                               "it): nothing was written. Allow writing in that folder.");
    }
}

}  // namespace

void RefuseChangeToMovedFile(Connection& conn) {
    if (conn.readOnly || (conn.inTransaction && conn.unmovedInTransaction)) return;
    if (FileHasMoved(conn)) RaiseMoved(conn);
    conn.unmovedInTransaction = conn.inTransaction;
}

void KeepJournalOfMovedFile(Connection& conn) {
    // A persistent journal is not deleted on closing, and the engine writes nothing more to one
    // whose transaction has ended.
    if (!conn.readOnly && FileHasMoved(conn)) ExecOwnSql(conn.db, "PRAGMA journal_mode=PERSIST");
}

void RaiseEngineError(Connection& conn, int rc, const std::string& what) {
    RaiseRefusedWrite(conn, rc);
    int number = dberr::EngineError;
    switch (rc & 0xff) {
        case SQLITE_CONSTRAINT: {
            int ext = conn.db ? sqlite3_extended_errcode(conn.db) : rc;
            if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
                number = dberr::DuplicateValue;
            else if (ext == SQLITE_CONSTRAINT_NOTNULL)
                number = dberr::NullNotAllowed;
            break;
        }
        case SQLITE_READONLY: number = dberr::ReadOnly; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: number = dberr::FileInUse; break;
        case SQLITE_NOTADB: number = dberr::WrongPassword; break;
        case SQLITE_MISMATCH: number = dberr::DataTypeConversion; break;
        case SQLITE_CORRUPT: RaiseDamaged(conn.path);
        case SQLITE_ERROR:
            // A page that fails its check is read as zeros and marks the connection's pager with the
            // bare error code, which the next page read reports without a message of its own.
            if (conn.db && sqlite3_extended_errcode(conn.db) == SQLITE_ERROR &&
                std::strcmp(sqlite3_errmsg(conn.db), sqlite3_errstr(SQLITE_ERROR)) == 0)
                RaiseDamaged(conn.path);
            break;
        default: break;
    }
    std::string detail = conn.db ? sqlite3_errmsg(conn.db) : sqlite3_errstr(rc);
    throw DbError(number, what + ": " + detail + " (database \"" + conn.path + "\")");
}

void ReadRowValues(sqlite3_stmt* stmt, int firstColumn, int count, FieldValue* out) {
    for (int i = 0; i < count; ++i) {
        int c = firstColumn + i;
        switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: out[i] = FieldValue(static_cast<long long>(sqlite3_column_int64(stmt, c))); break;
            case SQLITE_FLOAT: out[i] = FieldValue(sqlite3_column_double(stmt, c)); break;
            case SQLITE_NULL: out[i] = FieldValue(); break;
            default: {  // text, and blobs read as their bytes
                const char* p = static_cast<const char*>(sqlite3_column_blob(stmt, c));
                int n = sqlite3_column_bytes(stmt, c);
                out[i] = FieldValue(std::string_view(p ? p : "", static_cast<std::size_t>(n)));
                break;
            }
        }
    }
}

void BindValue(Connection& conn, sqlite3_stmt* stmt, int index, const FieldValue& value) {
    int rc = SQLITE_OK;
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: rc = sqlite3_bind_null(stmt, index); break;
        case FieldValue::Kind::Integer: rc = sqlite3_bind_int64(stmt, index, value.RawInteger()); break;
        case FieldValue::Kind::Double: rc = sqlite3_bind_double(stmt, index, value.RawDouble()); break;
        case FieldValue::Kind::Text: {
            auto t = value.TextView();
            rc = sqlite3_bind_text(stmt, index, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK) RaiseEngineError(conn, rc, "A value cannot be bound");
}

}  // namespace dbdetail

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A connection is used by the thread that opened it only, so it goes without the engine's
// per-connection lock, which every call would otherwise take and give back (twice for each cell
// of a row read).
constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;

// Rows from which putting a read in order is worth sharing out among threads.
constexpr std::size_t kLargeRead = 4096;

[[noreturn]] void RaiseOpenError(int rc, const std::string& path, sqlite3* db) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            // The first page, damaged, cannot be told from a wrong password: both fail its check.
            throw DbError(dberr::WrongPassword,
                          "The database file " + Quoted(path) +
                              " cannot be opened: wrong password or not a catalogue file (or the catalogue is "
                              "damaged at its start).");
        case SQLITE_CORRUPT: dbdetail::RaiseDamaged(path);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw DbError(dberr::FileInUse, "The database file " + Quoted(path) +
                                                " is in use by another program and cannot be opened.");
        default: {
            std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            throw DbError(dberr::EngineError,
                          "The database file " + Quoted(path) + " cannot be opened: " + detail + ".");
        }
    }
}

// Keys a new connection with the password and gives it the file layout. Without a password the
// file is a plain one, which has no layout of ours.
int KeyConnection(sqlite3* db, const std::string& password, const FileLayout& layout) {
    if (password.empty()) return SQLITE_OK;
    int rc = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
    if (rc == SQLITE_OK) rc = ExecOwnSql(db, layout.Pragmas().c_str());
    return rc;
}

// Every commit is checked against the file at the connection's path: one to a file moved aside,
// replaced or removed since the open would go to a file the catalogue's place no longer holds, so
// the engine turns it into a rollback. (The engine checks this itself only when it makes the
// journal, which then stays open for the connection's later changes.)
int RefuseCommitToMovedFile(void* arg) {
    auto* conn = static_cast<Connection*>(arg);
    conn->refusedMovedCommit = dbdetail::FileHasMoved(*conn);
    return conn->refusedMovedCommit ? 1 : 0;
}

// A program ended in the middle of a change leaves the file's journal behind, which only a
// connection that may write can roll back: one is opened for that alone (as any writer would
// roll it back) and closed again, so that a read-only open can go on. The engine plays the journal
// back as the file's own bytes before it reads a page, whatever the layout tried. The result code
// of the first read; an error that leaves the journal in place is raised.
int RecoverJournal(const std::string& path, const std::string& password, const FileLayout& layout) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = KeyConnection(db, password, layout);
    if (rc == SQLITE_OK) rc = ExecOwnSql(db, "SELECT count(*) FROM sqlite_master");
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    const int primary = rc & 0xff;
    if (rc == SQLITE_OK || primary == SQLITE_NOTADB || primary == SQLITE_BUSY || primary == SQLITE_LOCKED ||
        primary == SQLITE_CORRUPT)
        return rc;
    throw DbError(dberr::ReadOnly, "The database file " + Quoted(path) +
                                       " holds an unfinished change left by a program that was ended, and it "
                                       "cannot be undone here: " + detail + ".");
}

// A table name (optionally in brackets) rather than a SELECT text.
bool AsTableName(const std::string& source, std::string& name) {
    std::string_view s = source;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
        s = s.substr(1, s.size() - 2);
        if (s.empty() || s.find_first_of("[]") != std::string_view::npos) return false;
        name = std::string(s);
        return true;
    }
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    name = std::string(s);
    return true;
}

// A column named as the rowid hides it from a statement: such a table's rows are not taken by rowid.
bool HasRowidName(const dbdetail::FieldSet& fields) {
    for (const char* name : {"rowid", "oid", "_rowid_"})
        if (fields.Find(name) >= 0) return true;
    return false;
}

bool NumericAffinity(std::string declared) {
    for (auto& c : declared) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (declared.find("INT") != std::string::npos) return true;
    if (declared.find("CHAR") != std::string::npos || declared.find("CLOB") != std::string::npos ||
        declared.find("TEXT") != std::string::npos)
        return false;
    if (declared.empty() || declared.find("BLOB") != std::string::npos) return false;
    return true;  // REAL, FLOAT, DOUBLE, NUMERIC, DECIMAL, BOOLEAN...
}

}  // namespace

Database::Database() = default;
Database::Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() { Close(); }

Connection& Database::Conn() const {
    if (!m_conn || !m_conn->db) throw DbError(dberr::ObjectNotSet, "No database is open.");
    return *m_conn;
}

namespace {

// The page size in the header of the rollback journal beside the file, as the engine's file format
// lays it out (eight bytes of magic, then big-endian fields, the page size at offset 24); 0 when
// there is no journal with a header.
int JournalPageSize(const std::string& path) {
    std::ifstream in(path + "-journal", std::ios::binary);
    std::array<unsigned char, 28> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
    static constexpr std::array<unsigned char, 8> kMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return 0;
    return static_cast<int>((std::uint32_t(header[24]) << 24) | (std::uint32_t(header[25]) << 16) |
                            (std::uint32_t(header[26]) << 8) | std::uint32_t(header[27]));
}

// Opens the connection's file with one layout, through its first read (which checks the password
// and, in exclusive mode, takes the lock for good). The SQLite result code.
int OpenWithLayout(Connection& conn, const FileLayout& layout, const std::string& password) {
    const std::string& path = conn.path;
    const int flags = (conn.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | kOneThread;
    int rc = sqlite3_open_v2(path.c_str(), &conn.db, flags, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(conn.db, 1);
    rc = KeyConnection(conn.db, password, layout);
    if (rc != SQLITE_OK) return rc;
    // The first statement reads the file. A read-only connection that finds a journal left by
    // an ended program cannot roll it back: that is done first, then the statement runs again.
    auto run = [&](const char* sql) {
        int result = ExecOwnSql(conn.db, sql);
        if (conn.readOnly && (result & 0xff) == SQLITE_READONLY) {
            result = RecoverJournal(path, password, layout);
            if (result == SQLITE_OK) result = ExecOwnSql(conn.db, sql);
        }
        return result;
    };
    // Record sets hold the rows they read, so pages are read once rather than read again: a page
    // cache of 256 KiB keeps the tree's inner pages without holding a large file in memory twice.
    rc = run("PRAGMA cache_size=-256");
    // A transaction's changed pages stay in memory until it ends, however many they are: spilled
    // to the file as the small cache fills, each spill would sync the journal, and a page changed
    // twice in one transaction would be written and read back (a search of 30,000 pairs).
    if (rc == SQLITE_OK) rc = run("PRAGMA cache_spill=OFF");
    if (rc == SQLITE_OK && conn.exclusive) rc = run("PRAGMA locking_mode=EXCLUSIVE");
    // The first read checks the password and, in exclusive mode, takes the shared lock for good.
    if (rc == SQLITE_OK) rc = run("SELECT count(*) FROM sqlite_master");
    if (rc == SQLITE_OK && conn.exclusive && !conn.readOnly) {
        // Take the write lock now and keep it: nobody else may even read the file.
        rc = ExecOwnSql(conn.db, "BEGIN EXCLUSIVE");
        if (rc == SQLITE_OK) rc = ExecOwnSql(conn.db, "COMMIT");
    }
    return rc;
}

}  // namespace

Database Database::Open(const std::string& path, bool exclusive, bool readOnly, const std::string& password) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        throw DbError(dberr::FileNotFound, "The database file " + Quoted(path) + " was not found.");
    if (!fs::is_regular_file(status))
        throw DbError(dberr::EngineError, "The database file " + Quoted(path) + " is not a file.");
    if (fs::file_size(path, ec) == 0 && !ec)  // the engine would take an empty file for a new database
        RaiseOpenError(SQLITE_NOTADB, path, nullptr);

    // The file's layout is found by trying each in turn: a wrong one fails on the first read as a
    // wrong password does, and then the next is tried.
    std::shared_ptr<Connection> conn;
    int rc = SQLITE_NOTADB;
    const int journalPageSize = JournalPageSize(path);
    for (const FileLayout& layout : kReadableFileLayouts) {
        // The engine plays a journal left behind back before it reads a page, in the page size it
        // is given: a layout of another page size is not tried on it (the engine fails badly).
        if (journalPageSize != 0 && layout.pageSize != journalPageSize) continue;
        conn = std::make_shared<Connection>();
        conn->path = path;
        conn->readOnly = readOnly;
        conn->exclusive = exclusive;
        rc = OpenWithLayout(*conn, layout, password);
        if ((rc & 0xff) != SQLITE_NOTADB || password.empty()) break;
        conn->Close();
    }
    // The engine opens a file it may not write for reading only, and says so only when a change
    // fails ("attempt to write a readonly database"): a read-write open names the cause at once.
    if (!readOnly && conn && conn->db && (rc == SQLITE_OK || (rc & 0xff) == SQLITE_READONLY) &&
        sqlite3_db_readonly(conn->db, "main") == 1)
        throw DbError(dberr::ReadOnly, "The catalogue file " + Quoted(path) +
                                           " cannot be written (it is read-only), so it cannot be opened for changes. "
                                           "Allow writing to that file.");
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn ? conn->db : nullptr);
    sqlite3_commit_hook(conn->db, RefuseCommitToMovedFile, conn.get());
    dbdetail::RegisterJetFunctions(*conn);
    return Database(std::move(conn));
}

Database Database::Create(const std::string& path, const std::string& password, const FileLayout& layout) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        throw DbError(dberr::EngineError, "The database file " + Quoted(path) + " already exists.");
    auto conn = std::make_shared<Connection>();
    conn->path = path;
    conn->exclusive = true;
    int rc = sqlite3_open_v2(path.c_str(), &conn->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThread,
                             nullptr);
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    sqlite3_extended_result_codes(conn->db, 1);
    rc = KeyConnection(conn->db, password, layout);
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    rc = ExecOwnSql(conn->db, "PRAGMA locking_mode=EXCLUSIVE");
    if (rc == SQLITE_OK) rc = ExecOwnSql(conn->db, "BEGIN EXCLUSIVE");
    // Writing the header makes the file a database from the start, not an empty file.
    if (rc == SQLITE_OK) rc = ExecOwnSql(conn->db, "PRAGMA user_version=0");
    if (rc == SQLITE_OK) rc = ExecOwnSql(conn->db, "COMMIT");
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    sqlite3_commit_hook(conn->db, RefuseCommitToMovedFile, conn.get());
    dbdetail::RegisterJetFunctions(*conn);
    return Database(std::move(conn));
}

bool Database::IsOpen() const { return m_conn && m_conn->db; }

void Database::Close() {
    if (m_conn) {
        m_conn->Close();
        m_conn.reset();
    }
}

const std::string& Database::Name() const { return Conn().path; }
bool Database::IsReadOnly() const { return Conn().readOnly; }
bool Database::IsExclusive() const { return Conn().exclusive; }

Recordset Database::OpenRecordset(const std::string& source, RecordsetType type,
                                  const std::vector<std::string>& readableTables) const {
    Connection& conn = Conn();
    std::string table;
    if (!AsTableName(source, table)) {
        if (type == RecordsetType::Table)
            throw DbError(dberr::NotSupported, "A table record set needs a table name, not a query.");
        Statement stmt;
        std::vector<dbdetail::MemoryOrderTerm> order;
        dbdetail::PrepareBridgeQuery(conn, source, readableTables, stmt, &order);
        auto store = dbdetail::ReadRows(conn, stmt.get(), 0);
        if (!order.empty()) {
            if (store->blobsRead) {
                // Blobs order after texts, which the rows read cannot tell apart: the engine orders.
                stmt.Reset();
                dbdetail::PrepareBridgeQuery(conn, source, readableTables, stmt);
                store = dbdetail::ReadRows(conn, stmt.get(), 0);
            } else {
                // A large read is put in order on several threads, its columns shared out.
                const bool large = store->rowCount >= kLargeRead;
                dbdetail::SortRows(*store, order, large ? dbdetail::SortThreads() : 1);
            }
        }
        return Recordset(std::move(store), type, source);
    }

    // The table's name as the database spells it.
    std::string canonical;
    bool isTable = false;
    {
        Statement find(conn, "SELECT name, type FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE");
        sqlite3_bind_text(find.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(find.get());
        if (rc == SQLITE_ROW) {
            canonical = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0));
            isTable = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 1))) == "table";
            if (type == RecordsetType::Table && !isTable)
                throw DbError(dberr::NotSupported, "\"" + table + "\" is not a table.");
        } else if (rc != SQLITE_DONE) {
            dbdetail::RaiseEngineError(conn, rc, "The table list cannot be read");
        }
    }
    if (canonical.empty())
        throw DbError(dberr::TableNotFound,
                      "The table \"" + table + "\" was not found in the database " + Quoted(conn.path) + ".");

    std::string quoted = dbdetail::QuoteIdentifier(canonical);
    if (type == RecordsetType::Dynaset) {
        if (isTable) {
            // A temporary view or table of that name hides it from unqualified names.
            Statement shadow(conn, "SELECT 1 FROM sqlite_temp_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE");
            sqlite3_bind_text(shadow.get(), 1, canonical.data(), static_cast<int>(canonical.size()), SQLITE_TRANSIENT);
            const int rc = sqlite3_step(shadow.get());
            if (rc == SQLITE_ROW) isTable = false;
            else if (rc != SQLITE_DONE) dbdetail::RaiseEngineError(conn, rc, "The table list cannot be read");
        }
        if (!isTable) {
            Statement stmt(conn, "SELECT * FROM " + quoted);
            return Recordset(dbdetail::ReadRows(conn, stmt.get(), 0), type, source);
        }
        // A whole table is read with its rowids, so that a later SELECT of its rows can take
        // them from here (SelectFromHeld).
        const std::int64_t changes = sqlite3_total_changes(conn.Handle());
        Statement stmt(conn, "SELECT rowid, * FROM " + quoted);
        auto store = dbdetail::ReadRows(conn, stmt.get(), 1);
        if (!HasRowidName(*store->fields)) {
            store->wholeTableOf = m_conn;
            store->wholeTable = canonical;
            store->changesAtRead = changes;
        }
        return Recordset(std::move(store), type, source);
    }

    Statement stmt(conn, "SELECT rowid, * FROM " + quoted);
    auto store = dbdetail::ReadRows(conn, stmt.get(), 1);
    auto fields = std::make_shared<dbdetail::FieldSet>(*store->fields);
    fields->numeric.assign(fields->names.size(), false);
    fields->notNull.assign(fields->names.size(), false);
    Statement info(conn, "PRAGMA table_info(" + quoted + ")");
    for (int rc; (rc = sqlite3_step(info.get())) == SQLITE_ROW;) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
        const char* declared = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
        int ordinal = fields->Find(name ? name : "");
        if (ordinal < 0) continue;
        fields->numeric[ordinal] = NumericAffinity(declared ? declared : "");
        fields->notNull[ordinal] = sqlite3_column_int(info.get(), 3) != 0;
    }
    store->fields = std::move(fields);
    store->conn = m_conn;
    store->table = canonical;
    store->writable = !conn.readOnly;
    return Recordset(std::move(store), type, source);
}

Recordset Database::SelectFromHeld(const Recordset& held, const std::string& select,
                                   const std::vector<std::string>& readableTables) const {
    Connection& conn = Conn();
    const dbdetail::RowStore* from = held.IsOpen() ? &held.Store() : nullptr;
    const bool usable = from != nullptr && held.Type() == RecordsetType::Dynaset && !from->wholeTable.empty() &&
                        from->wholeTableOf.lock().get() == &conn && from->deletedCount == 0 &&
                        from->rowids.size() == from->rowCount &&
                        from->changesAtRead == sqlite3_total_changes(conn.Handle()) && !from->blobsRead;
    if (!usable) return OpenRecordset(select, RecordsetType::Dynaset, readableTables);
    std::string table;
    Statement rows, keys;
    std::vector<dbdetail::MemoryOrderTerm> order;
    if (!dbdetail::PrepareWholeTableQuery(conn, select, readableTables, table, rows, keys, order) ||
        !dbdetail::EqualsNoCase(table, from->wholeTable) ||
        sqlite3_column_count(rows.get()) != static_cast<int>(from->ncol))
        return OpenRecordset(select, RecordsetType::Dynaset, readableTables);
    for (std::size_t c = 0; c < from->ncol; ++c) {
        const char* name = sqlite3_column_name(rows.get(), static_cast<int>(c));
        if (name == nullptr || from->fields->names[c] != name)
            return OpenRecordset(select, RecordsetType::Dynaset, readableTables);
    }
    // The rowids the statement picks, then held's rows of them in held's (the table's) order.
    std::vector<std::int64_t> picked;
    conn.functionError = 0;
    for (;;) {
        const int rc = sqlite3_step(keys.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            if (conn.functionError != 0) throw DbError(conn.functionError, conn.functionMessage);
            dbdetail::RaiseEngineError(conn, rc, "The rows cannot be read");
        }
        picked.push_back(sqlite3_column_int64(keys.get(), 0));
    }
    std::sort(picked.begin(), picked.end());
    const std::vector<std::int64_t>& heldIds = from->rowids;
    std::vector<std::uint32_t> positions;
    positions.reserve(picked.size());
    std::size_t k = 0;
    for (std::size_t r = 0; r < heldIds.size() && k < picked.size(); ++r) {
        if (r > 0 && heldIds[r] <= heldIds[r - 1]) return OpenRecordset(select, RecordsetType::Dynaset, readableTables);
        if (heldIds[r] == picked[k]) {
            positions.push_back(static_cast<std::uint32_t>(r));
            ++k;
        }
    }
    // A rowid held rows lack: they are not the table's rows any more.
    if (positions.size() != picked.size()) return OpenRecordset(select, RecordsetType::Dynaset, readableTables);
    std::shared_ptr<dbdetail::RowStore> store;
    if (positions.size() == from->rowCount && order.empty()) {
        store = held.m_store;  // every row in the table's order: the held rows themselves
    } else {
        // Put in order first, so that each row is copied once, to its place.
        dbdetail::SortPositions(*from, positions, order);
        store = dbdetail::RowStore::Gather(*from, positions,
                                           positions.size() >= kLargeRead ? dbdetail::SortThreads() : 1);
    }
    return Recordset(std::move(store), RecordsetType::Dynaset, select);
}

Recordset Database::OpenRecordset(const std::string& select, const std::vector<FieldValue>& parameters,
                                  const std::vector<std::string>& readableTables) const {
    Connection& conn = Conn();
    Statement stmt;
    dbdetail::PrepareBridgeQuery(conn, select, readableTables, stmt, nullptr, static_cast<int>(parameters.size()));
    for (std::size_t i = 0; i < parameters.size(); ++i)
        dbdetail::BindValue(conn, stmt.get(), static_cast<int>(i + 1), parameters[i]);
    return Recordset(dbdetail::ReadRows(conn, stmt.get(), 0), RecordsetType::Dynaset, select);
}

void Database::Execute(const std::string& sql) {
    Connection& conn = Conn();
    dbdetail::RefuseChangeToMovedFile(conn);
    conn.functionError = 0;
    int rc = sqlite3_exec(conn.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (conn.functionError != 0) throw DbError(conn.functionError, conn.functionMessage);
        dbdetail::RaiseEngineError(conn, rc, "The statement failed");
    }
}

void Database::Execute(const std::string& sql, const std::vector<FieldValue>& parameters) {
    Connection& conn = Conn();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(conn.Handle(), sql.c_str(), static_cast<int>(sql.size()), &raw, &tail);
    Statement owner;
    *owner.out() = raw;
    if (rc != SQLITE_OK) dbdetail::RaiseEngineError(conn, rc, "The statement cannot be prepared");
    for (const char* t = tail; t && *t; ++t)
        if (!std::isspace(static_cast<unsigned char>(*t)) && *t != ';')
            throw DbError(dberr::ExtraStatement, "Only one statement may be run with parameters.");
    if (!raw) return;
    if (sqlite3_bind_parameter_count(raw) != static_cast<int>(parameters.size()))
        throw DbError(dberr::EngineError, "The statement's parameters do not match the values given.");
    for (std::size_t i = 0; i < parameters.size(); ++i)
        dbdetail::BindValue(conn, raw, static_cast<int>(i + 1), parameters[i]);
    if (!sqlite3_stmt_readonly(raw)) dbdetail::RefuseChangeToMovedFile(conn);
    conn.functionError = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        if (conn.functionError != 0) throw DbError(conn.functionError, conn.functionMessage);
        dbdetail::RaiseEngineError(conn, rc, "The statement failed");
    }
}

void Database::BeginTrans() {
    Connection& conn = Conn();
    if (conn.inTransaction)
        throw DbError(dberr::EngineError, "A transaction is already in progress on " + Quoted(conn.path) + ".");
    int rc = ExecOwnSql(conn.Handle(), "BEGIN");
    if (rc != SQLITE_OK) dbdetail::RaiseEngineError(conn, rc, "The transaction cannot begin");
    conn.inTransaction = true;
    conn.unmovedInTransaction = false;
    conn.undo.clear();
}

void Database::CommitTrans() {
    Connection& conn = Conn();
    if (!conn.inTransaction) throw DbError(dberr::NoTransaction, "There is no transaction to commit.");
    int rc = ExecOwnSql(conn.Handle(), "COMMIT");
    if (rc != SQLITE_OK) dbdetail::RaiseEngineError(conn, rc, "The transaction cannot be committed");
    conn.inTransaction = false;
    conn.undo.clear();
}

void Database::Rollback() {
    Connection& conn = Conn();
    if (!conn.inTransaction) throw DbError(dberr::NoTransaction, "There is no transaction to roll back.");
    // After some failures (a full disk, an I/O error) the engine has already rolled the whole
    // transaction back by itself: the file needs nothing more, only the rows held in memory.
    int rc = sqlite3_get_autocommit(conn.Handle()) ? SQLITE_OK : ExecOwnSql(conn.Handle(), "ROLLBACK");
    conn.inTransaction = false;
    // The rows held in memory go back to what the file holds again.
    for (auto it = conn.undo.rbegin(); it != conn.undo.rend(); ++it) {
        auto store = it->store.lock();
        if (!store) continue;
        switch (it->kind) {
            case dbdetail::UndoEntry::Kind::Added: store->MarkDeleted(it->row, true); break;
            case dbdetail::UndoEntry::Kind::Deleted: store->MarkDeleted(it->row, false); break;
            case dbdetail::UndoEntry::Kind::Edited:
                store->PutRow(it->row, it->old.data());
                ++store->version;
                break;
        }
    }
    conn.undo.clear();
    if (rc != SQLITE_OK) dbdetail::RaiseEngineError(conn, rc, "The transaction cannot be rolled back");
}

bool Database::InTransaction() const { return m_conn && m_conn->inTransaction; }

}  // namespace orv

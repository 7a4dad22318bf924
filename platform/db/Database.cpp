#include "platform/db/Database.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/db/DbInternal.h"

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

void RaiseEngineError(Connection& conn, int rc, const std::string& what) {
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
            throw DbError(dberr::WrongPassword, "The database file " + Quoted(path) +
                                                    " cannot be opened: wrong password or not a catalogue file.");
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

// A program ended in the middle of a change leaves the file's journal behind, which only a
// connection that may write can roll back: one is opened for that alone (as any writer would
// roll it back) and closed again, so that a read-only open can go on.
void RecoverJournal(const std::string& path, const std::string& password) {
    sqlite3* db = nullptr;
    dbdetail::InstallPageCipher();
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK && !password.empty()) rc = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
    if (rc == SQLITE_OK) rc = ExecOwnSql(db, "SELECT count(*) FROM sqlite_master");
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        RaiseOpenError(rc, path, nullptr);
    if (rc != SQLITE_OK)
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

    auto conn = std::make_shared<Connection>();
    conn->path = path;
    conn->readOnly = readOnly;
    conn->exclusive = exclusive;
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | kOneThread;
    dbdetail::InstallPageCipher();
    int rc = sqlite3_open_v2(path.c_str(), &conn->db, flags, dbdetail::ReadAheadVfsName());
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    sqlite3_extended_result_codes(conn->db, 1);
    if (!password.empty()) {
        rc = sqlite3_key(conn->db, password.data(), static_cast<int>(password.size()));
        if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    }
    // The key the engine derives on the first read is kept for the readers of an exclusive
    // connection (PartRead.cpp).
    struct Capture {
        Capture(const std::string* password, dbdetail::DerivedKey* key) { dbdetail::CaptureDerivedKey(password, key); }
        ~Capture() { dbdetail::CaptureDerivedKey(nullptr, nullptr); }
    } capture(exclusive && !password.empty() ? &password : nullptr, &conn->key);
    // The first statement reads the file. A read-only connection that finds a journal left by
    // an ended program cannot roll it back: that is done first, then the statement runs again.
    auto run = [&](const char* sql) {
        int result = ExecOwnSql(conn->db, sql);
        if (readOnly && (result & 0xff) == SQLITE_READONLY) {
            RecoverJournal(path, password);
            result = ExecOwnSql(conn->db, sql);
        }
        return result;
    };
    // Record sets hold the rows they read, so pages are read once rather than read again: a page
    // cache of 256 KiB keeps the tree's inner pages without holding a large file in memory twice.
    rc = run("PRAGMA cache_size=-256");
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    if (exclusive) {
        rc = run("PRAGMA locking_mode=EXCLUSIVE");
        if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    }
    // The first read checks the password and, in exclusive mode, takes the shared lock for good.
    rc = run("SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    if (exclusive && !readOnly) {
        // Take the write lock now and keep it: nobody else may even read the file.
        rc = ExecOwnSql(conn->db, "BEGIN EXCLUSIVE");
        if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
        rc = ExecOwnSql(conn->db, "COMMIT");
        if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    }
    dbdetail::RegisterJetFunctions(*conn);
    return Database(std::move(conn));
}

Database Database::Create(const std::string& path, const std::string& password) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        throw DbError(dberr::EngineError, "The database file " + Quoted(path) + " already exists.");
    auto conn = std::make_shared<Connection>();
    conn->path = path;
    conn->exclusive = true;
    dbdetail::InstallPageCipher();
    int rc = sqlite3_open_v2(path.c_str(), &conn->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThread,
                             nullptr);
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    sqlite3_extended_result_codes(conn->db, 1);
    if (!password.empty()) {
        rc = sqlite3_key(conn->db, password.data(), static_cast<int>(password.size()));
        if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
    }
    rc = ExecOwnSql(conn->db, "PRAGMA locking_mode=EXCLUSIVE");
    if (rc == SQLITE_OK) rc = ExecOwnSql(conn->db, "BEGIN EXCLUSIVE");
    // Writing the header makes the file a database from the start, not an empty file.
    if (rc == SQLITE_OK) rc = ExecOwnSql(conn->db, "PRAGMA user_version=0");
    if (rc == SQLITE_OK) rc = ExecOwnSql(conn->db, "COMMIT");
    if (rc != SQLITE_OK) RaiseOpenError(rc, path, conn->db);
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
        std::string prepared;
        dbdetail::PrepareBridgeQuery(conn, source, readableTables, stmt, &order, &prepared);
        auto store = dbdetail::ReadInParts(conn, prepared, readableTables);
        if (!store) store = dbdetail::ReadRows(conn, stmt.get(), 0);
        if (!order.empty()) {
            if (store->blobsRead) {
                // Blobs order after texts, which the rows read cannot tell apart: the engine orders.
                stmt.Reset();
                dbdetail::PrepareBridgeQuery(conn, source, readableTables, stmt);
                store = dbdetail::ReadRows(conn, stmt.get(), 0);
            } else {
                // A large read is put in order on as many threads as it is read with in parts.
                const bool large = store->rowCount >= kLargeRead;
                dbdetail::SortRows(*store, order, large ? dbdetail::PartReadThreads() : 1);
            }
        }
        return Recordset(std::move(store), type, source);
    }

    // The table's name as the database spells it.
    std::string canonical;
    {
        Statement find(conn, "SELECT name, type FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE");
        sqlite3_bind_text(find.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(find.get());
        if (rc == SQLITE_ROW) {
            canonical = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0));
            if (type == RecordsetType::Table &&
                std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 1))) != "table")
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
        Statement stmt(conn, "SELECT * FROM " + quoted);
        return Recordset(dbdetail::ReadRows(conn, stmt.get(), 0), type, source);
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

void Database::Execute(const std::string& sql) {
    Connection& conn = Conn();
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

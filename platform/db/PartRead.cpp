// A large query read in parts at once: each part takes one range of the table's rowids, on the
// connection itself or on one of its readers, each on a thread of its own, so that reading pages,
// decrypting them and storing their cells proceed side by side. The parts in rowid order give the
// rows one scan of the whole table gives, in the same order.
//
// The readers borrow the connection's lock (BorrowedLockVfsName): that is sound because the
// connection is exclusive, so no other program writes the file, and outside a transaction while it
// waits for the parts, so it writes nothing itself. They are keyed with the key the engine derived
// for the connection, which spares deriving it again.
#include <atomic>
#include <exception>
#include <thread>

#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

namespace {

constexpr unsigned kMaxParts = 4;
constexpr sqlite3_int64 kMinRowsPerPart = 2048;

std::atomic<unsigned> g_threads{0};
std::atomic<std::uint64_t> g_partReads{0};

// Runs SQL of the layer's own on a reader, giving the SQLite result code.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::unique_ptr<Connection> OpenReader(const Connection& owner) {
    const char* vfs = BorrowedLockVfsName();
    if (vfs == nullptr) return nullptr;
    auto reader = std::make_unique<Connection>();
    reader->path = owner.path;
    reader->readOnly = true;
    if (sqlite3_open_v2(owner.path.c_str(), &reader->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, vfs) !=
        SQLITE_OK)
        return nullptr;
    sqlite3_extended_result_codes(reader->db, 1);
    // The raw key form: x'<64 hex digits>'.
    static constexpr char kHex[] = "0123456789abcdef";
    std::array<char, 2 * 32 + 3> raw{};
    raw[0] = 'x';
    raw[1] = '\'';
    for (std::size_t i = 0; i < owner.key.bytes.size(); ++i) {
        raw[2 + 2 * i] = kHex[owner.key.bytes[i] >> 4];
        raw[3 + 2 * i] = kHex[owner.key.bytes[i] & 15];
    }
    raw[raw.size() - 1] = '\'';
    const int rc = sqlite3_key(reader->db, raw.data(), static_cast<int>(raw.size()));
    WipeBytes(raw.data(), raw.size());
    if (rc != SQLITE_OK || Exec(reader->db, "PRAGMA cache_size=-256") != SQLITE_OK ||
        Exec(reader->db, "SELECT count(*) FROM sqlite_master") != SQLITE_OK)
        return nullptr;
    try {
        RegisterJetFunctions(*reader);
    } catch (const DbError&) {
        return nullptr;
    }
    return reader;
}

// Opens the readers the connection lacks for `parts` parts; false when one cannot be opened (and
// none is tried again for this connection).
bool EnsureReaders(Connection& conn, unsigned parts) {
    while (conn.readers.size() + 1 < parts) {
        auto reader = OpenReader(conn);
        if (!reader) {
            conn.readersFailed = true;
            conn.readers.clear();
            return false;
        }
        conn.readers.push_back(std::move(reader));
    }
    return true;
}

// The table's first and last rowid; false for an empty table or when they cannot be read.
bool RowidSpan(Connection& conn, const std::string& table, sqlite3_int64& first, sqlite3_int64& last) {
    const std::string quoted = QuoteIdentifier(table);
    // Each in a query of its own, which the engine answers from the ends of the table's tree; both
    // in one query would read every row.
    const std::string sql =
        "SELECT (SELECT min(_rowid_) FROM " + quoted + "), (SELECT max(_rowid_) FROM " + quoted + ")";
    sqlite3_stmt* stmt = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(conn.db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW &&
        sqlite3_column_type(stmt, 0) == SQLITE_INTEGER && sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
        first = sqlite3_column_int64(stmt, 0);
        last = sqlite3_column_int64(stmt, 1);
        ok = last >= first;
    }
    sqlite3_finalize(stmt);
    return ok;
}

// Whether the engine reads the part as one search of the table by rowid range, nothing else (no
// index, no sorting, no second table).
bool PlannedAsRowidRange(Connection& conn, const std::string& sql) {
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(conn.db, explain.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    int rows = 0;
    bool ok = true;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++rows;
        const auto* detail = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
        if (detail == nullptr || std::string_view(detail).find("USING INTEGER PRIMARY KEY") == std::string_view::npos ||
            std::string_view(detail).rfind("SEARCH TABLE ", 0) != 0)
            ok = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE && rows == 1 && ok;
}

// Whether the connection keeps a rollback journal: a write-ahead log would hold changes that
// readers without the connection's log index cannot see.
bool RollbackJournal(Connection& conn) {
    sqlite3_stmt* stmt = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(conn.db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        ok = mode != nullptr && !EqualsNoCase(mode, "wal");
    }
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace

std::shared_ptr<RowStore> ReadInParts(Connection& conn, const std::string& sql,
                                      const std::vector<std::string>& readableTables) {
    if (!conn.exclusive || !conn.key.known || conn.readersFailed || conn.db == nullptr) return nullptr;
    if (!sqlite3_get_autocommit(conn.db)) return nullptr;  // the file may not hold the changes yet
    const unsigned wanted = g_threads.load();
    unsigned parts = wanted != 0 ? wanted : std::min(kMaxParts, std::max(1u, std::thread::hardware_concurrency()));
    if (parts < 2) return nullptr;
    TableScan scan;
    if (!SplitTableScan(sql, scan) || !RollbackJournal(conn)) return nullptr;
    sqlite3_int64 first = 0;
    sqlite3_int64 last = 0;
    if (!RowidSpan(conn, scan.table, first, last)) return nullptr;
    const sqlite3_int64 span = last - first + 1;
    if (span <= 0) return nullptr;  // overflow of a table with rowids at both extremes
    parts = static_cast<unsigned>(std::min<sqlite3_int64>(parts, span / kMinRowsPerPart));
    if (parts < 2) return nullptr;

    // The statement of each part: its WHERE condition and the part's rowid range.
    const std::string_view text(sql);
    std::vector<std::string> texts(parts);
    for (unsigned p = 0; p < parts; ++p) {
        std::string range;
        const sqlite3_int64 from = first + span / parts * p;
        const sqlite3_int64 to = first + span / parts * (p + 1);
        if (p > 0) range = "_rowid_ >= " + std::to_string(from);
        if (p + 1 < parts) range += std::string(p > 0 ? " AND " : "") + "_rowid_ < " + std::to_string(to);
        if (scan.whereBody == std::string::npos)
            texts[p] = std::string(text.substr(0, scan.end)) + " WHERE " + range;
        else  // the line break ends a comment the condition may close with
            texts[p] = std::string(text.substr(0, scan.whereBody)) + " (" +
                       std::string(text.substr(scan.whereBody, scan.end - scan.whereBody)) + "\n) AND " + range;
    }
    if (!EnsureReaders(conn, parts)) return nullptr;

    std::vector<Statement> statements(parts);
    try {
        for (unsigned p = 0; p < parts; ++p) {
            Connection& on = p == 0 ? conn : *conn.readers[p - 1];
            PrepareTranslated(on, texts[p], readableTables, statements[p]);
            if (!PlannedAsRowidRange(conn, texts[p])) return nullptr;
        }
    } catch (const DbError&) {
        return nullptr;  // the whole statement, read at once, reports what is wrong
    }

    std::vector<std::shared_ptr<RowStore>> stores(parts);
    std::vector<std::exception_ptr> failures(parts);
    auto readPart = [&](unsigned p) {
        try {
            Connection& on = p == 0 ? conn : *conn.readers[p - 1];
            stores[p] = ReadRows(on, statements[p].get(), 0, false);
        } catch (...) {
            failures[p] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(parts - 1);
    try {
        for (unsigned p = 1; p < parts; ++p) threads.emplace_back(readPart, p);
    } catch (const std::system_error&) {
        // No thread to be had: the parts not started are read here.
        for (unsigned p = static_cast<unsigned>(threads.size()) + 1; p < parts; ++p) readPart(p);
    }
    readPart(0);
    for (std::thread& t : threads) t.join();
    for (unsigned p = 0; p < parts; ++p) statements[p].Reset();  // ends each part's read
    for (const auto& failure : failures)
        if (failure) return nullptr;

    auto store = ConcatStores(stores);
    store->Shrink();
    store->rowids.shrink_to_fit();
    ++g_partReads;
    return store;
}

void SetPartReadThreads(unsigned threads) { g_threads = threads; }
std::uint64_t PartReadCount() { return g_partReads.load(); }

}  // namespace orv::dbdetail

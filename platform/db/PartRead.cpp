// A large query read in parts at once: the table's rowids are cut into ranges, and the connection
// itself and its readers, each on a thread of its own, take the next range as they finish one, so
// that reading pages, decrypting them and storing their cells proceed side by side (and a thread
// the machine holds up holds up little). The ranges in rowid order give the rows one scan of the
// whole table gives, in the same order.
//
// The readers borrow the connection's lock (BorrowedLockVfsName): that is sound because the
// connection is exclusive, so no other program writes the file, and outside a transaction while it
// waits for the parts, so it writes nothing itself. They are keyed with the key the engine derived
// for the connection, which spares deriving it again.
#include <atomic>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

namespace {

constexpr unsigned kMaxThreads = 8;
constexpr sqlite3_int64 kMinRowsPerThread = 2048;
constexpr unsigned kRangesPerThread = 4;

std::atomic<unsigned> g_threads{0};
std::atomic<std::uint64_t> g_partReads{0};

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
    if (rc != SQLITE_OK || ExecOwnSql(reader->db, "PRAGMA cache_size=-256") != SQLITE_OK ||
        ExecOwnSql(reader->db, "SELECT count(*) FROM sqlite_master") != SQLITE_OK)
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
    unsigned threads = PartReadThreads();
    if (threads < 2) return nullptr;
    TableScan scan;
    if (!SplitTableScan(sql, scan) || !RollbackJournal(conn)) return nullptr;
    sqlite3_int64 first = 0;
    sqlite3_int64 last = 0;
    if (!RowidSpan(conn, scan.table, first, last)) return nullptr;
    const sqlite3_int64 span = last - first + 1;
    if (span <= 0) return nullptr;  // overflow of a table with rowids at both extremes
    threads = static_cast<unsigned>(std::min<sqlite3_int64>(threads, span / kMinRowsPerThread));
    if (threads < 2) return nullptr;

    // One statement for every range: the WHERE condition and the range's first and last rowid.
    const std::string_view text(sql);
    const std::string range = "_rowid_ BETWEEN ?1 AND ?2";
    const std::string partSql =
        scan.whereBody == std::string::npos
            ? std::string(text.substr(0, scan.end)) + " WHERE " + range
            // the line break ends a comment the condition may close with
            : std::string(text.substr(0, scan.whereBody)) + " (" +
                  std::string(text.substr(scan.whereBody, scan.end - scan.whereBody)) + "\n) AND " + range;
    if (!EnsureReaders(conn, threads)) return nullptr;
    std::vector<Statement> statements(threads);
    try {
        for (unsigned t = 0; t < threads; ++t)
            PrepareTranslated(t == 0 ? conn : *conn.readers[t - 1], partSql, readableTables, statements[t], 2);
    } catch (const DbError&) {
        return nullptr;  // the whole statement, read at once, reports what is wrong
    }
    if (!PlannedAsRowidRange(conn, partSql)) return nullptr;

    // The ranges: the first and the last open to the ends, so that every row is in one.
    const unsigned ranges = threads * kRangesPerThread;
    std::vector<sqlite3_int64> starts(ranges + 1);
    for (unsigned r = 0; r < ranges; ++r) starts[r] = first + span / ranges * r;
    starts[0] = std::numeric_limits<sqlite3_int64>::min();
    std::vector<std::shared_ptr<RowStore>> stores(ranges);
    std::atomic<unsigned> next{0};
    std::atomic<bool> failed{false};
    try {
        RunOnThreads(threads, [&](unsigned t) {
            Connection& on = t == 0 ? conn : *conn.readers[t - 1];
            sqlite3_stmt* stmt = statements[t].get();
            try {
                for (unsigned r; !failed && (r = next++) < ranges;) {
                    sqlite3_reset(stmt);
                    sqlite3_bind_int64(stmt, 1, starts[r]);
                    sqlite3_bind_int64(stmt, 2, r + 1 < ranges ? starts[r + 1] - 1
                                                               : std::numeric_limits<sqlite3_int64>::max());
                    stores[r] = ReadRows(on, stmt, 0, false);
                }
            } catch (...) {
                failed = true;
                throw;
            }
            sqlite3_reset(stmt);  // ends this connection's read
        });
    } catch (...) {
        return nullptr;  // any failure: the whole statement, read at once, meets it again
    }

    auto store = ConcatStores(stores, threads);
    store->Shrink();
    store->rowids.shrink_to_fit();
    ++g_partReads;
    return store;
}

void RunOnThreads(unsigned threads, const std::function<void(unsigned)>& work) {
    std::vector<std::exception_ptr> failures(std::max(threads, 1u));
    auto run = [&](unsigned t) {
        try {
            work(t);
        } catch (...) {
            failures[t] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    unsigned started = 1;
    try {
        for (; started < threads; ++started) helpers.emplace_back(run, started);
    } catch (const std::system_error&) {
        // No more threads: the rest run here.
    }
    run(0);
    for (unsigned t = started; t < threads; ++t) run(t);
    for (std::thread& helper : helpers) helper.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void SetPartReadThreads(unsigned threads) { g_threads = threads; }

unsigned PartReadThreads() {
    const unsigned wanted = g_threads.load();
    return wanted != 0 ? wanted : std::min(kMaxThreads, std::max(1u, std::thread::hardware_concurrency()));
}
std::uint64_t PartReadCount() { return g_partReads.load(); }

}  // namespace orv::dbdetail

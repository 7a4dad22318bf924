#pragma once
// Internals shared by Database, Recordset and the query bridge. Not for callers outside
// platform/db.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"

namespace orv::dbdetail {

// ASCII case folding: the catalogue's names and codes compare without regard to case.
inline char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool EqualsNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);

struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        std::size_t h = 1469598103934665603ull;
        for (char c : s) h = (h ^ static_cast<unsigned char>(FoldCase(c))) * 1099511628211ull;
        return h;
    }
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return EqualsNoCase(a, b); }
};

// The columns of a record set, with a name lookup built once.
struct FieldSet {
    std::vector<std::string> names;
    std::vector<bool> numeric;  // table record sets: the column has a numeric declared type
    std::vector<bool> notNull;  // table record sets: the column requires a value
    std::unordered_map<std::string, int, NoCaseHash, NoCaseEqual> byName;

    void Add(std::string name) {
        int ordinal = static_cast<int>(names.size());
        byName.emplace(name, ordinal);  // a repeated name keeps its first column
        names.push_back(std::move(name));
    }
    int Find(std::string_view name) const {
        auto it = byName.find(name);
        return it == byName.end() ? -1 : it->second;
    }
};

struct RowStore;

// What a rollback must undo in the rows held in memory.
struct UndoEntry {
    enum class Kind { Added, Deleted, Edited };
    std::weak_ptr<RowStore> store;
    Kind kind;
    std::size_t row;
    std::vector<FieldValue> old;
};

// One open SQLite connection with its transaction state.
struct Connection {
    sqlite3* db = nullptr;
    std::string path;
    bool readOnly = false;
    bool exclusive = false;
    bool inTransaction = false;
    std::vector<UndoEntry> undo;

    // Set by the Jet functions when they fail, so the caller reports the run-time error number.
    int functionError = 0;
    std::string functionMessage;

    ~Connection() { Close(); }
    void Close() {
        if (db) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }
    sqlite3* Handle() const {
        if (!db) throw DbError(dberr::ObjectNotSet, "The database \"" + path + "\" is closed.");
        return db;
    }
};

// The rows of a record set, shared by the set and its clones.
struct RowStore : std::enable_shared_from_this<RowStore> {
    std::shared_ptr<const FieldSet> fields;
    std::size_t ncol = 0;
    // Rows in blocks of kBlockRows, so that adding rows never moves the ones already held (and
    // references to their values stay valid).
    static constexpr std::size_t kBlockShift = 8, kBlockRows = std::size_t(1) << kBlockShift;
    std::vector<std::unique_ptr<FieldValue[]>> blocks;
    std::vector<std::int64_t> rowids;   // table record sets: the row's rowid
    std::vector<bool> deleted;          // empty until the first deletion
    std::size_t rowCount = 0;           // rows ever held, deleted ones included
    std::size_t liveCount = 0;
    std::size_t deletedCount = 0;
    std::uint64_t version = 0;          // changes whenever rows change

    // Write-through, for table record sets.
    std::shared_ptr<Connection> conn;
    std::string table;
    bool writable = false;

    // Sorted row orders for Seek, by column.
    struct SeekOrder {
        std::uint64_t version = ~0ull;
        std::vector<std::uint32_t> rows;
    };
    std::unordered_map<int, SeekOrder> seekOrders;

    const FieldValue* Row(std::size_t r) const {
        return blocks[r >> kBlockShift].get() + (r & (kBlockRows - 1)) * ncol;
    }
    FieldValue* Row(std::size_t r) { return blocks[r >> kBlockShift].get() + (r & (kBlockRows - 1)) * ncol; }
    // Makes room for one more row (all Null) and returns it; the caller counts it.
    FieldValue* AppendRow() {
        if ((rowCount >> kBlockShift) >= blocks.size())
            blocks.emplace_back(new FieldValue[kBlockRows * (ncol ? ncol : 1)]);
        return Row(rowCount);
    }
    bool IsDeleted(std::size_t r) const { return deletedCount != 0 && r < deleted.size() && deleted[r]; }
    void MarkDeleted(std::size_t r, bool on) {
        if (deleted.size() < rowCount) deleted.resize(rowCount, false);
        if (deleted[r] == on) return;
        deleted[r] = on;
        if (on) {
            ++deletedCount;
            --liveCount;
        } else {
            --deletedCount;
            ++liveCount;
        }
        ++version;
    }
};

// Reads every row of a prepared statement into a new store; the first skipColumns columns
// (a rowid) go to rowids instead.
std::shared_ptr<RowStore> ReadRows(Connection& conn, sqlite3_stmt* stmt, int skipColumns);

// Reads the current row of a stepped statement into values.
void ReadRowValues(sqlite3_stmt* stmt, int firstColumn, int count, FieldValue* out);

// Binds a value to a statement parameter (1-based).
void BindValue(Connection& conn, sqlite3_stmt* stmt, int index, const FieldValue& value);

// Raises the DbError for a failed SQLite call, naming what was being done.
[[noreturn]] void RaiseEngineError(Connection& conn, int rc, const std::string& what);

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement() = default;
    Statement(Connection& conn, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() {
        if (m_stmt) sqlite3_finalize(m_stmt);
    }
    sqlite3_stmt* get() const { return m_stmt; }
    sqlite3_stmt** out() { return &m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Quotes a name as an SQL identifier.
std::string QuoteIdentifier(std::string_view name);

// Registers the Jet functions and the Jet LIKE on a new connection (QueryBridge.cpp).
void RegisterJetFunctions(Connection& conn);

// Prepares a Jet-dialect SELECT under the bridge's rules (QueryBridge.cpp).
void PrepareBridgeQuery(Connection& conn, std::string_view jetSql,
                        const std::vector<std::string>& readableTables, Statement& out);

}  // namespace orv::dbdetail

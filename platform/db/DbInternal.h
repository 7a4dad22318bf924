#pragma once
// Internals shared by Database, Recordset and the query bridge. Not for callers outside
// platform/db.
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Strings.h"

namespace orv::dbdetail {

// ASCII case folding, for SQL keywords and identifiers.
inline char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// The catalogue's names and codes compare without regard to case, Unicode-aware (Strings.h).
inline bool EqualsNoCase(std::string_view a, std::string_view b) { return orv::EqualsNoCase(a, b); }
inline int CompareNoCase(std::string_view a, std::string_view b) { return orv::CompareNoCase(a, b); }

struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return HashNoCase(s); }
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

struct Connection;
// Called as a connection closes: when its file was moved aside or replaced since the open, the
// journal at its path is left as it is, which the engine would otherwise delete by name on
// closing (a journal now beside another file, or that file's own).
void KeepJournalOfMovedFile(Connection& conn);

// One open SQLite connection with its transaction state.
struct Connection {
    sqlite3* db = nullptr;
    std::string path;
    bool readOnly = false;
    bool exclusive = false;
    bool inTransaction = false;
    std::vector<UndoEntry> undo;
    // Set when a commit was refused because the file was no longer the one at `path`.
    bool refusedMovedCommit = false;
    // The file was found at `path` before the first change of the transaction in progress
    // (BeginTrans); its later changes are not checked again (RefuseChangeToMovedFile).
    bool unmovedInTransaction = false;

    // Set by the Jet functions when they fail, so the caller reports the run-time error number.
    int functionError = 0;
    std::string functionMessage;

    ~Connection() { Close(); }
    void Close() {
        if (db) {
            KeepJournalOfMovedFile(*this);
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }
    sqlite3* Handle() const {
        if (!db) throw DbError(dberr::ObjectNotSet, "The database \"" + path + "\" is closed.");
        return db;
    }
};

// Text bytes of a row store, each text once, in blocks that never move: a view of a text stays
// valid while the store lives. A text is found by a 32-bit handle (block and offset). A store
// whose rows are copied from another shares its blocks (SharedCopy).
class TextArena {
public:
    std::uint32_t Add(std::string_view text);
    std::string_view Get(std::uint32_t handle) const {
        const char* p = m_blocks[handle >> kOffsetBits].get() + (handle & kOffsetMask);
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        return std::string_view(p + sizeof n, n);
    }
    std::size_t Bytes() const { return m_bytes; }
    // An arena over the same blocks, in which every handle of this one gives the same text. It
    // never writes into a block it shares: a text added to it goes into a new block.
    TextArena SharedCopy() const {
        TextArena copy;
        copy.m_blocks = m_blocks;
        copy.m_used = copy.m_capacity = m_capacity;
        copy.m_bytes = m_bytes;
        return copy;
    }

private:
    friend struct RowStore;
    static constexpr unsigned kOffsetBits = 16;
    static constexpr std::uint32_t kOffsetMask = (std::uint32_t(1) << kOffsetBits) - 1;
    static constexpr std::size_t kMaxBlock = std::size_t(1) << kOffsetBits;
    std::vector<std::shared_ptr<char[]>> m_blocks;
    std::size_t m_used = 0;      // bytes used in the last block
    std::size_t m_capacity = 0;  // size of the last block
    std::size_t m_bytes = 0;     // bytes of every block
};

// One column of a row store. Each cell takes 4 bytes while the column's values fit (whole numbers
// of 32 bits, doubles that are a short decimal or that a float holds exactly, text handles) and 8
// bytes once one does not; Null is a bit. The kind of the cells is the column's, or one byte per
// cell in the rare column that holds values of several kinds.
struct Column {
    // Decimal: a double that is the nearest to m / 10^k, held as m (28 bits) and k (4 bits); the
    // division gives back exactly that double.
    enum class Kind : std::uint8_t { None, Integer, Float, Double, Text, Decimal };

    Kind kind = Kind::None;  // of every non-Null cell while the column is not mixed
    bool wide = false;
    bool mixed = false;
    std::vector<std::uint32_t> narrow;
    std::vector<std::uint64_t> wideCells;
    std::vector<std::uint8_t> kinds;  // mixed columns only
    std::vector<std::uint64_t> nulls;  // one bit per row

    // Texts of the column met lately, by a hash of their bytes: a text met again (a maker, a
    // status, a formula code) takes the handle it has rather than new bytes.
    static constexpr std::size_t kRecentTexts = 64;
    std::unique_ptr<std::uint32_t[]> recentTexts;  // handle + 1, 0 for none

    std::size_t Size() const { return wide ? wideCells.size() : narrow.size(); }
    bool IsNull(std::size_t r) const { return (nulls[r >> 6] >> (r & 63)) & 1u; }
    Kind KindAt(std::size_t r) const { return mixed ? static_cast<Kind>(kinds[r]) : kind; }
    std::uint64_t Bits(std::size_t r) const { return wide ? wideCells[r] : narrow[r]; }

    std::uint8_t decimalsHint = 0;  // the decimals of the column's last decimal cell

    // Writes row r (appending when r is the column's size). Appending a cell of the column's own
    // kind, every cell of a read, is the quick path.
    void Put(std::size_t r, Kind k, std::uint64_t bits, bool needsWide) {
        if (!mixed && kind == k && r == Size()) {
            if (!wide && !needsWide) {
                narrow.push_back(static_cast<std::uint32_t>(bits));
                if ((r & 63) == 0) nulls.push_back(0);
                return;
            }
            if (wide && k == Kind::Double) {
                wideCells.push_back(bits);
                if ((r & 63) == 0) nulls.push_back(0);
                return;
            }
        }
        PutSlow(r, k, bits, needsWide);
    }
    void PutNull(std::size_t r) {
        if (!mixed && r == Size()) {
            if (wide)
                wideCells.push_back(0);
            else
                narrow.push_back(0);
            if ((r & 63) == 0) nulls.push_back(0);
            nulls[r >> 6] |= std::uint64_t(1) << (r & 63);
            return;
        }
        PutNullSlow(r);
    }
    // A number written as a read writes it: whole numbers in 4 bytes while they fit; doubles as
    // decimals or floats where either gives the double back.
    void PutInteger(std::size_t r, std::int64_t value);
    void PutDouble(std::size_t r, double value);
    void Widen();
    void Shrink();
    static double DecimalValue(std::uint32_t bits) {
        static constexpr double kPowersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const auto m = static_cast<std::int32_t>(bits) >> 4;  // arithmetic shift keeps the sign
        return static_cast<double>(m) / kPowersOfTen[bits & 15u];
    }
    std::size_t Bytes() const;

private:
    void PutSlow(std::size_t r, Kind k, std::uint64_t bits, bool needsWide);
    void PutNullSlow(std::size_t r);
    void SetNullBit(std::size_t r, bool on);
    void Store(std::size_t r, std::uint64_t bits);
    void SetKind(std::size_t r, Kind k);
};

// Turns the cells of a store back into values, written straight into the value's bytes: this is
// every field read of a record set.
class ValueReader {
public:
    // The value of a cell; a text longer than a value holds inline is a view into the store.
    [[gnu::always_inline]] static void Read(const Column& column, const TextArena& texts, std::size_t r,
                                            FieldValue& out) {
        if (column.IsNull(r)) {
            out.Release();
            return;
        }
        const std::uint64_t bits = column.Bits(r);
        switch (column.KindAt(r)) {
            case Column::Kind::Integer:
                SetNumber(out, FieldValue::kInteger,
                          column.wide ? static_cast<std::int64_t>(bits)
                                      : static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))));
                return;
            case Column::Kind::Float:
                SetNumber(out, FieldValue::kDouble, static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
                return;
            case Column::Kind::Decimal:
                SetNumber(out, FieldValue::kDouble, Column::DecimalValue(static_cast<std::uint32_t>(bits)));
                return;
            case Column::Kind::Double: SetNumber(out, FieldValue::kDouble, std::bit_cast<double>(bits)); return;
            case Column::Kind::Text: out.AssignView(texts.Get(static_cast<std::uint32_t>(bits))); return;
            default: out.Release(); return;
        }
    }

private:
    template <class T>
    static void SetNumber(FieldValue& out, std::uint8_t kind, T number) {
        out.Release();
        std::memcpy(out.m_buf, &number, sizeof number);
        out.m_buf[FieldValue::kMeta] = kind;
    }
};

// The rows of a record set, shared by the set and its clones: every row once, by column.
struct RowStore : std::enable_shared_from_this<RowStore> {
    std::shared_ptr<const FieldSet> fields;
    std::size_t ncol = 0;
    std::vector<Column> columns;
    TextArena texts;
    std::vector<std::int64_t> rowids;   // table record sets: the row's rowid
    std::vector<bool> deleted;          // empty until the first deletion
    std::size_t rowCount = 0;           // rows ever held, deleted ones included
    std::size_t liveCount = 0;
    std::size_t deletedCount = 0;
    std::uint64_t version = 0;          // changes whenever rows change
    bool blobsRead = false;             // a read met a blob (kept as its bytes, as a text)

    // A dynaset of every row of a table (read in the table's order, with its rowids): the
    // connection it was read on, the table, and the connection's count of changed rows then, so
    // that a later statement over the same table can take its rows from here (SelectFromHeld).
    std::weak_ptr<Connection> wholeTableOf;
    std::string wholeTable;
    std::int64_t changesAtRead = -1;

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

    void SetColumnCount(std::size_t n) {
        ncol = n;
        columns.clear();
        columns.resize(n);
    }
    // Writes one cell of row r (r = rowCount appends; the caller counts the row once every
    // column of it is written). An edited text is added anew: its old bytes stay until the
    // store goes.
    void Put(std::size_t r, std::size_t c, const FieldValue& value);
    void PutNull(std::size_t r, std::size_t c) { columns[c].PutNull(r); }
    void PutInteger(std::size_t r, std::size_t c, std::int64_t value);
    void PutDouble(std::size_t r, std::size_t c, double value);
    void PutText(std::size_t r, std::size_t c, std::string_view text);
    void PutRow(std::size_t r, const FieldValue* values) {
        for (std::size_t c = 0; c < ncol; ++c) Put(r, c, values[c]);
    }
    // The value of a cell, read into out (a long text as a view into the store).
    [[gnu::always_inline]] void Read(std::size_t r, std::size_t c, FieldValue& out) const {
        ValueReader::Read(columns[c], texts, r, out);
    }
    // Puts the rows in a new order: row i becomes the old row order[i]. For a store just read;
    // the columns are shared out among `threads` threads.
    void Reorder(const std::vector<std::uint32_t>& order, unsigned threads = 1);
    // A new store of the rows of `from` at the positions given, in that order: the same columns
    // and values (the texts shared with `from`), with their rowids when `from` keeps them.
    // The columns are shared out among `threads` threads.
    static std::shared_ptr<RowStore> Gather(const RowStore& from, const std::vector<std::uint32_t>& rows,
                                            unsigned threads = 1);
    // A row as values of their own, for the undo of an edit.
    std::vector<FieldValue> CopyRow(std::size_t r) const;
    // Gives back the room the columns grew into while rows were read.
    void Shrink() {
        for (Column& column : columns) column.Shrink();
    }
    // Bytes of the rows held (cells, Null bits, texts).
    std::size_t Bytes() const;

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

// Values of a store's cells read for a cursor, one per column, each kept until the same column is
// read on another row or the rows change: the references a record set hands out point here.
struct ValueSlots {
    const RowStore* store = nullptr;
    std::uint64_t version = 0;
    std::vector<FieldValue> values;
    std::vector<std::size_t> rows;  // row + 1 read into each slot, 0 for none

    [[gnu::always_inline]] const FieldValue& Get(const RowStore& s, std::size_t r, std::size_t c) {
        if (store != &s || version != s.version || values.size() != s.ncol) [[unlikely]]
            Reset(s);
        if (rows[c] != r + 1) {
            s.Read(r, c, values[c]);
            rows[c] = r + 1;
        }
        return values[c];
    }
    [[gnu::noinline]] void Reset(const RowStore& s) {
        store = &s;
        version = s.version;
        values.assign(s.ncol, FieldValue());
        rows.assign(s.ncol, 0);
    }
};

// Reads every row of a prepared statement into a new store; the first skipColumns columns
// (a rowid) go to rowids instead.
std::shared_ptr<RowStore> ReadRows(Connection& conn, sqlite3_stmt* stmt, int skipColumns, bool shrink = true);

// Runs work(0) .. work(threads - 1) at once, work(0) on this thread and the others each on a
// thread of its own (on this one, in turn, when no thread can be had), and waits for all; then
// raises the first exception any of them raised.
void RunOnThreads(unsigned threads, const std::function<void(unsigned)>& work);
// The threads a large read is put in order with: as many as the machine has, up to eight.
unsigned SortThreads();

// Reads the current row of a stepped statement into values.
void ReadRowValues(sqlite3_stmt* stmt, int firstColumn, int count, FieldValue* out);

// Binds a value to a statement parameter (1-based).
void BindValue(Connection& conn, sqlite3_stmt* stmt, int index, const FieldValue& value);

// Runs SQL of the layer's own (no rows wanted), giving the SQLite result code.
inline int ExecOwnSql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Raises the error of a file whose page fails its check (3049), naming the file.
[[noreturn]] void RaiseDamaged(const std::string& path);
// Raises the DbError for a failed SQLite call, naming what was being done.
[[noreturn]] void RaiseEngineError(Connection& conn, int rc, const std::string& what);
// Called before a statement that may change the file runs: raises 3027, the file moved or
// replaced, when the file at the connection's path is no longer the one it opened. The engine
// checks this only when it makes the journal, which in exclusive mode stays open from the first
// change on, at the path beside the file: without this check a later change would write that
// journal beside the file now at the path. Within a transaction only its first change is checked.
void RefuseChangeToMovedFile(Connection& conn);

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement() = default;
    Statement(Connection& conn, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Reset(); }
    void Reset() {
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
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

// Prepares a Jet-dialect SELECT under the bridge's rules (QueryBridge.cpp). With `order`, a
// statement that ends in ORDER BY a list of its result columns is prepared without that clause
// and `order` receives the terms for SortRows; otherwise `order` is left empty.
struct MemoryOrderTerm {
    int column;  // in the result
    bool descending;
    bool noCase;  // the column's collation is NOCASE, else BINARY
};
void PrepareBridgeQuery(Connection& conn, std::string_view jetSql,
                        const std::vector<std::string>& readableTables, Statement& out,
                        std::vector<MemoryOrderTerm>* order = nullptr, int parameterCount = 0);

// The ORDER BY of a statement (MemoryOrder.cpp). A name of the ORDER BY list, as written.
struct OrderName {
    std::string name;
    bool descending;
};
// Splits a SELECT (not compound, no LIMIT) whose last clause at depth 0 is ORDER BY plain names,
// each with ASC or DESC, into the text before the clause and the names; false for anything else.
bool SplitTrailingOrderBy(std::string_view sql, std::string& head, std::vector<OrderName>& names);
// The names as result columns of the prepared statement, each with its column's collation; false
// when one is no result column, names two, is computed, or has a collation other than BINARY and
// NOCASE.
bool ResolveMemoryOrder(sqlite3* db, sqlite3_stmt* stmt, const std::vector<OrderName>& names,
                        std::vector<MemoryOrderTerm>& terms);
// A Jet SELECT of the form SELECT [ALL] * FROM table [WHERE ...] [ORDER BY names] [;], prepared
// under the bridge's rules as two statements (QueryBridge.cpp): `rows`, the statement without its
// ORDER BY, whose columns are those of the table; and `keys`, the same with rowid in place of *.
// `order` receives the ORDER BY terms as SortRows takes them. False, with nothing prepared, for a
// statement of another form or an order SortRows cannot follow; an error in the statement raises
// as OpenRecordset would raise it.
bool PrepareWholeTableQuery(Connection& conn, std::string_view jetSql, const std::vector<std::string>& readableTables,
                            std::string& table, Statement& rows, Statement& keys, std::vector<MemoryOrderTerm>& order);
// Finds the form above in a statement without ORDER BY: the table's name and the place of the *.
bool FindWholeTableSelect(std::string_view sql, std::string& table, std::size_t& starAt);
// Puts the rows of a freshly read store in the terms' order as the engine would (Null, then
// numbers by value, then texts by collation); rows of equal keys keep their order.
void SortRows(RowStore& store, const std::vector<MemoryOrderTerm>& terms, unsigned threads = 1);
// The same order over some rows of a store: puts the row positions (each row once) in the terms'
// order, positions of equal keys keeping their order.
void SortPositions(const RowStore& store, std::vector<std::uint32_t>& positions, const std::vector<MemoryOrderTerm>& terms);

}  // namespace orv::dbdetail

/*
 * Keeps a query's rows in a shared in-memory row store and moves a cursor over them, with finds,
 * seeks on an index, and edits written back to the table. RecordsetBuilder fills a store row by
 * row and hands it to a Recordset. A Recordset holds a place (before first, on a row, after last)
 * and a store row index that counts deleted rows too, while positions count live rows only. Clones
 * share the store, so a delete through one is seen by all, while Ordered gathers a new store.
 * Edits wait in a buffer between AddNew or Edit and Update, which writes the changed fields by
 * rowid, reads the row back into the store, bumps its version and logs an undo entry inside a
 * transaction.
 */
#include "platform/db/Recordset.h"

#include <algorithm>

#include "platform/db/DbInternal.h"
#include "platform/runtime/NumberParse.h"

namespace orv {

using dbdetail::RowStore;

namespace {

// Creates the slot set on first use; a Recordset keeps separate sets for the current row, for
// reads by position and for finds.
dbdetail::ValueSlots& SlotsOf(std::unique_ptr<dbdetail::ValueSlots>& slots) {
    if (!slots) slots = std::make_unique<dbdetail::ValueSlots>();
    return *slots;
}

[[noreturn]] void NoCurrentRecord() { throw DbError(dberr::NoCurrentRecord, "No current record."); }

[[noreturn]] void UnknownField(std::string_view name) {
    throw DbError(dberr::ItemNotFound, "The record set has no field \"" + std::string(name) + "\".");
}

[[noreturn]] void BadOrdinal(int ordinal) {
    throw DbError(dberr::ItemNotFound, "The record set has no field at position " + std::to_string(ordinal) + ".");
}

// Order of keys for Seek: Null first, then numbers by value, then texts without case.
int CompareKeys(const FieldValue& a, const FieldValue& b) {
    // Ranks decide first: Null 0, number 1, text 2, so Null sorts before 5 and 5 before "abc"
    // whatever the values.
    int ra = a.IsNull() ? 0 : a.IsNumeric() ? 1 : 2;
    int rb = b.IsNull() ? 0 : b.IsNumeric() ? 1 : 2;
    if (ra != rb) return ra < rb ? -1 : 1;
    // Two Nulls compare equal.
    if (ra == 0) return 0;
    if (ra == 2) return dbdetail::CompareNoCase(a.TextView(), b.TextView());
    // Two integers compare exactly; as doubles, 9007199254740993 and 9007199254740992 would
    // compare equal.
    if (a.GetKind() == FieldValue::Kind::Integer && b.GetKind() == FieldValue::Kind::Integer) {
        auto x = a.RawInteger(), y = b.RawInteger();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    double x = a.ToDouble(), y = b.ToDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

// ---- RecordsetBuilder ----

RecordsetBuilder::RecordsetBuilder(const std::vector<std::string>& names) : m_names(names) { Start(); }

// Gives the builder a fresh, empty store with the field set built from the names; Finish calls it
// again so the builder can go on to a next set.
void RecordsetBuilder::Start() {
    m_store = std::make_shared<RowStore>();
    auto fields = std::make_shared<dbdetail::FieldSet>();
    for (const std::string& name : m_names) fields->Add(name);
    m_store->fields = std::move(fields);
    m_store->SetColumnCount(m_names.size());
}

RecordsetBuilder::~RecordsetBuilder() = default;

int RecordsetBuilder::FieldCount() const { return static_cast<int>(m_store->ncol); }

// A row must carry exactly one value per column; a mismatch raises before the store is touched.
void RecordsetBuilder::AddRow(const std::vector<FieldValue>& values) {
    RowStore& store = *m_store;
    if (values.size() != store.ncol)
        throw DbError(dberr::ItemNotFound, "A row of " + std::to_string(values.size()) + " values for " +
                                               std::to_string(store.ncol) + " columns.");
    // Rows are appended at rowCount, and since none is deleted here, rowCount and liveCount grow
    // together.
    store.PutRow(store.rowCount, values.data());
    ++store.rowCount;
    ++store.liveCount;
}

// The finished store goes to a Dynaset, which lands on its first row when there is one; Start then
// leaves the builder with a new store, never the one handed out.
Recordset RecordsetBuilder::Finish(std::string source) {
    m_store->Shrink();
    Recordset rows(std::move(m_store), RecordsetType::Dynaset, std::move(source));
    Start();
    return rows;
}

// ---- RowView and find helpers ----

int RowView::FieldCount() const { return static_cast<int>(m_fields->names.size()); }

// No range check here: a store-backed view reads through its slots, a buffer view indexes the
// plain array; operator[] and Field do the checking.
const FieldValue& RowView::At(int ordinal) const {
    if (m_store) return m_slots->Get(*m_store, m_storeRow, static_cast<std::size_t>(ordinal));
    return m_row[ordinal];
}

const FieldValue& RowView::operator[](int ordinal) const {
    if (ordinal < 0 || ordinal >= FieldCount()) BadOrdinal(ordinal);
    return At(ordinal);
}

const FieldValue& RowView::Field(std::string_view name) const {
    int ordinal = m_fields->Find(name);
    if (ordinal < 0) UnknownField(name);
    return At(ordinal);
}

// Negative when the name is absent, as Field and FieldLookup test.
int RowView::Ordinal(std::string_view name) const { return m_fields->Find(name); }

namespace find {

namespace {
// Looks a field up once per column list rather than once per row.
class FieldLookup {
public:
    // Caches the ordinal keyed by the row's column-list pointer, so it is looked up again only
    // when a row with another column list comes by.
    explicit FieldLookup(std::string name) : m_name(std::move(name)) {}
    const FieldValue& operator()(const RowView& row) {
        if (row.Columns() != m_columns) {
            m_ordinal = row.Ordinal(m_name);
            // An unknown field raises at the first row tested, not when the predicate is built.
            if (m_ordinal < 0) UnknownField(m_name);
            m_columns = row.Columns();
        }
        return row[m_ordinal];
    }

private:
    std::string m_name;
    const void* m_columns = nullptr;
    int m_ordinal = -1;
};
}  // namespace

// A text value goes to the case-insensitive text comparison; any other is compared as a number.
RowPredicate FieldEquals(std::string field, FieldValue value) {
    if (value.IsText()) return TextEqualsNoCase(std::move(field), std::string(value.TextView()));
    return [lookup = FieldLookup(std::move(field)), value = std::move(value)](const RowView& row) mutable {
        const FieldValue& v = lookup(row);
        // Null on either side never matches, so FieldEquals(f, Null) finds nothing.
        if (v.IsNull() || value.IsNull()) return false;
        if (v.IsNumeric()) return v == value;
        // A text field matches a number only when it reads as one: "12.0" matches 12, "12a"
        // matches nothing.
        return IsNumeric(v.TextView()) && CDbl(v.TextView()) == value.ToDouble();
    };
}

RowPredicate TextEqualsNoCase(std::string field, std::string text) {
    return [lookup = FieldLookup(std::move(field)), text = std::move(text)](const RowView& row) mutable {
        const FieldValue& v = lookup(row);
        if (v.IsNull()) return false;
        if (v.IsText()) return dbdetail::EqualsNoCase(v.TextView(), text);
        // Values that are neither Null nor text compare by their text form, so the number 5
        // matches "5".
        return dbdetail::EqualsNoCase(v.ToText(), text);
    };
}

RowPredicate And(RowPredicate a, RowPredicate b) {
    // b is not called once a returns false.
    return [a = std::move(a), b = std::move(b)](const RowView& row) { return a(row) && b(row); };
}

}  // namespace find

// ---- Recordset ----

Recordset::Recordset() = default;
Recordset::Recordset(Recordset&& other) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept = default;
Recordset::~Recordset() = default;

// Lands on the first live row when there is one, without calling any move observer.
Recordset::Recordset(std::shared_ptr<RowStore> store, RecordsetType type, std::string source)
    : m_store(std::move(store)), m_type(type), m_source(std::move(source)) {
    long first = NextLive(-1, 1);
    if (first >= 0) {
        m_place = Place::OnRow;
        m_row = static_cast<std::size_t>(first);
    }
}

// Assigning an empty set drops this set's share of the store, its edit buffer, index and observer.
void Recordset::Close() {
    *this = Recordset();
}

// Almost every member goes through Store, so a closed set raises ObjectNotSet rather than reading
// a null store.
const RowStore& Recordset::Store() const {
    if (!m_store) throw DbError(dberr::ObjectNotSet, "The record set is not open.");
    return *m_store;
}

RowStore& Recordset::Store() {
    if (!m_store) throw DbError(dberr::ObjectNotSet, "The record set is not open.");
    return *m_store;
}

// Only a Table set over a writable store is updatable; Dynasets, Ordered ones among them, never
// are.
bool Recordset::Updatable() const {
    return m_store && m_type == RecordsetType::Table && m_store->writable;
}

int Recordset::FieldCount() const { return static_cast<int>(Store().ncol); }

const std::string& Recordset::FieldName(int ordinal) const {
    const auto& names = Store().fields->names;
    if (ordinal < 0 || ordinal >= static_cast<int>(names.size())) BadOrdinal(ordinal);
    return names[static_cast<std::size_t>(ordinal)];
}

int Recordset::FieldOrdinal(std::string_view name) const { return Store().fields->Find(name); }

int Recordset::ResolveOrdinal(std::string_view name) const {
    int ordinal = Store().fields->Find(name);
    if (ordinal < 0) UnknownField(name);
    return ordinal;
}

bool Recordset::OnLiveRow() const {
    return m_store && m_place == Place::OnRow && !m_store->IsDeleted(m_row);
}

// Off a row raises NoCurrentRecord; on a row deleted since (the cursor stays on it after Delete)
// raises RecordDeleted.
std::size_t Recordset::CurrentStoreRow() const {
    const RowStore& store = Store();
    if (m_place != Place::OnRow) NoCurrentRecord();
    if (store.IsDeleted(m_row)) throw DbError(dberr::RecordDeleted, "The current record has been deleted.");
    return m_row;
}

const FieldValue& Recordset::Field(std::string_view name) const {
    int ordinal = ResolveOrdinal(name);
    // During AddNew or Edit, fields read from the buffer, so a value set is seen before Update and
    // the store row is not read.
    if (m_editMode != EditMode::None) return m_buffer[static_cast<std::size_t>(ordinal)];
    return SlotsOf(m_currentSlots).Get(*m_store, CurrentStoreRow(), static_cast<std::size_t>(ordinal));
}

const FieldValue& Recordset::Field(int ordinal) const {
    const RowStore& store = Store();
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= store.ncol) BadOrdinal(ordinal);
    if (m_editMode != EditMode::None) return m_buffer[static_cast<std::size_t>(ordinal)];
    return SlotsOf(m_currentSlots).Get(store, CurrentStoreRow(), static_cast<std::size_t>(ordinal));
}

RowView Recordset::CurrentRow() const {
    const RowStore& store = Store();
    // In edit mode the view is over the buffer and holds no store row.
    if (m_editMode != EditMode::None) return RowView(store.fields.get(), m_buffer.data());
    return RowView(store.fields.get(), &store, CurrentStoreRow(), &SlotsOf(m_currentSlots));
}

// Reads by live position without moving the cursor or calling the observer.
const FieldValue& Recordset::ValueAt(long position, int ordinal) const {
    if (ordinal < 0 || ordinal >= FieldCount()) BadOrdinal(ordinal);
    return SlotsOf(m_positionSlots).Get(*m_store, PositionToRow(position), static_cast<std::size_t>(ordinal));
}

// Fills the vector with the column's live values in store order, sized to liveCount first.
void Recordset::ReadColumn(int ordinal, std::vector<FieldValue>& values) const {
    const RowStore& store = Store();
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= store.ncol) BadOrdinal(ordinal);
    const auto column = static_cast<std::size_t>(ordinal);
    values.resize(store.liveCount);
    std::size_t position = 0;
    for (std::size_t r = 0; r < store.rowCount && position < values.size(); ++r)
        if (!store.IsDeleted(r)) store.Read(r, column, values[position++]);
}

// Steps from from + step in the given direction: (-1, 1) finds the first live row, (rowCount, -1)
// the last; -1 when none is left.
long Recordset::NextLive(long from, int step) const {
    const RowStore& store = Store();
    long n = static_cast<long>(store.rowCount);
    for (long i = from + step; i >= 0 && i < n; i += step)
        if (!store.IsDeleted(static_cast<std::size_t>(i))) return i;
    return -1;
}

// Positions count live rows only; with nothing deleted they equal store rows, else a scan counts
// them. Rows 0 to 3 with row 1 deleted: position 2 is reached at row 3.
std::size_t Recordset::PositionToRow(long position) const {
    const RowStore& store = Store();
    if (position < 0 || position >= static_cast<long>(store.liveCount)) NoCurrentRecord();
    if (store.deletedCount == 0) return static_cast<std::size_t>(position);
    long seen = -1;
    for (std::size_t r = 0; r < store.rowCount; ++r)
        if (!store.IsDeleted(r) && ++seen == position) return r;
    NoCurrentRecord();
}

// With no rows both are true, unless the cursor still stands on a row just deleted: moving off it
// is then allowed, so a loop deleting every row ends normally.
bool Recordset::IsBOF() const {
    return m_place == Place::BeforeFirst || (Store().liveCount == 0 && m_place != Place::OnRow);
}
bool Recordset::IsEOF() const {
    return m_place == Place::AfterLast || (Store().liveCount == 0 && m_place != Place::OnRow);
}
long Recordset::RecordCount() const { return static_cast<long>(Store().liveCount); }

// Counts the live rows before the current one; -1 when the cursor is off a live row.
long Recordset::AbsolutePosition() const {
    if (!OnLiveRow()) return -1;
    const RowStore& store = *m_store;
    if (store.deletedCount == 0) return static_cast<long>(m_row);
    long position = 0;
    for (std::size_t r = 0; r < m_row; ++r)
        if (!store.IsDeleted(r)) ++position;
    return position;
}

void Recordset::SetAbsolutePosition(long position) { Land(PositionToRow(position)); }

void Recordset::DropEdit() {
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_dirty.clear();
}

void Recordset::Land(std::size_t row) {
    // Any move discards an AddNew or Edit in progress, unsaved.
    DropEdit();
    m_place = Place::OnRow;
    m_row = row;
    // The observer (a data control) may move this set again, or replace it, from inside: call a
    // copy and touch nothing afterwards.
    if (m_onMove) {
        auto observer = m_onMove;
        observer();
    }
}

void Recordset::MoveFirst() {
    long r = NextLive(-1, 1);
    if (r < 0) NoCurrentRecord();
    Land(static_cast<std::size_t>(r));
}

void Recordset::MoveLast() {
    long r = NextLive(static_cast<long>(Store().rowCount), -1);
    if (r < 0) NoCurrentRecord();
    Land(static_cast<std::size_t>(r));
}

void Recordset::MoveNext() {
    // From a row just deleted, m_row still marks its place, so the next live row after it is
    // found; past the last, the set goes after last without calling the observer.
    if (IsEOF()) NoCurrentRecord();
    // From before first the scan starts at -1, so row 0 is a candidate.
    long from = m_place == Place::BeforeFirst ? -1 : static_cast<long>(m_row);
    long r = NextLive(from, 1);
    if (r < 0) {
        DropEdit();
        m_place = Place::AfterLast;
        return;
    }
    Land(static_cast<std::size_t>(r));
}

void Recordset::MovePrevious() {
    if (IsBOF()) NoCurrentRecord();
    // From after last the scan starts at rowCount, so the last row is a candidate.
    long from = m_place == Place::AfterLast ? static_cast<long>(Store().rowCount) : static_cast<long>(m_row);
    long r = NextLive(from, -1);
    if (r < 0) {
        DropEdit();
        m_place = Place::BeforeFirst;
        return;
    }
    Land(static_cast<std::size_t>(r));
}

// A bookmark is the store and its row index, so it also serves clones that share the store.
Bookmark Recordset::GetBookmark() const {
    if (!OnLiveRow()) NoCurrentRecord();
    Bookmark b;
    b.m_store = m_store.get();
    b.m_row = m_row;
    return b;
}

void Recordset::SetBookmark(const Bookmark& bookmark) {
    const RowStore& store = Store();
    // A bookmark of another store, or beyond the rows this store holds, is refused.
    if (bookmark.m_store != &store || bookmark.m_row >= store.rowCount)
        throw DbError(dberr::InvalidBookmark, "Not a valid bookmark of this record set.");
    if (store.IsDeleted(bookmark.m_row)) throw DbError(dberr::RecordDeleted, "The bookmarked record has been deleted.");
    Land(bookmark.m_row);
}

// Without an Update on this set, the bookmark returned is a default one, which SetBookmark
// refuses.
Bookmark Recordset::LastModified() const {
    Bookmark b;
    if (m_hasLastModified) {
        b.m_store = m_store.get();
        b.m_row = m_lastModified;
    }
    return b;
}

// The clone shares the store, sees this set's edits and deletes, and starts on the first live row
// rather than on this set's row.
Recordset Recordset::Clone() const {
    Store();  // raises when the set is not open
    return Recordset(m_store, m_type, m_source);
}

// Sorts the live rows by the terms into a new store; the result is a Dynaset, so it cannot be
// updated.
Recordset Recordset::Ordered(const std::vector<OrderTerm>& terms) const {
    const RowStore& store = Store();
    std::vector<dbdetail::MemoryOrderTerm> order;
    order.reserve(terms.size());
    for (const OrderTerm& t : terms) {
        if (t.ordinal < 0 || t.ordinal >= static_cast<int>(store.ncol)) BadOrdinal(t.ordinal);
        order.push_back({t.ordinal, t.descending, t.noCase});
    }
    std::vector<std::uint32_t> positions;
    positions.reserve(store.liveCount);
    for (std::size_t r = 0; r < store.rowCount; ++r)
        if (!store.IsDeleted(r)) positions.push_back(static_cast<std::uint32_t>(r));
    dbdetail::SortPositions(store, positions, order);
    return Recordset(RowStore::Gather(store, positions), RecordsetType::Dynaset, m_source);
}

// Searches rows [from, to) upwards, or downwards from to - 1 when backwards; lands on the first
// live match.
bool Recordset::FindIn(std::size_t from, std::size_t to, bool backwards, const RowPredicate& match) {
    const RowStore& store = Store();
    dbdetail::ValueSlots& slots = SlotsOf(m_findSlots);
    for (std::size_t i = from; i < to; ++i) {
        // Backwards walks the same range from the top: from 0 to 5 visits 4, 3, 2, 1, 0.
        const std::size_t r = backwards ? to - 1 - (i - from) : i;
        if (store.IsDeleted(r)) continue;
        if (match(RowView(store.fields.get(), &store, r, &slots))) {
            m_noMatch = false;
            Land(r);
            return true;
        }
    }
    // On no match the cursor stays where it was; only NoMatch changes.
    m_noMatch = true;
    return false;
}

bool Recordset::FindFirst(const RowPredicate& match) { return FindIn(0, Store().rowCount, false, match); }

bool Recordset::FindLast(const RowPredicate& match) { return FindIn(0, Store().rowCount, true, match); }

bool Recordset::FindNext(const RowPredicate& match) {
    const std::size_t rows = Store().rowCount;
    // After last there is nothing to search; the empty range just sets NoMatch.
    if (m_place == Place::AfterLast) return FindIn(rows, rows, false, match);
    // The search starts after the current row, also when that row has been deleted.
    return FindIn(m_place == Place::BeforeFirst ? 0 : m_row + 1, rows, false, match);
}

bool Recordset::FindPrevious(const RowPredicate& match) {
    const std::size_t rows = Store().rowCount;
    // Before first there is nothing below; FindPrevious otherwise searches only the rows under the
    // current one.
    if (m_place == Place::BeforeFirst) return FindIn(0, 0, true, match);
    return FindIn(0, m_place == Place::AfterLast ? rows : m_row, true, match);
}

// Finds the index by name in any case; it must belong to this set's table and cover one column,
// which must be among this set's fields.
void Recordset::SetIndex(const std::string& indexName) {
    RowStore& store = Store();
    if (m_type != RecordsetType::Table || !store.conn)
        throw DbError(dberr::NotSupported, "Only a table record set has indexes.");
    auto& conn = *store.conn;
    std::string column;
    {
        dbdetail::Statement find(conn, "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?1 COLLATE NOCASE");
        sqlite3_bind_text(find.get(), 1, indexName.data(), static_cast<int>(indexName.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(find.get()) != SQLITE_ROW ||
            !dbdetail::EqualsNoCase(reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 1)), store.table))
            throw DbError(dberr::ItemNotFound, "The table \"" + store.table + "\" has no index \"" + indexName + "\".");
        std::string canonical = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0));
        dbdetail::Statement info(conn, "PRAGMA index_info(" + dbdetail::QuoteIdentifier(canonical) + ")");
        int columns = 0;
        while (sqlite3_step(info.get()) == SQLITE_ROW) {
            ++columns;
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            // The engine gives no name for an expression column; the empty name then fails
            // ResolveOrdinal.
            column = name ? name : "";
        }
        if (columns != 1)
            throw DbError(dberr::NotSupported, "Seek supports single-column indexes only (\"" + indexName + "\").");
    }
    m_indexOrdinal = ResolveOrdinal(column);
    m_index = indexName;
}

// The sorted order of live rows for a column is cached in the store and rebuilt when the version
// changed or the live count differs; Delete does not bump the version, so the count catches it.
bool Recordset::Seek(SeekOp op, const FieldValue& key) {
    RowStore& store = Store();
    if (m_type != RecordsetType::Table || m_indexOrdinal < 0)
        throw DbError(dberr::NotSupported, "Seek needs a table record set with an index set.");
    int ordinal = m_indexOrdinal;
    auto& order = store.seekOrders[ordinal];
    if (order.version != store.version || order.rows.size() != store.liveCount) {
        order.rows.clear();
        order.rows.reserve(store.liveCount);
        for (std::size_t r = 0; r < store.rowCount; ++r)
            if (!store.IsDeleted(r)) order.rows.push_back(static_cast<std::uint32_t>(r));
        // The keys read once, in row order, rather than out of the store at every comparison.
        std::vector<FieldValue> keys(store.rowCount);
        for (std::uint32_t r : order.rows) store.Read(r, static_cast<std::size_t>(ordinal), keys[r]);
        // A stable sort keeps equal keys in row order, so Equal lands on the first stored of
        // duplicates.
        std::stable_sort(order.rows.begin(), order.rows.end(), [&](std::uint32_t a, std::uint32_t b) {
            return CompareKeys(keys[a], keys[b]) < 0;
        });
        order.version = store.version;
    }
    const auto& rows = order.rows;
    FieldValue probe;
    // One probe is reused, so a binary search reads only the few keys it compares.
    auto keyOf = [&](std::uint32_t r) -> const FieldValue& {
        store.Read(r, static_cast<std::size_t>(ordinal), probe);
        return probe;
    };
    // lower is the first row not below the key, upper the first above it. Keys 1, 3, 3, 5 sought
    // with 3: lower at index 1, upper at 3; Equal and GreaterOrEqual give index 1, Greater 3 (the
    // 5), LessOrEqual 2, Less 0.
    auto lower = std::lower_bound(rows.begin(), rows.end(), key,
                                  [&](std::uint32_t r, const FieldValue& k) { return CompareKeys(keyOf(r), k) < 0; });
    auto upper = std::upper_bound(rows.begin(), rows.end(), key,
                                  [&](const FieldValue& k, std::uint32_t r) { return CompareKeys(k, keyOf(r)) < 0; });
    auto found = rows.end();
    switch (op) {
        case SeekOp::Equal:
            if (lower != upper) found = lower;
            break;
        case SeekOp::GreaterOrEqual: found = lower; break;
        case SeekOp::Greater: found = upper; break;
        case SeekOp::LessOrEqual:
            if (upper != rows.begin()) found = upper - 1;
            break;
        case SeekOp::Less:
            if (lower != rows.begin()) found = lower - 1;
            break;
    }
    // No match leaves the cursor where it was.
    if (found == rows.end()) {
        m_noMatch = true;
        return false;
    }
    m_noMatch = false;
    Land(*found);
    return true;
}

// Not a table set raises NotSupported; a read-only database raises ReadOnly with its path.
void Recordset::RequireUpdatable(const char* what) const {
    const RowStore& store = Store();
    if (m_type != RecordsetType::Table)
        throw DbError(dberr::NotSupported, std::string(what) + " needs a table record set.");
    if (!store.writable)
        throw DbError(dberr::ReadOnly, std::string(what) + ": the database \"" +
                                           (store.conn ? store.conn->path : std::string()) + "\" is open read-only.");
}

// Starts with every field Null and none marked changed; the cursor stays where it is.
void Recordset::AddNew() {
    RequireUpdatable("AddNew");
    m_buffer.assign(Store().ncol, FieldValue());
    m_dirty.assign(Store().ncol, false);
    m_editMode = EditMode::AddNew;
}

void Recordset::Edit() {
    RequireUpdatable("Edit");
    // Cleared first so that, when CurrentStoreRow raises, no earlier AddNew or Edit stays in
    // progress.
    m_editMode = EditMode::None;
    m_buffer = Store().CopyRow(CurrentStoreRow());
    m_dirty.assign(Store().ncol, false);
    m_editMode = EditMode::Edit;
}

void Recordset::SetField(std::string_view name, FieldValue value) { SetFieldAt(ResolveOrdinal(name), std::move(value)); }

void Recordset::SetField(int ordinal, FieldValue value) {
    if (ordinal < 0 || ordinal >= FieldCount()) BadOrdinal(ordinal);
    SetFieldAt(ordinal, std::move(value));
}

void Recordset::SetFieldAt(int ordinal, FieldValue value) {
    if (m_editMode == EditMode::None)
        throw DbError(dberr::UpdateWithoutEdit, "A field can only be set after AddNew or Edit.");
    const auto& fields = *Store().fields;
    // A text in a number field must read as a number; Null and numbers pass, and columns beyond
    // the numeric list are not checked.
    if (value.IsText() && static_cast<std::size_t>(ordinal) < fields.numeric.size() && fields.numeric[ordinal] &&
        !IsNumeric(value.TextView()))
        throw DbError(dberr::DataTypeConversion,
                      "The number field \"" + fields.names[ordinal] + "\" cannot hold a text that is not a number.");
    m_buffer[static_cast<std::size_t>(ordinal)] = std::move(value);
    m_dirty[static_cast<std::size_t>(ordinal)] = true;
}

void Recordset::CancelUpdate() {
    if (m_editMode == EditMode::None)
        throw DbError(dberr::UpdateWithoutEdit, "There is no AddNew or Edit to cancel.");
    DropEdit();
}

// Only fields set since AddNew or Edit are written; an AddNew with none set inserts the table's
// defaults.
void Recordset::Update() {
    if (m_editMode == EditMode::None)
        throw DbError(dberr::UpdateWithoutEdit, "Update without AddNew or Edit.");
    RequireUpdatable("Update");
    RowStore& store = Store();
    auto& conn = *store.conn;
    dbdetail::RefuseChangeToMovedFile(conn);
    const auto& names = store.fields->names;
    std::string table = dbdetail::QuoteIdentifier(store.table);
    std::vector<int> changed;
    for (std::size_t i = 0; i < m_dirty.size(); ++i)
        if (m_dirty[i]) changed.push_back(static_cast<int>(i));

    std::int64_t rowid;
    if (m_editMode == EditMode::AddNew) {
        std::string sql = "INSERT INTO " + table;
        if (changed.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string cols, params;
            for (std::size_t k = 0; k < changed.size(); ++k) {
                // The comma operator appends a separator to both lists.
                if (k) cols += ",", params += ",";
                cols += dbdetail::QuoteIdentifier(names[changed[k]]);
                params += "?";
            }
            sql += " (" + cols + ") VALUES (" + params + ")";
        }
        dbdetail::Statement stmt(conn, sql);
        for (std::size_t k = 0; k < changed.size(); ++k)
            dbdetail::BindValue(conn, stmt.get(), static_cast<int>(k + 1), m_buffer[changed[k]]);
        int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE) dbdetail::RaiseEngineError(conn, rc, "The new row cannot be saved in \"" + store.table + "\"");
        rowid = sqlite3_last_insert_rowid(conn.Handle());
    } else {
        // The row may have been deleted since Edit, for example through a clone.
        if (!OnLiveRow()) NoCurrentRecord();
        rowid = store.rowids[m_row];
        // An Edit with nothing set runs no SQL and just ends the edit.
        if (changed.empty()) {
            DropEdit();
            return;
        }
        std::string sql = "UPDATE " + table + " SET ";
        for (std::size_t k = 0; k < changed.size(); ++k) {
            if (k) sql += ",";
            sql += dbdetail::QuoteIdentifier(names[changed[k]]) + "=?";
        }
        sql += " WHERE rowid=?";
        dbdetail::Statement stmt(conn, sql);
        for (std::size_t k = 0; k < changed.size(); ++k)
            dbdetail::BindValue(conn, stmt.get(), static_cast<int>(k + 1), m_buffer[changed[k]]);
        // The rowid takes the parameter after the changed fields.
        sqlite3_bind_int64(stmt.get(), static_cast<int>(changed.size() + 1), rowid);
        int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE) dbdetail::RaiseEngineError(conn, rc, "The row cannot be saved in \"" + store.table + "\"");
    }

    // Read the stored row back, with the values as the table keeps them (defaults, types).
    std::vector<FieldValue> stored(store.ncol);
    {
        dbdetail::Statement read(conn, "SELECT * FROM " + table + " WHERE rowid=?1");
        sqlite3_bind_int64(read.get(), 1, rowid);
        if (sqlite3_step(read.get()) != SQLITE_ROW)
            throw DbError(dberr::EngineError, "The saved row cannot be read back from \"" + store.table + "\".");
        dbdetail::ReadRowValues(read.get(), 0, static_cast<int>(store.ncol), stored.data());
    }

    std::size_t row;
    if (m_editMode == EditMode::AddNew) {
        row = store.rowCount;
        store.PutRow(row, stored.data());
        store.rowids.push_back(rowid);
        // The deleted flags exist only once a row has been marked, and must then cover the new row
        // too.
        if (!store.deleted.empty()) store.deleted.push_back(false);
        ++store.rowCount;
        ++store.liveCount;
        // The undo log holds the store weakly, so it does not keep a closed set's rows alive.
        if (conn.inTransaction) conn.undo.push_back({store.weak_from_this(), dbdetail::UndoEntry::Kind::Added, row, {}});
    } else {
        row = m_row;
        std::vector<FieldValue> old = store.CopyRow(row);
        store.PutRow(row, stored.data());
        if (conn.inTransaction)
            conn.undo.push_back({store.weak_from_this(), dbdetail::UndoEntry::Kind::Edited, row, std::move(old)});
    }
    // The new version makes Seek rebuild its sorted order.
    ++store.version;
    m_hasLastModified = true;
    // After AddNew the cursor stays put; LastModified leads to the new row.
    m_lastModified = row;
    DropEdit();
}

// The cursor stays on the deleted row, whose fields then raise RecordDeleted until a move.
void Recordset::Delete() {
    RequireUpdatable("Delete");
    RowStore& store = Store();
    if (m_place != Place::OnRow) NoCurrentRecord();
    if (store.IsDeleted(m_row)) throw DbError(dberr::RecordDeleted, "The current record has already been deleted.");
    // A pending edit is discarded before the delete, even when the delete then fails.
    DropEdit();
    auto& conn = *store.conn;
    dbdetail::RefuseChangeToMovedFile(conn);
    dbdetail::Statement stmt(conn, "DELETE FROM " + dbdetail::QuoteIdentifier(store.table) + " WHERE rowid=?1");
    sqlite3_bind_int64(stmt.get(), 1, store.rowids[m_row]);
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE) dbdetail::RaiseEngineError(conn, rc, "The row cannot be deleted from \"" + store.table + "\"");
    // The version is not bumped; the drop in live count is what tells Seek its order is stale.
    store.MarkDeleted(m_row, true);
    if (conn.inTransaction) conn.undo.push_back({store.weak_from_this(), dbdetail::UndoEntry::Kind::Deleted, m_row, {}});
}

}  // namespace orv

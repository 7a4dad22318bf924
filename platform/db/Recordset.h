#pragma once
// A record set: the rows of a table or of a SELECT held in memory, with a cursor over them.
//
// Table record sets (RecordsetType::Table) are opened on a table name and write through to the
// database (AddNew/Edit/Update/Delete); dynasets (RecordsetType::Dynaset) are opened on a table
// name or a SELECT text and are read-only. Clone() gives a second cursor over the same rows.
// Record sets are moved, never copied: a copy would silently be a second cursor.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/FieldValue.h"

namespace orv {

namespace dbdetail {
struct RowStore;
struct FieldSet;
struct ValueSlots;
}  // namespace dbdetail

class Database;
class DataControl;

enum class RecordsetType { Table, Dynaset };
enum class SeekOp { Equal, GreaterOrEqual, Greater, LessOrEqual, Less };
enum class EditMode { None, Edit, AddNew };

// A row's place in a record set. A bookmark is valid in the set that gave it and in its clones.
class Bookmark {
public:
    Bookmark() = default;
    bool IsValid() const { return m_store != nullptr; }
    friend bool operator==(const Bookmark& a, const Bookmark& b) {
        return a.m_store == b.m_store && a.m_row == b.m_row;
    }

private:
    friend class Recordset;
    const void* m_store = nullptr;
    std::size_t m_row = 0;
};

// Read access to one row, handed to find predicates. A reference it gives stays valid while the
// predicate runs.
class RowView {
public:
    RowView(const dbdetail::FieldSet* fields, const FieldValue* row) : m_fields(fields), m_row(row) {}
    // A row of a record set's store, its values read into the slots as they are asked for.
    RowView(const dbdetail::FieldSet* fields, const dbdetail::RowStore* store, std::size_t row,
            dbdetail::ValueSlots* slots)
        : m_fields(fields), m_row(nullptr), m_store(store), m_storeRow(row), m_slots(slots) {}
    int FieldCount() const;
    // The field at an ordinal (0-based); error 3265 outside the columns.
    const FieldValue& operator[](int ordinal) const;
    // The field of that name, without regard to case; error 3265 for an unknown name.
    const FieldValue& Field(std::string_view name) const;
    // The ordinal of a name, or -1.
    int Ordinal(std::string_view name) const;
    // Identifies the column list, so a predicate can keep a looked-up ordinal.
    const void* Columns() const { return m_fields; }

private:
    const FieldValue& At(int ordinal) const;

    const dbdetail::FieldSet* m_fields;
    const FieldValue* m_row;
    const dbdetail::RowStore* m_store = nullptr;
    std::size_t m_storeRow = 0;
    dbdetail::ValueSlots* m_slots = nullptr;
};

using RowPredicate = std::function<bool(const RowView&)>;

// Ready-made find predicates. Null never matches.
namespace find {
// The field equals the value: numbers by value (a field holding a text that reads as a number
// matches that number), texts without regard to case.
RowPredicate FieldEquals(std::string field, FieldValue value);
// The text of the field equals the text without regard to case.
RowPredicate TextEqualsNoCase(std::string field, std::string text);
// Both predicates hold.
RowPredicate And(RowPredicate a, RowPredicate b);
}  // namespace find

class Recordset;

// A read-only dynaset of rows the program puts together itself (rows joined in memory from
// record sets already read, for example): the columns' names first, then the rows, each with one
// value per column in column order (texts are copied). Finish gives the dynaset.
class RecordsetBuilder {
public:
    explicit RecordsetBuilder(const std::vector<std::string>& names);
    RecordsetBuilder(const RecordsetBuilder&) = delete;
    RecordsetBuilder& operator=(const RecordsetBuilder&) = delete;
    ~RecordsetBuilder();

    int FieldCount() const;
    // Error 3265 when the row has another number of values than there are columns.
    void AddRow(const std::vector<FieldValue>& values);
    // The rows added as a dynaset standing on its first row, opened on `source` (what Source()
    // gives); the builder is empty afterwards.
    Recordset Finish(std::string source);

private:
    void Start();

    std::shared_ptr<dbdetail::RowStore> m_store;
    std::vector<std::string> m_names;
};

class Recordset {
public:
    Recordset();
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    bool IsOpen() const { return m_store != nullptr; }
    void Close();
    RecordsetType Type() const { return m_type; }
    // The table name or SELECT text the set was opened on.
    const std::string& Source() const { return m_source; }
    // True for a table record set on a database opened for writing.
    bool Updatable() const;

    // Columns.
    int FieldCount() const;
    const std::string& FieldName(int ordinal) const;
    int FieldOrdinal(std::string_view name) const;  // -1 when there is no such field

    // Fields of the current row (of the edit buffer during AddNew/Edit). Error 3021 with no
    // current row, 3167 on a deleted row, 3265 for an unknown name or ordinal. The rows are held
    // compactly and a field is read out as it is asked for: a reference to a row's value stays
    // valid while this record set is open, and shows that value until the same field is read
    // again on another row or the rows change (an edit-buffer value: until the edit ends).
    const FieldValue& Field(std::string_view name) const;
    const FieldValue& Field(int ordinal) const;
    RowView CurrentRow() const;
    // A field of the row at a position (0 to RecordCount() - 1) without moving the cursor. The
    // reference shows that value until ValueAt reads the same field on another row.
    const FieldValue& ValueAt(long position, int ordinal) const;
    // One column of every stored row, in position order (0 to RecordCount() - 1), for a reader
    // that takes a whole column at once rather than a field at a time. A long text is a view into
    // the rows, valid while this record set or a clone of it is open (a short one is held in its
    // value). The cursor does not move. Error 3265 for an ordinal outside the columns.
    void ReadColumn(int ordinal, std::vector<FieldValue>& values) const;

    // Cursor. BOF and EOF are both true on an empty set.
    bool IsBOF() const;
    bool IsEOF() const;
    // Every row is held, so the count is exact at once (deleted rows not counted).
    long RecordCount() const;
    // 0-based position of the current row, -1 when there is none.
    long AbsolutePosition() const;
    void SetAbsolutePosition(long position);  // error 3021 outside 0 .. RecordCount() - 1
    // MoveFirst/MoveLast fail with 3021 on an empty set; MoveNext at EOF and MovePrevious at
    // BOF fail with 3021. MoveNext from the last row gives EOF, MovePrevious from the first BOF.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    Bookmark GetBookmark() const;       // error 3021 with no current row
    void SetBookmark(const Bookmark&);  // error 3159 for a bookmark of another set
    Bookmark LastModified() const;      // the row last added or edited through this set

    // A second cursor over the same rows in the same order, standing on the first row.
    Recordset Clone() const;

    // One key of Ordered: a column, its direction, and whether texts compare without regard to
    // (ASCII) case, as under the engine's NOCASE collation, or byte by byte (BINARY).
    struct OrderTerm {
        int ordinal = 0;
        bool descending = false;
        bool noCase = false;
    };
    // A dynaset of this set's rows (deleted ones left out) in the order of the terms, compared as
    // the engine's ORDER BY compares values: Null first, then numbers by value, then texts by the
    // term's collation; rows of equal keys keep their order here. The rows and texts are shared,
    // not copied. For putting rows already read in another order without reading them again.
    // Error 3265 for an ordinal outside the columns.
    Recordset Ordered(const std::vector<OrderTerm>& terms) const;

    // Finds move to the matching row; with no match the cursor stays and NoMatch() is true.
    // FindFirst/FindLast search the whole set; FindNext/FindPrevious start after/before the
    // current row.
    bool FindFirst(const RowPredicate& match);
    bool FindLast(const RowPredicate& match);
    bool FindNext(const RowPredicate& match);
    bool FindPrevious(const RowPredicate& match);
    bool NoMatch() const { return m_noMatch; }

    // Table record sets: the index for Seek, by its name in the database (e.g. "IDIndex").
    // Only single-column indexes are supported. The row order does not change.
    void SetIndex(const std::string& indexName);
    const std::string& Index() const { return m_index; }
    // Seeks the first row (in key order) meeting op against key: Equal, GreaterOrEqual and
    // Greater search upwards from the lowest key, LessOrEqual and Less downwards from the
    // highest. Texts compare without regard to case. No match leaves the cursor.
    bool Seek(SeekOp op, const FieldValue& key);

    // Table record sets only (error 3251 otherwise, 3027 on a read-only database).
    // AddNew starts an empty row (every field Null); Edit copies the current row. SetField
    // writes the edit buffer; Update stores it (INSERT or UPDATE) and leaves the cursor where
    // it was, LastModified() naming the stored row; a row the table refuses raises 3022
    // (duplicate), 3314 (Null in a required column) or 3421 (a value the column's type refuses)
    // and the edit stays pending. A move or CancelUpdate drops a pending edit.
    void AddNew();
    void Edit();
    void SetField(std::string_view name, FieldValue value);
    void SetField(int ordinal, FieldValue value);
    void Update();
    void CancelUpdate();
    EditMode GetEditMode() const { return m_editMode; }
    // Deletes the current row; the cursor stays on the deleted row until it moves.
    void Delete();

private:
    friend class Database;
    friend class DataControl;
    friend class PreparedStatement;
    friend class RecordsetBuilder;

    Recordset(std::shared_ptr<dbdetail::RowStore> store, RecordsetType type, std::string source);

    enum class Place : std::uint8_t { BeforeFirst, OnRow, AfterLast };

    const dbdetail::RowStore& Store() const;
    dbdetail::RowStore& Store();
    bool OnLiveRow() const;
    std::size_t CurrentStoreRow() const;  // the current row's place in the store; raises as Field does
    void RequireUpdatable(const char* what) const;
    int ResolveOrdinal(std::string_view name) const;
    void SetFieldAt(int ordinal, FieldValue value);
    void Land(std::size_t row);  // stands on a row and tells the observer
    bool FindIn(std::size_t from, std::size_t to, bool backwards, const RowPredicate& match);
    void DropEdit();
    std::size_t PositionToRow(long position) const;
    long NextLive(long from, int step) const;  // next live row index from `from` going by step, or -1
    std::size_t LiveEnd() const;

    std::shared_ptr<dbdetail::RowStore> m_store;
    RecordsetType m_type = RecordsetType::Dynaset;
    std::string m_source;
    Place m_place = Place::BeforeFirst;
    std::size_t m_row = 0;
    bool m_noMatch = false;
    std::string m_index;
    int m_indexOrdinal = -1;
    EditMode m_editMode = EditMode::None;
    std::vector<FieldValue> m_buffer;
    std::vector<bool> m_dirty;
    bool m_hasLastModified = false;
    std::size_t m_lastModified = 0;
    std::function<void()> m_onMove;  // set by the DataControl holding this set
    // Values read out of the store: for Field, for ValueAt and for find predicates.
    mutable std::unique_ptr<dbdetail::ValueSlots> m_currentSlots, m_positionSlots, m_findSlots;
};

}  // namespace orv

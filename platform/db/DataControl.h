#pragma once
// The bound data control: a record source (table name or SELECT text) on a database, the record
// set built from it (or one the program assigns), and the notifications of its moves.
//
// Every move of the held record set that lands on a row, whoever makes it (these move methods,
// a find or seek, a bookmark or position set on GetRecordset()), and every Refresh or
// SetRecordset, is delivered at once, inside the call that moved:
//   1. each bound field whose value differs from the one it last delivered gets its change
//      callback (in binding order), then
//   2. the Reposition handler runs.
// A handler that moves the set again re-enters: the nested move is delivered completely inside
// the handler, and the outer delivery then goes on. Handlers guard against re-entry themselves.
// A move that ends before the first or after the last row delivers nothing; clones of the held
// set deliver nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orv {

class DataControl {
public:
    DataControl();
    explicit DataControl(const Database* database);
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;
    ~DataControl();

    // The database that Refresh opens the record source on (not owned).
    void SetDatabase(const Database* database) { m_database = database; }
    const Database* GetDatabase() const { return m_database; }

    void SetRecordSource(std::string source) { m_recordSource = std::move(source); }
    const std::string& RecordSource() const { return m_recordSource; }
    // The kind of set Refresh opens (Dynaset unless set).
    void SetRecordsetType(RecordsetType type) { m_type = type; }
    RecordsetType GetRecordsetType() const { return m_type; }
    // The tables a SELECT record source may read (none unless set).
    void SetReadableTables(std::vector<std::string> tables) { m_readable = std::move(tables); }
    const std::vector<std::string>& ReadableTables() const { return m_readable; }

    // Rebuilds the record set from the record source on the database and stands on its first
    // row (on none when the result is empty); then tells the record-set listeners, the bound
    // fields and the Reposition handler. When the source fails, the error propagates and the
    // previous record set stays, with nothing delivered.
    void Refresh();

    // The record set the control holds; error 91 when it holds none.
    Recordset& GetRecordset();
    const Recordset& GetRecordset() const;
    bool HasRecordset() const { return m_recordset.has_value(); }
    // Takes a record set the program opened; it keeps its place (the first row when it stands
    // on none), and everything is delivered as after Refresh.
    void SetRecordset(Recordset recordset);

    // The control's own move buttons: they stop at the first and last rows (moving further
    // changes nothing and delivers nothing). Error 3021 on an empty set.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    void SetRepositionHandler(std::function<void()> handler) { m_onReposition = std::move(handler); }

    // Binds a field by name: onChange receives the field's value of the current row whenever it
    // differs from the value last delivered (Null when there is no current row or the set has
    // no such field). Binding delivers the current value at once when the control holds a set.
    int BindField(std::string fieldName, std::function<void(const FieldValue&)> onChange);
    void UnbindField(int bindingId);

    // Called after Refresh or SetRecordset has put a new record set in place, before the bound
    // fields and Reposition (for views that read the rows themselves, such as bound grids).
    int AddRecordsetListener(std::function<void()> listener);
    void RemoveRecordsetListener(int listenerId);

private:
    struct Binding {
        int id;
        std::string field;
        std::function<void(const FieldValue&)> onChange;
        bool delivered = false;
        FieldValue last;
    };

    void Install(Recordset recordset);
    void Deliver();
    FieldValue CurrentValueOf(const std::string& field) const;

    const Database* m_database = nullptr;
    std::string m_recordSource;
    RecordsetType m_type = RecordsetType::Dynaset;
    std::vector<std::string> m_readable;
    std::optional<Recordset> m_recordset;
    std::function<void()> m_onReposition;
    std::vector<Binding> m_bindings;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_nextId = 1;
};

}  // namespace orv

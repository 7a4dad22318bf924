/*
 * Holds a record set, either opened from the record source by Refresh or handed in by
 * SetRecordset, and pushes its row changes to bound fields. Install puts a set in place, points
 * its move callback at Deliver, tells the record-set listeners and then delivers. Deliver sends
 * each binding whose value changed the new value, then runs the Reposition handler. The move
 * methods here stop at the first and last rows. Bindings and listeners draw their ids from one
 * counter.
 */
#include "platform/db/DataControl.h"

#include <algorithm>

#include "platform/db/DbInternal.h"

namespace orv {

DataControl::DataControl() = default;

DataControl::DataControl(const Database* database) : DataControl() { m_database = database; }

DataControl::~DataControl() {
    // The held set's move callback captures this; clearing it keeps a move made during teardown
    // from reaching Deliver.
    if (m_recordset) m_recordset->m_onMove = nullptr;
}

void DataControl::Refresh() {
    if (!m_database || !m_database->IsOpen())
        throw DbError(dberr::ObjectNotSet, "The data control has no open database.");
    // Opening before Install means a failing source throws here, so the previous set and bindings
    // stay untouched.
    Recordset fresh = m_database->OpenRecordset(m_recordSource, m_type, m_readable);
    Install(std::move(fresh));
}

void DataControl::SetRecordset(Recordset recordset) {
    if (!recordset.IsOpen()) throw DbError(dberr::ObjectNotSet, "The record set is not open.");
    if (recordset.m_place != Recordset::Place::OnRow) {
        // NextLive(-1, 1) looks forward from before row 0; a negative result means no live row,
        // and the set keeps its place.
        long first = recordset.NextLive(-1, 1);
        if (first >= 0) {
            recordset.m_place = Recordset::Place::OnRow;
            recordset.m_row = static_cast<std::size_t>(first);
        }
    }
    Install(std::move(recordset));
}

void DataControl::Install(Recordset recordset) {
    // Clearing the outgoing set's callback means that set can no longer deliver into this control.
    if (m_recordset) m_recordset->m_onMove = nullptr;
    m_recordset.emplace(std::move(recordset));
    // The callback is attached after emplace so it belongs to the stored set, not the moved-from
    // argument.
    m_recordset->m_onMove = [this] { Deliver(); };
    // Listeners may add or remove listeners: work on a copy.
    auto listeners = m_listeners;
    for (auto& [id, listener] : listeners)
        if (listener) listener();
    Deliver();
}

Recordset& DataControl::GetRecordset() {
    if (!m_recordset) throw DbError(dberr::ObjectNotSet, "The data control holds no record set.");
    return *m_recordset;
}

const Recordset& DataControl::GetRecordset() const {
    if (!m_recordset) throw DbError(dberr::ObjectNotSet, "The data control holds no record set.");
    return *m_recordset;
}

void DataControl::MoveFirst() { GetRecordset().MoveFirst(); }

void DataControl::MoveLast() { GetRecordset().MoveLast(); }

void DataControl::MoveNext() {
    Recordset& rs = GetRecordset();
    if (rs.RecordCount() == 0) throw DbError(dberr::NoCurrentRecord, "No current record.");
    long position = rs.AbsolutePosition();
    // A negative position means no current row: at EOF nothing happens, otherwise (before the
    // first row) the move goes to the first row.
    if (position < 0) {
        if (rs.IsEOF()) return;
        rs.MoveFirst();
    } else if (position + 1 < rs.RecordCount()) {
        rs.MoveNext();
    }
}

void DataControl::MovePrevious() {
    Recordset& rs = GetRecordset();
    if (rs.RecordCount() == 0) throw DbError(dberr::NoCurrentRecord, "No current record.");
    long position = rs.AbsolutePosition();
    // Mirrors MoveNext: at BOF nothing happens, and past the end the move goes to the last row.
    if (position < 0) {
        if (rs.IsBOF()) return;
        rs.MoveLast();
    } else if (position > 0) {
        rs.MovePrevious();
    }
}

FieldValue DataControl::CurrentValueOf(const std::string& field) const {
    if (!m_recordset || !m_recordset->OnLiveRow()) return FieldValue();
    int ordinal = m_recordset->FieldOrdinal(field);
    if (ordinal < 0) return FieldValue();
    FieldValue view;
    m_recordset->Store().Read(m_recordset->m_row, static_cast<std::size_t>(ordinal), view);
    return FieldValue(view);  // a text of its own: the value outlives the read
}

void DataControl::Deliver() {
    // Handlers may move the set again (re-entering here) or bind and unbind: walk by id.
    std::vector<int> ids;
    ids.reserve(m_bindings.size());
    for (const auto& b : m_bindings) ids.push_back(b.id);
    for (int id : ids) {
        auto it = std::find_if(m_bindings.begin(), m_bindings.end(), [id](const Binding& b) { return b.id == id; });
        if (it == m_bindings.end()) continue;
        FieldValue value = CurrentValueOf(it->field);
        // The kind is compared as well, so a value equal to the last one but of another kind still
        // counts as a change.
        if (it->delivered && it->last == value && it->last.GetKind() == value.GetKind()) continue;
        // State is recorded and the callback copied before the call, because the callback may
        // unbind and erase this binding.
        it->delivered = true;
        it->last = value;
        auto onChange = it->onChange;
        if (onChange) onChange(value);
    }
    // The handler is copied so it can replace or clear itself while it runs.
    auto handler = m_onReposition;
    if (handler) handler();
}

int DataControl::BindField(std::string fieldName, std::function<void(const FieldValue&)> onChange) {
    // A single counter serves bindings and listeners, so their ids never collide.
    int id = m_nextId++;
    m_bindings.push_back(Binding{id, std::move(fieldName), std::move(onChange), false, FieldValue()});
    if (m_recordset) {
        Binding& b = m_bindings.back();
        b.delivered = true;
        b.last = CurrentValueOf(b.field);
        // The callback and value are copied because the callback may bind again, and the push_back
        // would invalidate b.
        auto callback = b.onChange;
        FieldValue value = b.last;
        if (callback) callback(value);
    }
    return id;
}

void DataControl::UnbindField(int bindingId) {
    m_bindings.erase(std::remove_if(m_bindings.begin(), m_bindings.end(),
                                    [bindingId](const Binding& b) { return b.id == bindingId; }),
                     m_bindings.end());
}

int DataControl::AddRecordsetListener(std::function<void()> listener) {
    int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void DataControl::RemoveRecordsetListener(int listenerId) {
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [listenerId](const auto& l) { return l.first == listenerId; }),
                      m_listeners.end());
}

}  // namespace orv

// The compact rows of a record set: columns of 4- or 8-byte cells, Null bits and one text arena.
#include <bit>
#include <cmath>
#include <limits>

#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

// ---- TextArena ----

std::uint32_t TextArena::Add(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - sizeof(std::uint32_t))
        throw DbError(dberr::EngineError, "A text is too long to hold.");
    const std::size_t need = sizeof(std::uint32_t) + text.size();
    std::size_t offset = m_used;
    if (m_blocks.empty() || m_used + need > m_capacity) {
        // Blocks grow from small (a record set of a few rows stays small) to the largest an
        // offset reaches; a text longer than that gets a block of its own.
        std::size_t size = m_blocks.empty() ? 256 : std::min(kMaxBlock, m_capacity * 2);
        if (need > size) size = need;
        if (m_blocks.size() >= (std::size_t(1) << (32 - kOffsetBits)))
            throw DbError(dberr::EngineError, "The record set's texts are too large to hold.");
        m_blocks.emplace_back(new char[size]);
        m_capacity = size;
        m_bytes += size;
        offset = 0;
    }
    char* p = m_blocks.back().get() + offset;
    const std::uint32_t n = static_cast<std::uint32_t>(text.size());
    std::memcpy(p, &n, sizeof n);
    if (!text.empty()) std::memcpy(p + sizeof n, text.data(), text.size());
    m_used = offset + need;
    // A block of its own (larger than an offset reaches) is full at once.
    if (m_capacity > kMaxBlock) m_used = m_capacity;
    return static_cast<std::uint32_t>(((m_blocks.size() - 1) << kOffsetBits) | offset);
}

// ---- Column ----

void Column::SetNullBit(std::size_t r, bool on) {
    const std::size_t word = r >> 6;
    if (word >= nulls.size()) nulls.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t(1) << (r & 63);
    if (on)
        nulls[word] |= bit;
    else
        nulls[word] &= ~bit;
}

void Column::Store(std::size_t r, std::uint64_t bits) {
    if (wide) {
        if (r == wideCells.size())
            wideCells.push_back(bits);
        else
            wideCells[r] = bits;
    } else {
        if (r == narrow.size())
            narrow.push_back(static_cast<std::uint32_t>(bits));
        else
            narrow[r] = static_cast<std::uint32_t>(bits);
    }
}

void Column::SetKind(std::size_t r, Kind k) {
    if (!mixed) return;
    if (r == kinds.size())
        kinds.push_back(static_cast<std::uint8_t>(k));
    else
        kinds[r] = static_cast<std::uint8_t>(k);
}

// 8-byte cells: whole numbers widen with their sign, floats become the doubles they hold.
void Column::Widen() {
    if (wide) return;
    wideCells.resize(narrow.size());
    for (std::size_t r = 0; r < narrow.size(); ++r) {
        const std::uint32_t bits = narrow[r];
        switch (KindAt(r)) {
            case Kind::Integer:
                wideCells[r] = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(bits)));
                break;
            case Kind::Float:
                wideCells[r] = std::bit_cast<std::uint64_t>(static_cast<double>(std::bit_cast<float>(bits)));
                break;
            default: wideCells[r] = bits; break;
        }
    }
    if (mixed) {
        for (auto& k : kinds)
            if (static_cast<Kind>(k) == Kind::Float) k = static_cast<std::uint8_t>(Kind::Double);
    } else if (kind == Kind::Float) {
        kind = Kind::Double;
    }
    std::vector<std::uint32_t>().swap(narrow);
    wide = true;
}

void Column::Put(std::size_t r, Kind k, std::uint64_t bits, bool needsWide) {
    if (needsWide && !wide) Widen();
    if (wide && !needsWide && k == Kind::Integer) {
        // A 32-bit whole number in a wide column keeps its sign.
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))));
    }
    if (wide && k == Kind::Float) {
        // A wide column holds its floats as doubles.
        bits = std::bit_cast<std::uint64_t>(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
        k = Kind::Double;
    }
    if (!mixed && kind != k) {
        if (kind == Kind::None) {
            kind = k;
        } else if ((kind == Kind::Float && k == Kind::Double) || (kind == Kind::Double && k == Kind::Float)) {
            // Only reached in a narrow Float column meeting a Double: the Double needed widening,
            // which turned the column's floats into doubles.
            kind = Kind::Double;
        } else {
            mixed = true;
            kinds.assign(Size(), static_cast<std::uint8_t>(kind));
        }
    }
    Store(r, bits);
    SetKind(r, k);
    SetNullBit(r, false);
}

void Column::PutNull(std::size_t r) {
    Store(r, 0);
    SetKind(r, Kind::None);
    SetNullBit(r, true);
}

void Column::Shrink() {
    narrow.shrink_to_fit();
    wideCells.shrink_to_fit();
    kinds.shrink_to_fit();
    nulls.shrink_to_fit();
}

std::size_t Column::Bytes() const {
    return narrow.capacity() * sizeof(std::uint32_t) + wideCells.capacity() * sizeof(std::uint64_t) +
           kinds.capacity() + nulls.capacity() * sizeof(std::uint64_t);
}

// ---- ValueReader ----

void ValueReader::Read(const Column& column, const TextArena& texts, std::size_t r, FieldValue& out) {
    if (column.IsNull(r)) {
        out = FieldValue();
        return;
    }
    const std::uint64_t bits = column.Bits(r);
    switch (column.KindAt(r)) {
        case Column::Kind::Integer:
            out = FieldValue(static_cast<long long>(column.wide ? static_cast<std::int64_t>(bits)
                                                                : static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))));
            return;
        case Column::Kind::Float: out = FieldValue(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))); return;
        case Column::Kind::Double: out = FieldValue(std::bit_cast<double>(bits)); return;
        case Column::Kind::Text: out.AssignView(texts.Get(static_cast<std::uint32_t>(bits))); return;
        default: out = FieldValue(); return;
    }
}

// ---- RowStore ----

void RowStore::PutInteger(std::size_t r, std::size_t c, std::int64_t value) {
    const bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    const std::uint64_t bits = fits ? static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) : static_cast<std::uint64_t>(value);
    columns[c].Put(r, Column::Kind::Integer, bits, !fits);
}

void RowStore::PutDouble(std::size_t r, std::size_t c, double value) {
    // A double that a float holds exactly (every single-precision column) takes 4 bytes.
    const float narrowed = static_cast<float>(value);
    if (!std::isnan(value) && static_cast<double>(narrowed) == value)
        columns[c].Put(r, Column::Kind::Float, std::bit_cast<std::uint32_t>(narrowed), false);
    else
        columns[c].Put(r, Column::Kind::Double, std::bit_cast<std::uint64_t>(value), true);
}

void RowStore::PutText(std::size_t r, std::size_t c, std::string_view text) {
    columns[c].Put(r, Column::Kind::Text, texts.Add(text), false);
}

void RowStore::Put(std::size_t r, std::size_t c, const FieldValue& value) {
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: PutNull(r, c); break;
        case FieldValue::Kind::Integer: PutInteger(r, c, value.RawInteger()); break;
        case FieldValue::Kind::Double: PutDouble(r, c, value.RawDouble()); break;
        case FieldValue::Kind::Text: PutText(r, c, value.TextView()); break;
    }
}

std::vector<FieldValue> RowStore::CopyRow(std::size_t r) const {
    std::vector<FieldValue> row(ncol);
    FieldValue view;
    for (std::size_t c = 0; c < ncol; ++c) {
        Read(r, c, view);
        row[c] = FieldValue(view);  // a text of its own, not a view into the store
    }
    return row;
}

std::size_t RowStore::Bytes() const {
    std::size_t bytes = texts.Bytes();
    for (const Column& column : columns) bytes += column.Bytes();
    return bytes;
}

}  // namespace orv::dbdetail

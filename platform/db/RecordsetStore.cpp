// The compact rows of a record set: columns of 4- or 8-byte cells, Null bits and one text arena.
#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>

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
        if (m_blocks.size() + 1 >= (std::size_t(1) << (32 - kOffsetBits)))  // a handle + 1 still fits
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

namespace {

constexpr double kPowersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr std::int32_t kDecimalLimit = (1 << 27) - 1;  // |m| of a decimal cell

// The decimal cell of a double, when one holds it exactly: decimals k whose m / 10^k gives back
// the very same double (its sign of zero included). hint is the column's last k.
bool ToDecimal(double value, std::uint32_t& bits, std::uint8_t& hint) {
    if (!(std::fabs(value) <= static_cast<double>(kDecimalLimit))) return false;  // NaN too
    const std::uint64_t wanted = std::bit_cast<std::uint64_t>(value);
    auto tryDecimals = [&](std::uint32_t k) {
        const double m = std::nearbyint(value * kPowersOfTen[k]);
        if (!(std::fabs(m) <= static_cast<double>(kDecimalLimit))) return false;
        const auto im = static_cast<std::int32_t>(m);
        if (std::bit_cast<std::uint64_t>(static_cast<double>(im) / kPowersOfTen[k]) != wanted) return false;
        bits = (static_cast<std::uint32_t>(im) << 4) | k;
        return true;
    };
    // The values of a column mostly have the same number of decimals, or fewer: any k whose
    // m / 10^k gives the double back will do, so the column's last k is tried first.
    if (tryDecimals(hint)) return true;
    for (std::uint32_t k = 0; k < 16; ++k) {
        const double scaled = value * kPowersOfTen[k];
        if (!(std::fabs(scaled) <= static_cast<double>(kDecimalLimit))) return false;
        // Only a scaled value within rounding of a whole number can be m / 10^k; the division
        // then decides.
        const double m = std::nearbyint(scaled);
        if (std::fabs(scaled - m) > std::fabs(scaled) * 1e-15) continue;
        if (tryDecimals(k)) {
            hint = static_cast<std::uint8_t>(k);
            return true;
        }
    }
    return false;
}

}  // namespace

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
            case Kind::Decimal: wideCells[r] = std::bit_cast<std::uint64_t>(DecimalValue(bits)); break;
            default: wideCells[r] = bits; break;
        }
    }
    auto widened = [](Kind k) { return k == Kind::Float || k == Kind::Decimal ? Kind::Double : k; };
    if (mixed) {
        for (auto& k : kinds) k = static_cast<std::uint8_t>(widened(static_cast<Kind>(k)));
    } else {
        kind = widened(kind);
    }
    std::vector<std::uint32_t>().swap(narrow);
    wide = true;
}

void Column::PutSlow(std::size_t r, Kind k, std::uint64_t bits, bool needsWide) {
    if (needsWide && !wide) Widen();
    if (wide && !needsWide && k == Kind::Integer) {
        // A 32-bit whole number in a wide column keeps its sign.
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))));
    }
    if (wide && (k == Kind::Float || k == Kind::Decimal)) {
        // A wide column holds its doubles as such.
        const auto narrowBits = static_cast<std::uint32_t>(bits);
        const double value = k == Kind::Float ? static_cast<double>(std::bit_cast<float>(narrowBits)) : DecimalValue(narrowBits);
        bits = std::bit_cast<std::uint64_t>(value);
        k = Kind::Double;
    }
    if (!mixed && kind != k) {
        if (kind == Kind::None) {
            kind = k;
        } else {
            mixed = true;
            kinds.assign(Size(), static_cast<std::uint8_t>(kind));
        }
    }
    Store(r, bits);
    SetKind(r, k);
    SetNullBit(r, false);
}

void Column::PutNullSlow(std::size_t r) {
    Store(r, 0);
    SetKind(r, Kind::None);
    SetNullBit(r, true);
}

void Column::Shrink() {
    recentTexts.reset();  // for the rows read in one go; an edit adds its text anew
    narrow.shrink_to_fit();
    wideCells.shrink_to_fit();
    kinds.shrink_to_fit();
    nulls.shrink_to_fit();
}

std::size_t Column::Bytes() const {
    return narrow.capacity() * sizeof(std::uint32_t) + wideCells.capacity() * sizeof(std::uint64_t) +
           kinds.capacity() + nulls.capacity() * sizeof(std::uint64_t);
}

// ---- RowStore ----

void Column::PutInteger(std::size_t r, std::int64_t value) {
    const bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    const std::uint64_t bits = fits ? static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) : static_cast<std::uint64_t>(value);
    Put(r, Kind::Integer, bits, !fits);
}

void Column::PutDouble(std::size_t r, double value) {
    Column& column = *this;
    // A double written from a short decimal (most catalogue values) or one that a float holds
    // exactly takes 4 bytes; either gives back the very same double.
    std::uint32_t decimal = 0;
    const float narrowed = static_cast<float>(value);
    const bool asFloat = std::bit_cast<std::uint64_t>(static_cast<double>(narrowed)) == std::bit_cast<std::uint64_t>(value);
    // Keep the column's own kind where both would do, so that it needs no kind per cell.
    if (asFloat && column.kind == Column::Kind::Float && !column.wide)
        column.Put(r, Column::Kind::Float, std::bit_cast<std::uint32_t>(narrowed), false);
    else if (!column.wide && ToDecimal(value, decimal, column.decimalsHint))
        column.Put(r, Column::Kind::Decimal, decimal, false);
    else if (asFloat && !column.wide)
        column.Put(r, Column::Kind::Float, std::bit_cast<std::uint32_t>(narrowed), false);
    else
        column.Put(r, Column::Kind::Double, std::bit_cast<std::uint64_t>(value), true);
}

void RowStore::PutInteger(std::size_t r, std::size_t c, std::int64_t value) { columns[c].PutInteger(r, value); }
void RowStore::PutDouble(std::size_t r, std::size_t c, double value) { columns[c].PutDouble(r, value); }

namespace {
std::size_t HashText(std::string_view text) {
    std::size_t h = 1469598103934665603ull;
    for (char ch : text) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    return h;
}
}  // namespace

void RowStore::PutText(std::size_t r, std::size_t c, std::string_view text) {
    Column& column = columns[c];
    if (!column.recentTexts) column.recentTexts = std::make_unique<std::uint32_t[]>(Column::kRecentTexts);
    std::uint32_t& recent = column.recentTexts[HashText(text) % Column::kRecentTexts];
    std::uint32_t handle;
    if (recent != 0 && texts.Get(recent - 1) == text) {
        handle = recent - 1;
    } else {
        handle = texts.Add(text);
        recent = handle + 1;
    }
    column.Put(r, Column::Kind::Text, handle, false);
}

void RowStore::Put(std::size_t r, std::size_t c, const FieldValue& value) {
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: PutNull(r, c); break;
        case FieldValue::Kind::Integer: PutInteger(r, c, value.RawInteger()); break;
        case FieldValue::Kind::Double: PutDouble(r, c, value.RawDouble()); break;
        case FieldValue::Kind::Text: PutText(r, c, value.TextView()); break;
    }
}

void RowStore::Reorder(const std::vector<std::uint32_t>& order, unsigned threads) {
    const std::size_t n = order.size();
    auto gather = [&](auto& cells) {
        if (cells.empty()) return;  // rowids and deletion marks are kept only by some stores
        std::remove_reference_t<decltype(cells)> moved(n);
        for (std::size_t i = 0; i < n; ++i) moved[i] = cells[order[i]];
        cells.swap(moved);
    };
    auto reorderColumns = [&](std::size_t from, std::size_t to) {
        for (std::size_t c = from; c < to; ++c) {
            Column& column = columns[c];
            if (column.wide) gather(column.wideCells);
            else gather(column.narrow);
            if (column.mixed) gather(column.kinds);
            std::vector<std::uint64_t> nulls(column.nulls.size(), 0);
            for (std::size_t i = 0; i < n; ++i)
                if (column.IsNull(order[i])) nulls[i >> 6] |= std::uint64_t(1) << (i & 63);
            column.nulls.swap(nulls);
        }
    };
    // The columns are apart from each other: shared out among the threads.
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(ncol, 1)));
    if (threads == 1)
        reorderColumns(0, ncol);
    else
        RunOnThreads(threads, [&](unsigned t) { reorderColumns(ncol * t / threads, ncol * (t + 1) / threads); });
    gather(rowids);
    gather(deleted);
    seekOrders.clear();
    ++version;
}

std::shared_ptr<RowStore> RowStore::Gather(const RowStore& from, const std::vector<std::uint32_t>& rows,
                                           unsigned threads) {
    auto store = std::make_shared<RowStore>();
    store->fields = from.fields;
    store->SetColumnCount(from.ncol);
    store->texts = from.texts.SharedCopy();
    store->blobsRead = from.blobsRead;
    const std::size_t n = rows.size();
    auto gather = [&](const auto& cells, auto& out) {
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(cells[rows[i]]);
    };
    auto gatherColumns = [&](std::size_t first, std::size_t last) {
        for (std::size_t c = first; c < last; ++c) {
            const Column& source = from.columns[c];
            Column& column = store->columns[c];
            column.kind = source.kind;
            column.wide = source.wide;
            column.mixed = source.mixed;
            column.decimalsHint = source.decimalsHint;
            if (source.wide) gather(source.wideCells, column.wideCells);
            else gather(source.narrow, column.narrow);
            if (source.mixed) gather(source.kinds, column.kinds);
            column.nulls.assign((n + 63) / 64, 0);
            for (std::size_t i = 0; i < n; ++i)
                if (source.IsNull(rows[i])) column.nulls[i >> 6] |= std::uint64_t(1) << (i & 63);
        }
    };
    const std::size_t ncol = from.ncol;
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(ncol, 1)));
    if (threads == 1)
        gatherColumns(0, ncol);
    else
        RunOnThreads(threads, [&](unsigned t) { gatherColumns(ncol * t / threads, ncol * (t + 1) / threads); });
    if (!from.rowids.empty()) gather(from.rowids, store->rowids);
    store->rowCount = store->liveCount = n;
    return store;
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

unsigned SortThreads() { return std::min(8u, std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace orv::dbdetail

#pragma once
// One field value of a record set: Null, a whole number, a double or a text.
// Null is its own kind, distinct from 0 and from "". The value takes 16 bytes: texts of up to
// 14 bytes are held inline, longer ones on the heap, so a catalogue of tens of thousands of
// rows of about a hundred columns stays compact in memory.
// A record set hands out its texts as views into the text it holds (no copy); a copy of such a
// value, or a value moved from it, holds its own text.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orv {

namespace dbdetail {
class ValueReader;
}

class FieldValue {
public:
    enum class Kind : std::uint8_t { Null, Integer, Double, Text };

    FieldValue() noexcept { Clear(); }
    FieldValue(int v) noexcept : FieldValue(static_cast<long long>(v)) {}
    FieldValue(long v) noexcept : FieldValue(static_cast<long long>(v)) {}
    FieldValue(long long v) noexcept {
        Clear();
        std::int64_t i = v;
        std::memcpy(m_buf, &i, sizeof i);
        m_buf[kMeta] = kInteger;
    }
    FieldValue(double v) noexcept {
        Clear();
        std::memcpy(m_buf, &v, sizeof v);
        m_buf[kMeta] = kDouble;
    }
    FieldValue(float v) noexcept : FieldValue(static_cast<double>(v)) {}
    FieldValue(std::string_view text) { SetText(text); }
    FieldValue(const char* text) { SetText(text ? std::string_view(text) : std::string_view()); }
    FieldValue(const std::string& text) { SetText(text); }
    // A yes/no value must be written as YesNo(): -1 for true, 0 for false.
    FieldValue(bool) = delete;

    static FieldValue Null() noexcept { return FieldValue(); }
    static FieldValue YesNo(bool value) noexcept { return FieldValue(value ? -1 : 0); }

    FieldValue(const FieldValue& other);
    FieldValue(FieldValue&& other) noexcept;
    FieldValue& operator=(const FieldValue& other);
    FieldValue& operator=(FieldValue&& other) noexcept;
    ~FieldValue() { Release(); }

    Kind GetKind() const noexcept;
    bool IsNull() const noexcept { return (m_buf[kMeta] & kKindMask) == kNull; }
    bool IsNumeric() const noexcept {
        auto k = m_buf[kMeta] & kKindMask;
        return k == kInteger || k == kDouble;
    }
    bool IsText() const noexcept {
        auto k = m_buf[kMeta] & kKindMask;
        return k == kInlineText || k == kHeapText || k == kViewText;
    }

    // The stored whole number or double as such; only meaningful for that kind.
    std::int64_t RawInteger() const noexcept {
        std::int64_t i;
        std::memcpy(&i, m_buf, sizeof i);
        return i;
    }
    double RawDouble() const noexcept {
        double d;
        std::memcpy(&d, m_buf, sizeof d);
        return d;
    }
    // The text of a Text value (a view into this value), empty for other kinds.
    std::string_view TextView() const noexcept;

    // Conversions. Null raises run-time error 94 (invalid use of Null). A text converts to a
    // number as CDbl reads it (the whole text, "." as the decimal point); any other text raises
    // error 13 (type mismatch).
    double ToDouble() const;
    // A double rounds to the nearest whole number, halves to the even neighbour.
    std::int64_t ToInteger() const;
    // Whole numbers in decimal; doubles as CStr writes them (up to 15 significant digits, ".").
    std::string ToText() const;
    // Yes/no reading: any non-zero number is true.
    bool ToYesNo() const { return ToDouble() != 0.0; }

    double NumberOr(double ifNull) const { return IsNull() ? ifNull : ToDouble(); }
    std::string TextOr(std::string_view ifNull) const {
        return IsNull() ? std::string(ifNull) : ToText();
    }

    // Same kind class and same value: Null equals only Null, numbers compare by value
    // (3 equals 3.0), texts compare exactly.
    friend bool operator==(const FieldValue& a, const FieldValue& b) noexcept;

private:
    friend class dbdetail::ValueReader;

    static constexpr int kMeta = 15;
    static constexpr std::uint8_t kKindMask = 0x07;
    static constexpr std::uint8_t kNull = 0, kInteger = 1, kDouble = 2, kInlineText = 3, kHeapText = 4,
                                  kViewText = 5;
    static constexpr std::size_t kInlineMax = 14;

    // A text value that views bytes held elsewhere (short texts are copied inline all the same).
    // Only the record set makes these, into values that it keeps and hands out by reference.
    // The value becomes a view of the text in place (a returned view would be copied by a move).
    void AssignView(std::string_view text) noexcept;
    bool HoldsView() const noexcept { return (m_buf[kMeta] & kKindMask) == kViewText; }

    void Clear() noexcept { std::memset(m_buf, 0, sizeof m_buf); }
    void SetText(std::string_view text);
    void Release() noexcept {
        if ((m_buf[kMeta] & kKindMask) == kHeapText) FreeHeap();
        Clear();
    }
    void FreeHeap() noexcept;
    const char* HeapPtr() const noexcept {
        const char* p;
        std::memcpy(&p, m_buf, sizeof p);
        return p;
    }
    std::uint32_t HeapLen() const noexcept {
        std::uint32_t n;
        std::memcpy(&n, m_buf + 8, sizeof n);
        return n;
    }

    alignas(8) unsigned char m_buf[16];
};

static_assert(sizeof(FieldValue) == 16, "FieldValue must stay compact");

}  // namespace orv

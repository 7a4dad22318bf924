#include "platform/db/FieldValue.h"

#include <cmath>
#include <limits>
#include <new>

#include "platform/db/DbError.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"

namespace orv {

void FieldValue::SetText(std::string_view text) {
    Clear();
    // Up to 14 bytes fit before the meta byte, and the length is shifted above the kind bits: 14
    // gives 14<<3 | 3 = 115, which TextView reads back as 115>>3 = 14.
    if (text.size() <= kInlineMax) {
        if (!text.empty()) std::memcpy(m_buf, text.data(), text.size());
        m_buf[kMeta] = static_cast<unsigned char>(kInlineText | (text.size() << 3));
        return;
    }
    // HeapLen stores only 32 bits, so a longer text is refused as an allocation failure.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    char* p = new char[text.size()];
    std::memcpy(p, text.data(), text.size());
    std::uint32_t n = static_cast<std::uint32_t>(text.size());
    std::memcpy(m_buf, &p, sizeof p);
    std::memcpy(m_buf + 8, &n, sizeof n);
    m_buf[kMeta] = kHeapText;
}

// A text longer than 14 bytes is not copied, so its bytes must stay in place for as long as this
// value shows them.
void FieldValue::AssignView(std::string_view text) noexcept {
    Release();
    if (text.size() <= kInlineMax) {
        if (!text.empty()) std::memcpy(m_buf, text.data(), text.size());
        m_buf[kMeta] = static_cast<unsigned char>(kInlineText | (text.size() << 3));
        return;
    }
    const char* p = text.data();
    const std::uint32_t n = static_cast<std::uint32_t>(text.size());
    std::memcpy(m_buf, &p, sizeof p);
    std::memcpy(m_buf + 8, &n, sizeof n);
    m_buf[kMeta] = kViewText;
}

void FieldValue::FreeHeap() noexcept { delete[] HeapPtr(); }

FieldValue::FieldValue(const FieldValue& other) {
    const auto kind = other.m_buf[kMeta] & kKindMask;
    // A byte copy would leave two values holding one heap pointer, so heap and view texts get
    // their own allocation through SetText.
    if (kind == kHeapText || kind == kViewText) {
        SetText(other.TextView());
    } else {
        std::memcpy(m_buf, other.m_buf, sizeof m_buf);
    }
}

// A view is never moved on: the new value takes its own copy of the text (which cannot fail
// short of memory running out), so no value outlives the bytes it shows.
FieldValue::FieldValue(FieldValue&& other) noexcept {
    if (other.HoldsView()) {
        SetText(other.TextView());
        return;
    }
    // The heap pointer passes over as it is, and clearing other leaves it Null, so its destructor
    // frees nothing.
    std::memcpy(m_buf, other.m_buf, sizeof m_buf);
    other.Clear();
}

FieldValue& FieldValue::operator=(const FieldValue& other) {
    if (this != &other) {
        // Copying first means that a failed allocation leaves this value unchanged.
        FieldValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

FieldValue& FieldValue::operator=(FieldValue&& other) noexcept {
    if (this != &other) {
        if (other.HoldsView()) {
            // The view is copied before Release, so other's bytes are still readable. Clearing
            // copy hands its block over without freeing it.
            FieldValue copy(other);
            Release();
            std::memcpy(m_buf, copy.m_buf, sizeof m_buf);
            copy.Clear();
            return *this;
        }
        Release();
        std::memcpy(m_buf, other.m_buf, sizeof m_buf);
        other.Clear();
    }
    return *this;
}

FieldValue::Kind FieldValue::GetKind() const noexcept {
    switch (m_buf[kMeta] & kKindMask) {
        case kInteger: return Kind::Integer;
        case kDouble: return Kind::Double;
        case kInlineText:
        case kHeapText:
        case kViewText: return Kind::Text;
        default: return Kind::Null;
    }
}

std::string_view FieldValue::TextView() const noexcept {
    switch (m_buf[kMeta] & kKindMask) {
        case kInlineText:
            return std::string_view(reinterpret_cast<const char*>(m_buf), m_buf[kMeta] >> 3);
        case kHeapText:
        case kViewText: return std::string_view(HeapPtr(), HeapLen());
        default: return std::string_view();
    }
}

double FieldValue::ToDouble() const {
    switch (GetKind()) {
        case Kind::Integer: return static_cast<double>(RawInteger());
        case Kind::Double: return RawDouble();
        case Kind::Text: return CDbl(TextView());
        default: throw DbError(dberr::InvalidUseOfNull, "Invalid use of Null");
    }
}

std::int64_t FieldValue::ToInteger() const {
    if (GetKind() == Kind::Integer) return RawInteger();
    double d = ToDouble();
    // 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);  // the default rounding mode rounds halves to even
    // The bounds are -2^63 and 2^63. A NaN fails both comparisons, so it also raises Overflow.
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18)) RuntimeError::Raise(err::Overflow);
    return static_cast<std::int64_t>(r);
}

std::string FieldValue::ToText() const {
    switch (GetKind()) {
        case Kind::Integer: return std::to_string(RawInteger());
        case Kind::Double: return CStr(RawDouble());
        case Kind::Text: return std::string(TextView());
        default: throw DbError(dberr::InvalidUseOfNull, "Invalid use of Null");
    }
}

bool operator==(const FieldValue& a, const FieldValue& b) noexcept {
    using K = FieldValue::Kind;
    K ka = a.GetKind(), kb = b.GetKind();
    if (ka == K::Null || kb == K::Null) return ka == kb;
    // A text never equals a number, so "3" differs from 3.
    if (ka == K::Text || kb == K::Text) return ka == kb && a.TextView() == b.TextView();
    if (ka == K::Integer && kb == K::Integer) return a.RawInteger() == b.RawInteger();
    // Mixed integer and double operands compare as doubles, so 3 equals 3.0.
    double da = ka == K::Integer ? static_cast<double>(a.RawInteger()) : a.RawDouble();
    double db = kb == K::Integer ? static_cast<double>(b.RawInteger()) : b.RawDouble();
    return da == db;
}

}  // namespace orv

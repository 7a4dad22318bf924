#include "platform/db/FieldValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

#include "platform/db/DbError.h"

namespace orv {

void FieldValue::SetText(std::string_view text) {
    Clear();
    if (text.size() <= kInlineMax) {
        if (!text.empty()) std::memcpy(m_buf, text.data(), text.size());
        m_buf[kMeta] = static_cast<unsigned char>(kInlineText | (text.size() << 3));
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    char* p = new char[text.size()];
    std::memcpy(p, text.data(), text.size());
    std::uint32_t n = static_cast<std::uint32_t>(text.size());
    std::memcpy(m_buf, &p, sizeof p);
    std::memcpy(m_buf + 8, &n, sizeof n);
    m_buf[kMeta] = kHeapText;
}

void FieldValue::Release() noexcept {
    if ((m_buf[kMeta] & kKindMask) == kHeapText) delete[] HeapPtr();
    Clear();
}

FieldValue::FieldValue(const FieldValue& other) {
    if ((other.m_buf[kMeta] & kKindMask) == kHeapText) {
        SetText(other.TextView());
    } else {
        std::memcpy(m_buf, other.m_buf, sizeof m_buf);
    }
}

FieldValue::FieldValue(FieldValue&& other) noexcept {
    std::memcpy(m_buf, other.m_buf, sizeof m_buf);
    other.Clear();
}

FieldValue& FieldValue::operator=(const FieldValue& other) {
    if (this != &other) {
        FieldValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

FieldValue& FieldValue::operator=(FieldValue&& other) noexcept {
    if (this != &other) {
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
        case kHeapText: return Kind::Text;
        default: return Kind::Null;
    }
}

std::string_view FieldValue::TextView() const noexcept {
    switch (m_buf[kMeta] & kKindMask) {
        case kInlineText:
            return std::string_view(reinterpret_cast<const char*>(m_buf), m_buf[kMeta] >> 3);
        case kHeapText: return std::string_view(HeapPtr(), HeapLen());
        default: return std::string_view();
    }
}

double FieldValue::ToDouble() const {
    switch (GetKind()) {
        case Kind::Integer: return static_cast<double>(RawInteger());
        case Kind::Double: return RawDouble();
        case Kind::Text: {
            double d = 0;
            if (!ParseWholeNumber(TextView(), d)) RuntimeError::Raise(err::TypeMismatch);
            return d;
        }
        default: throw DbError(dberr::InvalidUseOfNull, "Invalid use of Null");
    }
}

std::int64_t FieldValue::ToInteger() const {
    if (GetKind() == Kind::Integer) return RawInteger();
    double d = ToDouble();
    double r = std::nearbyint(d);  // the default rounding mode rounds halves to even
    if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18)) RuntimeError::Raise(err::Overflow);
    return static_cast<std::int64_t>(r);
}

std::string FieldValue::ToText() const {
    switch (GetKind()) {
        case Kind::Integer: return std::to_string(RawInteger());
        case Kind::Double: return GeneralNumberText(RawDouble());
        case Kind::Text: return std::string(TextView());
        default: throw DbError(dberr::InvalidUseOfNull, "Invalid use of Null");
    }
}

bool operator==(const FieldValue& a, const FieldValue& b) noexcept {
    using K = FieldValue::Kind;
    K ka = a.GetKind(), kb = b.GetKind();
    if (ka == K::Null || kb == K::Null) return ka == kb;
    if (ka == K::Text || kb == K::Text) return ka == kb && a.TextView() == b.TextView();
    if (ka == K::Integer && kb == K::Integer) return a.RawInteger() == b.RawInteger();
    double da = ka == K::Integer ? static_cast<double>(a.RawInteger()) : a.RawDouble();
    double db = kb == K::Integer ? static_cast<double>(b.RawInteger()) : b.RawDouble();
    return da == db;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number at the start of s (sign, digits, ".", digits, exponent); 0 when none.
std::size_t NumberPrefix(std::string_view s) {
    std::size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < n && s[j] >= '0' && s[j] <= '9') ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

double ParsePrefix(std::string_view s, std::size_t len) {
    std::string copy(s.substr(0, len));
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    text.remove_prefix(i);
    std::size_t len = NumberPrefix(text);
    return len == 0 ? 0.0 : ParsePrefix(text, len);
}

bool ParseWholeNumber(std::string_view text, double& out) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::size_t len = NumberPrefix(text);
    if (len == 0 || len != text.size()) return false;
    out = ParsePrefix(text, len);
    return std::isfinite(out);
}

std::string GeneralNumberText(double value) {
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return buf;
}

}  // namespace orv

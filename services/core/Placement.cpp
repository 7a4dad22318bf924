/*
 * Computes window placement in twips without touching a window or shared state: it parses and
 * clamps a child's saved position string, fits a designed rectangle into an area, formats a
 * child's position for saving, clamps a top-level window's saved placement to the screen and
 * places a dialog by its position code. The caller passes the area or screen sizes and applies the
 * rectangle returned.
 */
#include "services/core/Placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"

namespace orv {

namespace {

double RoundHalfEven(double v) { return std::nearbyint(v); }  // the default rounding mode

}  // namespace

void SplitCommaList(const std::string& text, std::string* parts, int count) {
    std::size_t start = 0;
    int i = 0;
    for (; i < count; ++i) {
        if (start > text.size()) break;
        std::size_t comma = text.find(',', start);
        // Each piece runs up to the next comma; after the last comma the rest of the text is taken
        // and i is advanced past that part.
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // One leading blank goes but every trailing one, keeping at least one character: "  12 "
        // becomes " 12".
        if (piece.size() > 1 && piece.front() == ' ') piece.erase(0, 1);
        while (piece.size() > 1 && piece.back() == ' ') piece.pop_back();
        parts[i] = piece;
        if (comma == std::string::npos) {
            ++i;
            break;
        }
        start = comma + 1;
    }
    // A char: GCC 12 at -O3 warns falsely (-Wrestrict) on assigning the literal "0".
    for (; i < count; ++i) parts[i].assign(1, '0');
}

namespace {

// One whole number of a saved position, blanks around it allowed, within 32 bits.
bool ParseWhole(std::string_view piece, long long& value) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    // A leading plus is skipped here because from_chars rejects it; from_chars accepts a minus
    // itself.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return false;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // The whole piece must be consumed, so "12a" or "1.5" fails.
    if (ec != std::errc{} || ptr != end) return false;
    // Parsing into long long lets values beyond 32 bits parse and then be rejected here rather
    // than overflow.
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<std::array<long long, 5>> ParseSavedPosition(const std::string& text) {
    std::array<long long, 5> v{};
    std::string_view rest(text);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i + 1 == v.size();
        // Every field but the last must end at a comma and the last must have none: "1,2,3,4"
        // fails at i = 3, and a sixth field fails at i = 4.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        if (!ParseWhole(rest.substr(0, comma), v[i])) return std::nullopt;
        if (!last) rest.remove_prefix(comma + 1);
    }
    return v;
}

std::optional<PlacementRect> RestoredChildPlacement(const std::string& saved, double areaWidth, double areaHeight) {
    const auto v = ParseSavedPosition(saved);
    // State 0 keeps the window where its design puts it.
    if (!v || (*v)[0] == 0) return std::nullopt;
    PlacementRect p{static_cast<double>((*v)[1]), static_cast<double>((*v)[2]), static_cast<double>((*v)[3]),
                    static_cast<double>((*v)[4])};
    // A zero size leaves the window as designed; so does a negative one, which cannot be applied.
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    if (p.left < 0) p.left = 0;
    if (p.top < 0) p.top = 0;
    // A left beyond the area is pulled back to 1000 twips inside it, e.g. an area 8000 wide gives
    // left 7000.
    if (p.left > areaWidth) p.left = std::max(0.0, areaWidth - 1000);
    if (p.top > areaHeight) p.top = 0;
    // The minimum height applies before the cap to the area, so an area under 1000 twips high
    // still makes the height smaller than 1000.
    if (p.height < 1000) p.height = 1000;
    // The whole window inside the area: no larger than it, and moved in where it would stick out.
    if (areaWidth > 0) {
        p.width = std::min(p.width, areaWidth);
        // The width is capped first so that areaWidth - width is never negative, e.g. area 5000,
        // width 3000 and left 4000 give left 2000.
        p.left = std::min(p.left, areaWidth - p.width);
    }
    if (areaHeight > 0) {
        p.height = std::min(p.height, areaHeight);
        p.top = std::min(p.top, areaHeight - p.height);
    }
    return p;
}

PlacementRect FitInsideArea(const PlacementRect& designed, const PlacementRect& area) {
    PlacementRect p = designed;
    if (area.width <= 0 || area.height <= 0) return p;
    p.width = std::min(p.width, area.width);
    p.height = std::min(p.height, area.height);
    // std::clamp needs its low bound no higher than its high one, which holds because the width
    // and height were capped to the area first.
    p.left = std::clamp(p.left, area.left, area.left + area.width - p.width);
    p.top = std::clamp(p.top, area.top, area.top + area.height - p.height);
    return p;
}

std::string SavedChildPlacement(double left, double top, double width, double height) {
    auto n = [](double v) { return Str(static_cast<long long>(RoundHalfEven(v))); };
    // The state field is always 1, so RestoredChildPlacement applies the saved rectangle; each
    // value is rounded half to even first, e.g. 100.5 gives 100.
    return Str(1) + "," + n(left) + "," + n(top) + "," + n(width) + "," + n(height);
}

PlacementRect FormPositionToApply(const SavedFormPosition& s, double designedWidth, double designedHeight,
                                  bool mainForm, double screenWidth, double screenHeight) {
    PlacementRect p;
    if (!s.present) {
        p.width = designedWidth;
        p.height = designedHeight;
        // A window larger than the screen gets a negative left or top here, as no clamp follows on
        // this path.
        p.left = (screenWidth - p.width) / 2;
        p.top = (screenHeight - p.height) / 2;
    } else {
        p.top = s.top;
        p.left = s.left;
        p.height = s.height;
        p.width = s.width;
        if (p.top < 0) p.top = 0;
        if (p.left < 0) p.left = 0;
        if (mainForm) {
            // An oversized main window falls back to 90% of the screen and a size of 0 or less to
            // half; other windows only shrink to half when too large.
            if (p.height > screenHeight) p.height = screenHeight * 0.9;
            if (p.width > screenWidth) p.width = screenWidth * 0.9;
            if (p.height <= 0) p.height = screenHeight / 2;
            if (p.width <= 0) p.width = screenWidth / 2;
        } else {
            if (p.height > screenHeight) p.height = screenHeight * 0.5;
            if (p.width > screenWidth) p.width = screenWidth * 0.5;
        }
        // After the size clamp a window past the far edge is moved back so that it ends on that
        // edge: screen 10000, top 9000 and height 2000 give top 8000.
        if (p.top + p.height > screenHeight) p.top = screenHeight - p.height;
        if (p.left + p.width > screenWidth) p.left = screenWidth - p.width;
    }
    p.left = RoundHalfEven(p.left);
    p.top = RoundHalfEven(p.top);
    p.width = RoundHalfEven(p.width);
    p.height = RoundHalfEven(p.height);
    return p;
}

DialogPosition DialogPlacementFor(const DialogPlacementInput& in) {
    const PlacementRect& par = in.parent;
    const double w = in.dialogWidth, h = in.dialogHeight;
    switch (in.positionCode) {
        // Codes 10 to 13 place the dialog against the parent (10 centred on it, 11 and 13 centred
        // across its top, 12 just left of it), codes 20 to 22 against the cursor, and any other
        // code centres it on the screen.
        case 10: return {par.left + par.width / 2 - w / 2, par.top + par.height / 2 - h / 2};
        case 11:
        case 13: return {par.left + par.width / 2 - w / 2, par.top};
        case 12: return {par.left - w, par.top};
        case 20: return {in.cursorLeft - w / 2, in.cursorTop - h / 2};
        case 21: return {in.cursorLeft - w / 2, in.cursorTop};
        case 22: return {in.cursorLeft, in.cursorTop};
        default: return {in.screenWidth / 2 - w / 2, in.screenHeight / 2 - h / 2};
    }
}

}  // namespace orv

// The bounded cache behind the canvases' text widths and laid-out lines: its bound and the order
// in which it lets values go, and one cache shared by every canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/LruCache.h"
#include "platform/ui/TextCache.h"

using namespace orv;

namespace {

TEST(LruCache, HoldsAtMostItsCapacityAndDropsTheLeastRecentlyUsed) {
    LruCache<std::string, int> cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    cache.Insert("c", 3);
    ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recently used; b the least
    cache.Insert("d", 4);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("d"), 4);
    // Replacing a held value neither grows the cache nor drops another value.
    cache.Insert("c", 30);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(*cache.Find("c"), 30);
    // Order of use now: c, d, a (most recent first). Shrinking keeps the most recent.
    cache.SetCapacity(1);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find("c"), nullptr);
    EXPECT_EQ(cache.Find("d"), nullptr);
    EXPECT_EQ(cache.Find("a"), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}

// Two canvases drawing and measuring the same names in the same font hold one entry per name;
// many names leave the cache at its bound, with the widths still right.
TEST(TextCache, CanvasesShareOneBoundedCache) {
    TextCache& cache = SharedTextCache();
    const std::size_t widths = cache.WidthCapacity(), laidOut = cache.LaidOutCapacity();
    cache.Clear();
    cache.SetCapacity(64, 16);
    ImageCanvas first(QSize(300, 200)), second(QSize(300, 200));
    for (ImageCanvas* canvas : {&first, &second}) {
        canvas->SetFontName(QStringLiteral("Arial"));
        canvas->SetFontSize(10);
    }
    const double width = first.TextWidth(QStringLiteral("N-BK7"));
    EXPECT_EQ(second.TextWidth(QStringLiteral("N-BK7")), width);
    first.Print(QStringLiteral("N-BK7"));
    second.Print(QStringLiteral("N-BK7"));
    EXPECT_EQ(cache.WidthCount(), 1u);
    EXPECT_EQ(cache.LaidOutCount(), 1u);

    for (int k = 0; k < 200; ++k) {
        first.SetCurrentY(0);
        first.Print(QStringLiteral("GLASS %1").arg(k));
    }
    EXPECT_EQ(cache.WidthCount(), 64u);
    EXPECT_EQ(cache.LaidOutCount(), 16u);
    // A width let go is measured again to the same value.
    EXPECT_EQ(second.TextWidth(QStringLiteral("N-BK7")), width);

    // A larger font is another entry, not the first font's width, when measured and when drawn.
    second.SetFontSize(20);
    EXPECT_GT(second.TextWidth(QStringLiteral("N-BK7")), width);
    cache.Clear();
    first.SetCurrentY(0);
    first.Print(QStringLiteral("N-BK7"));
    second.SetCurrentY(0);
    second.Print(QStringLiteral("N-BK7"));
    EXPECT_EQ(cache.LaidOutCount(), 2u);
    second.SetFontSize(10);
    second.SetCurrentY(0);
    second.Print(QStringLiteral("N-BK7"));
    EXPECT_EQ(cache.LaidOutCount(), 2u);
    cache.SetCapacity(widths, laidOut);
    cache.Clear();
}

// Equal font keys share one number and every other key has its own; a cleared cache keeps them.
TEST(TextCache, FontKeysBecomeStableNumbers) {
    TextCache cache(8, 8);
    const std::uint32_t arial = cache.FontId(QStringLiteral("Arial,10@3:96x96"));
    const std::uint32_t printer = cache.FontId(QStringLiteral("Arial,10@2:600x600"));
    EXPECT_NE(arial, 0u);
    EXPECT_NE(printer, 0u);
    EXPECT_NE(arial, printer);
    cache.Clear();
    EXPECT_EQ(cache.FontId(QStringLiteral("Arial,10@3:96x96")), arial);
    EXPECT_EQ(cache.FontId(QStringLiteral("Arial,10@2:600x600")), printer);
}

}  // namespace

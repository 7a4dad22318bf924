// The bounded cache behind the canvases' text widths and laid-out lines: its bound and the order
// in which it lets values go, and one cache shared by every canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <random>
#include <string>

#include "platform/draw/Canvas.h"
#include "platform/draw/LruCache.h"
#include "platform/draw/TextCache.h"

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

// Many keys whose hashes collide (so that they probe past each other and are taken out between
// others) follow a plain list kept in order of use through a long mix of finds, inserts,
// replacements and smaller and larger bounds.
TEST(LruCache, FollowsTheOrderOfUseUnderChurnWithCollidingKeys) {
    struct FewHashes {
        std::size_t operator()(int k) const { return static_cast<std::size_t>(k % 7) * 0x9e3779b97f4a7c15ull; }
    };
    LruCache<int, int, FewHashes> cache(40);
    std::list<std::pair<int, int>> model;  // most recently used first
    std::size_t capacity = 40;
    auto modelFind = [&](int key) -> int* {
        auto it = std::find_if(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
        if (it == model.end()) return nullptr;
        model.splice(model.begin(), model, it);
        return &model.front().second;
    };
    std::mt19937 random(12345);
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(random() % 120);
        switch (random() % 10) {
            case 0:
                if (step % 500 == 0) {
                    capacity = 1 + random() % 60;
                    cache.SetCapacity(capacity);
                    while (model.size() > capacity) model.pop_back();
                }
                break;
            case 1:
            case 2:
            case 3:
            case 4: {
                int* expected = modelFind(key);
                int* held = cache.Find(key);
                ASSERT_EQ(held == nullptr, expected == nullptr) << "step " << step << " key " << key;
                if (held) {
                    ASSERT_EQ(*held, *expected);
                }
                break;
            }
            default: {
                const int value = step;
                if (int* expected = modelFind(key)) {
                    *expected = value;
                } else {
                    if (model.size() >= capacity) model.pop_back();
                    model.emplace_front(key, value);
                }
                ASSERT_EQ(cache.Insert(key, value), value);
                break;
            }
        }
        ASSERT_EQ(cache.Size(), model.size());
    }
    // Every key the list holds is held with its value, and no other.
    for (int key = 0; key < 120; ++key) {
        const bool inModel = std::any_of(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
        int* held = cache.Find(key);
        EXPECT_EQ(held != nullptr, inModel) << key;
        if (held) {
            EXPECT_EQ(*held, *modelFind(key));
        }
    }
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Find(1), nullptr);
    cache.Insert(1, 5);
    EXPECT_EQ(*cache.Find(1), 5);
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

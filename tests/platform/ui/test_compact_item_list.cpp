// A combo box over the compact item list behaves as over its own item model.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/CompactItemList.h"
#include "platform/ui/Controls.h"

namespace orv {
namespace {

ComboBox* CompactCombo(ComboBox& combo) {
    combo.setModel(new CompactItemList(&combo));
    return &combo;
}

TEST(CompactItemList, ComboBoxFillsPicksAndClearsAsWithItsOwnModel) {
    ComboBox combo;
    CompactCombo(combo);
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
    combo.AddItem("N-BK7", 12);
    combo.AddItems({"F2", QString::fromUtf8("Glas \u00e4\u03bb")}, {70000, -5});
    EXPECT_EQ(combo.ListIndex(), -1) << "filling selects nothing";
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(0), "N-BK7");
    EXPECT_EQ(combo.List(2), QString::fromUtf8("Glas \u00e4\u03bb"));
    EXPECT_EQ(combo.ItemData(1), 70000);
    EXPECT_EQ(combo.ItemData(2), -5);
    EXPECT_EQ(combo.FindItemData(-5), 2);
    EXPECT_EQ(combo.FindItemData(4), -1);

    combo.SetListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.Text(), "F2");
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(clicks, 2) << "one user pick gives one Click";

    // Items inserted and removed in the middle keep their neighbours' texts and data.
    combo.insertItem(1, "MIDDLE", QVariant::fromValue<qint32>(7));
    combo.removeItem(0);
    EXPECT_EQ(combo.List(0), "MIDDLE");
    EXPECT_EQ(combo.ItemData(0), 7);
    EXPECT_EQ(combo.List(1), "F2");
    EXPECT_EQ(combo.ItemData(1), 70000);

    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
}

// Texts set again and again (the buffer drops the replaced ones now and then) stay right.
TEST(CompactItemList, ManyItemsWithTextsReplacedKeepEveryText) {
    ComboBox combo;
    CompactCombo(combo);
    const int n = 3000;
    for (int k = 0; k < n; ++k) combo.AddItem(QString("glass %1").arg(k), k);
    for (int round = 0; round < 6; ++round)
        for (int k = 0; k < n; k += 2) combo.setItemText(k, QString("renamed %1 %2").arg(round).arg(k));
    combo.removeItem(n - 1);
    ASSERT_EQ(combo.ListCount(), n - 1);
    for (int k = 0; k < n - 1; ++k) {
        const QString expected = k % 2 == 0 ? QString("renamed 5 %1").arg(k) : QString("glass %1").arg(k);
        ASSERT_EQ(combo.List(k), expected) << k;
        ASSERT_EQ(combo.ItemData(k), k);
    }
}

// UTF-8 texts laid one after another, with each one's end: as a refill of a glass combo box hands
// them over.
struct Utf8Items {
    std::string texts;
    std::vector<std::uint32_t> ends;
    std::vector<std::int32_t> data;
    void Add(const std::string& text, std::int32_t itemData) {
        texts += text;
        ends.push_back(static_cast<std::uint32_t>(texts.size()));
        data.push_back(itemData);
    }
};

// Items handed over in one step read back as added one by one, whether the combo box's list is a
// compact one (one insertion) or Qt's own model (item by item): texts with and without accents,
// an empty text, item data of every sign, appended after the items already there.
TEST(CompactItemList, ItemsAddedInOneStepReadBackAsAddedOneByOne) {
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact list" : "own model");
        ComboBox combo;
        if (compact) CompactCombo(combo);
        else combo.setModel(new QStandardItemModel(&combo));
        int clicks = 0;
        QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
        QSignalSpy inserted(combo.model(), &QAbstractItemModel::rowsInserted);

        Utf8Items items;
        items.Add("N-BK7", 12);
        items.Add("Glas \xc3\xa4\xce\xbb", -5);  // "Glas äλ"
        items.Add("", 0);
        items.Add("LAST", 70000);
        combo.AddItemsUtf8(items.texts, items.ends, items.data);
        EXPECT_EQ(combo.ListIndex(), -1) << "filling selects nothing";
        EXPECT_EQ(clicks, 0);
        if (compact) {
            EXPECT_EQ(inserted.count(), 1) << "one insertion for every item";
        }
        ASSERT_EQ(combo.ListCount(), 4);
        EXPECT_EQ(combo.List(0), "N-BK7");
        EXPECT_EQ(combo.List(1), QString::fromUtf8("Glas \u00e4\u03bb"));
        EXPECT_EQ(combo.List(2), "");
        EXPECT_EQ(combo.List(3), "LAST");
        EXPECT_EQ(combo.ItemData(1), -5);
        EXPECT_EQ(combo.ItemData(3), 70000);
        EXPECT_EQ(combo.FindItemData(0), 2);

        // Appended after a current item, which stays current.
        combo.SetListIndex(1);
        Utf8Items more;
        more.Add("F2", 2);
        combo.AddItemsUtf8(more.texts, more.ends, more.data);
        ASSERT_EQ(combo.ListCount(), 5);
        EXPECT_EQ(combo.ListIndex(), 1);
        EXPECT_EQ(combo.List(4), "F2");
        EXPECT_EQ(combo.ItemData(4), 2);
        EXPECT_EQ(clicks, 1) << "only the change by code";

        // Nothing to add changes nothing.
        combo.AddItemsUtf8({}, {}, {});
        EXPECT_EQ(combo.ListCount(), 5);
    }
}

// A list whose ends are out of order, past the texts or without item data each is refused before
// the list changes, and the combo box fires on picks again afterwards.
TEST(CompactItemList, ABadItemListLeavesTheListAsItWas) {
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact list" : "own model");
        ComboBox combo;
        if (compact) CompactCombo(combo);
        else combo.setModel(new QStandardItemModel(&combo));
        combo.AddItem("KEPT", 1);
        int clicks = 0;
        QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
        const std::string texts = "ABCD";
        const std::vector<std::int32_t> two = {1, 2};
        const std::vector<std::int32_t> one = {1};
        struct Case {
            const char* what;
            std::vector<std::uint32_t> ends;
            const std::vector<std::int32_t>* data;
        };
        const Case cases[] = {
            {"out of order", {3, 2}, &two}, {"past the texts", {2, 5}, &two}, {"without data", {2, 4}, &one}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_THROW(combo.AddItemsUtf8(texts, c.ends, *c.data), std::invalid_argument);
            ASSERT_EQ(combo.ListCount(), 1);
            EXPECT_EQ(combo.List(0), "KEPT");
        }
        combo.SetListIndex(0);
        EXPECT_EQ(clicks, 1);
    }
}

}  // namespace
}  // namespace orv

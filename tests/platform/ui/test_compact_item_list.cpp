// A combo box over the compact item list behaves as over its own item model.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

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

}  // namespace
}  // namespace orv

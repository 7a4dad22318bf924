#pragma once
// The items of a long list box or combo box held compactly: each item's text in one shared buffer
// and its 32-bit item data beside it, rather than an item object with a map of roles per entry.
// A combo box of tens of thousands of glasses then costs a few tens of bytes per entry.
//
// It serves a QComboBox (or list view) as its model: items are added and removed through the
// widget as usual (insertRows, setData for the display or edit role and Qt::UserRole, removeRows).
#include <QAbstractListModel>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orv {

class CompactItemList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CompactItemList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Appends items at the end in one insertion, each with its item data: item k's text is the
    // UTF-8 bytes of texts from ends[k - 1] (0 for the first) to ends[k]. A list of thousands of
    // entries is filled without a row-by-row insertion and its signals. ends and itemData are of
    // the same length.
    void AppendUtf8(std::string_view texts, std::span<const std::uint32_t> ends, std::span<const std::int32_t> itemData);
    // Raises std::invalid_argument unless every item has its item data and the ends rise within
    // the texts.
    static void CheckUtf8Items(std::string_view texts, std::span<const std::uint32_t> ends,
                               std::span<const std::int32_t> itemData);

private:
    struct Item {
        std::uint32_t offset = 0;  // of the text in m_text
        std::uint32_t length = 0;
        std::int32_t data = 0;
        bool hasData = false;
    };
    QString TextOf(const Item& item) const;
    void SetText(Item& item, const QString& text);

    std::vector<Item> m_items;
    std::vector<char16_t> m_text;  // every item's text; a text set again is added at the end
    std::size_t m_unused = 0;      // characters of texts replaced or removed
};

}  // namespace orv

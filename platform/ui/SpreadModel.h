#pragma once
// The spreadsheet grid's model: the cells of its store as the grid's views show them.
#include <QAbstractTableModel>

#include "platform/draw/GridStore.h"

namespace orv {

class SpreadGrid;

// The alignment a column's format gives its cells: its own, else numbers right and texts left.
Qt::Alignment ColumnAlignment(const ColumnFormat& format);

// The model the view shows: data cells are store cells (col + 1, row + 1); headings come from
// row 0 and column 0.
class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SpreadModel(GridStore& store, SpreadGrid& grid);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    friend class SpreadGrid;
    GridStore& m_store;
    SpreadGrid& m_grid;
};

}  // namespace orv

/*
 * Shows a GridStore through Qt's table model. The view's 0-based indexes are shifted by one to the
 * store's cells, because the store keeps column and row headings at column 0 and row 0. data
 * serves the display, edit, alignment and colour roles from the store. flags decides which cells
 * can be edited, and setData checks flags again before writing to the store and signalling the
 * change.
 */
#include "platform/ui/SpreadModel.h"

#include <QBrush>

#include "platform/ui/SpreadGrid.h"

namespace orv {

Qt::Alignment ColumnAlignment(const ColumnFormat& f) {
    switch (f.align) {
        case HAlign::Left: return Qt::AlignLeft;
        case HAlign::Right: return Qt::AlignRight;
        case HAlign::Centre: return Qt::AlignHCenter;
        // Default falls through to the column kind: numbers right, everything else left.
        case HAlign::Default: break;
    }
    return (f.kind == CellKind::Float || f.kind == CellKind::Integer) ? Qt::AlignRight : Qt::AlignLeft;
}

// Owned by the grid, so that it goes with it.
SpreadModel::SpreadModel(GridStore& store, SpreadGrid& grid) : QAbstractTableModel(&grid), m_store(store), m_grid(grid) {}

int SpreadModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows: the table is flat.
    return parent.isValid() ? 0 : m_store.MaxRows();
}

int SpreadModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_store.MaxCols();
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const {
    // The shift by one skips the store's heading row and column.
    const int col = index.column() + 1, row = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole: return m_store.ShownText(col, row);
        case Qt::EditRole: return m_store.Text(col, row);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ColumnAlignment(m_store.Format(col)) | Qt::AlignVCenter);
        case Qt::BackgroundRole: {
            const auto back = m_store.BackColour(col, row);
            // Without a cell colour the grid's background is used, so every cell gets an explicit
            // brush.
            return QBrush(ToQColor(back.value_or(m_grid.m_backColor)));
        }
        case Qt::ForegroundRole: {
            const auto fore = m_store.ForeColour(col, row);
            // No foreground colour gives an empty variant, leaving the text colour to the view's
            // palette.
            if (!fore) return {};
            return QBrush(ToQColor(*fore));
        }
        default: return {};
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? m_store.ShownText(section + 1, 0)
                                             : m_store.ShownText(0, section + 1);
    // Headings are centred and may wrap.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    return {};
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column() + 1, row = index.row() + 1;
    // A cell's lock counts only while the grid's protection is on.
    const bool locked = m_grid.m_protect && m_store.Locked(col, row);
    if (!locked && m_store.Format(col).kind != CellKind::StaticText) f |= Qt::ItemIsEditable;
    return f;
}

bool SpreadModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // This checks flags again, so locked or static-text cells refuse writes from any caller, not
    // only from the view's editor.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    m_store.SetText(index.column() + 1, index.row() + 1, value.toString());
    emit dataChanged(index, index);
    return true;
}

}  // namespace orv

// The spreadsheet grid's printing: the sheet as a print source, and the print with its cancel box.
#include "platform/ui/SpreadGrid.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Printer.h"

namespace orv {

namespace {

GridPrintCancelCheck& PrintCancelHook() {
    static GridPrintCancelCheck hook;
    return hook;
}

}  // namespace

class SpreadPrintSource : public GridPrintSource {
public:
    explicit SpreadPrintSource(const SpreadGrid& grid) : m_grid(grid) {}
    int Cols() const override { return m_grid.MaxCols(); }
    int Rows() const override { return m_grid.MaxRows(); }
    QString CellText(int col, int row) const override { return m_grid.ShownText(col, row); }
    double ColWidthTwips(int col) const override {
        if (col == 0) {
            if (!m_grid.m_showRowHeaders || !m_grid.m_store.ColShown(0)) return 0;
            return m_grid.verticalHeader()->width() * m_grid.TwipsPerPixel();
        }
        if (!m_grid.m_store.ColShown(col)) return 0;
        return m_grid.columnWidth(col - 1) * m_grid.TwipsPerPixel();
    }
    double RowHeightTwips(int row) const override { return m_grid.RowHeight(row); }
    int CellAlignment(int col, int) const override {
        return static_cast<int>(ColumnAlignment(m_grid.m_store.Format(col)));
    }
    std::optional<ColourValue> CellBackColour(int col, int row) const override {
        return m_grid.m_store.BackColour(col, row);
    }
    QFont Font() const override { return m_grid.font(); }

private:
    const SpreadGrid& m_grid;
};

void SpreadGrid::SetPrintCancelHook(GridPrintCancelCheck hook) { PrintCancelHook() = std::move(hook); }

bool SpreadGrid::PrintSheet(const GridPrintSettings& settings) {
    SpreadPrintSource source(*this);
    // The cancel box: the abort message and a Cancel button, live while the pages print.
    QDialog box(window());
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setModal(false);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(settings.abortMessage, &box));
    auto* cancel = new QPushButton(QObject::tr("Cancel"), &box);
    layout->addWidget(cancel);
    bool cancelled = false;
    QObject::connect(cancel, &QPushButton::clicked, &box, [&cancelled] { cancelled = true; });
    box.show();
    QCoreApplication::processEvents();
    const auto check = [&](int done, int count) {
        if (PrintCancelHook()) return PrintCancelHook()(done, count);
        QCoreApplication::processEvents();
        return cancelled;
    };
    const bool printed = PrintGrid(ThePrinter(), source, settings, check);
    box.hide();
    return printed;
}

}  // namespace orv

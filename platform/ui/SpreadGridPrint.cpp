// The spreadsheet grid's printing: the sheet as a print source, and the print with its abort box.
#include "platform/ui/SpreadGrid.h"

#include <optional>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Printer.h"
#include "platform/ui/PrinterInputGuard.h"

namespace orv {

namespace {

GridPrintPageHook& PrintPageHook() {
    static GridPrintPageHook hook;
    return hook;
}

// The grid's abort box: the abort message and a Cancel button, on top of the other windows from
// the first page to the end of the print. Esc and the window's close act as Cancel.
class GridPrintAbortBox : public QDialog {
public:
    GridPrintAbortBox(QWidget* parent, const QString& message) : QDialog(parent) {
        setObjectName(QStringLiteral("GridPrintAbort"));
        setWindowTitle(QCoreApplication::applicationName());
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        setModal(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(message, this));
        cancel = new QPushButton(QObject::tr("Cancel"), this);
        layout->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { cancelled = true; });
    }
    void reject() override { cancelled = true; }

    QPushButton* cancel = nullptr;
    bool cancelled = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        cancelled = true;
        event->ignore();
    }
};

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

void SpreadGrid::SetPrintPageHook(GridPrintPageHook hook) { PrintPageHook() = std::move(hook); }

bool SpreadGrid::PrintSheet(const GridPrintSettings& settings) {
    SpreadPrintSource source(*this);
    GridPrintAbortBox box(window(), settings.abortMessage);
    // Once the document has begun (a PDF file's name asked), the event loop runs between pages for
    // the box alone.
    std::optional<PrinterInputGuard> guard;
    GridPrintProgress progress;
    progress.started = [&box, &guard](int) {
        guard.emplace(box.objectName(), [&box] { box.cancelled = true; });
        box.show();
        box.raise();
        QCoreApplication::processEvents();
    };
    progress.cancelled = [&box](int done, int count) {
        if (PrintPageHook()) PrintPageHook()(done, count, box);
        QCoreApplication::processEvents();
        return box.cancelled;
    };
    return PrintGrid(ThePrinter(), source, settings, progress);
}

}  // namespace orv

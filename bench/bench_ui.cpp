// Drawing and grid costs at catalogue size: filling the spreadsheet grid with the whole catalogue
// (3,000 rows of 60 columns), and a glass map of 30,000 points with their names.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <QApplication>

#include "BenchApp.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpreadGrid.h"

namespace {

// Widgets need an application object; one offscreen application serves every benchmark.
void EnsureApp() { orv::bench::EnsureOffscreenApp<QApplication>("bench_ui"); }

QString CatalogueText(int rows, int cols) {
    QString text;
    text.reserve(rows * cols * 8);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (c > 1) text += QLatin1Char('\t');
            text += QString::number(1.4 + r * 0.0001 + c, 'f', 5);
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

// One block assignment of the whole catalogue with drawing suspended, as the tables fill.
void BM_GridFillCatalogue(benchmark::State& state) {
    EnsureApp();
    const int rows = static_cast<int>(state.range(0)), cols = 60;
    const QString text = CatalogueText(rows, cols);
    orv::SpreadGrid grid;
    grid.resize(800, 600);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        grid.SetReDraw(false);
        grid.SetMaxCols(cols);
        grid.SetMaxRows(rows);
        grid.SetClip({1, 1, cols, rows}, text);
        grid.SetLock({1, 1, cols, rows}, true);
        grid.SetReDraw(true);
        grid.repaint();
        benchmark::DoNotOptimize(grid.Text(cols, rows));
        state.PauseTiming();
        grid.SetMaxRows(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows * cols);
}
BENCHMARK(BM_GridFillCatalogue)->Arg(3000)->Unit(benchmark::kMillisecond);

// Copying the whole sheet to the clipboard as block text.
void BM_GridCopyCatalogue(benchmark::State& state) {
    EnsureApp();
    orv::SpreadGrid grid;
    grid.SetMaxCols(60);
    grid.SetMaxRows(3000);
    grid.SetClip({1, 1, 60, 3000}, CatalogueText(3000, 60));
    for (auto _ : state) {
        grid.SetSelection({-1, 0, -1, 3000});
        grid.ClipboardCopy();
        grid.ClearGridSelection();
    }
}
BENCHMARK(BM_GridCopyCatalogue)->Unit(benchmark::kMillisecond);

// A glass map redraw: frame, 2-pixel points and names in the persistent image.
void BM_PlotPointsWithNames(benchmark::State& state) {
    EnsureApp();
    const int points = static_cast<int>(state.range(0));
    QWidget window;
    auto* picture = new orv::PictureBox(&window);
    picture->setGeometry(0, 0, 900, 700);
    window.show();
    QApplication::processEvents();
    std::vector<QString> names;
    names.reserve(points);
    for (int i = 0; i < points; ++i) names.push_back(QStringLiteral("N-GLASS%1").arg(i));
    for (auto _ : state) {
        picture->SetAutoRedraw(true);
        picture->Cls();
        picture->Scale(95, 2.1, 20, 1.4);
        picture->Line(95, 2.1, 20, 1.4, 0, orv::Box::Outline);
        picture->SetDrawWidth(2);
        picture->SetFontName("Arial");
        picture->SetFontSize(6);
        for (int i = 0; i < points; ++i) {
            const double v = 20 + 75.0 * ((i * 7919) % points) / points;
            const double n = 1.4 + 0.7 * ((i * 104729) % points) / points;
            picture->PSet(v, n, orv::Rgb(i % 256, 0, 255 - i % 256));
            picture->Print(names[i], false);
        }
        picture->SetAutoRedraw(false);
        picture->repaint();
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_PlotPointsWithNames)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

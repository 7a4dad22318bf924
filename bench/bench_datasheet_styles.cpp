// The three house-style data-sheet pages: 100 glasses of a synthetic catalogue (makers SCHOTT,
// OHARA, QUILLMARSH and others, so every style) built and printed to one PDF, one page each, and
// the building of the tables alone. Time per page = time / items. The run over the selection
// with every glass map open is measured by bench_datasheets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchApp.h"
#include "BenchTemp.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "data/CatalogueBuilder.h"
#include "datasheets/styles/GenericStylePage.h"
#include "datasheets/styles/OharaStylePage.h"
#include "datasheets/styles/SchottStylePage.h"
#include "datasheets/styles/SheetGlass.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Printer.h"
#include "views/style/HouseStyle.h"

namespace {

using namespace orv;

const std::string BenchPassword = "bench-catalogue-password";
constexpr int kPages = 100;

void EnsureApp() { orv::bench::EnsureOffscreenApp<QApplication>("bench_datasheet_styles"); }

// A synthetic catalogue of 300 glasses opened as the selection of a data control.
struct Session {
    Database db;
    DataControl data1;
    std::filesystem::path folder;

    Session() {
        folder = orv::bench::TempFolder() / "orvane_bench_datasheets";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "synthetic300.mdb";
        if (!std::filesystem::exists(path)) BuildSyntheticCatalogue(path, BenchPassword, 300, 20240611u);
        ResetCatalogue();
        BuildLineTables();
        db = Database::Open(path.string(), true, true, BenchPassword);
        data1.SetDatabase(&db);
        data1.SetReadableTables({schema::GlassData});
        data1.SetRecordSource("SELECT ALL * From GlassData ");
        data1.Refresh();
        TheCatalogueState().data1 = &data1;
        LoadReferenceGlasses(data1.GetRecordset());
        TheCatalogueState().messageSink = [](const std::string&) {};
    }
};

Session& TheSession() {
    static std::unique_ptr<Session> session = std::make_unique<Session>();
    return *session;
}

// The current glass moved to the record set's current row.
void LoadCurrent(Recordset& rs) {
    ReadGlassRecord(rs, TheCatalogueState().currentGlass, false);
    ReadTransmissionCurve(rs, TheCatalogueState().currentTransmission);
}

// The page of the current glass in its maker's style.
void PrintPage(Printer& printer, const QImage& logo) {
    const std::string maker = Trim(UCase(TheCatalogueState().currentGlass.Source));
    if (maker == "OHARA") {
        SetSheetStyle(1);
        PrintOharaStylePage(printer);
    } else if (maker == "SCHOTT") {
        SetSheetStyle(2);
        PrintSchottStylePage(printer);
    } else {
        SetSheetStyle(maker == "QUILLMARSH" ? 0 : 3);
        PrintGenericSheetPage(printer, logo);
    }
}

void BM_StylePagesToPdf(benchmark::State& state) {
    EnsureApp();
    Session& session = TheSession();
    QImage logo(48, 48, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const QString file = QString::fromStdString((session.folder / "sheets.pdf").string());
    for (auto _ : state) {
        Printer& printer = ThePrinter();
        printer.SetOutputFile(file);
        Recordset& rs = session.data1.GetRecordset();
        rs.MoveFirst();
        for (int i = 0; i < kPages; ++i, rs.MoveNext()) {
            LoadCurrent(rs);
            PrintPage(printer, logo);
            if (i + 1 < kPages) printer.NewPage();
        }
        printer.EndDoc();
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_StylePagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StylePagesTablesOnly(benchmark::State& state) {
    EnsureApp();
    Session& session = TheSession();
    for (auto _ : state) {
        Recordset& rs = session.data1.GetRecordset();
        rs.MoveFirst();
        for (int i = 0; i < kPages; ++i, rs.MoveNext()) {
            LoadCurrent(rs);
            const SheetGlass glass = CurrentSheetGlass();
            const std::string maker = Trim(UCase(TheCatalogueState().currentGlass.Source));
            const SheetPage page = maker == "OHARA"    ? BuildOharaStylePage(glass, 11000, 15000, 0x5AD1A8)
                                   : maker == "SCHOTT" ? BuildSchottStylePage(glass, 11000, 15000)
                                                       : BuildGenericSheetPage(glass, 11000, 15000, 3, {});
            benchmark::DoNotOptimize(page.tables.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_StylePagesTablesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// The quick finder at catalogue size: from a keystroke in the Find a Glass dialog to its matching
// list filled, over 30,000 glasses, for a one-letter name prefix that matches half of them and for
// the partial dispersion at the analysis wavelengths in all three rows.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <cstdlib>
#include <string>

#include "BenchApp.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "platform/ui/Controls.h"
#include "selection/FindGlassWindow.h"
#include "selection/QuickFinder.h"
#include "tests/support/TestAccess.h"

namespace {

void EnsureApp() { orv::bench::EnsureOffscreenApp<QApplication>("bench_finder"); }

// 30,000 glasses of the selection: every other name starts with N, the rest with A to Z; status R;
// values at the analysis wavelengths in place as after a recomputation.
void FillCache() {
    orv::ResetCatalogue();
    orv::BuildLineTables();
    orv::AnalysisWavelengths& a = orv::TheCatalogueState().analysis;
    orv::MakeSpectralLine(700.0f, a.Long);
    orv::MakeSpectralLine(550.0f, a.Mid);
    orv::MakeSpectralLine(450.0f, a.Short);
    orv::UpdateStandardLineFlags();
    orv::GlassCache& cache = orv::TheCatalogueState().glassCache;
    cache.Reset(30000);
    for (int i = 1; i <= cache.Count(); ++i) {
        orv::GlassRecord& g = cache[i];
        const float f = static_cast<float>(i % 997) / 997.0f;
        g.GlassID = i;
        g.CachePos = i;
        const char first = i % 2 == 0 ? 'N' : static_cast<char>('A' + i % 26);
        g.GlassName = std::string(1, first) + "-GL" + std::to_string(i);
        g.Source = i % 3 == 0 ? "SCHOTT" : "OHARA";
        g.Status = std::string(1, 'R');  // GCC 12 at -O3 warns falsely (-Wrestrict) on = "R"
        g.nd = 1.45f + 0.5f * f;
        g.Vd = 90.0f - 70.0f * f;
        g.PdC = 0.3 - 0.02 * f;
        g.nMid = g.nd + 0.002f;
        g.VAnalysis = g.Vd - 1.0f;
        g.P1 = 0.28 + 0.04 * f;
    }
    orv::ResetFinder();
    orv::ResetFinderEcoFilter();
    orv::ResetFinderMouldFilter();
    orv::DefaultFinderRowProperties();
    orv::EnsureFinderTypeSelected();
}

// Each iteration types one text into a row of the dialog; its change handler matches and fills the
// list. Arg 0: row 0 on the glass name, alternating "N" and "N-"; arg 1: property 8 in all three
// rows, the last row's text alternating.
void BM_KeystrokeToListFilled30k(benchmark::State& state) {
    EnsureApp();
    FillCache();
    const bool partial = state.range(0) != 0;
    if (partial) {
        for (int r = 0; r < orv::kFinderRows; ++r) orv::SetFinderRowProperty(r, orv::finder::PartialAtAnalysis);
        orv::SetFinderRowText(0, "0");
        orv::SetFinderRowText(1, "0.");
        orv::SetFinderRowComparison(2, orv::finder::Greater);
    }
    orv::FindGlassWindow window;
    const int row = partial ? 2 : 0;
    const QString texts[2] = {partial ? QStringLiteral("0.29") : QStringLiteral("N"),
                              partial ? QStringLiteral("0.3") : QStringLiteral("N-")};
    int k = 0;
    for (auto _ : state) {
        orv::TestAccess::Parts(window).txtSearchValue[row]->SetText(texts[k++ % 2]);
        benchmark::DoNotOptimize(orv::TestAccess::Parts(window).MatchModel->rowCount());
    }
    orv::TestAccess::Parts(window).txtSearchValue[row]->SetText(texts[0]);
    state.counters["matches"] = orv::TestAccess::Parts(window).MatchModel->rowCount();
}
BENCHMARK(BM_KeystrokeToListFilled30k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

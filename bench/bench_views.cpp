// The plot framework at catalogue size: every plot quantity's value for 30,000 glasses, at the
// standard lines and at custom analysis wavelengths, and a glass-map grid drawn with an ordinary
// step and with a step of 0.0001 on the Abbe axis (which would be 750,000 lines unthinned).
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <cstdlib>
#include <vector>

#include "BenchApp.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "platform/draw/Canvas.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/style/PlotColours.h"
#include "views/plot/PlotMarks.h"

namespace {

// Only the grid benchmark calls this, because it draws on an image canvas; the value and colour
// benchmarks run without an application object.
void EnsureApp() { orv::bench::EnsureOffscreenApp<QGuiApplication>("bench_views"); }

// Each field is derived from f = (i % 997) / 997, so values repeat every 997 glasses: i = 997
// gives f = 0, nd = 1.45 and Vd = 90. nF_nC is set to (nd - 1) / Vd so that it agrees with the
// Abbe number.
std::vector<orv::GlassRecord> Glasses(int count) {
    std::vector<orv::GlassRecord> glasses(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        orv::GlassRecord& g = glasses[static_cast<std::size_t>(i)];
        const float f = static_cast<float>(i % 997) / 997.0f;
        g.GlassID = i + 1;
        g.nd = 1.45f + 0.5f * f;
        g.Vd = 90.0f - 70.0f * f;
        g.nF_nC = (g.nd - 1.0f) / g.Vd;
        g.PCs = 0.5 + 0.05 * f;
        g.PdC = 0.3 - 0.02 * f;
        g.PFd = 0.7 + 0.02 * f;
        g.PgF = 0.53 + 0.1 * f;
        g.nMid = g.nd + 0.002f;
        g.VAnalysis = g.Vd - 1.0f;
        g.P0 = g.PCs;
        g.P1 = g.PdC;
        g.P2 = g.PFd;
        g.P3 = g.PgF;
        g.dP0 = g.dP1 = g.dP2 = g.dP3 = 0.001 * f;
        g.density = 2.0f + 3.0f * f;
        // A -1 in some T slots, and in EMod (every fifth glass) and Price (every seventh), means
        // quantities read from these fields meet -1 values as well as ordinary ones.
        for (int t = 1; t <= 12; ++t) g.T[t] = (i + t) % 11 == 0 ? -1.0f : 0.001f * t * f;
        g.EMod = i % 5 == 0 ? -1.0f : 70.0f + 20.0f * f;
        g.Knoop = 400.0f + 200.0f * f;
        g.Tg = 500.0f + 100.0f * f;
        g.Price = i % 7 == 0 ? -1.0f : 1.0f + f;
        // All five fields share one value, from -1 to 4, cycling with i % 6.
        g.CR = g.FR = g.SR = g.AR = g.PR = static_cast<float>(i % 6) - 1.0f;
    }
    return glasses;
}

// This always starts from a reset catalogue and plot framework, so runs do not carry state into
// each other. The custom waveband sets all five analysis lines first and calls
// UpdateStandardLineFlags only after them.
void SetUpFramework(bool customWaveband) {
    orv::ResetCatalogue();
    orv::BuildLineTables();
    orv::ResetPlotFramework();
    orv::InitPlotScales();
    orv::InitParamCatalogue();
    if (customWaveband) {
        orv::AnalysisWavelengths& a = orv::TheCatalogueState().analysis;
        orv::MakeSpectralLine(1014.0f, a.VLong);
        orv::MakeSpectralLine(700.0f, a.Long);
        orv::MakeSpectralLine(550.0f, a.Mid);
        orv::MakeSpectralLine(450.0f, a.Short);
        orv::MakeSpectralLine(400.0f, a.VShort);
        orv::UpdateStandardLineFlags();
    }
}

// One quantity (range 0) for every glass; range 1 selects the custom waveband.
void BM_ParamValue30k(benchmark::State& state) {
    SetUpFramework(state.range(1) != 0);
    const auto glasses = Glasses(30000);
    const int quantity = static_cast<int>(state.range(0));
    for (auto _ : state) {
        float sum = 0.0f;
        int defined = 0;
        for (const orv::GlassRecord& g : glasses) {
            bool isDefined = false;
            // The fourth argument is true only for quantities 5 to 8 and odd GlassIDs. For
            // example, quantity 6 with GlassID 3 passes true, and with GlassID 4 passes false, so
            // half the glasses take each path.
            sum += orv::ParamValue(quantity, 6, 10.0f, quantity >= 5 && quantity <= 8 && (g.GlassID & 1), g, isDefined);
            // The sum and the count of defined results are kept live by DoNotOptimize so the loop
            // is not discarded.
            defined += isDefined;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(defined);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(glasses.size()));
}
// This gives 21 quantities times 2 wavebands, which is 42 runs.
BENCHMARK(BM_ParamValue30k)->ArgsProduct({benchmark::CreateDenseRange(0, 20, 1), {0, 1}});

// The grid of the n:V map, 600 x 400 pixels: range 0 is the x grid step in ten-thousandths.
void BM_GlassMapGrid(benchmark::State& state) {
    EnsureApp();
    SetUpFramework(false);
    // An argument of 50000 gives a step of 5.0, about 15 vertical lines over the 75-unit Abbe
    // span; an argument of 1 gives 0.0001.
    const float step = static_cast<float>(state.range(0)) / 10000.0f;
    orv::ImageCanvas canvas(QSize(600, 400));
    orv::ScaleSet view;
    // Left is larger than Right, so the Abbe axis falls from left to right.
    view.Left = 95;
    view.Right = 20;
    view.Top = 2.1f;
    view.Bottom = 1.4f;
    orv::ApplyPlotScale(canvas, view);
    std::int64_t lines = 0;
    for (auto _ : state) {
        canvas.Cls();
        // The count is kept from the last iteration only; the 0.05 y step spans the 0.7 index
        // range in 14 intervals.
        lines = orv::DrawPlotGridLines(canvas, view, step, 0.05f);
        canvas.EndPainting();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_GlassMapGrid)->Arg(50000)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The colour of every glass of a 30,000-glass selection under each scheme kind (range 0: by
// status, by maker, by Tg on the ramp).
void BM_GlassPlotColour30k(benchmark::State& state) {
    SetUpFramework(false);
    orv::ResetPlotColours();
    std::vector<orv::GlassRecord> glasses = Glasses(30000);
    // Makers cycle over five values and statuses over four, including an empty one, so each scheme
    // kind meets a mix of inputs.
    const char* makers[] = {"SCHOTT", " hoya ", "Ohara", "ACME", "CDGM"};
    const char* statuses[] = {"R", "A", "O", ""};
    for (std::size_t i = 0; i < glasses.size(); ++i) {
        glasses[i].Source = makers[i % 5];
        glasses[i].Status = statuses[i % 4];
    }
    orv::GlassCache& cache = orv::TheCatalogueState().glassCache;
    cache.Reset(static_cast<int>(glasses.size()));
    // The cache is 1-based: slot p holds glass p - 1.
    for (int p = 1; p <= cache.Count(); ++p) cache[p] = glasses[static_cast<std::size_t>(p - 1)];
    orv::PlotColourScheme scheme = orv::GetPlotColourScheme();
    scheme.Kind = static_cast<short>(state.range(0));
    scheme.Range.Quantity = 14;
    // The glasses' Tg runs from 500 to 600, so these limits leave part of the selection below the
    // ramp and part above it.
    scheme.Range.LowerLimit = 520.0f;
    scheme.Range.UpperLimit = 580.0f;
    orv::ThePlotColoursState().current = scheme;
    for (auto _ : state) {
        std::uint32_t mix = 0;
        // XOR-ing the colours together keeps every result live.
        for (int p = 1; p <= cache.Count(); ++p) mix ^= orv::GlassPlotColour(p);
        benchmark::DoNotOptimize(mix);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cache.Count()));
}
BENCHMARK(BM_GlassPlotColour30k)->DenseRange(0, 2, 1);

// Rows of hinged-door wardrobes: a full recompute pass over rows of growing length (every
// wardrobe with its carcass assembly expanded from the catalogue, one of them under a sloped
// ceiling), and the drop of one wardrobe beside a row of 50.
//
// Targets: a pass over 1,000 wardrobes costs at most about 4.4 times a pass over 250 (the probes
// and searches must not scan the whole scene), and the drop into a row of 50 stays under 1 ms.
#include "BenchDrop.h"
#include "CatalogLoader.h"
#include "HostScene.h"
#include "RunLoop.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelKeys.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr double WARDROBE_WIDTH = 1000.0;
constexpr double WARDROBE_DEPTH = 600.0;
constexpr double WARDROBE_HEIGHT = 2300.0;

// The scene of one benchmark: the row sample's catalogue, the plug-in's factory, a row of n
// wardrobes along x and a sloped ceiling over the one in the middle.
class RowScene {
public:
    explicit RowScene(long n) {
        platform::ResetAll();
        platform::GetCatalog().Clear();
        host::CatalogLoader::LoadFile(BRAKVEL_EXAMPLES_DIR "/row_catalog.sql");
        scene = std::make_unique<host::HostScene>();
        scene->RegisterWithPlatform();
        scene->Mc().SetCreateInstanceHook(CreateInstanceLO, DeleteInstanceLO);
        loop = std::make_unique<host::RunLoop>(*scene);
        for (long i = 0; i < n; ++i)
            row.push_back(Wardrobe(i * WARDROBE_WIDTH));
        platform::RoofRecord roof;
        roof.type = 1;
        roof.low = 4;
        roof.l[0] = 200;
        roof.l[1] = 1000;
        roof.l[2] = 1600;
        const double middle = (n / 2) * WARDROBE_WIDTH;
        roof.min[0] = middle + 50;
        roof.max[0] = middle + WARDROBE_WIDTH + 50;
        roof.max[1] = WARDROBE_DEPTH + 100;
        roof.max[2] = 3000;
        scene->Mc().SetRoofs({roof});
    }
    ~RowScene() {
        loop.reset();
        scene.reset();
        platform::GetCatalog().Clear();
        platform::ResetAll();
    }

    CPO_ZR* Wardrobe(double x) {
        CPO_ZR* w = scene->Mc().CreateLibraryObject(CLASSID_BRAKVEL_GA_SCHRA_PO);
        w->SetDim(WARDROBE_WIDTH, WARDROBE_DEPTH, WARDROBE_HEIGHT);
        w->SetPos(x, 0, 0);
        w->AddString(VAR_ZR_PROGRAMM_S, "VQ10", true);
        w->AddString(VAR_ZR_ARTIKELNR_S, "GA-2DT", true);
        w->AddString(VAR_ZR_GA_TYP_VORGABE_S, "DT", true);
        w->AddString(500, "weiss", true);
        w->AddString(513, "weiss_hg", true);
        w->AddString(546, "kranzleiste", true);
        w->AddDouble(VAR_ZR_DY_STANDARD_D, WARDROBE_DEPTH, true);
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ga_2dt");
        scene->Mc().AddTopLevel(w);
        return w;
    }

    std::unique_ptr<host::HostScene> scene;
    std::unique_ptr<host::RunLoop> loop;
    std::vector<CPO_ZR*> row;
};

// One full recompute pass over a row whose assemblies were expanded by earlier passes.
void BM_RecomputePass(benchmark::State& state) {
    RowScene s(state.range(0));
    s.loop->Passes(3);
    for (auto _ : state)
        s.loop->Pass();
    state.SetComplexityN(state.range(0));
    state.counters["wardrobes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RecomputePass)
    ->Arg(10)
    ->Arg(100)
    ->Arg(250)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The drop of one wardrobe at the right end of a row of 50, as the host runs it: the wardrobe's
// own placement (row placement, sideways correction, its recompute), then the host's recompute
// of it with its children and the generated-line step.
void BM_DropIntoRowOf50(benchmark::State& state) {
    RowScene s(50);
    CPO_ZR* dropped = s.Wardrobe(60 * WARDROBE_WIDTH);
    s.loop->Passes(3);
    CPO_ZR* hit = s.row.back();
    double m[4][4];
    CZrMath3D::MatTranslation(m, 51 * WARDROBE_WIDTH, 0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DropRightOf(*s.scene, *s.loop, dropped, hit, m));
    state.counters["x"] = dropped->GetPosX();
}
BENCHMARK(BM_DropIntoRowOf50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Scenes of growing size built from generated plannings: a steady recompute pass over one row,
// over rows of 10 and over a mixed scene (wardrobe rows, corner wardrobes, beds, consoles) at n
// and 4n objects; the host program end to end on a generated 1,000-wardrobe planning with and
// without its JSON result; the drop of one wardrobe into 1,000 and 5,000 wardrobes in rows of 10
// (its cost should not grow with the rows it does not reach) and into a row of 50.
//
// Large but legal input (3,000 and 20,000 wardrobes in rows of 10, 20,000 in one row, 2,000
// wardrobes at one place, the saved result of 5,000 wardrobes run again, and the large cases of
// the hostile-input table) runs through the host program once each.
//
// Lookups that must not walk the scene: an object found by its name or GUID among 10,000 and
// 1,000,000 objects, and as the host's own run 10,000 remove steps on 100,000 objects and 10,000
// menu steps on 1,000,000. The
// generated-line step over a wardrobe of 25,000 and 100,000 keys, with its keys unchanged and
// changed between steps, prints t(100,000)/t(25,000): linear gives about 4.
//
// After the runs each scene shape prints t(4n)/t(n) for 1,000 and 4,000 objects (CPU time, the
// median when repetitions ran); a pass linear in the scene gives about 4. One row also prints
// t(1,000)/t(250): a row of 250 fits the processor's caches and one of 1,000 does not. The passes
// run again with the run loop's prefetch switched off, and each shape prints what the prefetch
// buys at 1,000 and 4,000 objects. The host runs as its own process: its CPU time and peak memory
// are the child's.
//
// The repetitions of all benchmarks run in random order unless the command line says otherwise:
// a shared machine's speed drifts over the minutes a run takes, and run one size after the
// other, the drift would land on one side of a ratio only.
#include "HostScene.h"
#include "PlanningReader.h"
#include "RunLoop.h"

#include "BenchDrop.h"
#include "CatalogLoader.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "hostile_cases.h"
#include "plugin/BrakvelEntry.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Json = nlohmann::json;

// One wardrobe of the row sample at x, y.
Json Wardrobe(const std::string& name, double x, double y) {
    return {{"class", 8300130},
            {"name", name},
            {"dim", {1000, 600, 2300}},
            {"pos", {x, y, 0}},
            {"string",
             {{"10500", "VQ10"},
              {"10501", "GA-2DT"},
              {"10902", "DT"},
              {"500", "weiss"},
              {"513", "weiss_hg"},
              {"546", "kranzleiste"}}},
            {"double", {{"10508", 600}}},
            {"features", {{"FN_ZR_PLANTYPE_CONSTR_TYPE_S", "ct_schra_ga_2dt"}}}};
}

Json Corner(double x, double y) {
    return {{"type", "C_BRAKVEL_ECKSCHRANK_PO"},
            {"dim", {1200, 1000, 2300}},
            {"pos", {x, y, 0}},
            {"string",
             {{"10500", "VQ10"},
              {"10501", "ECK-1200"},
              {"500", "weiss"},
              {"511", "weiss"},
              {"513", "weiss_hg"}}},
            {"long", {{"10504", 66}}},
            {"features",
             {{"FN_ZR_PLANTYPE_CONSTR_TYPE_S", "ct_eck_vq"},
              {"FN_BRAKVEL_SCHRA_PO_BG_S", "eckschrank_dts"}}}};
}

Json Bed(double x, double y) {
    return {{"type", "C_BRAKVEL_BETT_PO"},
            {"dim", {1800, 2100, 900}},
            {"pos", {x, y, 0}},
            {"string", {{"10500", "VQ10"}, {"500", "weiss"}}}};
}

Json Console(double x, double y) {
    return {{"class", 8300133},
            {"dim", {600, 580, 720}},
            {"pos", {x, y, 0}},
            {"string", {{"10500", "VQ10"}, {"10501", "S-100"}, {"500", "weiss"}}}};
}

enum class Shape { OneRow, RowsOf10, Mixed, OnePlace };

// n objects of the shape, with the given steps.
Json Planning(Shape shape, long n, const Json& steps = Json::array()) {
    Json objects = Json::array();
    for (long i = 0; i < n; ++i) {
        const std::string name = "w" + std::to_string(i);
        switch (shape) {
        case Shape::OneRow:
            objects.push_back(Wardrobe(name, i * 1000.0, 0));
            break;
        case Shape::RowsOf10:
            objects.push_back(Wardrobe(name, (i % 10) * 1000.0, (i / 10) * 3000.0));
            break;
        case Shape::OnePlace:
            // Every probe of every wardrobe meets every other one.
            objects.push_back(Wardrobe(name, 0, 0));
            break;
        case Shape::Mixed: {
            // Blocks of 10: a row of 7 wardrobes, a corner wardrobe, a console and a bed.
            const double y = (i / 10) * 4000.0;
            const long k = i % 10;
            if (k < 7)
                objects.push_back(Wardrobe(name, k * 1000.0, y));
            else if (k == 7)
                objects.push_back(Corner(7000, y));
            else if (k == 8)
                objects.push_back(Console(8500, y));
            else
                objects.push_back(Bed(9500, y));
            break;
        }
        }
    }
    return {{"objects", objects}, {"scene", {{"string", {{"35001", "de"}}}}}, {"steps", steps}};
}

const char* CatalogOf(Shape shape) {
    return shape == Shape::Mixed ? BRAKVEL_EXAMPLES_DIR "/sample_catalog.sql"
                                 : BRAKVEL_EXAMPLES_DIR "/row_catalog.sql";
}

// The scene of one benchmark, read from a generated planning over the plug-in's factory.
class Scene {
public:
    Scene(Shape shape, long n) {
        platform::ResetAll();
        platform::GetCatalog().Clear();
        host::CatalogLoader::LoadFile(CatalogOf(shape));
        scene = std::make_unique<host::HostScene>();
        scene->RegisterWithPlatform();
        scene->Mc().SetCreateInstanceHook(CreateInstanceLO, DeleteInstanceLO);
        loop = std::make_unique<host::RunLoop>(*scene);
        host::PlanningReader(*scene, "generated").Read(Planning(shape, n));
    }
    ~Scene() {
        loop.reset();
        scene.reset();
        platform::GetCatalog().Clear();
        platform::ResetAll();
    }
    std::unique_ptr<host::HostScene> scene;
    std::unique_ptr<host::RunLoop> loop;
};

// CPU time (user + system) and peak memory of one child process.
struct ChildRun {
    bool ok = false;
    double cpuSeconds = 0.0;
    long peakKb = 0;
};

// Runs the host program as a child with the plug-in and the arguments given, its standard
// output and error thrown away.
ChildRun RunHost(const std::vector<std::string>& args) {
    std::vector<std::string> all = {BRAKVEL_HOST_BIN, "--plugin", BRAKVEL_PLUGIN_SO};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child starts as a copy of this process, and its peak counts the pages it was given
    // until it runs the host. Run after the scene benchmarks, this process still holds the
    // freed memory of their scenes: handed back first, so the peak is the host's own.
    malloc_trim(0);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execv(BRAKVEL_HOST_BIN, argv.data());
        _exit(127);
    }
    ChildRun r;
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    r.peakKb = usage.ru_maxrss;
    return r;
}

// Runs the host on its arguments in every iteration; the child's CPU time is the manual time,
// its peak memory a counter.
void TimeHost(benchmark::State& state, const std::vector<std::string>& args) {
    long peakKb = 0;
    for (auto _ : state) {
        const ChildRun r = RunHost(args);
        if (!r.ok) {
            state.SkipWithError("the host failed");
            break;
        }
        state.SetIterationTime(r.cpuSeconds);
        peakKb = std::max(peakKb, r.peakKb);
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

// A scratch folder for one benchmark's files, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
        : path(std::filesystem::temp_directory_path() /
               ("brakvel_bench_" + tag + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The host program on a generated planning of 1,000 wardrobes in rows of 10 (three passes).
void BM_Host(benchmark::State& state) {
    ScratchDir dir("host");
    const std::string planning = (dir.path / "planning.json").string();
    std::ofstream(planning) << Planning(Shape::RowsOf10, 1000, {{{"recompute", 3}}}).dump();
    std::vector<std::string> args = {"--catalog", BRAKVEL_EXAMPLES_DIR "/row_catalog.sql"};
    if (state.range(0) != 0) {
        args.push_back("--json");
        args.push_back((dir.path / "result.json").string());
    }
    args.push_back(planning);
    TimeHost(state, args);
}
BENCHMARK(BM_Host)
    ->Name("Host/1000")
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Large but legal input must simply run, within seconds: thousands of wardrobes in rows of 10 or
// in one row, and the large cases of the hostile-input table (each as the host's own run).
template <Shape shape> void BM_LargeWardrobeScene(benchmark::State& state) {
    ScratchDir dir("large");
    const std::string planning = (dir.path / "planning.json").string();
    std::ofstream(planning) << Planning(shape, state.range(0), {{{"recompute", 3}}}).dump();
    TimeHost(state, {"--catalog", BRAKVEL_EXAMPLES_DIR "/row_catalog.sql", planning});
}
BENCHMARK(BM_LargeWardrobeScene<Shape::RowsOf10>)
    ->Name("Large/wardrobes")
    ->Arg(3000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeWardrobeScene<Shape::OneRow>)
    ->Name("Large/wardrobes in one row")
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The result of n wardrobes in rows of 10 (every part and GUID written) run again as a planning.
void BM_LargeSavedResult(benchmark::State& state) {
    ScratchDir dir("saved");
    const std::string planning = (dir.path / "planning.json").string();
    const std::string result = (dir.path / "result.json").string();
    std::ofstream(planning)
        << Planning(Shape::RowsOf10, state.range(0), {{{"recompute", 3}}}).dump();
    const std::string catalog = BRAKVEL_EXAMPLES_DIR "/row_catalog.sql";
    if (!RunHost({"--catalog", catalog, "--json", result, planning}).ok) {
        state.SkipWithError("the host failed on the planning");
        return;
    }
    TimeHost(state, {"--catalog", catalog, result});
}
BENCHMARK(BM_LargeSavedResult)
    ->Name("Large/saved result")
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeWardrobeScene<Shape::OnePlace>)
    ->Name("Large/wardrobes at one place")
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_LargeHostileCase(benchmark::State& state, const fuzz::HostileCase& c) {
    ScratchDir dir("hostile");
    const fuzz::HostileInputs in = c.make(dir.path);
    std::vector<std::string> args;
    if (!in.catalog.empty()) {
        args.push_back("--catalog");
        args.push_back(in.catalog);
    }
    args.push_back(in.planning);
    TimeHost(state, args);
}

// Registered with the others, before the in-process scenes: a child's peak memory counts the
// pages it shares with this process before its exec, so the host runs while this one is small.
const bool LARGE_HOSTILE_CASES_REGISTERED = [] {
    for (const fuzz::HostileCase& c : fuzz::HostileCases())
        if (c.exitCode == 0)
            benchmark::RegisterBenchmark(("Large/" + c.name).c_str(), BM_LargeHostileCase, c)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

// A steady pass: the assemblies were expanded and the lines generated by earlier passes. Five
// repetitions each, as the machine's speed drifts between runs; the ratios use their medians.
// "PassUnprefetched" runs the same passes with the run loop's prefetch switched off.
template <Shape shape, bool prefetch = true> void BM_Pass(benchmark::State& state) {
    Scene s(shape, state.range(0));
    s.loop->Prefetcher().SetEnabled(prefetch);
    s.loop->Passes(3);
    for (auto _ : state)
        s.loop->Pass();
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["us/object"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert,
                                                     benchmark::Counter::kIs1000);
}
// Five repetitions of each pass at 1,000 and 4,000 objects.
void PassRuns(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->DisplayAggregatesOnly(true)->Arg(1000)->Arg(4000)->Unit(
        benchmark::kMillisecond);
}
BENCHMARK(BM_Pass<Shape::OneRow>)->Name("Pass/OneRow")->Arg(250)->Apply(PassRuns);
BENCHMARK(BM_Pass<Shape::RowsOf10>)->Name("Pass/RowsOf10")->Apply(PassRuns);
BENCHMARK(BM_Pass<Shape::Mixed>)->Name("Pass/Mixed")->Apply(PassRuns);
BENCHMARK(BM_Pass<Shape::OneRow, false>)->Name("PassUnprefetched/OneRow")->Apply(PassRuns);
BENCHMARK(BM_Pass<Shape::RowsOf10, false>)->Name("PassUnprefetched/RowsOf10")->Apply(PassRuns);
BENCHMARK(BM_Pass<Shape::Mixed, false>)->Name("PassUnprefetched/Mixed")->Apply(PassRuns);

// The drop of one wardrobe beside the last of n wardrobes, as the host runs it: the wardrobe's own
// placement, the host's recompute of it and the generated-line step. Into 1,000 and 5,000
// wardrobes in rows of 10, and into a single row of 50.
template <Shape shape> void BM_Drop(benchmark::State& state) {
    const long n = state.range(0);
    Scene s(shape, n);
    CPO_ZR* hit = s.scene->FindByRef("w" + std::to_string(n - 1));
    CPO_ZR* dropped = s.scene->FindByRef("w0");
    s.loop->Passes(3);
    double m[4][4];
    CZrMath3D::MatTranslation(m, hit->GetPosX() + 1000, hit->GetPosY(), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DropRightOf(*s.scene, *s.loop, dropped, hit, m));
}
BENCHMARK(BM_Drop<Shape::RowsOf10>)
    ->Name("Drop/Into")
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Drop<Shape::OneRow>)->Name("Drop/IntoRow")->Arg(50)->Unit(benchmark::kMicrosecond);

// An object named by a step, found by its name or its GUID in a scene of n top-level objects with
// a chain of nine children each (the GUIDs name the deepest): the lookup reads the same few
// objects at any n, so t(100,000)/t(1,000) stays far below the 100 of a walk over the scene; what
// it grows by is those objects falling out of the processor's caches.
void BM_FindByRef(benchmark::State& state) {
    const long n = state.range(0);
    platform::ResetAll();
    {
        host::HostScene scene;
        scene.RegisterWithPlatform();
        std::vector<std::string> refs;
        for (long i = 0; i < n; ++i) {
            CPO_ZR* top = CZrMc::CreateGenericObject(30016, true);
            scene.Mc().AddTopLevel(top);
            CPO_ZR* below = top;
            for (long k = 0; k < 9; ++k)
                below = below->AddLO(CZrMc::CreateGenericObject(30016, false), 1, k);
            scene.SetName(top, "t" + std::to_string(i));
            refs.push_back("t" + std::to_string(i));
            refs.push_back(below->GetGUID());
        }
        size_t next = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(scene.FindByRef(refs[next]));
            next = (next + 7919) % refs.size();
        }
        state.counters["objects"] = static_cast<double>(10 * n);
    }
    platform::ResetAll();
}
BENCHMARK(BM_FindByRef)->Name("FindByRef")->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

// As the host's own run: 10,000 remove steps on a scene of 100,000 objects, or 10,000 menu steps on
// one of 1,000,000 (1,000 top-level objects with 999 children each).
void BM_ReferenceSteps(benchmark::State& state) {
    ScratchDir dir("menu");
    const std::string planning = (dir.path / "planning.json").string();
    std::ofstream(planning) << (state.range(0) != 0 ? fuzz::MenuStepsPlanning(1000, 999)
                                                    : fuzz::RemoveStepsPlanning(100000));
    TimeHost(state, {planning});
}
BENCHMARK(BM_ReferenceSteps)
    ->Name("Large/10,000 remove steps on 100,000 objects")
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceSteps)
    ->Name("Large/10,000 menu steps on 1,000,000 objects")
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The generated-line step over one wardrobe that holds n keys of its own: each step compares its
// line container's keys and values with the owner's; with "changed" the owner gains or loses a
// key before each step, and the container takes them all anew. Both grow with n, not its square.
void BM_GenLineOwnerKeys(benchmark::State& state) {
    const long n = state.range(0);
    Scene s(Shape::OneRow, 1);
    CPO_ZR* owner = s.scene->FindByRef("w0");
    for (long k = 0; k < n; ++k)
        owner->AddKey(900000 + k);
    s.loop->Passes(1);
    const bool changed = state.range(1) != 0;
    bool extra = false;
    for (auto _ : state) {
        if (changed) {
            if (extra)
                owner->DelKey(800000);
            else
                owner->AddKey(800000);
            extra = !extra;
        }
        s.loop->GenLineStep();
    }
    state.counters["keys"] = static_cast<double>(n);
}
BENCHMARK(BM_GenLineOwnerKeys)
    ->Name("GenLineStep/OwnerKeys")
    ->ArgNames({"keys", "changed"})
    ->ArgsProduct({{25000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each run's CPU time for the ratios: the median of the repetitions
// when they ran (reported or not), else the single run's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            // "Pass/OneRow/1000", without the repetitions' part of the name.
            const std::string name = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Iteration)
                runs_[name].push_back(r.GetAdjustedCPUTime());
            else if (r.aggregate_name == "median")
                medians_[name] = r.GetAdjustedCPUTime();
        }
    }
    // The CPU time of the named run, or a negative value when it did not run.
    double Cpu(const std::string& name) const {
        if (const auto m = medians_.find(name); m != medians_.end())
            return m->second;
        const auto it = runs_.find(name);
        if (it == runs_.end() || it->second.empty())
            return -1.0;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const size_t k = t.size() / 2;
        return t.size() % 2 ? t[k] : (t[k - 1] + t[k]) / 2.0;
    }

private:
    std::map<std::string, std::vector<double>> runs_;
    std::map<std::string, double> medians_;
};

void PrintRatio(const RatioReporter& rep, const std::string& name, long n, long m) {
    const double small = rep.Cpu(name + "/" + std::to_string(n));
    const double large = rep.Cpu(name + "/" + std::to_string(m));
    if (small <= 0 || large < 0)
        return;
    std::printf("%-16s t(%ld)/t(%ld) = %.2f\n", name.c_str(), m, n, large / small);
}

// What the run loop's prefetch buys a pass over n objects of the shape: the time without it over
// the time with it.
void PrintPrefetchGain(const RatioReporter& rep, const std::string& shape, long n) {
    const std::string size = "/" + shape + "/" + std::to_string(n);
    const double on = rep.Cpu("Pass" + size);
    const double off = rep.Cpu("PassUnprefetched" + size);
    if (on <= 0 || off < 0)
        return;
    std::printf("Pass%-12s t(no prefetch)/t(prefetch) = %.2f\n", size.c_str(), off / on);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    const std::string_view interleave = "--benchmark_enable_random_interleaving";
    if (std::none_of(args.begin() + 1, args.end(),
                     [&](const char* a) { return std::string_view(a).starts_with(interleave); })) {
        static char flag[] = "--benchmark_enable_random_interleaving=true";
        args.insert(args.begin() + 1, flag);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    argc = count;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "Pass/OneRow", 1000, 4000);
    PrintRatio(reporter, "Pass/RowsOf10", 1000, 4000);
    PrintRatio(reporter, "Pass/Mixed", 1000, 4000);
    PrintRatio(reporter, "Pass/OneRow", 250, 1000);
    PrintRatio(reporter, "FindByRef", 1000, 100000);
    for (const char* changed : {"/changed:0", "/changed:1"}) {
        const double small =
            reporter.Cpu(std::string("GenLineStep/OwnerKeys/keys:25000") + changed);
        const double large =
            reporter.Cpu(std::string("GenLineStep/OwnerKeys/keys:100000") + changed);
        if (small > 0 && large >= 0)
            std::printf("GenLineStep/OwnerKeys%s t(100000)/t(25000) = %.2f\n", changed,
                        large / small);
    }
    for (const char* shape : {"OneRow", "RowsOf10", "Mixed"})
        for (long n : {1000, 4000})
            PrintPrefetchGain(reporter, shape, n);
    benchmark::Shutdown();
    return 0;
}

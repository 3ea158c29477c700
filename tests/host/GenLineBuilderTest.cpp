/*
 * Checks host::GenLineBuilder and the generated-line step that the run loop drives. Merge gets
 * world lines directly. Parametrised pairs show which differences still let two lines form one
 * run, both alone and hidden among a hundred far-off rows, and one case shows how a run orders its
 * lines and lays out its stretches. CollectLines is compared with a plain walk over the objects
 * outside line containers, after each change in a chain of changes to one scene. GenLineStepTest
 * builds objects through the fake plug-in, then runs passes or single GenLineStep calls and reads
 * containers, cornice objects, owner tables and catalogue parts to see what each step keeps and
 * what it makes anew.
 */
#include "GenLineBuilder.h"

#include "fixture.h"
#include "host_fake_plugin.h"

#include "HostNumbers.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/ClGenTools.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using host::GenLineBuilder;

// ---- merging, on lines given in world coordinates

// The second of two lines (the first runs from (0,0,0) to (1000,0,0) with the defaults below)
// and how many runs they make.
struct MergeCase {
    // Name of the case, printed by PrintTo and turned into the test name.
    const char* what;
    // World end points of the second line; the first always runs from (0,0,0) to (1000,0,0).
    double a[3], b[3];
    // Number of runs Merge is expected to return for the pair.
    size_t runs;
    // The defaults below match the first line, so each case changes only the fields it names.
    long kind = 123, classId = 8300145;
    const char* poly = "kranzleiste";
    const char* manufacturer = "brakvel";
    double depth = 40;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.what; }

// Parametrised merge tests; the scene fixture only supplies objects to stand as owners.
class GenLineMerge : public fixture::SceneTest, public ::testing::WithParamInterface<MergeCase> {};

// Builds a WorldLine whose points are already world points, so Merge does no transform of its own;
// the profile height is fixed at 60 because no case varies it.
GenLineBuilder::WorldLine Line(CPO_ZR* owner, const double a[3], const double b[3], long kind,
                               long classId, const std::string& poly, const std::string& m,
                               double depth) {
    GenLineBuilder::WorldLine w;
    w.owner = owner;
    w.line.m_lKind = kind;
    w.line.m_lClassId = classId;
    w.line.SetPolyIdGuid(poly);
    w.line.SetManufacturer(m);
    w.line.m_dProfileDepth = depth;
    w.line.m_dProfileHeight = 60;
    for (int i = 0; i < 3; ++i) {
        w.a[i] = a[i];
        w.b[i] = b[i];
    }
    return w;
}

// The first line is always the same, so the number of runs depends only on how the case's second
// line differs from it.
TEST_P(GenLineMerge, GroupsNeighbouringLinesOfOneKind) {
    const MergeCase& c = GetParam();
    CPO_ZR* o1 = scene.add(1);
    CPO_ZR* o2 = scene.add(1);
    const double a[3] = {0, 0, 0}, b[3] = {1000, 0, 0};
    auto runs = GenLineBuilder::Merge(
        {Line(o1, a, b, 123, 8300145, "kranzleiste", "brakvel", 40),
         Line(o2, c.a, c.b, c.kind, c.classId, c.poly, c.manufacturer, c.depth)});
    EXPECT_EQ(runs.size(), c.runs);
}

// The same lines among many others of their kind (rows of their own far away), with the pair
// moved so that it straddles the x and y axes: a large group is searched otherwise, with the same
// runs.
TEST_P(GenLineMerge, GroupsNeighbouringLinesOfOneKindAmongMany) {
    const MergeCase& c = GetParam();
    CPO_ZR* o1 = scene.add(1);
    CPO_ZR* o2 = scene.add(1);
    // Shifting everything by -0.25 on x and y puts the pair across both axes, so runs starting at
    // a negative coordinate are covered too.
    const double shift[3] = {-0.25, -0.25, 0};
    auto moved = [&](const double p[3], double out[3]) {
        for (int i = 0; i < 3; ++i)
            out[i] = p[i] + shift[i];
    };
    const double first[2][3] = {{0, 0, 0}, {1000, 0, 0}};
    double a[3], b[3], ca[3], cb[3];
    moved(first[0], a);
    moved(first[1], b);
    moved(c.a, ca);
    moved(c.b, cb);
    std::vector<GenLineBuilder::WorldLine> lines;
    // Each of these lines is 3000 mm from the next along y and far from the pair, so each forms
    // its own run; the expected count is the case's runs plus 100.
    constexpr int kOthers = 100;
    for (int k = 0; k < kOthers; ++k) {
        // For example, k = 0 gives y = 100000 and k = 99 gives y = 397000, so every line is well
        // away from the pair near the origin.
        const double y = 100000.0 + 3000.0 * k;
        const double oa[3] = {0, y, 0}, ob[3] = {1000, y, 0};
        lines.push_back(Line(o1, oa, ob, 123, 8300145, "kranzleiste", "brakvel", 40));
        // The pair goes into the middle of the input, so finding it must not depend on its being
        // first.
        if (k == kOthers / 2) {
            lines.push_back(Line(o1, a, b, 123, 8300145, "kranzleiste", "brakvel", 40));
            lines.push_back(Line(o2, ca, cb, c.kind, c.classId, c.poly, c.manufacturer, c.depth));
        }
    }
    EXPECT_EQ(GenLineBuilder::Merge(lines).size(), c.runs + kOthers);
}

// Read together, the cases show the tolerances: an end gap of up to 20 mm joins (20.5 does not),
// height and front edge may differ by up to 0.5, lines must run in the same direction, and kind,
// class, poly id and profile depth must match, while the manufacturer is compared without case.
INSTANTIATE_TEST_SUITE_P(
    Lines, GenLineMerge,
    ::testing::Values(
        MergeCase{.what = "touching", .a = {1000, 0, 0}, .b = {2000, 0, 0}, .runs = 1},
        MergeCase{.what = "gap of 20", .a = {1020, 0, 0}, .b = {2000, 0, 0}, .runs = 1},
        MergeCase{.what = "gap over 20", .a = {1020.5, 0, 0}, .b = {2000, 0, 0}, .runs = 2},
        MergeCase{.what = "overlapping", .a = {500, 0, 0}, .b = {1500, 0, 0}, .runs = 1},
        MergeCase{.what = "before the first", .a = {-1000, 0, 0}, .b = {0, 0, 0}, .runs = 1},
        MergeCase{.what = "height within 0.5", .a = {1000, 0, 0.4}, .b = {2000, 0, 0.4}, .runs = 1},
        MergeCase{.what = "height off by 0.6", .a = {1000, 0, 0.6}, .b = {2000, 0, 0.6}, .runs = 2},
        MergeCase{.what = "front edge 1 mm back", .a = {1000, 1, 0}, .b = {2000, 1, 0}, .runs = 2},
        MergeCase{
            .what = "front edge 0.4 mm back", .a = {1000, 0.4, 0}, .b = {2000, 0.4, 0}, .runs = 1},
        MergeCase{.what = "far beyond the first", .a = {1e13, 0, 0}, .b = {2e13, 0, 0}, .runs = 2},
        MergeCase{
            .what = "slanted within 0.5", .a = {1000, 0, 0}, .b = {100000, 0.45, 0}, .runs = 1},
        MergeCase{.what = "rising", .a = {1000, 0, 0}, .b = {1000.5, 0, 1000}, .runs = 2},
        MergeCase{.what = "not parallel", .a = {1000, 0, 0}, .b = {2000, 50, 0}, .runs = 2},
        MergeCase{.what = "running back", .a = {2000, 0, 0}, .b = {1000, 0, 0}, .runs = 2},
        MergeCase{
            .what = "another kind", .a = {1000, 0, 0}, .b = {2000, 0, 0}, .runs = 2, .kind = 124},
        MergeCase{.what = "another class",
                  .a = {1000, 0, 0},
                  .b = {2000, 0, 0},
                  .runs = 2,
                  .classId = 8300146},
        MergeCase{.what = "another poly id",
                  .a = {1000, 0, 0},
                  .b = {2000, 0, 0},
                  .runs = 2,
                  .poly = "ppt"},
        MergeCase{.what = "another manufacturer",
                  .a = {1000, 0, 0},
                  .b = {2000, 0, 0},
                  .runs = 2,
                  .manufacturer = "other"},
        MergeCase{.what = "manufacturer in capitals",
                  .a = {1000, 0, 0},
                  .b = {2000, 0, 0},
                  .runs = 1,
                  .manufacturer = "BRAKVEL"},
        MergeCase{.what = "another profile",
                  .a = {1000, 0, 0},
                  .b = {2000, 0, 0},
                  .runs = 2,
                  .depth = 41},
        MergeCase{.what = "no length", .a = {1000, 0, 0}, .b = {1000, 0, 0}, .runs = 1}),
    [](const auto& info) {
        // Test names allow only letters, digits and underscores, so every other character of the
        // description becomes '_'.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// The three lines are passed out of order: the run must sort them along its direction and give
// each a stretch measured from the run's start.
TEST_F(GenLineMerge, RunsAreOrderedWithContiguousStretches) {
    CPO_ZR* o[3] = {scene.add(1), scene.add(1), scene.add(1)};
    const double a0[3] = {2000, 0, 0}, b0[3] = {3000, 0, 0};
    const double a1[3] = {0, 0, 0}, b1[3] = {1000, 0, 0};
    const double a2[3] = {1010, 0, 0}, b2[3] = {2000, 0, 0}; // 10 mm gap before it
    // For example, the lines cover 2000..3000, 0..1000 and 1010..2000, so the run starts at x 0
    // and is 3000 long.
    auto runs = GenLineBuilder::Merge({Line(o[0], a0, b0, 123, 1, "k", "m", 1),
                                       Line(o[1], a1, b1, 123, 1, "k", "m", 1),
                                       Line(o[2], a2, b2, 123, 1, "k", "m", 1)});
    ASSERT_EQ(runs.size(), 1u);
    const auto& r = runs[0];
    // The order along the run is o[1], o[2], o[0], not the order of input.
    EXPECT_EQ(r.lines[0].owner, o[1]);
    EXPECT_EQ(r.lines[1].owner, o[2]);
    EXPECT_EQ(r.lines[2].owner, o[0]);
    EXPECT_EQ(r.p1[0], 0);
    EXPECT_EQ(r.length, 3000);
    ASSERT_EQ(r.stretches.size(), 3u);
    EXPECT_EQ(r.stretches[0], std::make_pair(0.0, 1000.0));
    // The stretch starts at 1000, not 1010: the 10 mm gap is added to the line after it, so the
    // stretches follow on without a break.
    EXPECT_EQ(r.stretches[1], std::make_pair(1000.0, 2000.0));
    EXPECT_EQ(r.stretches[2], std::make_pair(2000.0, 3000.0));
}

// ---- collecting the lines of a scene

// Each change to what holds lines is seen by the next collection: the lines come as a walk over
// the whole scene finds them (owner, world points, order), with nothing left from before.
TEST_F(GenLineMerge, CollectingSeesEveryChangeOfLinesPlacesAndTree) {
    host::HostScene& hs = scene.hostScene();
    // A line in the owner's own coordinates, along x from x0 to x1 at height 2200.
    auto line = [](double x0, double x1) {
        CGenLine l;
        l.m_lKind = 123;
        l.m_lClassId = 8300145;
        l.A[0] = x0;
        l.B[0] = x1;
        l.A[2] = l.B[2] = 2200;
        return l;
    };
    using Seen = std::vector<std::tuple<const CPO_ZR*, double, double, double>>;
    // A new builder is made for each collection, so what it returns depends only on the scene as
    // it stands.
    auto collected = [&] {
        Seen out;
        for (const auto& w : GenLineBuilder(hs).CollectLines())
            out.emplace_back(w.owner, w.a[0], w.a[1], w.b[0]);
        return out;
    };
    // The reference: each object outside line containers that is not removed, with its lines in
    // stored order, each end turned into world coordinates.
    auto walked = [&] {
        Seen out;
        for (CPO_ZR* o : hs.ObjectsOutsideLineContainers()) {
            if (o->IsRemoved())
                continue;
            for (size_t i = 0; i < o->GetGenLines().size(); ++i) {
                const CGenLine& l = o->GetGenLines().at(i);
                const CZrPoint a = o->ToWorld(l.A), b = o->ToWorld(l.B);
                out.emplace_back(o, a.x(), a.y(), b.x());
            }
        }
        return out;
    };
    CPO_ZR* left = scene.add(1).pos(0, 0, 0);
    CPO_ZR* right = scene.add(1).pos(5000, 0, 0);
    CPO_ZR* plain = scene.add(1);
    // inner sits 100 mm into left, and deep another 10 mm into inner, so deep's line starts at
    // world x 110.
    CPO_ZR* inner = scene.child(left, 3, 0, 2).pos(100, 0, 0);
    CPO_ZR* deep = scene.child(inner, 1, 0, 2).pos(10, 0, 0);
    CPO_ZR* container = scene.add(1);
    // The child line added below never shows up, because lines inside a line container are not
    // collected.
    hs.MarkLineContainer(container);
    left->GetGenLines().Add(line(0, 1000));
    inner->GetGenLines().Add(line(0, 500));
    deep->GetGenLines().Add(line(0, 200));
    right->GetGenLines().Add(line(0, 1000));
    scene.child(container, 1, 0, 2)->GetGenLines().Add(line(0, 1000));
    struct Change {
        const char* what;
        std::function<void()> make;
        Seen seen; // owner, world A x and y, world B x
    };
    // The changes build on one another in this order, so each expected list is the state left by
    // every change before it.
    const Change changes[] = {
        {"as made",
         [] {},
         {{left, 0, 0, 1000}, {inner, 100, 0, 600}, {deep, 110, 0, 310}, {right, 5000, 0, 6000}}},
        {"a line added to an object without lines",
         [&] { plain->GetGenLines().Add(line(0, 10)); },
         {{left, 0, 0, 1000},
          {inner, 100, 0, 600},
          {deep, 110, 0, 310},
          {right, 5000, 0, 6000},
          {plain, 0, 0, 10}}},
        {"lines reset",
         [&] { inner->GetGenLines().Reset(); },
         {{left, 0, 0, 1000}, {deep, 110, 0, 310}, {right, 5000, 0, 6000}, {plain, 0, 0, 10}}},
        {"a line changed where it is",
         [&] { right->GetGenLines().at(0).B[0] = 800; },
         {{left, 0, 0, 1000}, {deep, 110, 0, 310}, {right, 5000, 0, 5800}, {plain, 0, 0, 10}}},
        {"a parent moved",
         [&] { left->SetPos(0, 3000, 0); },
         {{left, 0, 3000, 1000},
          {deep, 110, 3000, 310},
          {right, 5000, 0, 5800},
          {plain, 0, 0, 10}}},
        {"a subtree moved under another parent",
         [&] { right->AddLO(left->DetachChild(inner), 1, 0); },
         {{left, 0, 3000, 1000}, {right, 5000, 0, 5800}, {deep, 5110, 0, 5310}, {plain, 0, 0, 10}}},
        {"the order of the top level changed",
         [&] {
             // Removing left and adding it again moves it to the end of the top level, so its line
             // is collected last.
             hs.Mc().RemoveTopLevel(left);
             hs.Mc().AddTopLevel(left);
         },
         {{right, 5000, 0, 5800}, {deep, 5110, 0, 5310}, {plain, 0, 0, 10}, {left, 0, 3000, 1000}}},
        {"a subtree moved into a line container",
         [&] { container->AddLO(right->DetachChild(inner), 2, 0); },
         {{right, 5000, 0, 5800}, {plain, 0, 0, 10}, {left, 0, 3000, 1000}}},
        {"a subtree taken out of the tree and back",
         [&] { left->AddLO(container->DetachChild(inner), 3, 0); },
         {{right, 5000, 0, 5800},
          {plain, 0, 0, 10},
          {left, 0, 3000, 1000},
          {deep, 110, 3000, 310}}},
        {"an object removed",
         [&] { left->SetRemoved(true); },
         {{right, 5000, 0, 5800}, {plain, 0, 0, 10}}},
        {"an object restored",
         [&] { left->SetRemoved(false); },
         {{right, 5000, 0, 5800},
          {plain, 0, 0, 10},
          {left, 0, 3000, 1000},
          {deep, 110, 3000, 310}}},
        {"a child destroyed",
         [&] { inner->DeleteChild(deep); },
         {{right, 5000, 0, 5800}, {plain, 0, 0, 10}, {left, 0, 3000, 1000}}},
        {"a top-level object destroyed",
         [&] { hs.DestroyTopLevel(right); },
         {{plain, 0, 0, 10}, {left, 0, 3000, 1000}}},
    };
    // Each change is applied once, and then the collection must match both the fixed expectation
    // and the fresh walk.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_EQ(collected(), change.seen);
        EXPECT_EQ(collected(), walked());
    }
}

// ---- the step over a scene

class GenLineStepTest : public fixture::SceneTest {
protected:
    // The fake plug-in's factory lets wardrobes and cornices be built from their class ids.
    void SetUp() override { scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance); }
    // A 1000 mm wardrobe at x with programme VQ10; as the tests below read it, its line runs at
    // height 2200 along its width.
    CPO_ZR* Wardrobe(double x, const std::string& name) {
        return scene.add(hostfake::WARDROBE, name)
            .dim(1000, 600, 2200)
            .pos(x, 0, 0)
            .str(VAR_ZR_PROGRAMM_S, "VQ10");
    }
    std::vector<CPO_ZR*> Containers() { return scene.hostScene().LineContainers(); }
    static CPO_ZR* Cornice(CPO_ZR* container) {
        // The cornice object is the container's child at the host's generated-line slot and index;
        // it is null when none is born there.
        return container->CheckIfChildIsBorn(host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX);
    }
    // The owner table of the scene's one cornice object, which was made anew since the one with
    // instance id `before`; null, with a failure, when either is not so.
    const CQsStringDataTable* OwnerTableOfRemadeCornice(long before) {
        const std::vector<CPO_ZR*> containers = Containers();
        EXPECT_EQ(containers.size(), 1u);
        // Stops on a wrong container count instead of indexing into an empty list.
        CPO_ZR* cornice = containers.size() == 1 ? Cornice(containers[0]) : nullptr;
        if (!cornice) {
            ADD_FAILURE() << "no cornice object";
            return nullptr;
        }
        EXPECT_NE(cornice->GetInstanzIdent(), before);
        const auto* table = cornice->GetTableContainerString().FindTable(host::GENLINE_OWNER_TABLE);
        EXPECT_NE(table, nullptr);
        return table;
    }
};

TEST_F(GenLineStepTest, ARowOfWardrobesGetsOneCorniceObject) {
    CPO_ZR* w1 = Wardrobe(0, "w1");
    // The key and feature set on w1 only check that the container mirrors its first owner.
    w1->AddKey(555);
    w1->F_SS("FN_X_S", "owner feature");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    CPO_ZR* w3 = Wardrobe(2000, "w3");
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    CPO_ZR* container = Containers()[0];
    EXPECT_EQ(container->GetClassId(), CLASSID_ZR_LINIENCONTAINER);
    EXPECT_TRUE(container->IsPlanningObject());
    // The container has no width of its own; the cornice below carries the run's size.
    EXPECT_EQ(container->GetDimX(), 0);
    // It mirrors the first owner, so global reads below it reach the owner's values.
    EXPECT_EQ(container->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "VQ10");
    EXPECT_TRUE(container->IfIsKey(555));
    EXPECT_TRUE(container->IfIsKey(CLASSID_ZR_LINIENCONTAINER));
    EXPECT_EQ(container->F_GS("FN_X_S", "", 0), "owner feature");

    CPO_ZR* cornice = Cornice(container);
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(cornice->GetTypeText(), "C_FAKE_GENKRANZ");
    EXPECT_EQ(cornice->GetDimX(), 3000);
    EXPECT_EQ(cornice->GetDimY(), hostfake::CORNICE_DEPTH);
    EXPECT_EQ(cornice->GetDimZ(), hostfake::CORNICE_HEIGHT);
    // P1_D holds the run's start on x, and P1_D - 2 its height; P2_D and P2_D - 2 hold the same
    // for the end, at x 3000.
    EXPECT_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P1_D, -1), 0);
    EXPECT_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P1_D - 2, -1), 2200);
    EXPECT_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P2_D, -1), 3000);
    EXPECT_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P2_D - 2, -1), 2200);
    EXPECT_EQ(cornice->GetStringLocal(VAR_ZR_GENLINE_EIGNER_GUID_S, ""), w1->GetGUID());
    EXPECT_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_DY_D, -1), hostfake::CORNICE_DEPTH);
    EXPECT_EQ(cornice->GetDoubleLocal(VAR_ZR_GENLINE_DZ_D, -1), hostfake::CORNICE_HEIGHT);
    // The cornice carries neither a double nor a string at any of these indices.
    for (long i : {-6006L, -6011L, -6013L, -6020L})
        EXPECT_FALSE(cornice->HasDouble(i) || cornice->HasString(i)) << i;
    const auto* table = cornice->GetTableContainerString().FindTable(host::GENLINE_OWNER_TABLE);
    ASSERT_NE(table, nullptr);
    // One row per owner in run order: GUID, poly id, then where the owner's part starts and ends
    // along the run; for example, row 1 covers 1000 to 2000.
    ASSERT_EQ(table->GetRowCount(), 3);
    const CPO_ZR* owners[3] = {w1, w2, w3};
    for (long r = 0; r < 3; ++r) {
        EXPECT_EQ(table->GetString(0, r, ""), owners[r]->GetGUID());
        EXPECT_EQ(table->GetString(1, r, ""), "kranzleiste");
        EXPECT_EQ(table->GetDouble(2, r, -1), 1000.0 * r);
        EXPECT_EQ(table->GetDouble(3, r, -1), 1000.0 * (r + 1));
    }
    // A single pass recomputes the cornice once.
    EXPECT_EQ(cornice->RunCounterGetRunCounterThisSession(), 1); // the container was recomputed
}

// Both wardrobes are turned 90 degrees about z and b stands at y 1000, so the run goes along y
// from 0 to 2000 and P2_D - 1 holds y.
TEST_F(GenLineStepTest, LinesAreMergedInWorldCoordinates) {
    // Two wardrobes turned by 90 degrees stand along the y axis.
    Wardrobe(0, "a")->SetRotZ(90);
    CPO_ZR* b = Wardrobe(0, "b");
    b->SetPos(0, 1000, 0);
    b->SetRotZ(90);
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    CPO_ZR* cornice = Cornice(Containers()[0]);
    EXPECT_EQ(cornice->GetDimX(), 2000);
    // NEAR is used because turning through 90 degrees leaves rounding errors in the world points.
    EXPECT_NEAR(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P2_D - 1, -1), 2000, 1e-9);
    EXPECT_NEAR(cornice->GetDoubleLocal(VAR_ZR_GENLINE_P2_D, -1), 0, 1e-9);
}

TEST_F(GenLineStepTest, AnUnchangedLineKeepsItsCorniceObjectAChangedOneMakesItAnew) {
    Wardrobe(0, "w1");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    scene.pass();
    CPO_ZR* first = Cornice(Containers()[0]);
    const long firstId = first->GetInstanzIdent();
    first->AddString(777, "state", true);
    // Two more passes over an unchanged row keep the same object, with its added string, and bring
    // its run count to 3.
    scene.pass(2);
    ASSERT_EQ(Cornice(Containers()[0])->GetInstanzIdent(), firstId);
    EXPECT_EQ(Cornice(Containers()[0])->GetStringLocal(777, ""), "state");
    EXPECT_EQ(Cornice(Containers()[0])->RunCounterGetRunCounterThisSession(), 3);

    // The run now covers 0 to 2200, so its cornice is made anew and the string added by hand is
    // gone.
    w2->SetDimX(1200); // the row grows
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    CPO_ZR* renewed = Cornice(Containers()[0]);
    EXPECT_NE(renewed->GetInstanzIdent(), firstId);
    EXPECT_EQ(renewed->GetDimX(), 2200);
    EXPECT_EQ(renewed->GetStringLocal(777, ""), "");
}

// A line that changed in no way its texts show (a zero's sign) keeps its cornice object; the
// next real change still makes it anew.
TEST_F(GenLineStepTest, ALineChangedOnlyBelowItsTextsKeepsItsCorniceObject) {
    CPO_ZR* holder = scene.add(1);
    CGenLine l;
    l.m_lKind = 123;
    l.m_lClassId = hostfake::CORNICE;
    l.B[0] = 1000;
    l.A[2] = l.B[2] = 2200;
    l.m_dProfileDepth = 0.0;
    l.m_dProfileHeight = hostfake::CORNICE_HEIGHT;
    holder->GetGenLines().Add(l);
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    ASSERT_NE(Cornice(Containers()[0]), nullptr);
    const long firstId = Cornice(Containers()[0])->GetInstanzIdent();
    // -0.0 compares equal to 0.0 and writes as the same text, so the line counts as unchanged.
    holder->GetGenLines().at(0).m_dProfileDepth = -0.0;
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    EXPECT_EQ(Cornice(Containers()[0])->GetInstanzIdent(), firstId);
    // A real depth change makes the cornice anew with the new depth.
    holder->GetGenLines().at(0).m_dProfileDepth = hostfake::CORNICE_DEPTH;
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    EXPECT_NE(Cornice(Containers()[0])->GetInstanzIdent(), firstId);
    EXPECT_EQ(Cornice(Containers()[0])->GetDimY(), hostfake::CORNICE_DEPTH);
}

// A cornice object that could not be made is made in the next step, in place of whatever came to
// stand at its slot meanwhile.
TEST_F(GenLineStepTest, ACorniceObjectThatCouldNotBeMadeIsMadeInTheNextStep) {
    Wardrobe(0, "w1");
    Wardrobe(1000, "w2");
    // While the hook holds the cornice's class id, no cornice is born at the slot, as the null
    // read below shows.
    platform::TestHooks::Get().nullClassIds.insert(hostfake::CORNICE);
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    CPO_ZR* container = Containers()[0];
    EXPECT_EQ(Cornice(container), nullptr);
    // An object put by hand into the cornice's slot stands in the way; the next step must replace
    // it, not keep it.
    const long strangerId =
        scene
            .child(container, host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX, hostfake::CORNICE)
            ->GetInstanzIdent();
    platform::TestHooks::Get().nullClassIds.clear();
    scene.pass();
    ASSERT_NE(Cornice(container), nullptr);
    EXPECT_NE(Cornice(container)->GetInstanzIdent(), strangerId);
    EXPECT_EQ(Cornice(container)->GetTypeText(), "C_FAKE_GENKRANZ");
}

// An owner given another GUID between two steps is named by it in the next step, as are
// owners made where destroyed ones stood.
TEST_F(GenLineStepTest, AnOwnerGivenAnotherGuidIsNamedByItInTheNextStep) {
    // The new GUID only has to differ from the old one; the cornice is then made anew and row 1
    // names it.
    CPO_ZR* w1 = Wardrobe(0, "w1");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    scene.pass();
    const long firstId = Cornice(Containers()[0])->GetInstanzIdent();
    const std::string renamed = "{00000000-0000-0000-0000-00000000ABCD}";
    w2->SetGUID(renamed);
    scene.pass();
    // The helper also checks that this cornice is not the one from before the rename.
    const auto* table = OwnerTableOfRemadeCornice(firstId);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetString(0, 0, ""), w1->GetGUID());
    EXPECT_EQ(table->GetString(0, 1, ""), renamed);
}

// Two owners that trade places (no object made, destroyed or renamed) are each named where they
// stand now.
TEST_F(GenLineStepTest, OwnersThatTradePlacesAreNamedWhereTheyStand) {
    CPO_ZR* w1 = Wardrobe(0, "w1");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    // far stands 9000 mm off, so the first passes make two containers.
    CPO_ZR* far = Wardrobe(10000, "far");
    scene.pass(2); // the second one makes nothing new
    ASSERT_EQ(Containers().size(), 2u);
    // w2 and far swap places: w1 and far now form one run, and w2 stands alone.
    w2->SetPos(10000, 0, 0);
    far->SetPos(1000, 0, 0);
    scene.pass();
    for (CPO_ZR* container : Containers()) {
        CPO_ZR* cornice = Cornice(container);
        ASSERT_NE(cornice, nullptr);
        const auto* table = cornice->GetTableContainerString().FindTable(host::GENLINE_OWNER_TABLE);
        ASSERT_NE(table, nullptr);
        // The container holding two rows is the joined run; the other belongs to w2 alone.
        if (table->GetRowCount() == 2) {
            EXPECT_EQ(table->GetString(0, 0, ""), w1->GetGUID());
            EXPECT_EQ(table->GetString(0, 1, ""), far->GetGUID());
        } else {
            EXPECT_EQ(table->GetString(0, 0, ""), w2->GetGUID());
        }
    }
}

// A run keeps its container from step to step while its class, key and first owner stay; a
// change of any of them gives the run the container of its new kind, also when the run stands
// where the old one stood in the order of runs.
TEST_F(GenLineStepTest, ARunWhoseKindOrFirstOwnerChangedGetsAnotherContainer) {
    // Each change starts a fresh scene with one line; only "nothing" may keep the container.
    struct Change {
        const char* what;
        std::function<void(CPO_ZR* holder, CGenLine& line)> make;
        bool sameContainer;
    };
    const Change changes[] = {
        {"nothing", [](CPO_ZR*, CGenLine&) {}, true},
        {"the key", [](CPO_ZR*, CGenLine& l) { l.SetPolyIdGuid("kranzleiste_2"); }, false},
        {"the class", [](CPO_ZR*, CGenLine& l) { l.m_lClassId = 0; }, false},
        {"the owner's GUID",
         [](CPO_ZR* holder, CGenLine&) {
             holder->SetGUID("{00000000-0000-0000-0000-00000000ABCD}");
         },
         false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The top level is copied first because destroying objects changes the list being looped
        // over.
        for (CPO_ZR* o : std::vector<CPO_ZR*>(scene.mc().GetTopLevel()))
            scene.hostScene().DestroyTopLevel(o);
        CPO_ZR* holder = scene.add(1);
        CGenLine l;
        l.m_lKind = 123;
        l.m_lClassId = hostfake::CORNICE;
        l.SetPolyIdGuid("kranzleiste");
        l.B[0] = 1000;
        l.m_dProfileDepth = hostfake::CORNICE_DEPTH;
        l.m_dProfileHeight = hostfake::CORNICE_HEIGHT;
        holder->GetGenLines().Add(l);
        scene.pass(2);
        ASSERT_EQ(Containers().size(), 1u);
        // The container's instance id, taken after two passes, so that a container made by the
        // first pass does not count.
        const long before = Containers()[0]->GetInstanzIdent();
        change.make(holder, holder->GetGenLines().at(0));
        scene.pass();
        ASSERT_EQ(Containers().size(), 1u);
        EXPECT_EQ(Containers()[0]->GetInstanzIdent() == before, change.sameContainer);
    }
}

// The owner table is the host's: what else was written into it is gone after the next step,
// also when the line stayed as it was.
TEST_F(GenLineStepTest, EachStepLeavesTheOwnerTableAsTheLineGivesIt) {
    CPO_ZR* w1 = Wardrobe(0, "w1");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    scene.pass();
    CPO_ZR* cornice = Cornice(Containers()[0]);
    // A writable pointer to the owner table, which the edits below change behind the step's back.
    auto* table = cornice->GetTableContainerString().GetTablePointer(host::GENLINE_OWNER_TABLE);
    const auto written = table->Rows();
    ASSERT_EQ(written.size(), 2u);
    // Each edit is followed by a pass; the line is unchanged, so the same cornice stays, but its
    // table must come back to the rows written first.
    const std::function<void()> edits[] = {
        [&] { table->SetString(2, 1, "500"); },
        [&] { table->SetString(0, 0, w2->GetGUID()); },
        [&] { table->SetString(4, 0, "extra"); },
        [&] { table->SetString(0, 2, w1->GetGUID()); },
        [&] { table->Clear(); },
    };
    for (size_t i = 0; i < std::size(edits); ++i) {
        edits[i]();
        scene.pass();
        ASSERT_EQ(Cornice(Containers()[0]), cornice) << i;
        EXPECT_EQ(table->Rows(), written) << i;
    }
}

// Geometry alone is not enough to keep a cornice: the same run with another owner in it makes the
// cornice anew.
TEST_F(GenLineStepTest, ARowOfOtherOwnersAtTheSamePlaceMakesItsCorniceAnew) {
    Wardrobe(0, "w1");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    scene.pass();
    const long firstId = Cornice(Containers()[0])->GetInstanzIdent();
    // The same line, but another owner holds its second part.
    scene.hostScene().DestroyTopLevel(w2);
    CPO_ZR* w3 = Wardrobe(1000, "w3");
    scene.pass();
    const auto* table = OwnerTableOfRemadeCornice(firstId);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetString(0, 1, ""), w3->GetGUID());
    EXPECT_EQ(table->GetDouble(2, 1, -1), 1000.0);
}

TEST_F(GenLineStepTest, TheContainerFollowsItsOwnersValuesFromStepToStep) {
    // The owner sits under a parent: its own values hide the parent's, and a change on either
    // reaches the container at the next step.
    CPO_ZR* parent = scene.add(12346)
                         .dim(2000, 600, 800)
                         .lng(1, 10)
                         .lng(2, 20)
                         .dbl(3, 0.0)
                         .str(4, "parent")
                         .feature("FN_A_S", "parent");
    // The owner's long 1 and string 4 hide the parent's, and long 2 and the feature come only from
    // the parent, which the four checks below confirm.
    CPO_ZR* owner = scene.child(parent, 5, 0, 12345).dim(800, 500, 700).lng(1, 11).str(4, "own");
    ClGenTools::AddGenlineByKey(owner, "K_NONE", "");
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    CPO_ZR* c = Containers()[0];
    EXPECT_EQ(c->GetLongLocal(1, -1), 11);
    EXPECT_EQ(c->GetLongLocal(2, -1), 20);
    EXPECT_EQ(c->GetStringLocal(4, ""), "own");
    EXPECT_EQ(c->F_GS("FN_A_S", "", 0), "parent");
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> seen;
    };
    // The changes build on one another; after each one a pass runs, seen checks that change's own
    // effect, and mirrors checks the whole mirror.
    const Change changes[] = {
        {"a parent's value", [&] { parent->AddLong(2, 21, true); },
         [&] { return c->GetLongLocal(2, -1) == 21; }},
        {"an owner's value gone shows the parent's", [&] { owner->DelLong(1); },
         [&] { return c->GetLongLocal(1, -1) == 10; }},
        {"a value of the container's own goes", [&] { c->AddLong(99, 1, true); },
         [&] { return !c->HasLong(99); }},
        {"minus zero is another value",
         [&] {
             // The container's own value is replaced by -0.0; the pass must bring back the
             // parent's +0.0, so the check looks at the sign bit and not only at the value.
             c->DelDouble(3);
             c->AddDouble(3, -0.0, true);
         },
         [&] {
             return c->GetDoubleLocal(3, 1.0) == 0.0 && !std::signbit(c->GetDoubleLocal(3, 1.0));
         }},
        {"the owner's feature hides the parent's", [&] { owner->F_SS("FN_A_S", "own"); },
         [&] { return c->F_GS("FN_A_S", "", 0) == "own"; }},
        {"a key of the owner", [&] { owner->AddKey(4242); }, [&] { return c->IfIsKey(4242); }},
        {"the owner's keys in another order",
         [&] {
             owner->AddKey(4343);
             owner->DelKey(4242);
             // After this, the owner's keys end with 4242, and the container must keep that order.
             owner->AddKey(4242);
         },
         [&] { return c->GetKeys().back() == 4242; }},
        {"a key of the owner gone", [&] { owner->DelKey(4343); },
         [&] { return !c->IfIsKey(4343); }},
        {"a key of the container's own goes", [&] { c->AddKey(777); },
         [&] { return !c->IfIsKey(777); }},
        {"the container's key out of its place",
         [&] {
             // Deleting and adding the key again puts it last; the pass must put it first again.
             c->DelKey(CLASSID_ZR_LINIENCONTAINER);
             c->AddKey(CLASSID_ZR_LINIENCONTAINER);
         },
         [&] { return c->GetKeys().front() == CLASSID_ZR_LINIENCONTAINER; }},
        {"the owner holds the container's key too",
         [&] { owner->AddKey(CLASSID_ZR_LINIENCONTAINER); },
         [&] { return c->GetKeys().size() == 3; }},
        {"many values of the owner and its parent, interleaved",
         [&] {
             // 300 indices, each sent to owner or parent by i modulo 2, 3, 5 or 7, so both objects
             // hold many values mixed together.
             for (long i = 100; i < 400; ++i) {
                 (i % 2 ? owner : parent)->AddLong(i, i, true);
                 (i % 3 ? owner : parent)->AddDouble(i, i * 0.5, true);
                 (i % 5 ? parent : owner)->AddString(i, "s" + std::to_string(i), true);
                 (i % 7 ? parent : owner)->F_SL("FN_N" + std::to_string(i) + "_L", i);
             }
             // 101 is odd, so the owner already holds long 101 = 101; the parent's -1 must stay
             // hidden, while long 100 comes from the parent.
             parent->AddLong(101, -1, true); // the owner's value hides it
         },
         [&] { return c->GetLongLocal(101, 0) == 101 && c->GetLongLocal(100, 0) == 100; }},
    };
    // Whatever changed, the container holds exactly what the owner's global reads see, and its
    // own key first, then the owner's keys in the owner's order.
    auto mirrors = [&] {
        // The expected keys: the container's own key first, then the owner's keys in order,
        // leaving out a repeat of the container's key.
        std::vector<long> keys = {CLASSID_ZR_LINIENCONTAINER};
        for (long k : owner->GetKeys())
            if (k != CLASSID_ZR_LINIENCONTAINER)
                keys.push_back(k);
        EXPECT_EQ(c->GetKeys(), keys);
        std::set<long> longs, doubles, strings;
        std::set<std::string> features;
        for (const CPO_ZR* o : {owner, parent}) {
            for (const auto& [i, v] : o->Longs())
                longs.insert(i);
            for (const auto& [i, v] : o->Doubles())
                doubles.insert(i);
            for (const auto& [i, v] : o->Strings())
                strings.insert(i);
            for (const auto& [name, v] : o->Features())
                features.insert(name);
        }
        // Equal counts show the container holds no index beyond what owner or parent hold.
        EXPECT_EQ(c->Longs().size(), longs.size());
        EXPECT_EQ(c->Doubles().size(), doubles.size());
        EXPECT_EQ(c->Strings().size(), strings.size());
        EXPECT_EQ(c->Features().size(), features.size());
        // Different defaults (-7 and -8) make a value missing on either side show as a mismatch.
        for (long i : longs)
            EXPECT_EQ(c->GetLongLocal(i, -7), owner->GetLongGlobal(i, -8)) << i;
        for (long i : doubles)
            EXPECT_EQ(c->GetDoubleLocal(i, -7), owner->GetDoubleGlobal(i, -8)) << i;
        for (long i : strings)
            EXPECT_EQ(c->GetStringLocal(i, "-7"), owner->GetStringGlobal(i, "-8")) << i;
        for (const std::string& name : features)
            EXPECT_EQ(c->F_GS(name, "-7", 0), owner->F_GS(name, "-8", 0)) << name;
    };
    mirrors();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        scene.pass();
        ASSERT_EQ(Containers().size(), 1u);
        EXPECT_TRUE(change.seen());
        mirrors();
    }
}

TEST_F(GenLineStepTest, RowsThatPartGetTheirOwnContainersAndVanishedOnesLoseTheirs) {
    Wardrobe(0, "w1");
    CPO_ZR* w2 = Wardrobe(1000, "w2");
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    const long kept = Containers()[0]->GetInstanzIdent();
    // The 500 mm gap is over the joining limit, so the row splits into two runs.
    w2->SetPos(1500, 0, 0);
    scene.pass();
    ASSERT_EQ(Containers().size(), 2u);
    // The run that still starts with w1 keeps its container; w2's run gets a new one.
    EXPECT_EQ(Containers()[0]->GetInstanzIdent(), kept); // keyed by the first owner
    EXPECT_EQ(Cornice(Containers()[1])->GetStringLocal(VAR_ZR_GENLINE_EIGNER_GUID_S, ""),
              w2->GetGUID());
    // Once w2 is gone, its container goes too, and w1's stays.
    scene.hostScene().DestroyTopLevel(w2);
    scene.pass();
    ASSERT_EQ(Containers().size(), 1u);
    EXPECT_EQ(Containers()[0]->GetInstanzIdent(), kept);
}

// Makes the lines of o again as a recompute does (reset, then each added anew), as they were
// with edit applied.
void Remake(CPO_ZR* o, const std::function<void(std::vector<CGenLine>&)>& edit) {
    // The lines are copied out and Reset, then added again, so the content may match while the
    // storage is rebuilt.
    const CGenLines& held = o->GetGenLines(); // read only: nothing handed out for writing
    std::vector<CGenLine> lines;
    for (size_t i = 0; i < held.size(); ++i)
        lines.push_back(held.at(i));
    edit(lines);
    o->GetGenLines().Reset();
    for (const CGenLine& l : lines)
        o->GetGenLines().Add(l);
}

// A step over lines that did not change takes the runs of the step before; each change of what
// a merge reads, made with nothing else changed, is seen by the very next step.
TEST_F(GenLineStepTest, AStepSeesEveryChangeOfTheLinesSinceTheStepBefore) {
    // Each change gets its own pair of wardrobes, named by the counter n, and is checked after a
    // single GenLineStep.
    struct Change {
        const char* what;
        std::function<void(CPO_ZR*, CPO_ZR*)> make;
        std::vector<double> lengths; // of the cornice objects after the next step
    };
    const Change changes[] = {
        {"nothing", [](CPO_ZR*, CPO_ZR*) {}, {2000}},
        {"a line longer where it is",
         [](CPO_ZR*, CPO_ZR* b) { b->GetGenLines().at(0).B[0] += 200; },
         {2200}},
        {"an owner moved", [](CPO_ZR*, CPO_ZR* b) { b->SetPos(1500, 0, 0); }, {1000, 1000}},
        {"a profile deeper",
         [](CPO_ZR*, CPO_ZR* b) { b->GetGenLines().at(0).m_dProfileDepth += 1; },
         {1000, 1000}},
        {"another key",
         [](CPO_ZR*, CPO_ZR* b) { b->GetGenLines().at(0).SetPolyIdGuid("other"); },
         {1000, 1000}},
        {"lines reset", [](CPO_ZR*, CPO_ZR* b) { b->GetGenLines().Reset(); }, {1000}},
        // As a recompute makes them: reset, then added again.
        {"the same line made again", [](CPO_ZR*, CPO_ZR* b) { Remake(b, [](auto&) {}); }, {2000}},
        {"a line made again longer",
         [](CPO_ZR*, CPO_ZR* b) { Remake(b, [](auto& lines) { lines[0].B[0] += 200; }); },
         {2200}},
        {"a line made again with a higher profile",
         [](CPO_ZR*, CPO_ZR* b) { Remake(b, [](auto& lines) { lines[0].m_dProfileHeight += 1; }); },
         {1000, 1000}},
        {"a line made again by another manufacturer",
         [](CPO_ZR*, CPO_ZR* b) {
             Remake(b, [](auto& lines) { lines[0].SetManufacturer("other"); });
         },
         {1000, 1000}},
        {"a line more",
         [](CPO_ZR*, CPO_ZR* b) {
             Remake(b, [](auto& lines) {
                 CGenLine far = lines[0];
                 far.A[0] += 3000;
                 far.B[0] += 3000;
                 lines.push_back(far);
             });
         },
         {1000, 2000}},
        {"an owner turned", [](CPO_ZR*, CPO_ZR* b) { b->SetRot(0, 0, 90); }, {1000, 1000}},
    };
    // Cornice widths, sorted so that the order of containers does not matter.
    auto lengths = [this] {
        std::vector<double> out;
        for (CPO_ZR* c : Containers())
            out.push_back(Cornice(c)->GetDimX());
        std::sort(out.begin(), out.end());
        return out;
    };
    int n = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        CPO_ZR* a = Wardrobe(0, "a" + std::to_string(n));
        CPO_ZR* b = Wardrobe(1000, "b" + std::to_string(n++));
        scene.pass(2);
        ASSERT_EQ(lengths(), std::vector<double>{2000});
        // Only the line step runs after the change, so the result shows what that step alone makes
        // of the edited lines.
        change.make(a, b);
        scene.loop().GenLineStep();
        EXPECT_EQ(lengths(), change.lengths);
        // Destroying the pair and stepping once more leaves no containers, so the next change
        // starts from an empty scene.
        scene.hostScene().DestroyTopLevel(a);
        scene.hostScene().DestroyTopLevel(b);
        scene.loop().GenLineStep();
        EXPECT_TRUE(Containers().empty());
    }
}

// Lines of an object below another follow the one above it from step to step.
TEST_F(GenLineStepTest, AStepSeesTheParentOfAnOwnerMove) {
    // A line from the origin to x 1000; owner sits under parent with no offset, and next continues
    // the line at x 1000.
    CGenLine line;
    line.m_lKind = 123;
    line.m_lClassId = hostfake::CORNICE;
    line.B[0] = 1000;
    line.m_dProfileDepth = hostfake::CORNICE_DEPTH;
    line.m_dProfileHeight = hostfake::CORNICE_HEIGHT;
    CPO_ZR* parent = scene.add(1).pos(0, 0, 0);
    CPO_ZR* owner = scene.child(parent, 3, 0, 2);
    CPO_ZR* next = scene.add(1).pos(1000, 0, 0);
    owner->GetGenLines().Add(line);
    next->GetGenLines().Add(line);
    auto lengths = [this] {
        std::vector<double> out;
        for (CPO_ZR* c : Containers())
            out.push_back(Cornice(c)->GetDimX());
        return out;
    };
    scene.loop().GenLineStep();
    EXPECT_EQ(lengths(), std::vector<double>{2000});
    // With the parent 3000 mm off along y, the owner's line leaves the row and the run splits in
    // two.
    parent->SetPos(0, 3000, 0);
    scene.loop().GenLineStep();
    EXPECT_EQ(lengths(), (std::vector<double>{1000, 1000}));
    parent->SetPos(0, 0, 0);
    scene.loop().GenLineStep();
    EXPECT_EQ(lengths(), std::vector<double>{2000});
}

TEST_F(GenLineStepTest, ALineWithoutLengthIsTracedInEveryStep) {
    CPO_ZR* a = Wardrobe(0, "a");
    CPO_ZR* b = Wardrobe(1000, "b");
    scene.pass();
    CGenLine& line = a->GetGenLines().at(0);
    // Copying A into B gives the line no length.
    std::copy(line.A, line.A + 3, line.B);
    auto traced = [] {
        return std::count_if(platform::GetSinks().trace.begin(), platform::GetSinks().trace.end(),
                             [](const platform::TraceEntry& e) {
                                 return e.text.find("has no length") != std::string::npos;
                             });
    };
    // Each step writes one trace line about the zero-length line, so the count grows by one per
    // step.
    for (long step = 1; step <= 3; ++step) {
        scene.loop().GenLineStep();
        EXPECT_EQ(traced(), step);
    }
    // a's line is skipped, so b's line alone makes the one container.
    EXPECT_EQ(Containers().size(), 1u); // the other wardrobe's line alone
    // Then no lines at all: nothing of that merge is taken for them.
    a->GetGenLines().Reset();
    b->GetGenLines().Reset();
    scene.loop().GenLineStep();
    EXPECT_TRUE(Containers().empty());
}

TEST_F(GenLineStepTest, KeyedLinesGetTheCataloguesPartsWithTheirOwners) {
    // Two catalogue rows for one key: the plate at slot 147 sized L by D by 19, and a 200 mm part
    // at slot 99 placed L-200 along the run, 10 across and 19 up.
    scene.loadCatalog(R"(
        CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key,
                                  dx, dy, dz, px, py, pz);
        INSERT INTO genline_item VALUES
          ('P_ABDECKPLATTE_Holz', 1, 8300147, 'brakvel', 147, 0, 'L', 'D', '19', '0', '0', '0'),
          ('P_ABDECKPLATTE_Holz', 2, 30013, '_global', 99, 0, '200', '', '', 'L-200', '10', '19');
    )");
    auto console = [&](double x) {
        CPO_ZR* c = scene.add(12345).dim(800, 500, 700).pos(x, 0, 0).str(VAR_ZR_PROGRAMM_S, "P");
        ClGenTools::AddGenlineByKey(c, "P_ABDECKPLATTE_Holz", "");
        return c;
    };
    CPO_ZR* c1 = console(0);
    // The 10 mm gap joins c2 to c1, so the run is 1610 long; the console at 5000 uses a key the
    // catalogue lacks and stands alone.
    CPO_ZR* c2 = console(810);
    CPO_ZR* lone = console(5000);
    lone->GetGenLines().at(0).SetPolyIdGuid("P_ABDECKPLATTE_Glas");
    scene.pass(2);
    ASSERT_EQ(Containers().size(), 2u);
    CPO_ZR* container = Containers()[0];
    CPO_ZR* plate = container->CheckIfChildIsBorn(147, 0);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetTypeText(), "C_FAKE_PLATE");
    // Plate: L = 1610, D = 500 from the owners' depth, 19 as given, resting on top of the 700 mm
    // consoles.
    EXPECT_EQ(plate->GetDimX(), 1610);
    EXPECT_EQ(plate->GetDimY(), 500);
    EXPECT_EQ(plate->GetDimZ(), 19);
    EXPECT_EQ(plate->GetPosZ(), 700);
    const auto* owners = plate->GetTableContainerString().FindTable(host::GENLINE_PART_OWNER_TABLE);
    ASSERT_NE(owners, nullptr);
    ASSERT_EQ(owners->GetRowCount(), 2);
    EXPECT_EQ(owners->GetString(0, 0, ""), c1->GetGUID());
    EXPECT_EQ(owners->GetString(0, 1, ""), c2->GetGUID());
    CPO_ZR* notice = container->CheckIfChildIsBorn(99, 0);
    ASSERT_NE(notice, nullptr);
    // The notice part: x = 1610 - 200 = 1410, y = 10, z = 700 + 19 = 719.
    EXPECT_EQ(notice->GetPosX(), 1410);
    EXPECT_EQ(notice->GetPosY(), 10);
    EXPECT_EQ(notice->GetPosZ(), 719);
    EXPECT_EQ(notice->GetDimY(), 500); // an empty size rule: the owner's depth

    // A key without parts builds nothing; one trace line says so, not one per pass.
    EXPECT_TRUE(Containers()[1]->GetChildren().empty());
    // The missing-key trace line must appear once, even though two passes ran.
    long traced = 0;
    for (const auto& t : platform::GetSinks().trace)
        traced += t.text.find("'P_ABDECKPLATTE_Glas'") != std::string::npos;
    EXPECT_EQ(traced, 1);
}

TEST_F(GenLineStepTest, PartsOfATurnedRunTurnWithIt) {
    // One part at slot 1, placed 100 along the run; L makes its width the run's length.
    scene.loadCatalog(R"(
        CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key,
                                  dx, dy, dz, px, py, pz);
        INSERT INTO genline_item VALUES ('K', 1, 30013, '_global', 1, 0, 'L', 'D', '19', '100', '0', '0');
    )");
    CPO_ZR* c = scene.add(12345).dim(800, 500, 700).pos(1000, 0, 0).rotz(90);
    ClGenTools::AddGenlineByKey(c, "K", "");
    scene.pass();
    CPO_ZR* part = Containers()[0]->CheckIfChildIsBorn(1, 0);
    ASSERT_NE(part, nullptr);
    // The console is turned 90 degrees, so the run goes along y: the 100 offset along the run
    // lands on y, and x stays at 1000.
    EXPECT_NEAR(part->GetRotZ(), 90, 1e-9);
    EXPECT_NEAR(part->GetPosX(), 1000, 1e-9);
    EXPECT_NEAR(part->GetPosY(), 100, 1e-9);
    EXPECT_EQ(part->GetDimX(), 800);
}

} // namespace

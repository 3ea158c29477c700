#include "StepRunner.h"
#include "PlanningReader.h"

#include "InputError.h"
#include "fixture.h"
#include "host_fake_plugin.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using host::Json;

// What a planning object sees of the drop while the host drops it.
struct DropView {
    bool called = false;
    CPO_ZR* hit = nullptr;
    CZrPoint pick;
    long side = -1;
    bool childInBuffer = false;
    double m[4][4] = {};
};

class Droppable : public CPO_MASTERPO {
public:
    explicit Droppable(DropView& view) : m_view(view) { m_ClassId = 777; }
    bool throwOnDrop = false;
    std::function<void(Droppable*)> onDrop; // after looking at the drop
    bool SetAlignByDrop(long mode, double m[4][4]) override {
        m_view.called = true;
        m_view.hit = GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(this);
        m_view.pick = GetZrMc()->PickGetPickPointLocal();
        m_view.side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, -1);
        m_view.childInBuffer =
            !GetChildren().empty() && GetZrMc()->IsLOinDropInBuffer(GetChildren()[0].obj);
        CZrMath3D::MatCopy(m_view.m, m);
        if (onDrop)
            onDrop(this);
        if (throwOnDrop)
            throw std::runtime_error("drop failed");
        return CPO_MASTERPO::SetAlignByDrop(mode, m);
    }

private:
    DropView& m_view;
};

class StepRunnerTest : public fixture::SceneTest {
protected:
    void SetUp() override { scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance); }
    Json Run(const std::string& planning) {
        auto steps = host::PlanningReader(scene.hostScene(), "p.json").ReadText(planning);
        return runner.Run(steps);
    }
    Droppable* AddDroppable(const std::string& name) {
        auto* d = new Droppable(view);
        d->SetDim(500, 500, 800);
        scene.mc().AddTopLevel(d);
        scene.hostScene().SetName(d, name);
        scene.child(d, 1, 0, 12345);
        return d;
    }
    DropView view;
    host::StepRunner runner{scene.hostScene(), scene.loop()};
};

TEST_F(StepRunnerTest, ADropWithoutAnythingBelowPlacesTheObjectAtThePoint) {
    Droppable* d = AddDroppable("d");
    Json r = Run(R"({"steps": [{"drop": "d", "at": [100, 200, 0], "rotz": 90}]})");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["step"], 1);
    EXPECT_EQ(r[0]["placed"], true);
    EXPECT_TRUE(r[0]["hit"].is_null());
    EXPECT_EQ(r[0]["side"], 0);
    EXPECT_EQ(view.hit, nullptr);
    EXPECT_EQ(view.side, 0);
    EXPECT_TRUE(view.childInBuffer);
    EXPECT_EQ(view.m[0][3], 100); // T(at) x Rz(rotz)
    EXPECT_NEAR(view.m[1][0], 1, 1e-12);
    EXPECT_EQ(d->GetPosY(), 200);
    EXPECT_NEAR(d->GetRotZ(), 90, 1e-9);
    EXPECT_EQ(d->RunCounterGetRunCounterThisSession(), 1); // recomputed after the drop
    EXPECT_FALSE(runner.Failed());
    // The drop is over: no buffer, no hit, no pick point.
    EXPECT_FALSE(scene.mc().IsLOinDropInBuffer(d));
    EXPECT_EQ(scene.mc().GetDropHit(), nullptr);
}

TEST_F(StepRunnerTest, TheHitIsTheNearestPlanningObjectAroundThePointAndGivesTheSide) {
    AddDroppable("d");
    CPO_ZR* left = scene.add(12345, "left").dim(1000, 600, 2000);
    CPO_ZR* right = scene.add(12345, "right").dim(1000, 600, 2000).pos(1000, 0, 0);
    scene.addGeneric(CLASSID_ZR_WAND, false).dim(5000, 100, 2500).pos(0, -100, 0);
    // 15 mm right of the right one's box: still a hit (20 mm margin), right of its centre.
    Run(R"({"steps": [{"drop": "d", "at": [2015, 300, 0]}]})");
    EXPECT_EQ(view.hit, right);
    EXPECT_EQ(view.side, 4);
    EXPECT_NEAR(view.pick.x(), 1015, 1e-9); // the drop point in the hit's coordinates
    EXPECT_NEAR(view.pick.y(), 300, 1e-9);
    // Both grown boxes hold the point: the nearer centre wins.
    Run(R"({"steps": [{"drop": "d", "at": [1005, 300, 0]}]})");
    EXPECT_EQ(view.hit, right);
    EXPECT_EQ(view.side, 8);
    Run(R"({"steps": [{"drop": "d", "at": [995, 300, 0]}]})");
    EXPECT_EQ(view.hit, left);
    EXPECT_EQ(view.side, 4);
    // Left of the left one's centre.
    Run(R"({"steps": [{"drop": "d", "at": [100, 300, 0]}]})");
    EXPECT_EQ(view.hit, left);
    EXPECT_EQ(view.side, 8);
    // Beyond the margin: no hit.
    Run(R"({"steps": [{"drop": "d", "at": [2021, 300, 0]}]})");
    EXPECT_EQ(view.hit, nullptr);
    Run(R"({"steps": [{"drop": "d", "at": [500, -15, 0]}]})");
    EXPECT_EQ(view.hit, left); // within 20 mm in front of it
    Run(R"({"steps": [{"drop": "d", "at": [500, -50, 0]}]})");
    EXPECT_EQ(view.hit, nullptr); // on the wall only
    Run(R"({"steps": [{"drop": "d", "at": [500, -15, 2100]}]})");
    EXPECT_EQ(view.hit, nullptr); // above it
}

TEST_F(StepRunnerTest, TheDroppedObjectItsSubtreeAndItsParentsAreNeverHit) {
    CPO_ZR* group = scene.add(30012, "group").dim(3000, 600, 2000);
    auto* d = new Droppable(view);
    d->SetDim(500, 500, 800);
    group->AddLO(d, 1, 0);
    scene.hostScene().SetName(d, "d");
    scene.child(d, 1, 0, 30012)->SetPlanningObjectFlag(true);
    Run(R"({"steps": [{"drop": "d", "at": [100, 100, 0]}]})");
    EXPECT_EQ(view.hit, nullptr);
}

TEST_F(StepRunnerTest, GivenHitSideAndPickAreTakenAsGiven) {
    AddDroppable("d");
    CPO_ZR* far = scene.add(12345, "far").dim(100, 100, 100).pos(9000, 0, 0);
    Json r = Run(R"({"steps": [{"drop": "d", "at": [0, 0, 0], "hit": "far", "side": 4,
                                "pick": [1, 2, 3], "mode": 7}]})");
    EXPECT_EQ(view.hit, far);
    EXPECT_EQ(view.side, 4);
    EXPECT_EQ(view.pick.z(), 3);
    EXPECT_EQ(r[0]["hit"], "far");
}

TEST_F(StepRunnerTest, AThrowingDropFailsTheStepButTheRunGoesOn) {
    Droppable* d = AddDroppable("d");
    d->throwOnDrop = true;
    Json r = Run(R"({"steps": [{"drop": "d", "at": [0, 0, 0]}, {"recompute": 1}]})");
    EXPECT_EQ(r[0]["failed"], true);
    EXPECT_EQ(r[0]["placed"], false);
    EXPECT_FALSE(r[1].contains("failed"));
    EXPECT_TRUE(runner.Failed());
    EXPECT_EQ(d->RunCounterGetRunCounterThisSession(), 2);
}

TEST_F(StepRunnerTest, AnObjectGoneBeforeItsStepFailsTheStep) {
    CPO_ZR* d = AddDroppable("d");
    auto steps = host::PlanningReader(scene.hostScene(), "p.json")
                     .ReadText(R"({"steps": [{"drop": "d", "at": [0, 0, 0]},
                                             {"menu": "d", "id": 1}]})");
    scene.hostScene().DestroyTopLevel(d);
    Json r = runner.Run(steps);
    EXPECT_EQ(r[0]["error"], "the object 'd' no longer exists");
    EXPECT_EQ(r[1]["failed"], true);
}

// Objects gone during the drop are reported as gone: a hit destroyed (its address may hold
// another object by then) and a dropped object that removed itself from the scene.
TEST_F(StepRunnerTest, ObjectsGoneDuringTheDropAreReportedAsGone) {
    Droppable* d = AddDroppable("d");
    scene.add(12345, "far").dim(100, 100, 100).pos(9000, 0, 0);
    d->onDrop = [this](Droppable* self) {
        scene.hostScene().DestroyTopLevel(scene.hostScene().FindByRef("far"));
        scene.add(12345).dim(100, 100, 100); // made where the hit stood, as a rule
        GetClTools()->VzDelete(self, "", 0, false, false);
    };
    Json r = Run(R"({"steps": [{"drop": "d", "at": [0, 0, 0], "hit": "far"}]})");
    EXPECT_TRUE(r[0]["hit"].is_null()) << r[0];
    EXPECT_EQ(r[0]["removed"], true) << r[0];
    EXPECT_FALSE(r[0].contains("pos"));
}

// An object the drop takes out of the scene without destroying it (something holds it) is gone for
// the step as well.
TEST_F(StepRunnerTest, AnObjectTakenOutOfTheSceneDuringTheDropIsReportedAsGone) {
    Droppable* d = AddDroppable("d");
    scene.add(12345, "far").dim(100, 100, 100).pos(9000, 0, 0);
    CPO_ZR* held = nullptr;
    d->onDrop = [&](Droppable*) {
        held = scene.mc().RemoveTopLevel(scene.hostScene().FindByRef("far"));
    };
    Json r = Run(R"({"steps": [{"drop": "d", "at": [0, 0, 0], "hit": "far"}]})");
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(r[0]["hit"].is_null()) << r[0];
    EXPECT_FALSE(r[0].contains("removed")) << r[0];
    platform::DestroyObject(held);
}

// A user takes objects away between steps: a child goes from its parent, a top-level object from
// the scene, each with its subtree; an object gone already (or removed from the scene and not yet
// destroyed) fails the step, and the steps after it run.
TEST_F(StepRunnerTest, RemoveTakesAnObjectWithItsSubtreeOutOfTheScene) {
    Json r = Run(R"({"objects": [
        {"class": 12345, "name": "top", "children": [
          {"class": 12345, "name": "kid", "guid": "{kid}", "slot": [1, 0], "children": [
            {"class": 12345, "name": "grandkid", "guid": "{grandkid}", "slot": [1, 0]}]}]},
        {"class": 12345, "name": "other", "guid": "{other}"},
        {"class": 12345, "name": "gone-soon"}],
      "steps": [{"remove": "kid"}, {"remove": "grandkid"}, {"remove": "other"},
                {"recompute": 1}]})");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (Json{{"step", 1}, {"remove", "kid"}}));
    EXPECT_EQ(r[1]["error"], "the object 'grandkid' no longer exists");
    EXPECT_FALSE(r[2].contains("failed"));
    EXPECT_FALSE(r[3].contains("failed"));
    host::HostScene& hs = scene.hostScene();
    // Destroyed, not only taken out of the tree: their GUIDs name nothing any more.
    for (const char* gone : {"{kid}", "{grandkid}", "{other}"})
        EXPECT_EQ(platform::GuidRegistry::Get().Find(gone), nullptr) << gone;
    CPO_ZR* top = hs.FindByRef("top");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->GetChildren().empty());
    EXPECT_EQ(hs.FindByRef("other"), nullptr);
    EXPECT_EQ(hs.AllObjects().size(), 2u);

    CPO_ZR* removed = hs.FindByRef("gone-soon");
    ASSERT_NE(removed, nullptr);
    auto steps =
        host::PlanningReader(hs, "p.json").ReadText(R"({"steps": [{"remove": "gone-soon"}]})");
    GetClTools()->VzDelete(removed, "", 0, false, false);
    EXPECT_EQ(runner.Run(steps)[0]["error"], "the object 'gone-soon' no longer exists");
    scene.recompute(top); // the host destroys what VzDelete removed
    EXPECT_EQ(hs.AllObjects().size(), 1u);
}

TEST_F(StepRunnerTest, PrintAsksTheGeneratedLineObjectsThenPrintsEveryObjectInEveryView) {
    Json r = Run(R"({"objects": [
          {"class": 8300133, "name": "s", "dim": [600, 600, 700], "pos": [10, 0, 0]},
          {"class": 8300130, "name": "w", "dim": [1000, 600, 2200], "pos": [2000, 0, 0]}],
        "steps": [{"recompute": 1}, {"print": [10, 50]}]})");
    const Json& print = r[1];
    ASSERT_EQ(print["status"].size(), 1u);
    EXPECT_EQ(print["status"][0]["class"], hostfake::CORNICE);
    EXPECT_EQ(print["status"][0]["status"], 1);
    const size_t objects = scene.hostScene().AllObjects().size();
    ASSERT_EQ(print["views"].size(), 2 * objects);
    const Json* s50 = nullptr;
    for (const auto& v : print["views"])
        if (v["object"] == "s" && v["view"] == 50)
            s50 = &v;
    ASSERT_NE(s50, nullptr);
    EXPECT_EQ((*s50)["result"], 1);
    ASSERT_EQ((*s50)["graphic"]["geometry"].size(), 1u);
    EXPECT_EQ((*s50)["graphic"]["geometry"][0]["matrix"][0][3], 10); // the world matrix
    for (const auto& v : print["views"])
        if (v["object"] == "s" && v["view"] == 10) {
            EXPECT_EQ(v["result"], 0);
            EXPECT_FALSE(v.contains("graphic"));
        }
}

TEST_F(StepRunnerTest, MenuReportsTheResultTheDialogAndWhatTheObjectWrote) {
    GetVarGlobalTableContainer()->GetTable(GTABELLE_ZR_SONDERBREITE)->SetString(1, 0, "x");
    Json r = Run(R"({"objects": [{"class": 8300133, "name": "s"}],
                     "steps": [{"menu": "s", "id": 4070}, {"menu": "s", "id": 1}]})");
    EXPECT_EQ(r[0]["result"], true);
    ASSERT_EQ(r[0]["dialogs"].size(), 1u);
    EXPECT_EQ(r[0]["dialogs"][0]["mode"], 10);
    EXPECT_EQ(r[0]["dialogs"][0]["page"], "companydata/page.html");
    EXPECT_EQ(r[0]["scene"]["string"]["8300781"], "shown");
    EXPECT_EQ(r[0]["global_tables"]["2105684"][0][1], "x");
    EXPECT_EQ(r[1]["result"], false);
    EXPECT_TRUE(r[1]["dialogs"].empty());
}

} // namespace

namespace guids {

// Two wardrobes that make a cornice between them, the first with the planning's GUID top, and
// an object x with a GUID of 13 digits, which the counter would write after the 12-digit ones.
std::string Planning(const std::string& top) {
    return R"({"objects": [
        {"class": 8300130, "name": "w1", "dim": [1000, 600, 2200], "string": {"10500": "VQ10"},
         "guid": ")" +
           top + R"("},
        {"class": 8300130, "name": "w2", "dim": [1000, 600, 2200], "pos": [1000, 0, 0],
         "string": {"10500": "VQ10"}},
        {"class": 12345, "name": "x", "guid": "{00000000-0000-0000-0000-1000000000001}"}],
      "steps": [{"recompute": 2}, {"remove": "x"}, {"recompute": 1}]})";
}

// Every object of the scene holds a GUID of its own.
void ExpectGuidsOfTheirOwn(host::HostScene& hs) {
    std::set<std::string> seen;
    for (const CPO_ZR* o : hs.AllObjects()) {
        EXPECT_NE(o->GetGUID(), "") << o->I(false);
        EXPECT_TRUE(seen.insert(o->GetGUID()).second) << o->GetGUID();
    }
}

// The run of Planning went through: x is gone and nothing else, the cornice stands, and every
// object the run made took a low number.
void ExpectRunWithGuidsOfTheirOwn(const Json& r, host::HostScene& hs) {
    ASSERT_EQ(r.size(), 3u);
    for (const Json& step : r)
        EXPECT_FALSE(step.contains("failed")) << step;
    EXPECT_EQ(hs.FindByRef("x"), nullptr);
    EXPECT_EQ(platform::FindObjectByGuid("{00000000-0000-0000-0000-1000000000001}"), nullptr);
    ASSERT_EQ(hs.LineContainers().size(), 1u);
    EXPECT_FALSE(hs.LineContainers()[0]->GetChildren().empty());
    EXPECT_LT(hs.LineContainers()[0]->GetGuidNumber(), 0x1000);
    ExpectGuidsOfTheirOwn(hs);
}

} // namespace guids

// No object is made with a GUID another holds or held, whatever its form. The planning's GUIDs
// high in the counter's range (its very last one included) leave the numbers below them to the
// objects the run makes, and removing x removes x and nothing else.
TEST_F(StepRunnerTest, MadeObjectsTakeCounterGuidsNoObjectHolds) {
    const Json r = Run(guids::Planning("{00000000-0000-0000-0000-FFFFFFFFF000}"));
    guids::ExpectRunWithGuidsOfTheirOwn(r, scene.hostScene());
}

TEST_F(StepRunnerTest, APlanningHoldingTheLastCounterGuidLeavesTheLowerOnesToTheRun) {
    const Json r = Run(guids::Planning("{00000000-0000-0000-0000-ffffffffffff}"));
    guids::ExpectRunWithGuidsOfTheirOwn(r, scene.hostScene());
}

// When the numbers run out, the step that needed one more stops the run (the host's exit 2),
// naming the step; until then no GUID was given twice and x is still x.
TEST_F(StepRunnerTest, AStepThatRunsOutOfCounterGuidsStopsTheRun) {
    host::HostScene& hs = scene.hostScene();
    auto steps = host::PlanningReader(hs, "p.json")
                     .ReadText(guids::Planning("{00000000-0000-0000-0000-FFFFFFFFFFFC}"));
    platform::SetNextCounterGuidNumber(platform::COUNTER_GUID_LAST + 1); // all spent
    try {
        runner.Run(steps);
        ADD_FAILURE() << "the run went on without GUIDs";
    } catch (const host::InputError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("(planning): steps[0]: no GUID was left", 0), 0u)
            << e.what();
    }
    CPO_ZR* x = hs.FindByRef("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetClassId(), 12345);
    EXPECT_EQ(hs.FindByRef("{00000000-0000-0000-0000-1000000000001}"), x);
    std::set<std::string> seen;
    for (const CPO_ZR* o : hs.AllObjects())
        EXPECT_TRUE(o->GetGUID().empty() || seen.insert(o->GetGUID()).second) << o->GetGUID();
}

TEST_F(StepRunnerTest, APlanningThatLeavesNoCounterGuidIsRefusedAsItIsRead) {
    platform::SetNextCounterGuidNumber(platform::COUNTER_GUID_LAST);
    try {
        host::PlanningReader(scene.hostScene(), "q.json")
            .ReadText(guids::Planning("{00000000-0000-0000-0000-ffffffffffff}"));
        ADD_FAILURE() << "a planning that leaves no GUID was read";
    } catch (const host::InputError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "q.json: objects: no GUID was left for an object the planning makes", 0),
                  0u)
            << e.what();
    }
}

#include "fixture.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrPendingDeletes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A component whose Run logs itself, runs a test's hook and (unless told not to) asks for its
// children.
class Probe : public CPO_CL {
public:
    explicit Probe(std::vector<std::string>& log, std::string tag) : m_log(log) {
        SetTypeText(std::move(tag));
    }
    std::function<void(Probe*)> onRun;
    bool childRun = true;
    void Run() override {
        CPO_CL::Run();
        m_log.push_back(GetTypeText());
        if (onRun)
            onRun(this);
        if (childRun)
            ChildRun(0);
    }

private:
    std::vector<std::string>& m_log;
};

class RunLoopTest : public fixture::SceneTest {
protected:
    Probe* Top(const std::string& tag) {
        auto* p = new Probe(log, tag);
        scene.mc().AddTopLevel(p);
        return p;
    }
    Probe* Child(CPO_ZR* parent, long main, long index, const std::string& tag) {
        auto* p = new Probe(log, tag);
        parent->AddLO(p, main, index);
        return p;
    }
    std::vector<std::string> log;
};

TEST_F(RunLoopTest, ChildRunRecomputesChildrenInSlotOrderDepthFirst) {
    Probe* top = Top("top");
    Probe* b = Child(top, 20, 0, "b");
    Child(top, 10, 0, "a"); // made later: runs later
    Child(b, 1, 0, "b1");
    Probe* quiet = Child(top, 30, 0, "quiet");
    quiet->childRun = false;
    Child(quiet, 1, 0, "never");
    scene.recompute(top);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "b", "b1", "a", "quiet"}));
}

TEST_F(RunLoopTest, EachRecomputeCountsAndClearsTheObjectsMessagesAndBoxes) {
    Probe* top = Top("top");
    Probe* child = Child(top, 1, 0, "child");
    long seenRunId = 0, seenChildRunId = 0, counterDuringRun = 0;
    child->onRun = [&](Probe* self) {
        seenRunId = GetPikrel()->GetLastRunInstanceIdent();
        seenChildRunId = GetPikrel()->GetLastChildRunInstanceIdent();
        counterDuringRun = self->RunCounterGetRunCounterThisSession();
        self->RedBoxAddEntry("Message" + std::to_string(counterDuringRun));
        GetClTools()->ErpVortikPutAdditonalArticleText(self, "text", nullptr);
        CClPolygonHelper::PPQuader11(self, 1, 63, false, 50010, 0);
        const double p[3] = {0, 0, 0};
        self->GetGraphicObject().AddText(p, p, p, "text", 5, 5);
    };
    scene.recompute(top);
    EXPECT_EQ(counterDuringRun, 1); // 1 during the first recompute
    EXPECT_EQ(seenRunId, child->GetInstanzIdent());
    EXPECT_EQ(seenChildRunId, top->GetInstanzIdent());
    scene.recompute(top);
    scene.recompute(top);
    EXPECT_EQ(top->RunCounterGetRunCounterThisSession(), 3);
    EXPECT_EQ(child->RunCounterGetRunCounterThisSession(), 3);
    EXPECT_EQ(child->GetRedBoxEntries(), std::vector<std::string>{"Message3"});
    EXPECT_EQ(child->GetErpTexts().size(), 1u);
    EXPECT_EQ(child->GetPickBoxes().size(), 1u);
    EXPECT_EQ(child->GetGraphicObject().Texts().size(), 1u);
}

TEST_F(RunLoopTest, ARecomputeClearsOutputsWrittenByAnEarlierRunOrBetweenRuns) {
    const double p[3] = {0, 0, 0};
    const std::vector<std::pair<std::string, std::function<void(CPO_ZR*)>>> writers = {
        {"message", [](CPO_ZR* o) { o->RedBoxAddEntry("Message"); }},
        {"erp text", [](CPO_ZR* o) { o->GetErpTexts().push_back("text"); }},
        {"pick box", [](CPO_ZR* o) { CClPolygonHelper::PPQuader11(o, 1, 63, false, 50010, 0); }},
        {"graphic", [&](CPO_ZR* o) { o->GetGraphicObject().AddText(p, p, p, "text", 5, 5); }},
    };
    auto empty = [](const CPO_ZR* o) {
        return o->GetRedBoxEntries().empty() && o->GetErpTexts().empty() &&
               o->GetPickBoxes().empty() && o->GetGraphicObject().Empty();
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        Probe* top = Top("top-" + name);
        bool writeInRun = true;
        top->onRun = [&](Probe* self) {
            if (writeInRun)
                write(self);
        };
        scene.recompute(top);
        EXPECT_FALSE(empty(top));
        // A run that writes nothing leaves nothing of the run before.
        writeInRun = false;
        scene.recompute(top);
        EXPECT_TRUE(empty(top));
        // Written outside any run (after the clear above): the next recompute clears it too.
        write(top);
        EXPECT_FALSE(empty(top));
        scene.recompute(top);
        EXPECT_TRUE(empty(top));
    }
}

TEST_F(RunLoopTest, MarkedChildrenGoWhenTheParentAsksForItsChildren) {
    Probe* top = Top("top");
    Probe* keep = Child(top, 1, 0, "keep");
    Probe* drop = Child(top, 2, 0, "drop");
    drop->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    top->childRun = false;
    scene.recompute(top);
    EXPECT_EQ(top->CheckIfChildIsBorn(2, 0), drop); // no ChildRun: nothing removed
    top->childRun = true;
    scene.recompute(top);
    EXPECT_EQ(top->CheckIfChildIsBorn(2, 0), nullptr);
    EXPECT_EQ(top->CheckIfChildIsBorn(1, 0), keep);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "top", "keep"}));
}

TEST_F(RunLoopTest, ChildrenMadeWhileChildrenRunWaitForTheNextPass) {
    Probe* top = Top("top");
    Probe* first = Child(top, 1, 0, "first");
    // The parent's own Run makes a child before ChildRun: it is in this pass's snapshot.
    top->onRun = [&](Probe* self) {
        if (!self->CheckIfChildIsBorn(2, 0))
            Child(self, 2, 0, "made-by-parent");
    };
    // A child makes a sibling: that one waits.
    first->onRun = [&](Probe*) {
        if (!top->CheckIfChildIsBorn(3, 0))
            Child(top, 3, 0, "made-by-sibling");
    };
    scene.pass();
    EXPECT_EQ(log, (std::vector<std::string>{"top", "first", "made-by-parent"}));
    log.clear();
    scene.pass();
    EXPECT_EQ(log, (std::vector<std::string>{"top", "first", "made-by-parent", "made-by-sibling"}));
}

TEST_F(RunLoopTest, ASiblingDeletedDuringTheLoopIsSkipped) {
    Probe* top = Top("top");
    Probe* killer = Child(top, 1, 0, "killer");
    Child(top, 2, 0, "victim");
    Child(top, 3, 0, "after");
    killer->onRun = [&](Probe*) { top->DeleteChild(top->CheckIfChildIsBorn(2, 0)); };
    scene.recompute(top);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "killer", "after"}));
}

TEST_F(RunLoopTest, ASiblingReplacedOrMovedDuringTheLoopWaitsForTheNextPass) {
    // The replacement takes the victim's slot and place in the list, most likely at the
    // victim's address too: it is a new child all the same.
    Probe* top = Top("top");
    Probe* killer = Child(top, 1, 0, "killer");
    Child(top, 2, 0, "victim");
    killer->onRun = [&](Probe*) {
        top->DeleteChild(top->CheckIfChildIsBorn(2, 0));
        Child(top, 2, 0, "replacement");
    };
    scene.recompute(top);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "killer"}));
    // A child moved to another slot (another index, then another main key), keeping its place
    // in the list, no longer holds the slot it was found at.
    for (const auto& [from, to] :
         {std::pair{platform::ChildSlot{2, 0}, platform::ChildSlot{2, 1}},
          std::pair{platform::ChildSlot{2, 1}, platform::ChildSlot{3, 1}}}) {
        log.clear();
        killer->onRun = [&, from = from, to = to](Probe*) {
            CPO_ZR* moved = top->DetachChild(top->CheckIfChildIsBorn(from.main, from.index));
            top->AddLO(moved, to.main, to.index);
        };
        scene.recompute(top);
        EXPECT_EQ(log, (std::vector<std::string>{"top", "killer"}));
    }
    killer->onRun = nullptr;
    log.clear();
    scene.recompute(top);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "killer", "replacement"}));
}

TEST_F(RunLoopTest, VzDeletedObjectsGoAfterTheTopLevelRecomputeReturns) {
    Probe* top = Top("top");
    Probe* doomed = Child(top, 1, 0, "doomed");
    Child(doomed, 1, 0, "doomed-child");
    Child(top, 2, 0, "sibling");
    const std::string guid = doomed->GetGUID();
    bool stillAttachedAfterRun = false;
    doomed->onRun = [&](Probe* self) {
        GetClTools()->VzDelete(self, "", 0, false, false);
        EXPECT_EQ(platform::FindObjectByGuid(guid), nullptr); // invisible at once
    };
    top->onRun = [&](Probe* self) {
        stillAttachedAfterRun = self->CheckIfChildIsBorn(1, 0) != nullptr;
    };
    scene.recompute(top);
    EXPECT_EQ(top->CheckIfChildIsBorn(1, 0), nullptr);
    EXPECT_TRUE(platform::PendingVzDeletes().empty());
    // Removed objects run no children; the sibling still runs.
    EXPECT_EQ(log, (std::vector<std::string>{"top", "doomed", "sibling"}));
    EXPECT_TRUE(stillAttachedAfterRun);
}

TEST_F(RunLoopTest, VzDeleteOfAnObjectWhoseParentGoesTooIsNoDoubleFree) {
    Probe* top = Top("top");
    Probe* parent = Child(top, 1, 0, "parent");
    Probe* child = Child(parent, 1, 0, "child");
    child->onRun = [&](Probe* self) {
        GetClTools()->VzDelete(self, "", 0, false, false);
        GetClTools()->VzDelete(parent, "", 0, false, false);
    };
    scene.recompute(top);
    EXPECT_EQ(top->CheckIfChildIsBorn(1, 0), nullptr);
    // A top-level object removed by VzDelete leaves the scene.
    Probe* other = Top("other");
    other->onRun = [&](Probe* self) { GetClTools()->VzDelete(self, "", 0, false, false); };
    scene.pass();
    EXPECT_EQ(scene.mc().GetTopLevel(), std::vector<CPO_ZR*>{top});
}

TEST_F(RunLoopTest, AVzDeletedChildReplacedInTheSameRecomputeTakesNoNewObjectWithIt) {
    Probe* top = Top("top");
    CPO_ZR* old = scene.mc().CreateOrGetChildLO(1, 0, top, 30010, "_global", nullptr);
    ASSERT_NE(old, nullptr);
    std::vector<std::string> made;
    top->onRun = [&](Probe* self) {
        if (self->RunCounterGetRunCounterThisSession() != 1)
            return;
        // Removed, then asked for again: the removed child is destroyed at once, and objects
        // made after it (which may reuse its memory) must survive the end of the recompute.
        GetClTools()->VzDelete(self->CheckIfChildIsBorn(1, 0), "", 0, false, false);
        for (long index = 0; index < 4; ++index) {
            CPO_ZR* c = scene.mc().CreateOrGetChildLO(1, index, self, 30010, "_global", nullptr);
            ASSERT_NE(c, nullptr);
            made.push_back(c->GetGUID());
        }
    };
    scene.recompute(top);
    ASSERT_EQ(made.size(), 4u);
    for (const std::string& guid : made)
        EXPECT_NE(platform::FindObjectByGuid(guid), nullptr) << guid;
    EXPECT_EQ(top->GetChildren().size(), 4u);
    EXPECT_TRUE(platform::PendingVzDeletes().empty());
}

TEST_F(RunLoopTest, ExceptionsEscapingRunAreCaughtAndTheRestRuns) {
    Probe* top = Top("top");
    Probe* thrower = Child(top, 1, 0, "thrower");
    Probe* odd = Child(top, 2, 0, "odd");
    Child(top, 3, 0, "after");
    thrower->onRun = [](Probe*) { throw std::runtime_error("boom"); };
    odd->onRun = [](Probe*) { throw 42; };
    scene.recompute(top);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "thrower", "odd", "after"}));
    EXPECT_EQ(scene.loop().EscapedCount(), 2);
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 2u);
    EXPECT_NE(catches[0].text.find("boom"), std::string::npos);
    EXPECT_NE(catches[0].text.find("thrower"), std::string::npos);
    EXPECT_NE(catches[1].text.find("unknown exception"), std::string::npos);
}

TEST_F(RunLoopTest, HSRunIsAHostRecomputeButNeverOfARunningObject) {
    Probe* top = Top("top");
    Probe* child = Child(top, 1, 0, "child");
    child->onRun = [](Probe* self) { self->HSRun(0); }; // would recurse without end
    scene.recompute(top);
    EXPECT_EQ(child->RunCounterGetRunCounterThisSession(), 1);
    ASSERT_FALSE(platform::GetSinks().trace.empty());
    EXPECT_NE(platform::GetSinks().trace.back().text.find("it is running"), std::string::npos);
    child->onRun = nullptr;
    child->HSRun(0); // from outside: a real recompute
    EXPECT_EQ(child->RunCounterGetRunCounterThisSession(), 2);
}

TEST_F(RunLoopTest, ARunawayTreeStopsAtTheDepthLimit) {
    Probe* top = Top("top");
    // Every object makes a child that makes a child ... within one pass.
    std::function<void(Probe*)> grow = [&](Probe* self) {
        if (!self->CheckIfChildIsBorn(1, 0))
            Child(self, 1, 0, "deeper")->onRun = grow;
    };
    top->onRun = grow;
    for (int i = 0; i < 300; ++i)
        scene.recompute(top);
    bool limited = false;
    for (const auto& t : platform::GetSinks().trace)
        limited = limited || t.text.find("nested deeper than") != std::string::npos;
    EXPECT_TRUE(limited);
}

TEST_F(RunLoopTest, APassRunsTopLevelObjectsInOrderThenTheGeneratedLines) {
    Top("one");
    Top("two");
    CPO_ZR* generic = scene.add(12345);
    scene.pass(2);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "one", "two"}));
    EXPECT_EQ(generic->RunCounterGetRunCounterThisSession(), 2);
    EXPECT_EQ(generic->GetBaseRunCount(), 2);
}

// Top-level objects taken away during a pass, before or after the one running, are not run
// again or at all; the others still run, in order.
TEST_F(RunLoopTest, APassRunsTheTopLevelObjectsLeftAfterOthersGo) {
    Probe* first = Top("first");
    Probe* second = Top("second");
    Probe* third = Top("third");
    Probe* fourth = Top("fourth");
    Top("fifth");
    second->onRun = [&](Probe*) { GetClTools()->VzDelete(first, "", 0, false, false); };
    third->onRun = [&](Probe*) { GetClTools()->VzDelete(fourth, "", 0, false, false); };
    scene.pass();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "fifth"}));
    EXPECT_EQ(scene.mc().GetTopLevel().size(), 3u);
}

} // namespace

// The scene's object limit holds for the objects recomputes make, counted as they are made: past
// it no child is attached, every recompute after it does nothing, and the reason names the
// object that asked.
TEST_F(RunLoopTest, ObjectsMadeByRecomputesStopAtTheSceneLimit) {
    Probe* maker = Top("maker");
    scene.hostScene().SetName(maker, "maker");
    Probe* later = Top("later");
    long refused = 0;
    maker->childRun = false;
    maker->onRun = [&](Probe* p) {
        for (long i = 0; i < 1000; ++i)
            if (!scene.mc().HostCreateOrGetChildLO(1, i, p, 30016, "_global"))
                ++refused;
    };
    const long before = platform::LiveObjectCount();
    scene.loop().LimitObjects(static_cast<long>(scene.hostScene().AllObjects().size()) + 100);
    scene.pass();
    EXPECT_EQ(platform::LiveObjectCount() - before, 100);
    EXPECT_EQ(refused, 900);
    ASSERT_TRUE(scene.loop().Stopped());
    EXPECT_NE(scene.loop().StopReason().find("object maker (class"), std::string::npos)
        << scene.loop().StopReason();
    EXPECT_EQ(log, std::vector<std::string>{"maker"}); // nothing runs after the stop
    scene.recompute(later);
    EXPECT_EQ(log, std::vector<std::string>{"maker"});
}

// The line containers the host makes count as well: one that passes the limit stops the run,
// named, even when nothing is made under it.
TEST_F(RunLoopTest, ALineContainerPastTheSceneLimitStopsTheRun) {
    for (double x : {0.0, 5000.0}) {
        CPO_ZR* owner = scene.add(1).pos(x, 0, 0);
        CGenLine line;
        line.B[0] = 1000;
        line.C[1] = 600;
        line.SetPolyIdGuid("no parts for this key");
        owner->GetGenLines().Add(line);
    }
    scene.loop().LimitObjects(static_cast<long>(scene.hostScene().AllObjects().size()) + 1);
    scene.pass();
    EXPECT_EQ(scene.hostScene().LineContainers().size(), 2u);
    ASSERT_TRUE(scene.loop().Stopped());
    EXPECT_NE(scene.loop().StopReason().find("(class 30050) made the scene pass its limit of"),
              std::string::npos)
        << scene.loop().StopReason();
}

// A recompute of a library object rebuilds its children: the made children it no longer asks for
// (nor one of its children while they run) go with their subtrees; what the planning gave, the
// planning objects and the children of generic objects stay; a caught exception removes nothing.
#include "fixture.h"

#include "PikrelTrace/Pikrel.h"
#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A library component whose Run asks for the children a test scripts, then requests its
// children.
class Maker : public CPO_CL {
public:
    Maker() { SetTypeText("C_TEST_MAKER"); }
    std::function<void(Maker*)> onRun;
    void Run() override {
        CPO_CL::Run();
        if (onRun)
            onRun(this);
        ChildRun(0);
    }
};

// A class for the typed get-or-create.
class Typed : public CPO_CL {};

constexpr long kPosition = CLASSID_ZR_ARTIKELPOSITION;

class ChildLifetime : public fixture::SceneTest {
protected:
    Maker* Top() {
        auto* m = new Maker;
        scene.mc().AddTopLevel(m);
        return m;
    }
    // The child at slot (main, 0) under parent, asked for as library code does.
    CPO_ZR* Ask(CPO_ZR* parent, long main, long classId = kPosition) {
        return scene.mc().CreateOrGetChildLO(main, 0, parent, classId, "_global", nullptr);
    }
    // A library child at (main, 0), attached the way CreateOrGetChildLO attaches a factory's
    // object, and made.
    Maker* AskMaker(CPO_ZR* parent, long main) {
        if (auto* m = dynamic_cast<Maker*>(parent->CheckIfChildIsBorn(main, 0))) {
            m->NoteAskedFor();
            return m;
        }
        auto* m = new Maker;
        parent->AddLO(m, main, 0);
        m->NoteAskedFor();
        return m;
    }
    static CPO_ZR* At(const CPO_ZR* parent, long main) {
        return parent->CheckIfChildIsBorn(main, 0);
    }
};

TEST_F(ChildLifetime, AMadeChildNoLongerAskedForGoesWithItsSubtree) {
    Maker* top = Top();
    bool second = true;
    top->onRun = [&](Maker* self) {
        Ask(self, 1);
        if (second) {
            Maker* inner = AskMaker(self, 2);
            inner->onRun = [this](Maker* s) { Ask(s, 1); };
        }
    };
    scene.recompute(top);
    scene.recompute(top); // the inner maker makes its own child
    CPO_ZR* first = At(top, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(At(top, 2), nullptr);
    ASSERT_NE(At(At(top, 2), 1), nullptr);
    EXPECT_TRUE(first->IsMade());

    second = false;
    scene.recompute(top);
    EXPECT_EQ(At(top, 1), first); // asked again: the same child
    EXPECT_FALSE(first->GetIsUeberfluessig());
    EXPECT_EQ(At(top, 2), nullptr);
    EXPECT_EQ(top->GetChildren().size(), 1u);

    // Asked for again, it is made anew.
    second = true;
    scene.recompute(top);
    EXPECT_NE(At(top, 2), nullptr);
}

TEST_F(ChildLifetime, APlanningGivenChildStaysUntilARecomputeAsksForIt) {
    Maker* top = Top();
    bool ask = false;
    top->onRun = [&](Maker* self) {
        if (ask)
            Ask(self, 5);
    };
    CPO_ZR* given = scene.child(top, 5, 0, kPosition);
    CPO_ZR* other = scene.child(top, 6, 0, kPosition);
    scene.pass(2);
    EXPECT_EQ(At(top, 5), given);
    EXPECT_EQ(At(top, 6), other);
    EXPECT_FALSE(given->IsMade());

    // Once asked for, it is the recompute's child: it goes when no longer asked for.
    ask = true;
    scene.recompute(top);
    EXPECT_EQ(At(top, 5), given);
    EXPECT_TRUE(given->IsMade());
    ask = false;
    scene.recompute(top);
    EXPECT_EQ(At(top, 5), nullptr);
    EXPECT_EQ(At(top, 6), other);
}

TEST_F(ChildLifetime, PlanningObjectsAndChildrenOfGenericObjectsAreNeverSwept) {
    Maker* top = Top();
    bool ask = true;
    top->onRun = [&](Maker* self) {
        if (ask) {
            Ask(self, 1, CLASSID_ZR_BG_AUFRUF);
            Ask(self, 2, 30012);
        }
    };
    // A planning object at slot 2 (a group member a user placed): the recompute finds it there.
    CPO_ZR* member = CZrMc::CreateGenericObject(30012, true);
    top->AddLO(member, 2, 0);
    scene.recompute(top);
    CPO_ZR* call = At(top, 1);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(At(top, 2), member);
    EXPECT_TRUE(member->IsMade());
    // A child the library made under the (generic) assembly call: the call's recompute keeps it.
    CPO_ZR* item = Ask(call, 7);
    ASSERT_NE(item, nullptr);
    scene.recompute(top);
    EXPECT_EQ(At(call, 7), item);

    ask = false;
    scene.recompute(top);
    EXPECT_EQ(At(top, 1), nullptr);
    EXPECT_EQ(At(top, 2), member);
}

TEST_F(ChildLifetime, AChildAskedForByASiblingWhileTheChildrenRunStays) {
    Maker* top = Top();
    top->onRun = [&](Maker* self) {
        Maker* asker = AskMaker(self, 1);
        // The asker asks for a child of its parent, as a component does for its owner.
        asker->onRun = [this](Maker* s) { Ask(s->GetParentLO(), 2); };
    };
    scene.recompute(top);
    CPO_ZR* owned = At(top, 2);
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(owned->IsMade());
    scene.recompute(top);
    scene.recompute(top);
    EXPECT_EQ(At(top, 2), owned);
}

TEST_F(ChildLifetime, AMarkedChildIsNotRecomputed) {
    Maker* top = Top();
    bool askFirst = true;
    top->onRun = [&](Maker* self) {
        if (askFirst)
            AskMaker(self, 1);
        Maker* later = AskMaker(self, 2);
        // Slot 2 runs after slot 1 and asks for it: too late to run it in this recompute, but
        // it stays.
        later->onRun = [&, this](Maker* s) {
            if (!askFirst)
                AskMaker(s->GetParentLO(), 1);
        };
    };
    scene.recompute(top);
    CPO_ZR* first = At(top, 1);
    ASSERT_NE(first, nullptr);
    const long runs = first->GetBaseRunCount();
    EXPECT_EQ(runs, 1);

    askFirst = false;
    scene.recompute(top);
    EXPECT_EQ(first->GetBaseRunCount(), runs);
    EXPECT_EQ(At(top, 1), first);
    EXPECT_FALSE(first->GetIsUeberfluessig());
}

struct CaughtCase {
    const char* name;
    // What the recompute that no longer asks for the child does besides.
    std::function<void(Maker*)> failure;
};

void PrintTo(const CaughtCase& c, std::ostream* os) { *os << c.name; }

class ChildLifetimeCaught : public ChildLifetime,
                            public ::testing::WithParamInterface<CaughtCase> {};

TEST_P(ChildLifetimeCaught, ARecomputeThatCaughtAnExceptionRemovesNothing) {
    Maker* top = Top();
    bool fail = false;
    top->onRun = [&](Maker* self) {
        if (!fail) {
            Ask(self, 1);
            AskMaker(self, 2);
            return;
        }
        GetParam().failure(self);
    };
    scene.recompute(top);
    CPO_ZR* first = At(top, 1);
    CPO_ZR* second = At(top, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    fail = true;
    const size_t caught = platform::GetSinks().catches.size();
    scene.recompute(top);
    EXPECT_GT(platform::GetSinks().catches.size(), caught);
    EXPECT_EQ(At(top, 1), first);
    EXPECT_EQ(At(top, 2), second);
    EXPECT_FALSE(first->GetIsUeberfluessig());
    EXPECT_FALSE(second->GetIsUeberfluessig());

    // The next recompute without a failure sweeps as usual.
    fail = false;
    top->onRun = [](Maker*) {};
    scene.recompute(top);
    EXPECT_TRUE(top->GetChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildLifetimeCaught,
    ::testing::Values(
        // Escaping Run: the host catches it.
        CaughtCase{"InTheHost", [](Maker*) { throw std::runtime_error("lost the catalogue"); }},
        // Caught in the library's own frame, which reports it to the listener.
        CaughtCase{"InALibraryFrame",
                   [](Maker*) {
                       SendCatchInfoToListener("lost the catalogue", __LINE__, "C_TEST_MAKER::Run");
                   }},
        // In a child while the children run: the parent's recompute caught it too.
        CaughtCase{"InAChild",
                   [](Maker* self) {
                       auto* thrower = dynamic_cast<Maker*>(self->CheckIfChildIsBorn(2, 0));
                       thrower->NoteAskedFor();
                       thrower->onRun = [](Maker*) { throw std::runtime_error("child failed"); };
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChildLifetime, AnObjectStillRunningIsNotRemoved) {
    // The child recomputes its parent from inside its own run; the parent no longer asks for it.
    Maker* top = Top();
    bool ask = true;
    top->onRun = [&](Maker* self) {
        if (!ask)
            return;
        Maker* child = AskMaker(self, 1);
        child->onRun = [&](Maker* s) {
            if (!ask)
                s->GetParentLO()->HSRun(0);
        };
    };
    scene.recompute(top);
    CPO_ZR* child = At(top, 1);
    ASSERT_NE(child, nullptr);
    ask = false;
    scene.recompute(child);
    EXPECT_EQ(At(top, 1), child);
    EXPECT_FALSE(child->GetIsUeberfluessig());
    // The parent's own recompute removes it.
    scene.recompute(top);
    EXPECT_EQ(At(top, 1), nullptr);
}

TEST_F(ChildLifetime, TheTypedGetOrCreateReplacesASuperfluousChildWithoutANotice) {
    Maker* top = Top();
    bool typed = false;
    top->onRun = [&](Maker* self) {
        if (typed)
            EXPECT_NE(self->CreateAndGetLo<Typed>(0, 7, 0, 0), nullptr);
        else
            Ask(self, 7);
    };
    scene.recompute(top);
    ASSERT_NE(At(top, 7), nullptr);
    typed = true;
    scene.recompute(top);
    ASSERT_NE(dynamic_cast<Typed*>(At(top, 7)), nullptr);
    EXPECT_TRUE(At(top, 7)->IsMade());
    EXPECT_TRUE(platform::GetSinks().notices.empty());

    // Asked for in the same recompute as another class first: that one is no stale child.
    top->onRun = [&](Maker* self) {
        Ask(self, 8);
        self->CreateAndGetLo<Typed>(0, 8, 0, 0);
    };
    scene.recompute(top);
    EXPECT_EQ(platform::GetSinks().notices.size(), 1u);
}

} // namespace

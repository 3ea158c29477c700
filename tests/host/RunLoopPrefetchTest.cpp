// The memory a recompute reads, as the run loop records it in one pass to prefetch it in the
// next: the ranges kept, an object's own list, the record's order and size, its switch, and its
// safety once the objects it names are gone.
#include "fixture.h"

#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/ZrFootprint.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using platform::Footprint;
constexpr std::size_t LINE = Footprint::LINE_BYTES;

// Addresses to offer: only their values count, nothing is read through them.
alignas(64) char g_area[64 * 256];

TEST(Footprint, KeepsTheLinesOfEachBlockCutToTheLimit) {
    struct Case {
        const char* what;
        std::size_t at, bytes;
        std::size_t lastHeld; // offset of the last byte the range must hold
        std::size_t firstNot; // offset of the first byte past it
    };
    const Case cases[] = {
        {"inside one line", 8, 16, 63, 64},
        {"across two lines", 60, 8, 127, 128},
        {"ending on a line's last byte", 64, 64, 127, 128},
        {"longer than the limit", 0, LINE * 40, LINE * Footprint::MAX_LINES - 1,
         LINE * Footprint::MAX_LINES},
    };
    for (const Case& c : cases) {
        Footprint f(8);
        f.Add(g_area + LINE * 100 + c.at, c.bytes);
        const char* base = g_area + LINE * 100;
        EXPECT_EQ(f.Size(), 1u) << c.what;
        EXPECT_TRUE(f.Contains(base + c.at)) << c.what;
        EXPECT_TRUE(f.Contains(base + c.lastHeld)) << c.what;
        EXPECT_FALSE(f.Contains(base + c.firstNot)) << c.what;
        EXPECT_FALSE(f.Contains(base - 1)) << c.what;
    }
    Footprint none(8);
    none.Add(g_area, 0);
    none.Add(nullptr, 64);
    EXPECT_EQ(none.Size(), 0u);
}

TEST(Footprint, JoinsBlocksSideBySideAndKeepsNoMoreThanItsBound) {
    Footprint f(2);
    f.Add(g_area, 100);           // lines 0-1
    f.Add(g_area + 120, 80);      // lines 1-3: joins
    f.Add(g_area + LINE * 4, 8);  // line 4: right after, joins
    f.Add(g_area + LINE * 10, 8); // apart: a range of its own
    f.Add(g_area + LINE * 20, 8); // beyond the bound: dropped
    f.Add(g_area + LINE * 11, 8); // continues the last range kept: joins it
    EXPECT_EQ(f.Size(), 2u);
    for (std::size_t line : {0, 3, 4, 10, 11})
        EXPECT_TRUE(f.Contains(g_area + LINE * line)) << line;
    for (std::size_t line : {5, 9, 12, 20})
        EXPECT_FALSE(f.Contains(g_area + LINE * line)) << line;
    // A join stops at the limit of lines: what is beyond starts a range.
    Footprint g(8);
    g.Add(g_area, LINE * Footprint::MAX_LINES);
    g.Add(g_area + LINE * Footprint::MAX_LINES, 8);
    EXPECT_EQ(g.Size(), 2u);
    EXPECT_TRUE(g.Contains(g_area + LINE * Footprint::MAX_LINES));
    // Ranges can be asked about in part, as the run loop asks per recompute.
    EXPECT_TRUE(f.Contains(g_area + LINE * 10, 1, 2));
    EXPECT_FALSE(f.Contains(g_area, 1, 2));
    // A range of a new group joins none of the group before.
    Footprint h(8);
    h.Add(g_area, 8);
    h.StartGroup();
    h.Add(g_area + 8, 8);
    EXPECT_EQ(h.Size(), 2u);
    EXPECT_TRUE(h.Contains(g_area + 8, 1, 2));
    f.Clear();
    EXPECT_EQ(f.Size(), 0u);
    EXPECT_FALSE(f.Contains(g_area));
}

class RunLoopPrefetch : public fixture::SceneTest {};

TEST_F(RunLoopPrefetch, AnObjectListsItselfItsMapsAndItsLongTexts) {
    const std::string longText(100, 'x');
    CPO_ZR* obj = scene.add(12345)
                      .lng(7, 1)
                      .dbl(8, 2.5)
                      .str(9, longText)
                      .feature("FN_SOME_NAME_S", longText)
                      .key(42);
    obj->AddLongTemp(3, 4);
    scene.child(obj, 10, 0, 54321).lng(5, 6);
    Footprint f(64);
    obj->ListFootprint(f);
    const auto& longEntry = *obj->Longs().begin();
    const void* held[] = {
        obj,
        &longEntry.first,
        &longEntry.second,
        &obj->Doubles().begin()->second,
        &obj->Strings().begin()->second,
        obj->Strings().begin()->second.data(),
        &obj->Features().begin()->second,
        std::get<std::string>(obj->Features().begin()->second).data(),
        &obj->LongTemps().begin()->second,
        obj->GetChildren().data(),
        obj->GetKeys().data(),
    };
    for (std::size_t i = 0; i < std::size(held); ++i)
        EXPECT_TRUE(f.Contains(held[i])) << i;
}

// Notes its run and runs its children.
class Counted : public CPO_CL {
public:
    explicit Counted(std::vector<const CPO_ZR*>& ran) : m_ran(ran) {}
    void Run() override {
        CPO_CL::Run();
        m_ran.push_back(this);
        AddString(1, std::string(40, 'r'));
        ChildRun(0);
    }

private:
    std::vector<const CPO_ZR*>& m_ran;
};

class RunLoopRecord : public fixture::SceneTest {
protected:
    Counted* Top() {
        auto* o = new Counted(ran);
        scene.mc().AddTopLevel(o);
        return o;
    }
    Counted* Child(CPO_ZR* parent, long main) {
        auto* o = new Counted(ran);
        parent->AddLO(o, main, 0);
        return o;
    }
    host::PassPrefetcher& Prefetch() { return scene.loop().Prefetcher(); }
    std::vector<const CPO_ZR*> ran;
};

TEST_F(RunLoopRecord, APassRecordsEachRecomputeInTheOrderItRan) {
    Counted* a = Top();
    Counted* a1 = Child(a, 1);
    Counted* a2 = Child(a, 2);
    Counted* b = Top();
    scene.pass();
    const std::vector<const CPO_ZR*> order{a, a1, a2, b};
    ASSERT_EQ(ran, order);
    ASSERT_EQ(Prefetch().RecordedRecomputes(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_TRUE(Prefetch().Recorded(i, order[i])) << i;
    EXPECT_FALSE(Prefetch().Recorded(order.size(), b));
    EXPECT_FALSE(Prefetch().Recorded(0, b));
    // A recompute outside a pass (a drop, HSRun) leaves the pass's record as it was.
    scene.recompute(b);
    EXPECT_EQ(Prefetch().RecordedRecomputes(), order.size());
    EXPECT_TRUE(Prefetch().Recorded(0, a));
}

TEST_F(RunLoopRecord, EachPassPrefetchesWhatThePassBeforeRecordedOnce) {
    for (int i = 0; i < 10; ++i)
        Child(Top(), 1);
    scene.pass();
    EXPECT_EQ(Prefetch().PrefetchedRanges(), 0u);
    // The same scene again: every range of the record before is prefetched, none twice.
    scene.pass(2);
    EXPECT_GT(Prefetch().RecordedRanges(), 20u);
    EXPECT_EQ(Prefetch().PrefetchedRanges(), Prefetch().RecordedRanges());
}

// Switched off, a pass runs the same recomputes and lists and prefetches nothing; switched on
// again, it lists from the next pass on and prefetches from the one after.
TEST_F(RunLoopRecord, SwitchedOffAPassListsAndPrefetchesNothing) {
    for (int i = 0; i < 5; ++i)
        Child(Top(), 1);
    scene.pass(2);
    const std::vector<const CPO_ZR*> once(ran.end() - 10, ran.end());
    Prefetch().SetEnabled(false);
    ran.clear();
    scene.pass();
    EXPECT_EQ(ran, once);
    EXPECT_EQ(Prefetch().RecordedRecomputes(), 0u);
    EXPECT_EQ(Prefetch().RecordedRanges(), 0u);
    EXPECT_EQ(Prefetch().PrefetchedRanges(), 0u);
    Prefetch().SetEnabled(true);
    scene.pass();
    EXPECT_EQ(Prefetch().RecordedRecomputes(), 10u);
    EXPECT_EQ(Prefetch().PrefetchedRanges(), 0u);
    scene.pass();
    EXPECT_EQ(Prefetch().PrefetchedRanges(), Prefetch().RecordedRanges());
}

TEST_F(RunLoopRecord, TheRecordDoesNotGrowOverPasses) {
    for (int i = 0; i < 30; ++i)
        Child(Child(Top(), 1), 1);
    // The first pass makes the texts the later ones list; the record of each of the two
    // passes after it takes its full size.
    scene.pass(3);
    const std::size_t held = Prefetch().RecordBytes();
    EXPECT_GT(held, 0u);
    scene.pass(40);
    EXPECT_EQ(Prefetch().RecordBytes(), held);
    EXPECT_EQ(Prefetch().RecordedRecomputes(), 90u);
}

// The record of the pass before names objects destroyed since, and memory that new objects may
// have taken: the next pass prefetches it and never reads it (the sanitizer build runs this).
TEST_F(RunLoopRecord, APassAfterObjectsWereDestroyedAndReplacedRunsEveryLiveObject) {
    std::vector<Counted*> tops;
    for (int i = 0; i < 12; ++i) {
        tops.push_back(Top());
        Child(tops.back(), 1);
    }
    scene.pass(2);
    for (std::size_t i = 0; i < tops.size(); i += 2)
        scene.hostScene().DestroyTopLevel(tops[i]);
    std::vector<const CPO_ZR*> expected;
    for (std::size_t i = 1; i < tops.size(); i += 2)
        expected.insert(expected.end(), {tops[i], tops[i]->GetChildren()[0].obj});
    for (int i = 0; i < 6; ++i) {
        Counted* t = Top();
        expected.insert(expected.end(), {t, Child(t, 3)});
    }
    ran.clear();
    scene.pass();
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(Prefetch().RecordedRecomputes(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Prefetch().Recorded(i, expected[i])) << i;
}

} // namespace

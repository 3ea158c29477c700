// Subtree searches by key: the summary of the keys below each object lets a search pass over
// subtrees, which must never change what a search finds, in which order, through any change of
// keys, children, parents or removal.
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

class SubtreeSearch : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetAll();
        _SetZrMc(&mc);
        root = CZrMc::CreateGenericObject(1, true);
        mc.AddTopLevel(root);
    }
    void TearDown() override {
        for (CPO_ZR* o : loose)
            platform::DestroyObject(o);
        mc.Clear();
        _SetZrMc(nullptr);
    }
    CPO_ZR* Child(CPO_ZR* parent, long main) { return parent->AddLO(new CPO_ZR, main, 0); }

    CZrMcHost mc;
    CPO_ZR* root = nullptr;
    // Detached objects (with their subtrees), ours to destroy.
    std::vector<CPO_ZR*> loose;
};

// The search as a plain walk of every object below start.
void PlainWalk(const CPO_ZR* o, long key, std::vector<CPO_ZR*>& out) {
    for (const auto& c : o->GetChildren()) {
        if (!c.obj || c.obj->IsRemoved())
            continue;
        if (c.obj->IfIsKey(key))
            out.push_back(c.obj);
        PlainWalk(c.obj, key, out);
    }
}

std::vector<CPO_ZR*> Found(const CSearchLOList& list) {
    std::vector<CPO_ZR*> out;
    for (long i = 0; i < list.GetLOCount(); ++i)
        out.push_back(list.GetLO(i));
    return out;
}

void AllBelow(CPO_ZR* o, std::vector<CPO_ZR*>& out) {
    out.push_back(o);
    for (const auto& c : o->GetChildren())
        AllBelow(c.obj, out);
}

TEST_F(SubtreeSearch, AKeyOrChildComingShowsAtOnceAndOneGoingLeavesWithTheNextSearch) {
    CPO_ZR* a = Child(root, 1);
    CPO_ZR* a1 = Child(a, 1);
    EXPECT_FALSE(root->MayHaveKeyBelow(42));
    // A key deep down shows in every ancestor's summary.
    a1->AddKey(42);
    EXPECT_TRUE(a->MayHaveKeyBelow(42));
    EXPECT_TRUE(root->MayHaveKeyBelow(42));
    // Deleted, it stays in the summaries until a search walks them.
    a1->DelKey(42);
    EXPECT_TRUE(root->MayHaveKeyBelow(42));
    CSearchLOList list;
    list.SearchKeyRecursivDown(42, root, false, false);
    EXPECT_EQ(list.GetLOCount(), 0);
    EXPECT_FALSE(root->MayHaveKeyBelow(42));
    EXPECT_FALSE(a->MayHaveKeyBelow(42));

    // A subtree holding the key attached under another parent shows there; the old parent
    // drops it with its next search.
    CPO_ZR* b = Child(root, 2);
    a1->AddKey(42);
    b->AddLO(a, 5, 0);
    EXPECT_TRUE(b->MayHaveKeyBelow(42));
    CSearchLOList again;
    again.SearchKeyRecursivDown(42, root, false, false);
    EXPECT_EQ(Found(again), (std::vector<CPO_ZR*>{a1}));
    CPO_ZR* detached = b->DetachChild(a);
    ASSERT_EQ(detached, a);
    loose.push_back(a);
    EXPECT_TRUE(b->MayHaveKeyBelow(42));
    CSearchLOList none;
    none.SearchKeyRecursivDown(42, b, false, false);
    EXPECT_EQ(none.GetLOCount(), 0);
    EXPECT_FALSE(b->MayHaveKeyBelow(42));
}

TEST_F(SubtreeSearch, ARemovedSubtreeIsPassedOverButFoundAgainOnceRestored) {
    CPO_ZR* a = Child(root, 1);
    CPO_ZR* a1 = Child(a, 1);
    a1->AddKey(7);
    a->SetRemoved(true);
    CSearchLOList hidden;
    hidden.SearchKeyRecursivDown(7, root, false, false);
    EXPECT_EQ(hidden.GetLOCount(), 0);
    a->SetRemoved(false);
    CSearchLOList back;
    back.SearchKeyRecursivDown(7, root, false, false);
    EXPECT_EQ(Found(back), (std::vector<CPO_ZR*>{a1}));
}

// Random changes of keys, children, parents and removal, each followed by searches from random
// objects compared with the plain walk. Keys come from two small ranges whose keys share bits
// of the summaries pairwise (k and 64 + k ^ 1).
TEST_F(SubtreeSearch, FindsWhatThePlainWalkFindsInItsOrderThroughRandomChanges) {
    std::mt19937 rng(20261214);
    auto pick = [&](long n) { return std::uniform_int_distribution<long>(0, n - 1)(rng); };
    auto randomKey = [&] { return (pick(2) ? 1 : 65) + pick(10); };
    std::vector<CPO_ZR*> tree;
    for (int step = 0; step < 4000; ++step) {
        tree.clear();
        AllBelow(root, tree);
        CPO_ZR* o = tree[static_cast<size_t>(pick(static_cast<long>(tree.size())))];
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            // A slot already taken replaces its child (and subtree).
            Child(o, pick(6));
            break;
        case 3:
        case 4:
            o->AddKey(randomKey());
            break;
        case 5:
            if (!o->GetKeys().empty())
                o->DelKey(o->GetKeys()[static_cast<size_t>(
                    pick(static_cast<long>(o->GetKeys().size())))]);
            break;
        case 6:
            o->SetRemoved(pick(4) == 0);
            break;
        case 7:
            if (o == root || pick(2) == 0)
                break;
            if (pick(2) == 0)
                o->GetParentLO()->DeleteChild(o);
            else
                loose.push_back(o->GetParentLO()->DetachChild(o));
            break;
        case 8:
            if (!loose.empty()) {
                // A loose subtree comes back under any object of the tree.
                const size_t at = static_cast<size_t>(pick(static_cast<long>(loose.size())));
                CPO_ZR* back = loose[at];
                loose.erase(loose.begin() + static_cast<long>(at));
                if (!o->AddLO(back, 10 + pick(3), 0))
                    loose.push_back(back);
            }
            break;
        default: {
            // A subtree moves under an object outside it.
            CPO_ZR* target = tree[static_cast<size_t>(pick(static_cast<long>(tree.size())))];
            std::vector<CPO_ZR*> below;
            AllBelow(o, below);
            const long slot = 20 + pick(3);
            // (A taken slot would destroy its child, which may hold o.)
            if (o != root && std::find(below.begin(), below.end(), target) == below.end() &&
                !target->CheckIfChildIsBorn(slot, 0))
                target->AddLO(o, slot, 0);
            break;
        }
        }
        tree.clear();
        AllBelow(root, tree);
        for (CPO_ZR* l : loose)
            AllBelow(l, tree);
        for (int q = 0; q < 3; ++q) {
            CPO_ZR* start =
                q == 0 ? root : tree[static_cast<size_t>(pick(static_cast<long>(tree.size())))];
            const long key = randomKey();
            std::vector<CPO_ZR*> expected;
            PlainWalk(start, key, expected);
            CSearchLOList list;
            list.SearchKeyRecursivDown(key, start, false, false);
            ASSERT_EQ(Found(list), expected) << "step " << step;
            CSearchLOList both;
            both.SearchKey(start, key, SUCHMODUS_ZR_NACHKOMMEN);
            ASSERT_EQ(Found(both), expected) << "step " << step;
        }
    }
}

TEST_F(SubtreeSearch, AnInjectedNullEntryStaysWhereItWasWhenSubtreesArePassedOver) {
    CPO_ZR* a = Child(root, 1);
    Child(a, 1);
    CPO_ZR* b = Child(root, 2);
    b->AddKey(3);
    CPO_ZR* c = Child(root, 3);
    c->AddKey(3);
    platform::TestHooks::Get().nullEntryAt = 1;
    CSearchLOList list;
    list.SearchKeyRecursivDown(3, root, false, false);
    EXPECT_EQ(Found(list), (std::vector<CPO_ZR*>{b, nullptr, c}));
}

} // namespace

// The object model, the controller's children and searches, tables, text helpers, geometry and
// the trace library of the platform stand-in.
#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

class PlatformCore : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetAll();
        _SetZrMc(&mc);
    }
    void TearDown() override {
        mc.Clear();
        _SetZrMc(nullptr);
    }
    CPO_ZR* Top(long classId, bool planning = true) {
        CPO_ZR* o = CZrMc::CreateGenericObject(classId, planning);
        mc.AddTopLevel(o);
        return o;
    }
    CZrMcHost mc;
};

TEST_F(PlatformCore, VariablesHaveThreeScopesAndInheritUpTheParentChain) {
    CPO_ZR* parent = Top(1);
    CPO_ZR* child = mc.CreateOrGetChildLO(10, 0, parent, 30000, "_global", nullptr);
    ASSERT_NE(child, nullptr);
    parent->AddString(10500, "VQ10", true);
    parent->AddDouble(10506, 1000.0, true);
    EXPECT_EQ(child->GetStringGlobal(10500, "", 0), "VQ10");
    EXPECT_EQ(child->GetStringLocal(10500, "none"), "none");
    EXPECT_DOUBLE_EQ(child->GetDoubleGlobal(10506, 0.0, 0), 1000.0);
    // One value per type and index: the same index of another type is independent.
    child->AddLong(10500, 7, true);
    EXPECT_EQ(child->GetLongLocal(10500, 0), 7);
    EXPECT_EQ(child->GetStringGlobal(10500, "", 0), "VQ10");
    // AddX reports whether the stored value changed.
    EXPECT_TRUE(child->AddDouble(5, 1.5, true));
    EXPECT_FALSE(child->AddDouble(5, 1.5, true));
    EXPECT_TRUE(child->DelDouble(5));
    EXPECT_FALSE(child->DelDouble(5));
    // Temporaries are never inherited.
    parent->AddLongTemp(2010, 3);
    EXPECT_EQ(child->GetLongLocalTemp(2010, -1), -1);
    EXPECT_EQ(parent->GetLongLocalTemp(2010, -1), 3);
}

TEST_F(PlatformCore, FeaturesFallBackToAncestorsAndConvertByTextRules) {
    CPO_ZR* parent = Top(1);
    CPO_ZR* child = mc.CreateOrGetChildLO(1, 1, parent, 30000, "_global", nullptr);
    parent->F_SD("FN_X_D", 12.5);
    EXPECT_EQ(child->F_GS("FN_X_D", "", 0, false, false), "12.5");
    EXPECT_EQ(child->F_GL("FN_X_D", 0, 0, false, false), 12);
    child->F_SS("FN_X_D", "3.25abc");
    EXPECT_DOUBLE_EQ(child->F_GD("FN_X_D", 0.0, 0, false, false), 3.25);
    EXPECT_TRUE(child->HasLocalFeature("FN_X_D"));
    child->FeatureDelFeature("FN_X_D");
    EXPECT_DOUBLE_EQ(child->F_GD("FN_X_D", 0.0, 0, false, false), 12.5);
    EXPECT_EQ(child->F_GS("FN_NONE_S", "def", 0, false, false), "def");
}

TEST_F(PlatformCore, KeysKeepInsertionOrderWithoutDuplicates) {
    CPO_ZR* o = Top(5);
    o->AddKey(8);
    o->AddKey(-3);
    o->AddKey(8);
    EXPECT_EQ(o->GetKeys(), (std::vector<long>{5, 8, -3}));
    o->DelKey(5);
    EXPECT_FALSE(o->IfIsKey(5));
    EXPECT_TRUE(o->IfIsKey(-3));
    // Many keys, deleted one by one: each remaining key is still found, each gone one is not.
    std::vector<long> many;
    for (long k = 0; k < 200; ++k)
        many.push_back(k * 65 - 1000);
    for (long k : many)
        o->AddKey(k);
    for (size_t i = 0; i < many.size(); ++i) {
        o->DelKey(many[i]);
        ASSERT_FALSE(o->IfIsKey(many[i])) << many[i];
        for (size_t j = i + 1; j < many.size(); ++j)
            ASSERT_TRUE(o->IfIsKey(many[j])) << many[j];
        ASSERT_TRUE(o->IfIsKey(-3));
    }
}

TEST_F(PlatformCore, CornerPointsFollowTheWorldMatrixOfParentAndChild) {
    CPO_ZR* parent = Top(1);
    parent->SetDim(1000, 600, 2000);
    parent->SetPos(100, 200, 0);
    parent->SetRot(0, 0, 90);
    CPO_ZR* child = mc.CreateOrGetChildLO(1, 0, parent, 30000, "_global", nullptr);
    child->SetDim(10, 20, 30);
    child->SetPos(50, 0, 5);
    EXPECT_EQ(parent->GetP3().x(), 1000);
    EXPECT_EQ(parent->GetP8().z(), 2000);
    CZrPoint p2w = parent->GetP2w(); // (1000,0,0) rotated by 90 degrees, then moved
    EXPECT_NEAR(p2w.x(), 100, 1e-9);
    EXPECT_NEAR(p2w.y(), 1200, 1e-9);
    CZrPoint c1 = child->GetP1w();
    EXPECT_NEAR(c1.x(), 100, 1e-9);
    EXPECT_NEAR(c1.y(), 250, 1e-9);
    EXPECT_NEAR(c1.z(), 5, 1e-9);
    // Moving left/right follows the object's own x axis in parent coordinates.
    parent->MovePOLeftRight(10);
    EXPECT_NEAR(parent->GetPosX(), 100, 1e-9);
    EXPECT_NEAR(parent->GetPosY(), 210, 1e-9);
}

TEST_F(PlatformCore, PlacementMatricesAreTheFullProductsBitForBit) {
    // An object's own matrix is T(pos) * Rz * Ry * Rx and its world matrix its parent's world
    // matrix times it, by full products, whatever the values: bit for bit (signed zeros,
    // overflow and NaN included).
    auto local = [](const CPO_ZR* o, double m[4][4]) {
        double t[4][4], rz[4][4], ry[4][4], rx[4][4], a[4][4], b[4][4];
        CZrMath3D::MatTranslation(t, o->GetPosX(), o->GetPosY(), o->GetPosZ());
        CZrMath3D::MatRotZ(rz, o->GetRotZ());
        CZrMath3D::MatRotY(ry, o->GetRotY());
        CZrMath3D::MatRotX(rx, o->GetRotX());
        CZrMath3D::MatMul(t, rz, a);
        CZrMath3D::MatMul(a, ry, b);
        CZrMath3D::MatMul(b, rx, m);
    };
    auto world = [&](const CPO_ZR* o, double m[4][4], auto& self) -> void {
        local(o, m);
        if (const CPO_ZR* parent = o->GetParentLO()) {
            double p[4][4], l[4][4];
            self(parent, p, self);
            CZrMath3D::MatCopy(l, m);
            CZrMath3D::MatMul(p, l, m);
        }
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0,    -0.0, 1.0,   -250.5, 1e-310,        90.0,
                             -180.0, 30.0, 1e308, -1e308, 1e154,         -3e-5,
                             inf,    -inf, nan,   1e-160, 123456789.125, 45.0};
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
    std::uniform_int_distribution<int> often(0, 3);
    CPO_ZR* top = Top(1);
    CPO_ZR* mid = mc.CreateOrGetChildLO(1, 0, top, 30000, "_global", nullptr);
    CPO_ZR* low = mc.CreateOrGetChildLO(1, 0, mid, 30000, "_global", nullptr);
    for (int i = 0; i < 4000; ++i) {
        for (CPO_ZR* o : {top, mid, low}) {
            double pos[3], rot[3];
            // Mostly finite, mostly turned about z only, as objects mostly are.
            for (int k = 0; k < 3; ++k)
                pos[k] = often(rng) != 0 ? 100.0 * often(rng) - 50.5 : values[pick(rng)];
            for (int k = 0; k < 3; ++k)
                rot[k] =
                    (k < 2 && often(rng) != 0) ? (often(rng) == 0 ? -0.0 : 0.0) : values[pick(rng)];
            o->SetPos(pos[0], pos[1], pos[2]);
            o->SetRot(rot[0], rot[1], rot[2]);
        }
        for (const CPO_ZR* o : {top, mid, low}) {
            double got[4][4], want[4][4];
            o->GetMatrixLocal(got);
            local(o, want);
            ASSERT_EQ(std::memcmp(got, want, sizeof got), 0) << "local, round " << i;
            o->GetMatrixWorld(got);
            world(o, want, world);
            ASSERT_EQ(std::memcmp(got, want, sizeof got), 0) << "world, round " << i;
        }
    }
}

TEST_F(PlatformCore, ChildrenAreFoundAgainByKeyPairAndReplacedOnAnotherClass) {
    CPO_ZR* parent = Top(1);
    CPO_ZR* a = mc.CreateOrGetChildLO(10, 0, parent, 30000, "_global", nullptr);
    EXPECT_EQ(mc.CreateOrGetChildLO(10, 0, parent, 30000, "_global", nullptr), a);
    EXPECT_TRUE(a->IfIsKey(30000));
    CPO_ZR* b = mc.CreateOrGetChildLO(10, 1, parent, 30010, "_global", nullptr);
    EXPECT_NE(a, b);
    CPO_ZR* c = mc.CreateOrGetChildLO(10, 0, parent, 30013, "_global", nullptr);
    EXPECT_EQ(c->GetClassId(), 30013);
    ASSERT_EQ(parent->GetChildren().size(), 2u);
    EXPECT_EQ(parent->CheckIfChildIsBorn(10, 0), c);
    EXPECT_EQ(mc.CreateOrGetChildLO(1, 0, nullptr, 30000, "_global", nullptr), nullptr);
    // A library class without a factory cannot be had.
    EXPECT_EQ(mc.CreateOrGetChildLO(2, 0, parent, 8300131, "brakvel", nullptr), nullptr);
}

// Few children are scanned, many go through a slot index: both must answer alike when children
// are added, replaced, deleted and moved to another slot.
TEST_F(PlatformCore, ChildSlotsHoldAcrossAddReplaceDeleteAndMoveForFewAndManyChildren) {
    for (long n : {3L, 40L, 300L}) {
        SCOPED_TRACE(n);
        CPO_ZR* parent = Top(1);
        std::vector<CPO_ZR*> kids;
        for (long i = 0; i < n; ++i)
            kids.push_back(mc.CreateOrGetChildLO(10, i, parent, 30000, "_global", nullptr));
        for (long i = 0; i < n; ++i) {
            EXPECT_EQ(parent->CheckIfChildIsBorn(10, i), kids[i]);
            long m = -1, k = -1;
            ASSERT_TRUE(kids[i]->GetSlot(m, k));
            EXPECT_EQ(m, 10);
            EXPECT_EQ(k, i);
        }
        EXPECT_EQ(parent->CheckIfChildIsBorn(10, n), nullptr);
        EXPECT_EQ(parent->CheckIfChildIsBorn(11, 0), nullptr);
        // Another class at a slot replaces the child there.
        CPO_ZR* other = mc.CreateOrGetChildLO(10, 1, parent, 30013, "_global", nullptr);
        EXPECT_EQ(parent->CheckIfChildIsBorn(10, 1), other);
        EXPECT_EQ(parent->GetChildren().size(), static_cast<size_t>(n));
        // A deleted child leaves its slot empty.
        parent->DeleteChild(kids[2]);
        EXPECT_EQ(parent->CheckIfChildIsBorn(10, 2), nullptr);
        // A child moved to another slot is found there only.
        EXPECT_EQ(parent->AddLO(kids[0], 12, 7), kids[0]);
        EXPECT_EQ(parent->CheckIfChildIsBorn(10, 0), nullptr);
        EXPECT_EQ(parent->CheckIfChildIsBorn(12, 7), kids[0]);
        long m = -1, k = -1;
        ASSERT_TRUE(kids[0]->GetSlot(m, k));
        EXPECT_EQ(m, 12);
        EXPECT_EQ(k, 7);
        EXPECT_EQ(parent->GetChildren().size(), static_cast<size_t>(n - 1));
        // Detached, a child has no slot.
        parent->DetachChild(kids[0]);
        EXPECT_FALSE(kids[0]->GetSlot(m, k));
        EXPECT_EQ(parent->CheckIfChildIsBorn(12, 7), nullptr);
        platform::DestroyObject(kids[0]);
    }
}

TEST_F(PlatformCore, InjectedNullChildrenBySlotClassAndName) {
    CPO_ZR* parent = Top(1);
    auto& h = platform::TestHooks::Get();
    h.nullSlots.insert({parent, 112, 0});
    h.nullClassIds.insert(30013);
    EXPECT_EQ(mc.CreateOrGetChildLO(112, 0, parent, 30010, "_global", nullptr), nullptr);
    EXPECT_EQ(mc.CreateOrGetChildLO(1, 0, parent, 30013, "_global", nullptr), nullptr);
    EXPECT_NE(mc.CreateOrGetChildLO(112, 1, parent, 30010, "_global", nullptr), nullptr);
    h.addLOFails = true;
    EXPECT_EQ(mc.CreateOrGetChildLO(5, 0, parent, 30010, "_global", nullptr), nullptr);
    EXPECT_EQ(parent->GetChildren().size(), 1u);
}

class TypedA : public CPO_CL {};
class TypedB : public CPO_CL {};

TEST_F(PlatformCore, TypedGetOrCreateReusesSameClassAndReplacesAnotherWithANotice) {
    CPO_ZR* parent = Top(1);
    TypedA* a = parent->CreateAndGetLo<TypedA>(0, 7, 1, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(parent->CreateAndGetLo<TypedA>(0, 7, 1, 0), a);
    EXPECT_TRUE(platform::GetSinks().notices.empty());
    TypedB* b = parent->CreateAndGetLo<TypedB>(0, 7, 1, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(parent->GetChildren().size(), 1u);
    ASSERT_EQ(platform::GetSinks().notices.size(), 1u);
    EXPECT_NE(platform::GetSinks().notices[0].text.find("Indexe: 7|1"), std::string::npos);
    // A superfluous child is replaced silently; a failing AddLO writes the trace line.
    b->SetIsUeberfluessig(true);
    platform::TestHooks::Get().addLOFails = true;
    EXPECT_EQ(parent->CreateAndGetLo<TypedA>(0, 7, 1, 0), nullptr);
    EXPECT_EQ(platform::GetSinks().notices.size(), 1u);
    ASSERT_EQ(platform::GetSinks().trace.size(), 1u);
    EXPECT_NE(platform::GetSinks().trace[0].text.find(
                  "FEHLER/Error konnte LO nicht erzeugen!!! Kind 7|1"),
              std::string::npos);
}

TEST_F(PlatformCore, SearchesGoUpNearestFirstAndDownInPreOrder) {
    CPO_ZR* root = Top(1);
    root->AddKey(99);
    CPO_ZR* a = mc.CreateOrGetChildLO(1, 0, root, 99, "_global", nullptr);
    CPO_ZR* a1 = mc.CreateOrGetChildLO(1, 0, a, 99, "_global", nullptr);
    CPO_ZR* b = mc.CreateOrGetChildLO(2, 0, root, 99, "_global", nullptr);
    CSearchLOList down;
    down.SearchKeyRecursivDown(99, root, false, false);
    ASSERT_EQ(down.GetLOCount(), 3);
    EXPECT_EQ(down.GetLO(0), a);
    EXPECT_EQ(down.GetLO(1), a1);
    EXPECT_EQ(down.GetLO(2), b);
    CSearchLOList up;
    up.SearchKey(a1, 99, SUCHMODUS_ZR_VORFAHREN);
    ASSERT_EQ(up.GetLOCount(), 2);
    EXPECT_EQ(up.GetLO(0), a);
    EXPECT_EQ(up.GetLO(1), root);
    EXPECT_EQ(up.GetLOViaGuid(1), root);
    EXPECT_EQ(up.GetLO(5), nullptr);
    // An injected null entry shows as a null entry.
    platform::TestHooks::Get().nullEntryAt = 0;
    CSearchLOList withNull;
    withNull.SearchKey(root, 99, SUCHMODUS_ZR_NACHKOMMEN);
    ASSERT_EQ(withNull.GetLOCount(), 4);
    EXPECT_EQ(withNull.GetLO(0), nullptr);
    EXPECT_EQ(withNull.GetLOViaGuid(0), nullptr);
}

TEST_F(PlatformCore, GuidLookupFindsLiveObjectsOnly) {
    CPO_ZR* o = Top(1);
    std::string guid = o->GetGUID();
    EXPECT_EQ(guid, "{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(mc.SearchLObyGuid(guid, -1), o);
    EXPECT_EQ(mc.SearchLObyGuid("", -1), nullptr);
    o->SetGUID("{given}");
    EXPECT_EQ(mc.SearchLObyGuid("{given}", -1), o);
    EXPECT_EQ(mc.SearchLObyGuid(guid, -1), nullptr);
    o->SetRemoved(true);
    EXPECT_EQ(mc.SearchLObyGuid("{given}", -1), nullptr);
}

TEST_F(PlatformCore, AGuidNamesTheLastObjectGivenItUntilThatOneGoes) {
    platform::SetNextCounterGuidNumber(0xAA); // numbers with hex letters from here
    CPO_ZR* a = Top(1);
    CPO_ZR* b = Top(1);
    const std::string ga = a->GetGUID();
    const std::string gb = b->GetGUID();
    // b takes a's counter GUID: the GUID names b; b's own names nothing.
    b->SetGUID(ga);
    EXPECT_EQ(platform::FindObjectByGuid(ga), b);
    EXPECT_EQ(platform::FindObjectByGuid(gb), nullptr);
    // a going does not take b's entry with it.
    delete mc.RemoveTopLevel(a);
    EXPECT_EQ(platform::FindObjectByGuid(ga), b);
    // The lower-case spelling is another GUID.
    std::string lower = ga;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_NE(lower, ga);
    EXPECT_EQ(platform::FindObjectByGuid(lower), nullptr);
    b->SetGUID(lower);
    EXPECT_EQ(platform::FindObjectByGuid(lower), b);
    EXPECT_EQ(platform::FindObjectByGuid(ga), nullptr);
    // A destroyed object leaves the registry, children with it.
    CPO_ZR* child = mc.CreateOrGetChildLO(1, 0, b, 2, "_global", nullptr);
    ASSERT_NE(child, nullptr);
    const std::string gc = child->GetGUID();
    EXPECT_EQ(platform::FindObjectByGuid(gc), child);
    delete mc.RemoveTopLevel(b);
    EXPECT_EQ(platform::FindObjectByGuid(lower), nullptr);
    EXPECT_EQ(platform::FindObjectByGuid(gc), nullptr);
}

TEST_F(PlatformCore, ReservedCounterGuidsAreNotMadeAgain) {
    platform::ReserveGuid("{00000000-0000-0000-0000-00000000010a}"); // either case counts
    platform::ReserveGuid("{00000000-0000-0000-0000-000000000002}");
    platform::ReserveGuid("{00000000-0000-0000-0000-000000000003}");
    platform::ReserveGuid("{00000000-0000-0000-0000-000000000005}");
    platform::ReserveGuid("{not-a-counter-guid}");
    // The lowest numbers no object holds, so GUIDs high in the range leave the low ones free.
    std::vector<std::string> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(Top(1)->GetGUID());
    EXPECT_EQ(made, (std::vector<std::string>{"{00000000-0000-0000-0000-000000000001}",
                                              "{00000000-0000-0000-0000-000000000004}",
                                              "{00000000-0000-0000-0000-000000000006}",
                                              "{00000000-0000-0000-0000-000000000007}"}));
    // A number given already is not given again when a planning names it later.
    platform::ReserveGuid("{00000000-0000-0000-0000-000000000004}");
    platform::SetNextCounterGuidNumber(0x109);
    CPO_ZR* o = Top(1);
    EXPECT_EQ(o->GetGUID(), "{00000000-0000-0000-0000-000000000109}");
    EXPECT_EQ(Top(1)->GetGUID(), "{00000000-0000-0000-0000-00000000010B}");
    EXPECT_EQ(o->GetGuidNumber(), 0x109);
    EXPECT_EQ(platform::FindObjectByGuid(o->GetGUID()), o);
}

// The counter writes 12 digits and no more: past the last number an object gets no GUID, which
// names nothing, rather than a 13-digit one that a planning may have given another object.
TEST_F(PlatformCore, PastTheLastCounterGuidAnObjectGetsNone) {
    CPO_ZR* given = Top(1);
    const std::string thirteen = "{00000000-0000-0000-0000-1000000000001}";
    given->SetGUID(thirteen);
    platform::ReserveGuid(thirteen); // not the counter form: reserves nothing
    platform::SetNextCounterGuidNumber(0xFFFFFFFFFFFEull);
    platform::ReserveGuid("{00000000-0000-0000-0000-fffffffffffe}");
    EXPECT_EQ(platform::ObjectsMadeWithoutGuid(), 0);
    CPO_ZR* last = Top(1);
    EXPECT_EQ(last->GetGUID(), "{00000000-0000-0000-0000-FFFFFFFFFFFF}");
    EXPECT_EQ(platform::ObjectsMadeWithoutGuid(), 0);
    CPO_ZR* past = Top(1);
    CPO_ZR* pastToo = mc.CreateOrGetChildLO(1, 0, past, 2, "_global", nullptr);
    ASSERT_NE(pastToo, nullptr);
    for (CPO_ZR* o : {past, pastToo}) {
        EXPECT_EQ(o->GetGUID(), "");
        EXPECT_EQ(o->GetGuidNumber(), 0);
    }
    EXPECT_EQ(platform::ObjectsMadeWithoutGuid(), 2);
    EXPECT_EQ(platform::FindObjectByGuid(""), nullptr);
    EXPECT_EQ(platform::FindObjectByGuid(thirteen), given);
    EXPECT_EQ(platform::FindObjectByGuid(last->GetGUID()), last);
    delete mc.RemoveTopLevel(past);
    EXPECT_EQ(platform::FindObjectByGuid(thirteen), given);
    platform::ResetObjectCounters();
    EXPECT_EQ(platform::ObjectsMadeWithoutGuid(), 0);
}

TEST_F(PlatformCore, RemovedHoldsForTheWholeSubtreeAndFollowsMovesAndRestores) {
    CPO_ZR* top = Top(1);
    CPO_ZR* mid = mc.CreateOrGetChildLO(1, 0, top, 2, "_global", nullptr);
    CPO_ZR* leaf = mc.CreateOrGetChildLO(1, 0, mid, 3, "_global", nullptr);
    CPO_ZR* other = Top(4);
    ASSERT_TRUE(mid && leaf);
    top->SetRemoved(true);
    EXPECT_TRUE(mid->IsRemoved());
    EXPECT_TRUE(leaf->IsRemoved());
    // Moved out of the removed subtree, and back under it.
    other->AddLO(top->DetachChild(mid), 1, 0);
    EXPECT_FALSE(mid->IsRemoved());
    EXPECT_FALSE(leaf->IsRemoved());
    top->AddLO(other->DetachChild(mid), 1, 0);
    EXPECT_TRUE(leaf->IsRemoved());
    // A removed object under a restored parent stays removed, and so does its subtree.
    mid->SetRemoved(true);
    top->SetRemoved(false);
    EXPECT_FALSE(top->IsRemoved());
    EXPECT_TRUE(mid->IsRemoved());
    EXPECT_TRUE(leaf->IsRemoved());
    mid->SetRemoved(false);
    EXPECT_FALSE(leaf->IsRemoved());
    // A child made under a removed parent is removed with it.
    other->SetRemoved(true);
    CPO_ZR* late = mc.CreateOrGetChildLO(2, 0, other, 5, "_global", nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->IsRemoved());
    other->SetRemoved(false);
}

// A fitting-master link never outlives either end: a master removed or destroyed leaves its
// insert linked to no master, and an insert destroyed takes its link along, also from an object
// made later at its address (a plain build's allocator hands the address out again at once).
TEST_F(PlatformCore, FittingMasterLinksNeverOutliveTheirEnds) {
    CPO_ZR* wardrobe = Top(1);
    auto child = [&](long main) {
        return mc.CreateOrGetChildLO(main, 0, wardrobe, 100030, "", {});
    };
    auto masterOf = [](CPO_ZR* insert) {
        return GetClTools()->GetFittingMasterInsertPointer(insert);
    };
    CPO_ZR* insert = child(1);
    CPO_ZR* master = child(2);
    CPO_ZR* unlinked = child(3);
    ASSERT_TRUE(insert && master && unlinked);
    mc.LinkFittingMaster(insert, master);
    mc.LinkFittingMaster(unlinked, nullptr);
    EXPECT_EQ(masterOf(insert), master);
    EXPECT_EQ(masterOf(unlinked), nullptr);
    EXPECT_EQ(masterOf(wardrobe), wardrobe);

    master->SetRemoved(true);
    EXPECT_EQ(masterOf(insert), nullptr);
    master->SetRemoved(false);
    wardrobe->DeleteChild(master);
    EXPECT_EQ(masterOf(insert), nullptr);

    CPO_ZR* second = child(4);
    mc.LinkFittingMaster(insert, second);
    const void* was = insert;
    wardrobe->DeleteChild(insert);
    CPO_ZR* later = child(5);
    SCOPED_TRACE(later == was ? "at the insert's address" : "elsewhere");
    EXPECT_EQ(masterOf(later), later);
}

// The drop state names the dropped object and the one it hit for as long as they stand: one
// destroyed during the drop (by the recompute after it, say) is handed out no more, and an
// object made later at its address is neither the hit nor in the drop-in buffer.
TEST_F(PlatformCore, TheDropStateNeverHandsOutAnObjectDestroyedSince) {
    CPO_ZR* row = Top(1);
    auto child = [&](long main) { return mc.CreateOrGetChildLO(main, 0, row, 2, "", {}); };
    CPO_ZR* dropped = child(1);
    CPO_ZR* hit = child(2);
    ASSERT_TRUE(dropped && hit);
    mc.SetDropState(dropped, hit, CZrPoint());
    EXPECT_EQ(GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(dropped), hit);
    EXPECT_TRUE(mc.IsLOinDropInBuffer(dropped));
    EXPECT_FALSE(mc.IsLOinDropInBuffer(hit));
    EXPECT_FALSE(mc.IsLOinDropInBuffer(row));

    row->DeleteChild(hit);
    EXPECT_EQ(GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(dropped), nullptr);
    const void* was = dropped;
    row->DeleteChild(dropped);
    CPO_ZR* later = child(3);
    SCOPED_TRACE(later == was ? "at the dropped object's address" : "elsewhere");
    EXPECT_FALSE(mc.IsLOinDropInBuffer(later));
    EXPECT_EQ(GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(later), nullptr);
    mc.ClearDropState();
}

// The objects holding generated lines are listed exactly while they hold one, once each, in the
// order they came to hold lines: lines reset and filled again keep the place.
TEST_F(PlatformCore, ObjectsWithGenLinesListsEachHolderOnceInTheOrderTheyCame) {
    using List = std::vector<CPO_ZR*>;
    auto listed = [] { return platform::ObjectsWithGenLines(); };
    CGenLine line;
    line.m_lClassId = 8300145;
    CPO_ZR* a = Top(1);
    CPO_ZR* b = Top(1);
    CPO_ZR* c = Top(1);
    CPO_ZR* child = mc.CreateOrGetChildLO(1, 0, a, 2, "_global", nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(listed(), List{});
    for (CPO_ZR* o : {c, a, child, b})
        o->GetGenLines().Add(line);
    a->GetGenLines().Add(line);
    EXPECT_EQ(listed(), (List{c, a, child, b}));
    a->GetGenLines().Reset();
    a->GetGenLines().Add(line);
    EXPECT_EQ(listed(), (List{c, a, child, b}));
    child->GetGenLines().Reset(); // from the middle of the list
    EXPECT_EQ(listed(), (List{c, a, b}));
    child->GetGenLines().Reset();
    child->GetGenLines().Add(line); // back, now last
    EXPECT_EQ(listed(), (List{c, a, b, child}));
    {
        // A copy belongs to no object.
        CGenLines copy = a->GetGenLines();
        copy.Add(line);
        EXPECT_EQ(copy.size(), 2u);
    }
    EXPECT_EQ(listed(), (List{c, a, b, child}));
    b->GetGenLines() = CGenLines();
    c->GetGenLines() = a->GetGenLines();
    EXPECT_EQ(c->GetGenLines().size(), 1u);
    EXPECT_EQ(listed(), (List{c, a, child}));
    // Destroyed with its child, without the list being read in between.
    b->GetGenLines().Add(line);
    mc.RemoveTopLevel(a);
    platform::DestroyObject(a);
    EXPECT_EQ(listed(), (List{c, b}));
    // Many made and destroyed between two reads.
    for (int i = 0; i < 1000; ++i) {
        CPO_ZR* o = CZrMc::CreateGenericObject(1, true);
        o->GetGenLines().Add(line);
        platform::DestroyObject(o);
    }
    EXPECT_LE(platform::ObjectsWithGenLines().capacity(), 200u);
    EXPECT_EQ(listed(), (List{c, b}));
}

// Equal versions with equal sizes mean equal lines: lines reset and added again as they were
// keep the version, a change in any member or a line more gives another one, and no list ever
// shows a version another list had.
TEST_F(PlatformCore, GenLinesKeepTheirVersionExactlyWhileTheirLinesStayTheSame) {
    CPO_ZR* owner = Top(1);
    CGenLine first;
    first.m_lKind = 123;
    first.m_lClassId = 8300145;
    first.A[0] = 1;
    first.B[0] = 1000;
    first.SetPolyIdGuid("a key longer than fifteen characters");
    first.SetGuidName("V");
    first.SetManufacturer("brakvel");
    CGenLine second = first;
    second.A[0] = 1000;
    second.B[0] = 2000;
    CGenLines lines; // of no object: the object list stays as it is
    auto refill = [&lines](const std::vector<CGenLine>& with) {
        lines.Reset();
        for (const CGenLine& l : with)
            lines.Add(l);
        return lines.Version();
    };
    const std::uint64_t version = refill({first, second});
    EXPECT_NE(version, CGenLines::UNKNOWN_VERSION);
    EXPECT_EQ(refill({first, second}), version);
    // Fewer lines, then the same again: the size tells them apart.
    refill({first});
    EXPECT_EQ(lines.size(), 1u);
    lines.Add(second);
    EXPECT_EQ(lines.Version(), version);
    EXPECT_EQ(lines.at(1).B[0], 2000);

    struct Change {
        const char* what;
        std::function<void(CGenLine&)> make;
    };
    const Change changes[] = {
        {"A", [](CGenLine& l) { l.A[2] = 1; }},
        {"B", [](CGenLine& l) { l.B[1] = 1; }},
        {"C", [](CGenLine& l) { l.C[0] = 1; }},
        {"a zero's sign", [](CGenLine& l) { l.C[1] = -0.0; }},
        {"flag 1", [](CGenLine& l) { l.m_lFlag1 = 1; }},
        {"flag 2", [](CGenLine& l) { l.m_lFlag2 = 1; }},
        {"flag 3", [](CGenLine& l) { l.m_lFlag3 = 1; }},
        {"flag 4", [](CGenLine& l) { l.m_lFlag4 = 1; }},
        {"owner", [owner](CGenLine& l) { l.m_pOwner = owner; }},
        {"kind", [](CGenLine& l) { l.m_lKind = 124; }},
        {"class", [](CGenLine& l) { l.m_lClassId = 0; }},
        {"sixth double", [](CGenLine& l) { l.m_d[5] = 1; }},
        {"profile depth", [](CGenLine& l) { l.m_dProfileDepth = 1; }},
        {"profile height", [](CGenLine& l) { l.m_dProfileHeight = 1; }},
        {"poly id", [](CGenLine& l) { l.SetPolyIdGuid("a key longer than fifteen characterz"); }},
        {"GUID name", [](CGenLine& l) { l.SetGuidName("W"); }},
        {"manufacturer", [](CGenLine& l) { l.SetManufacturer(""); }},
    };
    std::set<std::uint64_t> seen = {version};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        CGenLine changed = second;
        change.make(changed);
        const std::uint64_t now = refill({first, changed});
        EXPECT_TRUE(seen.insert(now).second);
        EXPECT_EQ(refill({first, changed}), now);
    }
    const std::uint64_t before = refill({first});
    lines.Add(first);
    EXPECT_TRUE(seen.insert(lines.Version()).second) << "a line more";

    // A line handed out for writing leaves the version unknown until the lines are reset.
    lines.at(0).B[0] = 500;
    EXPECT_EQ(lines.Version(), CGenLines::UNKNOWN_VERSION);
    lines.Add(first);
    EXPECT_EQ(lines.Version(), CGenLines::UNKNOWN_VERSION);
    EXPECT_TRUE(seen.insert(refill({first})).second);
    EXPECT_NE(before, lines.Version());

    // Copies and lists made anew, also in the storage of a destroyed one, have versions of
    // their own.
    CGenLines copy = lines;
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_TRUE(seen.insert(copy.Version()).second);
    copy = lines;
    EXPECT_TRUE(seen.insert(copy.Version()).second);
    alignas(CGenLines) unsigned char storage[sizeof(CGenLines)];
    for (int i = 0; i < 2; ++i) {
        auto* made = new (storage) CGenLines();
        made->Add(first);
        EXPECT_TRUE(seen.insert(made->Version()).second) << i;
        made->~CGenLines();
    }
}

TEST_F(PlatformCore, OwningPlanningObjectNearestAndTopmost) {
    CPO_ZR* po = Top(1, true);
    CPO_ZR* inner = mc.CreateOrGetChildLO(1, 0, po, 2, "_global", nullptr);
    EXPECT_EQ(inner->GetPOFromLO(), po);
    EXPECT_EQ(Top(3, false)->GetPOFromLO(), nullptr);
}

TEST(PlatformText, NumbersAsTextAndBack) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{600.0, "600"}, {12.5, "12.5"},   {0.1, "0.1"},
                 {-0.0, "0"},    {-3.75, "-3.75"}, {1e-7, "0.0000001"}};
    for (const auto& c : cases)
        EXPECT_EQ(Zr2String(c.v), c.text) << c.v;
    EXPECT_EQ(Zr2String(3000.0, 0), "3000");
    EXPECT_EQ(Zr2String(2.345, 2), "2.35");
    EXPECT_EQ(Zr2String(42L), "42");
    EXPECT_EQ(atol_ZR("12abc", 0, ""), 12);
    EXPECT_EQ(atol_ZR("abc", 0, ""), 0);
    std::string s = "vq50";
    EXPECT_EQ(ZRStringToUpper_(s), "VQ50");
    EXPECT_EQ(s, "VQ50");
    // ASCII letters only: the characters beside 'a'..'z' and bytes above 127 stay.
    s = "`az{@AZ[\xe4\xfc-1";
    EXPECT_EQ(ZRStringToUpper_(s), "`AZ{@AZ[\xe4\xfc-1");
}

// Text read as a number gives what atof gives, for plain decimals and for every other form.
TEST(PlatformText, TextReadAsANumberAsAtofReadsIt) {
    const char* texts[] = {"600",
                           "-12.5",
                           "0.1",
                           "-0",
                           "12abc",
                           "1.5.3",
                           "7.",
                           "0x1A",
                           "1e3",
                           "1E2x",
                           "2e",
                           " 7",
                           "+3",
                           "-",
                           "",
                           "abc",
                           ".5",
                           "-.5",
                           "inf",
                           "-nan",
                           "1e999",
                           "0.000000000000000000000000000000000000000000000000000000000001",
                           "123456789012345678901234567890.123456789"};
    for (const char* t : texts) {
        const double got = platform::TextToDouble(t);
        const double want = std::atof(t);
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << t;
            continue;
        }
        EXPECT_EQ(got, want) << t;
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << t;
    }
}

TEST(PlatformText, SubstringsFromEitherEnd) {
    struct Case {
        const char* s;
        long start, count;
        const char* expect;
    } cases[] = {{"abcdef", 0, 3, "abc"},   {"abcdef", -2, 0, "ef"}, {"abcdef", 2, 0, "cdef"},
                 {"abcdef", 0, -2, "abcd"}, {"abcdef", 9, 1, "DEF"}, {"abcdef", 0, -9, "DEF"},
                 {"", 0, 0, "DEF"},         {"abc", -9, 2, "ab"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZRSubstr(c.s, c.start, c.count, "DEF"), c.expect) << c.s << " " << c.start;
}

TEST(PlatformGeometry, RoundingAndEquality) {
    EXPECT_EQ(CZrMath3D::Round1mm(2.5), 3.0);
    EXPECT_EQ(CZrMath3D::Round1mm(-2.5), -3.0);
    EXPECT_EQ(CZrMath3D::RoundRaster(2199.0, 32.0), 2176.0);
    EXPECT_EQ(CZrMath3D::RoundRaster(2176.0, 32.0), 2176.0);
    EXPECT_EQ(CZrMath3D::RoundRaster(2175.9999999999, 32.0), 2176.0);
    EXPECT_TRUE(CZrMath3D::Equal(1.0, 3.0, 2.0));
    EXPECT_FALSE(CZrMath3D::Equal(1.0, 3.5, 2.0));
    double m[4][4], inv[4][4], id[4][4], p[3] = {1, 2, 3}, q[3], r[3];
    CZrMath3D::MatRotZ(m, 30);
    m[0][3] = 5;
    ASSERT_TRUE(CZrMath3D::MatInverse(m, inv));
    CZrMath3D::MatMul(m, inv, id);
    EXPECT_NEAR(id[0][0], 1, 1e-12);
    EXPECT_NEAR(id[0][1], 0, 1e-12);
    CZrMath3D::MatMulPunkt(m, p, q);
    CZrMath3D::MatMulPunktInverse(m, q, r, false);
    EXPECT_NEAR(r[1], 2, 1e-12);
    double v[3] = {1, 0, 0};
    CZrMath3D::PerpendicularVector2D(v);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(CZrMath3D::MaxDouble(3, 1.0, 7.5, -2.0), 7.5);
}

TEST(PlatformTables, StringTableGrowsAndQueriesFilterRows) {
    CQsStringDataTable t;
    t.SetString(0, 2, "PO");
    t.SetDouble(1, 2, 12.5);
    t.SetLong(2, 0, 7);
    t.SetString(-1, 0, "ignored");
    EXPECT_EQ(t.GetRowCount(), 3);
    EXPECT_EQ(t.GetString(0, 2, ""), "PO");
    EXPECT_DOUBLE_EQ(t.GetDouble(1, 2, 0.0), 12.5);
    EXPECT_EQ(t.GetLong(1, 1, -1), -1); // absent cell
    EXPECT_EQ(t.FindRow(0, "PO"), 2);
    EXPECT_EQ(t.FindRow(0, "po"), -1);
    CQsStringDataTableQuery q;
    CZrVectorLong rows;
    q.ResetSearch(true);
    q.AddFilter(2, 0, 7L);
    EXPECT_EQ(q.StartSearch(&t, rows, false), 1);
    EXPECT_EQ(rows.at(0), 0);
    EXPECT_THROW(rows.at(1), std::out_of_range);
    EXPECT_EQ(q.StartSearch(nullptr, rows, false), 0);
}

TEST(PlatformTrace, LineTracerKeepsTheLast32NewestFirst) {
    platform::ResetAll();
    platform::RecordLinePushes(true);
    for (long i = 1; i <= 40; ++i)
        _ZRLineTracer.PushBuffer(i, "F", 1);
    EXPECT_EQ(_ZRLineTracer.GetLastQKLLine(), 40);
    EXPECT_EQ(_ZRLineTracer.GetLastQKLFunction(), "F");
    std::string lines = _ZRLineTracer.GetLastLinesAsString("\n");
    EXPECT_EQ(lines.substr(0, 7), "40|F|1\n");
    EXPECT_EQ(lines.substr(lines.size() - 6), "\n9|F|1"); // the oldest kept entry
    EXPECT_EQ(lines.find("\n8|F|1"), std::string::npos);
    EXPECT_EQ(platform::GetSinks().pushes.size(), 40u);
    Pikrel_File2(12, "Op", "value %d %s", 5, "x");
    ASSERT_EQ(platform::GetSinks().trace.size(), 1u);
    EXPECT_EQ(platform::GetSinks().trace[0].text, "value 5 x");
    platform::ResetAll();
    EXPECT_EQ(_ZRLineTracer.GetLastQKLLine(), 0);
}

// The full record of pushes is kept only while asked for; the ring works either way, and clearing
// the sinks keeps the switch while a reset turns it off.
TEST(PlatformTrace, TheRecordOfPushesIsKeptOnlyOnRequest) {
    platform::ResetAll();
    _ZRLineTracer.PushBuffer(7, "G", 2);
    EXPECT_TRUE(platform::GetSinks().pushes.empty());
    EXPECT_EQ(_ZRLineTracer.GetLastQKLLine(), 7);
    EXPECT_EQ(_ZRLineTracer.GetLastLinesAsString(","), "7|G|2");

    platform::RecordLinePushes(true);
    platform::GetSinks().Clear();
    _ZRLineTracer.PushBuffer(8, "H", 3);
    ASSERT_EQ(platform::GetSinks().pushes.size(), 1u);
    EXPECT_EQ(platform::GetSinks().pushes[0].func, "H");
    EXPECT_EQ(_ZRLineTracer.GetLastLinesAsString(","), "8|H|3,7|G|2");

    platform::ResetAll();
    _ZRLineTracer.PushBuffer(9, "I", 1);
    EXPECT_TRUE(platform::GetSinks().pushes.empty());
}

TEST(PlatformHooks, InjectedThrowsFireAlwaysOnceOrOnTheNthCall) {
    platform::ResetAll();
    auto& h = platform::TestHooks::Get();
    platform::ThrowSpec once;
    once.when = platform::ThrowSpec::When::Once;
    h.ThrowOn("A", once);
    EXPECT_THROW(h.MaybeThrow("A"), std::runtime_error);
    EXPECT_NO_THROW(h.MaybeThrow("A"));
    platform::ThrowSpec third;
    third.when = platform::ThrowSpec::When::Nth;
    third.n = 3;
    third.standard = false;
    h.ThrowOn("B", third);
    EXPECT_NO_THROW(h.MaybeThrow("B"));
    EXPECT_NO_THROW(h.MaybeThrow("B"));
    EXPECT_THROW(h.MaybeThrow("B"), platform::NonStandardException);
    platform::ResetAll();
    EXPECT_NO_THROW(h.MaybeThrow("B"));
}

} // namespace

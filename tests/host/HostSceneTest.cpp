#include "HostScene.h"

#include "fixture.h"

#include "ZrSceneLib/CZrMc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

// Objects put in order from their own places in the tree come as the walk over the whole scene
// visits them: without those in line containers or outside the scene, also when the top level
// changed between two calls, and under a parent with many children.
TEST(HostScene, ObjectsPutInOrderComeAsTheSceneWalkVisitsThem) {
    fixture::Scene scene;
    host::HostScene& hs = scene.hostScene();
    std::mt19937 random(15);
    std::vector<CPO_ZR*> objs;
    for (int i = 0; i < 12; ++i)
        objs.push_back(scene.add(1));
    hs.MarkLineContainer(objs[3]);
    hs.MarkLineContainer(objs[7]);
    for (long i = 0; i < 400; ++i) {
        // Every fourth one under the first object, which gets crowded.
        CPO_ZR* parent = i % 4 == 0 ? objs[0] : objs[random() % objs.size()];
        objs.push_back(scene.child(parent, i, 0, 2));
    }
    // Outside the scene: a subtree taken out, a top-level object taken off the top level and one
    // never placed.
    CPO_ZR* loose = objs[50]->GetParentLO()->DetachChild(objs[50]);
    CPO_ZR* offTop = hs.Mc().RemoveTopLevel(objs[5]);
    CPO_ZR* never = CZrMc::CreateGenericObject(1, true);
    objs.push_back(never);

    std::vector<CPO_ZR*> picked;
    for (CPO_ZR* o : objs)
        if (random() % 2 || o == loose || o == offTop)
            picked.push_back(o);
    std::shuffle(picked.begin(), picked.end(), random);
    auto walked = [&] {
        const std::set<CPO_ZR*> chosen(picked.begin(), picked.end());
        std::vector<CPO_ZR*> out;
        for (CPO_ZR* o : hs.ObjectsOutsideLineContainers())
            if (chosen.count(o))
                out.push_back(o);
        return out;
    };
    const std::vector<CPO_ZR*> first = hs.OutsideLineContainersInOrder(picked);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, walked());
    // The top level in another order, a crowded child moved to the end of its parent's list.
    hs.Mc().RemoveTopLevel(objs[1]);
    hs.Mc().AddTopLevel(objs[1]);
    hs.Mc().AddTopLevel(offTop);
    objs[0]->AddLO(objs[0]->DetachChild(objs[12]), 9999, 0);
    EXPECT_EQ(hs.OutsideLineContainersInOrder(picked), walked());
    EXPECT_NE(hs.OutsideLineContainersInOrder(picked), first);

    platform::DestroyObject(loose);
    platform::DestroyObject(never);
}

// A top-level object marked as a line container is left out from then on, also while the top
// level stays as it was.
TEST(HostScene, AContainerMarkedLaterIsLeftOutAtOnce) {
    fixture::Scene scene;
    host::HostScene& hs = scene.hostScene();
    CPO_ZR* a = scene.add(1);
    CPO_ZR* b = scene.add(1);
    CPO_ZR* c = scene.add(1);
    CPO_ZR* underA = scene.child(a, 1, 0, 2);
    CPO_ZR* underB = scene.child(b, 1, 0, 2);
    CPO_ZR* underC = scene.child(c, 1, 0, 2);
    const std::vector<CPO_ZR*> asked = {underC, underA, underB, c};
    EXPECT_EQ(hs.OutsideLineContainersInOrder(asked),
              (std::vector<CPO_ZR*>{underA, underB, c, underC}));
    hs.MarkLineContainer(b);
    EXPECT_EQ(hs.OutsideLineContainersInOrder(asked), (std::vector<CPO_ZR*>{underA, c, underC}));
    hs.MarkLineContainer(c);
    EXPECT_EQ(hs.OutsideLineContainersInOrder(asked), (std::vector<CPO_ZR*>{underA}));
}

} // namespace

// A name or GUID finds its object while the object is in the scene and finds nothing once it
// left: its subtree taken out or put back, its top-level object taken off the top level, removed
// by VzDelete, destroyed with its subtree (another object made at the same slot, perhaps at the
// same address, is not it), or never placed. The answer, found from the object up, agrees with
// the walk over the whole scene.
TEST(HostScene, ReferencesFindObjectsInTheSceneOnly) {
    fixture::Scene scene;
    host::HostScene& hs = scene.hostScene();
    CPO_ZR* top = scene.add(1, "top");
    CPO_ZR* kid = scene.child(top, 1, 0, 2);
    CPO_ZR* grandkid = scene.child(kid, 1, 0, 3);
    CPO_ZR* other = scene.add(1, "other");
    CPO_ZR* never = CZrMc::CreateGenericObject(1, true);
    ASSERT_TRUE(hs.SetName(kid, "kid") && hs.SetName(grandkid, "grandkid") &&
                hs.SetName(never, "never"));
    std::map<std::string, std::string> guids;
    for (CPO_ZR* o : {top, kid, grandkid, other, never})
        guids[hs.NameOf(o)] = o->GetGUID();
    // Each name to the object it must find now (absent: none).
    auto expect = [&](const std::map<std::string, CPO_ZR*>& found) {
        for (const auto& [name, guid] : guids) {
            const auto it = found.find(name);
            CPO_ZR* want = it == found.end() ? nullptr : it->second;
            EXPECT_EQ(hs.FindByRef(name), want) << name;
            EXPECT_EQ(hs.FindByRef(guid), want) << name;
        }
        for (CPO_ZR* o : {top, kid, grandkid, other, never}) {
            if (o && platform::FindObjectByGuid(o->GetGUID()) == o) {
                EXPECT_EQ(hs.InScene(o), hs.Contains(o)) << hs.NameOf(o);
            }
        }
    };
    const std::map<std::string, CPO_ZR*> all = {
        {"top", top}, {"kid", kid}, {"grandkid", grandkid}, {"other", other}};
    expect(all);
    EXPECT_EQ(hs.FindByRef("nobody"), nullptr);
    EXPECT_FALSE(hs.InScene(nullptr));
    {
        SCOPED_TRACE("a subtree taken out, then put back");
        top->DetachChild(kid);
        expect({{"top", top}, {"other", other}});
        top->AddLO(kid, 1, 0);
        expect(all);
    }
    {
        SCOPED_TRACE("a top-level object off the top level, then on it again");
        hs.Mc().RemoveTopLevel(top);
        expect({{"other", other}});
        hs.Mc().AddTopLevel(top);
        expect(all);
    }
    {
        SCOPED_TRACE("removed by VzDelete, then restored");
        other->SetRemoved(true);
        expect({{"top", top}, {"kid", kid}, {"grandkid", grandkid}});
        other->SetRemoved(false);
        expect(all);
    }
    {
        SCOPED_TRACE("a child destroyed with its subtree, another made at its slot");
        top->DeleteChild(kid);
        kid = grandkid = nullptr;
        CPO_ZR* next = scene.child(top, 1, 0, 2);
        scene.child(next, 1, 0, 3);
        expect({{"top", top}, {"other", other}});
        EXPECT_EQ(hs.FindByRef(next->GetGUID()), next);
    }
    {
        SCOPED_TRACE("a top-level object destroyed");
        hs.DestroyTopLevel(other);
        other = nullptr;
        expect({{"top", top}});
    }
    platform::DestroyObject(never);
}

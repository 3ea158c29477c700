// The planning object a component belongs to: the nearest one above it, whatever stands above
// that, and never a planning group.
#include "plugin_support.h"

#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelOwner.h"

#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

using brakvel_da::OwningPlanningObject;

class Owner : public plugintest::PluginSceneTest {
protected:
    // A planning group, top-level or in another group.
    CPO_ZR* Group(CPO_ZR* in = nullptr) {
        return in ? scene.child(in, ++slot, 0, CLASSID_ZR_PLANUNGSGRUPPE).get()
                  : scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true).get();
    }
    // A sliding-door wardrobe, top-level or in a group.
    CPO_ZR* Wardrobe(CPO_ZR* in = nullptr) {
        return in ? scene.child(in, ++slot, 0, CLASSID_BRAKVEL_MSCHRANK_STS_PO).get()
                  : scene.add(CLASSID_BRAKVEL_MSCHRANK_STS_PO).get();
    }
    // A side panel below an assembly call of parent.
    CPO_ZR* Panel(CPO_ZR* parent) {
        CPO_ZR* call = scene.child(parent, ++slot, 0, CLASSID_ZR_BG_AUFRUF);
        return scene.child(call, 1, 0, CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE);
    }
    long slot = 10;
};

TEST_F(Owner, IsTheNearestPlanningObjectAboveNeverAGroup) {
    CPO_ZR* alone = Wardrobe();
    EXPECT_EQ(OwningPlanningObject(Panel(alone)), alone);

    CPO_ZR* outer = Group();
    CPO_ZR* grouped = Wardrobe(Group(outer));
    EXPECT_EQ(OwningPlanningObject(Panel(grouped)), grouped); // two groups above it

    // A wardrobe below another planning object still owns its own parts, and is not its own.
    CPO_ZR* inner = Wardrobe(alone);
    EXPECT_EQ(OwningPlanningObject(Panel(inner)), inner);
    EXPECT_EQ(OwningPlanningObject(inner), alone);
    EXPECT_EQ(OwningPlanningObject(grouped), nullptr);
}

TEST_F(Owner, NoneForAPartStraightInAGroupOrOutsideEveryPlanningObject) {
    EXPECT_EQ(OwningPlanningObject(Panel(Group())), nullptr);
    EXPECT_EQ(OwningPlanningObject(Panel(scene.addGeneric(9100, false))), nullptr);
    EXPECT_EQ(OwningPlanningObject(nullptr), nullptr);
    EXPECT_EQ(OwningPlanningObject(Wardrobe()), nullptr);
}

} // namespace

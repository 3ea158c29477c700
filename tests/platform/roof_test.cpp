// Sloped ceilings: the controller's roof test against the room's roof regions, the current roof
// and its getters, scripted roof answers, and the roof tools of catalogue objects.
#include "rows_scene.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/ClRoofTools.h"

#include <string>
#include <vector>

namespace rows_test {
namespace {

// Builds one roof record and gives it l and values that depend only on type: l[i] = type * 100 + i
// + 1 and values[i] = type * 10 + i + 1. For example, roof 2 gets l = 201..204 and values 21..24.
// This lets ExpectCurrentRoof tell from the getters alone which record became current.
platform::RoofRecord Roof(long type, long low, double x0, double y0, double z0, double x1,
                          double y1, double z1) {
    platform::RoofRecord r;
    r.type = type;
    r.low = low;
    for (int i = 0; i < 4; ++i) {
        r.l[i] = type * 100.0 + i + 1;
        r.values[i] = type * 10.0 + i + 1;
    }
    // The corners are copied into arrays so that one loop can fill min and max axis by axis; min
    // is the low corner and max the high corner of the region box.
    const double lo[3] = {x0, y0, z0}, hi[3] = {x1, y1, z1};
    for (int i = 0; i < 3; ++i) {
        r.min[i] = lo[i];
        r.max[i] = hi[i];
    }
    return r;
}

// The library's probe: the top face P5, P6, P8 of the object, through its placement matrix.
bool TopFaceTest(CZrMc& mc, CPO_ZR* obj, double d) {
    // Only the placement matrix turns P5, P6 and P8 into world points.
    // RoofTestsAreRecordedWithWorldPointsAndDistance shows the controller receiving world
    // coordinates.
    double m[4][4];
    obj->GetMatrixWorld(m);
    CZrPoint p5 = obj->GetP5(), p6 = obj->GetP6(), p8 = obj->GetP8();
    // The trailing arguments are the same on every call in this file, so d is the only input that
    // varies between cases.
    return mc.RoofWithRoofIntersection(p5, p6, p8, m, d, 0, 7, -1, false);
}

// Unlike TopFaceTest, this passes the object itself, so its per-object scripted answers apply.
// SideAndBackTestUsesTheLargerPositiveDistance expects the larger positive of d1 and d2 to be the
// distance used.
bool SideBackTest(CPO_ZR* obj, double d1, double d2) {
    double m[4][4];
    obj->GetMatrixWorld(m);
    CZrPoint p5 = obj->GetP5(), p6 = obj->GetP6(), p8 = obj->GetP8();
    return ClRoofTools::RoofWithRoofIntersection_SeitlichHinten(obj, p5, p6, p8, m, d1, d2, 3,
                                                                false, 0, 0.0, "", 0, 0);
}

class RoofTest : public RowScene {
protected:
    void SetUp() override {
        // The base SetUp runs first so the roofs are set on the controller only after the scene's
        // reset.
        RowScene::SetUp();
        // Roof 1 lies inside roof 2 (file order decides); roof 3 covers only the back-right
        // top corner of an object of 500 x 600 standing at x = 10000.
        mc.SetRoofs({Roof(1, 4, 1000, -100, 2000, 3000, 700, 3000),
                     Roof(2, 8, 0, -100, 2100, 5000, 700, 3000),
                     Roof(3, 2, 10400, 500, 2000, 10600, 700, 3000)});
    }
    // The loop keeps the last record of the requested type. Type 0 matches none, so every
    // expectation becomes 0. The result of GetRoofValuesBasedOnRoofType must equal whether a roof
    // is current, and with v preset to -1, a miss must still overwrite all four values with 0.
    void ExpectCurrentRoof(long type) {
        const platform::RoofRecord* want = nullptr;
        for (const auto& r : mc.GetRoofs())
            if (r.type == type)
                want = &r;
        EXPECT_EQ(mc.RoofGetRoofType(0), type);
        EXPECT_EQ(mc.RoofGetRoofLowPointType(0), want ? want->low : 0);
        const double l[4] = {mc.RoofGetRoof_l1(), mc.RoofGetRoof_l2(), mc.RoofGetRoof_l3(),
                             mc.RoofGetRoof_l4()};
        double v[4] = {-1, -1, -1, -1};
        EXPECT_EQ(ClRoofTools::GetRoofValuesBasedOnRoofType(nullptr, v[0], v[1], v[2], v[3], 1, 0,
                                                            0, 0, 0, 0, 0, 0, 0, 0, 0),
                  want != nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(l[i], want ? want->l[i] : 0.0) << "l" << i + 1;
            EXPECT_DOUBLE_EQ(v[i], want ? want->values[i] : 0.0) << "value " << i;
        }
    }
};

// One case: the object's x position, its z rotation, its height (which sets the top face), the
// grow distance d, and the expected roof type.
struct RegionCase {
    const char* name;
    double x, rotZ, height, d;
    long type; // 0 = miss
};

// Worked example with the 500 x 600 object. At x = 1200, height 2200, the top face spans x
// 1200..1700 and lies inside roofs 1 and 2, so file order gives 1. At x = 3500 it is past roof 1's
// x = 3000 and only roof 2 applies. At height 1990 with d = 10, roof 1's floor of 2000 grows to
// 1990 and the face hits; at 1980 it misses. At x = 10000, the fourth corner (10500, 600) is the
// only one inside roof 3.
TEST_F(RoofTest, HitsTheFirstRoofWhoseRegionGrownByTheDistanceHoldsACorner) {
    const RegionCase cases[] = {
        {"inside both: file order", 1200, 0, 2200, 0, 1},
        {"only the second", 3500, 0, 2200, 0, 2},
        {"below both", 1200, 0, 1900, 0, 0},
        {"below, within the distance", 1200, 0, 1990, 10, 1},
        {"below, beyond the distance", 1200, 0, 1980, 10, 0},
        {"on the region's face", 1200, 0, 2000, 0, 1},
        {"negative distance does not shrink", 1200, 0, 2000, -50, 1},
        {"one corner reaches in", 900, 0, 2200, 0, 1},
        {"turned away by the rotation", 900, 180, 2200, 0, 2},
        {"fourth corner p2 + p3 - p1 only", 10000, 0, 2200, 0, 3},
        {"outside every region", 20000, 0, 2200, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case places its own object and destroys it at the end, so no case sees another
        // case's object.
        CPO_ZR* w = Place(8300130, 500, 600, c.height, c.x, 0, c.rotZ);
        EXPECT_EQ(TopFaceTest(mc, w, c.d), c.type != 0);
        ExpectCurrentRoof(c.type);
        platform::DestroyObject(mc.RemoveTopLevel(w));
    }
}

// The current roof is controller state that every test overwrites. A miss must reset the type, the
// low point, l, values and the current-roof pointer, rather than keep the previous hit.
TEST_F(RoofTest, AMissClearsTheCurrentRoof) {
    CPO_ZR* under = Place(8300130, 500, 600, 2200, 1200);
    CPO_ZR* free = Place(8300130, 500, 600, 2200, 20000);
    ASSERT_TRUE(TopFaceTest(mc, under, 0));
    ExpectCurrentRoof(1);
    EXPECT_FALSE(TopFaceTest(mc, free, 0));
    ExpectCurrentRoof(0);
    EXPECT_EQ(mc.GetCurrentRoof(), nullptr);
    // The side-and-back test shares the current roof.
    ASSERT_TRUE(SideBackTest(under, 0, 0));
    ExpectCurrentRoof(1);
    EXPECT_FALSE(SideBackTest(free, 0, 0));
    ExpectCurrentRoof(0);
}

// The object's top is at 1990, 10 mm under roof 1's floor of 2000. With (-5, 10) or (10, -5) the
// larger value 10 reaches the roof. With 9.5 it falls 0.5 short, and with two negatives no
// distance applies, so both miss.
TEST_F(RoofTest, SideAndBackTestUsesTheLargerPositiveDistance) {
    CPO_ZR* w = Place(8300130, 500, 600, 1990, 1200); // 10 mm below roof 1
    EXPECT_TRUE(SideBackTest(w, -5, 10));
    EXPECT_TRUE(SideBackTest(w, 10, -5));
    EXPECT_FALSE(SideBackTest(w, 9.5, 2));
    EXPECT_FALSE(SideBackTest(w, -20, -30));
}

// For an object at (1000, 50) with height 2200, P5 = (1000, 50, 2200), P6 = (1500, 50, 2200) and
// P8 = (1000, 650, 2200). The controller's call records an empty first argument because it has no
// object.
TEST_F(RoofTest, RoofTestsAreRecordedWithWorldPointsAndDistance) {
    platform::TestHooks::Get().callLog = true;
    CPO_ZR* w = Place(8300130, 500, 600, 2200, 1000, 50);
    ASSERT_TRUE(TopFaceTest(mc, w, 7.5));
    auto calls = platform::TestHooks::Get().CallsOf("CZrMc::RoofWithRoofIntersection");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "true");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"", "1000,50,2200", "1500,50,2200",
                                                       "1000,650,2200", "7.5"}));
    // Here d1 = 3 and d2 = 4. The object is recorded by its I(false) text as the first argument.
    ASSERT_TRUE(SideBackTest(w, 3, 4));
    calls =
        platform::TestHooks::Get().CallsOf("ClRoofTools::RoofWithRoofIntersection_SeitlichHinten");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.front(), w->I(false));
    EXPECT_EQ(calls[0].args.back(), "4");
}

// The object under roof 1 is scripted to miss, and the object at x = 20000, outside every region,
// is scripted to hit with type 7. A default ScriptedRoof reads as a miss because hit is not set.
TEST_F(RoofTest, ScriptedAnswersOverrideTheRoomPerObjectThenForAll) {
    auto& hooks = platform::TestHooks::Get();
    CPO_ZR* under = Place(8300130, 500, 600, 2200, 1200);
    CPO_ZR* free = Place(8300130, 500, 600, 2200, 20000);
    CPO_ZR* other = Place(8300130, 500, 600, 2200, 3500);
    platform::ScriptedRoof miss;
    platform::ScriptedRoof hit;
    hit.hit = true;
    hit.type = 7;
    hit.low = 4;
    hit.l[2] = 1600;
    hit.values[1] = 42;
    hooks.scriptedRoofs[under] = miss;
    hooks.scriptedRoofs[free] = hit;

    EXPECT_FALSE(SideBackTest(under, 0, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 0);
    EXPECT_TRUE(SideBackTest(free, 0, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 7);
    EXPECT_EQ(mc.RoofGetRoofLowPointType(0), 4);
    EXPECT_DOUBLE_EQ(mc.RoofGetRoof_l3(), 1600);
    double a, b, c, d;
    // With the scripted object, the values come from the script, so b is values[1] = 42.
    ClRoofTools::GetRoofValuesBasedOnRoofType(free, a, b, c, d, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(b, 42);
    // The controller's test has no object: the script of the object at that placement applies.
    EXPECT_FALSE(TopFaceTest(mc, under, 0));
    EXPECT_TRUE(TopFaceTest(mc, free, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 7);
    // An object without a script sees the room (roof 2 under it) ...
    EXPECT_TRUE(SideBackTest(other, 0, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 2);
    // ... until a script for all objects is set.
    platform::ScriptedRoof all = hit;
    all.type = 9;
    hooks.scriptedRoofAll = all;
    EXPECT_TRUE(SideBackTest(other, 0, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 9);
    EXPECT_TRUE(TopFaceTest(mc, other, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 9);
    EXPECT_FALSE(SideBackTest(under, 0, 0)); // its own script still wins
}

// The child has the same world matrix as its parent, so the controller's test, which has no
// object, matches both scripts. Scripts are added module first, yet with no running object the
// wardrobe's answer (type 1) wins. So creation order decides, not script order, until
// m_LastRunInstanceIdent names one of them.
TEST_F(RoofTest, ScriptedObjectsSharingAPlacementAreToldApartByTheRunningObject) {
    auto& hooks = platform::TestHooks::Get();
    CPO_ZR* wardrobe = Place(8300130, 500, 600, 2200, 20000);
    CPO_ZR* module = PlaceChild(wardrobe, 33, 500, 600, 2200); // same world matrix
    platform::ScriptedRoof first, second;
    first.hit = second.hit = true;
    first.type = 1;
    second.type = 2;
    hooks.scriptedRoofs[module] = second;
    hooks.scriptedRoofs[wardrobe] = first;

    ASSERT_TRUE(TopFaceTest(mc, module, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 1) << "no object running: the first created";
    GetPikrel()->m_LastRunInstanceIdent = module->GetInstanzIdent();
    ASSERT_TRUE(TopFaceTest(mc, module, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 2);
    GetPikrel()->m_LastRunInstanceIdent = wardrobe->GetInstanzIdent();
    ASSERT_TRUE(TopFaceTest(mc, wardrobe, 0));
    EXPECT_EQ(mc.RoofGetRoofType(0), 1);
}

// Only the scripted object gets the two side and back distances; the plain one gets neither
// variable. The -0.0 arguments are recorded as "0".
TEST_F(RoofTest, RoofDistancesAreWrittenOnlyWhenScripted) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    CPO_ZR* plain = Place(8300130, 500, 600, 2200);
    CPO_ZR* scripted = Place(8300130, 500, 600, 2200, 600);
    hooks.scriptedRoofDistances[scripted] = {12.5, 30.0};
    for (CPO_ZR* o : {plain, scripted})
        ClRoofTools::SetRoofDistancePerpendicularToSideAndBack(o, -0.0, -0.0, "", -1);
    EXPECT_FALSE(plain->HasDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D));
    EXPECT_FALSE(plain->HasDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D));
    EXPECT_DOUBLE_EQ(scripted->GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0), 12.5);
    EXPECT_DOUBLE_EQ(scripted->GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0), 30.0);
    auto calls = hooks.CallsOf("ClRoofTools::SetRoofDistancePerpendicularToSideAndBack");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{plain->I(false), "0", "0", "", "-1"}));

    CZrVectorString guids;
    guids.Add(plain->GetGUID());
    guids.Add(scripted->GetGUID());
    // The recorded GUID list is the two GUIDs joined by ";", and 15.0 is recorded as "15".
    ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs(plain, guids, "DT", 15.0, 15.1);
    calls = hooks.CallsOf("ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{plain->I(false),
                                                       plain->GetGUID() + ";" + scripted->GetGUID(),
                                                       "DT", "15", "15.1"}));
}

} // namespace
} // namespace rows_test

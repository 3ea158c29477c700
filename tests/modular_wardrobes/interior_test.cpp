// The interior fittings of a module: the interior height under a sloped ceiling low at a side or
// at the back, the interior assembly named by width and depth, and the fitting slides rebuilt
// when the height under the ceiling changes.
#include "module_scene.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "modular_wardrobes/BrakvelModularComponentCodes.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

class Interior : public ModuleScene {
protected:
    // An interior 800 x 560 x 1900 at height z, named name, below a module of a 2200 mm high
    // VQ10 wardrobe; the module's height under the roof is unten.
    CPO_ZR* Make(const std::string& name = "innen_x", double z = 0, double unten = 300) {
        po = Wardrobe("VQ10", "ct_schra_dt", 0, 800, 600, 2200);
        module = scene.child(po, AUFRUF_MODUL.main, 1, 9200)
                     .dim(800, 600, 2200)
                     .key(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK)
                     .feature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, unten);
        CPO_ZR* i = Library(module, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG, 30, 0, 800,
                            560, 1900);
        i->SetPos(0, 0, z);
        i->AddString(VAR_ZR_TEIL_BG_S, name, true);
        return i;
    }
    void Range(const std::string& table, const std::string& value, double aMax = 9999,
               double bMax = 9999) {
        scene.row("range2", {{"programme", ""},
                             {"name", table},
                             {"seq", "1"},
                             {"a_min", "0"},
                             {"a_max", Zr2String(aMax)},
                             {"b_min", "0"},
                             {"b_max", Zr2String(bMax)},
                             {"value", value}});
    }
    // A back panel behind the interior whose height the catalogue gives as dz.
    CPO_ZR* BackPanel(double dz) {
        CPO_ZR* back = scene.child(module, 40, 0, 9500)
                           .dim(800, 16, 2200)
                           .pos(0, 600, 0)
                           .feature(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D, dz);
        CClPolygonHelper::MakeContactpolyQuader11(
            back, 0, 0, 0, 800, 16, 2200, CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, 63, false, false);
        return back;
    }
    static double CallHeight(const CPO_ZR* i) {
        const CPO_ZR* c = At(i, AUFRUF_BG_STANDARD);
        return c ? c->GetDimZ() : -1;
    }

    CPO_ZR* po = nullptr;
    CPO_ZR* module = nullptr;
};

TEST_F(Interior, OutsideAnyCeilingItKeepsItsOwnHeight) {
    NoRoof();
    Range("SchrankHoehe", "H22");
    CPO_ZR* i = Make();
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innen_x");
    EXPECT_DOUBLE_EQ(CallHeight(i), 1900);
    EXPECT_DOUBLE_EQ(i->GetDoubleLocal(VAR_BRAKVEL_INNEN_HOEHE_D, 0), 1900);
    EXPECT_DOUBLE_EQ(i->GetDoubleLocal(VAR_BRAKVEL_INNEN_ROOF_HOEHE_D, -1), 0);
    EXPECT_EQ(po->GetStringLocal(VAR_BRAKVEL_SCHRANK_HOEHE_S, ""), "H22");
    EXPECT_FALSE(i->HasDouble(VAR_BRAKVEL_SCHRANK_OFFSET_DZ_D));
    EXPECT_TRUE(i->ChildRunRequested());
}

TEST_F(Interior, ARoofLowAtASideEndsTheInteriorBelowTheModulesHeightUnderIt) {
    scene.ctp(CTP_ZR_ROOF_STANDARD_DISTANCE_PERPENDICULAR_TO_BACK_D, "", "", "10");
    Range("offset_schrank_dz", "35");
    for (long low : {ROOF_ZR_TIEFPUNKT_8, ROOF_ZR_TIEFPUNKT_2}) {
        RoofForAll(ROOF_ZR_TYP_1, low);
        CPO_ZR* i = Make();
        i->Run();
        // 2200 - (300 + 79 + 38 + 10 + 50)
        EXPECT_DOUBLE_EQ(CallHeight(i), 1723) << low;
        EXPECT_DOUBLE_EQ(i->GetDoubleLocal(VAR_BRAKVEL_INNEN_HOEHE_D, 0), 1723);
        EXPECT_FALSE(i->HasDouble(VAR_BRAKVEL_SCHRANK_OFFSET_DZ_D)); // only at the back
    }
}

TEST_F(Interior, ARoofLowAtTheBackEndsTheInteriorAtTheBackPanel) {
    RoofForAll(ROOF_ZR_TYP_1, ROOF_ZR_TIEFPUNKT_4);
    Range("offset_schrank_dz", "35");
    struct Case {
        double z;
        double expected;
    };
    for (const Case& c : {Case{0, 1500}, Case{100, 1500}, Case{100.5, 1579}}) {
        CPO_ZR* i = Make("innen_x", c.z);
        BackPanel(1500);
        i->Run();
        EXPECT_DOUBLE_EQ(CallHeight(i), c.expected) << c.z;
        EXPECT_DOUBLE_EQ(i->GetDoubleLocal(VAR_BRAKVEL_SCHRANK_OFFSET_DZ_D, 0), 35);
    }
    // No back panel within the depth: the own height.
    CPO_ZR* i = Make();
    po->SetPos(5000, 0, 0); // away from the panels above
    i->Run();
    EXPECT_DOUBLE_EQ(CallHeight(i), 1900);
}

TEST_F(Interior, NamesTheInteriorByWidthModuleInteriorAndDepth) {
    NoRoof();
    // The first value of both lookups is 1.0, the second the width or the depth.
    Range("innenausstattung_be", "B80", 1.5, 900);
    Range("innenausstattung_be_dy", "T56", 1.5, 600);
    Range("innen_x_dy", "T56", 1.5, 600);
    CPO_ZR* i = Make("innenausstattung_be");
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innenausstattung_be_B80_T56");

    i = Make("innenausstattung_be");
    module->AddString(VAR_BRAKVEL_MODUL_INNEN_BG_S, "WB", true);
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innenausstattung_be_B80_WB_T56");

    i = Make("innen_x"); // not one of the standard interiors: no width part
    module->AddString(VAR_BRAKVEL_MODUL_INNEN_BG_S, "WB", true);
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innen_x_T56");
}

TEST_F(Interior, AChangedHeightUnderABackRoofRebuildsTheFittingSlides) {
    RoofForAll(ROOF_ZR_TYP_1, ROOF_ZR_TIEFPUNKT_4);
    CPO_ZR* i = Make("innen_x", 0, 250);
    CPO_ZR* slide = scene.child(i, 200, 0, CLASSID_ZR_FITTING).key(CLASSID_ZR_FITTING);
    CZrMcHost& mc = scene.mc();
    const long resets = mc.GetSearchLODistanceList().GetResetCount();
    platform::GetSinks().journal.clear();

    i->Run(); // the height under the roof changes from none to 250
    EXPECT_DOUBLE_EQ(i->GetDoubleLocal(VAR_BRAKVEL_INNEN_ROOF_HOEHE_D, 0), 250);
    EXPECT_TRUE(slide->IsMarkedForDeletion());
    EXPECT_EQ(slide->GetBaseRunCount(), 1);
    EXPECT_EQ(i->F_GS(FN_BRAKVEL_FITTING_DEFAULT_DS_S, "?"), "_DS");
    EXPECT_EQ(mc.GetSearchLODistanceList().GetResetCount(), resets + 1);
    ASSERT_EQ(platform::GetSinks().journal.size(), 1u);
    EXPECT_EQ(platform::GetSinks().journal[0].text, "Hallo_Welt");
    EXPECT_EQ(platform::GetSinks().journal[0].instanceId, i->GetInstanzIdent());
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innen_x");

    slide->SetDeleteThisLoNextRunFromParentOrCheckToDo(false);
    i->Run(); // unchanged: the "_DS" form once, then the suffix is cleared
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innen_x_DS");
    EXPECT_FALSE(slide->IsMarkedForDeletion());
    EXPECT_EQ(slide->GetBaseRunCount(), 1);
    EXPECT_EQ(i->F_GS(FN_BRAKVEL_FITTING_DEFAULT_DS_S, "?"), "");
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "innen_x");

    module->F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 260); // changed again: rebuilt again
    i->Run();
    EXPECT_EQ(slide->GetBaseRunCount(), 2);
}

TEST_F(Interior, FittingSlidesStayUnderASideRoofOrWhileDroppedUnchanged) {
    RoofForAll(ROOF_ZR_TYP_1, ROOF_ZR_TIEFPUNKT_8);
    CPO_ZR* i = Make("innen_x", 0, 250);
    CPO_ZR* slide = scene.child(i, 200, 0, CLASSID_ZR_FITTING).key(CLASSID_ZR_FITTING);
    i->Run();
    EXPECT_DOUBLE_EQ(i->GetDoubleLocal(VAR_BRAKVEL_INNEN_ROOF_HOEHE_D, 0), 250);
    EXPECT_EQ(slide->GetBaseRunCount(), 0);

    RoofForAll(ROOF_ZR_TYP_1, ROOF_ZR_TIEFPUNKT_4);
    CZrMcHost& mc = scene.mc();
    mc.SetDropState(po, nullptr, CZrPoint());
    const long resets = mc.GetSearchLODistanceList().GetResetCount();
    i->Run(); // dropped, height unchanged
    EXPECT_EQ(mc.GetSearchLODistanceList().GetResetCount(), resets);
    module->F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 270);
    i->Run(); // dropped, height changed
    EXPECT_EQ(slide->GetBaseRunCount(), 1);
    mc.ClearDropState();
}

TEST_F(Interior, WithoutItsAssemblyCallOrWardrobeItStops) {
    NoRoof();
    CPO_ZR* i = Make();
    NoChildAt(i, AUFRUF_BG_STANDARD);
    i->Run();
    EXPECT_FALSE(i->ChildRunRequested());
    EXPECT_FALSE(i->HasDouble(VAR_BRAKVEL_INNEN_ROOF_HOEHE_D)); // no slide update either

    CPO_ZR* loose = scene.addGeneric(9300, false).dim(500, 500, 2000);
    CPO_ZR* alone =
        Library(loose, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG, 30, 0, 800, 560, 1900);
    alone->AddString(VAR_ZR_TEIL_BG_S, "innen_x", true);
    alone->Run();
    EXPECT_TRUE(alone->GetChildren().empty());
    EXPECT_FALSE(alone->ChildRunRequested());
}

} // namespace
} // namespace modultest

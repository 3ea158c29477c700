// The carcass module: its carcass and front assemblies by place, hinge and drawer fronts, the
// depth shortening, the cut under a sloped ceiling with its roof code, the admission test with
// the handle offset, the stored front while a planning is opened, and the light.
#include "module_scene.h"
#include "recorded_calls.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/Catalog.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modultest {
namespace {

const ChildSlot kFirst = AUFRUF_BG_KORPUS_ERSTES_MODUL;
const ChildSlot kMiddle = AUFRUF_BG_KORPUS_MITTLERES_MODUL;
const ChildSlot kLast = AUFRUF_BG_KORPUS_LETZTES_MODUL;
const ChildSlot kFront = AUFRUF_BG_MODUL_FRONT;

class Module : public ModuleScene {
protected:
    // Module i of n, width dx, below a wardrobe of programme prog and construction type ct; the
    // hinge and drawer-front codes given; run counter 2 (the planning is open).
    CPO_ZR* Make(long i, long n, double dx = 800, const std::string& hinge = "D",
                 const std::string& drawerFronts = "0Z", const std::string& prog = "VQ10",
                 const std::string& ct = "ct_schra_dt", double dz = 2200) {
        if (!po)
            po = Wardrobe(prog, ct, 0, 2400, 600, dz);
        po->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, n, true);
        CPO_ZR* m = Library(po, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, AUFRUF_MODUL.main, i, dx,
                            600, dz);
        m->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, i, true);
        m->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
        m->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, drawerFronts, true);
        m->SetRunCounter(2);
        return m;
    }
    // A handle below module m with the height and position its own recompute hands on.
    CPO_ZR* Handle(CPO_ZR* m, double dz, double posZ) {
        CPO_ZR* h = scene.child(m, 77, 0, 9100)
                        .key(CLASSID_BRAKVEL_CL_GRIFF)
                        .feature(FN_BRAKVEL_GRIFF_DZ_D, dz)
                        .feature(FN_BRAKVEL_GRIFF_POSZ_D, posZ);
        return h;
    }
    // The catalogue allows the wardrobe's construction type under a sloped ceiling.
    void Allowed(const std::string& ct = "ct_schra_dt") {
        scene.ctp(CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L, ct, "0", "1");
    }
    static double Height(const CPO_ZR* o, const ChildSlot& s) {
        const CPO_ZR* c = At(o, s);
        return c ? c->GetDimZ() : -1;
    }

    CPO_ZR* po = nullptr;
};

// The module and the interior light, made through the entry point.
TEST_F(Module, NewObjectsCarryTheirClassAndMaker) {
    const std::vector<std::pair<long, std::string>> classes = {
        {CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK"},
        {CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG, "C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG"}};
    for (const auto& [classId, type] : classes) {
        SCOPED_TRACE(type);
        plugintest::PluginObject o = plugintest::CreateThroughEntry(classId);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetTypeText(), type);
        EXPECT_TRUE(o->IfIsKey(classId));
        EXPECT_EQ(o->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
    }
}

// Three modules in a row without a ceiling: side carcass, side carcass, base carcass; each with
// its front and its light, no roof values.
TEST_F(Module, ModulesOfARowCallTheCarcassOfTheirPlace) {
    CPO_ZR* first = Make(1, 3);
    CPO_ZR* middle = Make(2, 3, 800, "D_R");
    CPO_ZR* last = Make(3, 3, 600, "L");
    for (CPO_ZR* m : {first, middle, last})
        m->Run();

    EXPECT_EQ(Assembly(first, kFirst), "korpus_ms_re");
    EXPECT_EQ(At(first, kMiddle), nullptr);
    EXPECT_EQ(At(first, kLast), nullptr);
    EXPECT_EQ(Assembly(middle, kMiddle), "D_R_korpus_ms_re_800");
    EXPECT_EQ(Assembly(last, kLast), "korpus");
    EXPECT_EQ(Assembly(first, kFront), "DT_LR");
    EXPECT_EQ(Assembly(middle, kFront), "DT_LR_DT_R");
    EXPECT_EQ(Assembly(last, kFront), "DT_L");
    EXPECT_EQ(Height(first, kFront), 2200);

    for (CPO_ZR* m : {first, middle, last}) {
        CPO_ZR* light = At(m, AUFRUF_BELEUCHTUNG);
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->GetClassId(), CLASSID_BRAKVEL_CL_BELEUCHTUNG);
        EXPECT_EQ(light->GetDimX(), m->GetDimX());
        EXPECT_EQ(light->GetDimZ(), 2200);
        EXPECT_TRUE(m->IfIsKey(KEY_ZR_ROOF_OBJEKT));
        EXPECT_FALSE(m->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D));
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D));
        EXPECT_EQ(At(m, AUFRUF_POS_HOEHE), nullptr);
        EXPECT_TRUE(m->GetRedBoxEntries().empty());
        EXPECT_TRUE(m->ChildRunRequested());
    }
}

// An index outside 1 to the count (a module left over from a wider division, or none set) is no
// place in the row: no carcass at all, the front and light still come.
TEST_F(Module, AModuleOutsideTheRowCallsNoCarcass) {
    for (long index : {3L, 0L}) {
        SCOPED_TRACE(index);
        po = nullptr;
        CPO_ZR* m = Make(index, 2);
        m->Run();
        EXPECT_EQ(At(m, kFirst), nullptr);
        EXPECT_EQ(At(m, kMiddle), nullptr);
        EXPECT_EQ(At(m, kLast), nullptr);
        EXPECT_NE(At(m, kFront), nullptr);
        EXPECT_NE(At(m, AUFRUF_BELEUCHTUNG), nullptr);
    }
}

TEST_F(Module, ASingleModuleTakesTheBaseCarcass) {
    CPO_ZR* m = Make(1, 1, 600, "GL_GR");
    m->Run();
    EXPECT_EQ(Assembly(m, kLast), "GL_GR_korpus_600");
    EXPECT_EQ(At(m, kFirst), nullptr);
    EXPECT_EQ(Assembly(m, kFront), "GT_L_GT_R");
}

// Carcass names by construction type, and the fronts by hinge code (an unknown code keeps the
// double door).
TEST_F(Module, CarcassNamesFollowTheConstructionType) {
    struct Case {
        std::string ct, hinge, carcass, front;
    };
    const std::vector<Case> cases = {
        {"ct_schra_dt_roof", "D", "korpus_roof", "DT_LR"},
        {"ct_schra_dt_roof", "D_D", "D_D_korpus_roof_600", "DT_LR_DT_LR"},
        {"ct_schra_dt", "D21", "korpus", "DT21_LR"},
        {"ct_schra_dt", "GR", "korpus", "GT_R"},
        {"ct_schra_dt", "GL_R", "GL_R_korpus_600", "GT_L_DT_R"},
        {"ct_schra_dt", "X9", "korpus", "DT_LR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ct + " " + c.hinge);
        po = nullptr;
        CPO_ZR* m = Make(1, 1, 600, c.hinge, "0Z", "VQ10", c.ct);
        m->Run();
        EXPECT_EQ(Assembly(m, kLast), c.carcass);
        EXPECT_EQ(Assembly(m, kFront), c.front);
    }
}

TEST_F(Module, ASlidingDoorModuleHasNoFrontButItsLight) {
    CPO_ZR* m = Make(1, 2, 600, "D_R", "2", "VQ30", "ct_schra_sts");
    m->Run();
    EXPECT_EQ(Assembly(m, kFirst), "D_R_sts_korpus_ms_re_600");
    EXPECT_EQ(At(m, kFront), nullptr);
    EXPECT_NE(At(m, AUFRUF_BELEUCHTUNG), nullptr);
    EXPECT_FALSE(m->HasLocalFeature(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S));
}

// The drawer-front part: named by the range table when it has a row, else the code itself; an
// empty code still adds the "_".
TEST_F(Module, DrawerFrontsNameThePartOfTheFrontCall) {
    scene.row("range2", {{"programme", ""},
                         {"name", "anzahl_front_sk"},
                         {"seq", "1"},
                         {"a_min", "1"},
                         {"a_max", "1"},
                         {"b_min", "0"},
                         {"b_max", "2000"},
                         {"value", "2SK_niedrig"}});
    CPO_ZR* low = Make(1, 3, 600, "D", "2", "VQ10", "ct_schra_dt", 1800);
    CPO_ZR* high = Make(2, 3, 600, "D", "2", "VQ10", "ct_schra_dt", 2200);
    CPO_ZR* none = Make(3, 3, 600, "R", "");
    for (CPO_ZR* m : {low, high, none})
        m->Run();
    EXPECT_EQ(Assembly(low, kFront), "DT_LR_2SK_niedrig");
    EXPECT_EQ(Assembly(high, kFront), "DT_LR_2");
    EXPECT_EQ(Assembly(none, kFront), "DT_R_");
}

// The depth shortening is ordered only with the switch on, an article, and a depth more than
// 2 mm from the wardrobe's standard depth.
TEST_F(Module, DepthShorteningNeedsSwitchArticleAndDifference) {
    struct Case {
        std::string onOff, article;
        double depth;
        bool ordered;
    };
    const std::vector<Case> cases = {
        {"ON", "TK1", 500, true},   {"ON", "TK1", 598, false}, {"ON", "TK1", 597.9, true},
        {"OFF", "TK1", 500, false}, {"ON", "", 500, false},
    };
    long i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onOff + " " + c.article + " " + std::to_string(c.depth));
        platform::GetCatalog().Clear();
        scene.ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "proginfo", "VQ10", c.onOff);
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_MODUL_DY_S, "proginfo", "", c.article);
        po = nullptr;
        CPO_ZR* m = Make(++i, 9);
        po->AddDouble(VAR_ZR_DY_STANDARD_D, 600, true);
        m->SetDimY(c.depth);
        m->Run();
        if (c.ordered) {
            EXPECT_EQ(PosText(m, AUFRUF_POS_TIEFE), "weissTK1");
            EXPECT_EQ(PosKind(m, AUFRUF_POS_TIEFE), 1);
        } else {
            EXPECT_EQ(At(m, AUFRUF_POS_TIEFE), nullptr);
        }
    }
}

// A back low point cuts the module; the roof code follows the programme as stored and the width.
TEST_F(Module, ABackLowPointCutsTheModuleAndOrdersTheRoofCode) {
    RoofForAll(1, 4, 1800, 1000, 1600);
    struct Case {
        std::string prog;
        double dx;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"VQ10", 800, "weissD51"}, {"VQ50", 600, "weissD01"}, {"VQ50", 450, "weissD01"},
        {"VQ50", 500, "weissD02"}, {"VQ50", 700, "weissD03"}, {"VQ50", 900, "weissD04"},
        {"vq50", 600, "weiss"},    {"MEVR", 800, "weiss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prog + " " + std::to_string(c.dx));
        po = nullptr;
        CPO_ZR* m = Make(1, 1, c.dx, "D", "0Z", c.prog, "ct_schra_dt", 2300);
        m->Run();
        // 2300 - (1800 + 110) = 390, down to the 16 mm raster.
        EXPECT_TRUE(m->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
        EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, 0), 384);
        EXPECT_EQ(PosText(m, AUFRUF_POS_HOEHE), c.text);
        EXPECT_EQ(PosKind(m, AUFRUF_POS_HOEHE), 1);
        EXPECT_EQ(Height(m, AUFRUF_POS_HOEHE), 384);
        EXPECT_EQ(Height(m, kLast), 384);
        EXPECT_EQ(Height(m, kFront), 384);
        EXPECT_EQ(At(m, AUFRUF_BELEUCHTUNG)->GetDimZ(), 384);
        EXPECT_EQ(m->GetLongLocal(VAR_ZR_ROOF_TYP_L, 0), 1);
        EXPECT_EQ(m->GetLongLocal(VAR_ZR_ROOF_TIEFSTER_PUNKT_L, 0), 4);
        EXPECT_TRUE(m->GetRedBoxEntries().empty());
    }
}

// A roof low on the left (8) turns the doors to the right and lowers the module by l2, without
// a roof code; low on the right (2) by l1; a low front (1) by l4.
TEST_F(Module, SideLowPointsLowerTheModuleWithoutRoofCode) {
    struct Case {
        long type, low;
        std::string hinge, front;
        double height;
    };
    const std::vector<Case> cases = {
        {1, 8, "R", "DT_R", 2200 - 300},  {1, 2, "L", "DT_L", 2200 - 200},
        {1, 1, "D", "DT_LR", 2200 - 500}, {2, 1, "D", "DT_LR", 2200 - 500},
        {2, 8, "R", "DT_R", 2200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.low));
        RoofForAll(c.type, c.low, 200, 300, 400, 500);
        po = nullptr;
        CPO_ZR* m = Make(1, 1, 600, "D");
        m->Run();
        EXPECT_EQ(m->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), c.hinge);
        EXPECT_EQ(Assembly(m, kFront), c.front);
        EXPECT_EQ(Height(m, kFront), c.height);
        EXPECT_FALSE(m->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
        EXPECT_EQ(At(m, AUFRUF_POS_HOEHE), nullptr);
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D));
        EXPECT_TRUE(m->GetRedBoxEntries().empty());
    }
}

// A low front under another roof type keeps the roof distance; a roof that would leave no
// height cuts nothing.
TEST_F(Module, CutHeightsKeepTheDistanceAndNeverGoBelowTheFloor) {
    RoofForAll(2, 1, 0, 0, 0, 500);
    CPO_ZR* m = Make(1, 1);
    m->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 40, true);
    m->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 30, true);
    m->Run();
    EXPECT_EQ(Height(m, kFront), 2200 - 500 + 30);

    RoofForAll(1, 8, 0, 2500, 0, 0);
    po = nullptr;
    CPO_ZR* deep = Make(1, 1);
    deep->Run();
    EXPECT_EQ(Height(deep, kFront), 2200);
    EXPECT_EQ(deep->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "R");
}

// A back low point under a roof of type 2: a cut width above 0 lowers the module; one not above
// 0, or not finite at all (a roof angle of 0 degrees), leaves the full height, and either way
// the module is coded for the roof at its height on the 16 mm raster, without a message.
TEST_F(Module, AType2BackLowPointCodesTheModuleWhateverTheCutWidth) {
    struct Case {
        const char* name;
        double l1, l2, distance;
        double height;
    };
    const std::vector<Case> cases = {
        // (110 - (600 - 1000)) sin45 / sin45 = 510: 2200 - 510 = 1690, down to 1680.
        {"cut above 0", 1000, 1000, 0, 1680},
        // 110 - (600 - 400) = -90: the roof stays clear of the back edge.
        {"cut not above 0", 400, 400, 0, 2192},
        {"cut not finite", 0, 0, 500, 2192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofForAll(2, 4, c.l1, c.l2);
        po = nullptr;
        CPO_ZR* m = Make(1, 1, 800);
        m->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, c.distance, true);
        m->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, c.distance, true);
        m->Run();
        EXPECT_TRUE(m->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
        EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, 0), c.height);
        EXPECT_EQ(PosText(m, AUFRUF_POS_HOEHE), "weissD51");
        EXPECT_EQ(Height(m, AUFRUF_POS_HOEHE), c.height);
        EXPECT_EQ(Height(m, kLast), c.height);
        EXPECT_TRUE(m->GetRedBoxEntries().empty());
    }
}

// The row tools are told the module's recompute and, for each of their two calls, the source
// line that call stands on.
TEST_F(Module, EachRowToolCallNamesItsOwnSourceLine) {
    platform::TestHooks::Get().callLog = true;
    RoofForAll(1, 4, 1800, 1000, 1600);
    CPO_ZR* m = Make(1, 1);
    m->Run();
    const std::string file = "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK.cpp";
    const auto enter = recorded::Of<recorded::RowJoin>();
    const auto members = recorded::Of<recorded::RowMembers>();
    ASSERT_FALSE(enter.empty());
    ASSERT_FALSE(members.empty());
    EXPECT_EQ(enter.back().Caller(), "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::Run");
    EXPECT_EQ(enter.back().Line(),
              std::to_string(plugintest::SourceLineOf(file, "EnterRoofRangeIn(*this")));
    EXPECT_EQ(members.back().Caller(), "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::Run");
    EXPECT_EQ(members.back().Line(),
              std::to_string(plugintest::SourceLineOf(file, "SetRoofParamsOverRow(*this")));
    EXPECT_NE(enter.back().Line(), members.back().Line());
}

// The admission test asks the side-and-back roof test with the module's own roof distances, not
// the ones its wardrobe holds.
TEST_F(Module, TheAdmissionTestTakesTheModulesOwnRoofDistances) {
    platform::TestHooks::Get().callLog = true;
    Allowed();
    RoofForAll(1, 0);
    const struct {
        double side, back; // on the module; 0: none of its own
        const char* asked; // the larger of the two, as the roof test is told it
    } faelle[] = {{0, 0, "0"}, {25, 10, "25"}, {10, 35, "35"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.asked);
        po = nullptr;
        CPO_ZR* m = Make(1, 1);
        po->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 70, true);
        po->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 60, true);
        if (f.side > 0)
            m->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, f.side, true);
        if (f.back > 0)
            m->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, f.back, true);
        platform::TestHooks::Get().calls.clear();
        m->Run();
        const auto asked = recorded::Of<recorded::RoofProbe>(recorded::RoofProbe::kSideAndBack);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Distance(), f.asked);
    }
}

// A module that must stand under a sloped ceiling but does not: the message, no handle offset.
TEST_F(Module, AnAllowedModuleOutsideTheCeilingIsTold) {
    Allowed();
    CPO_ZR* m = Make(1, 1);
    m->Run();
    EXPECT_EQ(Messages(m, "ModulMussInDachschraege"), 1);
    EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D));
    EXPECT_FALSE(m->HasLocalFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D));
    EXPECT_NE(At(m, kFront), nullptr);
}

// Under the ceiling: the height under the roof and the handle offset of a low front.
TEST_F(Module, TheAdmissionTestShiftsTheHandlesOfALowFront) {
    Allowed();
    struct Case {
        long type;
        double height, b, c, offset, unten;
    };
    const std::vector<Case> cases = {
        // 1500 - (300 + 200) = 1000 < 1104: -(1000 - 800) - (100 * 0.5 + 50).
        {1, 1500, 300, 200, -300, 500},
        // 2200 - 500 = 1700 is high enough.
        {1, 2200, 300, 200, 0, 500},
        // Roof type 2: the height under the roof is the second value; no reference height.
        {2, 1500, 700, 200, 0, 700},
        // Other roof types: nothing under the roof.
        {3, 1500, 700, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.height));
        RoofForAll(c.type, 0, 0, 0, 0, 0, 0, c.b, c.c, 0);
        po = nullptr;
        CPO_ZR* m = Make(1, 1, 600, "D", "0Z", "VQ10", "ct_schra_dt", c.height);
        Handle(m, 100, 800);
        m->Run();
        EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, 99), c.offset);
        EXPECT_EQ(m->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, -1, 0, false, false), c.unten);
        EXPECT_TRUE(m->GetRedBoxEntries().empty());
    }
}

// A minimum height above 1 mm replaces the handle search: the message when the room under the
// roof is lower; the offset is reckoned without handle height and position.
TEST_F(Module, AMinimumHeightIsCheckedInsteadOfShiftingHandles) {
    Allowed();
    scene.ctp(CTP_BRAKVEL_DACHSCHRAEGE_MINDESTHOEHE_D, "", "", "1800");
    RoofForAll(1, 0, 0, 0, 0, 0, 0, 300, 200, 0);
    CPO_ZR* m = Make(1, 1, 600, "D", "0Z", "VQ10", "ct_schra_dt", 1500);
    Handle(m, 100, 800);
    m->Run();
    EXPECT_EQ(Messages(m, "DachschraegenMindesthoeheUnterschritten"), 1);
    // -(1000 - 0) - (0 * 0.5 + 50).
    EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, 99), -1050);
}

// A back low point shifts the handles by the cut height, whatever the admission test says.
TEST_F(Module, ABackLowPointShiftsTheHandlesByTheCut) {
    RoofForAll(1, 4, 400, 1000, 1600);
    CPO_ZR* m = Make(1, 1, 600, "D", "0Z", "VQ10", "ct_schra_dt", 1500);
    Handle(m, 100, 800);
    m->Run();
    // Cut 1500 - (400 + 110) = 990: -(990 - 800) - 100.
    EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, 99), -290);
    EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, 0), 976);
}

// Leaving the ceiling removes what the cut wrote.
TEST_F(Module, AModuleLeavingTheCeilingLosesItsRoofValues) {
    RoofForAll(1, 4, 1800, 1000, 1600);
    CPO_ZR* m = Make(1, 1, 800, "D", "0Z", "VQ10", "ct_schra_dt", 2300);
    m->Run();
    ASSERT_TRUE(m->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
    NoRoof();
    m->Run();
    EXPECT_FALSE(m->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
    EXPECT_FALSE(m->HasLong(VAR_ZR_ROOF_TYP_L));
    EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D));
    EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D));
    EXPECT_EQ(Height(m, kFront), 2300);
}

// While the planning is being opened the stored front and height are taken; from the second run
// on the computed ones are stored.
TEST_F(Module, TheStoredFrontHoldsWhileThePlanningOpens) {
    CPO_ZR* m = Make(1, 1, 600, "D");
    m->F_SS(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S, "DT_ALT");
    m->F_SD(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_DZ_D, 1234.0);
    m->SetRunCounter(1);
    m->Run();
    EXPECT_EQ(Assembly(m, kFront), "DT_ALT");
    EXPECT_EQ(Height(m, kFront), 1234);
    EXPECT_EQ(At(m, AUFRUF_BELEUCHTUNG)->GetDimZ(), 1234);

    m->SetRunCounter(2);
    m->Run();
    EXPECT_EQ(Assembly(m, kFront), "DT_LR");
    EXPECT_EQ(Height(m, kFront), 2200);
    EXPECT_EQ(m->F_GS(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S, "", 0, false, false),
              "DT_LR");
    EXPECT_EQ(m->F_GD(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_DZ_D, 0, 0, false, false), 2200);

    // Nothing stored yet: the computed front.
    po = nullptr;
    CPO_ZR* fresh = Make(1, 1, 600, "R");
    fresh->SetRunCounter(1);
    fresh->Run();
    EXPECT_EQ(Assembly(fresh, kFront), "DT_R");
    EXPECT_EQ(Height(fresh, kFront), 2200);
    EXPECT_FALSE(fresh->HasLocalFeature(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S));
}

TEST_F(Module, WithoutAWardrobeTheModuleBuildsNothing) {
    CPO_ZR* call = scene.addGeneric(CLASSID_ZR_BG_AUFRUF, false);
    CPO_ZR* m = Library(call, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, 1, 0, 600, 600, 2200);
    ASSERT_NE(m, nullptr);
    m->Run();
    EXPECT_FALSE(m->ChildRunRequested());
    EXPECT_EQ(At(m, AUFRUF_BELEUCHTUNG), nullptr);
    EXPECT_EQ(At(m, kFront), nullptr);
}

// A child the scene controller does not give skips only its own values.
TEST_F(Module, AMissingChildSkipsOnlyItself) {
    CPO_ZR* m = Make(1, 1);
    NoChildAt(m, kFront);
    NoChildAt(m, AUFRUF_BELEUCHTUNG);
    m->Run();
    EXPECT_EQ(At(m, kFront), nullptr);
    EXPECT_EQ(Assembly(m, kLast), "korpus");
    EXPECT_TRUE(m->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(Module, AFailingLookupIsCaughtInTheModulesFrame) {
    CPO_ZR* m = Make(1, 1);
    platform::ThrowSpec failure;
    failure.standard = false;
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue", failure);
    m->Run();
    EXPECT_FALSE(m->ChildRunRequested());
    ASSERT_FALSE(platform::GetSinks().trace.empty());
    const auto& line = platform::GetSinks().trace.back();
    EXPECT_EQ(line.func, "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::Run");
    EXPECT_EQ(line.text.rfind("CATCH: unknown", 0), 0u);
}

// Through the host: a wardrobe divided into modules by the module division; the host
// recomputes the modules with the wardrobe's children.
TEST_F(Module, TheHostRecomputesTheModulesOfADividedWardrobe) {
    po = Wardrobe("VQ10", "ct_schra_dt", 0, 1400, 600, 2200);
    po->AddString(VAR_ZR_ARTIKELNR_S, "S2", true);
    auto list = [&](long entry, const std::vector<std::string>& values) {
        long seq = 0;
        for (const std::string& v : values)
            scene.row("ap_list", {{"manufacturer", "brakvel"},
                                  {"programme", "VQ10"},
                                  {"article", "S2"},
                                  {"entry", std::to_string(entry)},
                                  {"seq", std::to_string(++seq)},
                                  {"value", v}});
    };
    list(AP_ZR_MODUL_BREITEN, {"600", "800"});
    list(AP_ZR_MODUL_ANSCHLAG, {"L", "D_R"});
    list(AP_ZR_MODUL_ANZAHL_FRONT_SK, {"0Z", "0Z"});
    ASSERT_TRUE(GetBrakvelUtil()->AufTeilungsModul(po));
    scene.pass(3);

    CPO_ZR* first = At(po, AUFRUF_MODUL.WithIndex(1));
    CPO_ZR* second = At(po, AUFRUF_MODUL.WithIndex(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Assembly(first, kFirst), "korpus_ms_re");
    EXPECT_EQ(Assembly(first, kFront), "DT_L");
    EXPECT_EQ(Assembly(second, kLast), "D_R_korpus_800");
    EXPECT_EQ(Assembly(second, kFront), "DT_LR_DT_R");
    EXPECT_EQ(second->F_GS(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S, "", 0, false, false),
              "DT_LR_DT_R");
    CPO_ZR* light = At(second, AUFRUF_BELEUCHTUNG);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetTypeText(), "C_BRAKVEL_CL_BELEUCHTUNG");
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

} // namespace
} // namespace modultest

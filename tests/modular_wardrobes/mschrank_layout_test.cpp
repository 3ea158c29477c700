// The module layout of the modular hinged-door wardrobe in its recompute: the modules from the
// AP lists with their records, widths from the special-width table, a module the controller
// does not give, the construction types that are laid out, the ceiling test's messages, the
// top board of a wardrobe made for the slope and the sloped-ceiling production in its place.
#include "mschrank_scene.h"
#include "recorded_calls.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelSpecialWidthTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modultest {
namespace {

using brakvel_da::SpecialWidthValues;

class MschrankLayout : public MschrankScene {
protected:
    MschrankLayout() { SideThicknesses(); }

    // The wardrobe recomputed once by the host, in a session that has not yet opened the
    // planning (no special width, no cut features).
    void Recompute(CPO_ZR* w) {
        w->SetRunCounter(0);
        scene.recompute(w);
    }

    static CPO_ZR* ModuleAt(CPO_ZR* w, long i) {
        const ChildSlot slot = AUFRUF_MODUL.WithIndex(i);
        return w->CheckIfChildIsBorn(slot.main, slot.index);
    }
    static CPO_ZR* TopBoard(CPO_ZR* w) { return w->CheckIfChildIsBorn(61513, 6513); }
};

TEST_F(MschrankLayout, ModulesStandFromTheOuterSideWithTheirRecords) {
    ApList(AP_ZR_MODUL_BREITEN, {"500", "600"});
    ApList(AP_ZR_MODUL_ANSCHLAG, {"L", "D"});
    ApList(AP_ZR_MODUL_FRONT_TYP, {"", "T2"});
    ApList(AP_ZR_MODUL_ANZAHL_FRONT_SK, {"2S_ko", "0Z"});
    // The lock list is one entry short: the second module is not locked.
    ApList(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, {"3"});
    CPO_ZR* w = Mschrank("ct_schra_dt", 0, 1150);
    w->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
    platform::TestHooks::Get().callLog = true;
    Recompute(w);

    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), 2);
    EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, ""), "ko");
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "R");
    struct Expected {
        double x, width;
        long lock;
        std::string hinge, frontType, drawerFront;
    };
    const std::vector<Expected> modules = {{19, 500, 3, "L", "", "2S"},
                                           {19 + 500 + 16, 600, 0, "D", "T2", "0Z"}};
    for (long i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = modules[static_cast<size_t>(i - 1)];
        CPO_ZR* m = ModuleAt(w, i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetClassId(), CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        EXPECT_DOUBLE_EQ(m->GetPosX(), e.x);
        EXPECT_DOUBLE_EQ(m->GetDimX(), e.width);
        EXPECT_DOUBLE_EQ(m->GetDimY(), 600);
        EXPECT_DOUBLE_EQ(m->GetDimZ(), 2200);
        EXPECT_EQ(m->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0), i);
        EXPECT_EQ(m->GetLongLocal(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, -1), e.lock);
        EXPECT_DOUBLE_EQ(m->GetDoubleLocal(VAR_BRAKVEL_MODUL_BREITE_D, 0), e.width);
        EXPECT_EQ(m->GetStringLocal(VAR_ZR_ANSCHLAG_S, "<none>"), e.hinge);
        EXPECT_EQ(m->GetStringLocal(VAR_BRAKVEL_MODUL_FRONT_TYP_S, ""), e.frontType);
        EXPECT_EQ(m->GetStringLocal(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, ""), e.drawerFront);
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D));
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D));
    }
    // The lists are read for the upper-cased manufacturer and the article.
    const auto calls = recorded::Of<recorded::ApListLookup>();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().Manufacturer(), "BRAKVEL");
    EXPECT_EQ(calls.back().Article(), ART);
}

// The catalogue may key the lists by the type group.
TEST_F(MschrankLayout, ListsKeyedByTypeGroup) {
    ApList(AP_ZR_MODUL_BREITEN, {"400"}, "33");
    ApList(AP_ZR_MODUL_BREITEN, {"500", "600"});
    scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, PROG, "proginfo", "JA");
    CPO_ZR* w = Mschrank();
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 33, true);
    Recompute(w);
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), 1);
    ASSERT_NE(ModuleAt(w, 1), nullptr);
    EXPECT_DOUBLE_EQ(ModuleAt(w, 1)->GetDimX(), 400);
}

// A module with a row in the special-width table takes its width in force; the modules right
// of it move along.
TEST_F(MschrankLayout, AModuleTakesItsWidthFromTheSpecialWidthTable) {
    ApList(AP_ZR_MODUL_BREITEN, {"500", "600"});
    CPO_ZR* w = Mschrank("ct_schra_dt", 0, 1150);
    Recompute(w);
    ASSERT_NE(ModuleAt(w, 1), nullptr);
    SpecialWidthValues row;
    row.kind = SONDERBREITE_ZEILE_MODUL;
    row.guid = ModuleAt(w, 1)->GetGUID();
    row.width = 450;
    brakvel_da::WriteSpecialWidthRow(*Table(w), 1, row);
    Recompute(w);

    CPO_ZR* m1 = ModuleAt(w, 1);
    EXPECT_DOUBLE_EQ(m1->GetDimX(), 450);
    EXPECT_DOUBLE_EQ(m1->GetDoubleLocal(VAR_BRAKVEL_MODUL_BREITE_D, 0), 450);
    EXPECT_DOUBLE_EQ(ModuleAt(w, 2)->GetPosX(), 19 + 450 + 16);
    EXPECT_DOUBLE_EQ(ModuleAt(w, 2)->GetDimX(), 600);
}

// A module the controller does not give gets nothing written, but keeps its room.
TEST_F(MschrankLayout, AMissingModuleKeepsItsRoom) {
    ApList(AP_ZR_MODUL_BREITEN, {"500", "600"});
    CPO_ZR* w = Mschrank("ct_schra_dt", 0, 1150);
    platform::TestHooks::Get().nullSlots.insert({w, AUFRUF_MODUL.main, 1});
    Recompute(w);
    EXPECT_EQ(ModuleAt(w, 1), nullptr);
    ASSERT_NE(ModuleAt(w, 2), nullptr);
    EXPECT_DOUBLE_EQ(ModuleAt(w, 2)->GetPosX(), 19 + 500 + 16);
    EXPECT_EQ(ModuleAt(w, 2)->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0), 2);
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), 2);
}

// Only the hinged-door construction types are laid out.
TEST_F(MschrankLayout, OnlyTheHingedDoorTypesAreLaidOut) {
    ApList(AP_ZR_MODUL_BREITEN, {"500"});
    for (const std::string ct : {"ct_schra_dt", "ct_schra_dt_bb", "ct_schra_gp", "ct_schra_dt_roof",
                                 "ct_schra_ecke", "ct_schra_regal", ""}) {
        SCOPED_TRACE(ct);
        CPO_ZR* w = Mschrank(ct, 5000.0 * static_cast<double>(scene.mc().GetTopLevel().size()));
        Recompute(w);
        const bool laidOut = ct == "ct_schra_dt" || ct == "ct_schra_dt_bb" || ct == "ct_schra_gp" ||
                             ct == "ct_schra_dt_roof";
        EXPECT_EQ(ModuleAt(w, 1) != nullptr, laidOut);
        EXPECT_EQ(w->HasLong(VAR_BRAKVEL_MODUL_ANZAHL_L), laidOut);
    }
}

// A ceiling that cuts a wardrobe not made for it: refused, twice for a shelf wardrobe with a
// low point other than the back.
TEST_F(MschrankLayout, TheCeilingTestRefusesWhatCannotBeCut) {
    struct Case {
        std::string ct, cft;
        long low;
        long messages;
    };
    const std::vector<Case> cases = {
        {"ct_schra_regal", "", 8, 2},    {"ct_schra_regal", "", 4, 1},
        {"ct_schra_dt", "", 4, 0},       {"ct_schra_dt", "", 2, 1},
        {"ct_schra_dt", "6", 4, 1},      {"ct_schra_dt_roof", "", 8, 0},
        {"ct_schra_dt_roof", "2", 8, 1},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ct + " " + c.cft + " " + std::to_string(c.low));
        RoofForAll(1, c.low, 900, 1200);
        CPO_ZR* w = Mschrank(c.ct, x += 5000);
        if (!c.cft.empty())
            w->F_SS(ZR_CFT, c.cft);
        Recompute(w);
        EXPECT_EQ(Messages(w, "KeineDachschraegeMoeglich"), c.messages);
    }
    NoRoof();
    CPO_ZR* w = Mschrank("ct_schra_regal", x += 5000);
    Recompute(w);
    EXPECT_EQ(Messages(w, "KeineDachschraegeMoeglich"), 0);
}

// A wardrobe made for the slope gets its top board: between the outer sides, or over the whole
// width in its roof variant; the production then runs and sets the top board's parameter.
TEST_F(MschrankLayout, TheRoofWardrobesTopBoard) {
    ApList(AP_ZR_MODUL_BREITEN, {"500"});
    NoRoof();
    CPO_ZR* w = Mschrank("ct_schra_dt_roof", 0, 1000);
    Recompute(w);
    CPO_ZR* board = TopBoard(w);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(board->GetStringLocal(VAR_ZR_BG_S, ""), "oberboden");
    EXPECT_DOUBLE_EQ(board->GetDimX(), 1000 - 2 * 19);
    EXPECT_DOUBLE_EQ(board->GetPosX(), 19);
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(10646, -1), 50);

    w->F_SS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, "_roof_li");
    scene.ctp(CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L, "ct_schra_dt_roof", "0", "1");
    RoofForAll(2, 8);
    Recompute(w);
    EXPECT_EQ(board->GetStringLocal(VAR_ZR_BG_S, ""), "oberboden_roof_li");
    EXPECT_DOUBLE_EQ(board->GetDimX(), 1000);
    EXPECT_DOUBLE_EQ(board->GetPosX(), 0);
    // The production ran: the roof low on the left sets the slope direction.
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, ""), "L");

    // Other programmes have no top board of their own.
    CPO_ZR* other = Mschrank("ct_schra_dt_roof", 5000, 1000, "VQ20");
    Recompute(other);
    EXPECT_EQ(TopBoard(other), nullptr);
    EXPECT_FALSE(other->HasDouble(10646));
}

// A plain hinged-door wardrobe of the single-door programmes is cut along the slope in its
// recompute; other programmes are not.
TEST_F(MschrankLayout, TheSlopedCeilingProductionRunsForThePlainWardrobesOfItsProgrammes) {
    RoofForAll(1, 4, 900, 1200);
    double x = 0;
    for (const std::string prog : {"VQ10", "RX10", "VQ20", "VQ50"}) {
        SCOPED_TRACE(prog);
        CPO_ZR* w = Mschrank("ct_schra_dt", x += 5000, 1000, prog);
        w->AddDouble(10646, 50, true);
        Recompute(w);
        const bool produced = prog == "VQ10" || prog == "RX10";
        EXPECT_EQ(w->F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0), produced ? 1 : 0);
        EXPECT_DOUBLE_EQ(w->GetDoubleLocal(10646, -1), produced ? 0 : 50);
    }
}

} // namespace
} // namespace modultest

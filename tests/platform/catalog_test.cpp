// Catalogue lookups of the platform stand-in: exact and case-insensitive matching, the order in
// which tables and rows are tried, and what the programme-properties readers fall back to.
#include "fixture.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

using CatalogLookup = fixture::SceneTest;

TEST_F(CatalogLookup, FinishIndexFallsBackToTheSharedTableWhenTheProgrammeHasNone) {
    // Only the table shared by every programme declares finish 546 (held in variable 5460).
    scene.defineFinish("*", 546, 5460);
    scene.defineFinish("VQ10", 500);
    // The manufacturer name compares case-insensitively.
    CPO_ZR* withOwnTable =
        scene.add(12345).str(VAR_ZR_HERSTELLER_S, "Brakvel").str(VAR_ZR_PROGRAMM_S, "VQ10");
    CPO_ZR* withoutTable =
        scene.add(12345).str(VAR_ZR_HERSTELLER_S, "BRAKVEL").str(VAR_ZR_PROGRAMM_S, "VQ20");
    ClTools* tools = GetClTools();
    // A programme with its own table that lacks the finish, and one without a table at all.
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withOwnTable, 546, false, false), 5460);
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withoutTable, 546, false, false), 5460);
    EXPECT_EQ(tools->GetAusfKey_With_DaModellNr(withoutTable, 546), 5460);
    // The programme's own row wins; an undefined finish stays 0.
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withOwnTable, 500, false, false), 500);
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withoutTable, 541, false, false), 0);
}

TEST_F(CatalogLookup, ApCopyWritesVariablesAndFeaturesButLeavesTheCopyStatusAlone) {
    auto ap = [&](const std::string& entry, const std::string& value, const std::string& type,
                  const std::string& col = "5") {
        scene.row("ap_value", {{"manufacturer", "brakvel"},
                               {"programme", "VQ10"},
                               {"article", "A1"},
                               {"entry", entry},
                               {"col", col},
                               {"value", value},
                               {"type", type}});
    };
    ap("8300700", "12", "L");
    ap("8300701", "2.5", "D");
    ap("8300702", "text", "");
    ap("8300703", "other column", "", "6");
    ap("FN_BRAKVEL_X_L", "7", "");
    ap("FN_BRAKVEL_X_D", "1.5", "");
    ap("FN_BRAKVEL_X_S", "yes", "");
    ap(std::to_string(VAR_ZR_AP_KOPIE_STATUS_L), "99", "L");
    CPO_ZR* o = scene.add(12345)
                    .str(VAR_ZR_HERSTELLER_S, "BRAKVEL")
                    .str(VAR_ZR_PROGRAMM_S, "VQ10")
                    .str(VAR_ZR_ARTIKELNR_S, "A1")
                    .lng(VAR_ZR_AP_KOPIE_STATUS_L, 3);
    GetZrInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(o, AP_ZR_WERT_SPALTE, -1, 0);
    EXPECT_EQ(o->GetLongLocal(8300700, 0), 12);
    EXPECT_DOUBLE_EQ(o->GetDoubleLocal(8300701, 0.0), 2.5);
    EXPECT_EQ(o->GetStringLocal(8300702, ""), "text");
    EXPECT_EQ(o->GetStringLocal(8300703, "none"), "none");
    EXPECT_EQ(o->F_GL("FN_BRAKVEL_X_L", 0, 0, false, false), 7);
    EXPECT_DOUBLE_EQ(o->F_GD("FN_BRAKVEL_X_D", 0.0, 0, false, false), 1.5);
    EXPECT_EQ(o->F_GS("FN_BRAKVEL_X_S", "", 0, false, false), "yes");
    EXPECT_EQ(o->GetLongLocal(VAR_ZR_AP_KOPIE_STATUS_L, 0), 3);
}

} // namespace

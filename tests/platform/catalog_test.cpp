// Catalogue lookups of the platform stand-in: exact and case-insensitive matching, the order in
// which tables and rows are tried, and what the programme-properties readers fall back to.
#include "fixture.h"

#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

using CatalogLookup = fixture::SceneTest;

// Article 12345 is used under two programmes: VQ10 has its own finish table but no row for 546,
// and VQ20 has no table at all. The test expects both to resolve 546 to 5460 through the "*"
// table.
TEST_F(CatalogLookup, FinishIndexFallsBackToTheSharedTableWhenTheProgrammeHasNone) {
    // Only the table shared by every programme declares finish 546 (held in variable 5460).
    scene.defineFinish("*", 546, 5460);
    // Declared without a second value. The lookups below expect 500 back for it.
    scene.defineFinish("VQ10", 500);
    // The manufacturer name compares case-insensitively.
    CPO_ZR* withOwnTable =
        scene.add(12345).str(VAR_ZR_HERSTELLER_S, "Brakvel").str(VAR_ZR_PROGRAMM_S, "VQ10");
    // No table is defined for VQ20, so only the "*" table can answer for this object.
    CPO_ZR* withoutTable =
        scene.add(12345).str(VAR_ZR_HERSTELLER_S, "BRAKVEL").str(VAR_ZR_PROGRAMM_S, "VQ20");
    ClTools* tools = GetClTools();
    // A programme with its own table that lacks the finish, and one without a table at all.
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withOwnTable, 546, false, false), 5460);
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withoutTable, 546, false, false), 5460);
    // The variant without the two trailing flags is expected to give the same fallback result.
    EXPECT_EQ(tools->GetAusfKey_With_DaModellNr(withoutTable, 546), 5460);
    // The programme's own row wins; an undefined finish stays 0.
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withOwnTable, 500, false, false), 500);
    // Finish 541 is in neither VQ10's table nor "*", so the lookup yields 0.
    EXPECT_EQ(tools->GetAusfKey_Von_VI_Mit_DaModellNr(withoutTable, 541, false, false), 0);
}

TEST_F(CatalogLookup, ApCopyWritesVariablesAndFeaturesButLeavesTheCopyStatusAlone) {
    // Each call writes one ap_value row for manufacturer "brakvel", programme VQ10 and article A1.
    // The column defaults to "5", and the type is "L", "D" or empty.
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
    // Numeric entries name variable indices, and the type picks long, double or string storage.
    ap("8300700", "12", "L");
    ap("8300701", "2.5", "D");
    ap("8300702", "text", "");
    // This row sits in column 6, so copying the value column must not pick it up.
    ap("8300703", "other column", "", "6");
    // Entries starting with FN_ are expected to become features rather than variables.
    ap("FN_BRAKVEL_X_L", "7", "");
    ap("FN_BRAKVEL_X_D", "1.5", "");
    ap("FN_BRAKVEL_X_S", "yes", "");
    // A row aimed at the copy-status variable itself, carrying 99 where the object holds 3.
    ap(std::to_string(VAR_ZR_AP_KOPIE_STATUS_L), "99", "L");
    CPO_ZR* o = scene.add(12345)
                    .str(VAR_ZR_HERSTELLER_S, "BRAKVEL")
                    .str(VAR_ZR_PROGRAMM_S, "VQ10")
                    .str(VAR_ZR_ARTIKELNR_S, "A1")
                    .lng(VAR_ZR_AP_KOPIE_STATUS_L, 3);
    // The object's manufacturer is upper-case while the rows are lower-case, yet all value-column
    // rows are expected to be copied.
    GetZrInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(o, AP_ZR_WERT_SPALTE, -1, 0);
    EXPECT_EQ(o->GetLongLocal(8300700, 0), 12);
    EXPECT_DOUBLE_EQ(o->GetDoubleLocal(8300701, 0.0), 2.5);
    EXPECT_EQ(o->GetStringLocal(8300702, ""), "text");
    // The "none" default shows that the column-6 row was not written.
    EXPECT_EQ(o->GetStringLocal(8300703, "none"), "none");
    EXPECT_EQ(o->F_GL("FN_BRAKVEL_X_L", 0, 0, false, false), 7);
    EXPECT_DOUBLE_EQ(o->F_GD("FN_BRAKVEL_X_D", 0.0, 0, false, false), 1.5);
    EXPECT_EQ(o->F_GS("FN_BRAKVEL_X_S", "", 0, false, false), "yes");
    // The 99 from the table did not replace the copy status.
    EXPECT_EQ(o->GetLongLocal(VAR_ZR_AP_KOPIE_STATUS_L, 0), 3);
}

TEST_F(CatalogLookup, ArticleRulesAndRangeTablesKeepSizesWithinTheirBounds) {
    // A rule limited in width only (an empty bound is open), a catch-all rule after it; range
    // rows likewise. Bounds hold inclusively within 1e-6 mm.
    auto rule = [&](const std::string& seq, const std::string& dxMin, const std::string& dxMax,
                    const std::string& article) {
        // Each call writes one article rule for brakvel/VQ10. Rules are tried by seq, and an empty
        // bound leaves that side open.
        scene.row("prog_article_rule", {{"manufacturer", "brakvel"},
                                        {"programme", "VQ10"},
                                        {"seq", seq},
                                        {"dx_min", dxMin},
                                        {"dx_max", dxMax},
                                        {"article", article}});
    };
    rule("1", "500", "1000.5", "NARROW");
    rule("2", "", "", "ANY");
    // An empty a_min means "LOW" takes any a up to -2.5.
    scene.row("range2", {{"name", "R"}, {"seq", "1"}, {"a_max", "-2.5"}, {"value", "LOW"}});
    // "-2.5e0" is expected to read as -2.5. With no upper bounds, "MID" takes any a ≥ -2.5 and b ≥
    // 7.
    scene.row("range2",
              {{"name", "R"}, {"seq", "2"}, {"a_min", "-2.5e0"}, {"b_min", "7"}, {"value", "MID"}});
    // All rows are added before Finish, and the lookups come only after it.
    platform::GetCatalog().Finish();
    CPO_ZR* w = scene.add(8300130).str(VAR_ZR_PROGRAMM_S, "VQ10");
    struct Case {
        double dx;
        const char* article;
        double a, b;
        const char* range;
    };
    // For example, 499.99999 is 1e-5 below 500, outside the tolerance, so "ANY" is chosen.
    // 499.9999995 is within 1e-6, so it gives "NARROW". Likewise, a = -2.4999995 with b = 7 fits
    // both range rows, and "LOW" wins by coming first. a = -2.49 with b = 6.9999 fits neither and
    // gives "".
    const Case cases[] = {
        {499.99999, "ANY", -2.5000001, 0, "LOW"}, {499.9999995, "NARROW", -2.4999995, 7, "LOW"},
        {750, "NARROW", -2.49, 7, "MID"},         {1000.5000005, "NARROW", -2.49, 6.9999, ""},
        {1000.50001, "ANY", 1e9, 1e9, "MID"},
    };
    for (const Case& c : cases) {
        // Only the manufacturer, programme and width vary. Every other argument stays zero or
        // empty throughout.
        EXPECT_EQ(GetArtikelTools()->GetArtikelNrFromProgTable("brakvel", "VQ10", c.dx, 0, 0, 0, "",
                                                               "", "", "", "", -1, "", nullptr, "",
                                                               "", "", "", ""),
                  c.article)
            << c.dx;
        EXPECT_EQ(GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(w, "-zwei_bereichs_tabelle", "R",
                                                                   c.a, c.b),
                  c.range)
            << c.a << " " << c.b;
    }
}

} // namespace

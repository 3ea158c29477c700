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

} // namespace

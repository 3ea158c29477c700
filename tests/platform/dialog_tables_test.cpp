// What the special-width dialog of a modular wardrobe relies on in the stand-in: an object's
// named tables (created on request, looked up without creating, deleted), the global tables and
// temporaries, the recorded dialog call, the programme table's text column and the dealer's
// price list.
#include "fixture.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <gtest/gtest.h>

namespace {

using DialogTables = fixture::SceneTest;

TEST_F(DialogTables, NamedTablesAreMadeOnRequestFoundWithoutMakingAndDeleted) {
    CTableContainerString tables;
    EXPECT_EQ(tables.FindTable("T"), nullptr);
    EXPECT_TRUE(tables.Tables().empty());
    CQsStringDataTable* t = tables.GetTablePointer("T");
    ASSERT_NE(t, nullptr);
    t->SetDouble(2, 1, 450.5);
    EXPECT_EQ(tables.GetTablePointer("T"), t);
    EXPECT_EQ(tables.FindTable("T"), t);
    EXPECT_EQ(t->GetRowCount(), 2);
    EXPECT_EQ(t->GetString(2, 1, ""), "450.5");
    tables.DeleteTable("T");
    EXPECT_EQ(tables.FindTable("T"), nullptr);
    tables.DeleteTable("absent"); // nothing to delete is no error
}

TEST_F(DialogTables, AGlobalTableTakesACopyAndTheDialogIsRecordedWithItsPage) {
    CQsStringDataTable own;
    own.SetString(0, 0, "PO");
    own.SetString(10, 1, "L");
    CQsStringDataTable* global = GetVarGlobalTableContainer()->GetTable(GTABELLE_ZR_SONDERBREITE);
    *global = own;
    own.SetString(0, 0, "changed later");
    EXPECT_EQ(GetVarGlobalTableContainer()->GetTable(GTABELLE_ZR_SONDERBREITE), global);
    EXPECT_EQ(global->GetString(0, 0, ""), "PO");
    EXPECT_EQ(global->GetString(10, 1, ""), "L");

    GetVarGlobalTemp()->AddStringTemp(GTMP_ZR_HTML_PFAD_S, "firma\\page.html");
    EXPECT_TRUE(scene.mc().ShowDialog(10));
    ASSERT_EQ(scene.mc().GetDialogCalls().size(), 1u);
    EXPECT_EQ(scene.mc().GetDialogCalls()[0],
              (std::pair<long, std::string>{10, "firma\\page.html"}));
}

TEST_F(DialogTables, ProgrammeTableTextAndDealerPriceList) {
    scene.row("prog_table", {{"manufacturer", "brakvel"},
                             {"programme", "VQ10"},
                             {"article", "K77"},
                             {"col", "27"},
                             {"value", "verband"}});
    scene.row("dealer_info", {{"manufacturer", "brakvel"}, {"pricelist_internal_name", "L26"}});
    CZrInfoCenter* info = GetZrInfoCenter();
    // The manufacturer compares case-insensitively, programme and article exactly.
    EXPECT_EQ(info->ProgTableGetInfoValue("BRAKVEL", "VQ10", "K77", "", "", 27, nullptr, false),
              "verband");
    EXPECT_EQ(info->ProgTableGetInfoValue("BRAKVEL", "VQ10", "k77", "", "def", 27, nullptr, false),
              "def");
    EXPECT_EQ(info->ProgTableGetInfoValue("BRAKVEL", "VQ10", "K77", "", "def", 8, nullptr, false),
              "def");
    EXPECT_EQ(info->TulmDealerInfoGetPriceListInternalName("Brakvel", "", "", 0), "L26");
    EXPECT_EQ(info->TulmDealerInfoGetPriceListInternalName("other", "", "", 0), "");
}

} // namespace

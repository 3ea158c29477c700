// Special-width update: the width in force clamped to the modules' and leaves' limits, the even
// share-out over the free leaves with the carry of whole millimetres, the hand-on of what capped
// leaves cannot take, the states of the dialog, the sums back into the module and wardrobe rows,
// and a table that does not match its wardrobe left alone.
#include "plugin_support.h"

#include "BrakvelUtil.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelSpecialWidthTable.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrContainers/ZrContainers.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char PROG[] = "MS10";
constexpr char ARTICLE[] = "MS200";

// One leaf as the table's generation leaves it (state and fixed columns as the test sets them).
struct Leaf {
    double width = 0;
    double min = 0;
    double max = 0;
    double gap = 0;
    long state = 0;
    bool shortenable = true;
};

class SonderbreiteUpdate : public plugintest::PluginSceneTest {
protected:
    SonderbreiteUpdate() {
        wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO)
                       .dim(1000, 600, 2200)
                       .str(VAR_ZR_PROGRAMM_S, PROG)
                       .str(VAR_ZR_ARTIKELNR_S, ARTICLE);
        table = wardrobe->GetTableContainerString().GetTablePointer(SONDERBREITE_INFO);
        // Built for the wardrobe's article and for the width range the programme table gives
        // (1 to 1 while it has none).
        Row(SONDERBREITE_ZEILE_PO, wardrobe->GetGUID());
        table->SetString(SONDERBREITE_SPALTE_ARTIKEL, 0, ARTICLE);
        table->SetDouble(SONDERBREITE_SPALTE_MIN, 0, 1.0);
        table->SetDouble(SONDERBREITE_SPALTE_MAX, 0, 1.0);
    }

    // A programme-table value of the wardrobe's article; a width limit the table was built for.
    void ProgTable(long col, const std::string& value) {
        scene.row("prog_table", {{"manufacturer", brakvel},
                                 {"programme", PROG},
                                 {"article", ARTICLE},
                                 {"col", std::to_string(col)},
                                 {"value", value}});
        if (col == PROG_ZR_SPALTE_DX_MIN)
            table->SetString(SONDERBREITE_SPALTE_MIN, 0, value);
        if (col == PROG_ZR_SPALTE_DX)
            table->SetString(SONDERBREITE_SPALTE_MAX, 0, value);
    }

    long NextRow() const { return table->GetRowCount(); }

    long Row(const char* kind, const std::string& guid) {
        const long r = NextRow();
        table->SetString(SONDERBREITE_SPALTE_ART, r, kind);
        table->SetString(SONDERBREITE_SPALTE_GUID, r, guid);
        return r;
    }

    // A carcass module without drawer fronts with its leaves (door-front components) and their
    // rows; its side share as the table's generation gives it with 15 mm sides: 30 for the
    // first module, 15 for every other one.
    CPO_ZR* AddModule(double width, long state, const std::vector<Leaf>& leaves) {
        const long i = static_cast<long>(modules.size()) + 1;
        const ChildSlot slot = AUFRUF_MODUL.WithIndex(i);
        CPO_ZR* module = scene.mc().CreateOrGetChildLO(slot.main, slot.index, wardrobe,
                                                       CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK,
                                                       brakvel, nullptr);
        module->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "0Z", true);
        const long r = Row(SONDERBREITE_ZEILE_MODUL, module->GetGUID());
        table->SetDouble(SONDERBREITE_SPALTE_BREITE, r, width);
        table->SetLong(SONDERBREITE_SPALTE_STATUS, r, state);
        table->SetDouble(SONDERBREITE_SPALTE_ANTEIL, r, i == 1 ? 30.0 : 15.0);
        long j = 0;
        for (const Leaf& l : leaves) {
            CPO_ZR* leaf = scene.mc().CreateOrGetChildLO(
                200, ++j, module, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, brakvel, nullptr);
            if (!l.shortenable)
                leaf->F_SS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, "NEIN");
            const long lr = Row(SONDERBREITE_ZEILE_TUER, leaf->GetGUID());
            table->SetDouble(SONDERBREITE_SPALTE_BREITE, lr, l.width);
            table->SetDouble(SONDERBREITE_SPALTE_MIN, lr, l.min);
            table->SetDouble(SONDERBREITE_SPALTE_MAX, lr, l.max);
            table->SetLong(SONDERBREITE_SPALTE_STATUS, lr, l.state);
            table->SetDouble(SONDERBREITE_SPALTE_ANTEIL, lr, l.gap);
            table->SetString(SONDERBREITE_SPALTE_SEITE, lr, j == 1 ? "L" : "R");
            leafRows.push_back(lr);
        }
        modules.push_back(module);
        moduleRows.push_back(r);
        return module;
    }

    void SetWidth(double w) { table->SetDouble(SONDERBREITE_SPALTE_BREITE, 0, w); }
    double Width(long row) const { return table->GetDouble(SONDERBREITE_SPALTE_BREITE, row, -1); }
    double LeafWidth(size_t i) const { return Width(leafRows.at(i)); }
    long Update() { return GetBrakvelUtil()->UpdateSonderbreiteInfoTable(table); }

    CPO_ZR* wardrobe = nullptr;
    CQsStringDataTable* table = nullptr;
    std::vector<CPO_ZR*> modules;
    std::vector<long> moduleRows;
    std::vector<long> leafRows;
};

TEST_F(SonderbreiteUpdate, FreeLeavesShareTheRestInWholeMillimetresCarryingTheFractions) {
    ProgTable(PROG_ZR_SPALTE_DX_MIN, "700");
    ProgTable(PROG_ZR_SPALTE_DX, "1300");
    // Module 1 (share 30): three free leaves. Module 2 (share 15): one leaf that may not be
    // shortened, 50 wide with a gap of 5. FIX = 30 + 15 + 50 + 5 = 100.
    AddModule(900, 0, {{300, 200, 400}, {300, 200, 400}, {300, 200, 400}});
    AddModule(55, 0, {{40, 30, 50, 5, 0, false}});
    SetWidth(1001);

    // Each free leaf below its maximum counts; the fixed one is at its maximum.
    EXPECT_EQ(Update(), 3);

    // 901 / 3 = 300.33...: the carry reaches a whole millimetre only at the third leaf.
    EXPECT_DOUBLE_EQ(LeafWidth(0), 300);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 300);
    EXPECT_DOUBLE_EQ(LeafWidth(2), 301);
    EXPECT_DOUBLE_EQ(LeafWidth(3), 50);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_FIX, leafRows[3], -1), 1);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_FIX, leafRows[0], -1), 0);
    // Free leaves keep their limits as low and high; the fixed one is pinned to its maximum.
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_UNTEN, leafRows[0], -1), 200);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_OBEN, leafRows[0], -1), 400);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_UNTEN, leafRows[3], -1), 50);

    // Sums back: module widths from their leaves and gaps, the total with the side shares.
    EXPECT_DOUBLE_EQ(Width(moduleRows[0]), 901);
    EXPECT_DOUBLE_EQ(Width(moduleRows[1]), 55);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_ANTEIL, moduleRows[0], -1), 30);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_ANTEIL, moduleRows[1], -1), 15);
    EXPECT_DOUBLE_EQ(Width(0), 1001);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_UNTEN, 0, -1), 700); // MIN
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_OBEN, 0, -1), 1300); // MAX
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_MIN, 0, -1), 700);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_MAX, 0, -1), 1300);
}

TEST_F(SonderbreiteUpdate, TheCarryOfWholeMillimetresOverManyLeaves) {
    // Seven free leaves share 1000 - 30 = 970: 138.57... each. The fractions make whole
    // millimetres at leaves 2, 4, 6 and 7; nothing is lost.
    AddModule(0, 0, std::vector<Leaf>(7, Leaf{0, 100, 200}));
    SetWidth(1000);
    Update();
    double sum = 0;
    std::vector<double> widths;
    for (size_t i = 0; i < 7; ++i) {
        widths.push_back(LeafWidth(i));
        sum += LeafWidth(i);
    }
    EXPECT_EQ(widths, (std::vector<double>{138, 139, 138, 139, 138, 139, 139}));
    EXPECT_DOUBLE_EQ(sum, 970);
    EXPECT_DOUBLE_EQ(Width(0), 1000);
}

TEST_F(SonderbreiteUpdate, ALeafAboveItsMaximumHandsTheExcessOn) {
    AddModule(900, 0, {{300, 100, 280}, {300, 100, 400}, {300, 100, 400}});
    SetWidth(930);
    EXPECT_EQ(Update(), 2);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 280);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 310);
    EXPECT_DOUBLE_EQ(LeafWidth(2), 310);
    EXPECT_DOUBLE_EQ(Width(0), 930);
}

TEST_F(SonderbreiteUpdate, AWidthAboveTheMaximumIsClampedAndFillsEveryLeaf) {
    AddModule(600, 0, {{300, 100, 320}, {300, 100, 350}});
    // Clamped to MAX = 30 + 670 first; the excess of the capped leaf then fills the other one.
    SetWidth(5000);
    EXPECT_EQ(Update(), 0);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 320);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 350);
    EXPECT_DOUBLE_EQ(Width(0), 700);
}

TEST_F(SonderbreiteUpdate, AWidthBelowTheMinimumSharesTheMeanOfTheMinimums) {
    AddModule(600, 0, {{300, 200, 400}, {300, 300, 400}});
    SetWidth(100);
    Update();
    // MIN = 30 + 200 + 300: each leaf takes 250, the second below its own minimum.
    EXPECT_DOUBLE_EQ(LeafWidth(0), 250);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 250);
    EXPECT_DOUBLE_EQ(Width(0), 530);
}

TEST_F(SonderbreiteUpdate, ModuleStatesOfTheDialog) {
    // Module state 2: its two leaves share the module width evenly, gaps taken off.
    AddModule(1000, SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN,
              {{400, 300, 600, 3}, {400, 300, 600, 3}});
    // Module state -1: the kept leaf goes back to the free leaves.
    AddModule(500, SONDERBREITE_STATUS_MODUL_ZURUECKSETZEN,
              {{350, 200, 600, 0, SONDERBREITE_STATUS_TUER_BEHALTEN}});
    // A leaf kept by the user keeps its width.
    AddModule(400, 0, {{333, 200, 600, 0, SONDERBREITE_STATUS_TUER_BEHALTEN}});
    // FIX = 30 + 15 + 15 + 2 x (497 + 3) + 333 = 1393; the free leaf takes 1700 - 1393.
    SetWidth(1700);
    Update();

    EXPECT_DOUBLE_EQ(LeafWidth(0), 497);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 497);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_STATUS, leafRows[0], -1), 1);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_STATUS, moduleRows[0], -1), 1);
    EXPECT_DOUBLE_EQ(Width(moduleRows[0]), 1000);

    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_STATUS, leafRows[2], -1), 0);
    EXPECT_DOUBLE_EQ(LeafWidth(2), 307);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_STATUS, moduleRows[1], -1), 0);

    EXPECT_DOUBLE_EQ(LeafWidth(3), 333);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_STATUS, moduleRows[2], -1), 1);
    EXPECT_DOUBLE_EQ(Width(0), 1700);
}

// A module the user fixed, and one with drawer fronts (locked when the table was built), keep
// every leaf at its maximum whatever the wardrobe's width.
TEST_F(SonderbreiteUpdate, AFixedOrLockedModuleFixesEveryLeaf) {
    CPO_ZR* fixedByUser = AddModule(800, 0, {{350, 200, 400}, {350, 200, 400}});
    fixedByUser->F_SL(FN_BRAKVEL_BREITENKUERZUNG_MODUL_FIX_L, 1);
    CPO_ZR* withDrawers = AddModule(800, 0, {{350, 200, 400}, {350, 200, 400}});
    withDrawers->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "2S", true);
    SetWidth(500);
    EXPECT_EQ(Update(), 0);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(LeafWidth(i), 400);
        EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_FIX, leafRows[i], -1), 1);
    }
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_FIX, moduleRows[0], -1), 1);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_FIX, moduleRows[1], -1), 1);
    EXPECT_DOUBLE_EQ(Width(0), 30 + 800 + 15 + 800);
}

// The side shares are the table's own (here 19 mm outer and 16 mm middle sides), and a module
// without leaves stands at its nominal width: it is neither summed to nothing nor narrowed.
TEST_F(SonderbreiteUpdate, TheTablesSharesAndAModuleWithoutLeaves) {
    AddModule(500, 0, {{247, 180, 247, 3}, {247, 180, 247, 3}});
    table->SetDouble(SONDERBREITE_SPALTE_ANTEIL, moduleRows[0], 35);
    AddModule(0, 0, {});
    const long drawers = moduleRows.back();
    table->SetDouble(SONDERBREITE_SPALTE_ANTEIL, drawers, 19);
    table->SetDouble(SONDERBREITE_SPALTE_MAX, drawers, 500);

    // At full width nothing moves.
    SetWidth(1054);
    EXPECT_EQ(Update(), 0);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 247);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 247);
    EXPECT_DOUBLE_EQ(Width(drawers), 500);
    EXPECT_DOUBLE_EQ(Width(0), 1054);
    EXPECT_EQ(table->GetLong(SONDERBREITE_SPALTE_FIX, drawers, -1), 1);

    // Narrowed, only the leaves give: 1000 - 35 - 19 - 500 - 6 = 440, 220 each.
    SetWidth(1000);
    EXPECT_EQ(Update(), 2);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 220);
    EXPECT_DOUBLE_EQ(Width(moduleRows[0]), 446);
    EXPECT_DOUBLE_EQ(Width(drawers), 500);
    EXPECT_DOUBLE_EQ(Width(0), 1000);
}

TEST_F(SonderbreiteUpdate, ATableThatDoesNotMatchItsWardrobeIsLeftAlone) {
    AddModule(600, 0, {{300, 100, 400}, {300, 100, 400}});
    SetWidth(500);
    const CQsStringDataTable before = *table;
    auto expectUnchanged = [&] { EXPECT_EQ(table->Rows(), before.Rows()); };

    // A leaf without its row.
    scene.mc().CreateOrGetChildLO(200, 9, modules[0], CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL,
                                  brakvel, nullptr);
    EXPECT_EQ(Update(), -1);
    expectUnchanged();
    modules[0]->DeleteChild(modules[0]->CheckIfChildIsBorn(200, 9));

    // A module without its row.
    scene.mc().CreateOrGetChildLO(33, 9, wardrobe, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK,
                                  brakvel, nullptr);
    EXPECT_EQ(Update(), -1);
    expectUnchanged();
    wardrobe->DeleteChild(wardrobe->CheckIfChildIsBorn(33, 9));

    // A row of a module the wardrobe no longer has, after the others or between them.
    const CQsStringDataTable matching = *table;
    table->SetString(SONDERBREITE_SPALTE_ART, 4, SONDERBREITE_ZEILE_MODUL);
    table->SetString(SONDERBREITE_SPALTE_GUID, 4, "{gone}");
    EXPECT_EQ(Update(), -1);
    table->SetString(SONDERBREITE_SPALTE_GUID, 4, modules[0]->GetGUID());
    table->SetString(SONDERBREITE_SPALTE_GUID, 1, "{gone}");
    EXPECT_EQ(Update(), -1);
    *table = matching;

    // Recorded for another article, or holding a number that is none.
    struct Cell {
        long row, col;
        const char* text;
    };
    for (const Cell& c :
         {Cell{0, SONDERBREITE_SPALTE_ARTIKEL, "MS300"}, Cell{0, SONDERBREITE_SPALTE_BREITE, "nan"},
          Cell{1, SONDERBREITE_SPALTE_ANTEIL, "inf"}, Cell{2, SONDERBREITE_SPALTE_UNTEN, "-inf"},
          Cell{3, SONDERBREITE_SPALTE_MAX, "nan"}}) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.col) + " " + c.text);
        table->SetString(c.col, c.row, c.text);
        EXPECT_EQ(Update(), -1);
        *table = matching;
    }
    expectUnchanged();

    // No wardrobe row, or one naming no object.
    table->SetString(SONDERBREITE_SPALTE_ART, 0, "XX");
    EXPECT_EQ(Update(), -1);
    table->SetString(SONDERBREITE_SPALTE_ART, 0, SONDERBREITE_ZEILE_PO);
    table->SetString(SONDERBREITE_SPALTE_GUID, 0, "{no-such-object}");
    EXPECT_EQ(Update(), -1);
    table->SetString(SONDERBREITE_SPALTE_GUID, 0, wardrobe->GetGUID());
    expectUnchanged();
    EXPECT_EQ(GetBrakvelUtil()->UpdateSonderbreiteInfoTable(nullptr), -1);

    // The matching table is updated.
    EXPECT_EQ(Update(), 2);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 235);
}

// The catalogue's list of module widths now gives the first module 700 where its row was built
// for 600: the table no longer describes the wardrobe. A module past the list's end is not
// compared.
TEST_F(SonderbreiteUpdate, AModuleWhoseCatalogueWidthChangedIsLeftAlone) {
    AddModule(600, 0, {{300, 100, 400}, {300, 100, 400}});
    AddModule(600, 0, {{300, 100, 400}, {300, 100, 400}});
    SetWidth(1000);
    table->SetDouble(SONDERBREITE_SPALTE_MAX, moduleRows[0], 600);
    table->SetDouble(SONDERBREITE_SPALTE_MAX, moduleRows[1], 600);
    scene.row("ap_list", {{"manufacturer", brakvel},
                          {"programme", PROG},
                          {"article", ARTICLE},
                          {"entry", std::to_string(AP_ZR_MODUL_BREITEN)},
                          {"seq", "1"},
                          {"value", "700"}});
    const CQsStringDataTable before = *table;
    EXPECT_EQ(Update(), -1);
    EXPECT_EQ(table->Rows(), before.Rows());
    table->SetDouble(SONDERBREITE_SPALTE_MAX, moduleRows[0], 700);
    EXPECT_EQ(Update(), 4);
}

// A table the dialog wrote back keeps no record of the article, and the catalogue may have
// revised the programme's range since the table was built: the table is updated all the same,
// and its wardrobe row offers the range in force.
TEST_F(SonderbreiteUpdate, ATableWithoutRecordOrWithAnOldRangeIsUpdated) {
    ProgTable(PROG_ZR_SPALTE_DX_MIN, "800");
    ProgTable(PROG_ZR_SPALTE_DX, "1200");
    AddModule(600, 0, {{300, 100, 400}, {300, 100, 400}});
    SetWidth(500);
    table->SetString(SONDERBREITE_SPALTE_ARTIKEL, 0, "");
    table->SetDouble(SONDERBREITE_SPALTE_MIN, 0, 900);
    table->SetDouble(SONDERBREITE_SPALTE_MAX, 0, 1300);
    EXPECT_EQ(Update(), 2);
    EXPECT_DOUBLE_EQ(Width(0), 500);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_MIN, 0, 0), 800);
    EXPECT_DOUBLE_EQ(table->GetDouble(SONDERBREITE_SPALTE_MAX, 0, 0), 1200);
    EXPECT_EQ(table->GetString(SONDERBREITE_SPALTE_ARTIKEL, 0, "?"), "");
}

TEST_F(SonderbreiteUpdate, NullEntriesOfTheSearchesAreSkipped) {
    AddModule(600, 0, {{300, 100, 400}, {300, 100, 400}});
    SetWidth(530);
    // A null entry after the first element of every search result.
    platform::TestHooks::Get().nullEntryAt = 1;
    platform::TestHooks::Get().nullEntryOnce = false;
    EXPECT_EQ(Update(), 2);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 250);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 250);
    EXPECT_DOUBLE_EQ(Width(0), 530);
}

TEST_F(SonderbreiteUpdate, AFailureReturnsZero) {
    AddModule(600, 0, {{300, 100, 400}});
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ProgTableGetInfoValue");
    EXPECT_EQ(Update(), 0);
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "BrakvelUtil::UpdateSonderbreiteInfoTable");
}

class TuerAufmass : public SonderbreiteUpdate {};

TEST_F(TuerAufmass, AnEmptyListOrNoRoomLeavesTheTableAlone) {
    AddModule(600, 0, {{300, 100, 300}, {300, 100, 300}});
    const CQsStringDataTable before = *table;
    CZrVectorString none;
    TuerAufmassAufteilen(none, table, 40);
    EXPECT_EQ(table->Rows(), before.Rows());

    CZrVectorString full;
    full.Add(modules[0]->GetChildren()[0].obj->GetGUID());
    full.Add(modules[0]->GetChildren()[1].obj->GetGUID());
    TuerAufmassAufteilen(full, table, 40);
    EXPECT_EQ(table->Rows(), before.Rows());
}

TEST_F(TuerAufmass, TheExcessGoesOnLevelByLevelUntilTheLeavesAreFull) {
    AddModule(0, 0, {{100, 0, 110}, {100, 0, 130}, {100, 0, 200}});
    CZrVectorString all;
    for (const auto& slot : modules[0]->GetChildren())
        all.Add(slot.obj->GetGUID());
    // 60 over three: 20 each, but the first has room for 10 only; its other 10 go on to the two
    // that still have room, 5 each.
    TuerAufmassAufteilen(all, table, 60);
    EXPECT_DOUBLE_EQ(LeafWidth(0), 110);
    EXPECT_DOUBLE_EQ(LeafWidth(1), 125);
    EXPECT_DOUBLE_EQ(LeafWidth(2), 125);
}

} // namespace

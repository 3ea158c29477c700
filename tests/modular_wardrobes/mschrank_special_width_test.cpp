// The special-width table of the modular hinged-door wardrobe: the rows its generation writes
// for the wardrobe, its modules and their leaves; the reduction step that builds, updates or
// deletes the table and applies it to the wardrobe's width; and the dialog menu.
#include "mschrank_scene.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelSpecialWidthTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modultest {
namespace {

using brakvel_da::SpecialWidthRow;

class SpecialWidth : public MschrankScene {
protected:
    SpecialWidth() {
        SideThicknesses();
        // Minimum widths: 200 for every leaf, 100 for every module.
        scene.row("range2", {{"name", "TUER"}, {"b_max", "5"}, {"value", "200"}});
        scene.row("range2", {{"name", "MODUL"}, {"b_max", "5"}, {"value", "100"}});
        WidthRange(900, 1200);
    }

    // The wardrobe of the examples: module 1 (500 wide, drawer-front code "0Z", a double door
    // of two 240 leaves) and module 2 (600 wide, no code: locked, one 590 leaf hinged left that
    // may not be shortened).
    C_BRAKVEL_MSCHRANK_PO* TwoModules() {
        ApList(AP_ZR_MODUL_BREITEN, {"500", "600"});
        w = Mschrank("ct_schra_dt", 0, 1135);
        m1 = Module(w, 1, 500);
        m1->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, FRONT_SK_OHNE_TEST, true);
        l1 = Leaf(m1, 1, 240, "D");
        l2 = Leaf(m1, 2, 240, "D");
        m2 = Module(w, 2, 600);
        l3 = Leaf(m2, 1, 590, "L");
        NotShortenable(l3);
        return w;
    }

    struct Expected {
        std::string kind;
        CPO_ZR* element;
        double width, low, high, min, max;
        long fixed;
        double share;
        std::string side;
        long noShortening; // -1: the cell is empty (wardrobe and module rows)
    };
    void ExpectRows(const std::vector<Expected>& rows) {
        ASSERT_EQ(Table(w)->GetRowCount(), static_cast<long>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const Expected& e = rows[i];
            const SpecialWidthRow r = Row(w, static_cast<long>(i));
            EXPECT_EQ(r.Kind(), e.kind);
            EXPECT_EQ(r.Guid(), e.element->GetGUID());
            EXPECT_DOUBLE_EQ(r.Width(-1), e.width);
            EXPECT_DOUBLE_EQ(r.Low(-1), e.low);
            EXPECT_DOUBLE_EQ(r.High(-1), e.high);
            EXPECT_DOUBLE_EQ(r.Min(-1), e.min);
            EXPECT_DOUBLE_EQ(r.Max(-1), e.max);
            EXPECT_EQ(r.Fixed(-1), e.fixed);
            EXPECT_EQ(r.State(-1), 0);
            EXPECT_DOUBLE_EQ(r.Share(-1), e.share);
            EXPECT_EQ(r.Side("?"), e.side);
            EXPECT_EQ(r.NoShortening(-1), e.noShortening);
            EXPECT_EQ(Table(w)->Rows()[i].size(), 12u);
        }
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> out;
        for (const auto& n : platform::GetSinks().notices)
            if (n.func == "C_BRAKVEL_MSCHRANK_PO::GenerateSonderbreiteInfoTable")
                out.push_back(n.text);
        return out;
    }
    void Reduce(long runCounter = 3) {
        w->SetRunCounter(runCounter);
        w->SonderanfertigungBreitenkuerzung();
    }
    long Shortened() const { return w->F_GL(FN_BRAKVEL_ANZAHL_GEKUERZTER_TUEREN_L, -1); }

    static constexpr char FRONT_SK_OHNE_TEST[] = "0Z";
    C_BRAKVEL_MSCHRANK_PO* w = nullptr;
    CPO_ZR *m1 = nullptr, *m2 = nullptr, *l1 = nullptr, *l2 = nullptr, *l3 = nullptr;
};

// Gaps, targets, minimum widths, side shares, hinge sides and the sums of the wardrobe row.
TEST_F(SpecialWidth, GenerationWritesTheWardrobeItsModulesAndTheirLeaves) {
    TwoModules();
    w->GenerateSonderbreiteInfoTable();

    // Module 1: gap (500 - 2 x 240) / 2 = 10, target 500 / 2 - 10 = 240, leaf minimum 200;
    // share 19 + 16. Module 2: gap 10, target 590, share 19, locked (no "0Z").
    // Wardrobe low = 35 + 2 x 210 + 19 + 210 = 684. The wardrobe row records the article and
    // width range the table is built for.
    ExpectRows({
        {"PO", w, 1135, 684, 1200, 900, 1200, 0, 0.0, ART, -1},
        {"MODUL", m1, 500, 420, 500, 100 + 420, 500, 0, 35, "", -1},
        {"TUER", l1, 240, 200, 240, 200, 240, 0, 10, "L", 0},
        {"TUER", l2, 240, 200, 240, 200, 240, 0, 10, "R", 0},
        {"MODUL", m2, 600, 210, 600, 100 + 210, 600, 1, 19, "", -1},
        {"TUER", l3, 590, 200, 590, 200, 590, 1, 10, "L", 0},
    });
    EXPECT_DOUBLE_EQ(l1->GetDoubleLocal(VAR_BRAKVEL_TUER_SOLLBREITE_D, 0), 240);
    EXPECT_DOUBLE_EQ(l3->GetDoubleLocal(VAR_BRAKVEL_TUER_SOLLBREITE_D, 0), 590);
    EXPECT_TRUE(Notices().empty());
}

// Fixed leaves and modules, the single module's two outer sides and the catalogue's
// no-shortening switch, which every leaf row carries.
TEST_F(SpecialWidth, FixedLeavesFixTheirModuleAndTheSwitchMarksEveryLeaf) {
    ApList(AP_ZR_MODUL_BREITEN, {"600"});
    w = Mschrank("ct_schra_dt", 0, 638);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 7, true);
    scene.ctp(CTP_BRAKVEL_KUERZUNG_TUER_UNTERBINDEN_L, "7", "", "1");
    m1 = Module(w, 1, 600);
    m1->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, FRONT_SK_OHNE_TEST, true);
    l1 = Leaf(m1, 1, 295, "D");
    l2 = Leaf(m1, 2, 295, "D");
    NotShortenable(l1);
    NotShortenable(l2);
    w->GenerateSonderbreiteInfoTable();

    // gap 5, target 295; one module carries both outer sides: 38. Every module fixed: PO 1.
    ExpectRows({
        {"PO", w, 638, 38 + 410, 1200, 900, 1200, 1, 0.0, ART, -1},
        {"MODUL", m1, 600, 410, 600, 100 + 410, 600, 1, 38, "", -1},
        {"TUER", l1, 295, 200, 295, 200, 295, 1, 5, "L", 1},
        {"TUER", l2, 295, 200, 295, 200, 295, 1, 5, "R", 1},
    });
}

// A null entry in the module search is skipped but counts as a module, so the modules after it
// take the next widths and shares; a module the width list does not reach keeps its width.
TEST_F(SpecialWidth, NullEntriesAndModulesBeyondTheWidthList) {
    TwoModules();
    platform::TestHooks::Get().nullEntryAt = 0;
    platform::TestHooks::Get().nullEntryOnce = true;
    w->GenerateSonderbreiteInfoTable();

    // Entries: null, module 1 (second, middle: share 16, nominal 600), module 2 (last: share 19,
    // beyond the list: nominal = its width 600, target 600 - 10).
    ASSERT_EQ(Table(w)->GetRowCount(), 6);
    EXPECT_DOUBLE_EQ(Row(w, 1).Share(), 16);
    EXPECT_DOUBLE_EQ(Row(w, 1).Max(), 600);
    EXPECT_DOUBLE_EQ(Row(w, 2).Max(), 300 - 10);
    EXPECT_DOUBLE_EQ(Row(w, 4).Share(), 19);
    EXPECT_DOUBLE_EQ(Row(w, 4).Max(), 600);
    EXPECT_DOUBLE_EQ(Row(w, 5).Max(), 590);
    // Three entries, two fixed at the most: the wardrobe is not fixed.
    EXPECT_EQ(Row(w, 0).Fixed(), 0);
}

// The width list's count against the modules found, and a missing list: developer notices,
// shown only with the developer switch on; the table is made all the same.
TEST_F(SpecialWidth, ListNoticesOnlyWithTheDeveloperSwitch) {
    w = Mschrank("ct_schra_dt", 0, 1000);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 4, true);
    m1 = Module(w, 1, 962);
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        platform::GetSinks().Clear();
        platform::TestHooks::Get().developerSwitch = developer;
        w->GenerateSonderbreiteInfoTable();
        EXPECT_EQ(Table(w)->GetRowCount(), 2);
        if (!developer) {
            EXPECT_TRUE(Notices().empty());
            continue;
        }
        EXPECT_EQ(Notices(),
                  (std::vector<std::string>{
                      "Modul Liste aus AP Eintrag '3000' fuer Artikel 'MS200' mit Typgruppe '4' "
                      "ist nicht gepflegt",
                      "Modul Liste aus AP Eintrag '3000' passt nicht mit den gefundenen Modulen "
                      "ueberein"}));
    }
}

// The list key: the type group when the catalogue says so; the article otherwise, with its
// suffix.
TEST_F(SpecialWidth, TheWidthListIsKeyedByTypeGroupOrArticleWithSuffix) {
    ApList(AP_ZR_MODUL_BREITEN, {"700"}, "12");
    ApList(AP_ZR_MODUL_BREITEN, {"800"}, "MS200_x");
    w = Mschrank("ct_schra_dt", 0, 1000);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 12, true);
    w->AddString(VAR_ZR_BG_SUFFIX_S, "_x", true);
    m1 = Module(w, 1, 500);
    w->GenerateSonderbreiteInfoTable();
    EXPECT_DOUBLE_EQ(Row(w, 1).Max(), 800);
    scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, PROG, "proginfo", "JA");
    w->GenerateSonderbreiteInfoTable();
    EXPECT_DOUBLE_EQ(Row(w, 1).Max(), 700);
}

TEST_F(SpecialWidth, WithoutModulesTheTableStaysEmpty) {
    w = Mschrank();
    Table(w)->SetString(0, 0, "old");
    w->GenerateSonderbreiteInfoTable();
    EXPECT_EQ(Table(w)->GetRowCount(), 0);
}

// Nothing happens in the first recomputes of a session.
TEST_F(SpecialWidth, ReductionWaitsForTheThirdRecompute) {
    TwoModules();
    Reduce(2);
    EXPECT_FALSE(HasTable(w));
    EXPECT_EQ(Shortened(), -1);
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1135);
}

// No width range in the programme table: the table goes and the width is left alone.
TEST_F(SpecialWidth, ReductionDeletesTheTableWithoutAWidthRange) {
    platform::GetCatalog().Clear();
    WidthRange(1200, 1200.0005);
    TwoModules();
    w->GenerateSonderbreiteInfoTable();
    ASSERT_TRUE(HasTable(w));
    Reduce();
    EXPECT_FALSE(HasTable(w));
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1135);
    EXPECT_EQ(Shortened(), -1);
}

// A table with fewer than three rows is built; the wardrobe keeps its width and records it.
// The limits go to 10505 and 10506 only when the catalogue switches width shortening on.
TEST_F(SpecialWidth, ReductionBuildsTheTableAndAppliesItsLimitsWhenSwitchedOn) {
    TwoModules();
    w->F_SL(FN_BRAKVEL_BREITENKUERZUNG_AKTIV_L, 1);
    Reduce();
    EXPECT_EQ(Table(w)->GetRowCount(), 6);
    EXPECT_EQ(Shortened(), 0);
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1135);
    EXPECT_DOUBLE_EQ(w->F_GD(FN_BRAKVEL_PO_ERWARTETE_BREITE_D, 0), 1135);
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BREITENKUERZUNG_AKTIV_L));
    EXPECT_FALSE(w->HasDouble(VAR_ZR_DX_MIN_D));
    EXPECT_FALSE(w->HasDouble(VAR_ZR_DX_STANDARD_D));

    scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", PROG, "ON");
    Reduce();
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_ZR_DX_MIN_D, 0), Row(w, 0).Low());
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_ZR_DX_STANDARD_D, 0), Row(w, 0).High());
}

// The user narrows the wardrobe: the new width goes into the wardrobe row before the update,
// which shares it out over the free leaves; the wardrobe takes the width the table sums to.
TEST_F(SpecialWidth, ResizeIsSharedOutByTheUpdate) {
    TwoModules();
    Reduce();
    w->SetDimX(1100);
    Reduce();
    // The shares the table was built with: 35 and 19; fixed: gaps 20 + 10, leaf 590. Free rest
    // 1100 - 674 = 426 over two leaves: 213 each.
    EXPECT_DOUBLE_EQ(Row(w, 2).Width(), 213);
    EXPECT_DOUBLE_EQ(Row(w, 3).Width(), 213);
    EXPECT_DOUBLE_EQ(Row(w, 1).Width(), 446);
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1100);
    EXPECT_DOUBLE_EQ(w->F_GD(FN_BRAKVEL_PO_ERWARTETE_BREITE_D, 0), 1100);
    EXPECT_EQ(Shortened(), 2);

    // Without a resize the update starts from the width it set last.
    Reduce();
    EXPECT_DOUBLE_EQ(Row(w, 0).Width(), 1100);
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1100);
}

// A table that no longer matches (a new leaf without its row), or that has no row for this
// wardrobe, is built anew from the wardrobe as it stands; no width is written into a row that
// is not the wardrobe's.
TEST_F(SpecialWidth, ATableThatDoesNotMatchIsBuiltAnew) {
    TwoModules();
    Reduce();
    CPO_ZR* extra = Leaf(m2, 2, 100);
    w->SetDimX(1050);
    Reduce();
    EXPECT_EQ(Table(w)->GetRowCount(), 7);
    EXPECT_EQ(Row(w, 6).Guid(), extra->GetGUID());
    EXPECT_EQ(Shortened(), 0);
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1050);

    CQsStringDataTable& t = *Table(w);
    t.Clear();
    for (long r = 0; r < 3; ++r)
        t.SetString(SONDERBREITE_SPALTE_GUID, r, "{someone-else}");
    Reduce();
    EXPECT_EQ(Row(w, 0).Guid(), w->GetGUID());
    EXPECT_EQ(Row(w, 0).Kind(), "PO");
    EXPECT_EQ(Table(w)->GetRowCount(), 7);
    EXPECT_EQ(Shortened(), 0);
}

TEST_F(SpecialWidth, AnotherMenuIdIsNotTheWardrobes) {
    TwoModules();
    Reduce();
    EXPECT_FALSE(w->OnMenuId(MENUID_BRAKVEL_SONDERBREITE + 1));
    EXPECT_FALSE(scene.mc().PointerGetScenePointer()->HasString(8300781));
    EXPECT_TRUE(scene.mc().GetDialogCalls().empty());
    EXPECT_EQ(DialogPage("none"), "none");
}

TEST_F(SpecialWidth, TheMenuShowsTheTableInTheDialog) {
    TwoModules();
    Reduce();
    scene.mc().SetPathCompanyData("C:\\firma");
    EXPECT_TRUE(w->OnMenuId(MENUID_BRAKVEL_SONDERBREITE));

    const std::string page = "C:\\firma\\brakvel\\_global\\html\\Sonderbreitenkuerzung_DT.html";
    EXPECT_EQ(DialogPage(""), page);
    EXPECT_EQ(scene.mc().PointerGetScenePointer()->GetStringLocal(8300781, ""), w->GetGUID());
    ASSERT_EQ(scene.mc().GetDialogCalls().size(), 1u);
    EXPECT_EQ(scene.mc().GetDialogCalls()[0], (std::pair<long, std::string>{10, page}));
    const CQsStringDataTable* shown = GetVarGlobalTableContainer()->GetTable(2105684);
    EXPECT_EQ(shown->Rows(), Table(w)->Rows());
    EXPECT_EQ(shown->GetRowCount(), 6);
}

} // namespace
} // namespace modultest

// The solo range's bed assembly: finishes and keys, the futon renaming, solid wood, the eleven
// article schemes with their messages and the colour check, sides, head lighting, box rules,
// drawer, structure insert and options.
#include "bed_fixture.h"
#include "plugin_support.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace bedtest;

// Fixture for the solo-range bed assembly, class CLASSID_BRAKVEL_BETT_SOLO_BG_PO. Eleven finishes
// are registered and ten are set, each to a distinct value, so every search field shows which
// finish it came from; 503 is left unset.
class SoloBed : public BedScene {
protected:
    // A solo-range bed "SBG160", 1600 x 2100 x 900, type group 7, Var1 "kopf", construction
    // type "ct_bett", with a value for each of its finishes.
    CPO_ZR* Bed(double width = 1600.0, const std::string& programme = kProgramme) {
        Finishes({VI_KORPUS, VI_AUSF_503, VI_AUSF_521, VI_AUSF_527, VI_FRONT_2, VI_AUSF_531,
                  VI_AUSF_533, VI_AUSF_534, VI_AUSF_539, VI_FRONT_3, VI_AUSF_547},
                 programme);
        // The 521 value "nussbaum" belongs to the family "holz". Schemes that read 521 search with
        // the family, not the value.
        Family(VI_AUSF_521, "nussbaum", "holz", programme);
        CPO_ZR* bed = Make(CLASSID_BRAKVEL_BETT_SOLO_BG_PO, width, 2100.0, 900.0, programme);
        SetFinish(bed, VI_KORPUS, "weiss");
        SetFinish(bed, VI_AUSF_521, "nussbaum");
        SetFinish(bed, VI_AUSF_527, "creme");
        SetFinish(bed, VI_FRONT_2, "front2");
        SetFinish(bed, VI_AUSF_531, "buche");
        SetFinish(bed, VI_AUSF_533, "eiche");
        SetFinish(bed, VI_AUSF_534, "leder");
        SetFinish(bed, VI_AUSF_539, "fuss4");
        SetFinish(bed, VI_FRONT_3, "front3");
        SetFinish(bed, VI_AUSF_547, "chrom");
        bed->AddString(VAR_ZR_ARTIKELNR_S, "SBG160", true);
        bed->AddString(VAR_ZR_VAR1_S, "kopf", true);
        // Type group 7 is what most schemes send as the type-group field.
        bed->AddLong(VAR_ZR_TYPGRUPPE_L, 7, true);
        // The construction type keys the K2 scheme entry and picks the head-lighting table.
        bed->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_bett");
        return bed;
    }
    // Registers the scheme named by value for this class name. Its search runs after the K2 one,
    // so its article wins whenever it finds one.
    void K(const std::string& value) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter",
                  "C_BRAKVEL_BETT_SOLO_BG_PO", value);
    }
    // Registers the scheme named by value for the construction type "ct_bett".
    void K2(const std::string& value) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "progschalter", "ct_bett", value);
    }
};

// The finish keys cover seven finishes but not 521. The 547, FRONT_3 and FRONT_2 values are copied
// into features. The foot suffix comes from an entry keyed by the programme and the 539 value.
TEST_F(SoloBed, FinishKeysFeaturesAndFootSuffix) {
    scene.ctp(CTP_BRAKVEL_BETT_FUSS_ART_SUFFIX_S, kProgramme, "fuss4", "_f4");
    CPO_ZR* bed = Bed();
    bed->Run();
    for (long n :
         {VI_KORPUS, VI_AUSF_534, VI_AUSF_533, VI_AUSF_531, VI_AUSF_539, VI_AUSF_547, VI_AUSF_527})
        EXPECT_TRUE(bed->IfIsKey(AK(n))) << n;
    EXPECT_FALSE(bed->IfIsKey(AK(VI_AUSF_521)));
    EXPECT_EQ(bed->F_GS(FN_BRAKVEL_BG_HANDLAUF_AUSF_S, ""), "chrom");
    EXPECT_EQ(bed->F_GS(FN_BRAKVEL_BG_FRONT3_AUSF_S, ""), "front3");
    EXPECT_EQ(bed->F_GS(FN_BRAKVEL_BG_FRONT2_AUSF_S, ""), "front2");
    EXPECT_EQ(bed->GetStringLocal(AK(VI_AUSF_503), ""), "weiss");
    EXPECT_EQ(bed->GetStringLocal(VAR_BRAKVEL_BETT_FUSS_SUFFIX_S, ""), "_f4");
    EXPECT_EQ(Erp(bed), "weissSBG160");
    EXPECT_TRUE(ChildRunAsked(bed));

    // With 539 emptied, the next Run removes the suffix string instead of leaving the previous
    // one.
    SetFinish(bed, VI_AUSF_539, "");
    bed->Run();
    EXPECT_FALSE(bed->HasString(VAR_BRAKVEL_BETT_FUSS_SUFFIX_S));
}

// In KZ40, each of these three stored futon names built with "kieselgrau" gets "havanna" in its
// place, and a trailing "_schmal" is kept. "sand" and other programmes keep the stored name.
TEST_F(SoloBed, KZ40BuildsTheKieselgrauFutonAssembliesInHavanna) {
    struct Case {
        const char* programme;
        const char* stored;
        const char* built;
    };
    for (const Case& k :
         {Case{"KZ40", "futonbett_polster_kieselgrau", "futonbett_polster_havanna"},
          Case{"KZ40", "futonbett_querleisten_absatz_kieselgrau",
               "futonbett_querleisten_absatz_havanna"},
          Case{"KZ40", "futonbett_querleisten_absatz_kieselgrau_schmal",
               "futonbett_querleisten_absatz_havanna_schmal"},
          Case{"KZ40", "futonbett_polster_sand", "futonbett_polster_sand"},
          Case{kProgramme, "futonbett_polster_kieselgrau", "futonbett_polster_kieselgrau"}}) {
        // Only this case's row is left, so the stored name is the one that gets read.
        platform::GetCatalog().apRows.clear();
        ApValue("SBG160", FN_BRAKVEL_BETT_PO_BG_S, k.stored, k.programme);
        CPO_ZR* bed = Bed(1600.0, k.programme);
        bed->Run();
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_AUFBAU), k.built) << k.programme << " " << k.stored;
    }
}

// With "JA" in the catalogue, the assembly row is looked up by type group "7" rather than by the
// article "SBG160".
TEST_F(SoloBed, TheAssemblyIsFoundByTypeGroupWhenTheCatalogueSaysSo) {
    scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, kProgramme, "proginfo", "JA");
    ApValue("7", FN_BRAKVEL_BETT_PO_BG_S, "solo_tg7");
    ApValue("SBG160", FN_BRAKVEL_BETT_PO_BG_S, "solo_artikel");
    CPO_ZR* bed = Bed();
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_AUFBAU), "solo_tg7");
}

// With 531 set to "Eiche-Massiv", a non-empty Var2 replaces the article: "x" gives "weissx", and
// "SEITE1" gives "weissSEITE1" plus the solid-wood message. An empty Var2, or "Buche-Massiv",
// leaves "SBG160".
TEST_F(SoloBed, SolidOakTakesTheSidesArticle) {
    struct Case {
        const char* wood;
        const char* var2;
        const char* erp;
        bool message;
    };
    for (const Case& k : {Case{"Eiche-Massiv", "x", "weissx", false},
                          Case{"Eiche-Massiv", "SEITE1", "weissSEITE1", true},
                          Case{"Eiche-Massiv", "", "weissSBG160", false},
                          Case{"Buche-Massiv", "SEITE1", "weissSBG160", false}}) {
        CPO_ZR* bed = Bed();
        SetFinish(bed, VI_AUSF_531, k.wood);
        bed->AddString(VAR_ZR_VAR2_S, k.var2, true);
        bed->Run();
        EXPECT_EQ(Erp(bed), k.erp) << k.var2;
        EXPECT_EQ(Posted(bed, "BettSeitenNichtInMassiv"), k.message) << k.var2;
    }
}

// ---- The article schemes.

struct SchemeCase {
    const char* key;   // "K" or "K2"
    const char* value; // the scheme's name in the parameter table
    // The three variant fields the scheme is expected to search with, built from Bed()'s finish
    // values.
    const char *v1, *v2, *v3;
    // The expected type-group field: "7" from Bed(), or "-1" for the two schemes that read 539.
    const char* typeGroup;
};

void PrintTo(const SchemeCase& k, std::ostream* os) { *os << k.key << " " << k.value; }

class SoloScheme : public SoloBed, public ::testing::WithParamInterface<SchemeCase> {};

// Each scheme fills the three variant fields from its finishes; for example "534Var2_533Var3"
// searches "kopf" (Var1), "leder" (534) and "eiche" (533). The rule answers "ART" only for exactly
// these fields, so "weissART" shows that the search matched.
TEST_P(SoloScheme, SearchesWithItsOwnFieldsAndTypeGroup) {
    const SchemeCase& k = GetParam();
    if (std::string(k.key) == "K")
        K(k.value);
    else
        K2(k.value);
    ArticleRule(k.v1, k.v2, k.v3, -1, "ART", CLASSID_BRAKVEL_BETT_SOLO_BG_PO);
    CPO_ZR* bed = Bed();
    bed->Run();
    const auto searches = ArticleSearches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].Args(),
              (std::vector<std::string>{"brakvel", kProgramme, "1600", "2100", "900", "8300134",
                                        k.v1, k.v2, k.v3, "", "", k.typeGroup, "", "null", "", "",
                                        "", "", ""}));
    EXPECT_EQ(Erp(bed), "weissART");
    // None of these schemes posts the colour message, not even "530Var1_545Var2", whose article is
    // found.
    EXPECT_FALSE(Posted(bed, "NichtInDerFarbKombination"));
}

// There are three K2 schemes, which leave the first field empty, and eight K schemes. The two
// schemes that read 539 send type group "-1" instead of 7.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SoloScheme,
    ::testing::Values(SchemeCase{"K2", "547Var3", "", "", "chrom", "7"},
                      SchemeCase{"K2", "534Var2", "", "leder", "", "7"},
                      SchemeCase{"K2", "534Var2_547Var3", "", "leder", "chrom", "7"},
                      SchemeCase{"K", "534Var2", "kopf", "leder", "", "7"},
                      SchemeCase{"K", "530Var1_545Var2", "front2", "front3", "", "7"},
                      SchemeCase{"K", "527Var2", "kopf", "creme", "", "7"},
                      SchemeCase{"K", "547Var1", "chrom", "", "", "7"},
                      SchemeCase{"K", "534Var2_533Var3", "kopf", "leder", "eiche", "7"},
                      SchemeCase{"K", "534Var2_521Var3", "kopf", "leder", "holz", "7"},
                      SchemeCase{"K", "539Var3", "kopf", "", "fuss4", "-1"},
                      SchemeCase{"K", "500Var1_539Var2", "weiss", "fuss4", "", "-1"}));

// A bed whose Var1 is "bett_holz_stollen" makes no search at all. A head "kopf_holz" still
// searches, but with the second field empty.
TEST_F(SoloBed, SchemeExceptionsForWoodenBedsAndWoodenHeads) {
    K("534Var2");
    CPO_ZR* wooden = Bed();
    wooden->AddString(VAR_ZR_VAR1_S, "bett_holz_stollen", true);
    wooden->Run();
    EXPECT_TRUE(ArticleSearches().empty());

    // Clears the first scheme before the second is registered, so the second Run sees only one
    // scheme.
    platform::GetCatalog().ctp.clear();
    K("534Var2_521Var3");
    CPO_ZR* head = Bed();
    head->AddString(VAR_ZR_VAR1_S, "kopf_holz", true);
    head->Run();
    ASSERT_EQ(ArticleSearches().size(), 1u);
    EXPECT_EQ(ArticleSearches()[0].Var(2), ""); // left empty for a wooden head
    EXPECT_EQ(ArticleSearches()[0].Var(3), "holz");
}

// K2's search runs first and K's second. When K finds nothing, "FROM_K2" stays; when K finds an
// article, that article replaces it.
TEST_F(SoloBed, ALaterSchemeReplacesTheArticleOnlyWithAnArticle) {
    K2("534Var2");
    K("527Var2");
    ArticleRule("", "leder", "", -1, "FROM_K2");
    CPO_ZR* bed = Bed();
    bed->Run();
    // Two searches are made, one per scheme.
    EXPECT_EQ(ArticleSearches().size(), 2u);
    EXPECT_EQ(Erp(bed), "weissFROM_K2");

    ArticleRule("kopf", "creme", "", -1, "FROM_K");
    CPO_ZR* both = Bed();
    both->Run();
    EXPECT_EQ(Erp(both), "weissFROM_K");
}

// With no article for these 534 finishes, each Run posts its own not-deliverable message and
// exactly one red box entry. Once a rule finds "HAV", the message goes away and the article is
// taken.
TEST_F(SoloBed, ArtificialLeatherMessagesWhenTheFinishHasNoArticle) {
    K("534Var2");
    struct Case {
        const char* w534;
        const char* message;
    };
    for (const Case& k : {Case{"kunstleder_havanna", "BettHavannaB200NichtLieferbar"},
                          Case{"kunstleder_graphit", "BettGraphitB200NichtLieferbar"}}) {
        CPO_ZR* bed = Bed();
        SetFinish(bed, VI_AUSF_534, k.w534);
        bed->Run();
        EXPECT_TRUE(Posted(bed, k.message)) << k.w534;
        EXPECT_EQ(bed->GetRedBoxEntries().size(), 1u);
    }
    ArticleRule("kopf", "kunstleder_havanna", "", -1, "HAV");
    CPO_ZR* found = Bed();
    SetFinish(found, VI_AUSF_534, "kunstleder_havanna");
    found->Run();
    EXPECT_FALSE(Posted(found, "BettHavannaB200NichtLieferbar"));
    EXPECT_EQ(Erp(found), "weissHAV");
}

// The colour check belongs to "530Var1_545Var2". Either column 27 "verband" or a dealer price list
// "PL1" that matches the check list clears it. "einzeln" with "PL2", or an empty column with an
// empty list, posts the message and cuts the ERP text to "weiss".
TEST_F(SoloBed, ColourCombinationCheck) {
    K("530Var1_545Var2");
    platform::GetCatalog().AddRow(
        "dealer_info", {{"manufacturer", "brakvel"}, {"pricelist_internal_name", "PL1"}});
    ArticleRule("front2", "front3", "", -1, "ART");
    struct Case {
        const char* verband; // programme table column 27 of the article
        const char* checkList;
        bool message;
    };
    for (const Case& k : {Case{"verband", "PL2", false}, Case{"", "PL1", false},
                          Case{"einzeln", "PL2", true}, Case{"", "", true}}) {
        // The programme table and ctp are cleared in each case, so the scheme must be registered
        // again.
        auto& c = platform::GetCatalog();
        c.progTable.clear();
        c.ctp.clear();
        K("530Var1_545Var2");
        c.AddRow("prog_table", {{"manufacturer", "brakvel"},
                                {"programme", kProgramme},
                                {"article", "ART"},
                                {"col", "27"},
                                {"value", k.verband}});
        scene.ctp(CTP_BRAKVEL_VERBAND_PRUEFEN_S, "proginfo", "", k.checkList);
        CPO_ZR* bed = Bed();
        bed->Run();
        EXPECT_EQ(Posted(bed, "NichtInDerFarbKombination"), k.message) << k.verband << k.checkList;
        EXPECT_EQ(Erp(bed), k.message ? "weiss" : "weissART");
    }
}

// No article is found, so the message is posted and the ERP keeps only "weiss", even though the
// price list "PL1" matches. The price list is read once, for manufacturer "brakvel".
TEST_F(SoloBed, TheColourCheckFiresWithoutAnyArticleEvenWhenThePriceListMatches) {
    K("530Var1_545Var2");
    platform::GetCatalog().AddRow(
        "dealer_info", {{"manufacturer", "brakvel"}, {"pricelist_internal_name", "PL1"}});
    scene.ctp(CTP_BRAKVEL_VERBAND_PRUEFEN_S, "proginfo", "", "PL1");
    CPO_ZR* bed = Bed();
    bed->Run();
    EXPECT_TRUE(Posted(bed, "NichtInDerFarbKombination"));
    EXPECT_EQ(Erp(bed), "weiss");
    const auto pl = recorded::Of<recorded::PriceList>();
    ASSERT_EQ(pl.size(), 1u);
    EXPECT_EQ(pl[0].Manufacturer(), "brakvel");
}

// A different scheme that finds nothing posts no colour message and keeps "SBG160".
TEST_F(SoloBed, TheColourCheckBelongsToItsSchemeOnly) {
    K("527Var2"); // nothing found, but another scheme
    CPO_ZR* bed = Bed();
    bed->Run();
    EXPECT_FALSE(Posted(bed, "NichtInDerFarbKombination"));
    EXPECT_EQ(Erp(bed), "weissSBG160");
    CPO_ZR* none = Bed();
    // The ctp table is cleared after Bed(), which leaves no scheme for the Run.
    platform::GetCatalog().ctp.clear();
    none->Run();
    EXPECT_FALSE(Posted(none, "NichtInDerFarbKombination"));
}

// FRONT_3 "fkorpus" with carcass "252" posts the not-deliverable message whether or not an article
// is found.
TEST_F(SoloBed, FrontInCarcassColourIsNotDeliverableIn252) {
    K("530Var1_545Var2");
    ArticleRule("front2", "fkorpus", "", -1, "ART");
    // The check list value is empty.
    scene.ctp(CTP_BRAKVEL_VERBAND_PRUEFEN_S, "proginfo", "", "");
    CPO_ZR* bed = Bed();
    SetFinish(bed, VI_FRONT_3, "fkorpus");
    SetFinish(bed, VI_KORPUS, "252");
    bed->Run();
    EXPECT_TRUE(Posted(bed, "NichtInAusfuehrungLieferbar"));
    EXPECT_EQ(Erp(bed), "252ART"); // the found article still names the bed

    platform::GetCatalog().articleRules.clear();
    CPO_ZR* none = Bed();
    SetFinish(none, VI_FRONT_3, "fkorpus");
    SetFinish(none, VI_KORPUS, "252");
    none->Run();
    EXPECT_TRUE(Posted(none, "NichtInAusfuehrungLieferbar"));
    EXPECT_EQ(Erp(none), "252");
}

// ---- Sides, lighting, box, drawer, insert, options.

TEST_F(SoloBed, LeftAndRightSidesOverTheirHalves) {
    // Each side's assembly gets "_li" or "_re", while its position keeps the chosen name. The pick
    // boxes split the width 1600 in half: box[0] is 0 on the left and 800 on the right, and box[3]
    // is 800 on both.
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETTSEITE_LI_S, "seite_a", true);
    bed->AddString(VAR_BRAKVEL_BETTSEITE_RE_S, "seite_b", true);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTSEITE_LI), "seite_a_li");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETTSEITE_LI), "weissseite_a");
    EXPECT_EQ(PosKind(bed, AUFRUF_POS_BETTSEITE_LI), 0);
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTSEITE_RE), "seite_b_re");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETTSEITE_RE), "weissseite_b");
    EXPECT_EQ(PosKind(bed, AUFRUF_POS_BETTSEITE_RE), 0);
    const platform::PickBox* left = PickBox(bed, VAR_BRAKVEL_BETTSEITE_LI_S);
    const platform::PickBox* right = PickBox(bed, VAR_BRAKVEL_BETTSEITE_RE_S);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->box[0], 0.0);
    EXPECT_EQ(left->box[3], 800.0);
    EXPECT_EQ(right->box[0], 800.0);
    EXPECT_EQ(right->box[3], 800.0);

    // Nulling either side's assembly slot ends the Run before the children.
    for (ChildSlot missing : {AUFRUF_BG_BETTSEITE_LI, AUFRUF_BG_BETTSEITE_RE}) {
        CPO_ZR* broken = Bed();
        broken->AddString(VAR_BRAKVEL_BETTSEITE_LI_S, "seite_a", true);
        broken->AddString(VAR_BRAKVEL_BETTSEITE_RE_S, "seite_b", true);
        platform::TestHooks::Get().nullSlots.insert({broken, missing.main, missing.index});
        broken->Run();
        EXPECT_FALSE(ChildRunAsked(broken));
    }
}

// "led_warm" reads table "led_kopfteilbel" and calls "LedKopfteilBel". The two other lighting
// values use their own name for both, prefixed with "polster_" when the construction type is
// "ct_bett_polster".
TEST_F(SoloBed, HeadLightingTableAndAssemblyByTheLightingChosen) {
    struct Case {
        const char* led;
        const char* ct;
        const char* table;
        const char* name;
    };
    for (const Case& k :
         {Case{"led_warm", "ct_bett", "led_kopfteilbel", "LedKopfteilBel"},
          Case{"kopf_fuss_teil_bel", "ct_bett", "kopf_fuss_teil_bel", "kopf_fuss_teil_bel"},
          Case{"kopfteil_bel", "ct_bett", "kopfteil_bel", "kopfteil_bel"},
          Case{"kopfteil_bel", "ct_bett_polster", "polster_kopfteil_bel",
               "polster_kopfteil_bel"}}) {
        platform::GetCatalog().range2.clear();
        Range(k.table, "0", "1000", "", "", "L_S"); // by the bed's width
        // Width 1600 falls between 1001 and 2000, hence "L1" in every case.
        Range(k.table, "1001", "2000", "", "", "L1");
        CPO_ZR* bed = Bed();
        bed->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, k.ct);
        bed->AddString(VAR_BRAKVEL_KOPFTEIL_BEL_S, k.led, true);
        bed->Run();
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_KOPFTEIL_BEL_SOLO), k.name) << k.led << k.ct;
        EXPECT_EQ(PosText(bed, AUFRUF_POS_KOPFTEIL_BEL), "weissL1");
    }
    // With no table entries, neither the lighting assembly nor its position is made.
    platform::GetCatalog().range2.clear();
    CPO_ZR* none = Bed();
    none->AddString(VAR_BRAKVEL_KOPFTEIL_BEL_S, "led_warm", true);
    none->Run();
    EXPECT_EQ(At(none, AUFRUF_BG_KOPFTEIL_BEL_SOLO), nullptr);
    EXPECT_EQ(At(none, AUFRUF_POS_KOPFTEIL_BEL), nullptr);
}

TEST_F(SoloBed, BoxNameOfferAndPresence) {
    // Both Var1 values get head depth 100. Only "hoch" has a side edge, 460, which leads to the
    // "_460" table.
    scene.ctp(CTP_BRAKVEL_BETT_KOPFTEIL_DY_D, "kopf", "", "100");
    scene.ctp(CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D, "hoch", "", "460");
    scene.ctp(CTP_BRAKVEL_BETT_KOPFTEIL_DY_D, "hoch", "", "100");
    Range("bett_unterbaukasten", "UK");
    Range("bett_unterbaukasten_460", "UK460");
    // Edge 0 written by the part sizes: no suffix. The box is offered from 1400 mm.
    CPO_ZR* low = Bed(1399.9);
    low->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    low->Run();
    EXPECT_FALSE(HasPickBox(low, VAR_BRAKVEL_BETTKASTEN_S));
    EXPECT_EQ(Assembly(low, AUFRUF_BG_BETTKASTEN), "bett_unterbaukasten");
    EXPECT_EQ(PosText(low, AUFRUF_POS_BETTKASTEN), "weissUK");
    EXPECT_EQ(PosKind(low, AUFRUF_POS_BETTKASTEN), 0);
    // No offsets are set here, so the width 1399.9 goes in as it is, and the depth is 2100 - head
    // 100 - 40 = 1960.
    EXPECT_EQ(RangeLookups().back(), "bett_unterbaukasten|1399.9|1960");
    // The box presence feature is "JA" even without the pick box.
    EXPECT_EQ(low->F_GS(FN_BRAKVEL_BG_BETTSCHUBKASTEN_VORHANDEN_S, ""), "JA");

    // Width 1400 reaches the minimum, so the pick box is there; Var1 "hoch" gives edge 460 and the
    // table "bett_unterbaukasten_460".
    CPO_ZR* high = Bed(1400.0);
    high->AddString(VAR_ZR_VAR1_S, "hoch", true);
    high->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    high->Run();
    EXPECT_TRUE(HasPickBox(high, VAR_BRAKVEL_BETTKASTEN_S));
    EXPECT_EQ(PosText(high, AUFRUF_POS_BETTKASTEN), "weissUK460");

    // The box taken away: no box feature is left.
    high->DelString(VAR_BRAKVEL_BETTKASTEN_S);
    high->Run();
    // The feature is removed, not left over from the earlier Run.
    EXPECT_FALSE(high->HasLocalFeature(FN_BRAKVEL_BG_BETTSCHUBKASTEN_VORHANDEN_S));
}

// Edge 431 is above 430 and there is no catalogue side edge, so the "_53" table is read.
TEST_F(SoloBed, HighEdgeWithoutCatalogueSideGivesTheHighSuffix) {
    Range("bett_unterbaukasten_53", "UK53");
    CPO_ZR* bed = Bed();
    bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, 431.0, true);
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    bed->Run();
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETTKASTEN), "weissUK53");
}

// The under-bed box is refused for NUPH with "winkelfuss", and the large box for 7762 with
// "quersockel". The other box, or another programme, is not refused.
TEST_F(SoloBed, BoxesRefusedByFootKind) {
    Range("bett_unterbaukasten", "UK");
    Range("bett_grossraum_schubkasten", "GR");
    struct Case {
        const char* programme;
        const char* var4;
        const char* box;
        bool refused;
    };
    for (const Case& k : {Case{"NUPH", "winkelfuss", "bett_unterbaukasten", true},
                          Case{"7762", "quersockel", "bett_grossraum_schubkasten", true},
                          Case{"NUPH", "winkelfuss", "bett_grossraum_schubkasten", false},
                          Case{kProgramme, "winkelfuss", "bett_unterbaukasten", false}}) {
        CPO_ZR* bed = Bed(1600.0, k.programme);
        bed->AddString(VAR_ZR_VAR4_S, k.var4, true);
        bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, k.box, true);
        bed->Run();
        EXPECT_EQ(Posted(bed, "BettUnterbauNichtMoeglich"), k.refused) << k.programme << k.box;
        // The message alone does not stop the box.
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTKASTEN), k.box);
    }
}

// A "NEIN" entry for the programme and the 539 foot value refuses the box, posting both the foot's
// message and the general one. No box child is made, but the Run still goes on to the children.
TEST_F(SoloBed, NoBoxForBedsWhoseFeetForbidIt) {
    Range("bett_unterbaukasten", "UK");
    for (const char* foot : {"kufe", "schraegfuss"}) {
        platform::GetCatalog().ctp.clear();
        scene.ctp(CTP_BRAKVEL_BETT_BETTSCHUBKASTEN_JN_S, kProgramme, foot, "NEIN");
        CPO_ZR* bed = Bed();
        SetFinish(bed, VI_AUSF_539, foot);
        bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
        bed->Run();
        const bool kufe = std::string(foot) == "kufe";
        EXPECT_EQ(Posted(bed, "NichtFuerBettenMitKufen"), kufe);
        EXPECT_EQ(Posted(bed, "NichtFuerBettenMitSchraegfuss"), !kufe);
        EXPECT_TRUE(Posted(bed, "BettUnterbauNichtMoeglich"));
        EXPECT_EQ(At(bed, AUFRUF_BG_BETTKASTEN), nullptr);
        EXPECT_TRUE(ChildRunAsked(bed));
    }
}

// Upholstery alone uses the box's slot, with the table article "POL" as its assembly, and its
// surcharge gets its own slot. Once a box is chosen, the same slot carries the box, and the
// carcass check posts the box message.
TEST_F(SoloBed, UpholsteryAndBoxShareOneSlotWhichCarriesTheBox) {
    Range("Bett_Optionales_Polster", "POL");
    Range("bett_unterbaukasten", "UK");
    scene.ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "bettschubkasten", "weiss", "x");
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster_grau", true);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTKASTEN), "POL");
    CPO_ZR* surcharge = At(bed, AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(PosText(surcharge), "weissPOL");
    EXPECT_EQ(surcharge->GetStringLocal(VAR_ZR_EIGNER_GUID_S, ""), bed->GetGUID());
    EXPECT_TRUE(bed->IfIsKey(VAR_BRAKVEL_BETT_POLSTER_S));

    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTKASTEN), "bett_unterbaukasten");
    EXPECT_TRUE(Posted(bed, "BettSKNichtInAusfuehrungLieferbar"));

    // A missing upholstery call ends the recompute.
    CPO_ZR* broken = Bed();
    broken->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster_grau", true);
    platform::TestHooks::Get().nullSlots.insert(
        {broken, AUFRUF_BG_BETTKASTEN.main, AUFRUF_BG_BETTKASTEN.index});
    broken->Run();
    EXPECT_FALSE(ChildRunAsked(broken));
    // No surcharge is made, since the Run ended before reaching it.
    EXPECT_EQ(At(broken, AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER), nullptr);
}

// The drawer value is copied into the foot-part feature. A large box alongside the drawer posts
// the message; a drawer alone does not.
TEST_F(SoloBed, DrawerSetsTheFootPartFeatureAndPostsWithAnotherBox) {
    Range("bett_grossraum_schubkasten", "GR");
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "schubkasten", true);
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_grossraum_schubkasten", true);
    bed->Run();
    EXPECT_EQ(bed->F_GS(FN_BRAKVEL_BEL_BETT_FUSSTEIL_GESETZT_S, ""), "schubkasten");
    EXPECT_TRUE(Posted(bed, "BelSetFussTeilNichtMitBettSk"));
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_SCHUBKASTEN), "schubkasten");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_SCHUBKASTEN), "weissschubkasten");

    CPO_ZR* alone = Bed();
    alone->AddString(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "schubkasten", true);
    alone->Run();
    EXPECT_FALSE(Posted(alone, "BelSetFussTeilNichtMitBettSk"));
    EXPECT_TRUE(HasPickBox(alone, VAR_BRAKVEL_BETT_SCHUBKASTEN_S));
}

// The insert's and the option's articles are looked up by the bed's width.
TEST_F(SoloBed, StructureInsertAndThirdOption) {
    // Each table has a narrow entry for 0 to 1000 and a wide one for 1001 to 2000; width 1600
    // takes the wide ones.
    for (const auto& [name, narrow, wide] :
         {std::tuple{"betteiche", "SE_S", "SE1"}, std::tuple{"regal", "R_S", "R1"},
          std::tuple{"regal_dx", "80", "160"}}) {
        Range(name, "0", "1000", "", "", narrow);
        Range(name, "1001", "2000", "", "", wide);
    }
    CPO_ZR* bed = Bed();
    // The insert "eiche" reads table "betteiche" and sets the feature "_led". Option "regal" reads
    // "regal" for its article and "regal_dx" for the "160" appended to its assembly name.
    bed->AddString(VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S, "eiche", true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_3_S, "regal", true);
    bed->Run();
    EXPECT_EQ(bed->F_GS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, ""), "_led");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_STRUKTUREINLAGE_LED), "weissSE1");
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_3), "regal_160");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_3), "weissR1");
    EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S));
    EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_OPTION_3_S));

    bed->DelString(VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S);
    bed->Run();
    // Removing the insert removes its feature on the next Run.
    EXPECT_FALSE(bed->HasLocalFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S));

    // No width article for the option: nothing is built for it.
    CPO_ZR* narrow = Bed();
    // Without "regal_dx", neither option 3's assembly nor its position is made, even though
    // "regal" still has entries.
    platform::GetCatalog().range2.erase("regal_dx");
    narrow->AddString(VAR_BRAKVEL_BETT_OPTION_3_S, "regal", true);
    narrow->Run();
    EXPECT_EQ(At(narrow, AUFRUF_BG_BETT_OPTION_3), nullptr);
    EXPECT_EQ(At(narrow, AUFRUF_POS_BETT_OPTION_3), nullptr);
}

// Options 1 and 2 behave as on the single bed: 533 "eiche" gives option 2 the alternative
// "nachtkonsole_e", and option 1 at edge 450 gets its pick box.
TEST_F(SoloBed, OptionsOneAndTwoAsOnTheSingleBed) {
    scene.ctp(CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "nachtkonsole", "eiche", "nachtkonsole_e");
    CPO_ZR* bed = Bed();
    bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, 450.0, true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank", true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
    bed->Run();
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_2), "weissnachtkonsole_e");
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_1), "bettbank");
    EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S));
    EXPECT_TRUE(ChildRunAsked(bed));
}

// Seven pairs are used here, option 3 among them, and the lighting uses the solo slot.
TEST_F(SoloBed, EachNamedMissingCallEndsTheRecompute) {
    Range("led_kopfteilbel", "L1");
    Range("bett_unterbaukasten", "UK");
    Range("regal", "R1");
    Range("regal_dx", "160");
    ExpectEachMissingCallEnds([&] { return Bed(); },
                              {{VAR_BRAKVEL_BETT_RAHMEN_S, "rahmen"},
                               {VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole"},
                               {VAR_BRAKVEL_KOPFTEIL_BEL_S, "led"},
                               {VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten"},
                               {VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "schubkasten"},
                               {VAR_BRAKVEL_BETT_OPTION_3_S, "regal"},
                               {VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank"}},
                              {AUFRUF_BG_BETT_RAHMEN, AUFRUF_BG_BETT_OPTION_2,
                               AUFRUF_BG_KOPFTEIL_BEL_SOLO, AUFRUF_BG_BETTKASTEN,
                               AUFRUF_BG_BETT_SCHUBKASTEN, AUFRUF_BG_BETT_OPTION_3,
                               AUFRUF_BG_BETT_OPTION_1});
}

} // namespace

// The steps run in one order: each step's first calls come after the steps before it.
TEST_F(SoloBed, StepsRunInTheirOrder) {
    // A scheme is registered so the article search shows up in the log.
    K("547Var1");
    // Each table gets "A1", so every step that looks one up has an article and goes on to its
    // child call.
    for (const char* table : {"Bett_Optionales_Polster", "led_kopfteilbel", "bett_unterbaukasten",
                              "betteiche", "regal", "regal_dx"})
        Range(table, "A1");
    CPO_ZR* bed = Bed();
    // "gewaehlt" has no catalogue entry of its own; it only makes these steps run.
    for (long var :
         {VAR_BRAKVEL_BETT_RAHMEN_S, VAR_BRAKVEL_BETT_POLSTER_S, VAR_BRAKVEL_BETTSEITE_LI_S,
          VAR_BRAKVEL_BETTSEITE_RE_S, VAR_BRAKVEL_KOPFTEIL_BEL_S})
        bed->AddString(var, "gewaehlt", true);
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    bed->AddString(VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S, "eiche", true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_3_S, "regal", true);
    // Logging starts only here, so Bed()'s own calls stay out of the log.
    platform::TestHooks::Get().callLog = true;
    bed->Run();

    const std::string ctp = "CtpTableGetInfoValue ";
    const std::string finish = "GetAusfKey_Von_VI_Mit_DaModellNr ";
    const std::string table = "ZweiBereicheTableGetInfoValue ";
    // The labels match the log: pick boxes by variable number, children by slot main and index.
    auto pick = [](long var) { return "PPQuader11 " + std::to_string(var); };
    auto child = [](ChildSlot slot) {
        return "CreateOrGetChildLO " + std::to_string(slot.main) + "/" + std::to_string(slot.index);
    };
    // The expected empty result means the log holds these labels in this order. Finishes and table
    // reads come first, and the frame comes before the bed assembly. The upholstery and its
    // surcharge come before the scheme search. Then come the sides, option 2, the lighting, box,
    // drawer, insert and option 3, with the children's run last.
    EXPECT_EQ(plugintest::FirstOutOfOrder(
                  plugintest::CallLabels(),
                  {finish + "531",
                   finish + "530",
                   "ProgInfoGetInfoValue PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE",
                   "ApTable_WriteInfoValuesToVariableIndex",
                   "ProgTableGet",
                   ctp + CTP_BRAKVEL_BETT_FUSS_ART_SUFFIX_S,
                   ctp + CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S,
                   "ApTableGetInfoValue",
                   ctp + CTP_BRAKVEL_MATRATZE_EINZEL_ODER_DOPPEL_S,
                   child(AUFRUF_BG_BETT_RAHMEN),
                   child(AUFRUF_BG_BETT_AUFBAU),
                   table + "Bett_Optionales_Polster",
                   "ErzeugeAufpreis",
                   ctp + CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S,
                   "GetArtikelNrFromProgTable",
                   pick(VAR_BRAKVEL_BETTSEITE_LI_S),
                   child(AUFRUF_BG_BETTSEITE_LI),
                   pick(VAR_BRAKVEL_BETTSEITE_RE_S),
                   pick(VAR_BRAKVEL_BETT_OPTION_2_S),
                   table + "led_kopfteilbel",
                   child(AUFRUF_BG_KOPFTEIL_BEL_SOLO),
                   pick(VAR_BRAKVEL_BETTKASTEN_S),
                   ctp + CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D,
                   ctp + CTP_BRAKVEL_BETT_BETTSCHUBKASTEN_JN_S,
                   pick(VAR_BRAKVEL_BETT_SCHUBKASTEN_S),
                   pick(VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S),
                   table + "betteiche",
                   pick(VAR_BRAKVEL_BETT_OPTION_3_S),
                   table + "regal_dx",
                   "ChildRun"}),
              "");
}

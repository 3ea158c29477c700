// The single bed: part sizes from the catalogue, frame with the mattress rule, the article from
// the programme table, option 2 with its alternative, LED head lighting, the optional upholstery
// and its surcharge, the box name and width, drawer messages and the early ends.
#include "bed_fixture.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "beds/BrakvelBedRules.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace bedtest;

// Fixture for the single bed. Bed() makes a CLASSID_BRAKVEL_BETT_SOLO_PO object under the given
// programme, with four finishes registered and three of them set, so each case starts from carcass
// "weiss", which leads every expected ERP and position text.
class SingleBed : public BedScene {
protected:
    // A single bed "SB90" of width x 2100 x 900: carcass "weiss", finish 533 "eiche", 534
    // "leder", Var1 "solo".
    CPO_ZR* Bed(double width = 1600.0, const std::string& programme = kProgramme) {
        // The finishes are registered under the programme passed in, so a case that builds the bed
        // for "GY90" or "WUSN" gets its finishes under that programme.
        Finishes({VI_KORPUS, VI_AUSF_503, VI_AUSF_533, VI_AUSF_534}, programme);
        // Depth 2100 and height 900 are fixed and only the width varies; the mattress rule, the
        // upholstery table and the box lookup all key on it.
        CPO_ZR* bed = Make(CLASSID_BRAKVEL_BETT_SOLO_PO, width, 2100.0, 900.0, programme);
        SetFinish(bed, VI_KORPUS, "weiss");
        SetFinish(bed, VI_AUSF_533, "eiche");
        SetFinish(bed, VI_AUSF_534, "leder");
        // "SB90" is the row key for ApValue and for the mattress entry. It stays the article when
        // no search replaces it, which gives "weissSB90".
        bed->AddString(VAR_ZR_ARTIKELNR_S, "SB90", true);
        // Var1 "solo" keys the part-size catalogue entries; a case that wants other sizes replaces
        // it.
        bed->AddString(VAR_ZR_VAR1_S, "solo", true);
        return bed;
    }
};

// With key bits 1, the Run makes the carcass, 534 and 533 finishes keys.
TEST_F(SingleBed, KeyBitsAddTheFinishKeysOf500And534And533) {
    CPO_ZR* bed = Bed();
    bed->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    bed->Run();
    for (long n : {VI_KORPUS, VI_AUSF_534, VI_AUSF_533})
        EXPECT_TRUE(bed->IfIsKey(AK(n))) << n;
    // Bed() registers 503 but never sets it, yet after the Run its key reads the carcass value
    // "weiss".
    EXPECT_EQ(bed->GetStringLocal(AK(VI_AUSF_503), ""), "weiss");
}

// The four part sizes come from the catalogue entries under Var1, and they are taken only when
// those entries include a head or foot depth.
TEST_F(SingleBed, PartSizesComeFromTheCatalogueWhenItGivesAHeadOrFootDepth) {
    // The head depth 120 and the foot depth 60 are what make the sizes apply; the two side entries
    // are taken along with them.
    scene.ctp(CTP_BRAKVEL_BETT_KOPFTEIL_DY_D, "solo", "", "120");
    scene.ctp(CTP_BRAKVEL_BETT_FUSSTEIL_DY_D, "solo", "", "60");
    scene.ctp(CTP_BRAKVEL_BETT_BETTSEITE_DZ_D, "solo", "", "350");
    scene.ctp(CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D, "solo", "", "450");
    CPO_ZR* bed = Bed();
    bed->Run();
    EXPECT_EQ(bed->GetDoubleLocal(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, -1), 120.0);
    // The BETTSEITE_OK_DZ entry lands in BETTSEITE_OK, and the plain BETTSEITE_DZ entry lands in
    // BETTSEITE_HOEHE.
    EXPECT_EQ(bed->GetDoubleLocal(VAR_BRAKVEL_BETTSEITE_OK_D, -1), 450.0);
    EXPECT_EQ(bed->GetDoubleLocal(VAR_BRAKVEL_BETTSEITE_HOEHE_D, -1), 350.0);
    EXPECT_EQ(bed->GetDoubleLocal(VAR_BRAKVEL_FUSSTEIL_TIEFE_D, -1), 60.0);

    // Another Var1 without head or foot depth: the values stand as they were.
    CPO_ZR* other = Bed();
    // Var1 "ohne" has side entries 300 and 400 but no head or foot depth, so neither side value is
    // taken.
    other->AddString(VAR_ZR_VAR1_S, "ohne", true);
    scene.ctp(CTP_BRAKVEL_BETT_BETTSEITE_DZ_D, "ohne", "", "300");
    scene.ctp(CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D, "ohne", "", "400");
    // Each value is preset to 11 so that any overwrite, including one by the side entries, would
    // show after the Run.
    for (long v : {VAR_BRAKVEL_KOPFTEIL_TIEFE_D, VAR_BRAKVEL_BETTSEITE_OK_D,
                   VAR_BRAKVEL_BETTSEITE_HOEHE_D, VAR_BRAKVEL_FUSSTEIL_TIEFE_D})
        other->AddDouble(v, 11.0, true);
    other->Run();
    for (long v : {VAR_BRAKVEL_KOPFTEIL_TIEFE_D, VAR_BRAKVEL_BETTSEITE_OK_D,
                   VAR_BRAKVEL_BETTSEITE_HOEHE_D, VAR_BRAKVEL_FUSSTEIL_TIEFE_D})
        EXPECT_EQ(other->GetDoubleLocal(v, -1), 11.0) << v;
}

// The frame assembly gets "_1" or "_2" appended. With no mattress entry the width decides: 1399
// gives "_1" and 1399.5 gives "_2". A mattress entry of "1" or "2" for the article decides
// instead, so width 1600 with "1" still gives "_1".
TEST_F(SingleBed, FrameSuffixWithTheMattressRule) {
    struct Case {
        double width;
        const char* mat;
        const char* frame;
    };
    for (const Case& k : {Case{1399.0, "", "rahmen_1"}, Case{1399.5, "", "rahmen_2"},
                          Case{1600.0, "2", "rahmen_2"}, Case{1600.0, "1", "rahmen_1"}}) {
        // The whole ctp catalogue is cleared so the previous case's mattress entry cannot answer
        // for this one.
        platform::GetCatalog().ctp.clear();
        // In the first two cases the value is empty, which leaves the choice to the width.
        scene.ctp(CTP_BRAKVEL_MATRATZE_EINZEL_ODER_DOPPEL_S, "SB90", "", k.mat);
        CPO_ZR* bed = Bed(k.width);
        // The suffix is appended to this base name, for example "rahmen_2".
        bed->AddString(VAR_BRAKVEL_BETT_RAHMEN_S, "rahmen", true);
        bed->Run();
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_RAHMEN), k.frame) << k.width << k.mat;
    }
}

// With the search switch on, the article is looked up by finish 534. The answer replaces "SB90"
// even when it is empty.
TEST_F(SingleBed, ArticleFromTheProgrammeTableByFinish534EvenWhenItFindsNone) {
    // ApValue names the bed assembly "solobett" for article "SB90". That name is both the assembly
    // that is called and the key of the search switch below.
    ApValue("SB90", FN_BRAKVEL_BETT_PO_BG_S, "solobett");
    // The switch is keyed by programme and assembly name; the value "1" turns the article search
    // on.
    scene.ctp(CTP_BRAKVEL_ARTIKELSUCHE_VAR2_BETTEN_L, kProgramme, "solobett", "1");
    // The rule answers "SB90-L" only for a search whose second variant field is "leder", the 534
    // finish that Bed() sets.
    ArticleRule("", "leder", "", -1, "SB90-L", CLASSID_BRAKVEL_BETT_SOLO_PO);
    CPO_ZR* bed = Bed();
    bed->Run();
    const auto searches = ArticleSearches();
    ASSERT_EQ(searches.size(), 1u);
    // The search passes the manufacturer, the programme and the three sizes as whole numbers, then
    // the fields. Only the second variant field is filled, with 534's "leder", and the type-group
    // field is "-1".
    EXPECT_EQ(searches[0].Args(), (std::vector<std::string>{
                                      "brakvel", kProgramme, "1600", "2100", "900", "8300127", "",
                                      "leder", "", "", "", "-1", "", "null", "", "", "", "", ""}));
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_AUFBAU), "solobett");
    // The carcass "weiss" is followed by the found article.
    EXPECT_EQ(Erp(bed), "weissSB90-L");

    // No rule for another finish: the empty answer replaces the article.
    CPO_ZR* other = Bed();
    // For "stoff" no rule matches, and the empty answer leaves only the carcass in the ERP text.
    SetFinish(other, VI_AUSF_534, "stoff");
    other->Run();
    EXPECT_EQ(Erp(other), "weiss");
}

// Without a switch entry no search is made. The article stays "SB90", and the bed assembly child
// is still made, with an empty name.
TEST_F(SingleBed, WithoutTheSearchSwitchTheArticleStaysAndTheAssemblyIsCalledEvenEmpty) {
    CPO_ZR* bed = Bed();
    bed->Run();
    EXPECT_TRUE(ArticleSearches().empty());
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_AUFBAU), "");
    EXPECT_EQ(Erp(bed), "weissSB90");
}

// Option 2's alternative table is keyed by option name and the 533 finish. A hit changes only the
// position's article; the assembly keeps the plain name.
TEST_F(SingleBed, Option2TakesItsAlternativeArticleByFinish533) {
    scene.ctp(CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "nachtkonsole", "eiche", "nachtkonsole_e");
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_2), "nachtkonsole");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_2), "weissnachtkonsole_e");
    // The position kind is 0 here, unlike the drawer position further down, which is -1.
    EXPECT_EQ(PosKind(bed, AUFRUF_POS_BETT_OPTION_2), 0);

    CPO_ZR* plain = Bed();
    // With 533 set to "buche" there is no alternative entry, so the position keeps "nachtkonsole".
    SetFinish(plain, VI_AUSF_533, "buche");
    plain->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
    plain->Run();
    EXPECT_EQ(PosText(plain, AUFRUF_POS_BETT_OPTION_2), "weissnachtkonsole");
}

// The lighting article comes from a table keyed by width. The lighting assembly comes from a
// catalogue entry keyed by the lighting value and the programme.
TEST_F(SingleBed, LedHeadLightingPositionAndAssembly) {
    Range(brakvel_da::beds::LED_KOPFTEILBEL_TABELLE, "LED160");
    scene.ctp(CTP_BRAKVEL_BG_KOPFTEIL_BELEUCHTUNG_S, "led_warm", kProgramme, "bg_led_warm");
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_KOPFTEIL_BEL_S, "led_warm", true);
    bed->Run();
    EXPECT_EQ(PosText(bed, AUFRUF_POS_KOPFTEIL_BEL), "weissLED160");
    EXPECT_EQ(PosKind(bed, AUFRUF_POS_KOPFTEIL_BEL), 0);
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_KOPFTEIL_BEL), "bg_led_warm");
    // The first range lookup is recorded as the table name, the bed width 1600 and "1".
    EXPECT_EQ(RangeLookups().at(0), "led_kopfteilbel|1600|1");
    // ChildRunAsked holds only when the recompute reaches its end.
    EXPECT_TRUE(ChildRunAsked(bed));

    // Without the lighting's assembly the recompute ends before the drawer.
    CPO_ZR* broken = Bed();
    broken->AddString(VAR_BRAKVEL_KOPFTEIL_BEL_S, "led_warm", true);
    broken->AddString(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "schubkasten", true);
    // The lighting's assembly slot comes back null, which ends the Run at that step: the drawer
    // chosen above is never made, and the children are not run.
    platform::TestHooks::Get().nullSlots.insert(
        {broken, AUFRUF_BG_KOPFTEIL_BEL.main, AUFRUF_BG_KOPFTEIL_BEL.index});
    broken->Run();
    EXPECT_FALSE(ChildRunAsked(broken));
    EXPECT_EQ(At(broken, AUFRUF_BG_BETT_SCHUBKASTEN), nullptr);

    // Lighting without catalogue entries orders nothing.
    CPO_ZR* none = Bed();
    none->AddString(VAR_BRAKVEL_KOPFTEIL_BEL_S, "led_kalt", true);
    // With no two-range entries, and no assembly entry for "led_kalt", neither the lighting
    // position nor its assembly child is made.
    platform::GetCatalog().range2.clear();
    none->Run();
    EXPECT_EQ(At(none, AUFRUF_POS_KOPFTEIL_BEL), nullptr);
    EXPECT_EQ(At(none, AUFRUF_BG_KOPFTEIL_BEL), nullptr);
}

// The entry "POL140" covers widths up to 1500. At 1600 the upholstery key is removed and nothing
// is built, even though the key was added and a value chosen. At 1400 the key and a pick box
// exist.
TEST_F(SingleBed, OptionalUpholsteryKeyExistsWhileTheTableHasAnArticleForTheWidth) {
    Range("Bett_Optionales_Polster", "", "1500", "", "", "POL140");
    CPO_ZR* wide = Bed(1600.0);
    wide->AddKey(VAR_BRAKVEL_BETT_POLSTER_S);
    wide->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster_grau", true);
    wide->Run();
    EXPECT_FALSE(wide->IfIsKey(VAR_BRAKVEL_BETT_POLSTER_S));
    EXPECT_FALSE(HasPickBox(wide, VAR_BRAKVEL_BETT_POLSTER_S));
    EXPECT_EQ(At(wide, AUFRUF_BG_BETT_POLSTER), nullptr);
    EXPECT_EQ(At(wide, AUFRUF_AUFPREIS_BETT_POLSTER), nullptr);

    CPO_ZR* offered = Bed(1400.0);
    offered->Run();
    EXPECT_TRUE(offered->IfIsKey(VAR_BRAKVEL_BETT_POLSTER_S));
    ASSERT_TRUE(HasPickBox(offered, VAR_BRAKVEL_BETT_POLSTER_S));
    EXPECT_TRUE(PickBox(offered, VAR_BRAKVEL_BETT_POLSTER_S)->whole);
    // The upholstery is offered but not chosen, so no surcharge is made.
    EXPECT_EQ(At(offered, AUFRUF_AUFPREIS_BETT_POLSTER), nullptr);
}

// A chosen upholstery at width 1400 is looked up as "Bett_Optionales_Polster|1400|0". Its assembly
// takes the chosen value as its name. The surcharge is an article position for "POL140" with
// quantity 1, owned by the bed through its GUID.
TEST_F(SingleBed, ChosenUpholsteryCallsItsAssemblyAndMakesTheSurcharge) {
    Range("Bett_Optionales_Polster", "", "1500", "", "", "POL140");
    CPO_ZR* bed = Bed(1400.0);
    bed->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster_grau", true);
    bed->Run();
    EXPECT_EQ(RangeLookups().at(0), "Bett_Optionales_Polster|1400|0");
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_POLSTER), "polster_grau");
    CPO_ZR* surcharge = At(bed, AUFRUF_AUFPREIS_BETT_POLSTER);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(surcharge->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
    EXPECT_EQ(PosText(surcharge), "weissPOL140");
    EXPECT_EQ(surcharge->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(surcharge->GetStringLocal(VAR_ZR_EIGNER_GUID_S, ""), bed->GetGUID());
    EXPECT_TRUE(ChildRunAsked(bed));
}

TEST_F(SingleBed, AFailingSurchargeEndsTheRecomputeInItsFrame) {
    // This entry gives the surcharge an article, so the creation call is reached and then throws.
    Range("Bett_Optionales_Polster", "POL");
    CPO_ZR* bed = Bed(1400.0);
    bed->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster_grau", true);
    platform::TestHooks::Get().ThrowOn("CZRBasicTools::ErzeugeAufpreis");
    bed->Run();
    const auto& sinks = platform::GetSinks();
    // Two catches are recorded, first in the surcharge helper and then in Run, and the children
    // are not run afterwards.
    ASSERT_EQ(sinks.catches.size(), 2u);
    EXPECT_EQ(sinks.catches[0].func, "BrakvelUtil::ErzeugeAufpreis");
    EXPECT_EQ(sinks.catches[1].func, "C_BRAKVEL_BETT_SOLO_PO::Run");
    EXPECT_FALSE(ChildRunAsked(bed));
}

// One box case: the programme, the preset side edge, the catalogue side edge, the Var5 foot type,
// then the expected lookup table and assembly name.
struct BoxCase {
    const char* programme;
    double edge;
    const char* sideOk; // catalogue side edge, "" for none
    const char* foot;
    const char* table;
    const char* assembly;
};

// Gtest prints each case in failure messages by its inputs.
void PrintTo(const BoxCase& k, std::ostream* os) {
    *os << k.programme << " edge " << k.edge << " side " << k.sideOk << " foot " << k.foot;
}

class SingleBedBox : public SingleBed, public ::testing::WithParamInterface<BoxCase> {};

// The box table is the base name plus a suffix. There is no suffix at edge 0, "_43" at 430, and
// "_53" from 430.5 up. A catalogue side edge is used as written ("_455", and "_420.5" even with
// foot "kufe"). With that foot, WUSN, FUGN and MEVR use "_kufe".
TEST_P(SingleBedBox, NameWidthDepthAndAssembly) {
    const BoxCase& k = GetParam();
    // Only a side edge entry is given, with no head or foot depth, so the part sizes keep the
    // preset head depth and edge. The box naming reads the entry itself, as the "_455" case with
    // edge 0 shows.
    if (*k.sideOk)
        scene.ctp(CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D, "solo", "", k.sideOk);
    // Each case registers its own expected table, so the lookup finds "UK" whichever suffix is
    // chosen.
    Range(k.table, "UK");
    CPO_ZR* bed = Bed(1600.0, k.programme);
    bed->AddDouble(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, 100.0, true);
    bed->F_SD(FN_BRAKVEL_BG_OFFSET_BETT_LI_DX_D, 20.0);
    bed->F_SD(FN_BRAKVEL_BG_OFFSET_BETT_RE_DX_D, 30.0);
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, k.edge, true);
    bed->AddString(VAR_ZR_VAR5_S, k.foot, true);
    bed->Run();
    // Inner width 1600 - 20 - 30; depth 2100 - head 100 - 40.
    const auto lookups = RangeLookups();
    ASSERT_FALSE(lookups.empty());
    // The box lookup is the last range lookup of the Run.
    EXPECT_EQ(lookups.back(), std::string(k.table) + "|1550|1960");
    // Most programmes call the base assembly. FUGN calls the looked-up article "UK", and MEVR
    // appends the foot type after a separator.
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTKASTEN), k.assembly);
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETTKASTEN), "weissUK");
    EXPECT_EQ(PosKind(bed, AUFRUF_POS_BETTKASTEN), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SingleBedBox,
    ::testing::Values(
        BoxCase{kProgramme, 0.0, "", "", "bett_unterbaukasten", "bett_unterbaukasten"},
        BoxCase{kProgramme, 430.0, "", "", "bett_unterbaukasten_43", "bett_unterbaukasten"},
        BoxCase{kProgramme, 430.5, "", "", "bett_unterbaukasten_53", "bett_unterbaukasten"},
        BoxCase{kProgramme, 0.0, "455", "", "bett_unterbaukasten_455", "bett_unterbaukasten"},
        BoxCase{kProgramme, 500.0, "420.5", "kufe", "bett_unterbaukasten_420.5",
                "bett_unterbaukasten"},
        BoxCase{"WUSN", 500.0, "", "kufe", "bett_unterbaukasten_kufe", "bett_unterbaukasten"},
        BoxCase{"CUVB", 500.0, "", "", "bett_unterbaukasten_53", "bett_unterbaukasten"},
        BoxCase{"FUGN", 500.0, "", "kufe", "bett_unterbaukasten_kufe", "UK"},
        BoxCase{"MEVR", 500.0, "", "kufe", "bett_unterbaukasten_kufe", "bett_unterbaukasten_kufe"},
        // An empty foot type leaves MEVR's assembly name with its trailing separator.
        BoxCase{"MEVR", 500.0, "", "", "bett_unterbaukasten_53", "bett_unterbaukasten_"}));

// The box pick box needs the width to reach a minimum. The default applies to kProgramme, while
// the catalogue minimum of 1200 for "GY90" lets width 1300 have the pick box.
TEST_F(SingleBed, BoxOfferFromTheMinimalWidthAndItsMessages) {
    scene.ctp(CTP_BRAKVEL_BETTKASTEN_MINIMAL_MASS_D, "GY90", "", "1200");
    CPO_ZR* narrow = Bed(1300.0);
    narrow->Run();
    EXPECT_FALSE(HasPickBox(narrow, VAR_BRAKVEL_BETTKASTEN_S)); // default 1399
    CPO_ZR* programme = Bed(1300.0, "GY90");
    programme->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    // This entry is added after the first Run. With carcass "weiss" listed as not deliverable for
    // "bettschubkasten", the GY90 bed posts the box's not-deliverable message.
    scene.ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "bettschubkasten", "weiss", "x");
    programme->Run();
    EXPECT_TRUE(HasPickBox(programme, VAR_BRAKVEL_BETTKASTEN_S));
    // Both messages are posted and the children still run, so neither message ends the recompute.
    EXPECT_TRUE(Posted(programme, "BettUnterbauNichtMoeglich"));
    EXPECT_TRUE(Posted(programme, "BettSKNichtInAusfuehrungLieferbar"));
    EXPECT_TRUE(ChildRunAsked(programme));
}

// The drawer is built in every case. Only a chosen box other than the under-bed box, here
// "bett_grossraum", posts the foot-part message.
TEST_F(SingleBed, DrawerWithABoxOtherThanTheUnderBedBoxPostsItsMessage) {
    // Edge 400 is below 430, so both boxes are looked up with the "_43" suffix.
    Range("bett_grossraum_43", "GR");
    Range("bett_unterbaukasten_43", "UK");
    struct Case {
        const char* box;
        bool message;
    };
    for (const Case& k :
         {Case{"", false}, Case{"bett_unterbaukasten", false}, Case{"bett_grossraum", true}}) {
        CPO_ZR* bed = Bed();
        bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, 400.0, true);
        bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, k.box, true);
        bed->AddString(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "schubkasten", true);
        bed->Run();
        EXPECT_EQ(Posted(bed, "BelSetFussTeilNichtMitBettSk"), k.message) << k.box;
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_SCHUBKASTEN), "schubkasten");
        EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_SCHUBKASTEN), "weissschubkasten");
        // The drawer position has kind -1, where the other positions have 0.
        EXPECT_EQ(PosKind(bed, AUFRUF_POS_BETT_SCHUBKASTEN), -1);
        EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_SCHUBKASTEN_S));
    }
}

// At edge 450, option 1 gets its pick box, its assembly and its position.
TEST_F(SingleBed, Option1OnAHighBed) {
    CPO_ZR* bed = Bed();
    bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, 450.0, true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank", true);
    bed->Run();
    EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S));
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_1), "bettbank");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_1), "weissbettbank");
}

// The value list and the slot list pair up by position. For each pair, the bed is built with that
// value chosen and the matching slot nulled.
TEST_F(SingleBed, EachNamedMissingCallEndsTheRecompute) {
    Range("bett_unterbaukasten", "UK");
    scene.ctp(CTP_BRAKVEL_BG_KOPFTEIL_BELEUCHTUNG_S, "led", kProgramme, "bg_led");
    ExpectEachMissingCallEnds([&] { return Bed(); },
                              {{VAR_BRAKVEL_BETT_RAHMEN_S, "rahmen"},
                               {VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole"},
                               {VAR_BRAKVEL_KOPFTEIL_BEL_S, "led"},
                               {VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten"},
                               {VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "schubkasten"},
                               {VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank"}},
                              {AUFRUF_BG_BETT_RAHMEN, AUFRUF_BG_BETT_OPTION_2,
                               AUFRUF_BG_KOPFTEIL_BEL, AUFRUF_BG_BETTKASTEN,
                               AUFRUF_BG_BETT_SCHUBKASTEN, AUFRUF_BG_BETT_OPTION_1});
    // With every call given, the recompute runs the children.
    CPO_ZR* full = Bed();
    // Only the frame is chosen here; the steps with no value chosen do not stop the Run.
    full->AddString(VAR_BRAKVEL_BETT_RAHMEN_S, "rahmen", true);
    full->Run();
    EXPECT_TRUE(ChildRunAsked(full));
}

} // namespace

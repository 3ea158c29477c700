// The modular bed and the BB bed: finish and property keys, frame and bed rail by width, the
// box table name and its message, the socket offset, head-part upholstery, options, the early
// ends of a missing call, and the BB bed's side height.
#include "bed_fixture.h"
#include "journal.h"
#include "recorded_calls.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "beds/BrakvelBedRules.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace bedtest;
using plugintest::Journal;

// ModularBed runs every TEST_P once per bed class. GetParam() supplies the class id, so Bed() and
// direct Make calls build whichever form the instantiation chose. IsBB() lets a test branch where
// the two forms disagree.
class ModularBed : public BedScene, public ::testing::WithParamInterface<long> {
protected:
    // A bed of the class under test: 1600 x 2100 x 900, carcass finish "weiss", finish 534
    // "leder", article "BETT160".
    CPO_ZR* Bed(double width = 1600.0, const std::string& programme = kProgramme) {
        // Finishes registers the three finish slots for the given programme before the bed exists,
        // so the SetFinish calls below have slots to fill. The programme parameter lets the box
        // and upholstery tests switch to "GY34".
        Finishes({VI_KORPUS, VI_AUSF_503, VI_AUSF_534}, programme);
        CPO_ZR* bed = Make(GetParam(), width, 2100.0, 900.0, programme);
        SetFinish(bed, VI_KORPUS, "weiss");
        SetFinish(bed, VI_AUSF_534, "leder");
        // "BETT160" is the article that later catalog rows and CTP selectors match. Tests that
        // need a non-matching article overwrite it with "OTHER" after Bed() returns.
        bed->AddString(VAR_ZR_ARTIKELNR_S, "BETT160", true);
        return bed;
    }
    // True only for the BB class. It is used where expectations diverge, such as the narrow-bed
    // box offer and the function name in the caught trace.
    bool IsBB() const { return GetParam() == CLASSID_BRAKVEL_BETT_BB_PO; }
};

// Each TEST_P gets two instances. The name generator maps the plain class id to "Modular" and
// every other value to "BB", so results read as BothForms/ModularBed.Name/Modular and .../BB.
INSTANTIATE_TEST_SUITE_P(BothForms, ModularBed,
                         ::testing::Values(CLASSID_BRAKVEL_BETT_PO, CLASSID_BRAKVEL_BETT_BB_PO),
                         [](const auto& info) {
                             return info.param == CLASSID_BRAKVEL_BETT_PO ? "Modular" : "BB";
                         });

TEST_P(ModularBed, KeyBitsAddTheCarcassFinishKeyAndFinish503TakesTheCarcassFinish) {
    CPO_ZR* bed = Bed();
    // Key bit value 1 is the case that must add the carcass key. Finish 503 must also read "weiss"
    // even though only VI_KORPUS was set, and both socket heights must come out as 0 rather than
    // the -1 default.
    bed->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    bed->Run();
    EXPECT_TRUE(bed->IfIsKey(AK(VI_KORPUS)));
    EXPECT_EQ(bed->GetStringLocal(AK(VI_AUSF_503), ""), "weiss");
    EXPECT_EQ(bed->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1), 0.0);
    EXPECT_EQ(bed->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_2_D, -1), 0.0);

    // Built through Make alone, without finishes or article, and with key bit 2 instead of 1. The
    // carcass finish key must then be absent.
    CPO_ZR* other = Make(GetParam(), 1600, 2100, 900);
    other->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 2, true);
    other->Run();
    EXPECT_FALSE(other->IfIsKey(AK(VI_KORPUS)));
}

TEST_P(ModularBed, PropertyKeyModeTakesTheArticlesKeysInsteadOfTheKeyBits) {
    // The programme flag switches key assignment to the property-key table, so key bit 1 set below
    // no longer decides anything.
    scene.progInfo(kProgramme, PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    auto& c = platform::GetCatalog();
    // This row ties key 777001 to the article, but the first Run shows the row alone adds nothing.
    c.AddRow("article_property_key", {{"manufacturer", "brakvel"},
                                      {"programme", kProgramme},
                                      {"article", "BETT160"},
                                      {"key", "777001"}});
    CPO_ZR* bed = Bed();
    bed->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    bed->Run();
    // No finish-bit string for the article: no keys at all.
    EXPECT_FALSE(bed->IfIsKey(777001));
    EXPECT_FALSE(bed->IfIsKey(AK(VI_KORPUS)));

    // Column 32 of the article's info row holds the finish-bit string. Once it exists, the rerun
    // adds 777001 but still not the carcass key.
    c.AddRow("article_info", {{"manufacturer", "brakvel"},
                              {"programme", kProgramme},
                              {"article", "BETT160"},
                              {"col", "32"},
                              {"value", "0101"}});
    // The same bed is rerun, so keys are evaluated on each Run rather than kept from the first.
    bed->Run();
    EXPECT_TRUE(bed->IfIsKey(777001));
    EXPECT_FALSE(bed->IfIsKey(AK(VI_KORPUS)));
}

TEST_P(ModularBed, FrameSuffixAndBedRailFollowTheWidth) {
    struct Case {
        double width;
        const char* frame;
        bool rail;
    };
    // The cases bracket the two thresholds. Below 1399.5 the frame is "rahmen_1", and from 1399.5
    // on it is "rahmen_2". The bed rail appears only above 1400, so 1400.0 has none and 1400.5 has
    // one.
    for (const Case& k : {Case{1399.0, "rahmen_1", false}, Case{1399.5, "rahmen_2", false},
                          Case{1400.0, "rahmen_2", false}, Case{1400.5, "rahmen_2", true}}) {
        CPO_ZR* bed = Bed(k.width);
        // Only the base name is given; the "_1"/"_2" suffix is appended by the recompute according
        // to width.
        bed->AddString(VAR_BRAKVEL_BETT_RAHMEN_S, "rahmen", true);
        bed->Run();
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_RAHMEN), k.frame) << k.width;
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTHOLM), k.rail ? "bett_bettholm" : "<none>")
            << k.width;
        // The frame child must receive the bed's full size, with the width varying per case and
        // the depth and height fixed.
        CPO_ZR* frame = At(bed, AUFRUF_BG_BETT_RAHMEN);
        EXPECT_EQ(frame->GetDimX(), k.width);
        EXPECT_EQ(frame->GetDimY(), 2100.0);
        EXPECT_EQ(frame->GetDimZ(), 900.0);
        // Even the narrowest case must reach the step that asks the children to run.
        EXPECT_TRUE(ChildRunAsked(bed));
    }
}

TEST_P(ModularBed, BoxTableNameByEdgeHeightOrGY34FootType) {
    struct Case {
        const char* programme;
        double edge;
        const char* foot;
        const char* table;
    };
    // Edge 430 gives the "_43" table and anything above gives "_53". The foot type "kufe" changes
    // the table only in GY34 at edge 430. In the default programme "kufe" is ignored, and GY34
    // without a foot at 500 still uses "_53".
    for (const Case& k : {Case{kProgramme, 430.0, "", "bett_unterbaukasten_43"},
                          Case{kProgramme, 430.5, "", "bett_unterbaukasten_53"},
                          Case{kProgramme, 500.0, "kufe", "bett_unterbaukasten_53"},
                          Case{"GY34", 430.0, "kufe", "bett_unterbaukasten_kufe"},
                          Case{"GY34", 500.0, "", "bett_unterbaukasten_53"}}) {
        // Clearing the recorded calls makes RangeLookups().at(0) this iteration's lookup rather
        // than one left from an earlier case.
        platform::TestHooks::Get().calls.clear();
        // Each article text ends in the programme name, so PosText shows which programme's row
        // served the box position.
        Range(k.table, "", "", "", "", "UK" + std::string(k.programme), k.programme);
        CPO_ZR* bed = Bed(1600.0, k.programme);
        bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
        bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, k.edge, true);
        // Head depth 160 sets the box depth: 2100 - 160 - 40 = 1900, which appears as the lookup's
        // last field.
        bed->AddDouble(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, 160.0, true);
        bed->AddString(VAR_ZR_VAR5_S, k.foot, true);
        bed->Run();
        // The box is as deep as the bed less the head part and 40 mm.
        EXPECT_EQ(RangeLookups().at(0), std::string(k.table) + "|1600|1900") << k.table;
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETTKASTEN), "bett_unterbaukasten");
        // The position text is the carcass finish "weiss" prefixed to the article found by the
        // range lookup.
        EXPECT_EQ(PosText(bed, AUFRUF_POS_BETTKASTEN), "weissUK" + std::string(k.programme));
        EXPECT_EQ(PosKind(bed, AUFRUF_POS_BETTKASTEN), -1);
        EXPECT_FALSE(Posted(bed, "BettUnterbauNichtMoeglich"));
    }
}

// No range row is registered here, so the box has no article. The message is posted and no box
// call or position is created, yet option 2 is still placed and the children still run.
TEST_P(ModularBed, ABoxWithoutArticlePostsItsMessageAndTheRecomputeGoesOn) {
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
    bed->Run();
    EXPECT_TRUE(Posted(bed, "BettUnterbauNichtMoeglich"));
    EXPECT_EQ(At(bed, AUFRUF_BG_BETTKASTEN), nullptr);
    EXPECT_EQ(At(bed, AUFRUF_POS_BETTKASTEN), nullptr);
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_2), "nachtkonsole");
    EXPECT_TRUE(ChildRunAsked(bed));
}

TEST_P(ModularBed, SocketOffsetGoesWithTheBox) {
    // The offset 35 is keyed by construction type "ct_bett" and box name, which is why the bed's
    // construction type is set below before Run.
    scene.ctp(CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D, "ct_bett", "bett_unterbaukasten", "35");
    Range("bett_unterbaukasten_43", "UK1");
    CPO_ZR* bed = Bed();
    bed->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_bett");
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    bed->Run();
    EXPECT_EQ(bed->F_GD(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D, -1.0), 35.0);
    // The user removes the box: no offset is left behind.
    bed->DelString(VAR_BRAKVEL_BETTKASTEN_S);
    bed->Run();
    // The feature must be removed, not left at 35 or reset to 0.
    EXPECT_FALSE(bed->HasLocalFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D));
}

TEST_P(ModularBed, BoxOfferByWidthAndOnTheModularBedByTheNarrowBedSwitch) {
    // This CTP switch applies only to article "BETT160" with this box. It lets the narrow modular
    // bed offer the box, while the BB bed at 1399 mm still offers none.
    scene.ctp(CTP_BRAKVEL_BETTKASTEN_KLEINER_140_JN_S, "BETT160", "bett_unterbaukasten", "JA");
    CPO_ZR* narrow = Bed(1399.0);
    narrow->Run();
    EXPECT_EQ(HasPickBox(narrow, VAR_BRAKVEL_BETTKASTEN_S), !IsBB());
    CPO_ZR* wide = Bed(1399.5);
    // At 1399.5 the box is offered whatever the article, so "OTHER" does not suppress it.
    wide->AddString(VAR_ZR_ARTIKELNR_S, "OTHER", true);
    wide->Run();
    EXPECT_TRUE(HasPickBox(wide, VAR_BRAKVEL_BETTKASTEN_S));
    // The narrow bed with a non-matching article shows the width rule on its own: no box is
    // offered.
    CPO_ZR* plain = Bed(1399.0);
    plain->AddString(VAR_ZR_ARTIKELNR_S, "OTHER", true);
    plain->Run();
    EXPECT_FALSE(HasPickBox(plain, VAR_BRAKVEL_BETTKASTEN_S));
    // A pick box covers the whole bed.
    const platform::PickBox* box = PickBox(wide, VAR_BRAKVEL_BETTKASTEN_S);
    // Slots 3 to 5 carry the pick box's size, which equals the bed's width, depth and height.
    EXPECT_EQ(box->box[3], 1399.5);
    EXPECT_EQ(box->box[4], 2100.0);
    EXPECT_EQ(box->box[5], 900.0);
}

TEST_P(ModularBed, UpholsteryTablesAndHeadNames) {
    struct Case {
        const char* programme;
        double width;
        const char* polster;
        const char* table;
        const char* head;
    };
    // Widths below 1399.5 give the "_1" head prefix, and 1399.5 and above give "_2". In GY34 the
    // table name gains "_leder". The head name is the head feature, the prefix, then the
    // upholstery value, e.g. "kopf" + "_2" + "polster2".
    for (const Case& k :
         {Case{kProgramme, 1399.0, "polster", "kopfteil_polster", "kopf_1polster"},
          Case{kProgramme, 1399.5, "polster", "kopfteil_polster", "kopf_2polster"},
          Case{kProgramme, 1600.0, "polster2", "kopfteil_polster2", "kopf_2polster2"},
          Case{"GY34", 1600.0, "polster", "kopfteil_polster_leder", "kopf_2polster"},
          Case{"GY34", 1200.0, "polster2", "kopfteil_polster2_leder", "kopf_1polster2"}}) {
        platform::TestHooks::Get().calls.clear();
        // The position article is "P" plus the table name, so PosText shows which table served.
        Range(k.table, std::string("P") + k.table);
        CPO_ZR* bed = Bed(k.width, k.programme);
        bed->F_SS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "kopf");
        bed->AddString(VAR_BRAKVEL_BETT_POLSTER_S, k.polster, true);
        bed->Run();
        // back() is the last lookup of this Run. Its key is table, width as formatted by
        // Zr2String, and 1.
        EXPECT_EQ(RangeLookups().back(), std::string(k.table) + "|" + Zr2String(k.width) + "|1");
        EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_POLSTER), std::string("weissP") + k.table);
        EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_KOPFTEIL), k.head);
        EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_POLSTER_S));
    }
}

// An empty head feature still yields a head call. At 1200 mm the name is just the "_1" prefix plus
// "polster".
TEST_P(ModularBed, UpholsteryWithAnEmptyHeadFeatureStillCallsTheUpholsteredHead) {
    CPO_ZR* bed = Bed(1200.0);
    bed->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster", true);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_KOPFTEIL), "_1polster");
    // Without upholstery nothing is ordered for it.
    CPO_ZR* plain = Bed(1200.0);
    plain->Run();
    EXPECT_EQ(At(plain, AUFRUF_POS_BETT_POLSTER), nullptr);
    EXPECT_EQ(At(plain, AUFRUF_BG_BETT_KOPFTEIL), nullptr);
}

// Head and sides take their feature names directly. No foot part is called, and the ERP number is
// the carcass finish prefixed to the article.
TEST_P(ModularBed, HeadSidesFootAndTheErpNumber) {
    CPO_ZR* bed = Bed();
    bed->F_SS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "kopf");
    bed->F_SS(FN_BRAKVEL_BETT_BG_BETTSEITEN_S, "seiten");
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_KOPFTEIL), "kopf");
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_SEITEN), "seiten");
    EXPECT_EQ(At(bed, AUFRUF_BG_BETT_FUSSTEIL), nullptr);
    EXPECT_EQ(Erp(bed), "weissBETT160");
}

TEST_P(ModularBed, OptionsOneAndTwo) {
    CPO_ZR* bed = Bed();
    // An edge of exactly 430 counts as not high, so option 1 is placed but not offered.
    bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, 430.0, true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank", true);
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_1), "bettbank");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_1), "weissbettbank");
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_2), "nachtkonsole");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_2), "weissnachtkonsole");
    // Option 1 is offered on a high bed only; option 2 always.
    EXPECT_FALSE(HasPickBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S));
    EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_OPTION_2_S));
    bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, 430.5, true);
    // Clearing the pick boxes before the rerun ensures HasPickBox sees only what the new Run adds.
    bed->GetPickBoxes().clear();
    bed->Run();
    EXPECT_TRUE(HasPickBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S));
}

TEST_P(ModularBed, CallsNotAskedForAgainGo) {
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
    // Recompute places option 2 with its assembly and position, giving the later steps something
    // to remove.
    Recompute(bed);
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_2), "nachtkonsole");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_2), "weissnachtkonsole");
    // A bare Run of the bed removes nothing: the host's recompute is what rebuilds the children.
    bed->DelString(VAR_BRAKVEL_BETT_OPTION_2_S);
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_2), "nachtkonsole");
    // The option cleared: its call and its position are no longer asked for and go.
    Recompute(bed);
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_2), "<none>");
    EXPECT_EQ(PosText(bed, AUFRUF_POS_BETT_OPTION_2), "<none>");
}

// Each missing call ends the recompute without running the children; the calls after it are
// not made.
TEST_P(ModularBed, AMissingCallEndsTheRecompute) {
    // Registering the box article keeps the box step from stopping on its message, so only the
    // injected null slot ends the recompute.
    Range("bett_unterbaukasten_43", "UK1");
    for (ChildSlot missing : {AUFRUF_BG_BETT_RAHMEN, AUFRUF_BG_BETTKASTEN, AUFRUF_BG_BETT_OPTION_1,
                              AUFRUF_BG_BETT_OPTION_2}) {
        CPO_ZR* bed = Bed();
        bed->AddString(VAR_BRAKVEL_BETT_RAHMEN_S, "rahmen", true);
        bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
        bed->AddString(VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank", true);
        bed->AddString(VAR_BRAKVEL_BETT_OPTION_2_S, "nachtkonsole", true);
        bed->F_SS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "kopf");
        // nullSlots makes the platform return no object for this bed's slot, one slot per
        // iteration.
        platform::TestHooks::Get().nullSlots.insert({bed, missing.main, missing.index});
        bed->Run();
        EXPECT_FALSE(ChildRunAsked(bed)) << missing.main;
        EXPECT_EQ(At(bed, AUFRUF_BG_BETT_KOPFTEIL), nullptr) << missing.main;
        // The ERP number is written after these calls, so it stays unset as well.
        EXPECT_EQ(Erp(bed), "<none>");
    }
}

TEST_P(ModularBed, AMissingPositionSkipsOnlyItsOwnWrites) {
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETT_OPTION_1_S, "bettbank", true);
    bed->AddString(VAR_BRAKVEL_BETT_POLSTER_S, "polster", true);
    auto& hooks = platform::TestHooks::Get();
    // Only the option 1 position and the upholstery position return nothing. Their assemblies must
    // still be placed, and the recompute must go on to run the children.
    hooks.nullSlots.insert({bed, AUFRUF_POS_BETT_OPTION_1.main, AUFRUF_POS_BETT_OPTION_1.index});
    hooks.nullSlots.insert({bed, AUFRUF_POS_BETT_POLSTER.main, AUFRUF_POS_BETT_POLSTER.index});
    bed->Run();
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_OPTION_1), "bettbank");
    // At the default width of 1600 with no head feature, the upholstered head is "_2polster".
    EXPECT_EQ(Assembly(bed, AUFRUF_BG_BETT_KOPFTEIL), "_2polster");
    EXPECT_TRUE(ChildRunAsked(bed));
}

TEST_P(ModularBed, AFailureInsideTheRecomputeIsCaughtByItsFrame) {
    CPO_ZR* bed = Bed();
    bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, "bett_unterbaukasten", true);
    // The box makes the recompute read the CTP table, and that read now throws.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    bed->Run();
    const auto& trace = platform::GetSinks().trace;
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().func, IsBB() ? "C_BRAKVEL_BETT_BB_PO::Run" : "C_BRAKVEL_BETT_PO::Run");
    // rfind with start 0 is a prefix test: the last trace text must begin with the catch marker.
    EXPECT_EQ(trace.back().text.rfind("CATCH: [injected failure]", 0), 0u);
    // The exception leaves the recompute before the children are asked to run.
    EXPECT_FALSE(ChildRunAsked(bed));
}

// ---- The BB bed's own rules.

class BBBed : public BedScene {
protected:
    // The builder registers AP side height 520 for type group "4" and both box tables. It sets
    // type group 4 on the bed so the AP lookup uses it.
    CPO_ZR* Bed(double edge, const std::string& box) {
        Finishes({VI_KORPUS});
        ApValue("4", std::to_string(VAR_BRAKVEL_BETTSEITE_HOEHE_D), "520");
        Range("bett_unterbaukasten_43", "UK43");
        Range("bett_unterbaukasten_53", "UK53");
        CPO_ZR* bed = Make(CLASSID_BRAKVEL_BETT_BB_PO, 1600, 2100, 900);
        SetFinish(bed, VI_KORPUS, "weiss");
        bed->AddLong(VAR_ZR_TYPGRUPPE_L, 4, true);
        bed->AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, edge, true);
        bed->AddString(VAR_BRAKVEL_BETTKASTEN_S, box, true);
        return bed;
    }
};

TEST_F(BBBed, SideHeightFromTheApTableLowerOverALowBox) {
    CPO_ZR* low = Bed(430.0, "bett_unterbaukasten");
    low->Run();
    // Edge 430 picks the "_43" box, and the side height is 520 less 107, i.e. 413.
    EXPECT_EQ(low->GetDoubleLocal(VAR_BRAKVEL_BETTSEITE_HOEHE_D, -1), 520.0 - 107.0);
    EXPECT_EQ(PosText(low, AUFRUF_POS_BETTKASTEN), "weissUK43");

    CPO_ZR* high = Bed(430.5, "bett_unterbaukasten");
    high->Run();
    // Over the "_53" box no side height is written at all.
    EXPECT_FALSE(high->HasDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D));
    EXPECT_EQ(PosText(high, AUFRUF_POS_BETTKASTEN), "weissUK53");

    CPO_ZR* none = Bed(430.0, "");
    none->Run();
    // Without a box the AP value 520 is taken unchanged.
    EXPECT_EQ(none->GetDoubleLocal(VAR_BRAKVEL_BETTSEITE_HOEHE_D, -1), 520.0);

    // The AP table is asked by type group, entry 8300714, value column.
    const auto ap = platform::TestHooks::Get().CallsOf("CZrInfoCenter::ApTableGetInfoValue");
    ASSERT_FALSE(ap.empty());
    EXPECT_EQ(ap.back().args,
              (std::vector<std::string>{"brakvel", kProgramme, "4", "8300714", "0", "5", "1"}));
}

TEST_F(BBBed, ASpaceSavingHeadOffersNoUpholstery) {
    CPO_ZR* bed = Bed(400.0, "");
    // A head named "bb_kopfteil_raumspar" suppresses the upholstery offer, while "bb_kopfteil"
    // keeps it.
    bed->F_SS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "bb_kopfteil_raumspar");
    bed->Run();
    EXPECT_FALSE(HasPickBox(bed, VAR_BRAKVEL_BETT_POLSTER_S));
    CPO_ZR* other = Bed(400.0, "");
    other->F_SS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "bb_kopfteil");
    other->Run();
    EXPECT_TRUE(HasPickBox(other, VAR_BRAKVEL_BETT_POLSTER_S));
}

} // namespace

// ---- The BB bed's print.

class BBPrint : public BedScene {
protected:
    void SetUp() override {
        BedScene::SetUp();
        // The total depth 2150 is keyed by head part "bb_kopfteil" and bed depth "2100". Labels
        // exist in both "de" and "en".
        scene.ctp(CTP_BRAKVEL_BB_BETT_STELLTIEFE_GESAMT_D, "bb_kopfteil", "2100", "2150");
        for (const char* language : {"de", "en"})
            platform::GetCatalog().AddRow("manufacturer_text",
                                          {{"manufacturer", "brakvel"},
                                           {"name", language},
                                           {"section", "brakvel-global"},
                                           {"key", "txt_Gesamttiefe"},
                                           {"text", std::string("Gesamttiefe-") + language}});
        bed = Make(CLASSID_BRAKVEL_BETT_BB_PO, 1600, 2100, 900);
        // The bed stands at x 1000, which reappears in the text matrix.
        bed->SetPos(1000, 0, 0);
        bed->F_SS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "bb_kopfteil");
    }
    // A planning object (a wall unit) whose front stands gap mm behind the bed.
    void Behind(double gap) {
        CPO_ZR* wall = CZrMc::CreateGenericObject(30012, true);
        scene.mc().AddTopLevel(wall);
        wall->SetDim(2000, 400, 2000);
        // The bed runs from y 0 to 2100, so the wall's front lies exactly gap mm behind the bed's
        // back.
        wall->SetPos(800, 2100 + gap, 0);
    }
    long Print(long viewType, CZrExportViewData& view) {
        view.m_lViewType = viewType;
        double m[4][4];
        bed->GetMatrixWorld(m);
        // Print sets the view type and passes the bed's world matrix, returning
        // EvaluateData4Print's result.
        return bed->EvaluateData4Print(view, m);
    }
    CPO_ZR* bed = nullptr;
};

TEST_F(BBPrint, TotalDepthTextInThePlanViewWhenSomethingStandsBehind) {
    Behind(500.0);
    CZrExportViewData view;
    EXPECT_EQ(Print(10, view), 0); // the platform's print result
    const auto& texts = view.m_Graphic.Texts();
    ASSERT_EQ(texts.size(), 1u);
    const CGraphicText* t = texts[0];
    // 2150 mm is shown as "215cm" after the German label, German being chosen when the scene sets
    // no language.
    EXPECT_EQ(t->text, "Gesamttiefe-de 215cm");
    EXPECT_EQ(t->a, 8);
    EXPECT_EQ(t->b, scene.mc().LineStyleGetLineStyleByName("CONTINUOUS03", "_global"));
    EXPECT_EQ(t->m_lAlign, 2);
    EXPECT_EQ(t->m_dHeight, 3.0);
    ASSERT_TRUE(t->hasMatrix);
    EXPECT_EQ(t->m[0][3], 1000.0); // the bed's own placement
    // The points are in the bed's own coordinates, with x 800 being half the 1600 width. The
    // second and third points lie 1 mm from the first along x and along y.
    EXPECT_EQ(t->p[0].x(), 800.0);
    EXPECT_EQ(t->p[0].y(), -175.0);
    EXPECT_EQ(t->p[1].x(), 801.0);
    EXPECT_EQ(t->p[2].y(), -174.0);
    // The ray looks backwards from the bed's middle, as far as the bed is deep, at planning
    // objects only.
    EXPECT_EQ(scene.mc().TouchInfoGetFilter(), (std::vector<long>{10}));
}

TEST_F(BBPrint, TheSceneLanguageChoosesTheLabel) {
    Behind(0.0);
    // The scene language "EN", in upper case, still selects the "en" text row.
    scene.mc().PointerGetScenePointer()->AddString(VAR_ZR_SPRACHE_S, "EN", true);
    CZrExportViewData view;
    Print(10, view);
    ASSERT_EQ(view.m_Graphic.Texts().size(), 1u);
    EXPECT_EQ(view.m_Graphic.Texts()[0]->text, "Gesamttiefe-en 215cm");
}

TEST_F(BBPrint, OtherViewsOrNothingWithinTheDepthPrintNoText) {
    Behind(500.0);
    CZrExportViewData side;
    // View type 50 prints no text even with the wall 500 mm behind.
    EXPECT_EQ(Print(50, side), 0);
    EXPECT_TRUE(side.m_Graphic.Texts().empty());

    // Clear removes the bed and the wall, so a new bed is made before the farther wall is added.
    scene.mc().Clear();
    bed = Make(CLASSID_BRAKVEL_BETT_BB_PO, 1600, 2100, 900);
    // Worked: the ray starts at y 1050 and runs the bed's depth of 2100 to y 3150, 1050 behind the
    // back. The wall's front at 3200 is not reached.
    Behind(1100.0); // the ray from the middle reaches 1050 mm behind the bed
    CZrExportViewData plan;
    EXPECT_EQ(Print(10, plan), 0);
    EXPECT_TRUE(plan.m_Graphic.Texts().empty());
    // The total is asked for by head part and the depth as whole millimetres either way.
    const auto ctp = recorded::Of<recorded::CtpLookup>();
    ASSERT_FALSE(ctp.empty());
    EXPECT_EQ(ctp.back().Key(), "CTP_BRAKVEL_BB_BETT_STELLTIEFE_GESAMT_D");
    EXPECT_EQ(ctp.back().Selector2(), "2100");
}

// ---- The BB bed's drop.

class BBDrop : public BedScene {
protected:
    void SetUp() override {
        BedScene::SetUp();
        bed = Make(CLASSID_BRAKVEL_BETT_BB_PO, 1600, 2100, 900);
        // The drop target is 1800 x 450 x 800 at (3000, 4000). The drop matrix translates to (500,
        // 600), the point the master placement uses.
        hit = CZrMc::CreateGenericObject(30099, true);
        scene.mc().AddTopLevel(hit);
        hit->SetDim(1800, 450, 800);
        hit->SetPos(3000, 4000, 0);
        scene.mc().SetDropState(bed, hit, CZrPoint());
        CZrMath3D::MatTranslation(drop, 500, 600, 0);
    }
    // The journal supplies the expected trace for each outcome: by table, by master or unplaced.
    const plugintest::AlignTableJournal journal{"C_BRAKVEL_BETT_BB_PO::SetAlignByDrop",
                                                "beds/C_BRAKVEL_BETT_BB_PO.cpp",
                                                plugintest::AlignTableJournal::Wording::BbBed};
    CPO_ZR* bed = nullptr;
    CPO_ZR* hit = nullptr;
    double drop[4][4];
};

TEST_F(BBDrop, TheAlignTablePlacesTheBedInTheBedAlignMode) {
    platform::GetCatalog().AddRow(
        "align_table", {{"name", "BT10-align"}, {"hit_class", "30099"}, {"dy", "-2100"}});
    platform::RecordLinePushes(true);
    EXPECT_TRUE(bed->SetAlignByDrop(1, drop));
    EXPECT_EQ(bed->GetPosX(), 3000.0);
    // Worked: x is the hit's 3000, and y is 4000 - 2100 = 1900.
    EXPECT_EQ(bed->GetPosY(), 1900.0);
    EXPECT_EQ(Journal(), journal.ByTable(bed));
    const auto calls = recorded::Of<recorded::AlignTablePlacement>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].AlignMode(), "12"); // ALIGN_ZR_MODUS_BB_BETT
    EXPECT_EQ(calls[0].Table(), "BT10-align");
    // A successful align-table placement never falls back to the master placement.
    EXPECT_TRUE(
        platform::TestHooks::Get().CallsOf("CClAlignAndDrop::SetAlignByDrop_Masterpo").empty());
    // The BB bed's placement has no progress marker.
    long pushes = 0;
    for (const auto& p : platform::GetSinks().pushes) {
        if (p.func == "C_BRAKVEL_BETT_BB_PO::SetAlignByDrop") {
            ++pushes;
            EXPECT_EQ(p.level, 1);
        }
    }
    // Exactly one push under the BB name, at level 1.
    EXPECT_EQ(pushes, 1);
}

TEST_F(BBDrop, WithoutARowTheMasterPlacementPutsItAtTheDropPoint) {
    EXPECT_TRUE(bed->SetAlignByDrop(1, drop));
    // Without a row the master placement puts the bed at the drop translation, (500, 600).
    EXPECT_EQ(bed->GetPosX(), 500.0);
    EXPECT_EQ(bed->GetPosY(), 600.0);
    EXPECT_EQ(Journal(), journal.ByMaster(bed));
}

TEST_F(BBDrop, NeitherPlacementPlacesIt) {
    // The master placement is scripted to fail, so neither path places the bed and x stays at 0.
    platform::TestHooks::Get().scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    EXPECT_FALSE(bed->SetAlignByDrop(1, drop));
    EXPECT_EQ(bed->GetPosX(), 0.0);
    EXPECT_EQ(Journal(), journal.Unplaced(bed));
}

TEST_F(BBDrop, AFailureIsCaughtUnderItsOwnName) {
    // The align-table placement throws. SetAlignByDrop must return false and record exactly one
    // catch under its own name.
    platform::TestHooks::Get().ThrowOn("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable");
    EXPECT_FALSE(bed->SetAlignByDrop(1, drop));
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "C_BRAKVEL_BETT_BB_PO::SetAlignByDrop");
}

// The shelf element: no plinth, the carcass assembly and ERP article, the carcass key by the key
// bits, the top (cornice strip or passe-partout top) with its alternatives and its finish, a top
// taken away, the refusal under a sloped ceiling, its part in the lighting set, and the
// failures a recompute survives.
#include "plugin_support.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr char kFile[] = "wardrobes/C_BRAKVEL_REGALELEMENT_PO.cpp";
constexpr char kRefusal[] = "ClRoofTools::RoofWithRoofIntersection_SeitlichHinten";

class ShelfElement : public plugintest::PluginSceneTest {
protected:
    // A shelf of 800 x 400 x 2000, article "RE80", carcass "weiss", top finish "nussbaum"; the
    // programme defines the carcass, the top type and the top finish.
    CPO_ZR* Shelf(const std::string& prog = "VQ10") {
        if (m_defined.insert(prog).second)
            for (long n : {VI_KORPUS, VI_PP_KRANZ_TYP, VI_PP_KRANZ_AUSF})
                scene.defineFinish(prog, n);
        CPO_ZR* s = scene.add(CLASSID_BRAKVEL_REGALELEMENT_PO)
                        .dim(800, 400, 2000)
                        .str(VAR_ZR_ARTIKELNR_S, "RE80")
                        .str(VI_KORPUS, "weiss")
                        .str(VI_PP_KRANZ_AUSF, "nussbaum");
        Programme(s, prog);
        return s;
    }
    // The two-range row of top type over widths 700..900 and heights 1900..2100.
    void TopRow(const std::string& type, const std::string& article) {
        scene.row("range2", {{"name", type},
                             {"a_min", "700"},
                             {"a_max", "900"},
                             {"b_min", "1900"},
                             {"b_max", "2100"},
                             {"value", article}});
    }
    static CPO_ZR* Top(CPO_ZR* s) {
        return s->CheckIfChildIsBorn(AUFRUF_POS_KRANZ_REGAL.main, AUFRUF_POS_KRANZ_REGAL.index);
    }
    static std::string Str(CPO_ZR* o, long i) { return o->GetStringLocal(i, "<none>"); }
    static std::string TopFeature(CPO_ZR* s) {
        return s->HasLocalFeature(FN_BRAKVEL_BG_PPRAHMEN_TYP_S)
                   ? s->F_GS(FN_BRAKVEL_BG_PPRAHMEN_TYP_S, "", 0, false, false)
                   : "<none>";
    }

private:
    std::set<std::string> m_defined;
};

TEST_F(ShelfElement, ConstructedWithItsClassAndTheLightingSet) {
    plugintest::PluginObject s = plugintest::CreateThroughEntry(CLASSID_BRAKVEL_REGALELEMENT_PO);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetClassId(), CLASSID_BRAKVEL_REGALELEMENT_PO);
    EXPECT_EQ(s->GetTypeText(), "C_BRAKVEL_REGALELEMENT_PO");
    EXPECT_EQ(s->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
    EXPECT_THAT(s->GetKeys(), ElementsAre(CLASSID_BRAKVEL_REGALELEMENT_PO, KEY_BRAKVEL_BEL_SET));
}

TEST_F(ShelfElement, RecomputeBuildsTheCarcassWithoutAPlinth) {
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ10"},
                           {"article", "RE80"},
                           {"entry", FN_BRAKVEL_BEIM_PO_BG_S},
                           {"col", "5"},
                           {"value", "RE80_KORPUS"}});
    CPO_ZR* s = Shelf();
    s->AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 80.0, true);
    s->Run();

    EXPECT_EQ(s->GetBaseRunCount(), 1);
    EXPECT_EQ(s->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1.0), 0.0);
    EXPECT_EQ(s->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_2_D, -1.0), 0.0);
    CPO_ZR* call = s->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(Str(call, VAR_ZR_BG_S), "RE80_KORPUS");
    EXPECT_EQ(call->GetDimX(), 800);
    EXPECT_EQ(call->GetDimY(), 400);
    EXPECT_EQ(call->GetDimZ(), 2000);
    // The ERP article is the element's article, not its assembly.
    EXPECT_EQ(Str(s, VAR_ZR_ERP_ARTIKELNR_S), "weissRE80");
    EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "");
    EXPECT_EQ(Top(s), nullptr);
    // A programme of the lighting set keeps the shelf in it.
    EXPECT_THAT(s->GetKeys(), Contains(KEY_BRAKVEL_BEL_SET));
    EXPECT_TRUE(s->ChildRunRequested());
}

TEST_F(ShelfElement, OutsideTheLightingSetProgrammesTheShelfLeavesIt) {
    CPO_ZR* s = Shelf("MEVR");
    s->Run();
    EXPECT_THAT(s->GetKeys(), Not(Contains(KEY_BRAKVEL_BEL_SET)));
}

// Bit 0 of the key bits makes the carcass finish a property key; the top's finishes are keys
// whenever the programme defines them, and an undefined finish adds no key 0.
TEST_F(ShelfElement, FinishKeys) {
    for (long bits : {0L, 1L, 2L, 3L}) {
        CPO_ZR* s = Shelf();
        s->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, bits, true);
        s->Run();
        EXPECT_EQ(s->IfIsKey(VI_KORPUS), (bits & 1) != 0) << bits;
        EXPECT_TRUE(s->IfIsKey(VI_PP_KRANZ_TYP)) << bits;
        EXPECT_TRUE(s->IfIsKey(VI_PP_KRANZ_AUSF)) << bits;
    }
    CPO_ZR* undefined = scene.add(CLASSID_BRAKVEL_REGALELEMENT_PO).dim(800, 400, 2000);
    Programme(undefined, "XX10");
    undefined->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    undefined->Run();
    EXPECT_THAT(undefined->GetKeys(), Not(Contains(0L)));
}

TEST_F(ShelfElement, LitCorniceStripOnTop) {
    TopRow("kranzleiste_led", "KL-80");
    CPO_ZR* s = Shelf();
    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    platform::TestHooks::Get().callLog = true;
    s->Run();

    EXPECT_EQ(TopFeature(s), "_led");
    CPO_ZR* top = Top(s);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
    EXPECT_EQ(PosText(top), "weissKL-80");
    EXPECT_EQ(top->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(top->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1);
    EXPECT_EQ(top->GetDimX(), 800);
    EXPECT_EQ(top->GetDimZ(), 2000);
    EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "nussbaum");
    // The table is read with the width and the height.
    const auto calls =
        platform::TestHooks::Get().CallsOf("CZrInfoCenter::ZweiBereicheTableGetInfoValue");
    ASSERT_FALSE(calls.empty());
    EXPECT_THAT(calls.back().args, ElementsAre(s->I(false), "-zwei_bereichs_tabelle",
                                               "kranzleiste_led", "800", "2000"));

    // A top finish "as the carcass" is the carcass finish.
    s->AddString(VI_PP_KRANZ_AUSF, "fkorpus", true);
    s->Run();
    EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "weiss");
}

TEST_F(ShelfElement, NoTopOrdersNothingAndLeavesTheFrameFeature) {
    TopRow("ohne", "NIE");
    for (const char* none : {"ohne", ""}) {
        CPO_ZR* s = Shelf();
        s->AddString(VI_PP_KRANZ_TYP, none, true);
        s->F_SS(FN_BRAKVEL_BG_PPRAHMEN_TYP_S, "_led");
        s->Run();
        EXPECT_EQ(Top(s), nullptr) << none;
        EXPECT_EQ(TopFeature(s), "_led") << none;
        EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "") << none;
    }
}

// An alternative top for the construction type replaces the top type before the table lookup;
// the lit-strip feature follows the type the user chose. An alternative article for the finish
// replaces the table's article.
TEST_F(ShelfElement, AlternativeTopAndAlternativeArticle) {
    scene.ctp(CTP_BRAKVEL_KRANZ_PP_ALTERNATIV_S, "ct_regal_x", "kranzleiste_led", "pp_top_x");
    TopRow("pp_top_x", "PPX-80");
    TopRow("kranzleiste_led", "KL-80");
    scene.ctp(CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "PPX-80", "eiche", "PPX-80-E");
    CPO_ZR* s = Shelf();
    s->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_regal_x");
    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    s->Run();
    EXPECT_EQ(TopFeature(s), "_led");
    ASSERT_NE(Top(s), nullptr);
    EXPECT_EQ(PosText(Top(s)), "weissPPX-80");

    s->AddString(VI_PP_KRANZ_AUSF, "eiche", true);
    s->Run();
    EXPECT_EQ(PosText(Top(s)), "weissPPX-80-E");
    EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "eiche");
}

TEST_F(ShelfElement, APassePartoutTopDropsTheLitStripFeature) {
    TopRow("pprahmen_regal", "PP-80");
    CPO_ZR* s = Shelf();
    s->F_SS(FN_BRAKVEL_BG_PPRAHMEN_TYP_S, "_led");
    s->AddString(VI_PP_KRANZ_TYP, "pprahmen_regal", true);
    s->Run();
    EXPECT_EQ(TopFeature(s), "<none>");
    ASSERT_NE(Top(s), nullptr);
    EXPECT_EQ(PosText(Top(s)), "weissPP-80");
}

TEST_F(ShelfElement, ATopWithoutAnArticleIsNotOrdered) {
    CPO_ZR* s = Shelf();
    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    s->Run();
    EXPECT_EQ(TopFeature(s), "_led");
    EXPECT_EQ(Top(s), nullptr);
    EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "");
}

// A top the user takes away is no longer asked for (nor its finish written); like every child not
// asked for again, its position goes, so it is no longer ordered. Chosen again, it is made anew.
TEST_F(ShelfElement, ATopTakenAwayIsNoLongerAskedFor) {
    TopRow("kranzleiste_led", "KL-80");
    CPO_ZR* s = Shelf();
    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    scene.recompute(s);
    CPO_ZR* top = Top(s);
    ASSERT_NE(top, nullptr);
    const std::string text = PosText(top);

    s->AddString(VI_PP_KRANZ_TYP, "ohne", true);
    scene.recompute(s);
    EXPECT_EQ(Top(s), nullptr);
    EXPECT_NE(s->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index), nullptr);

    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    scene.recompute(s);
    ASSERT_NE(Top(s), nullptr);
    EXPECT_EQ(PosText(Top(s)), text);
}

// Only a shelf of construction type "ct_regal" is tested against sloped ceilings; one that a
// ceiling reaches is refused and built all the same.
TEST_F(ShelfElement, SlopedCeiling) {
    platform::TestHooks::Get().callLog = true;
    CPO_ZR* free = Shelf();
    free->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_regal");
    free->Run();
    EXPECT_EQ(platform::TestHooks::Get().CallsOf(kRefusal).size(), 1u);
    EXPECT_EQ(Messages(free, "KeineDachschraegeMoeglich"), 0);

    RoofForAll(2, 4);
    CPO_ZR* under = Shelf();
    under->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_regal");
    under->Run();
    EXPECT_EQ(Messages(under, "KeineDachschraegeMoeglich"), 1);
    EXPECT_NE(under->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index),
              nullptr);
    EXPECT_TRUE(under->ChildRunRequested());
    const auto refusals = platform::TestHooks::Get().CallsOf(kRefusal);
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[1].result, "true");

    CPO_ZR* other = Shelf();
    other->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_regal_x");
    other->Run();
    EXPECT_EQ(platform::TestHooks::Get().CallsOf(kRefusal).size(), 2u);
    EXPECT_EQ(Messages(other, "KeineDachschraegeMoeglich"), 0);
}

TEST_F(ShelfElement, MissingChildrenSkipOnlyTheirOwnSettings) {
    TopRow("kranzleiste_led", "KL-80");
    CPO_ZR* s = Shelf();
    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    auto& nulls = platform::TestHooks::Get().nullSlots;
    for (ChildSlot slot : {AUFRUF_BG_STANDARD, AUFRUF_POS_KRANZ_REGAL})
        nulls.insert({s, slot.main, slot.index});
    s->Run();
    EXPECT_TRUE(s->GetChildren().empty());
    EXPECT_EQ(Str(s, VAR_ZR_ERP_ARTIKELNR_S), "weissRE80");
    EXPECT_EQ(Str(s, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "nussbaum");
    EXPECT_TRUE(s->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(ShelfElement, AFailureEndsTheRecomputeWithoutChildRun) {
    CPO_ZR* s = Shelf();
    s->AddString(VI_PP_KRANZ_TYP, "kranzleiste_led", true);
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ZweiBereicheTableGetInfoValue");
    s->Run();
    EXPECT_FALSE(s->ChildRunRequested());
    EXPECT_EQ(Top(s), nullptr);
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "C_BRAKVEL_REGALELEMENT_PO::Run");
    EXPECT_EQ(catches[0].line, plugintest::SourceLineOf(kFile, "BRAKVEL_TRACE_CATCH()"));
    EXPECT_EQ(catches[0].text, "injected failure");
}

} // namespace

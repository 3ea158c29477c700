// The hinged-door element with depth offset: its finish keys and the finishes it hands on, the
// carcass assembly, the passe-partout frame beside neighbours and without a catalogue article,
// the three colours (programme QUSM swaps their roles), the article number from the programme
// table, a frame taken away, and the failures a recompute survives.
#include "plugin_support.h"
#include "recorded_calls.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr char kFile[] = "wardrobes/C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO.cpp";
constexpr char kLookup[] = "CZRArtikelTools::GetArtikelNrFromProgTable";

class DepthOffsetElement : public plugintest::PluginSceneTest {
protected:
    // An element of 600 x 400 x 2000 at x, article "TV60", carcass "weiss", colours "eiche" and
    // "grau", front "lack" and frame finish "as the carcass"; the programme defines the five
    // finishes (each in the variable of its own number).
    CPO_ZR* Element(const std::string& prog = "VQ10", double x = 0) {
        if (m_defined.insert(prog).second)
            for (long n : {VI_KORPUS, VI_AUSF_523, VI_AUSF_524, VI_FRONT, VI_PP_KRANZ_AUSF})
                scene.defineFinish(prog, n);
        CPO_ZR* e = scene.add(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO)
                        .dim(600, 400, 2000)
                        .pos(x, 0, 0)
                        .str(VAR_ZR_ARTIKELNR_S, "TV60")
                        .str(VI_KORPUS, "weiss")
                        .str(VI_AUSF_523, "eiche")
                        .str(VI_AUSF_524, "grau")
                        .str(VI_FRONT, "lack")
                        .str(VI_PP_KRANZ_AUSF, "fkorpus");
        Programme(e, prog);
        return e;
    }
    // A planning object of another maker, 500 x 400 x 2000 at x.
    CPO_ZR* Neighbour(double x) {
        return scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true).dim(500, 400, 2000).pos(x, 0, 0);
    }
    static std::string Str(CPO_ZR* o, long i) { return o->GetStringLocal(i, "<none>"); }
    void ArticleScheme(const std::string& ct) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, ct, "proginfo", "523Var1_524Var2");
    }
    void ArticleRule(const std::string& var1, const std::string& var2, const std::string& article) {
        scene.row("prog_article_rule", {{"manufacturer", "brakvel"},
                                        {"programme", "VQ10"},
                                        {"class_id", "8300140"},
                                        {"var1", var1},
                                        {"var2", var2},
                                        {"type_group", "-1"},
                                        {"article", article}});
    }

private:
    std::set<std::string> m_defined;
};

TEST_F(DepthOffsetElement, ConstructedWithItsClassAndWithoutTheLightingSet) {
    plugintest::PluginObject e =
        plugintest::CreateThroughEntry(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetClassId(), CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO);
    EXPECT_EQ(e->GetTypeText(), "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO");
    EXPECT_EQ(e->GetManufacturerName(), "brakvel");
    EXPECT_THAT(e->GetKeys(), ElementsAre(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO));
}

TEST_F(DepthOffsetElement, RecomputeBuildsTheCarcassAndHandsOnItsFinishes) {
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ10"},
                           {"article", "TV60"},
                           {"entry", FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S},
                           {"col", "5"},
                           {"value", "TV60_KORPUS"}});
    CPO_ZR* e = Element();
    e->Run();

    EXPECT_EQ(e->GetBaseRunCount(), 1); // the base recompute ran first
    for (long key : {VI_KORPUS, VI_AUSF_523, VI_AUSF_524, VI_FRONT, VI_PP_KRANZ_AUSF})
        EXPECT_THAT(e->GetKeys(), Contains(key));
    EXPECT_THAT(e->GetKeys(), Not(Contains(KEY_BRAKVEL_BEL_SET)));
    EXPECT_EQ(Str(e, VAR_BRAKVEL_FRONT_AUSF_S), "lack");
    EXPECT_EQ(Str(e, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "weiss"); // "as the carcass"

    CPO_ZR* call = At(e, AUFRUF_BG_STANDARD);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(Str(call, VAR_ZR_BG_S), "TV60_KORPUS");
    EXPECT_EQ(call->GetDimX(), 600);
    EXPECT_EQ(call->GetDimY(), 400);
    EXPECT_EQ(call->GetDimZ(), 2000);
    EXPECT_EQ(call->GetPosX(), 0);
    EXPECT_EQ(call->GetRotZ(), 0);

    // The frame's property box on the whole element; no frame chosen, none built.
    ASSERT_EQ(e->GetPickBoxes().size(), 1u);
    const platform::PickBox& box = e->GetPickBoxes()[0];
    EXPECT_EQ(box.var, VAR_BRAKVEL_PP_KRANZ_TYP_S);
    EXPECT_THAT(std::vector<double>(box.box, box.box + 6), ElementsAre(0, 0, 0, 600, 400, 2000));
    EXPECT_EQ(At(e, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(At(e, AUFRUF_POS_PP_KRANZ_TV), nullptr);

    // Without an article scheme the article is the element's own.
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV60");
    EXPECT_TRUE(e->ChildRunRequested());

    // A second recompute finds its children again.
    e->Run();
    EXPECT_EQ(e->GetChildren().size(), 1u);
}

TEST_F(DepthOffsetElement, FinishesTheProgrammeDoesNotDefineGiveNoKeyAndNoValue) {
    scene.defineFinish("MEVR", VI_KORPUS);
    CPO_ZR* e = scene.add(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO)
                    .dim(600, 400, 2000)
                    .str(VI_KORPUS, "weiss")
                    .str(VI_FRONT, "lack");
    Programme(e, "MEVR");
    e->Run();
    EXPECT_THAT(e->GetKeys(), Contains(VI_KORPUS));
    EXPECT_THAT(e->GetKeys(), Not(Contains(0L)));
    EXPECT_THAT(e->GetKeys(), Not(Contains(VI_FRONT)));
    EXPECT_EQ(Str(e, 0), "<none>");
    EXPECT_EQ(Str(e, VAR_BRAKVEL_FRONT_AUSF_S), "");
    EXPECT_EQ(Str(e, VAR_BRAKVEL_TV_AUSF_1_S), "");
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weiss");
}

// A door frame needs free sides: the rays reach 126 mm beside the element at half its depth and
// height. The frame is built all the same.
struct FrameCase {
    const char* name;
    const char* frame;
    double leftGap;  // mm between a neighbour and the element's left side; < 0: none
    double rightGap; // likewise on the right
    long messages;
    // The neighbours' depth and height: the probe starts at half the element's depth (200) and
    // height (1000), so neighbours just above those are still met.
    double neighbourDepth = 400;
    double neighbourHeight = 2000;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

const FrameCase kFrames[] = {
    {"DoorFrameBesideLowShallowNeighbours", "pprahmen_dt_tv", 100, 100, 2, 220, 1100},
    {"DoorFrameBetweenTwoNeighbours", "pprahmen_dt_tv", 100, 100, 2},
    {"DoorFrameTouchingOnTheLeft", "pprahmen_dt_tv", 0, -1, 1},
    {"DoorFrameWithANeighbourOnTheRight", "pprahmen_dt_tv", -1, 126, 1},
    {"DoorFrameNeighboursOutOfReach", "pprahmen_dt_tv", 127, 130, 0},
    {"OtherFrameBetweenTwoNeighbours", "pprahmen_tv", 100, 100, 0},
};

class DepthOffsetFrame : public DepthOffsetElement,
                         public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DepthOffsetFrame, IsBuiltAndRefusedBesideNeighbours) {
    const FrameCase& c = GetParam();
    const std::string frame = c.frame;
    scene.row("range3", {{"name", frame + "_nussbaum"},
                         {"a_min", "500"},
                         {"a_max", "700"},
                         {"b_min", "300"},
                         {"b_max", "500"},
                         {"c_min", "1900"},
                         {"c_max", "2100"},
                         {"value", "PP-TV-60"}});
    CPO_ZR* e = Element("VQ10", 1000);
    e->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, frame, true);
    e->AddString(VI_PP_KRANZ_AUSF, "nussbaum", true);
    if (c.leftGap >= 0)
        Neighbour(1000 - c.leftGap - 500)->SetDim(500, c.neighbourDepth, c.neighbourHeight);
    if (c.rightGap >= 0)
        Neighbour(1600 + c.rightGap)->SetDim(500, c.neighbourDepth, c.neighbourHeight);
    e->Run();

    EXPECT_EQ(Messages(e, "PassepartoutNichtMoeglich"), c.messages);
    CPO_ZR* call = At(e, AUFRUF_BG_PP_KRANZ);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(Str(call, VAR_ZR_BG_S), frame);
    CPO_ZR* pos = At(e, AUFRUF_POS_PP_KRANZ_TV);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
    EXPECT_EQ(PosText(pos), "weissPP-TV-60");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1);
    EXPECT_EQ(pos->GetDimX(), 600);
    EXPECT_EQ(pos->GetDimZ(), 2000);
    EXPECT_EQ(Str(e, VAR_BRAKVEL_PP_KRANZ_AUSF_S), "nussbaum");
    EXPECT_NE(At(e, AUFRUF_BG_STANDARD), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DepthOffsetFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepthOffsetElement, FrameWithoutARangeRowOrdersTheCarcassFinishAlone) {
    CPO_ZR* e = Element();
    e->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt_tv", true);
    platform::TestHooks::Get().callLog = true;
    e->Run();
    CPO_ZR* pos = At(e, AUFRUF_POS_PP_KRANZ_TV);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(PosText(pos), "weiss");
    EXPECT_EQ(Str(At(e, AUFRUF_BG_PP_KRANZ), VAR_ZR_BG_S), "pprahmen_dt_tv");
    // The table named by the frame type and the frame finish as chosen.
    const auto calls =
        platform::TestHooks::Get().CallsOf("CZrInfoCenter::DreiBereicheTableGetInfoValue");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0].args, ElementsAre(e->I(false), "-drei_bereichs_tabelle",
                                           "pprahmen_dt_tv_fkorpus", "600", "400", "2000"));
}

// A frame the user takes away is no longer asked for; like every child not asked for again, it
// goes with its position, so it is no longer ordered. Chosen again, it is made anew.
TEST_F(DepthOffsetElement, AFrameTakenAwayIsNoLongerAskedFor) {
    CPO_ZR* e = Element();
    e->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_tv", true);
    scene.recompute(e);
    CPO_ZR* call = At(e, AUFRUF_BG_PP_KRANZ);
    ASSERT_NE(call, nullptr);
    ASSERT_NE(At(e, AUFRUF_POS_PP_KRANZ_TV), nullptr);

    platform::TestHooks::Get().callLog = true;
    e->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "", true);
    scene.recompute(e);
    EXPECT_TRUE(
        platform::TestHooks::Get().CallsOf("CZrInfoCenter::DreiBereicheTableGetInfoValue").empty());
    EXPECT_EQ(At(e, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(At(e, AUFRUF_POS_PP_KRANZ_TV), nullptr);
    EXPECT_NE(At(e, AUFRUF_BG_STANDARD), nullptr);

    e->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt_tv", true);
    scene.recompute(e);
    call = At(e, AUFRUF_BG_PP_KRANZ);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(Str(call, VAR_ZR_BG_S), "pprahmen_dt_tv");
    EXPECT_NE(At(e, AUFRUF_POS_PP_KRANZ_TV), nullptr);
}

// The three colours: a finish "as the carcass" stands for the carcass finish; programme QUSM
// swaps the roles of the two finishes.
struct ColourCase {
    const char* name;
    const char* programme;
    const char* f1;
    const char* f2;
    const char* colour1;
    const char* colour2;
    const char* colour3;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

const ColourCase kColours[] = {
    {"QusmFirstAsCarcass", "QUSM", "fkorpus", "grau", "weiss", "weiss", "grau"},
    {"OtherFirstAsCarcass", "VQ10", "fkorpus", "grau", "weiss", "grau", "weiss"},
    {"QusmTwoFinishes", "QUSM", "eiche", "grau", "eiche", "eiche", "grau"},
    {"QusmBothAsCarcass", "QUSM", "fkorpus", "fkorpus", "weiss", "weiss", "weiss"},
    {"QusmSecondAsCarcass", "QUSM", "eiche", "fkorpus", "eiche", "weiss", "fkorpus"},
    {"OtherSecondAsCarcass", "VQ10", "eiche", "fkorpus", "eiche", "weiss", "eiche"},
    {"OtherTwoFinishes", "VQ10", "eiche", "grau", "eiche", "grau", "eiche"},
    // The programme is compared upper-cased.
    {"QusmStoredLowerCase", "qusm", "fkorpus", "grau", "weiss", "weiss", "grau"},
};

class DepthOffsetColours : public DepthOffsetElement,
                           public ::testing::WithParamInterface<ColourCase> {};

TEST_P(DepthOffsetColours, FollowTheProgrammesRule) {
    const ColourCase& c = GetParam();
    CPO_ZR* e = Element(c.programme);
    e->AddString(VI_AUSF_523, c.f1, true);
    e->AddString(VI_AUSF_524, c.f2, true);
    e->Run();
    EXPECT_EQ(Str(e, VAR_BRAKVEL_TV_AUSF_1_S), c.colour1);
    EXPECT_EQ(Str(e, VAR_BRAKVEL_TV_AUSF_2_S), c.colour2);
    EXPECT_EQ(Str(e, VAR_BRAKVEL_TV_AUSF_3_S), c.colour3);
}

INSTANTIATE_TEST_SUITE_P(Cases, DepthOffsetColours, ::testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

// The article scheme "523Var1_524Var2": the two colour finishes as Var1 and Var2 (Var2 only
// when the element has a Var2), the type group, every other field empty.
TEST_F(DepthOffsetElement, ArticleFromTheProgrammeTableUnderTheDefaultConstructionType) {
    ArticleScheme("ct_schra_tiefenversatz");
    ArticleRule("eiche", "grau", "TV-EG");
    CPO_ZR* e = Element();
    e->AddString(VAR_ZR_VAR2_S, "v2", true);
    e->AddLong(VAR_ZR_TYPGRUPPE_L, 5, true);
    platform::TestHooks::Get().callLog = true;
    e->Run();

    const auto switches = recorded::Of<recorded::CtpLookup>();
    const auto asked = std::find_if(switches.begin(), switches.end(), [](const auto& lookup) {
        return lookup.Key() == CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S;
    });
    ASSERT_NE(asked, switches.end());
    EXPECT_THAT(asked->Args(), ElementsAre(e->I(false), CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "",
                                           "ct_schra_tiefenversatz", "proginfo", "true"));
    const auto lookups = platform::TestHooks::Get().CallsOf(kLookup);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_THAT(lookups[0].args,
                ElementsAre("BRAKVEL", "VQ10", "600", "400", "2000", "8300140", "eiche", "grau", "",
                            "", "", "5", "", "null", "", "", "", "", ""));
    EXPECT_EQ(lookups[0].result, "TV-EG");
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV-EG");
    // The element's own article stays as the user chose it.
    EXPECT_EQ(Str(e, VAR_ZR_ARTIKELNR_S), "TV60");
}

TEST_F(DepthOffsetElement, WithoutVar2TheSecondFinishIsLeftOut) {
    ArticleScheme("ct_schra_tiefenversatz");
    ArticleRule("eiche", "grau", "TV-EG");
    ArticleRule("eiche", "", "TV-E");
    CPO_ZR* e = Element();
    platform::TestHooks::Get().callLog = true;
    e->Run();
    const auto lookups = recorded::Of<recorded::ArticleSearch>();
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].Var(1), "eiche");
    EXPECT_EQ(lookups[0].Var(2), "");
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV-E");
}

TEST_F(DepthOffsetElement, TheSchemeIsSwitchedOnPerConstructionType) {
    ArticleScheme("ct_schra_tiefenversatz");
    ArticleRule("eiche", "", "TV-E");
    CPO_ZR* e = Element();
    e->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_tv_eigen");
    platform::TestHooks::Get().callLog = true;
    e->Run();
    // Switched on for the default construction type only: no lookup for this one.
    EXPECT_TRUE(platform::TestHooks::Get().CallsOf(kLookup).empty());
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV60");

    ArticleScheme("ct_tv_eigen");
    e->Run();
    EXPECT_EQ(platform::TestHooks::Get().CallsOf(kLookup).size(), 1u);
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV-E");
}

TEST_F(DepthOffsetElement, NoRowKeepsTheArticleAndNoArticleLeavesTheCarcassFinish) {
    ArticleScheme("ct_schra_tiefenversatz");
    CPO_ZR* e = Element();
    e->Run();
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV60");

    e->AddString(VAR_ZR_ARTIKELNR_S, "", true);
    e->Run();
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weiss");
}

// A child the scene controller does not give skips only its own settings.
TEST_F(DepthOffsetElement, MissingChildrenSkipOnlyTheirOwnSettings) {
    CPO_ZR* e = Element();
    e->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_tv", true);
    auto& nulls = platform::TestHooks::Get().nullSlots;
    for (ChildSlot s : {AUFRUF_BG_STANDARD, AUFRUF_BG_PP_KRANZ, AUFRUF_POS_PP_KRANZ_TV})
        nulls.insert({e, s.main, s.index});
    e->Run();
    EXPECT_TRUE(e->GetChildren().empty());
    EXPECT_EQ(Str(e, VAR_BRAKVEL_TV_AUSF_1_S), "eiche");
    EXPECT_EQ(Str(e, VAR_ZR_ERP_ARTIKELNR_S), "weissTV60");
    EXPECT_TRUE(e->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(DepthOffsetElement, AFailureEndsTheRecomputeWithoutChildRun) {
    CPO_ZR* e = Element();
    platform::ThrowSpec unknown;
    unknown.standard = false;
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ApTableGetInfoValue", unknown);
    e->Run();
    EXPECT_FALSE(e->ChildRunRequested());
    EXPECT_TRUE(e->GetChildren().empty());
    const long handler = plugintest::SourceLineOf(kFile, "BRAKVEL_TRACE_CATCH()");
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run");
    EXPECT_EQ(catches[0].line, handler);
    const auto& trace = platform::GetSinks().trace;
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().text.rfind("CATCH: unknown  in " + std::to_string(handler) +
                                          "|C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run LQKL",
                                      0),
              0u);
}

} // namespace

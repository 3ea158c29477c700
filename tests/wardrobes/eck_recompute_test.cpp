// The corner wardrobe's recompute up to its neighbours: finish keys around the base recompute,
// the sloped-ceiling refusal, the corner offsets from the AP table, the hinge change, the front
// in carcass colour, and the trace frame.
#include "eck_scene.h"
#include "recorded_calls.h"

#include "PikrelTrace/Sinks.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <algorithm>

namespace wardrobetest {
namespace {

class CornerRecompute : public CornerScene {
protected:
    void SetUp() override {
        CornerScene::SetUp();
        Corner();
    }
};

// Every test starts with `corner` already built by the fixture: 1200 x 1200 x 2200 mm, programme
// VQ10, made through the factory, so a null here means the factory or its cast failed.
TEST_F(CornerRecompute, MadeThroughTheFactoryItCarriesItsClassAndLightingKeys) {
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetClassId(), CLASSID_BRAKVEL_ECKSCHRANK_PO);
    EXPECT_EQ(corner->GetTypeText(), "C_BRAKVEL_ECKSCHRANK_PO");
    EXPECT_TRUE(corner->IfIsKey(CLASSID_BRAKVEL_ECKSCHRANK_PO));
    EXPECT_EQ(corner->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
    // RunCorner finishes the catalogue and turns the call log on before Run, so the key and catch
    // checks below see this recompute only.
    RunCorner();
    // VQ10 takes part in the lighting set: the key stays.
    EXPECT_TRUE(corner->IfIsKey(KEY_BRAKVEL_BEL_SET));
    EXPECT_TRUE(corner->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

// The parameter decides whether bit 0 of the key bits is set; every other input is the same in
// both instances.
class CornerFinishKeys : public CornerRecompute, public ::testing::WithParamInterface<bool> {};

TEST_P(CornerFinishKeys, KeysOfTheDefinedFinishesAndTheCarcassValueIn503) {
    const bool carcassKey = GetParam();
    // Each of these is defined and holds "v" followed by its own number, so a missing key can be
    // told from a missing value.
    const long keyed[] = {VI_AUSF_512, VI_FRONT,     VI_PP_KRANZ_TYP, VI_PP_KRANZ_AUSF,
                          VI_AUSF_533, VI_FRONT_STS, VI_AUSF_521,     VI_AUSF_527};
    Finish(VI_KORPUS, "weiss");
    // 503 is defined but empty; the recompute must fill it with the carcass value "weiss".
    Finish(VI_AUSF_503, "");
    for (long n : keyed)
        Finish(n, "v" + Zr2String(n));
    // 511 is defined and has a value like the others, yet it must not become a key.
    Finish(VI_AUSF_511, "v511");
    // Bit 0 of the key bits makes the carcass finish a key; bit 1 means nothing here.
    corner->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, carcassKey ? 3 : 2, true);
    RunCorner();
    EXPECT_EQ(corner->IfIsKey(VI_KORPUS), carcassKey);
    EXPECT_EQ(Str(VI_AUSF_503), "weiss");
    for (long n : keyed)
        EXPECT_TRUE(corner->IfIsKey(n)) << n;
    EXPECT_FALSE(corner->IfIsKey(VI_AUSF_511));
    // The default -1 tells an unwritten plinth height from one written as 0.0.
    EXPECT_EQ(corner->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1), 0.0);
    EXPECT_EQ(corner->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_2_D, -1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(CarcassKeyBit, CornerFinishKeys, ::testing::Bool());

TEST_F(CornerRecompute, AnUndefinedFinishIsNeitherAKeyNorWrittenTo) {
    // Only the carcass is defined: the other finishes have no variable (index 0).
    Finish(VI_KORPUS, "weiss");
    corner->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    RunCorner();
    EXPECT_TRUE(corner->IfIsKey(VI_KORPUS));
    // An undefined finish resolves to index 0, so neither a key 0 nor a string 0 may appear.
    EXPECT_FALSE(corner->IfIsKey(0));
    EXPECT_EQ(corner->GetStringLocal(0, "<none>"), "<none>");
}

TEST_F(CornerRecompute, TheFirstFinishKeysComeBeforeTheBaseRecomputeTheOthersAfterIt) {
    Finish(VI_FRONT, "front1");
    Finish(VI_FRONT_STS, "sts1");
    RunCorner();
    // Which finishes were asked for before and after the base's AP copy.
    std::vector<std::string> order;
    // The base recompute is marked by its AP copy into variables; each finish key request adds its
    // finish number to `order`.
    for (const auto& c : platform::TestHooks::Get().calls) {
        if (c.op == "CZrInfoCenter::ApTable_WriteInfoValuesToVariableIndex")
            order.push_back("base");
        else if (c.op == recorded::FinishKey::kOp)
            order.push_back(recorded::FinishKey(c).Finish());
    }
    // `first` returns the index of the first match, or `order.size()` when there is none.
    const auto first = [&](const char* what) {
        return std::find(order.begin(), order.end(), what) - order.begin();
    };
    const long base = first("base");
    ASSERT_LT(base, static_cast<long>(order.size()));
    for (const char* before : {"512", "513", "514", "525", "533"})
        EXPECT_LT(first(before), base) << before;
    for (const char* after : {"528", "521", "527"}) {
        // A missing name would also be "greater" than base, so the next check makes sure it was
        // asked for at all.
        EXPECT_GT(first(after), base) << after;
        EXPECT_LT(first(after), static_cast<long>(order.size())) << after;
    }
}

struct CftCase {
    const char* cft;
    bool tested;
};

// Only "1", "2" and "2_BS" are tested against the sloped ceiling; empty and "3" are skipped.
const CftCase kCft[] = {{"", false}, {"3", false}, {"1", true}, {"2", true}, {"2_BS", true}};

TEST_F(CornerRecompute, OnlyCabinetFormsUpToTheCeilingAreRefusedUnderASlopedCeiling) {
    for (const CftCase& c : kCft) {
        SCOPED_TRACE(c.cft);
        // Clearing the log lets ArgsOf count the intersection calls of this pass alone.
        platform::TestHooks::Get().calls.clear();
        corner->F_SS(ZR_CFT, c.cft);
        RoofForAll(1, 4, 1800, 1000, 1600, 0);
        RunCorner();
        const auto tests = ArgsOf("ClRoofTools::RoofWithRoofIntersection_SeitlichHinten");
        ASSERT_EQ(tests.size(), c.tested ? 1u : 0u);
        // The top face P5, P6, P8 in world coordinates, no distance.
        if (c.tested) {
            // P5, P6 and P8 lie at the full height 2200, at the origin and at x = 1200 and y =
            // 1200, matching the wardrobe's dimensions.
            EXPECT_EQ(tests[0], (std::vector<std::string>{corner->I(false), "0,0,2200",
                                                          "1200,0,2200", "0,1200,2200", "0"}));
        }
        EXPECT_EQ(Messages(corner, "KeineDachschraegeMoeglich"), c.tested ? 1 : 0);
        // Never cut: the corner wardrobe keeps its height and gets no cut or roof code.
        EXPECT_EQ(corner->GetDimZ(), 2200);
        EXPECT_FALSE(corner->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
        EXPECT_EQ(Child(AUFRUF_POS_HOEHE), nullptr);
        // The message box is emptied so that the next form starts with no messages.
        corner->ClearRedBox();
    }
}

TEST_F(CornerRecompute, NoSlopedCeilingNoMessage) {
    corner->F_SS(ZR_CFT, "2_BS");
    RunCorner();
    // Without a sloped ceiling the test still runs once for "2_BS", but it finds nothing to
    // refuse.
    EXPECT_EQ(ArgsOf("ClRoofTools::RoofWithRoofIntersection_SeitlichHinten").size(), 1u);
    EXPECT_EQ(Messages(corner, "KeineDachschraegeMoeglich"), 0);
}

TEST_F(CornerRecompute, CornerOffsetsFromTheApTableRowOfTheTypeGroup) {
    // Type group 66 is used as the AP row, so the two rows below are found under article "66".
    corner->AddLong(VAR_ZR_TYPGRUPPE_L, 66, true);
    Ap("VQ10", "66", "FN_BRAKVEL_SCHRA_PO_BG_S", 6, "35.5");
    Ap("VQ10", "66", "FN_BRAKVEL_SCHRA_PO_BG_S", 7, "-12");
    RunCorner();
    // Column 6 feeds the left offset (35.5) and column 7 the right one (-12).
    EXPECT_EQ(corner->F_GD(FN_BG_ECKE_OFFSET_LI_D, -1, 0, false, false), 35.5);
    EXPECT_EQ(corner->F_GD(FN_BG_ECKE_OFFSET_RE_D, -1, 0, false, false), -12.0);
    std::vector<std::vector<std::string>> offsets;
    for (const auto& ap : recorded::Of<recorded::ApValueLookup>())
        if (ap.Entry() == "FN_BRAKVEL_SCHRA_PO_BG_S")
            offsets.push_back(ap.Args());
    // Manufacturer and programme upper-cased, the type group as the row, columns 6 and 7.
    EXPECT_EQ(offsets, (std::vector<std::vector<std::string>>{
                           {"BRAKVEL", "VQ10", "66", "FN_BRAKVEL_SCHRA_PO_BG_S", "", "6", "1"},
                           {"BRAKVEL", "VQ10", "66", "FN_BRAKVEL_SCHRA_PO_BG_S", "", "7", "1"}}));
}

// No type group is set, so the row is "0"; column 6 has no value there and the left offset keeps
// its 20.
TEST_F(CornerRecompute, AnEmptyOffsetLeavesTheFeatureAsItWas) {
    corner->F_SD(FN_BG_ECKE_OFFSET_LI_D, 20.0);
    Ap("VQ10", "0", "FN_BRAKVEL_SCHRA_PO_BG_S", 7, "8");
    RunCorner();
    EXPECT_EQ(corner->F_GD(FN_BG_ECKE_OFFSET_LI_D, -1, 0, false, false), 20.0);
    EXPECT_EQ(corner->F_GD(FN_BG_ECKE_OFFSET_RE_D, -1, 0, false, false), 8.0);
}

struct HingeCase {
    const char* name;
    const char* allowed;  // parameter value ("" = none)
    const char* hinge;    // 10503
    const char* fixed;    // 10529
    const char* expected; // 8300776 ("<none>": not written)
    bool offered;         // the hinge change was offered
};

// PrintTo gives gtest the case name instead of raw bytes in failure output.
void PrintTo(const HingeCase& c, std::ostream* os) { *os << c.name; }

// The fixed hinge wins over the wardrobe's own, "L" is the default when both are empty, and
// without the parameter set to "1" neither the code nor the offer is written.
const HingeCase kHinges[] = {
    {"FixedReplaces", "1", "L", "R", "R", true},    {"OwnHinge", "1", "R", "", "R", true},
    {"DefaultLeft", "1", "", "", "L", true},        {"NotAllowed", "0", "L", "R", "<none>", false},
    {"NoParameter", "", "L", "R", "<none>", false},
};

class CornerHinge : public CornerRecompute, public ::testing::WithParamInterface<HingeCase> {};

TEST_P(CornerHinge, TheHingeCodeOnceTheChangeIsAllowed) {
    const HingeCase& c = GetParam();
    corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ecke");
    // An empty `allowed` means no parameter row at all, which is the NoParameter case.
    if (*c.allowed)
        scene.ctp(CTP_BRAKVEL_SCHRA_ANSCHLAGWECHSEL_ERLAUBT_L, "ct_schra_ecke", "progschalter",
                  c.allowed);
    // The own hinge is left unset when empty, while the fixed hinge is always written, even as "".
    if (*c.hinge)
        corner->AddString(VAR_ZR_ANSCHLAG_S, c.hinge, true);
    corner->AddString(VAR_ZR_ANSCHLAG_FIX_S, c.fixed, true);
    RunCorner();
    EXPECT_EQ(Str(VAR_BRAKVEL_ECK_ANSCHLAG_S), c.expected);
    const auto offers = ArgsOf("ClTools::FrontAnschlagWechselEinzelFront");
    if (c.offered) {
        // The change is offered exactly once, for this wardrobe, with "1".
        EXPECT_EQ(offers, (std::vector<std::vector<std::string>>{{corner->I(false), "1"}}));
    } else {
        EXPECT_TRUE(offers.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerHinge, ::testing::ValuesIn(kHinges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerRecompute, WithoutTheHingeChangeAnEarlierHingeCodeStays) {
    // No parameter row allows the change, so the earlier "R" must survive the own hinge "L".
    corner->AddString(VAR_BRAKVEL_ECK_ANSCHLAG_S, "R", true);
    corner->AddString(VAR_ZR_ANSCHLAG_S, "L", true);
    RunCorner();
    EXPECT_EQ(Str(VAR_BRAKVEL_ECK_ANSCHLAG_S), "R");
}

struct ColourCase {
    const char* name;
    const char* rule;     // CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S
    const char* stsFront; // sliding-door front finish
    const char* expected; // the feature afterwards ("<none>": removed)
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

// "JA" with a sliding-door front of "fkorpus" writes "_" plus that finish, and "JA" with any other
// front removes the feature. "NEIN" and a lower-case "ja" both leave the preset "_old".
const ColourCase kColours[] = {
    {"CarcassColour", "JA", "fkorpus", "_fkorpus"},
    {"OtherFrontRemoves", "JA", "eiche", "<none>"},
    {"NeinKeeps", "NEIN", "eiche", "_old"},
    {"LowerCaseKeeps", "ja", "fkorpus", "_old"},
};

class CornerColour : public CornerRecompute, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CornerColour, TheFrontInCarcassColourFeature) {
    const ColourCase& c = GetParam();
    Finish(VI_FRONT_STS, c.stsFront);
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, "proginfo", "VQ10", c.rule);
    // The preset "_old" makes keeping and removing the feature visible.
    corner->F_SS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, "_old");
    RunCorner();
    EXPECT_EQ(corner->F_GS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, "<none>", 0, false, false),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerColour, ::testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerRecompute, TheProgrammeIsComparedUpperCased) {
    // The programme is stored lower-case while the parameter row is keyed "VQ10"; the rule must
    // still match.
    corner->AddString(VAR_ZR_PROGRAMM_S, "vq10", true);
    Finish(VI_FRONT_STS, "fkorpus");
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, "proginfo", "VQ10", "JA");
    RunCorner();
    EXPECT_EQ(corner->F_GS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, "<none>", 0, false, false),
              "_fkorpus");
}

// Two passes: a standard exception with a text, then one that is not a standard exception.
TEST_F(CornerRecompute, AFailureIsCaughtAndReportedAndEndsTheRecomputeWithoutChildren) {
    platform::ThrowSpec failure;
    failure.text = "no AP table";
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ApTableGetInfoValue", failure);
    // Run must handle the failure itself and never let it reach the caller.
    EXPECT_NO_THROW(RunCorner());
    const auto& catches = platform::GetSinks().catches;
    ASSERT_FALSE(catches.empty());
    EXPECT_EQ(catches.back().func, "C_BRAKVEL_ECKSCHRANK_PO::Run");
    EXPECT_EQ(catches.back().text, "no AP table");
    EXPECT_FALSE(corner->ChildRunRequested());
    // What was written before the failure stays.
    EXPECT_EQ(corner->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1), 0.0);
    EXPECT_EQ(Child(AUFRUF_BG_ECKSCHRANK), nullptr);

    // Clearing the throw list and the sinks makes the second pass record exactly one catch.
    platform::TestHooks::Get().throwing.clear();
    platform::GetSinks().Clear();
    platform::ThrowSpec odd;
    odd.standard = false;
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ApTableGetInfoValue", odd);
    // Run is called directly; the catalogue was already finished by the first pass.
    EXPECT_NO_THROW(corner->Run());
    ASSERT_EQ(platform::GetSinks().catches.size(), 1u);
    EXPECT_EQ(platform::GetSinks().catches[0].func, "C_BRAKVEL_ECKSCHRANK_PO::Run");
    ASSERT_FALSE(platform::GetSinks().trace.empty());
    // `rfind(prefix, 0) == 0` checks that the last trace line begins with the unknown-exception
    // prefix.
    EXPECT_EQ(platform::GetSinks().trace.back().text.rfind("CATCH: unknown  in ", 0), 0u);
}

} // namespace
} // namespace wardrobetest

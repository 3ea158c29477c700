// The corner wardrobe's two free ends: the probes, the further-building rules with their message
// keys and hint texts, the construction-type rule, and the end-panel surcharges of both rules.
#include "eck_scene.h"
#include "recorded_calls.h"

#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrProbeIndex.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

namespace wardrobetest {
namespace {

using Strings = std::vector<std::string>;

// Every test starts from the corner wardrobe with construction type "ct_eck" and the VI_KORPUS
// finish "weiss". The table helpers below key their rows on "ct_eck", so a test that switches the
// construction type (such as to "ct_schra_ecke") has to write its own rows under the new type.
class CornerEnds : public CornerScene {
protected:
    void SetUp() override {
        CornerScene::SetUp();
        Corner();
        corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_eck");
        Finish(VI_KORPUS, "weiss");
    }
    // A planning object of that class at the left end (beside the left side, full depth).
    CPO_ZR* LeftNeighbour(long classId, double width = 1000, const std::string& ct = "") {
        // The second argument is the start in x, so with width 1000 the neighbour spans -1000 to 0
        // and touches the left side at x = 0. A start of -1027 leaves a 27 mm gap, one more than
        // the 26 mm probe length, so that neighbour is out of reach.
        CPO_ZR* o = Generic(classId, -width, width, 1200, 2200);
        o->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        return o;
    }
    // A planning object of that class across the right end, in front of the corner wardrobe.
    CPO_ZR* RightNeighbour(long classId, const std::string& ct = "") {
        // At 600 wide and 600 deep, moved to (600, -600), it covers x 600 to 1200 in front of the
        // front face. That is where the right probe, starting at x = 900 and pointing along -y,
        // lands.
        CPO_ZR* o = Generic(classId, 600, 600, 600, 2200);
        o->SetPos(600, -600, 0);
        // An empty construction type is the default; only the construction-type tests give the
        // neighbour a real one.
        o->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        return o;
    }
    // What may be built on at each end (type group 0).
    void BuildOn(const std::string& left, const std::string& right) {
        // The value is what may stand at that end. The cases use "DF", "S2", "S3-4" and "S2-4".
        scene.ctp(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_S, "ct_eck", "0", left);
        scene.ctp(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_RE_S, "ct_eck", "0", right);
    }
    void Rule(const std::string& rule) {
        // "weiterbau_lire_1" turns on the further-building check. With no row at all, the
        // construction-type check runs instead, and "pruefen_2" leaves both unchecked.
        scene.ctp(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_RE_PRUEFEN_S, "ct_eck", "progschalter", rule);
    }
    void EndRule(const std::string& rule) {
        // "abschlusseiten_lire_1" turns on the end-panel surcharges. Another value set under
        // "ct_schra_ecke" also stops the corner-type surcharges.
        scene.ctp(CTP_BRAKVEL_ECKSCHRANK_ABSCHLUSSEITEN_ERZEUGEN_S, "ct_eck", "progschalter", rule);
    }
    // The hint texts drawn on the corner's graphic object by the latest run.
    const std::vector<CGraphicText*>& Texts() const { return corner->GetGraphicObject().Texts(); }
    // A surcharge position as (text, quantity, kind) with the corner's sizes.
    Strings Surcharge(const ChildSlot& slot) const {
        // A missing position yields "<no position>", so the comparison fails readably instead of
        // dereferencing null. The EXPECTs inside record failures without ending the test.
        const CPO_ZR* pos = Child(slot);
        if (!pos)
            return {"<no position>"};
        EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
        EXPECT_EQ(pos->GetDimX(), corner->GetDimX());
        EXPECT_EQ(pos->GetDimY(), corner->GetDimY());
        EXPECT_EQ(pos->GetDimZ(), corner->GetDimZ());
        // Quantity and kind are read with a default of -1, so an unset value shows up as "-1"
        // rather than as 0.
        return {PosText(pos), Zr2String(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, -1)),
                Zr2String(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1))};
    }
};

TEST_F(CornerEnds, TheProbesLookBesideTheLeftSideAndAcrossTheRightEnd) {
    CPO_ZR* left = LeftNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO);
    CPO_ZR* right = RightNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO);
    RunCorner();
    // One probe per end: the left end first, then the right. Each probe gets the corner, the start
    // point, the direction, the length 26, then 0, 10 and the start point again.
    const auto probes = ArgsOf("CZrMc::TouchInfoGetIntersectionLineWithPoly");
    ASSERT_EQ(probes.size(), 2u);
    // Left: 200 mm short of the full depth, at a quarter of the height, along -x, 26 mm.
    EXPECT_EQ(probes[0],
              (Strings{corner->I(false), "0,1000,550", "-1,0,0", "26", "0", "10", "0,1000,550"}));
    // Right: 300 mm short of the full width on the front face, along -y.
    EXPECT_EQ(probes[1],
              (Strings{corner->I(false), "900,0,550", "0,-1,0", "26", "0", "10", "900,0,550"}));
    // Each probe's result is the id of the object it hit, so each end finds its own neighbour.
    EXPECT_EQ(Calls("CZrMc::TouchInfoGetIntersectionLineWithPoly")[0].result, left->I(false));
    EXPECT_EQ(Calls("CZrMc::TouchInfoGetIntersectionLineWithPoly")[1].result, right->I(false));
}

// The left neighbour ends 27 mm short of the left side. The right one, moved to x 0 to 600, is
// clear of the probe at x = 900. With neither end occupied, "DF" raises no message even though
// sliding-door neighbours are present.
TEST_F(CornerEnds, ANeighbourOutOfReachIsNone) {
    // 27 mm off the left side and in front of the corner wardrobe's left half.
    Generic(CLASSID_BRAKVEL_MSCHRANK_STS_PO, -1027, 1000, 1200, 2200);
    RightNeighbour(CLASSID_BRAKVEL_MSCHRANK_STS_PO)->SetPos(0, -600, 0);
    Rule("weiterbau_lire_1");
    BuildOn("DF", "DF");
    RunCorner();
    EXPECT_TRUE(CornerMessages().empty());
}

// leftWidth matters only for a sliding-door neighbour at the left end. The cases bound it this
// way: "S2" accepts up to 2000 (2000 passes, 2200 fails), "S3-4" needs at least 2400 (2400 passes,
// 2399 fails), and "DF" rejects any width.
struct FurtherCase {
    const char* name;
    long leftClass; // 0: none
    double leftWidth;
    const char* buildLeft;
    long rightClass;
    const char* buildRight;
    Strings messages;
};

void PrintTo(const FurtherCase& c, std::ostream* os) { *os << c.name; }

constexpr long kSts = CLASSID_BRAKVEL_MSCHRANK_STS_PO;
constexpr long kDt = CLASSID_BRAKVEL_GA_SCHRA_PO;
constexpr long kModular = CLASSID_BRAKVEL_MSCHRANK_PO;

// Every row puts a neighbour at both ends. Only the kSts neighbours are checked against the
// build-on values; the kDt and kModular neighbours never produce a message, whatever the value.
const FurtherCase kFurther[] = {
    {"StsLeftWhereOnlyHingedDoors", kSts, 2000, "DF", kDt, "DF", {"LinksSTSnichtMoeglich"}},
    {"WideStsLeftWhereOnlyTwoDoors", kSts, 2200, "S2", kDt, "DF", {"LiNurMitS2"}},
    {"TwoDoorStsLeftAtExactly2000", kSts, 2000, "S2", kDt, "DF", {}},
    {"StsLeftAtExactly2400", kSts, 2400, "S3-4", kDt, "DF", {}},
    {"NarrowStsLeftWhereThreeToFourDoors", kSts, 2399, "S3-4", kDt, "DF", {"LiNurMitS3-4"}},
    {"HingedDoorLeftIsNotChecked", kDt, 1000, "DF", kDt, "DF", {}},
    {"ModularLeftIsNotChecked", kModular, 2200, "S2", kDt, "DF", {}},
    {"StsRightWhereOnlyHingedDoors", kDt, 1000, "DF", kSts, "DF", {"RechtsSTSnichtMoeglich"}},
    {"StsRightWhereStsAllowed", kDt, 1000, "DF", kSts, "S2-4", {}},
    {"StsAtBothEnds",
     kSts,
     2000,
     "DF",
     kSts,
     "DF",
     {"LinksSTSnichtMoeglich", "RechtsSTSnichtMoeglich"}},
};

class CornerFurtherBuilding : public CornerEnds,
                              public ::testing::WithParamInterface<FurtherCase> {};

// Because both ends are occupied in every case, the rule reports messages only and draws no hint
// text.
TEST_P(CornerFurtherBuilding, OnlySlidingDoorWardrobesAreChecked) {
    const FurtherCase& c = GetParam();
    // A class of 0 would leave that end empty, though no row uses it.
    if (c.leftClass)
        LeftNeighbour(c.leftClass, c.leftWidth);
    if (c.rightClass)
        RightNeighbour(c.rightClass);
    Rule("weiterbau_lire_1");
    BuildOn(c.buildLeft, c.buildRight);
    RunCorner();
    EXPECT_EQ(CornerMessages(), c.messages);
    EXPECT_TRUE(Texts().empty()); // no end is free
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerFurtherBuilding, ::testing::ValuesIn(kFurther),
                         [](const auto& info) { return std::string(info.param.name); });

// No neighbours are placed, so both ends are free and the build-on value alone picks the hint. On
// the left, "S2" draws "bis 200" and "S3-4" draws "bis 250". On the right, "S2-4" draws "150 bis
// 400". Any other non-"DF" value looks its keys up but draws nothing.
struct HintCase {
    const char* name;
    const char* buildLeft;
    const char* buildRight;
    Strings texts;   // drawn, in order
    // A left end that isn't "DF" always asks for both of its keys, in this order, whichever one it
    // ends up drawing.
    Strings lookups; // directory keys asked for, in order
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

const HintCase kHints[] = {
    {"LeftTwoDoors", "S2", "DF", {"bis 200"}, {"li_STS_200", "li_STS_250"}},
    {"LeftThreeToFourDoors", "S3-4", "DF", {"bis 250"}, {"li_STS_200", "li_STS_250"}},
    {"LeftOtherValue", "S2-4", "DF", {}, {"li_STS_200", "li_STS_250"}},
    {"RightTwoToFourDoors", "DF", "S2-4", {"150 bis 400"}, {"re_STS_150_400"}},
    {"RightOtherValue", "DF", "S2", {}, {"re_STS_150_400"}},
    {"OnlyHingedDoors", "DF", "DF", {}, {}},
    {"BothEnds",
     "S2",
     "S2-4",
     {"bis 200", "150 bis 400"},
     {"li_STS_200", "li_STS_250", "re_STS_150_400"}},
};

class CornerHints : public CornerEnds, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CornerHints, AFreeEndSaysWhatMayBeBuiltOnThere) {
    const HintCase& c = GetParam();
    // All three texts are registered, so only the build-on values decide which are drawn.
    Text("redbox", "li_STS_200", "bis 200");
    Text("redbox", "li_STS_250", "bis 250");
    Text("redbox", "re_STS_150_400", "150 bis 400");
    Rule("weiterbau_lire_1");
    BuildOn(c.buildLeft, c.buildRight);
    RunCorner();
    Strings drawn;
    for (const CGraphicText* t : Texts())
        drawn.push_back(t->text);
    EXPECT_EQ(drawn, c.texts);
    Strings keys;
    // Every manufacturer-text lookup uses an empty name, section "redbox" and manufacturer
    // "BRAKVEL". Only the keys differ.
    for (const auto& text : recorded::Of<recorded::ManufacturerText>()) {
        EXPECT_EQ(text.Name(), "");
        EXPECT_EQ(text.Section(), "redbox");
        EXPECT_EQ(text.Manufacturer(), "BRAKVEL");
        keys.push_back(text.Key());
    }
    EXPECT_EQ(keys, c.lookups);
    // At free ends the rule gives hints, never messages.
    EXPECT_TRUE(CornerMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerHints, ::testing::ValuesIn(kHints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerEnds, TheHintTextsStandOnTheTopAtTheirEnd) {
    Text("redbox", "li_STS_200", "bis 200");
    Text("redbox", "re_STS_150_400", "150 bis 400");
    Rule("weiterbau_lire_1");
    BuildOn("S2", "S2-4");
    RunCorner();
    ASSERT_EQ(Texts().size(), 2u);
    // Left: P8, P7, P5; right: P6, P7, P8 (1200 x 1200 x 2200 at the origin).
    const CGraphicText& left = *Texts()[0];
    // Points are written as "x,y,z", the same way as the probe arguments.
    EXPECT_EQ(Strings({platform::ProbePointText(left.p[0]), platform::ProbePointText(left.p[1]),
                       platform::ProbePointText(left.p[2])}),
              (Strings{"0,1200,2200", "1200,1200,2200", "0,0,2200"}));
    const CGraphicText& right = *Texts()[1];
    EXPECT_EQ(Strings({platform::ProbePointText(right.p[0]), platform::ProbePointText(right.p[1]),
                       platform::ProbePointText(right.p[2])}),
              (Strings{"1200,0,2200", "1200,1200,2200", "0,1200,2200"}));
    // Both texts carry 5 and 5, whichever end they stand at.
    for (const CGraphicText* t : Texts()) {
        EXPECT_EQ(t->a, 5);
        EXPECT_EQ(t->b, 5);
    }
}

// Without a rule, the corner's assembly name decides the check. "eckschrank_dts" rejects a
// "ct_schra_sts_2" neighbour at each end where one stands. "eckschrank_sts" rejects a
// "ct_schra_dt" neighbour at each end where one stands. "eckschrank_sts_dts" fails only when both
// ends carry the same type, and then gives one combined message. Any other assembly checks
// nothing.
struct TypeCase {
    const char* name;
    const char* rule;
    const char* assembly;
    // nullptr leaves that end empty; rightCt follows the same rule, as in StsDtLeft and
    // StsDtsOneEndFree.
    const char* leftCt; // nullptr: no left neighbour
    const char* rightCt;
    Strings messages;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

const TypeCase kTypes[] = {
    {"DtsStsLeft",
     "",
     "eckschrank_dts",
     "ct_schra_sts_2",
     "ct_schra_dt",
     {"LinksSTSnichtMoeglich"}},
    {"DtsStsRight",
     "",
     "eckschrank_dts",
     "ct_schra_dt",
     "ct_schra_sts_2",
     {"RechtsSTSnichtMoeglich"}},
    {"StsDtLeft", "", "eckschrank_sts", "ct_schra_dt", nullptr, {"LinksSTSnichtMoeglich"}},
    {"StsDtBoth",
     "",
     "eckschrank_sts",
     "ct_schra_dt",
     "ct_schra_dt",
     {"LinksSTSnichtMoeglich", "RechtsSTSnichtMoeglich"}},
    {"StsDtsBothDt",
     "",
     "eckschrank_sts_dts",
     "ct_schra_dt",
     "ct_schra_dt",
     {"LinksUndRechtsDTnichtMoeglich"}},
    {"StsDtsBothSts",
     "",
     "eckschrank_sts_dts",
     "ct_schra_sts_2",
     "ct_schra_sts_2",
     {"LinksUndRechtsSTSnichtMoeglich"}},
    {"StsDtsMixed", "", "eckschrank_sts_dts", "ct_schra_dt", "ct_schra_sts_2", {}},
    {"StsDtsOneEndFree", "", "eckschrank_sts_dts", "ct_schra_dt", nullptr, {}},
    {"OtherAssembly", "", "eckschrank", "ct_schra_sts_2", "ct_schra_sts_2", {}},
    {"OtherRuleChecksNothing",
     "pruefen_2",
     "eckschrank_dts",
     "ct_schra_sts_2",
     "ct_schra_sts_2",
     {}},
};

class CornerTypes : public CornerEnds, public ::testing::WithParamInterface<TypeCase> {};

// Every neighbour has the same class, so only the construction type can tell the cases apart.
TEST_P(CornerTypes, WithoutARuleTheConstructionTypesOfTheNeighboursAreChecked) {
    const TypeCase& c = GetParam();
    corner->F_SS(FN_BRAKVEL_SCHRA_PO_BG_S, c.assembly);
    if (c.leftCt)
        LeftNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO, 1000, c.leftCt);
    if (c.rightCt)
        RightNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO, c.rightCt);
    // An empty rule writes no row, which leaves the construction-type check active.
    if (*c.rule)
        Rule(c.rule);
    RunCorner();
    EXPECT_EQ(CornerMessages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerTypes, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

class CornerEndPanels : public CornerEnds {
protected:
    // The end-panel rule with surcharge S for the height class and finish E.
    void Panels(const std::string& heightClass, const std::string& finish,
                const std::string& surcharge) {
        EndRule("abschlusseiten_lire_1");
        // The surcharge row is keyed by height class and finish. It is found only when RunCorner
        // asks with exactly these two keys.
        scene.ctp(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, heightClass, finish, surcharge);
    }
};

TEST_F(CornerEndPanels, ProgrammesThatChargeEveryFreeEndWhateverMayBeBuiltOn) {
    // Each pass sets its programme, finishes and rows again before running, so both programmes are
    // checked the same way.
    for (const char* programme : {"HUYT", "MEVR"}) {
        SCOPED_TRACE(programme);
        corner->AddString(VAR_ZR_PROGRAMM_S, programme, true);
        Finish(VI_KORPUS, "weiss");
        Finish(VI_AUSF_511, "eiche");
        Panels("H1", "eiche", "AS1");
        BuildOn("S2", "S2-4");
        RunCorner();
        // The position text is the VI_KORPUS finish followed by the article, with quantity 1 and
        // kind 0. The lookup uses the VI_AUSF_511 finish "eiche", and at height 2200 the height
        // class is H1.
        EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI), (Strings{"weissAS1", "1", "0"}));
        EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE), (Strings{"weissAS1", "1", "0"}));
        EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S), "abschlusseite_eck_li");
        EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_RE_S), "abschlusseite_eck_re");
    }
}

// Under the default programme, the left end ("DF") is charged. The right end ("S2-4") is not even
// asked for, and its variable reads "keine".
TEST_F(CornerEndPanels, ElsewhereOnlyAnEndWhereOnlyHingedDoorsMayStandIsCharged) {
    Finish(VI_AUSF_511, "eiche");
    Panels("H1", "eiche", "AS1");
    BuildOn("DF", "S2-4");
    RunCorner();
    EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI), (Strings{"weissAS1", "1", "0"}));
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE));
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S), "abschlusseite_eck_li");
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_RE_S), "keine");
}

// The left neighbour occupies the left end, so only the free right end is charged.
TEST_F(CornerEndPanels, AnOccupiedEndIsNotCharged) {
    LeftNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO);
    Finish(VI_AUSF_511, "eiche");
    Panels("H1", "eiche", "AS1");
    BuildOn("DF", "DF");
    RunCorner();
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI));
    EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE), (Strings{"weissAS1", "1", "0"}));
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S), "keine");
}

// Without a surcharge row nothing is made, even for a programme that charges every free end, and
// both variables still read "keine".
TEST_F(CornerEndPanels, WithoutASurchargeArticleNothingIsCharged) {
    corner->AddString(VAR_ZR_PROGRAMM_S, "HUYT", true);
    EndRule("abschlusseiten_lire_1");
    RunCorner();
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S), "keine");
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_RE_S), "keine");
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI));
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE));
}

TEST_F(CornerEndPanels, TheSurchargeByHeightClassAndTheCataloguesFixedFinish) {
    struct Case {
        double height;
        const char* fixedFinish; // CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S, "" = none
        std::pair<std::string, std::string> lookup;
    };
    // The height class changes between 2230 (H1) and 2231 (H2). A fixed finish from
    // CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S replaces the VI_AUSF_511 finish as the second key.
    const Case cases[] = {{2230, "", {"H1", "eiche"}},
                          {2231, "", {"H2", "eiche"}},
                          {2231, "weiss_matt", {"H2", "weiss_matt"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Clearing the calls makes CtpLookups see only this pass's run.
        platform::TestHooks::Get().calls.clear();
        corner->SetDimZ(c.height);
        Finish(VI_AUSF_511, "eiche");
        EndRule("abschlusseiten_lire_1");
        if (*c.fixedFinish)
            scene.ctp(CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S, "ct_eck", "", c.fixedFinish);
        RunCorner();
        EXPECT_EQ(CtpLookups(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S),
                  (std::vector<std::pair<std::string, std::string>>{c.lookup}));
    }
}

TEST_F(CornerEndPanels, OnceANeighbourStandsThereTheEndPanelIsNoLongerAskedFor) {
    Finish(VI_AUSF_511, "eiche");
    Panels("H1", "eiche", "AS1");
    BuildOn("DF", "DF");
    RunCorner();
    CPO_ZR* left = Child(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI);
    ASSERT_NE(left, nullptr);

    LeftNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO);
    // Clearing the calls makes Asked reflect only the second run.
    platform::TestHooks::Get().calls.clear();
    corner->Run();
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S), "keine");
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI));
    EXPECT_TRUE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE));
    // A bare Run removes nothing; the host's recompute removes the position made while the end
    // was free, so the end panel is no longer charged.
    EXPECT_EQ(Child(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI), left);
    EXPECT_FALSE(left->IsMarkedForDeletion());
    Recompute(corner);
    EXPECT_EQ(Child(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI), nullptr);
    EXPECT_NE(Child(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE), nullptr);
}

TEST_F(CornerEndPanels, APositionTheControllerDoesNotGiveSkipsOnlyItself) {
    Finish(VI_AUSF_511, "eiche");
    Panels("H1", "eiche", "AS1");
    BuildOn("DF", "DF");
    // The controller returns no position for this (object, main, index) slot.
    platform::TestHooks::Get().nullSlots.insert(
        {corner, AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI.main, AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI.index});
    RunCorner();
    EXPECT_EQ(Child(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI), nullptr);
    EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE), (Strings{"weissAS1", "1", "0"}));
    // The missing left position does not stop the right one from being made, and the child run is
    // still requested.
    EXPECT_TRUE(corner->ChildRunRequested());
}

struct CornerTypeCase {
    const char* name;
    bool leftFree, rightFree;
    const char* side; // 8300718 afterwards
};

void PrintTo(const CornerTypeCase& c, std::ostream* os) { *os << c.name; }

const CornerTypeCase kCornerTypes[] = {
    {"BothFree", true, true, "_seite_lire"},
    {"RightFree", false, true, "_seite_re"},
    {"LeftFree", true, false, "_seite_li"},
    {"BothOccupied", false, false, "<none>"},
};

class CornerTypePanels : public CornerEnds, public ::testing::WithParamInterface<CornerTypeCase> {};

TEST_P(CornerTypePanels, TheCornerTypeChargesEveryFreeEnd) {
    const CornerTypeCase& c = GetParam();
    corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ecke");
    // The earlier "_old" value does not survive the run in any case.
    corner->AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, "_old", true);
    scene.ctp(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, "Eckschrank", "H1", "ES1");
    if (!c.leftFree)
        LeftNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO);
    if (!c.rightFree)
        RightNeighbour(CLASSID_BRAKVEL_GA_SCHRA_PO);
    RunCorner();
    // A free end is charged; an occupied one is not asked for.
    EXPECT_EQ(Asked(AUFRUF_POS_ABSCHLUSSSEITE_LI), c.leftFree);
    EXPECT_EQ(Asked(AUFRUF_POS_ABSCHLUSSSEITE_RE), c.rightFree);
    if (c.leftFree) {
        EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_LI), (Strings{"weissES1", "1", "0"}));
    }
    if (c.rightFree) {
        EXPECT_EQ(Surcharge(AUFRUF_POS_ABSCHLUSSSEITE_RE), (Strings{"weissES1", "1", "0"}));
    }
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_S), c.side);
    // The lookup happens once even when both ends are occupied and nothing is charged.
    EXPECT_EQ(CtpLookups(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S),
              (std::vector<std::pair<std::string, std::string>>{{"Eckschrank", "H1"}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerTypePanels, ::testing::ValuesIn(kCornerTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerEnds, TheCornerTypeChargesAFreeEndAlsoWithoutASurchargeArticle) {
    corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ecke");
    // A height of 2300 gives height class H2.
    corner->SetDimZ(2300);
    RunCorner();
    EXPECT_EQ(CtpLookups(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S),
              (std::vector<std::pair<std::string, std::string>>{{"Eckschrank", "H2"}}));
    // Without a surcharge row, the positions are still made, carrying only the finish with no
    // article.
    EXPECT_EQ(PosText(Child(AUFRUF_POS_ABSCHLUSSSEITE_LI)), "weiss");
    EXPECT_EQ(PosText(Child(AUFRUF_POS_ABSCHLUSSSEITE_RE)), "weiss");
}

// Any end-panel rule value set for "ct_schra_ecke" other than "abschlusseiten_lire_1" stops both
// kinds of surcharge, and neither variable is written.
TEST_F(CornerEnds, AnEndPanelRuleSetsTheCornerTypeRuleAside) {
    corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ecke");
    scene.ctp(CTP_BRAKVEL_ECKSCHRANK_ABSCHLUSSEITEN_ERZEUGEN_S, "ct_schra_ecke", "progschalter",
              "abschlusseiten_2");
    RunCorner();
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_LI));
    EXPECT_FALSE(Asked(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI));
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_S), "<none>");
    EXPECT_EQ(Str(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S), "<none>");
}

} // namespace
} // namespace wardrobetest

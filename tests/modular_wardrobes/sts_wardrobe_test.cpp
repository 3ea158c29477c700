// The sliding-door wardrobe's recompute up to its side assemblies: finish keys, front rules, the
// group's combination check, the neighbour messages, the side and front assemblies and the side
// contact test.
#include "sts_scene.h"

#include "ZrSceneLib/ZrPendingDeletes.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

// Linear search over the keys the object holds after its recompute, so a duplicated key still
// counts once and an empty key list gives false.
bool HasKey(const CPO_ZR* o, long k) {
    const auto& keys = o->GetKeys();
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// Adds nothing to StsScene, so each TEST_F starts from a fresh scene with its catalogue helpers.
class StsWardrobe : public StsScene {};

TEST_F(StsWardrobe, AddsTheKeysOfItsDefinedFinishesOnly) {
    CPO_ZR* w = Sts("TONQ");
    Ausf(w, VI_FRONT, "fgweiss");
    Ausf(w, VI_KOLLISIONS_DAEMPFER, "MIT_KD");
    Ausf(w, VI_AUSF_521, "f521");
    // Finish 503 is defined in the TONQ catalogue, but nothing is set on the wardrobe for it, so
    // its value comes from the recompute alone.
    scene.defineFinish("TONQ", VI_AUSF_503, 503);
    // One recompute; everything checked below is its result, including the request to run the
    // children afterwards.
    w->Run();

    EXPECT_TRUE(HasKey(w, 600));
    EXPECT_TRUE(HasKey(w, VI_AUSF_521));
    EXPECT_TRUE(HasKey(w, VI_KOLLISIONS_DAEMPFER));
    // An undefined finish (index 0) is neither a key nor written to.
    EXPECT_FALSE(HasKey(w, 0));
    EXPECT_FALSE(w->HasString(0));
    EXPECT_EQ(w->GetStringLocal(503, ""), "weiss"); // 503 takes the carcass finish
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_FRONT_AUSF_S, "", 0, false, false), "fgweiss");
    EXPECT_EQ(w->GetLongLocal(VAR_ZR_MSCHRANK_MARKER_L, 0), 1);
    EXPECT_TRUE(w->ChildRunRequested());
}

TEST_F(StsWardrobe, TakesItsKeysFromTheFinishBitsWhereTheProgrammeSaysSo) {
    CPO_ZR* w = Sts("TONQ");
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS240", true);
    Ausf(w, VI_FRONT, "fgweiss");
    // With this programme setting, the keys come from the article's article_property_key rows
    // instead of the finishes, so 777 appears and the front finish adds no key of its own.
    scene.progInfo("TONQ", PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    scene.row("article_info", {{"manufacturer", "brakvel"},
                               {"programme", "TONQ"},
                               {"article", "STS240"},
                               {"col", "32"},
                               {"value", "bits"}});
    scene.row("article_property_key", {{"manufacturer", "brakvel"},
                                       {"programme", "TONQ"},
                                       {"article", "STS240"},
                                       {"key", "777"}});
    w->Run();
    EXPECT_TRUE(HasKey(w, 777));
    EXPECT_FALSE(HasKey(w, VI_FRONT));
}

TEST_F(StsWardrobe, FrontRulesWorkOnCopiesOfTheFinishes) {
    // Each case gives the programme, whether the wardrobe sits in a planning group, the VAR3 text,
    // and the prefix and sliding-door finish the front rules should produce.
    struct Case {
        const char* prog;
        bool group;
        const char* var3;
        const char* praef;
        const char* sts;
    };
    // Reading the rows: outside a group, KZ30 copies 527's "2quer" into the prefix, while inside a
    // group it keeps "0quer". VAR3 "dt_sts_537" makes the door finish 537's "fspiegel", except on
    // TONQ, which takes "2quer" as prefix and keeps "fglas".
    const Case cases[] = {
        {"VQ30", false, "", "0quer", "fglas"},
        {"HB30", false, "", "0quer", "fglas"},
        {"KZ30", false, "", "2quer", "fglas"},
        {"KZ30", true, "", "0quer", "fglas"},
        {"KZ30", false, "dt_sts_537", "0quer", "fspiegel"},
        {"7748", false, "dt_sts_537", "0quer", "fspiegel"},
        {"TONQ", false, "dt_sts_537", "2quer", "fglas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prog) + " " + c.var3);
        CPO_ZR* group = nullptr;
        if (c.group) {
            // The group gets an article number so the wardrobe has a real planning group above it;
            // when c.group is false, group stays nullptr and the wardrobe has no parent group.
            group = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true);
            group->AddString(VAR_ZR_ARTIKELNR_S, "G1", true);
        }
        CPO_ZR* w = Sts(c.prog, CT_SCHRA_STS, 2400, 0, group);
        Ausf(w, VI_AUSF_527, "2quer");
        Ausf(w, VI_FRONT_STS, "fglas");
        Ausf(w, VI_AUSF_537, "fspiegel");
        w->AddString(VAR_ZR_VAR3_S, c.var3, true);
        w->Run();
        EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_FRONT_STS_PRAEFFIX_S, "", 0, false, false), c.praef);
        EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_FRONT_STS_AUSF_S, "", 0, false, false), c.sts);
        EXPECT_EQ(w->GetStringLocal(VI_AUSF_527, ""), "2quer"); // the finish stays
        // Key 537 is expected only when VAR3 is "dt_sts_537" and the programme is not TONQ, which
        // means only the 7748 and third KZ30 rows.
        EXPECT_EQ(HasKey(w, VI_AUSF_537),
                  std::string(c.var3) == "dt_sts_537" && std::string(c.prog) != "TONQ");
    }
}

TEST_F(StsWardrobe, FrontsInTheCarcassColourAreMarkedWhereTheProgrammeAsks) {
    // The "JA" row switches marking on for TONQ. The first run then writes "_" plus the finish
    // into both features, overwriting the stale "old" on the second one.
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, "proginfo", "TONQ", "JA");
    CPO_ZR* w = Sts("TONQ");
    Ausf(w, VI_FRONT_STS, "fkorpus");
    Ausf(w, VI_AUSF_527, "fkorpus");
    w->F_SS(FN_BRAKVEL_BG_FRONT_2_IN_KOPUS_FARBTON_S, "old");
    w->Run();
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, "", 0, false, false), "_fkorpus");
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_FRONT_2_IN_KOPUS_FARBTON_S, "", 0, false, false), "_fkorpus");

    w->AddString(VI_FRONT_STS, "fglas", true);
    w->AddString(VI_AUSF_527, "2quer", true);
    // After the fronts leave the carcass colour, the second run removes both features instead of
    // leaving the earlier "_fkorpus" behind.
    w->Run();
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S));
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_FRONT_2_IN_KOPUS_FARBTON_S));
}

TEST_F(StsWardrobe, AGlassOnlyWardrobeInADecorFrontSaysSo) {
    CPO_ZR* w = Sts("TONQ");
    Ausf(w, VI_FRONT_STS, "feiche", "dekor");
    w->AddString(VAR_ZR_VAR5_S, "nurGlas", true);
    w->Run();
    // Exactly one message is expected from a decor sliding-door finish combined with VAR5
    // "nurGlas".
    EXPECT_EQ(Messages(w, RB_NICHT_IN_DEKOR_LIEFERBAR), 1);
}

class Combination : public StsScene {
protected:
    // A wardrobe of group number "VZ1" in a planning group; the catalogue allows the group
    // only in white.
    CPO_ZR* InGroup(const std::string& front) {
        scene.ctp(CTP_BRAKVEL_VZ_KOMBI_PRUEFEN_S, "VZ1", "", "nur_in_weiss");
        // The group is kept in the fixture so a test can recompute it through the host later.
        group = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true).dim(2400, 650, 2200);
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2400, 0, group);
        w->AddString(VAR_ZR_GRUPPEN_ARTIKELNR_S, "VZ1", true);
        Ausf(w, VI_FRONT, front);
        return w;
    }
    // Null until InGroup runs; each call replaces it with a new group.
    CPO_ZR* group = nullptr;
};

TEST_F(Combination, AWhiteWardrobeStays) {
    CPO_ZR* w = InGroup("fgweiss");
    w->Run();
    EXPECT_FALSE(w->IsRemoved());
    EXPECT_TRUE(w->ChildRunRequested());
}

TEST_F(Combination, AnyOtherFrontRemovesTheWardrobeAndEndsItsRecompute) {
    CPO_ZR* w = InGroup("feiche");
    w->Run();
    EXPECT_TRUE(w->IsRemoved());
    EXPECT_FALSE(w->ChildRunRequested());
    EXPECT_FALSE(w->HasDouble(VAR_ZR_SOCKEL_HOEHE_D)); // nothing after the check
    // No left side child exists either, because the side assemblies are built only after the
    // combination check.
    EXPECT_EQ(At(w, AUFRUF_BG_STS_SEITE_LI), nullptr);

    // Through the host: gone from the group once the recompute is over.
    platform::PendingVzDeletes().clear();
    CPO_ZR* again = InGroup("feiche");
    // Recomputing the group through the host lets the queued removal take effect, so slot m_slot
    // has no child afterwards.
    scene.recompute(group);
    EXPECT_EQ(group->CheckIfChildIsBorn(m_slot, 0), nullptr);
    (void)again;
}

TEST_F(Combination, OutsideAGroupOrWithoutAGroupNumberNothingIsChecked) {
    scene.ctp(CTP_BRAKVEL_VZ_KOMBI_PRUEFEN_S, "VZ1", "", "nur_in_weiss");
    // The check is configured and the front is not white, but the wardrobe has no planning group,
    // so it is kept.
    CPO_ZR* alone = Sts("TONQ");
    alone->AddString(VAR_ZR_GRUPPEN_ARTIKELNR_S, "VZ1", true);
    Ausf(alone, VI_FRONT, "feiche");
    alone->Run();
    EXPECT_FALSE(alone->IsRemoved());
}

struct NeighbourCase {
    const char* prog;
    const char* pp; // frame type
    long classId;
    // Written into each neighbour's ZR_CFT feature.
    const char* cft;
    const char* nprog;
    // Adds the proginfo row that switches on the check against corner cabinets.
    bool eckPruefen;
    const char* message; // nullptr: none
};

// gtest calls this to label a failing parameter; a null nprog prints as "-".
void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << c.prog << " beside class " << c.classId << " of " << (c.nprog ? c.nprog : "-");
}

class Neighbours : public StsScene, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(Neighbours, PostTheirMessage) {
    const NeighbourCase& c = GetParam();
    if (c.eckPruefen)
        scene.ctp(CTP_BRAKVEL_STS_AN_ECKSCHRANK_PRUEFEN_JN_S, "proginfo", "", "JA");
    CPO_ZR* w = Sts(c.prog, CT_SCHRA_STS, 2000, 0);
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, c.pp, true);
    // For the 2000-wide wardrobe at x 0, these positions put one neighbour before its left face
    // and one at its right face, so a posted message is expected twice.
    for (double x : {-1000.0, 2000.0}) { // one on each side
        CPO_ZR* n = Neighbour(c.classId, x);
        n->F_SS(ZR_CFT, c.cft);
        n->AddString(VAR_ZR_PROGRAMM_S, c.nprog, true);
    }
    w->Run();
    const std::string expected = c.message ? c.message : "";
    // Every known message is counted in each case: the expected one must appear 2 times and every
    // other one 0 times.
    for (const char* m : {RB_NICHT_MIT_ABSCHLUSSSCHRANK, RB_REGALELEMENT_NICHT_MIT_SCHWEBER,
                          RB_NICHT_MIT_ECKSCHRANK, RB_SCHWEBER_AN_ECKSCHRANK})
        EXPECT_EQ(Messages(w, m), expected == m ? 2 : 0) << m;
    // The programme-specific message name, for example "EckSchrankNurAusProg_TONQ" when the
    // wardrobe is TONQ.
    const std::string em = std::string("EckSchrankNurAusProg_") + c.prog;
    EXPECT_EQ(Messages(w, em), expected == em ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sts, Neighbours,
    ::testing::Values(
        NeighbourCase{"ZOQA", "", 9000, "6", "", false,
                      "NichtInVerbindungMitAbschlussSchrankStellbar"},
        NeighbourCase{"TONQ", "", 9000, "6", "", false, nullptr},
        NeighbourCase{"TONQ", "", CLASSID_BRAKVEL_REGALELEMENT_PO, "", "", false,
                      "RegalelementNichtMitSchweber"},
        NeighbourCase{"BIVU", "", CLASSID_BRAKVEL_REGALELEMENT_PO, "", "", false, nullptr},
        NeighbourCase{"VQ30", "", CLASSID_BRAKVEL_ECKSCHRANK_PO, "", "", false, nullptr},
        NeighbourCase{"BOY2", "pprahmen_sts", CLASSID_BRAKVEL_ECKSCHRANK_PO, "", "", false,
                      "NichtInVerbindungMitEckschrankStellbar"},
        NeighbourCase{"BOY2", "", CLASSID_BRAKVEL_ECKSCHRANK_PO, "", "", false, nullptr},
        NeighbourCase{"TONQ", "", CLASSID_BRAKVEL_ECKSCHRANK_PO, "", "", false,
                      "SchweberAnEckschrankNichtPlanbar"},
        NeighbourCase{"TONQ", "", 9000, "1", "VQ10", true, "EckSchrankNurAusProg_TONQ"},
        NeighbourCase{"TONQ", "", 9000, "2", "TONQ", true, nullptr},
        NeighbourCase{"TONQ", "", 9000, "1", "VQ10", false, nullptr}));

TEST_F(StsWardrobe, ANeighbourFartherThanFiftyMillimetresIsNotSeen) {
    CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2000, 0);
    // The wardrobe's right face is at 2000, so this neighbour starts 51 mm away and no message is
    // expected.
    Neighbour(CLASSID_BRAKVEL_REGALELEMENT_PO, 2051);
    w->Run();
    EXPECT_EQ(Messages(w, RB_REGALELEMENT_NICHT_MIT_SCHWEBER), 0);
}

// Each side is probed from its own face outward: a neighbour standing a little apart is seen on
// its side only.
TEST_F(StsWardrobe, ANeighbourAFewMillimetresApartIsSeenFromItsOwnSide) {
    for (const double x : {-1030.0, 2030.0}) {
        SCOPED_TRACE(x);
        // The right-hand case moves its wardrobe to x 10000, away from the first iteration's
        // wardrobe and neighbour, which stay in the scene. The neighbours end up at -1030 and
        // 12030.
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2000, 10000 * (x > 0));
        Neighbour(CLASSID_BRAKVEL_REGALELEMENT_PO, w->GetPosX() + x);
        w->Run();
        EXPECT_EQ(Messages(w, RB_REGALELEMENT_NICHT_MIT_SCHWEBER), 1);
    }
}

struct SideCase {
    double dx;
    const char* numSts;
    const char* b; // limit in cm, "" for none
    const char* right;
};

TEST_F(StsWardrobe, BuildsItsSidesAndFrontDivisionWithTheRightSideByWidth) {
    // Only STS3_4 has a limit row (180 cm); the plain STS key has none.
    scene.ctp(CTP_BRAKVEL_BG_GRFIK_STS_ASEITE_RE_S, "STS", "KonDetail", "sts_seite_re_breit");
    scene.ctp(CTP_BRAKVEL_BG_GRFIK_STS_ASEITE_RE_S, "STS3_4", "KonDetail", "sts_seite_re_3_4");
    scene.ctp(CTP_BRAKVEL_BG_GRFIK_STS_ASEITE_RE_AB_CM_S, "STS3_4", "KonDetail", "180");
    scene.ctp(CTP_ZR_AUSSENSEITE_DICKE_D, "", "", "19");
    const SideCase cases[] = {
        {2200, "", "", "sts_seite_re"},
        {2201, "", "", "sts_seite_re_breit"},
        {1800, "3", "180", "sts_seite_re"},
        {1801, "4", "180", "sts_seite_re_3_4"},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.dx);
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, c.dx, 10000);
        w->F_SS(FN_BRAKVEL_ANZAHL_STS_S, c.numSts);
        w->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "sts_3_glas");
        w->Run();
        EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_SEITE_LI), "sts_seite_li");
        EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_SEITE_RE), c.right);
        EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_FRONTAUFTEILUNG), "sts_3_glas");
        const CPO_ZR* re = At(w, AUFRUF_BG_STS_SEITE_RE);
        // The side thickness comes from the 19 mm catalogue row, so for a width of 2200 the right
        // side starts at 2181.
        EXPECT_EQ(re->GetPosX(), c.dx - 19);
        EXPECT_EQ(re->GetDimX(), 19);
        EXPECT_EQ(At(w, AUFRUF_BG_STS_FRONTAUFTEILUNG)->GetDimX(), c.dx);
        // A plain sliding-door wardrobe builds separate sides and has no system carcass.
        EXPECT_EQ(At(w, AUFRUF_BG_STS_SYSTEM_KORPUS), nullptr);
    }
}

TEST_F(StsWardrobe, TheSystemWardrobeBuildsItsCarcassAndFrontsInOne) {
    CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS_SYS);
    w->F_SS(FN_BRAKVEL_MSCHRA_STS_SYSTEM_KORPUS_S, "sys_korpus");
    w->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "sys_fronten");
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_SYSTEM_KORPUS), "sys_korpus");
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_SYSTEM_FRONTAUFTEILUNG), "sys_fronten");
    // The system type builds neither separate sides nor a second module.
    EXPECT_EQ(At(w, AUFRUF_BG_STS_SEITE_LI), nullptr);
    EXPECT_EQ(At(w, AUFRUF_MODUL.WithIndex(1)), nullptr);
}

TEST_F(StsWardrobe, ASideAssemblyTheControllerDoesNotGiveSkipsOnlyItself) {
    CPO_ZR* w = Sts("TONQ");
    // The controller is told to give no child at the left side slot.
    NoChildAt(w, AUFRUF_BG_STS_SEITE_LI);
    w->Run();
    EXPECT_EQ(At(w, AUFRUF_BG_STS_SEITE_LI), nullptr);
    // The missing left side does not stop the right side from being built or the children from
    // being asked to run.
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_SEITE_RE), "sts_seite_re");
    EXPECT_TRUE(w->ChildRunRequested());
}

TEST_F(StsWardrobe, ACornerPieceCoveringASideFaceForbidsBuildingOn) {
    // The construction type selects the switch: any value switches the check on, "NEIN" too.
    scene.ctp(CTP_BRAKVEL_ECKSCHRANK_PRUEFUNG_WEITERBAU_JN_S, "ct_schra_sts", "eckschrank", "JA");
    scene.ctp(CTP_BRAKVEL_ECKSCHRANK_PRUEFUNG_WEITERBAU_JN_S, "ct_nein", "eckschrank", "NEIN");
    struct Case {
        const char* ct;
        long tgLeft, tgRight;
        long messages;
    };
    // On ct_schra_sts, group 66 on either side posts one message, 88 left with 77 right posts two,
    // and the swapped pair posts none. ct_nein still checks, while ct_ohne has no row and never
    // checks.
    const Case cases[] = {
        {"ct_schra_sts", 66, 0, 1}, {"ct_schra_sts", 88, 77, 2}, {"ct_schra_sts", 77, 88, 0},
        {"ct_schra_sts", 0, 66, 1}, {"ct_nein", 66, 0, 1},       {"ct_ohne", 66, 66, 0},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ct) + " " + std::to_string(c.tgLeft) + "/" +
                     std::to_string(c.tgRight));
        // Each case moves 10000 along so that earlier wardrobes and neighbours, still in the
        // scene, stay out of reach.
        x += 10000;
        CPO_ZR* w = Sts("TONQ", c.ct, 2000, x);
        if (c.tgLeft)
            Neighbour(9000, x - 1000)->AddLong(VAR_ZR_TYPGRUPPE_L, c.tgLeft, true);
        if (c.tgRight)
            Neighbour(9000, x + 2000)->AddLong(VAR_ZR_TYPGRUPPE_L, c.tgRight, true);
        w->Run();
        EXPECT_EQ(Messages(w, RB_KEIN_WEITERBAU_MIT_STS), c.messages);
    }
}

TEST_F(StsWardrobe, OnlyAWhollyCoveredFaceCountsAndThenTheLastContact) {
    scene.ctp(CTP_BRAKVEL_ECKSCHRANK_PRUEFUNG_WEITERBAU_JN_S, "ct_schra_sts", "eckschrank", "JA");
    // Contacts come ordered along the face's first edge, upwards: the upper one is the last.
    auto stack = [&](double x, long lower, long upper) {
        // A type group of 0 means that piece is not placed. The two 1100-tall pieces stack to
        // 2200, one at height 0 and one at height 1100.
        if (lower)
            scene.addGeneric(9000, true)
                .dim(1000, 650, 1100)
                .pos(x, 0, 0)
                ->AddLong(VAR_ZR_TYPGRUPPE_L, lower, true);
        if (upper)
            scene.addGeneric(9000, true)
                .dim(1000, 650, 1100)
                .pos(x, 0, 1100)
                ->AddLong(VAR_ZR_TYPGRUPPE_L, upper, true);
    };
    struct Case {
        long lower, upper, messages;
    };
    // 66 alone posts nothing, because the face is not wholly covered. 66 below with 12 above posts
    // nothing either, because the upper, last contact decides. 12 below with 66 above posts one
    // message, and 77 on both posts one.
    const Case cases[] = {{66, 0, 0}, {66, 12, 0}, {12, 66, 1}, {77, 77, 1}};
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + "/" + std::to_string(c.upper));
        x += 10000;
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2000, x);
        // The stack stands against the right face of the wardrobe, which is 2000 wide.
        stack(x + 2000, c.lower, c.upper);
        w->Run();
        EXPECT_EQ(Messages(w, RB_KEIN_WEITERBAU_MIT_STS), c.messages);
    }
}

} // namespace
} // namespace modultest

// The bed components: the side with its option, the drawer container with its three drawers
// made through the typed get-or-create, the drawers' halves and across call, and the slatted
// base with its two positions.
#include "bed_fixture.h"
#include "plugin_support.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "beds/C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace bedtest;
using plugintest::SourceLineOf;

// Every component hangs under its bed at main slot 200, index 0.
constexpr ChildSlot kComponentSlot{200, 0};

class BedComponent : public BedScene {
protected:
    // Line pushes are recorded so that Markers can read the trace frame's progress markers.
    void SetUp() override {
        BedScene::SetUp();
        platform::RecordLinePushes(true);
    }
    // A modular bed (carcass "weiss") to hang components under.
    CPO_ZR* Bed(double width = 1600.0, double depth = 2100.0) {
        // The carcass finish is defined in the catalogue so the bed's "weiss" can reach the
        // components' position texts, as in "weissled" and "weissSK".
        Finishes({VI_KORPUS});
        CPO_ZR* bed = Make(CLASSID_BRAKVEL_BETT_PO, width, depth, 900.0);
        SetFinish(bed, VI_KORPUS, "weiss");
        return bed;
    }
    // A component takes the given width and depth but always a height of 250; its depth defaults
    // to 1800.
    CPO_ZR* Component(CPO_ZR* bed, long classId, double width, double depth = 1800.0) {
        CPO_ZR* c = MakeChild(bed, classId, kComponentSlot);
        c->SetDim(width, depth, 250.0);
        return c;
    }
    // The level-3 markers the trace frame recorded for an operation.
    static std::vector<long> Markers(const std::string& name) {
        // Lines are returned in the order they were pushed. Pushes of other operations or of other
        // levels are ignored.
        std::vector<long> lines;
        for (const auto& p : platform::GetSinks().pushes)
            if (p.func == name && p.level == 3)
                lines.push_back(p.line);
        return lines;
    }
};

// ---- Bed side

TEST_F(BedComponent, SideExtendsItsAssemblyByTheOptionAndOrdersIt) {
    CPO_ZR* side = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSEITE, 2000.0);
    side->AddString(VAR_ZR_TEIL_BG_S, "seite_li", true);
    side->AddString(VAR_BRAKVEL_BETTSEITE_OPTION_S, "led", true);
    side->Run();
    // The part assembly "seite_li" is extended by "_" and the option "led".
    EXPECT_EQ(Assembly(side, AUFRUF_BG_STANDARD), "seite_li_led");
    EXPECT_EQ(At(side, AUFRUF_BG_STANDARD)->GetDimX(), 2000.0);
    // The position text joins the carcass finish and the option: "weiss" + "led".
    EXPECT_EQ(PosText(side, AUFRUF_POS_BETTSEITE_OPTION), "weissled");
    EXPECT_EQ(At(side, AUFRUF_POS_BETTSEITE_OPTION)->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    const platform::PickBox* pick = PickBox(side, CLASSID_BRAKVEL_BETT_CL_BETTSEITE);
    ASSERT_NE(pick, nullptr);
    // box[3] carries the side's width of 2000.
    EXPECT_EQ(pick->box[3], 2000.0);
    EXPECT_TRUE(ChildRunAsked(side));
    EXPECT_EQ(side->GetBaseRunCount(), 1);

    // The two progress markers stand right before the base recompute and before ChildRun(0).
    const char* file = "beds/C_BRAKVEL_BETT_CL_BETTSEITE.cpp";
    // Each marker sits one line above its statement: the base recompute and ChildRun(0).
    EXPECT_EQ(Markers("C_BRAKVEL_BETT_CL_BETTSEITE::Run"),
              (std::vector<long>{SourceLineOf(file, "C_BRAKVEL_CL::Run();") - 1,
                                 SourceLineOf(file, "ChildRun(0);") - 1}));
}

// With neither a part assembly nor an option set, the side creates no child, yet it still asks its
// children to run.
TEST_F(BedComponent, SideWithoutAssemblyOrOptionCallsNothing) {
    CPO_ZR* side = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSEITE, 2000.0);
    side->Run();
    EXPECT_TRUE(side->GetChildren().empty());
    EXPECT_TRUE(ChildRunAsked(side));
}

TEST_F(BedComponent, SideWithoutItsAssemblyCallEndsBeforeTheChildren) {
    CPO_ZR* side = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSEITE, 2000.0);
    side->AddString(VAR_ZR_TEIL_BG_S, "seite_li", true);
    platform::TestHooks::Get().nullSlots.insert(
        {side, AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index});
    // The assembly slot is null, so Run stops after the first marker; the second marker, before
    // ChildRun(0), is never pushed.
    side->Run();
    EXPECT_FALSE(ChildRunAsked(side));
    EXPECT_EQ(Markers("C_BRAKVEL_BETT_CL_BETTSEITE::Run").size(), 1u);
}

// ---- Drawer container and the typed get-or-create

TEST_F(BedComponent, ContainerMakesItsThreeDrawersOnceWithSizesAndMarkers) {
    // A container 1200 wide; each drawer must take over its 1200 x 1800 x 250.
    CPO_ZR* box = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, 1200.0);
    box->Run();
    struct Expect {
        ChildSlot slot;
        long var;
        const char* marker;
    };
    std::vector<CPO_ZR*> first;
    for (const Expect& e :
         {Expect{AUFRUF_SCHUBKASTEN_LI, VAR_BRAKVEL_SCHUBKASTEN_LI_S, "L"},
          Expect{AUFRUF_SCHUBKASTEN_RE, VAR_BRAKVEL_SCHUBKASTEN_RE_S, "R"},
          Expect{AUFRUF_SCHUBKASTEN_LIRE, VAR_BRAKVEL_SCHUBKASTEN_LIRE_S, "LR"}}) {
        CPO_ZR* d = At(box, e.slot);
        ASSERT_NE(d, nullptr) << e.marker;
        EXPECT_NE(dynamic_cast<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE*>(d), nullptr);
        EXPECT_EQ(d->GetStringLocal(e.var, ""), e.marker);
        EXPECT_EQ(d->GetDimX(), 1200.0);
        EXPECT_EQ(d->GetDimY(), 1800.0);
        EXPECT_EQ(d->GetDimZ(), 250.0);
        first.push_back(d);
    }
    EXPECT_TRUE(ChildRunAsked(box));
    // Asked again, the same drawers come back.
    box->Run();
    // A second Run must return the very same objects and add no fourth child, and no notice is
    // posted about them.
    EXPECT_EQ(At(box, AUFRUF_SCHUBKASTEN_LI), first[0]);
    EXPECT_EQ(At(box, AUFRUF_SCHUBKASTEN_RE), first[1]);
    EXPECT_EQ(At(box, AUFRUF_SCHUBKASTEN_LIRE), first[2]);
    EXPECT_EQ(box->GetChildren().size(), 3u);
    EXPECT_TRUE(platform::GetSinks().notices.empty());
}

TEST_F(BedComponent, AChildOfAnotherClassAtADrawerSlotIsReplacedWithANotice) {
    CPO_ZR* box = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, 1200.0);
    // A plain object of class 30000 is put at the right drawer's slot before the first Run, so the
    // typed get-or-create finds a child of the wrong type there.
    CPO_ZR* stranger = scene.mc().CreateOrGetChildLO(
        AUFRUF_SCHUBKASTEN_RE.main, AUFRUF_SCHUBKASTEN_RE.index, box, 30000, "_global", nullptr);
    ASSERT_NE(stranger, nullptr);
    box->Run();
    CPO_ZR* drawer = At(box, AUFRUF_SCHUBKASTEN_RE);
    EXPECT_NE(dynamic_cast<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE*>(drawer), nullptr);
    const auto& notices = platform::GetSinks().notices;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].func, "CPO_ZR::CreateAndGetLo");
    EXPECT_EQ(notices[0].kind, "Remark");
    // The remark names the container by I(false) and the indices of the slot being built.
    EXPECT_EQ(notices[0].text, "Type wird versucht zu bauen aber da ist schon eine 'andere' Type "
                               "an der Stelle " +
                                   box->I(false) + "  beim Bau des Kindes mit Indexe: 65|2");

    // A superfluous child is replaced without a notice.
    CPO_ZR* other = scene.mc().CreateOrGetChildLO(
        AUFRUF_SCHUBKASTEN_LI.main, AUFRUF_SCHUBKASTEN_LI.index, box, 30000, "_global", nullptr);
    // A child marked superfluous is taken over silently; the notice count stays at the one from
    // before.
    other->SetIsUeberfluessig(true);
    box->Run();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_NE(dynamic_cast<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE*>(At(box, AUFRUF_SCHUBKASTEN_LI)),
              nullptr);
}

TEST_F(BedComponent, DrawersThatCannotBeAttachedAreReportedAndSkipped) {
    CPO_ZR* box = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, 1200.0);
    box->AddString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "bettschubkasten", true);
    box->AddString(VAR_ZR_WAHL_MERKER_S, "bettschubkasten", true);
    // Every attach of a child fails; the three trace lines expected below match the three drawers
    // the container tries to make.
    platform::TestHooks::Get().addLOFails = true;
    box->Run();
    EXPECT_TRUE(box->GetChildren().empty());
    const auto& trace = platform::GetSinks().trace;
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].func, "CPO_ZR::CreateAndGetLo");
    EXPECT_EQ(trace[0].text, "FEHLER/Error konnte LO nicht erzeugen!!! Kind 60|2 fuer " +
                                 std::to_string(box->GetInstanzIdent()) +
                                 "|C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN");
    // The container's own values are not touched for the drawers it did not get.
    EXPECT_EQ(box->GetStringLocal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, ""), "bettschubkasten");
    EXPECT_EQ(box->GetStringLocal(VAR_ZR_WAHL_MERKER_S, ""), "bettschubkasten");
    EXPECT_TRUE(ChildRunAsked(box));
}

struct TypeCase {
    // An empty string means the value is left unset. The two After fields give the type each half
    // must hold once the container has run again.
    const char *tL, *gL, *tR, *gR; // types and choice markers before
    const char *tLAfter, *tRAfter;
};

// Gives gtest a readable parameter name: the left and right types, or "-" for none.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << (c.tL ? c.tL : "-") << " | " << (c.tR ? c.tR : "-");
}

class DrawerTypes : public BedComponent, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(DrawerTypes, TheHalfJustChosenKeepsTheBedDrawer) {
    const TypeCase& k = GetParam();
    CPO_ZR* box = Component(Bed(), CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, 1200.0);
    box->Run();
    CPO_ZR* left = At(box, AUFRUF_SCHUBKASTEN_LI);
    CPO_ZR* right = At(box, AUFRUF_SCHUBKASTEN_RE);
    CPO_ZR* across = At(box, AUFRUF_SCHUBKASTEN_LIRE);
    auto set = [](CPO_ZR* d, long var, const char* v) {
        // An empty value leaves the variable unset rather than setting it to an empty string.
        if (*v)
            d->AddString(var, v, true);
    };
    set(left, VAR_BRAKVEL_SCHUBKASTEN_TYP_S, k.tL);
    set(left, VAR_ZR_WAHL_MERKER_S, k.gL);
    set(right, VAR_BRAKVEL_SCHUBKASTEN_TYP_S, k.tR);
    set(right, VAR_ZR_WAHL_MERKER_S, k.gR);
    // The across drawer also gets a choice marker, so the test can check that the container clears
    // the markers on all three drawers, not only on the halves.
    across->AddString(VAR_ZR_WAHL_MERKER_S, "x", true);
    box->Run();
    EXPECT_EQ(left->GetStringLocal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, ""), k.tLAfter);
    EXPECT_EQ(right->GetStringLocal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, ""), k.tRAfter);
    for (CPO_ZR* d : {left, right, across})
        EXPECT_FALSE(d->HasString(VAR_ZR_WAHL_MERKER_S));
}

// Case 1: the left half is just chosen, so it keeps "bettschubkasten" and the right loses it. Case
// 2 is the mirror of case 1. With neither half marked, both keep their type. A right half of
// another type ("rollkasten") keeps it beside a chosen left half.
INSTANTIATE_TEST_SUITE_P(Choices, DrawerTypes,
                         ::testing::Values(TypeCase{"bettschubkasten", "bettschubkasten",
                                                    "bettschubkasten", "", "bettschubkasten", ""},
                                           TypeCase{"bettschubkasten", "", "bettschubkasten",
                                                    "bettschubkasten", "", "bettschubkasten"},
                                           // Both marked as just chosen: both lose the type.
                                           TypeCase{"bettschubkasten", "bettschubkasten",
                                                    "bettschubkasten", "bettschubkasten", "", ""},
                                           TypeCase{"bettschubkasten", "", "bettschubkasten", "",
                                                    "bettschubkasten", "bettschubkasten"},
                                           TypeCase{"bettschubkasten", "bettschubkasten",
                                                    "rollkasten", "", "bettschubkasten",
                                                    "rollkasten"}));

// ---- Drawer

class Drawer : public BedComponent {
protected:
    // A container of width under a bed, run once so its drawers exist, each with type typ.
    CPO_ZR* Container(CPO_ZR* bed, double width, const std::string& typ = "bettschubkasten") {
        // The container is run once so its three drawers exist before the type is written to them.
        CPO_ZR* box = Component(bed, CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, width);
        box->Run();
        for (ChildSlot s : {AUFRUF_SCHUBKASTEN_LI, AUFRUF_SCHUBKASTEN_RE, AUFRUF_SCHUBKASTEN_LIRE})
            At(box, s)->AddString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, typ, true);
        return box;
    }
    static void RunDrawers(CPO_ZR* box) {
        // The drawers are run in the order left, right, across.
        for (ChildSlot s : {AUFRUF_SCHUBKASTEN_LI, AUFRUF_SCHUBKASTEN_RE, AUFRUF_SCHUBKASTEN_LIRE})
            At(box, s)->Run();
    }
};

TEST_F(Drawer, HalvesBelow1300AcrossAbove) {
    // Range maps a range table name to its article, so "bettschubkasten" yields "SK" and the
    // across drawer's table yields "SKQ".
    Range("bettschubkasten", "SK");
    Range("bettschubkasten_LR", "SKQ");
    struct Case {
        double width;
        bool halves, across;
    };
    for (const Case& k :
         {Case{1299.9, true, false}, Case{1300.0, false, false}, Case{1300.1, false, true}}) {
        CPO_ZR* box = Container(Bed(), k.width);
        RunDrawers(box);
        CPO_ZR* left = At(box, AUFRUF_SCHUBKASTEN_LI);
        CPO_ZR* right = At(box, AUFRUF_SCHUBKASTEN_RE);
        CPO_ZR* across = At(box, AUFRUF_SCHUBKASTEN_LIRE);
        EXPECT_EQ(Assembly(left, AUFRUF_BG_SCHUBKASTEN_LI),
                  k.halves ? "bettschubkasten_L" : "<none>");
        EXPECT_EQ(Assembly(right, AUFRUF_BG_SCHUBKASTEN_RE),
                  k.halves ? "bettschubkasten_R" : "<none>");
        EXPECT_EQ(Assembly(across, AUFRUF_BG_SCHUBKASTEN_LIRE),
                  k.across ? "bettschubkasten_LR" : "<none>");
        // A drawer answers only for its own place.
        EXPECT_EQ(At(left, AUFRUF_BG_SCHUBKASTEN_RE), nullptr);
        EXPECT_EQ(At(right, AUFRUF_BG_SCHUBKASTEN_LI), nullptr);
        for (CPO_ZR* d : {left, right, across})
            EXPECT_TRUE(ChildRunAsked(d));
        if (k.halves) {
            EXPECT_EQ(PosText(left, AUFRUF_POS_SCHUBKASTEN_LI), "weissSK");
            EXPECT_EQ(PosKind(left, AUFRUF_POS_SCHUBKASTEN_LI), 0);
            EXPECT_EQ(PosText(right, AUFRUF_POS_SCHUBKASTEN_RE), "weissSK");
            // The right half sits in the right half of the drawer; both picks cover a half.
            EXPECT_EQ(At(right, AUFRUF_BG_SCHUBKASTEN_RE)->GetPosX(), k.width / 2);
            EXPECT_EQ(At(right, AUFRUF_BG_SCHUBKASTEN_RE)->GetDimX(), k.width);
            EXPECT_EQ(PickBox(right, VAR_BRAKVEL_SCHUBKASTEN_TYP_S)->box[0], k.width / 2);
            EXPECT_EQ(PickBox(left, VAR_BRAKVEL_SCHUBKASTEN_TYP_S)->box[3], k.width / 2);
        }
        if (k.across) {
            EXPECT_EQ(PosText(across, AUFRUF_POS_SCHUBKASTEN_LIRE), "weissSKQ");
            EXPECT_EQ(PosKind(across, AUFRUF_POS_SCHUBKASTEN_LIRE), 0);
            EXPECT_EQ(PickBox(across, VAR_BRAKVEL_SCHUBKASTEN_TYP_S)->box[3], k.width);
        }
    }
}

TEST_F(Drawer, HalvesAreBuiltWithoutAnArticleTheAcrossDrawerIsNot) {
    CPO_ZR* narrow = Container(Bed(), 1000.0);
    RunDrawers(narrow);
    // Without a range row the half still gets its position, whose text is the carcass finish
    // alone.
    EXPECT_EQ(PosText(At(narrow, AUFRUF_SCHUBKASTEN_LI), AUFRUF_POS_SCHUBKASTEN_LI), "weiss");
    CPO_ZR* wide = Container(Bed(), 1600.0);
    RunDrawers(wide);
    CPO_ZR* across = At(wide, AUFRUF_SCHUBKASTEN_LIRE);
    // Without a range row the across drawer builds no assembly call but still offers its pick box
    // and runs its children.
    EXPECT_EQ(At(across, AUFRUF_BG_SCHUBKASTEN_LIRE), nullptr);
    EXPECT_TRUE(HasPickBox(across, VAR_BRAKVEL_SCHUBKASTEN_TYP_S));
    EXPECT_TRUE(ChildRunAsked(across));
}

TEST_F(Drawer, FootTypesWithoutRoomForDrawers) {
    Range("bettschubkasten", "SK");
    Range("bettschubkasten_LR", "SKQ");
    // Of these foot types only "kufe" leaves room for drawers.
    for (const char* foot : {"quersockel", "schraegfuss", "kufe"}) {
        const bool room = std::string(foot) == "kufe";
        for (double width : {1000.0, 1600.0}) {
            CPO_ZR* bed = Bed();
            bed->AddString(VAR_ZR_VAR5_S, foot, true);
            CPO_ZR* box = Container(bed, width);
            RunDrawers(box);
            long calls = 0;
            for (ChildSlot s :
                 {AUFRUF_SCHUBKASTEN_LI, AUFRUF_SCHUBKASTEN_RE, AUFRUF_SCHUBKASTEN_LIRE})
                calls += static_cast<long>(At(box, s)->GetChildren().size());
            // Each built drawer has two children, an assembly call and a position. At 1000 the two
            // halves give 2 * 2 = 4 children; at 1600 the across drawer alone gives 2; without
            // room the count is 0.
            EXPECT_EQ(calls, room ? 2 * (width < 1300 ? 2 : 1) : 0) << foot << width;
        }
    }
}

TEST_F(Drawer, TypeEmptyOffersThePickBoxOnly) {
    CPO_ZR* box = Container(Bed(), 1000.0, "");
    for (ChildSlot s : {AUFRUF_SCHUBKASTEN_LI, AUFRUF_SCHUBKASTEN_RE, AUFRUF_SCHUBKASTEN_LIRE})
        At(box, s)->DelString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
    RunDrawers(box);
    CPO_ZR* left = At(box, AUFRUF_SCHUBKASTEN_LI);
    EXPECT_TRUE(HasPickBox(left, VAR_BRAKVEL_SCHUBKASTEN_TYP_S));
    EXPECT_TRUE(left->GetChildren().empty());
}

TEST_F(Drawer, CatalogueSwitchesPrefixDepthOffsetAndMessages) {
    // The catalogue rows set, in turn: the article by outer size for programme BT10, the prefix
    // "gross_" for ct_bett with variant v1, a plinth offset of 25, and "not deliverable" for
    // bettschubkasten in carcass weiss.
    scene.ctp(CTP_BRAKVEL_BETTSCHUBK_ARTNR_UEBER_AUSSENMASS_DY_S, "BT10", "proginfo", "JA");
    scene.ctp(CTP_BRAKVEL_BETTSCHUBKASTEN_SUCHPARAM_PRAEFFIX_S, "ct_bett", "v1", "gross_");
    scene.ctp(CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D, "ct_bett", "bettschubkasten", "25");
    scene.ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "bettschubkasten_weiss", "v1", "x");
    Range("gross_bettschubkasten_LR", "GSK");
    // The programme stored in lower case still finds the upper-case switch.
    CPO_ZR* bed = Make(CLASSID_BRAKVEL_BETT_PO, 1600, 2100, 900, "bt10");
    Finishes({VI_KORPUS}, "bt10");
    SetFinish(bed, VI_KORPUS, "weiss");
    bed->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_bett");
    bed->F_SS(FN_BRAKVEL_BEL_BETT_FUSSTEIL_GESETZT_S, "fussteil");
    bed->AddString(VAR_ZR_VAR1_S, "v1", true);
    CPO_ZR* box = Container(bed, 1600.0);
    CPO_ZR* across = At(box, AUFRUF_SCHUBKASTEN_LIRE);
    // Calls are cleared so that RangeLookups sees only the across drawer's own lookup.
    platform::TestHooks::Get().calls.clear();
    across->Run();
    // The lookup uses the prefixed table, the width of 1600 and the bed's depth of 2100 rather
    // than the drawer's 1800, because the outer-size switch is on.
    EXPECT_EQ(RangeLookups(), (std::vector<std::string>{"gross_bettschubkasten_LR|1600|2100"}));
    // The across drawer writes the offset of 25 to the bed, and the position text takes the
    // prefixed range's "GSK".
    EXPECT_EQ(bed->F_GD(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D, -1.0), 25.0);
    EXPECT_EQ(PosText(across, AUFRUF_POS_SCHUBKASTEN_LIRE), "weissGSK");
    EXPECT_TRUE(Posted(across, "BettSKNichtInAusfuehrungLieferbar"));
    EXPECT_TRUE(Posted(across, "BelSetFussTeilNichtMitBettSk"));

    // A half drawer clears the bed's offset.
    At(box, AUFRUF_SCHUBKASTEN_LI)->Run();
    EXPECT_FALSE(bed->HasLocalFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D));
}

TEST_F(Drawer, AMissingCallOrPositionEndsTheDrawersRecompute) {
    Range("bettschubkasten_LR", "SKQ");
    // A null slot for either the left half's assembly call or its position stops the left half's
    // Run before its children.
    for (ChildSlot missing : {AUFRUF_BG_SCHUBKASTEN_LI, AUFRUF_POS_SCHUBKASTEN_LI}) {
        CPO_ZR* box = Container(Bed(), 1000.0);
        CPO_ZR* left = At(box, AUFRUF_SCHUBKASTEN_LI);
        platform::TestHooks::Get().nullSlots.insert({left, missing.main, missing.index});
        left->Run();
        EXPECT_FALSE(ChildRunAsked(left)) << missing.main;
    }
    CPO_ZR* wide = Container(Bed(), 1600.0);
    CPO_ZR* across = At(wide, AUFRUF_SCHUBKASTEN_LIRE);
    platform::TestHooks::Get().nullSlots.insert(
        {across, AUFRUF_POS_SCHUBKASTEN_LIRE.main, AUFRUF_POS_SCHUBKASTEN_LIRE.index});
    across->Run();
    EXPECT_FALSE(ChildRunAsked(across));
}

TEST_F(Drawer, ADrawerWithoutABedBuildsFromItsOwnValues) {
    Finishes({VI_KORPUS});
    Range("bettschubkasten", "SK");
    // A drawer made with no bed above it: the range lookup uses its own 900 x 1800, and the
    // outer-size switch has no bed to read from.
    CPO_ZR* drawer = Make(CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE, 900, 1800, 250);
    SetFinish(drawer, VI_KORPUS, "weiss");
    drawer->AddString(VAR_BRAKVEL_SCHUBKASTEN_LI_S, "L", true);
    drawer->AddString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "bettschubkasten", true);
    scene.ctp(CTP_BRAKVEL_BETTSCHUBK_ARTNR_UEBER_AUSSENMASS_DY_S, "BT10", "proginfo", "JA");
    drawer->Run();
    EXPECT_EQ(RangeLookups(), (std::vector<std::string>{"bettschubkasten|900|1800"}));
    EXPECT_EQ(Assembly(drawer, AUFRUF_BG_SCHUBKASTEN_LI), "bettschubkasten_L");
    EXPECT_EQ(PosText(drawer, AUFRUF_POS_SCHUBKASTEN_LI), "weissSK");
    EXPECT_TRUE(ChildRunAsked(drawer));
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

// ---- Slatted base

TEST_F(BedComponent, SlattedBaseOrdersFromItsOwnCatalogueOrTheAccessoryCatalogue) {
    // Nothing is built until the base's choice variable is set; the base only offers its pick box.
    Range("lattenrost", "LR140");
    CPO_ZR* base = Component(Bed(), CLASSID_BRAKVEL_CL_LATTENROST, 1400.0, 2000.0);
    base->Run();
    // Offered, but not chosen: nothing is built.
    EXPECT_TRUE(HasPickBox(base, VAR_BRAKVEL_LATTENROST_S));
    EXPECT_TRUE(base->GetChildren().empty());
    EXPECT_TRUE(ChildRunAsked(base));

    base->AddString(VAR_BRAKVEL_LATTENROST_S, "lattenrost", true);
    base->Run();
    EXPECT_EQ(Assembly(base, AUFRUF_BG_LATTENROST), "LR140");
    EXPECT_EQ(PosText(base, AUFRUF_POS_LATTENROST), "weissLR140");
    // Ordered from its own catalogue, the position has kind -1 and the text "weiss" + "LR140".
    EXPECT_EQ(PosKind(base, AUFRUF_POS_LATTENROST), -1);
    EXPECT_EQ(At(base, AUFRUF_POS_LATTENROST_ZUB1), nullptr);

    // With the accessory switch on for this class, the order goes to the ZUB1 position instead.
    // Its text is the article alone, with kind 0, and the base takes ZUB1 as both its local and
    // its global programme.
    scene.ctp(CTP_BRAKVEL_ARTIKEL_IM_ZUB1_S, "progschalter", "C_BRAKVEL_CL_LATTENROST", "JA");
    CPO_ZR* zub = Component(Bed(), CLASSID_BRAKVEL_CL_LATTENROST, 1400.0, 2000.0);
    zub->AddString(VAR_BRAKVEL_LATTENROST_S, "lattenrost", true);
    zub->Run();
    EXPECT_EQ(PosText(zub, AUFRUF_POS_LATTENROST_ZUB1), "LR140");
    EXPECT_EQ(PosKind(zub, AUFRUF_POS_LATTENROST_ZUB1), 0);
    EXPECT_EQ(At(zub, AUFRUF_POS_LATTENROST), nullptr);
    EXPECT_EQ(zub->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    EXPECT_EQ(zub->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
    // Recomputed again, it reads its range table under its own programme and orders the same.
    zub->Run();
    EXPECT_EQ(Assembly(zub, AUFRUF_BG_LATTENROST), "LR140");
    EXPECT_EQ(PosText(zub, AUFRUF_POS_LATTENROST_ZUB1), "LR140");
    EXPECT_EQ(zub->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    // The choice withdrawn: nothing is ordered from the accessory catalogue, and the base no
    // longer carries its programme.
    zub->DelString(VAR_BRAKVEL_LATTENROST_S);
    // Without the choice, both programme values are emptied again.
    zub->Run();
    EXPECT_EQ(zub->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "");
    EXPECT_EQ(zub->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "");
}

TEST_F(BedComponent, SlattedBaseWithoutItsAssemblyCallEndsBeforeTheChildren) {
    Range("lattenrost", "LR140");
    CPO_ZR* base = Component(Bed(), CLASSID_BRAKVEL_CL_LATTENROST, 1400.0, 2000.0);
    base->AddString(VAR_BRAKVEL_LATTENROST_S, "lattenrost", true);
    // A null assembly slot stops the base before its position and before its children.
    platform::TestHooks::Get().nullSlots.insert(
        {base, AUFRUF_BG_LATTENROST.main, AUFRUF_BG_LATTENROST.index});
    base->Run();
    EXPECT_FALSE(ChildRunAsked(base));
    EXPECT_EQ(At(base, AUFRUF_POS_LATTENROST), nullptr);
}

// Made through the entry point and run without a bed above: the base recompute once, the two
// markers, the children requested, nothing thrown.
TEST_F(BedComponent, EachComponentRecomputesThroughTheEntryPoints) {
    for (long classId :
         {CLASSID_BRAKVEL_BETT_CL_BETTSEITE, CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN,
          CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE, CLASSID_BRAKVEL_CL_LATTENROST}) {
        // Sinks are cleared for each class so that Markers counts only this object's two pushes.
        platform::GetSinks().Clear();
        plugintest::PluginObject obj = plugintest::CreateThroughEntry(classId);
        ASSERT_NE(obj, nullptr);
        obj->SetDim(1000, 2000, 250);
        obj->Run();
        EXPECT_EQ(obj->GetBaseRunCount(), 1) << classId;
        // Markers are looked up under the object's own type text followed by "::Run".
        EXPECT_EQ(Markers(obj->GetTypeText() + "::Run").size(), 2u) << classId;
        EXPECT_TRUE(ChildRunAsked(obj.get())) << classId;
        EXPECT_TRUE(platform::GetSinks().catches.empty()) << classId;
    }
}

TEST_F(BedComponent, AFailureInADrawerOrSlattedBaseIsCaughtByItsOwnFrame) {
    // The hook stays in place for both classes, so each fails at its first catalogue lookup; the
    // last trace line must come from that class's own Run.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    for (long classId :
         {CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE, CLASSID_BRAKVEL_CL_LATTENROST}) {
        CPO_ZR* c = Component(Bed(), classId, 1000.0);
        c->Run();
        const auto& trace = platform::GetSinks().trace;
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back().func, c->GetTypeText() + "::Run");
        EXPECT_FALSE(ChildRunAsked(c));
    }
}

} // namespace

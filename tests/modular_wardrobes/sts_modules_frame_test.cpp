// The sliding-door wardrobe's modules, side posts, front count and passe-partout frame.
#include "journal.h"
#include "recorded_calls.h"
#include "sts_scene.h"

#include "PikrelTrace/Sinks.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

// Fixture for the module tests; each test builds its wardrobe with Sts and reads the modules back
// through Module, so the expected x positions below all count 19 mm sides.
class StsModules : public StsScene {
protected:
    // Outer and middle sides 19 mm thick.
    void SetUp() override {
        // The base setup runs first, so the side thicknesses are set on the scene it has made and
        // not overwritten by it.
        StsScene::SetUp();
        SideThicknesses(19, 19);
    }
    // Module slots are indexed from 1, as the loops below use them; a slot where no module was
    // made gives nullptr, which several tests expect.
    CPO_ZR* Module(CPO_ZR* w, long i) { return At(w, AUFRUF_MODUL.WithIndex(i)); }
};

// Two widths of 1000 for article STS2 give two modules; the first starts after the 19 mm outer
// side, the second after 19 + 1000 + 19 = 1038.
TEST_F(StsModules, LaysOutItsModulesFromTheOuterSide) {
    CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2057);
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    // The module count comes from the length of this list, keyed by programme and the wardrobe's
    // article number.
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000", "1000"});
    // The second entry is left empty on purpose, to show that an empty interior name writes
    // nothing on its module.
    ApList("TONQ", "STS2", AP_ZR_MODUL_INNEN_BG, {"innen_a", ""});
    w->Run();

    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), 2);
    // Expected x per module: 19 is the outer side, 1038 is 19 + 1000 of the first module + the 19
    // mm middle side.
    const double xs[] = {19, 1038};
    for (long i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        CPO_ZR* m = Module(w, i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetClassId(), CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        EXPECT_EQ(m->GetPosX(), xs[i - 1]);
        EXPECT_EQ(m->GetDimX(), 1000);
        EXPECT_EQ(m->GetDimY(), 650);
        EXPECT_EQ(m->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0), i);
        EXPECT_EQ(m->GetDoubleLocal(VAR_BRAKVEL_MODUL_BREITE_D, 0), 1000);
        // Only the sliding-door record: no lock, hinge or front type.
        EXPECT_FALSE(m->HasLong(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L));
    }
    // The first module takes its interior assembly straight from the list entry; the "?" default
    // would show if it were unwritten.
    EXPECT_EQ(Module(w, 1)->GetStringLocal(VAR_BRAKVEL_MODUL_INNEN_BG_S, "?"), "innen_a");
    EXPECT_FALSE(Module(w, 2)->HasString(VAR_BRAKVEL_MODUL_INNEN_BG_S)); // empty entry: unwritten
}

// The first module starts after the outer side, the next ones after each middle side.
class StsSides : public StsScene {};

// This fixture does not call SideThicknesses, so the thicknesses come from the two parameter rows:
// 25 for the outer side, 16 for middle sides.
TEST_F(StsSides, ModulesStartAfterTheOuterSideAndSitBetweenMiddleSides) {
    scene.ctp(CTP_ZR_AUSSENSEITE_DICKE_D, "", "", "25");
    scene.ctp(CTP_ZR_MITTELSEITE_DICKE_D, "", "", "16");
    CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, 2057);
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000", "1000"});
    w->Run();
    EXPECT_EQ(At(w, AUFRUF_MODUL.WithIndex(1))->GetPosX(), 25);
    // 25 + 1000 + 16 = 1041: the second module starts after the first module and one middle side.
    EXPECT_EQ(At(w, AUFRUF_MODUL.WithIndex(2))->GetPosX(), 25 + 1000 + 16);
    // The side panels stand at both ends, as thick as the outer side.
    EXPECT_EQ(At(w, AUFRUF_BG_STS_SEITE_LI)->GetDimX(), 25);
    // On a 2057 wide wardrobe the right panel starts at 2057 - 25 = 2032.
    EXPECT_EQ(At(w, AUFRUF_BG_STS_SEITE_RE)->GetPosX(), 2057 - 25);
}

// The switch row turns on type-group lists for TONQ only. The type group 12 list has three widths
// and the article list two, so the module count shows which list was read.
TEST_F(StsModules, TypeGroupProgrammesKeepTheirListsByTypeGroup) {
    scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_STS_S, "TONQ", "proginfo", "JA");
    struct Case {
        const char* prog;
        const char* b;
    };
    // VQ30 keys by type group whatever the switch; TONQ only with the switch; RMOQ never.
    for (const char* prog : {"VQ30", "TONQ", "RMOQ"}) {
        SCOPED_TRACE(prog);
        // Each programme gets its own wardrobe; the fourth argument is 5000 times the distance of
        // the programme's first letter from 'A', e.g. 105000 for VQ30.
        CPO_ZR* w = Sts(prog, CT_SCHRA_STS, 2400, 5000 * (prog[0] - 'A'));
        w->AddString(VAR_ZR_ARTIKELNR_S, "ART", true);
        w->AddLong(VAR_ZR_TYPGRUPPE_L, 12, true);
        ApList(prog, "12", AP_ZR_MODUL_BREITEN, {"800", "800", "800"});
        ApList(prog, "ART", AP_ZR_MODUL_BREITEN, {"1200", "1200"});
        // With the call log on, every parameter-list lookup is recorded and can be read back
        // through recorded::Of below.
        platform::TestHooks::Get().callLog = true;
        w->Run();
        // Three modules mean the type-group list was used; RMOQ alone falls to the article list
        // with two.
        const long n = std::string(prog) == "RMOQ" ? 2 : 3;
        EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), n);
        // The loop keeps the flag of the last lookup for article "12"; only VQ30 is expected to
        // send flag "1".
        bool flagged = false;
        for (const auto& list : recorded::Of<recorded::ApListLookup>())
            if (list.Article() == "12")
                flagged = list.Flag() == "1";
        EXPECT_EQ(flagged, std::string(prog) == "VQ30");
        // The log is cleared so the next programme's check sees only its own lookups.
        platform::TestHooks::Get().calls.clear();
    }
}

// The parameter row gives type group 7, module 1, the name "zub_1"; the list names innen_a and
// innen_b are expected to be replaced under this setting.
TEST_F(StsModules, InteriorEquipmentChosenPerModuleFromTheParameterTable) {
    CPO_ZR* w = Sts("TONQ");
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 7, true);
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000", "1000"});
    ApList("TONQ", "STS2", AP_ZR_MODUL_INNEN_BG, {"innen_a", "innen_b"});
    scene.ctp(CTP_BRAKVEL_FD_INKLAUSST_MODUL_S, "7", "1", "zub_1");
    // The setting "MIT_ZUB" turns on the table lookup; module 2 has no row and is expected to get
    // an empty name, not innen_b.
    Ausf(w, VI_AUSF_556, "MIT_ZUB");
    w->Run();
    EXPECT_EQ(Module(w, 1)->GetStringLocal(VAR_BRAKVEL_MODUL_INNEN_BG_S, "?"), "zub_1");
    EXPECT_EQ(Module(w, 2)->GetStringLocal(VAR_BRAKVEL_MODUL_INNEN_BG_S, "?"), "");

    // With "OHNE" both modules are expected to get an empty name; the list names are not taken
    // back either.
    w->AddString(VI_AUSF_556, "OHNE", true);
    w->Run();
    EXPECT_EQ(Module(w, 1)->GetStringLocal(VAR_BRAKVEL_MODUL_INNEN_BG_S, "?"), "");
    EXPECT_EQ(Module(w, 2)->GetStringLocal(VAR_BRAKVEL_MODUL_INNEN_BG_S, "?"), "");
}

// The programme table's column 9 gives 2500 as the width, from which the lower limit is derived:
// 2500 - 4 places x 50 maximum shortening = 2300.
TEST_F(StsModules, ShorteningPlacesWidenTheirModuleAndSetTheLowerWidthLimit) {
    CPO_ZR* w = Sts("TONQ");
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000", "1000"});
    scene.row("prog_table", {{"manufacturer", "BRAKVEL"},
                             {"programme", "TONQ"},
                             {"article", "STS2"},
                             {"col", "9"},
                             {"value", "2500"}});
    scene.ctp(CTP_BRAKVEL_MSCHRANK_TUER_BKUERZUNG_DX_MAX_D, "", "", "50");
    w->AddDouble(VAR_ZR_DX_KUERZUNG_D, 120, true);
    w->AddDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, -30, true); // of the previous recompute
    w->Run();                                                  // makes the modules
    // Two places in each module: at its start (left) and farther on (right).
    for (long i = 1; i <= 2; ++i) {
        // Each module gets two shortening places, marked by their key: one at x = 0 and one at x =
        // 900 in the module.
        scene.child(Module(w, i), 70, 1, 9300).pos(0, 0, 0).key(KEY_BRAKVEL_KUERZUNGSSTELLE);
        scene.child(Module(w, i), 70, 2, 9300).pos(900, 0, 0).key(KEY_BRAKVEL_KUERZUNGSSTELLE);
    }
    // A null entry in every search counts as no place, in a module or the whole wardrobe.
    for (const bool nullEntries : {false, true}) {
        SCOPED_TRACE(nullEntries ? "with null entries" : "without");
        auto& hooks = platform::TestHooks::Get();
        // Index 0 puts a null entry first in every child search; nullEntryOnce false keeps it in
        // each search, not only the first.
        hooks.nullEntryAt = nullEntries ? 0 : -1;
        hooks.nullEntryOnce = !nullEntries;
        // Resets the per-place value of the previous recompute, since the run below overwrites it
        // with 30; the modules are expected to take -30, the value held when the run starts.
        w->AddDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, -30, true);
        w->Run();
        // The hooks go back to no null entries, so later runs and tests are not affected.
        hooks.nullEntryAt = -1;
        hooks.nullEntryOnce = true;
        EXPECT_EQ(w->GetDoubleLocal(VAR_ZR_DX_MIN_D, 0), 2300);                // 2500 - 4 x 50
        EXPECT_EQ(w->GetDoubleLocal(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, 0), 30); // 120 / 4
        CPO_ZR* m1 = Module(w, 1);
        EXPECT_EQ(m1->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D, 0), -30);
        EXPECT_EQ(m1->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D, 0), -30);
        EXPECT_EQ(m1->GetDimX(), 940); // 1000 + 2 x -30
        // Module 2 moves left by the shortening of module 1: 19 + 940 + 19 = 978.
        EXPECT_EQ(Module(w, 2)->GetPosX(), 19 + 940 + 19);
    }
}

// A place at the module's start shortens its left side only, one farther on its right side only.
TEST_F(StsModules, EachShorteningPlaceShortensTheSideItStandsAt) {
    // The first run only makes the modules; the places can be attached to them only afterwards,
    // and the second run reads them.
    CPO_ZR* w = Sts("TONQ");
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000", "1000"});
    w->AddDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, -30, true);
    w->Run();
    scene.child(Module(w, 1), 70, 1, 9300).pos(0, 0, 0).key(KEY_BRAKVEL_KUERZUNGSSTELLE);
    scene.child(Module(w, 2), 70, 1, 9300).pos(900, 0, 0).key(KEY_BRAKVEL_KUERZUNGSSTELLE);
    w->Run();
    EXPECT_EQ(Module(w, 1)->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D, 0), -30);
    // The right shortening of module 1 is not written at all, not written as zero.
    EXPECT_FALSE(Module(w, 1)->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D));
    EXPECT_FALSE(Module(w, 2)->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D));
    EXPECT_EQ(Module(w, 2)->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D, 0), -30);
}

// Without an article there is no width list and no programme table row: the count is written as 0
// (the default -1 would show otherwise), the limit starts from 1 and no per-place value is
// written.
TEST_F(StsModules, WithoutAProgrammeTableWidthTheLimitStartsFromOne) {
    CPO_ZR* w = Sts("TONQ");
    w->Run();
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, -1), 0);
    EXPECT_EQ(w->GetDoubleLocal(VAR_ZR_DX_MIN_D, 0), 1.0);
    EXPECT_FALSE(w->HasDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D));
}

// Slot 2 gets no module, yet module 3 starts at 19 + 1000 + 19 + 800 + 19 = 1857, as if module 2
// were there.
TEST_F(StsModules, AMissingModuleKeepsItsRoom) {
    CPO_ZR* w = Sts("TONQ");
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000", "800", "600"});
    NoChildAt(w, AUFRUF_MODUL.WithIndex(2));
    w->Run();
    EXPECT_EQ(Module(w, 2), nullptr);
    EXPECT_EQ(Module(w, 3)->GetPosX(), 19 + 1000 + 19 + 800 + 19);
    // A missing module does not stop the run; the child run is still requested.
    EXPECT_TRUE(w->ChildRunRequested());
}

// The system construction type makes no module and does not even write the count, though a width
// list exists.
TEST_F(StsModules, OnlyThePlainConstructionTypeHasModules) {
    CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS_SYS);
    w->AddString(VAR_ZR_ARTIKELNR_S, "STS2", true);
    ApList("TONQ", "STS2", AP_ZR_MODUL_BREITEN, {"1000"});
    w->Run();
    EXPECT_EQ(Module(w, 1), nullptr);
    EXPECT_FALSE(w->HasLong(VAR_BRAKVEL_MODUL_ANZAHL_L));
}

// Side posts: their article comes from the range table "ct_schra_sts_ss" and stands behind the
// finish "weiss" in the position text, as the extra article Z7 does.
TEST_F(StsModules, SidePostsOrderTheirArticleAndTakeThePlaceOfTheFrame) {
    CPO_ZR* w = Sts("KRUV");
    Ausf(w, VI_PP_KRANZ_AUSF, "alu");
    w->AddString(VAR_BRAKVEL_STS_SEITENSTOLLEN_S, "stollen", true);
    w->AddString(VAR_BRAKVEL_STS_STOLLEN_ZUSATZ_S, "Z7", true);
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_sts", true);
    Range2("ct_schra_sts_ss", "SS22");
    Range2("pprahmen_sts", "PP1");
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STANDARD), "stollen");
    EXPECT_EQ(PosText(w, AUFRUF_POS_STS_SEITENSTOLLEN), "weissSS22");
    EXPECT_EQ(PosKind(w, AUFRUF_POS_STS_SEITENSTOLLEN), 0);
    EXPECT_EQ(PosText(w, AUFRUF_POS_STOLLEN_ZUSATZ), "weissZ7");
    EXPECT_EQ(At(w, AUFRUF_BG_STS_PP_RAHMEN), nullptr); // no frame beside side posts

    // KRUV's three-range table is named by the frame finish.
    scene.ctp(CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, "stollen", "KRUV", "1");
    // The three-range table is named by the post name "stollen" and the frame finish "alu" set
    // above; its article SS3 replaces SS22.
    Range3("stollen_alu", "SS3");
    w->Run();
    EXPECT_EQ(PosText(w, AUFRUF_POS_STS_SEITENSTOLLEN), "weissSS3");
}

// With a post name but no article in its table, the assembly is built but its position is left
// out.
TEST_F(StsModules, NoSidePostArticleOrNoPostsLeaveTheirPositionsOut) {
    CPO_ZR* w = Sts("TONQ");
    w->AddString(VAR_BRAKVEL_STS_SEITENSTOLLEN_S, "stollen", true);
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STANDARD), "stollen");
    EXPECT_EQ(At(w, AUFRUF_POS_STS_SEITENSTOLLEN), nullptr);

    // A second wardrobe with only an extra article and no posts is expected to get neither the
    // assembly nor the extra position.
    CPO_ZR* v = Sts("TONQ", CT_SCHRA_STS, 2400, 5000);
    v->AddString(VAR_BRAKVEL_STS_STOLLEN_ZUSATZ_S, "Z7", true);
    v->Run();
    EXPECT_EQ(At(v, AUFRUF_BG_STANDARD), nullptr);
    EXPECT_EQ(At(v, AUFRUF_POS_STOLLEN_ZUSATZ), nullptr);
}

// Three fronts of the sliding-front class are placed under the front division at indices 1 to 3.
TEST_F(StsModules, CountsItsSlidingFrontsUpToTheLastOneFound) {
    CPO_ZR* w = Sts("TONQ");
    CPO_ZR* division = scene.child(w, AUFRUF_BG_STS_FRONTAUFTEILUNG.main, 0, CLASSID_ZR_BG_AUFRUF);
    for (long i = 1; i <= 3; ++i)
        Library(division, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, 20, i, 800, 30, 2100);
    w->Run();
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_STS_TUER_ANZAHL_L, 0), 3);
    // With a null entry at index 0 the count stays 3, so it is taken from the last front found,
    // not from the number of non-null entries.
    platform::TestHooks::Get().nullEntryAt = 0; // a null entry still counts its place
    w->Run();
    EXPECT_EQ(w->GetLongLocal(VAR_BRAKVEL_STS_TUER_ANZAHL_L, 0), 3);
}

// Frame fixture: a TONQ wardrobe with frame finish "alu" and the given frame type; a parent puts
// the wardrobe into that group.
class StsFrame : public StsScene {
protected:
    // dx is the wardrobe's width; parent nullptr leaves the wardrobe standing alone.
    CPO_ZR* Frame(const std::string& pp, double dx = 2400, CPO_ZR* parent = nullptr) {
        CPO_ZR* w = Sts("TONQ", CT_SCHRA_STS, dx, 0, parent);
        Ausf(w, VI_PP_KRANZ_AUSF, "alu");
        w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, pp, true);
        return w;
    }
};

TEST_F(StsFrame, SearchesItsArticleByTypeDoorCountFinishAndKind) {
    struct Case {
        const char* anz;
        const char* s862;
        const char* s863;
        const char* table;
    };
    // Two rows shape the search table name: a search parameter for "pprahmen_sts" under "0" and
    // the type suffix "typ" under "0".
    scene.ctp(CTP_BRAKVEL_PP_ARTNR_STS_SUCH_PARAM_S, "pprahmen_sts", "0", "pp_param");
    scene.ctp(CTP_BRAKVEL_STS_TYP_S, "0", "", "typ");
    // Without a door count the parameter row gives "pp_param_typ"; a count, then a finish, are
    // joined into the name; a suffix drops both count and finish.
    const Case cases[] = {
        {"", "", "", "pp_param_typ"},
        {"3", "", "", "pprahmen_sts_3_typ"},
        {"3", "eiche", "", "pprahmen_sts_3_eiche_typ"},
        {"3", "eiche", "_kurz", "pprahmen_sts_kurz_typ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The sinks are cleared for each case, so the journal holds exactly the three entries of
        // this run.
        platform::GetSinks().Clear();
        CPO_ZR* w = Frame("pprahmen_sts");
        w->F_SS(FN_BRAKVEL_ANZAHL_STS_S, c.anz);
        w->AddString(VAR_BRAKVEL_PP_RAHMEN_AUSF_S, c.s862, true);
        w->AddString(VAR_BRAKVEL_PP_KRANZ_SUFFIX_S, c.s863, true);
        w->Run();
        const auto j = plugintest::Journal("C_BRAKVEL_MSCHRANK_STS_PO::Run");
        ASSERT_EQ(j.size(), 3u);
        EXPECT_EQ(j[0], "SuchParamArtNrPPRahmen=" + std::string(c.table) +
                            ", InstanzIdent=" + std::to_string(w->GetInstanzIdent()));
        // No range table is filled, so the article is empty, and the journal still logs the frame
        // width of 2400.
        EXPECT_EQ(j[1], "ArtNrPPRahmen=");
        EXPECT_EQ(j[2], "PPRahmenDx=2400.000000");
        // The finish string set on the wardrobe is returned unchanged by the frame finish feature.
        EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_PPRAHMEN_AUSF_S, "", 0, false, false), c.s862);
        EXPECT_EQ(At(w, AUFRUF_BG_STS_PP_RAHMEN), nullptr); // no article: no frame
    }
}

// The LED count 3 from "anzahl_led_sts" and the variant v2 are joined into the assembly name; the
// height row keyed by that name gives the light offset 45.
TEST_F(StsFrame, BuildsTheFrameWithItsLedCountAndArticle) {
    Range2("pprahmen_sts_led", "PPL");
    Range2("anzahl_led_sts", "3");
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_S, "pprahmen_sts_led_3_v2", "", "45");
    CPO_ZR* w = Frame("pprahmen_sts_led");
    w->AddString(VAR_BRAKVEL_PP_VARIANTE_S, "v2", true);
    Range2("pprahmen_sts_led_v2", "PPV");
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_PP_RAHMEN), "pprahmen_sts_led_3_v2");
    // The article comes from the variant's table "pprahmen_sts_led_v2" (PPV), not from the plain
    // one (PPL).
    EXPECT_EQ(PosText(w, AUFRUF_POS_STS_PP_RAHMEN), "weissPPV");
    EXPECT_EQ(PosKind(w, AUFRUF_POS_STS_PP_RAHMEN), 0);
    EXPECT_EQ(At(w, AUFRUF_BG_STS_PP_RAHMEN)->GetDimX(), 2400);
    EXPECT_EQ(w->F_GD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, 0, 0, false, false), 45);
}

// A system frame first reads "anzahl_sys_led_sts"; while that table is empty, the count 4 of
// "anzahl_led_sys" is used.
TEST_F(StsFrame, TheSystemFrameFallsBackToItsSecondLedTable) {
    Range2("pprahmen_sys_led", "PPS");
    Range2("anzahl_led_sys", "4");
    CPO_ZR* w = Frame("pprahmen_sys_led");
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_PP_RAHMEN), "pprahmen_sys_led_4");

    // Once the first table holds 2, its count is expected to win.
    Range2("anzahl_sys_led_sts", "2");
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_PP_RAHMEN), "pprahmen_sys_led_2");
}

// A cornice strip reads its LED count 5 from its own count table, while its article is searched
// under its name with the door count 3.
TEST_F(StsFrame, CorniceStripsTakeTheirLedCountAndTheThreeRangeTableOverrides) {
    Range2("kranzleiste_sts_led_3", "KL");
    Range2("kranzleiste_anzahl_led_sts", "5");
    scene.ctp(CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, "kranzleiste_sts_led", "TONQ", "1");
    CPO_ZR* w = Frame("kranzleiste_sts_led");
    w->F_SS(FN_BRAKVEL_ANZAHL_STS_S, "3");
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_PP_RAHMEN), "kranzleiste_sts_led_5");
    EXPECT_EQ(PosText(w, AUFRUF_POS_STS_PP_RAHMEN), "weissKL"); // table "..._alu_3" is empty

    Range3("kranzleiste_sts_led_alu_3", "KL3");
    // The three-range article KL3 is replaced by the alternative article for finish "alu", KL3A.
    scene.ctp(CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "KL3", "alu", "KL3A");
    w->Run();
    EXPECT_EQ(PosText(w, AUFRUF_POS_STS_PP_RAHMEN), "weissKL3A");
}

// With the search switch on for TONQ, the article comes from the table named with "_vz", and the
// frame takes the group's width and depth, not the wardrobe's.
TEST_F(StsFrame, InAGroupWithActiveSearchTheFrameSpansTheGroup) {
    scene.ctp(CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, "proginfo", "TONQ", "1");
    Range2("pprahmen_sts_vz", "PPVZ");
    struct Case {
        double groupDx, x0;
    };
    for (const Case& c : {Case{3000, -1000}, Case{1800, -800}}) {
        SCOPED_TRACE(c.groupDx);
        // The group's article G1 is set, as the group search reads the group.
        CPO_ZR* group = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true).dim(c.groupDx, 700, 2300);
        group->AddString(VAR_ZR_ARTIKELNR_S, "G1", true);
        CPO_ZR* w = Frame("pprahmen_sts", 1000, group);
        w->Run();
        const CPO_ZR* f = At(w, AUFRUF_BG_STS_PP_RAHMEN);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetDimX(), c.groupDx);
        EXPECT_EQ(f->GetDimY(), 700);
        EXPECT_EQ(f->GetPosX(), c.x0);
        EXPECT_EQ(PosText(w, AUFRUF_POS_STS_PP_RAHMEN), "weissPPVZ");
    }
}

// The three-range table of a frame spanning its group takes the group's width but the wardrobe's
// own depth and height.
TEST_F(StsFrame, InAGroupTheThreeRangeTableTakesTheGroupWidthAndTheOwnDepthAndHeight) {
    scene.ctp(CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, "proginfo", "TONQ", "1");
    scene.ctp(CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, "pprahmen_sts", "TONQ", "1");
    Range2("pprahmen_sts_vz", "PPVZ");
    // Only as wide as the group (3000, the wardrobe is 1000), only as deep and high as the
    // wardrobe (650 x 2200, the group is 700 x 2300). TONQ's table names its door count, none.
    Range3("pprahmen_sts_alu_", "PP3", {"1500", ""}, {"", "660"}, {"", "2250"});
    CPO_ZR* group = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true).dim(3000, 700, 2300);
    group->AddString(VAR_ZR_ARTIKELNR_S, "G1", true);
    CPO_ZR* w = Frame("pprahmen_sts", 1000, group);
    w->Run();
    EXPECT_EQ(PosText(w, AUFRUF_POS_STS_PP_RAHMEN), "weissPP3");
}

// Whether a lit frame may stand in a group is asked by the group's article, not by the
// wardrobe's own article or its group number.
TEST_F(StsFrame, TheGroupArticleSaysWhetherALitFrameMayBePlanned) {
    // Three articles forbid a lit frame; only the group article is expected to be asked, so G-NEIN
    // alone removes the frame.
    Range2("pprahmen_sts_led", "PPL");
    for (const char* forbidding : {"G-NEIN", "STS-NEIN", "VZ-NEIN"})
        scene.ctp(CTP_BRAKVEL_VZ_DT_STS_PP_LED_NICHT_PLANBAR_L, forbidding, "pprahmen_sts_led",
                  "1");
    struct Case {
        const char* groupArticle; // nullptr: the wardrobe stands alone
        const char* article;
        const char* groupNumber;
        bool frame;
    };
    const Case cases[] = {
        {"G-NEIN", "STS2", "VZ1", false},
        {"G-JA", "STS-NEIN", "VZ-NEIN", true},
        {nullptr, "STS-NEIN", "VZ-NEIN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupArticle ? c.groupArticle : "alone");
        CPO_ZR* group = nullptr;
        if (c.groupArticle)
            group = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true)
                        .dim(2400, 650, 2200)
                        .str(VAR_ZR_ARTIKELNR_S, c.groupArticle);
        CPO_ZR* w = Frame("pprahmen_sts_led", 2400, group);
        w->AddString(VAR_ZR_ARTIKELNR_S, c.article, true);
        w->AddString(VAR_ZR_GRUPPEN_ARTIKELNR_S, c.groupNumber, true);
        // The light offset is set before the run, so its removal shows that no frame was planned.
        w->F_SD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, 30.0);
        w->Run();
        EXPECT_EQ(At(w, AUFRUF_BG_STS_PP_RAHMEN) != nullptr, c.frame);
        EXPECT_EQ(w->HasLocalFeature(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D), c.frame);
    }
}

// A lit frame's LED count comes from the table of its kind: four doors (the search parameter),
// two tracks (the type), both, or a system frame whatever else it is.
struct LedTableCase {
    const char* pp;
    bool fourDoors;
    bool twoTracks;
    const char* assembly; // the frame's name with the count of the table read
};

// Lets gtest print each case by its expected assembly name instead of raw bytes.
void PrintTo(const LedTableCase& c, std::ostream* os) { *os << c.assembly; }

class StsFrameLedTable : public StsFrame, public ::testing::WithParamInterface<LedTableCase> {};

// Each count table holds a distinct number, so the number at the end of the assembly name tells
// which table was read.
TEST_P(StsFrameLedTable, TakesItsLedCountFromTheTableOfItsKind) {
    const LedTableCase& c = GetParam();
    // A count of its own in each table, so the frame's name tells the table read.
    Range2("anzahl_led_sts", "1");
    Range2("anzahl_led_4sts", "4");
    Range2("anzahl_led_sts_2trg", "2");
    Range2("anzahl_led_4sts_2trg", "42");
    Range2("anzahl_sys_led_sts", "9");
    // The four-door row renames the search to "pprahmen_4sts_led" and sends the count lookup to
    // the "4sts" tables.
    if (c.fourDoors)
        scene.ctp(CTP_BRAKVEL_PP_ARTNR_STS_SUCH_PARAM_S, c.pp, "0", "pprahmen_4sts_led");
    if (c.twoTracks)
        scene.ctp(CTP_BRAKVEL_STS_TYP_S, "0", "", "2trg");
    // A frame article under every search key the cases make.
    for (const char* key : {"pprahmen_sts_led", "pprahmen_4sts_led", "pprahmen_sts_led_2trg",
                            "pprahmen_4sts_led_2trg"})
        Range2(key, "PPL");
    CPO_ZR* w = Frame(c.pp);
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_STS_PP_RAHMEN), c.assembly);
}

// The last case checks that a system frame reads "anzahl_sys_led_sts" (9) even with four doors and
// two tracks.
INSTANTIATE_TEST_SUITE_P(
    Sts, StsFrameLedTable,
    ::testing::Values(LedTableCase{"pprahmen_sts_led", false, false, "pprahmen_sts_led_1"},
                      LedTableCase{"pprahmen_sts_led", true, false, "pprahmen_sts_led_4"},
                      LedTableCase{"pprahmen_sts_led", false, true, "pprahmen_sts_led_2"},
                      LedTableCase{"pprahmen_sts_led", true, true, "pprahmen_sts_led_42"},
                      LedTableCase{"pprahmen_sys_led", true, true, "pprahmen_sys_led_9"}));

// A glass top on the left side is expected to raise the warning once while the frame and its light
// offset of 30 stay.
TEST_F(StsFrame, AFrameWithGlassTopsWarnsAndWithoutFrameTheLightOffsetGoes) {
    Range2("pprahmen_sts", "PP1");
    CPO_ZR* w = Frame("pprahmen_sts");
    w->AddString(VAR_BRAKVEL_STS_AUFLAGE_LI_S, "glas_li", true);
    w->F_SD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, 30.0);
    w->Run();
    EXPECT_EQ(Messages(w, RB_NICHT_MIT_GLASAUFLAGE), 1);
    EXPECT_EQ(w->F_GD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, 0, 0, false, false), 30); // kept

    // Clearing the frame type removes the frame, and with it the light offset feature.
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "", true);
    w->Run();
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D));
}

} // namespace
} // namespace modultest

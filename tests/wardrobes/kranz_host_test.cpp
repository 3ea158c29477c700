// The generated cornice through the host: wardrobes register their cornice lines, the host's
// generated-line step merges them into one cornice object, which builds its light segments and
// pieces over the whole row; once with the plug-in linked in, once loaded through its entry
// points with the host's print step.
#include "kranz_fixture.h"

#include "GenLineBuilder.h"
#include "PlanningStep.h"
#include "PluginLibrary.h"
#include "StepRunner.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelUtil.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kranztest::PROFIL_HOEHE;
using kranztest::PROFIL_TIEFE;
using kranztest::PROGRAMM;
using kranztest::SCHRANK_HOEHE;

// The catalogue of a lit cornice strip: its profile, the LED count and the strip article.
void KranzKatalog(fixture::Scene& scene) {
    scene.defineFinish(PROGRAMM, VI_KORPUS);
    scene.defineFinish(PROGRAMM, VI_KRANZ_TYP);
    for (const char* typ : {KRANZ_TYP_LED, KRANZ_TYP_LEISTE}) {
        scene.ctp(CTP_BRAKVEL_KRANZ_DY_D, SEL_DT, typ, Zr2String(PROFIL_TIEFE));
        scene.ctp(CTP_BRAKVEL_KRANZ_DZ_D, SEL_DT, typ, Zr2String(PROFIL_HOEHE));
    }
    scene.row("range2", {{"programme", PROGRAMM},
                         {"name", ZB_GA_KRANZLEISTE_LED},
                         {"seq", "1"},
                         {"a_max", "99999"},
                         {"value", "KLL"}});
}

// A wardrobe of the row with its cornice line, as a hinged-door wardrobe registers it.
CPO_ZR* Schrank(fixture::Scene& scene, double x, double y, double breite, double rotz,
                const std::string& typ) {
    return scene.addGeneric(kranztest::SCHRANK, true)
        .dim(breite, kranztest::SCHRANK_TIEFE, SCHRANK_HOEHE)
        .pos(x, y, 0)
        .rotz(rotz)
        .str(VAR_ZR_HERSTELLER_S, brakvel)
        .str(VAR_ZR_PROGRAMM_S, PROGRAMM)
        .dbl(VAR_ZR_DY_STANDARD_D, kranztest::SCHRANK_TIEFE_STANDARD)
        .str(VI_KORPUS, "eiche")
        .str(VI_KRANZ_TYP, typ);
}

void Linien(const std::vector<CPO_ZR*>& schraenke, const std::string& typ) {
    for (CPO_ZR* w : schraenke)
        GetBrakvelUtil()->ErzeugeGenlinesKranz(w, SCHRANK_HOEHE, typ);
}

CPO_ZR* DerKranz(fixture::Scene& scene) {
    const auto containers = scene.hostScene().LineContainers();
    if (containers.size() != 1)
        return nullptr;
    return containers[0]->CheckIfChildIsBorn(host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX);
}

// Two narrow wardrobes side by side under a lit strip, through two passes of the host; the
// cornice object over them, or null.
CPO_ZR* ZweiSchraenkeUnterLeuchtleiste(fixture::Scene& scene, CPO_ZR*& a) {
    a = Schrank(scene, 0, 0, 900, 0, KRANZ_TYP_LED);
    CPO_ZR* b = Schrank(scene, 900, 0, 800, 0, KRANZ_TYP_LED);
    Linien({a, b}, KRANZ_TYP_LED);
    scene.pass(2);
    return DerKranz(scene);
}

std::string Slots(const CPO_ZR* o) {
    std::string s;
    for (const auto& c : o->GetChildren())
        s += (s.empty() ? "" : " ") + std::to_string(c.main) + ":" + std::to_string(c.index);
    return s;
}

class KranzImHost : public plugintest::PluginSceneTest {
protected:
    KranzImHost() { KranzKatalog(scene); }
};

// Two narrow wardrobes under a lit strip: one cornice object owned by both, a light segment
// over each and one piece over the row, which the pieces' recomputes fill from the catalogue.
TEST_F(KranzImHost, TwoWardrobesOwnOneLitCornice) {
    CPO_ZR* a = nullptr;
    CPO_ZR* kranz = ZweiSchraenkeUnterLeuchtleiste(scene, a);
    ASSERT_NE(kranz, nullptr);
    EXPECT_EQ(kranz->GetTypeText(), "C_BRAKVEL_SCHRA_GENKRANZ");
    EXPECT_TRUE(kranz->IfIsKey(KEY_BRAKVEL_GENKRANZ));
    EXPECT_EQ(kranz->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), PROGRAMM);
    EXPECT_EQ(kranz->F_GS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, ""), SCHALTER_JA);
    EXPECT_EQ(Slots(kranz), "149:0 149:1 10185:1");

    const CPO_ZR* belA = kranz->CheckIfChildIsBorn(AUFRUF_KRANZ_BEL.main, 0);
    const CPO_ZR* belB = kranz->CheckIfChildIsBorn(AUFRUF_KRANZ_BEL.main, 1);
    EXPECT_DOUBLE_EQ(belA->GetDimX(), 900);
    EXPECT_DOUBLE_EQ(belB->GetDimX(), 800);
    EXPECT_DOUBLE_EQ(belB->GetPosX(), 900);
    EXPECT_DOUBLE_EQ(belB->GetPosZ(), SCHRANK_HOEHE);
    for (const CPO_ZR* bel : {belA, belB}) {
        const CPO_ZR* call =
            bel->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), BG_KRANZ_BEL_ZWEI);
    }

    const CPO_ZR* bg = kranz->CheckIfChildIsBorn(AUFRUF_BG_GENKRANZ.main, 1);
    ASSERT_NE(bg, nullptr);
    EXPECT_DOUBLE_EQ(bg->GetDimX(), 1700);
    EXPECT_DOUBLE_EQ(bg->GetDimY(), PROFIL_TIEFE);
    EXPECT_DOUBLE_EQ(bg->GetDimZ(), PROFIL_HOEHE);
    EXPECT_EQ(bg->GetStringLocal(VAR_ZR_EIGNER_GUID_S, ""), a->GetGUID());
    EXPECT_EQ(bg->F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1), 4);
    EXPECT_EQ(Slots(bg), "7799:1 50:0");
    const CPO_ZR* pos = bg->CheckIfChildIsBorn(AUFRUF_POS_KRANZ.main, AUFRUF_POS_KRANZ.index);
    EXPECT_EQ(PosText(pos), "eicheKLL");
    EXPECT_EQ(pos->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1), 4);
    EXPECT_EQ(bg->CheckIfChildIsBorn(AUFRUF_BG_GEN.main, 0)->GetStringLocal(VAR_ZR_BG_S, ""),
              "gen_kranzleiste_led");
    EXPECT_TRUE(bg->GetRedBoxEntries().empty());
}

// A long row turned in the room: the pieces meet exactly along the turned line, so the join
// check of the second piece finds its left neighbour and no fault.
TEST_F(KranzImHost, PiecesOfATurnedRowJoinWithoutFault) {
    for (double winkel : {0.0, 30.0, 90.0, 135.0, 180.0, 270.0, 333.3}) {
        SCOPED_TRACE(winkel);
        const double r = winkel * CZrMath3D::Deg2Rad;
        std::vector<CPO_ZR*> reihe;
        for (int i = 0; i < 3; ++i)
            reihe.push_back(Schrank(scene, 4000 * i * std::cos(r) + 123.4,
                                    4000 * i * std::sin(r) - 56.7, 4000, winkel, KRANZ_TYP_LEISTE));
        Linien(reihe, KRANZ_TYP_LEISTE);
        scene.pass(2);

        CPO_ZR* kranz = DerKranz(scene);
        ASSERT_NE(kranz, nullptr);
        EXPECT_EQ(Slots(kranz), "10185:1 10185:2");
        const CPO_ZR* erstes = kranz->CheckIfChildIsBorn(AUFRUF_BG_GENKRANZ.main, 1);
        const CPO_ZR* zweites = kranz->CheckIfChildIsBorn(AUFRUF_BG_GENKRANZ.main, 2);
        EXPECT_NEAR(zweites->GetRotZ(), std::remainder(winkel, 360.0), 1e-9);
        EXPECT_NEAR(CZrMath3D::Distance(erstes->GetP6w(), zweites->GetP5w()), 0.0, 1e-6);
        EXPECT_TRUE(erstes->GetRedBoxEntries().empty());
        EXPECT_TRUE(zweites->GetRedBoxEntries().empty());
        for (CPO_ZR* w : reihe)
            scene.hostScene().DestroyTopLevel(w);
        scene.pass(1);
        ASSERT_TRUE(scene.hostScene().LineContainers().empty());
    }
}

// A lengthened row makes the cornice anew: no piece of the shorter row stays beside the new
// ones.
TEST_F(KranzImHost, ALongerRowGetsANewCorniceWithoutTheOldPieces) {
    CPO_ZR* a = Schrank(scene, 0, 0, 5000, 0, KRANZ_TYP_LEISTE);
    Linien({a}, KRANZ_TYP_LEISTE);
    scene.pass(1);
    ASSERT_NE(DerKranz(scene), nullptr);
    EXPECT_EQ(Slots(DerKranz(scene)), "10185:0");

    CPO_ZR* b = Schrank(scene, 5000, 0, 6000, 0, KRANZ_TYP_LEISTE);
    Linien({a, b}, KRANZ_TYP_LEISTE);
    scene.pass(1);
    ASSERT_NE(DerKranz(scene), nullptr);
    EXPECT_EQ(Slots(DerKranz(scene)), "10185:0 10185:1");
    EXPECT_DOUBLE_EQ(DerKranz(scene)->CheckIfChildIsBorn(AUFRUF_BG_GENKRANZ.main, 0)->GetDimX(),
                     5000);
}

// The plug-in as the host loads it: the cornice object, its segments and pieces are made by the
// library's CreateInstanceLO, and the host's print step asks the cornice for its status and its
// print.
class KranzUeberEinstiegspunkte : public ::testing::Test {
protected:
    KranzUeberEinstiegspunkte() {
        bibliothek.Install(scene.mc());
        KranzKatalog(scene);
    }
    host::PluginLibrary bibliothek{BRAKVEL_DEFAULT_PLUGIN};
    fixture::Scene scene; // destroyed before the library is unloaded
};

TEST_F(KranzUeberEinstiegspunkte, TheLoadedPlugInBuildsAndPrintsTheCornice) {
    CPO_ZR* a = nullptr;
    CPO_ZR* kranz = ZweiSchraenkeUnterLeuchtleiste(scene, a);
    ASSERT_NE(kranz, nullptr);
    EXPECT_EQ(kranz->GetTypeText(), "C_BRAKVEL_SCHRA_GENKRANZ");
    EXPECT_EQ(Slots(kranz), "149:0 149:1 10185:1");
    EXPECT_EQ(kranz->CheckIfChildIsBorn(AUFRUF_KRANZ_BEL.main, 0)->GetTypeText(),
              "C_BRAKVEL_SCHRA_CL_KRANZ_BEL");
    const CPO_ZR* bg = kranz->CheckIfChildIsBorn(AUFRUF_BG_GENKRANZ.main, 1);
    EXPECT_EQ(bg->GetTypeText(), "_C_BRAKVEL_SCHRA_BG_GENKRANZ");
    EXPECT_EQ(Slots(bg), "7799:1 50:0");

    host::PlanningStep druck;
    druck.kind = host::PlanningStep::Kind::Print;
    druck.views = {PRINT_ZR_ANSICHT_10, PRINT_ZR_ANSICHT_50};
    const host::Json r = host::StepRunner(scene.hostScene(), scene.loop()).RunStep(druck, 1);
    ASSERT_EQ(r.at("status").size(), 1u);
    EXPECT_EQ(r.at("status")[0].at("class"), CLASSID_BRAKVEL_SCHRA_GENKRANZ);
    EXPECT_EQ(r.at("status")[0].at("status"), 1);
    long gedruckt = 0;
    for (const host::Json& v : r.at("views")) {
        if (v.at("class") != CLASSID_BRAKVEL_SCHRA_GENKRANZ)
            continue;
        ++gedruckt;
        EXPECT_EQ(v.at("result"), 1);
        ASSERT_TRUE(v.contains("graphic")) << v.dump();
        const host::Json& g = v.at("graphic");
        if (v.at("view") == PRINT_ZR_ANSICHT_10) {
            ASSERT_EQ(g.at("dimensions").size(), 1u) << v.dump();
            EXPECT_EQ(g.at("dimensions")[0].at("text"), "1700");
            EXPECT_EQ(g.at("dimensions")[0].at("values"), host::Json::array({6, 4, 1, 2, 5}));
        } else {
            ASSERT_EQ(g.at("info_points").size(), 1u) << v.dump();
            EXPECT_EQ(g.at("info_points")[0].at("type"), INFOPUNKT_ZR_TYP_4);
        }
    }
    EXPECT_EQ(gedruckt, 2);
}

} // namespace

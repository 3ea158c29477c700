// The accessory-catalogue rule shared by the components: which catalogue orders the article,
// the programme the component carries, its assembly call and its one article position; the
// per-user differences as parameters.

#include "plugin_support.h"

#include "plugin/BrakvelAccessoryRule.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brakvel_da::ZubehoerRegel;
using brakvel_da::ZubehoerRegelAnwenden;

class AccessoryRule : public plugintest::PluginSceneTest {
protected:
    // A modular wardrobe of programme P with a door accessory component two levels below it.
    void SetUpScene(const std::string& programme = "VQ10") {
        wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
        Programme(wardrobe, programme);
        scene.defineFinish(programme, VI_KORPUS);
        scene.defineFinish(programme, VI_KORPUS_INNEN);
        wardrobe->AddString(VI_KORPUS, "weiss", true);
        wardrobe->AddString(VI_KORPUS_INNEN, "innen", true);
        CPO_ZR* module = scene.child(wardrobe, 33, 1, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        component = scene.child(module, 99, 2, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1);
        component->SetDim(400, 20, 1800);
        component->SetPos(5, 6, 7);
    }
    CPO_ZR* At(AufrufSlot slot) const {
        return component->CheckIfChildIsBorn(slot.main, slot.index);
    }

    CPO_ZR* wardrobe = nullptr;
    CPO_ZR* component = nullptr;
};

TEST_F(AccessoryRule, AccessoryArticleFromTheAccessoryCatalogue) {
    SetUpScene();
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "GRIFF7", "zubehoer",
              "Z-GRIFF7");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", "M9");

    const auto wahl = ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{});

    EXPECT_EQ(wahl.zubehoerArtikel, "Z-GRIFF7");
    EXPECT_EQ(wahl.modellNr, "M9");
    ASSERT_EQ(component->GetChildren().size(), 2u);
    CPO_ZR* call = At(AUFRUF_BG_ZUBEHOER_REGEL);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "GRIFF7");
    EXPECT_EQ(call->GetDimZ(), 1800);
    EXPECT_EQ(call->GetPosX(), 0);
    CPO_ZR* pos = At(AUFRUF_POS_ZUB1_TUER);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
    EXPECT_EQ(pos->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, ""), "M9Z-GRIFF7");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
    EXPECT_EQ(pos->GetDimX(), 400);
    for (const CPO_ZR* o : {component, pos}) {
        EXPECT_EQ(o->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(o->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
    }
    EXPECT_EQ(At(AUFRUF_POS_EIGENER_KATALOG), nullptr);
}

TEST_F(AccessoryRule, WithoutAnAccessoryArticleTheOwnCatalogueOrders) {
    SetUpScene();
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");

    ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{});

    // Set and removed again in the same recompute: the component reads its wardrobe's programme.
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(component->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
    EXPECT_EQ(component->GetStringGlobal(VAR_ZR_PROGRAMM_S, ""), "VQ10");
    EXPECT_EQ(At(AUFRUF_POS_ZUB1_TUER), nullptr);
    CPO_ZR* pos = At(AUFRUF_POS_EIGENER_KATALOG);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, ""), "weissGRIFF7");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1); // not written
    EXPECT_FALSE(pos->HasString(VAR_ZR_PROGRAMM_S));
}

TEST_F(AccessoryRule, ModelNumberAsTextPrefix) {
    for (const char* modelNumber : {"", "M9"}) {
        SetUpScene();
        platform::GetCatalog().Clear();
        scene.defineFinish("VQ10", VI_KORPUS);
        scene.defineFinish("VQ10", VI_KORPUS_INNEN);
        scene.progInfo("VQ10", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
        scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", modelNumber);
        const auto wahl = ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{});
        const std::string prefix = *modelNumber ? modelNumber : "weiss";
        EXPECT_EQ(wahl.textPraefix, prefix);
        EXPECT_EQ(At(AUFRUF_POS_EIGENER_KATALOG)->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, ""),
                  prefix + "GRIFF7");
    }
}

TEST_F(AccessoryRule, AnEmptyArticleMakesNoChildButStillDecides) {
    SetUpScene();
    component->AddString(VAR_ZR_PROGRAMM_S, "ZUB1", true);
    component->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, "ZUB1", true);
    ZubehoerRegelAnwenden(component, "", ZubehoerRegel{});
    EXPECT_TRUE(component->GetChildren().empty());
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(component->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
}

// The programme settings are looked up under the wardrobe's programme as stored.
TEST_F(AccessoryRule, ProgrammeAsStored) {
    SetUpScene("vq10");
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "GRIFF7", "zubehoer",
              "Z-GRIFF7");
    EXPECT_TRUE(
        ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{}).zubehoerArtikel.empty());
    scene.progInfo("vq10", GLOBAL_PROGRAMM, "ZUB1");
    EXPECT_EQ(ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{}).zubehoerArtikel,
              "Z-GRIFF7");
}

// The users' differences: the wardrobe light's slot and kinds without the Soll/Ist test, the
// interior light's position without 10513, and a user without the GLOBAL_PROGRAMM test.
TEST_F(AccessoryRule, PerUserDifferences) {
    SetUpScene();
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.progInfo("VQ10", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "L1", "zubehoer", "Z-L1");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", "M9");

    ZubehoerRegel light;
    light.zubehoerPosition = AUFRUF_POS_ZUB1_BELEUCHTUNG;
    light.zubehoerPositionArt = 1;
    light.eigenePositionArt = 0;
    light.sollIstTest = false;
    ZubehoerRegelAnwenden(component, "L1", light);
    CPO_ZR* pos = At(AUFRUF_POS_ZUB1_BELEUCHTUNG);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 1);
    EXPECT_EQ(pos->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, ""), "M9Z-L1");

    // Own catalogue: without the Soll/Ist test the prefix stays the carcass finish; the
    // alternative own article is the user's.
    const auto wahl = brakvel_da::ZubehoerWaehlen(component, "L2", light);
    EXPECT_EQ(wahl.textPraefix, "weiss");
    brakvel_da::ZubehoerPositionen(component, "L2", "L2ALT", wahl, light);
    CPO_ZR* own = At(AUFRUF_POS_EIGENER_KATALOG);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, ""), "weissL2ALT");
    EXPECT_EQ(own->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
    EXPECT_EQ(At(AUFRUF_BG_ZUBEHOER_REGEL)->GetStringLocal(VAR_ZR_BG_S, ""), "L2");

    ZubehoerRegel interior;
    interior.zubehoerPosition = AUFRUF_POS_ZUB1_INNENBELEUCHTUNG;
    interior.globalProgrammAufPosition = false;
    ZubehoerRegelAnwenden(component, "L1", interior);
    CPO_ZR* interiorPos = At(AUFRUF_POS_ZUB1_INNENBELEUCHTUNG);
    ASSERT_NE(interiorPos, nullptr);
    EXPECT_EQ(interiorPos->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    EXPECT_FALSE(interiorPos->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));

    ZubehoerRegel noGlobal;
    noGlobal.globalProgrammTest = false;
    const auto plain = ZubehoerRegelAnwenden(component, "L1", noGlobal);
    EXPECT_TRUE(plain.zubehoerArtikel.empty());
    EXPECT_EQ(plain.textPraefix, "M9");
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));
}

// Ruling: a child the controller does not give skips only that child's settings.
TEST_F(AccessoryRule, AMissingChildSkipsOnlyItself) {
    SetUpScene();
    platform::TestHooks::Get().nullSlots.insert(
        {component, AUFRUF_BG_ZUBEHOER_REGEL.main, AUFRUF_BG_ZUBEHOER_REGEL.index});
    ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{});
    EXPECT_EQ(At(AUFRUF_BG_ZUBEHOER_REGEL), nullptr);
    ASSERT_NE(At(AUFRUF_POS_EIGENER_KATALOG), nullptr);

    platform::TestHooks::Get().nullSlots.insert(
        {component, AUFRUF_POS_EIGENER_KATALOG.main, AUFRUF_POS_EIGENER_KATALOG.index});
    component->DeleteChild(At(AUFRUF_POS_EIGENER_KATALOG));
    ZubehoerRegelAnwenden(component, "GRIFF7", ZubehoerRegel{});
    EXPECT_TRUE(component->GetChildren().empty());
}

TEST_F(AccessoryRule, AComponentWithoutPlanningObject) {
    CPO_ZR* loose = CZrMc::CreateGenericObject(CLASSID_ZR_BG_AUFRUF, false);
    scene.mc().AddTopLevel(loose);
    CPO_ZR* part = scene.child(loose, 1, 1, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1);
    ASSERT_NE(part, nullptr);
    const auto wahl = ZubehoerRegelAnwenden(part, "GRIFF7", ZubehoerRegel{});
    EXPECT_TRUE(wahl.zubehoerArtikel.empty());
    EXPECT_NE(
        part->CheckIfChildIsBorn(AUFRUF_POS_EIGENER_KATALOG.main, AUFRUF_POS_EIGENER_KATALOG.index),
        nullptr);
    EXPECT_TRUE(ZubehoerRegelAnwenden(nullptr, "GRIFF7", ZubehoerRegel{}).textPraefix.empty());
}

} // namespace

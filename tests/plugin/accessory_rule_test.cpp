// The accessory-catalogue rule shared by the components: which catalogue orders the article,
// the programme the component carries, its assembly call and its one article position; the
// per-user differences as parameters.

#include "plugin_support.h"

#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelAccessoryCodes.h"
#include "plugin/BrakvelAccessoryRule.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brakvel_da::AccessoryRule;
using brakvel_da::ApplyAccessoryRule;

// Fixture for the accessory-catalogue tests; no test gets a scene for free, each calls SetUpScene
// itself, so it can choose the wardrobe's programme or, as AComponentWithoutPlanningObject does,
// build a scene with no wardrobe at all.
class AccessoryCatalogueRule : public plugintest::PluginSceneTest {
protected:
    // A modular wardrobe of programme P with a door accessory component two levels below it.
    void SetUpScene(const std::string& programme = "VQ10") {
        // The wardrobe is where the default rule reads the programme and the carcass finish; the
        // component sits two levels below it, under a module in slot 33.
        wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
        Programme(wardrobe, programme);
        // Both finishes are defined under the programme before the wardrobe gets its values;
        // "weiss" is what later appears as the own-catalogue text prefix when no model number
        // applies.
        scene.defineFinish(programme, VI_KORPUS);
        scene.defineFinish(programme, VI_KORPUS_INNEN);
        wardrobe->AddString(VI_KORPUS, "weiss", true);
        wardrobe->AddString(VI_KORPUS_INNEN, "innen", true);
        CPO_ZR* module = scene.child(wardrobe, 33, 1, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        component = scene.child(module, 99, 2, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1);
        // The tests check these values on the children: the assembly call takes the height 1800
        // but sits at x 0, and the article position takes the width 400.
        component->SetDim(400, 20, 1800);
        component->SetPos(5, 6, 7);
    }
    // Returns the component's child in the given slot, or null when the slot is empty, so tests
    // can check both presence and absence.
    CPO_ZR* At(ChildSlot slot) const {
        return component->CheckIfChildIsBorn(slot.main, slot.index);
    }

    CPO_ZR* wardrobe = nullptr;
    CPO_ZR* component = nullptr;
};

TEST_F(AccessoryCatalogueRule, AccessoryArticleFromTheAccessoryCatalogue) {
    SetUpScene();
    // VQ10 gets the accessory programme ZUB1 through GLOBAL_PROGRAMM; together with the
    // alternative article mapped for GRIFF7 below, this makes the accessory catalogue order the
    // article.
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "GRIFF7", "zubehoer",
              "Z-GRIFF7");
    // M9 becomes the position text's prefix, giving M9 followed by the accessory article,
    // "M9Z-GRIFF7".
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", "M9");

    const auto wahl = ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{});

    EXPECT_EQ(wahl.accessoryArticle, "Z-GRIFF7");
    EXPECT_EQ(wahl.modelNumber, "M9");
    // Only the assembly call and the accessory position are made; the own-catalogue position is
    // checked absent at the end.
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
    EXPECT_EQ(PosText(pos), "M9Z-GRIFF7");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    // With the default rule the accessory position's kind is 0; PerUserDifferences shows a rule
    // that writes 1 instead.
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
    EXPECT_EQ(pos->GetDimX(), 400);
    // The component and its position both carry ZUB1 locally, under both programme variables.
    for (const CPO_ZR* o : {component, pos}) {
        EXPECT_EQ(o->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(o->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
    }
    EXPECT_EQ(At(AUFRUF_POS_EIGENER_KATALOG), nullptr);
}

TEST_F(AccessoryCatalogueRule, WithoutAnAccessoryArticleTheOwnCatalogueOrders) {
    SetUpScene();
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");

    // The programme is set, but no alternative article is mapped for GRIFF7, so the accessory
    // article comes out empty and the own catalogue orders.
    ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{});

    // Set and removed again in the same recompute: the component reads its wardrobe's programme.
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(component->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
    // With no local value on the component, the global lookup reaches the wardrobe's VQ10.
    EXPECT_EQ(component->GetStringGlobal(VAR_ZR_PROGRAMM_S, ""), "VQ10");
    EXPECT_EQ(At(AUFRUF_POS_ZUB1_TUER), nullptr);
    CPO_ZR* pos = At(AUFRUF_POS_EIGENER_KATALOG);
    ASSERT_NE(pos, nullptr);
    // No model number is mapped, so the prefix falls back to the wardrobe's carcass finish:
    // "weiss" + "GRIFF7".
    EXPECT_EQ(PosText(pos), "weissGRIFF7");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1); // not written
    EXPECT_FALSE(pos->HasString(VAR_ZR_PROGRAMM_S));
}

TEST_F(AccessoryCatalogueRule, ModelNumberAsTextPrefix) {
    // Runs twice; each run builds a new scene and clears the catalogue, so no entry from the first
    // run reaches the second: "" gives "weissGRIFF7", and "M9" gives "M9GRIFF7".
    for (const char* modelNumber : {"", "M9"}) {
        SetUpScene();
        platform::GetCatalog().Clear();
        scene.defineFinish("VQ10", VI_KORPUS);
        scene.defineFinish("VQ10", VI_KORPUS_INNEN);
        // Only the Soll/Ist entry is set here, not GLOBAL_PROGRAMM, so there is never an accessory
        // article; the model number can still become the own catalogue's prefix.
        scene.progInfo("VQ10", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
        scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", modelNumber);
        const auto wahl = ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{});
        const std::string prefix = *modelNumber ? modelNumber : "weiss";
        EXPECT_EQ(wahl.textPrefix, prefix);
        EXPECT_EQ(PosText(At(AUFRUF_POS_EIGENER_KATALOG)), prefix + "GRIFF7");
    }
}

// Even without an article the rule still decides: it makes no children, yet it removes the
// programme variables left from before.
TEST_F(AccessoryCatalogueRule, AnEmptyArticleMakesNoChildButStillDecides) {
    SetUpScene();
    component->AddString(VAR_ZR_PROGRAMM_S, "ZUB1", true);
    component->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, "ZUB1", true);
    ApplyAccessoryRule(component, "", AccessoryRule{});
    EXPECT_TRUE(component->GetChildren().empty());
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(component->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
}

// The programme settings are looked up under the wardrobe's programme as stored.
TEST_F(AccessoryCatalogueRule, ProgrammeAsStored) {
    SetUpScene("vq10");
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "GRIFF7", "zubehoer",
              "Z-GRIFF7");
    EXPECT_TRUE(ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{}).accessoryArticle.empty());
    scene.progInfo("vq10", GLOBAL_PROGRAMM, "ZUB1");
    EXPECT_EQ(ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{}).accessoryArticle,
              "Z-GRIFF7");
}

// The users' differences: the wardrobe light's slot and kinds without the Soll/Ist test, the
// interior light's position without 10513, and a user without the GLOBAL_PROGRAMM test.
TEST_F(AccessoryCatalogueRule, PerUserDifferences) {
    SetUpScene();
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.progInfo("VQ10", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "L1", "zubehoer", "Z-L1");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innen", "M9");

    // This rule puts the lighting position in its own slot with kind 1 and the own position with
    // kind 0; with modelNumberPrefix off, the accessory position's text still starts with M9.
    AccessoryRule light;
    light.accessoryPosition = AUFRUF_POS_ZUB1_BELEUCHTUNG;
    light.accessoryPositionKind = 1;
    light.ownPositionKind = 0;
    light.modelNumberPrefix = false;
    ApplyAccessoryRule(component, "L1", light);
    CPO_ZR* pos = At(AUFRUF_POS_ZUB1_BELEUCHTUNG);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 1);
    EXPECT_EQ(PosText(pos), "M9Z-L1");

    // Own catalogue: without the Soll/Ist test the prefix stays the carcass finish; the
    // alternative own article is the user's.
    const auto wahl = brakvel_da::ChooseAccessory(component, "L2", light);
    EXPECT_EQ(wahl.textPrefix, "weiss");
    // The own position's text uses the alternative article L2ALT after the prefix, while the
    // assembly call keeps L2.
    brakvel_da::AccessoryPositions(component, "L2", "L2ALT", wahl, light);
    CPO_ZR* own = At(AUFRUF_POS_EIGENER_KATALOG);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(PosText(own), "weissL2ALT");
    EXPECT_EQ(own->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
    EXPECT_EQ(At(AUFRUF_BG_ZUBEHOER_REGEL)->GetStringLocal(VAR_ZR_BG_S, ""), "L2");

    AccessoryRule interior;
    interior.accessoryPosition = AUFRUF_POS_ZUB1_INNENBELEUCHTUNG;
    // The position gets ZUB1 as its programme but no global-programme variable.
    interior.globalProgrammeOnPosition = false;
    ApplyAccessoryRule(component, "L1", interior);
    CPO_ZR* interiorPos = At(AUFRUF_POS_ZUB1_INNENBELEUCHTUNG);
    ASSERT_NE(interiorPos, nullptr);
    EXPECT_EQ(interiorPos->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    EXPECT_FALSE(interiorPos->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));

    AccessoryRule noGlobal;
    // With the GLOBAL_PROGRAMM test off, that entry is ignored, so there is no accessory article
    // and the component's programme is removed; the Soll/Ist entry still gives the prefix M9.
    noGlobal.globalProgrammeTest = false;
    const auto plain = ApplyAccessoryRule(component, "L1", noGlobal);
    EXPECT_TRUE(plain.accessoryArticle.empty());
    EXPECT_EQ(plain.textPrefix, "M9");
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));
}

// Ruling: a child the controller does not give skips only that child's settings.
TEST_F(AccessoryCatalogueRule, AMissingChildSkipsOnlyItself) {
    SetUpScene();
    // The hook makes the controller give no child in this slot of this component; the own position
    // is still made.
    platform::TestHooks::Get().nullSlots.insert(
        {component, AUFRUF_BG_ZUBEHOER_REGEL.main, AUFRUF_BG_ZUBEHOER_REGEL.index});
    ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{});
    EXPECT_EQ(At(AUFRUF_BG_ZUBEHOER_REGEL), nullptr);
    ASSERT_NE(At(AUFRUF_POS_EIGENER_KATALOG), nullptr);

    // Both slots are now withheld and the position made before is deleted first, so an empty child
    // list shows that neither slot is filled again.
    platform::TestHooks::Get().nullSlots.insert(
        {component, AUFRUF_POS_EIGENER_KATALOG.main, AUFRUF_POS_EIGENER_KATALOG.index});
    component->DeleteChild(At(AUFRUF_POS_EIGENER_KATALOG));
    ApplyAccessoryRule(component, "GRIFF7", AccessoryRule{});
    EXPECT_TRUE(component->GetChildren().empty());
}

TEST_F(AccessoryCatalogueRule, AComponentWithoutPlanningObject) {
    // The part hangs under a top-level call object rather than a wardrobe; with nothing to read a
    // programme from, the rule still chooses the own catalogue and makes its position.
    CPO_ZR* loose = CZrMc::CreateGenericObject(CLASSID_ZR_BG_AUFRUF, false);
    scene.mc().AddTopLevel(loose);
    CPO_ZR* part = scene.child(loose, 1, 1, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1);
    ASSERT_NE(part, nullptr);
    const auto wahl = ApplyAccessoryRule(part, "GRIFF7", AccessoryRule{});
    EXPECT_TRUE(wahl.accessoryArticle.empty());
    EXPECT_NE(
        part->CheckIfChildIsBorn(AUFRUF_POS_EIGENER_KATALOG.main, AUFRUF_POS_EIGENER_KATALOG.index),
        nullptr);
    // A null component yields an empty choice rather than an error.
    EXPECT_TRUE(ApplyAccessoryRule(nullptr, "GRIFF7", AccessoryRule{}).textPrefix.empty());
}

} // namespace

// A component with a programme of its own (read on the component, after the stale accessory
// programme is dropped) and articles mapped for the two catalogues.
TEST_F(AccessoryCatalogueRule, ComponentProgrammeAndMappedArticles) {
    SetUpScene();
    // The module gets its own programme VQ50 and finish "eiche"; reading on the component makes
    // the rule use these instead of the wardrobe's VQ10 and "weiss".
    CPO_ZR* module = component->GetParentLO();
    Programme(module, "VQ50");
    scene.defineFinish("VQ50", VI_KORPUS);
    module->AddString(VI_KORPUS, "eiche", true);
    scene.progInfo("VQ50", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "L-W400", "zubehoer", "Z-L");
    AccessoryRule rule;
    rule.readOn = AccessoryRule::ReadOn::Component;
    rule.carcassFinishOn = AccessoryRule::ReadOn::Component;
    rule.keepOwnProgramme = true;
    // The mappers turn L into L-W400, which the alternative table maps to Z-L, and M into M-OWN
    // for the own catalogue.
    rule.accessoryArticle = [](const std::string& a) { return a + "-W400"; };
    rule.ownArticle = [](const std::string& a) { return a + "-OWN"; };

    // Left from an earlier recompute (the rule writes both): read so, the component's programme
    // would be "ZUB1".
    component->AddString(VAR_ZR_PROGRAMM_S, "ZUB1", true);
    component->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, "ZUB1", true);
    const auto chosen = ApplyAccessoryRule(component, "L", rule);
    EXPECT_EQ(chosen.accessoryArticle, "Z-L");
    EXPECT_EQ(chosen.article, "L-W400");
    // The stale ZUB1 is dropped before reading, so VQ50 is found; ZUB1 is then written again
    // because the accessory catalogue orders.
    EXPECT_EQ(component->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    EXPECT_EQ(At(AUFRUF_BG_ZUBEHOER_REGEL)->GetStringLocal(VAR_ZR_BG_S, ""), "L-W400");

    const auto own = ApplyAccessoryRule(component, "M", rule);
    EXPECT_TRUE(own.accessoryArticle.empty());
    EXPECT_EQ(own.article, "M-OWN");
    // The prefix is the module's "eiche", read through the component, followed by the mapped own
    // article.
    EXPECT_EQ(PosText(At(AUFRUF_POS_EIGENER_KATALOG)), "eicheM-OWN");
    EXPECT_FALSE(component->HasString(VAR_ZR_PROGRAMM_S));

    // Read on the owner, the wardrobe's programme has no accessory catalogue.
    rule.readOn = AccessoryRule::ReadOn::Owner;
    // The wardrobe's VQ10 has no GLOBAL_PROGRAMM entry in this test, so reading on the owner finds
    // no accessory article.
    EXPECT_TRUE(ApplyAccessoryRule(component, "L", rule).accessoryArticle.empty());
}

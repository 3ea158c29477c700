// The LED light panel of a module: its article by width, of glass behind a glass front, ordered
// from the own or the accessory catalogue, and the two combinations it reports.
#include "module_scene.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "modular_wardrobes/BrakvelModularComponentCodes.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelAccessoryCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

// The three child slots the tests read: the assembly call named by the width table, the position
// ordered from the own catalogue, and the position ordered from the accessory catalogue.
const ChildSlot kCall = AUFRUF_BG_ZUBEHOER_REGEL;
const ChildSlot kOwn = AUFRUF_POS_EIGENER_KATALOG;
const ChildSlot kAccessory = AUFRUF_POS_ZUB1_LICHTBLENDE;

class LedPanel : public ModuleScene {
protected:
    // A panel 600 x 500 x 20 at height 1800 in module 1 of a VQ30 wardrobe (or of the given
    // wardrobe), option "1"; the width tables name "LB60" and, of glass, "LBG60".
    CPO_ZR* Make(CPO_ZR* wardrobe = nullptr, const std::string& option = "1") {
        // A wardrobe that is passed in, such as the sliding-door wardrobe of the message test, is
        // reused. Otherwise a new one is built, 600 wide, with construction type "ct_schra_sts".
        po = wardrobe ? wardrobe : Wardrobe("VQ30", "ct_schra_sts", 0, 600, 600, 2200);
        // The interior finish "eiche" is the key of the accessory model-number row ("M12"). The
        // carcass finish "weiss" from Wardrobe prefixes the own position text, giving "weissLB60".
        scene.defineFinish("VQ30", VI_KORPUS_INNEN, 601);
        po->AddString(601, "eiche", true);
        // The module has index 1, so it is the first in its row; the sliding-door cases overwrite
        // the index after Make.
        module = scene.child(po, AUFRUF_MODUL.main, 1, 9200)
                     .dim(600, 600, 2200)
                     .key(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        module->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, 1, true);
        // The panel is made through the factory below the module, so its parents lead up to a
        // wardrobe; below a loose object it builds nothing.
        CPO_ZR* p =
            Library(module, CLASSID_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE, 40, 0, 600, 500, 20);
        // The panel's 1800 is the height against which the mirror inserts of the later cases sit
        // at 1830, 1890 and 1910.
        p->SetPos(0, 0, 1800);
        p->AddString(VAR_BRAKVEL_LED_LICHTBLENDE_S, option, true);
        // Both width rows cover 0 to 700, so the 600-wide panel takes "LB60", or "LBG60" behind
        // glass.
        Range("led_lichtblende", "LB60");
        Range("led_lichtblende_glas", "LBG60");
        return p;
    }
    void Range(const std::string& table, const std::string& value) {
        // The range row has an empty programme and empty b bounds, so only a, the width, selects
        // the value.
        scene.row("range2", {{"programme", ""},
                             {"name", table},
                             {"seq", "1"},
                             {"a_min", "0"},
                             {"a_max", "700"},
                             {"b_min", ""},
                             {"b_max", ""},
                             {"value", value}});
    }
    // An object with a contact box of key k over its whole size, beside the module.
    CPO_ZR* Contact(long k, long slot, double y, double z, double dy, double dz) {
        // The object stands beside the module at main 60. Its contact box has key k, so the
        // panel's volume probe finds it with that class.
        CPO_ZR* o = scene.child(po, 60, slot, 9600).dim(600, dy, dz).pos(0, y, z);
        CClPolygonHelper::MakeContactpolyQuader11(o, 0, 0, 0, 600, dy, dz, k, 63, false, false);
        return o;
    }
    static bool Picks(CPO_ZR* o) {
        // The pick box of the option variable is what offers the user the panel choice.
        for (const auto& b : o->GetPickBoxes())
            if (b.var == VAR_BRAKVEL_LED_LICHTBLENDE_S)
                return true;
        return false;
    }

    // Each Make overwrites po and module, so after a second Make these point at the newest
    // wardrobe and module.
    CPO_ZR* po = nullptr;
    CPO_ZR* module = nullptr;
};

TEST_F(LedPanel, OrdersThePanelOfItsWidthFromTheOwnCatalogue) {
    CPO_ZR* p = Make();
    p->Run();
    EXPECT_EQ(Assembly(p, kCall), "LB60");
    // The own position text is the carcass finish followed by the width article. No programme
    // variable is written when there is no accessory catalogue.
    EXPECT_EQ(PosText(p, kOwn), "weissLB60");
    EXPECT_EQ(At(p, kAccessory), nullptr);
    EXPECT_TRUE(Picks(p));
    EXPECT_FALSE(p->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_TRUE(p->ChildRunRequested());
}

TEST_F(LedPanel, BehindAGlassFrontThePanelIsOfGlass) {
    // Front type "GL" is declared as glass. The module's type is set after Make and before Run.
    scene.ctp(CTP_BRAKVEL_FRONT_TYP_HAT_GLAS_S, "GL", "", "JA");
    CPO_ZR* p = Make();
    module->AddString(VAR_BRAKVEL_MODUL_FRONT_TYP_S, "GL", true);
    p->Run();
    EXPECT_EQ(Assembly(p, kCall), "LBG60");

    // A sliding-door front before the panel decides, whatever the module's type says.
    CPO_ZR* front = Contact(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, 0, -30, 1790, 20, 40);
    front->F_SS(FN_BRAKVEL_BG_AP_FRONT_HAT_GLAS_S, "NEIN");
    p->Run();
    EXPECT_EQ(Assembly(p, kCall), "LB60");
    module->AddString(VAR_BRAKVEL_MODUL_FRONT_TYP_S, "X", true);
    front->F_SS(FN_BRAKVEL_BG_AP_FRONT_HAT_GLAS_S, "JA");
    p->Run();
    EXPECT_EQ(Assembly(p, kCall), "LBG60");
}

TEST_F(LedPanel, TheAccessoryCatalogueKeepsItsPositionOnEveryRecompute) {
    // VQ30 gets the global accessory programme "ZUB1". LB60 gets the accessory article "Z-LB", and
    // the finish "eiche" gets the model "M12". The accessory text is the model followed by the
    // article.
    scene.progInfo("VQ30", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "LB60", "zubehoer", "Z-LB");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
    CPO_ZR* p = Make();
    // Three recomputes must each give the same children and the same programme variables. A repeat
    // therefore neither drops the accessory position nor adds an own position.
    for (int pass = 0; pass < 3; ++pass) {
        scene.recompute(p);
        EXPECT_EQ(Assembly(p, kCall), "LB60") << pass;
        EXPECT_EQ(PosText(p, kAccessory), "M12Z-LB") << pass;
        EXPECT_EQ(PosKind(p, kAccessory), 0);
        EXPECT_EQ(At(p, kAccessory)->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(At(p, kAccessory)->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(p->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(At(p, kOwn), nullptr) << pass;
    }
}

TEST_F(LedPanel, AProgrammeTheRuleDidNotWriteIsThePanelsOwn) {
    scene.progInfo("VQ40", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "LB60", "zubehoer", "Z-LB");
    CPO_ZR* p = Make();
    // This is written before the first recompute, so the rule finds a programme it did not set.
    // VQ40 has no model row, so the text is the article alone.
    p->AddString(VAR_ZR_PROGRAMM_S, "VQ40", true); // the panel's own programme
    for (int pass = 1; pass <= 3; ++pass) {
        scene.recompute(p);
        EXPECT_EQ(PosText(p, kAccessory), "Z-LB") << pass;
        EXPECT_EQ(At(p, kOwn), nullptr) << pass;
    }

    // Without an accessory article the rule takes both programme variables away again.
    CPO_ZR* q = Make();
    scene.progInfo("VQ30", GLOBAL_PROGRAMM, "ZUB1");
    scene.row("range2", {{"programme", ""},
                         {"name", "led_lichtblende"},
                         {"seq", "2"},
                         {"a_min", "701"},
                         {"a_max", "900"},
                         {"b_min", ""},
                         {"b_max", ""},
                         {"value", "LB80"}});
    q->SetDimX(800);
    q->Run();
    EXPECT_EQ(PosText(q, kOwn), "weissLB80");
    EXPECT_FALSE(q->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(q->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
}

TEST_F(LedPanel, WithoutTheOptionNothingIsBuiltButTheChoiceIsOffered) {
    // An empty option builds no children and draws no message, even with a mirror insert "080"
    // just above.
    CPO_ZR* p = Make(nullptr, "");
    Contact(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, 1, 0, 1830, 500, 40)
        ->AddString(VAR_ZR_FI_CODE_S, "080", true);
    p->Run();
    EXPECT_TRUE(p->GetChildren().empty());
    EXPECT_TRUE(p->GetRedBoxEntries().empty());
    EXPECT_TRUE(Picks(p));
    EXPECT_TRUE(p->ChildRunRequested());

    // The pick boxes are cleared so that only this run's boxes count. With ZR_CFT "2" on the
    // wardrobe, none is added.
    po->F_SS(ZR_CFT, "2");
    p->GetPickBoxes().clear();
    p->Run();
    EXPECT_FALSE(Picks(p));
}

TEST_F(LedPanel, NoPanelInTheMiddleOfAThreeModuleSlidingDoorWardrobeWithTwoFronts) {
    struct Case {
        long count;
        long fronts;
        long index;
        long messages;
    };
    // Each case gives the module count, the number of front children, the module index and the
    // messages expected. Only 3 modules, 2 fronts and index 2 give the message.
    const Case cases[] = {{3, 2, 2, 1}, {3, 2, 1, 0}, {3, 3, 2, 0}, {4, 2, 2, 0}};
    for (const Case& c : cases) {
        CPO_ZR* sts = scene.addGeneric(CLASSID_BRAKVEL_MSCHRANK_STS_PO, true).dim(2000, 600, 2200);
        Programme(sts, "VQ30");
        sts->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, c.count, true);
        for (long f = 0; f < c.fronts; ++f)
            scene.child(sts, 70, f, 9700).key(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS);
        // Make builds the panel below this sliding-door wardrobe instead of a new generic
        // wardrobe.
        CPO_ZR* p = Make(sts);
        module->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, c.index, true);
        p->Run();
        EXPECT_EQ(Messages(p, "EbodenLedNichtEinsetzbar"), c.messages)
            << c.count << " " << c.fronts << " " << c.index;
    }
    // Any other wardrobe: no message.
    CPO_ZR* p = Make();
    module->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, 2, true);
    po->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, 3, true);
    scene.child(po, 70, 0, 9700).key(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS);
    scene.child(po, 70, 1, 9700).key(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS);
    p->Run();
    EXPECT_EQ(Messages(p, "EbodenLedNichtEinsetzbar"), 0);
}

TEST_F(LedPanel, NotTogetherWithAnInteriorMirrorAboveIt) {
    struct Case {
        const char* code;
        double z; // of the mirror insert
        long messages;
    };
    // Both "080" and "Z080" count as a mirror when close enough above; "999" does not, and at 1910
    // "080" is out of reach.
    const Case cases[] = {{"080", 1830, 1}, {"Z080", 1890, 1}, {"999", 1830, 0}, {"080", 1910, 0}};
    long slot = 0;
    for (const Case& c : cases) {
        CPO_ZR* p = Make();
        // Each case moves its wardrobe 3000 further along x and uses a new slot, keeping the cases
        // apart.
        po->SetPos(3000.0 * slot, 0, 0);
        Contact(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, ++slot, 0, c.z, 500, 40)
            ->AddString(VAR_ZR_FI_CODE_S, c.code, true);
        p->Run();
        EXPECT_EQ(Messages(p, "NichtInVerbindungMitInnenspiegel"), c.messages) << c.code << c.z;
    }
}

TEST_F(LedPanel, AMirrorFoundWithoutAnObjectBehindItsGuidIsSkipped) {
    CPO_ZR* p = Make();
    CPO_ZR* mirror = Contact(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, 1, 0, 1830, 500, 40);
    mirror->AddString(VAR_ZR_FI_CODE_S, "080", true);
    // A mirror whose GUID finds no object adds no message and does not stop the build.
    mirror->SetGUID(""); // the volume probe names it by a GUID that finds nothing
    p->Run();
    EXPECT_EQ(Messages(p, "NichtInVerbindungMitInnenspiegel"), 0);
    EXPECT_EQ(Assembly(p, kCall), "LB60");
    EXPECT_TRUE(p->ChildRunRequested());
}

TEST_F(LedPanel, WithoutAWardrobeItBuildsNothing) {
    // A generic parent with no wardrobe above it: the panel requests no child run.
    CPO_ZR* loose = scene.addGeneric(9300, false).dim(600, 600, 2000);
    CPO_ZR* p = Library(loose, CLASSID_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE, 40, 0, 600, 500, 20);
    p->AddString(VAR_BRAKVEL_LED_LICHTBLENDE_S, "1", true);
    p->Run();
    EXPECT_TRUE(p->GetChildren().empty());
    EXPECT_FALSE(p->ChildRunRequested());
}

TEST_F(LedPanel, AChildTheControllerDoesNotGiveIsLeftOut) {
    for (const ChildSlot slot : {kCall, kOwn}) {
        CPO_ZR* p = Make();
        NoChildAt(p, slot);
        p->Run();
        EXPECT_EQ(At(p, slot), nullptr);
        // Denying one slot leaves the other slot built and the child run still requested.
        EXPECT_NE(At(p, slot.main == kCall.main ? kOwn : kCall), nullptr) << slot.main;
        EXPECT_TRUE(p->ChildRunRequested()) << slot.main;
    }
}

} // namespace
} // namespace modultest

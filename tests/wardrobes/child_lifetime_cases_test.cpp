// Children a recompute no longer asks for go, and with them the articles they ordered: each case
// builds a piece through the plug-in's factory, recomputes it through the host, changes what the
// user or the catalogue chose and recomputes again.
#include "parts_scene.h"

#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelAccessoryCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <functional>
#include <vector>

namespace wardrobetest {
namespace {

class ChildLifetimeCases;

// What a case built: the object the host recomputes, the one holding the stale child and its
// slot, and the article text the stale child ordered.
struct Built {
    CPO_ZR* top = nullptr;
    CPO_ZR* holder = nullptr;
    ChildSlot slot;
    std::string article;
};

struct LifetimeCase {
    const char* name;
    std::function<Built(ChildLifetimeCases&)> build;
    std::function<void(ChildLifetimeCases&, Built&)> change;
};

void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

class ChildLifetimeCases : public PartsScene, public ::testing::WithParamInterface<LifetimeCase> {
public:
    // The cases' builders use the scene's helpers.
    using PartsScene::Generic;
    using PartsScene::Library;
    using PartsScene::Owner;
    using PartsScene::Part;
    using PartsScene::Platform;
    using PartsScene::scene;

    // A wardrobe of programme MEVR with a cornice strip and its light choosing LED1.
    Built Light(ChildSlot slot, const std::string& article) {
        po = Owner("MEVR");
        scene.defineFinish("MEVR", VI_KRANZ_TYP, 546);
        po->AddString(546, "kranzleiste", true);
        light = Part(po, CLASSID_BRAKVEL_CL_BELEUCHTUNG, AUFRUF_BELEUCHTUNG.main,
                     AUFRUF_BELEUCHTUNG.index);
        light->SetDim(800, 580, 2200);
        light->AddString(VAR_BRAKVEL_BELEUCHTUNG_S, "LED1", true);
        return {po, light, slot, article};
    }
    // The accessory catalogue orders LED1 as Z-LED1.
    void AccessoryCatalogue() {
        scene.progInfo("MEVR", GLOBAL_PROGRAMM, "ZUB1");
        scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "LED1", "zubehoer",
                  "Z-LED1");
    }
    // The texts of every article position in the scene.
    std::vector<std::string> Ordered() {
        std::vector<std::string> texts;
        for (CPO_ZR* top : scene.mc().GetTopLevel())
            for (CPO_ZR* o : host::HostScene::Subtree(top))
                if (o->GetClassId() == CLASSID_ZR_ARTIKELPOSITION)
                    texts.push_back(PosText(o));
        return texts;
    }

    CPO_ZR* po = nullptr;
    CPO_ZR* light = nullptr;
};

TEST_P(ChildLifetimeCases, TheStaleChildGoesAndItsArticleIsNoLongerOrdered) {
    const LifetimeCase& c = GetParam();
    Built b = c.build(*this);
    FinishCatalogue();
    Recompute(b.top);
    ASSERT_NE(At(b.holder, b.slot), nullptr);
    EXPECT_EQ(Count(Ordered(), b.article), 1) << ::testing::PrintToString(Ordered());

    c.change(*this, b);
    FinishCatalogue();
    Recompute(b.top);
    EXPECT_EQ(At(b.holder, b.slot), nullptr);
    EXPECT_EQ(Count(Ordered(), b.article), 0) << ::testing::PrintToString(Ordered());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildLifetimeCases,
    ::testing::Values(
        // The light is ordered from the accessory catalogue once it has the light: the position
        // in the own catalogue goes.
        LifetimeCase{
            "LightAfterACatalogueSwitch",
            [](ChildLifetimeCases& f) { return f.Light(AUFRUF_POS_EIGENER_KATALOG, "weissLED1"); },
            [](ChildLifetimeCases& f, Built&) { f.AccessoryCatalogue(); }},
        LifetimeCase{
            "LightTakenAway",
            [](ChildLifetimeCases& f) { return f.Light(AUFRUF_POS_EIGENER_KATALOG, "weissLED1"); },
            [](ChildLifetimeCases& f, Built&) {
                f.light->AddString(VAR_BRAKVEL_BELEUCHTUNG_S, "", true);
            }},
        // The accessory rule orders from its other slot once the user picks a light the
        // accessory catalogue does not have: the accessory position goes.
        LifetimeCase{"AccessoryRuleOtherSlot",
                     [](ChildLifetimeCases& f) {
                         Built b = f.Light(AUFRUF_POS_ZUB1_BELEUCHTUNG, "Z-LED1");
                         f.AccessoryCatalogue();
                         return b;
                     },
                     [](ChildLifetimeCases& f, Built&) {
                         f.light->AddString(VAR_BRAKVEL_BELEUCHTUNG_S, "LED2", true);
                     }},
        // A frame 6 mm narrower than the standard width orders a shortening surcharge; back at
        // the standard width it does not.
        LifetimeCase{"FrameBackToTheStandardSize",
                     [](ChildLifetimeCases& f) {
                         f.po = f.Owner("MEVR", 994, 600, 2000);
                         f.po->AddDouble(VAR_ZR_DX_STANDARD_D, 1000, true);
                         f.po->AddDouble(VAR_ZR_DY_STANDARD_D, 600, true);
                         f.po->AddDouble(VAR_ZR_DZ_STANDARD_D, 2000, true);
                         CPO_ZR* call =
                             f.Platform(f.po, AUFRUF_BG_PP_KRANZ.main, AUFRUF_BG_PP_KRANZ.index);
                         CPO_ZR* frame = f.Part(call, CLASSID_BRAKVEL_CL_PPRAHMEN);
                         frame->SetDim(1064, 600, 2040);
                         frame->AddString(VAR_ZR_TEIL_BG_S, "_pprahmen", true);
                         f.scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S, "proginfo",
                                     "_pprahmen", "K-DX");
                         f.scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "MEVR", "ON");
                         return Built{f.po, frame, AUFRUF_POS_PP_KUERZUNG_DX, "weissK-DX"};
                     },
                     [](ChildLifetimeCases& f, Built&) { f.po->SetDimX(1000); }},
        // A free left end of a corner wardrobe is charged an end panel; a wardrobe arriving there
        // takes the charge away.
        LifetimeCase{
            "CornerEndPanelAfterANeighbourArrives",
            [](ChildLifetimeCases& f) {
                CPO_ZR* corner = f.Library(CLASSID_BRAKVEL_ECKSCHRANK_PO, 0, 1200, 1200, 2200);
                corner->AddString(VAR_ZR_PROGRAMM_S, "VQ10", true);
                corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_eck");
                for (const auto& [n, value] :
                     {std::pair<long, const char*>{VI_KORPUS, "weiss"}, {VI_AUSF_511, "eiche"}}) {
                    f.scene.defineFinishValue("VQ10", n, value, "");
                    corner->AddString(n, value, true);
                }
                f.scene.ctp(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_S, "ct_eck", "0", "DF");
                f.scene.ctp(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_RE_S, "ct_eck", "0", "S2-4");
                f.scene.ctp(CTP_BRAKVEL_ECKSCHRANK_ABSCHLUSSEITEN_ERZEUGEN_S, "ct_eck",
                            "progschalter", "abschlusseiten_lire_1");
                f.scene.ctp(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, "H1", "eiche", "AS1");
                return Built{corner, corner, AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI, "weissAS1"};
            },
            [](ChildLifetimeCases& f, Built&) {
                f.Generic(CLASSID_BRAKVEL_GA_SCHRA_PO, -1000, 1000, 1200, 2200);
            }},
        // A bed side orders the option chosen on it; the option cleared, it orders nothing.
        LifetimeCase{"BedSideOptionCleared",
                     [](ChildLifetimeCases& f) {
                         f.po = f.Owner("BT10", 1600, 2100, 900, CLASSID_BRAKVEL_BETT_PO);
                         CPO_ZR* side = f.Part(f.po, CLASSID_BRAKVEL_BETT_CL_BETTSEITE, 1, 0);
                         side->SetDim(2000, 1800, 250);
                         side->AddString(VAR_ZR_TEIL_BG_S, "seite_li", true);
                         side->AddString(VAR_BRAKVEL_BETTSEITE_OPTION_S, "led", true);
                         return Built{f.po, side, AUFRUF_POS_BETTSEITE_OPTION, "weissled"};
                     },
                     [](ChildLifetimeCases&, Built& b) {
                         b.holder->AddString(VAR_BRAKVEL_BETTSEITE_OPTION_S, "", true);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wardrobetest

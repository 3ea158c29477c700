// The interior light of a module: its clickable light code, the article by width or by its own
// code, and its order from the programme's own catalogue or the accessory catalogue.
#include "module_scene.h"

#include "ZrCatalogTools/Catalog.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelAccessoryCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

const ChildSlot kCall = AUFRUF_BG_ZUBEHOER_REGEL;
const ChildSlot kOwn = AUFRUF_POS_EIGENER_KATALOG;
const ChildSlot kAccessory = AUFRUF_POS_ZUB1_INNENBELEUCHTUNG;

class InteriorLight : public ModuleScene {
protected:
    // A light choosing code, 600 wide, below a module of a VQ10 wardrobe whose interior finish
    // 501 (string variable 601) is "eiche"; the width table "innenbel" names "IB60" up to 700 mm.
    CPO_ZR* Make(const std::string& code) {
        po = Wardrobe("VQ10", "ct_schra_dt");
        scene.defineFinish("VQ10", VI_KORPUS_INNEN, 601);
        po->AddString(601, "eiche", true);
        CPO_ZR* module = scene.child(po, AUFRUF_MODUL.main, 1, 9200).dim(600, 600, 2200);
        Range("innenbel", "IB60");
        CPO_ZR* l =
            Library(module, CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG, 40, 0, 600, 550, 30);
        l->AddString(VAR_BRAKVEL_INNENBEL_S, code, true);
        return l;
    }
    // A row of a two-range table for widths up to 700 mm.
    void Range(const std::string& table, const std::string& value) {
        scene.row("range2", {{"programme", ""},
                             {"name", table},
                             {"seq", "1"},
                             {"a_min", "0"},
                             {"a_max", "700"},
                             {"b_min", ""},
                             {"b_max", ""},
                             {"value", value}});
    }
    // The accessory catalogue: GLOBAL_PROGRAMM "ZUB1", the light "LX" as "ZA1" by width, its
    // accessory article "Z-777" and the model number "M12" of the interior finish.
    void AccessoryCatalogue(bool withArticle = true) {
        scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
        Range("LX", "ZA1");
        if (withArticle)
            scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "ZA1", "zubehoer",
                      "Z-777");
        scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
    }
    static const platform::PickBox* PickBox(CPO_ZR* o) {
        for (const auto& b : o->GetPickBoxes())
            if (b.var == VAR_BRAKVEL_INNENBEL_S)
                return &b;
        return nullptr;
    }

    CPO_ZR* po = nullptr;
};

TEST_F(InteriorLight, TheWidthTableNamesTheArticleOfTheOwnCatalogue) {
    CPO_ZR* l = Make("LX");
    l->Run();

    const platform::PickBox* box = PickBox(l);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box[3], 600);
    EXPECT_EQ(box->box[4], 550);
    EXPECT_EQ(box->box[5], 30);
    EXPECT_EQ(Assembly(l, kCall), "IB60");
    EXPECT_EQ(At(l, kCall)->GetDimX(), 600);
    EXPECT_EQ(PosText(l, kOwn), "weissIB60");
    EXPECT_EQ(At(l, kOwn)->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(PosKind(l, kOwn), -1);
    EXPECT_EQ(At(l, kAccessory), nullptr);
    EXPECT_FALSE(l->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_TRUE(l->ChildRunRequested());
}

TEST_F(InteriorLight, AnEmptyCodeOffersThePropertyButBuildsNothing) {
    CPO_ZR* l = Make("");
    l->Run();
    EXPECT_NE(PickBox(l), nullptr);
    EXPECT_EQ(At(l, kCall), nullptr);
    EXPECT_EQ(At(l, kOwn), nullptr);
    EXPECT_TRUE(l->ChildRunRequested());
}

TEST_F(InteriorLight, SomeCodesAreOrderedUnderTheirOwnCode) {
    for (const std::string code : {"264", "106", "016", "006", "160"}) {
        SCOPED_TRACE(code);
        CPO_ZR* l = Make(code);
        Range(code, "NICHT");
        l->Run();
        EXPECT_EQ(Assembly(l, kCall), code);
        EXPECT_EQ(PosText(l, kOwn), "weiss" + code);
    }
}

// The accessory catalogue orders the light under its model number; the position carries the
// accessory programme as its programme only, and the light keeps it over later recomputes.
TEST_F(InteriorLight, TheAccessoryCatalogueOrdersTheLightWhenItHasIt) {
    AccessoryCatalogue();
    CPO_ZR* l = Make("LX");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        l->Run();
        EXPECT_EQ(Assembly(l, kCall), "ZA1");
        EXPECT_EQ(PosText(l, kAccessory), "M12Z-777");
        EXPECT_EQ(PosKind(l, kAccessory), 0);
        EXPECT_EQ(At(l, kAccessory)->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        EXPECT_EQ(At(l, kAccessory)->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_FALSE(At(l, kAccessory)->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
        EXPECT_EQ(l->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(l->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(At(l, kOwn), nullptr);
    }
}

TEST_F(InteriorLight, WithoutAnAccessoryArticleTheOwnCatalogueOrders) {
    AccessoryCatalogue(false);
    CPO_ZR* l = Make("LX");
    l->Run();
    EXPECT_FALSE(l->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(l->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));
    EXPECT_EQ(Assembly(l, kCall), "IB60");
    EXPECT_EQ(PosText(l, kOwn), "weissIB60");
    EXPECT_EQ(At(l, kAccessory), nullptr);
}

// The Soll/Ist setting starts the own-catalogue text with the model number, when there is one.
TEST_F(InteriorLight, TheSollIstSettingStartsTheTextWithTheModelNumber) {
    scene.progInfo("VQ10", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
    CPO_ZR* l = Make("LX");
    l->Run();
    EXPECT_EQ(PosText(l, kOwn), "weissIB60");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
    l->Run();
    EXPECT_EQ(PosText(l, kOwn), "M12IB60");
}

// The programme the light orders under: one its accessory rule wrote (10513 set with it) is
// dropped before the lookups, one of its own (no 10513) is read from the first recompute on.
TEST_F(InteriorLight, OnlyTheProgrammeItsAccessoryRuleWroteIsDropped) {
    scene.progInfo("VQ20", GLOBAL_PROGRAMM, "ZUB1");
    Range("LX", "ZA1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "ZA1", "zubehoer", "Z-777");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
    const struct {
        const char* fall;
        const char* programm;
        const char* global; // empty: 10513 not set
        const char* accessory;
        const char* own;
    } faelle[] = {
        {"own programme", "VQ20", "", "M12Z-777", "<none>"},
        {"written by the rule", "VQ20", "VQ20", "<none>", "weissIB60"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        CPO_ZR* l = Make("LX");
        l->AddString(VAR_ZR_PROGRAMM_S, f.programm, true);
        if (*f.global)
            l->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, f.global, true);
        l->Run();
        EXPECT_EQ(PosText(l, kAccessory), f.accessory);
        EXPECT_EQ(PosText(l, kOwn), f.own);
    }
}

// A light that carries a programme of its own orders under it on every recompute, though the
// accessory rule writes its own programme over the light's each time.
TEST_F(InteriorLight, ALightsOwnProgrammeHoldsOnEveryRecompute) {
    scene.progInfo("VQ20", GLOBAL_PROGRAMM, "ZUB1");
    Range("LX", "ZA1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "ZA1", "zubehoer", "Z-777");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
    CPO_ZR* l = Make("LX");
    l->AddString(VAR_ZR_PROGRAMM_S, "VQ20", true);
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        scene.recompute(l);
        EXPECT_EQ(PosText(l, kAccessory), "M12Z-777");
        EXPECT_EQ(At(l, kOwn), nullptr);
        EXPECT_EQ(l->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
    }
    // A programme the user gives the light later is its own from then on.
    l->AddString(VAR_ZR_PROGRAMM_S, "VQ10", true);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        scene.recompute(l);
        EXPECT_EQ(PosText(l, kOwn), "weissIB60");
        EXPECT_EQ(At(l, kAccessory), nullptr);
    }
}

// Without a wardrobe above it the light has no interior finish to read: it builds nothing.
TEST_F(InteriorLight, WithoutAWardrobeTheLightBuildsNothing) {
    CPO_ZR* call = scene.addGeneric(CLASSID_ZR_BG_AUFRUF, false);
    CPO_ZR* l = Library(call, CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG, 40, 0, 600, 550, 30);
    ASSERT_NE(l, nullptr);
    l->AddString(VAR_BRAKVEL_INNENBEL_S, "264", true);
    l->Run();
    EXPECT_TRUE(l->GetChildren().empty());
    EXPECT_FALSE(l->ChildRunRequested());
}

TEST_F(InteriorLight, AMissingChildSkipsOnlyItself) {
    CPO_ZR* l = Make("LX");
    NoChildAt(l, kCall);
    l->Run();
    EXPECT_EQ(At(l, kCall), nullptr);
    EXPECT_EQ(PosText(l, kOwn), "weissIB60");
    EXPECT_TRUE(l->ChildRunRequested());
}

// Through the host: a module assembly builds the light, which the host then recomputes.
TEST_F(InteriorLight, TheHostBuildsAndRecomputesTheLightOfAModuleAssembly) {
    po = Wardrobe("VQ10", "ct_schra_dt");
    Range("innenbel", "IB60");
    scene.row("assembly_item",
              {{"assembly", "innen_600"},
               {"seq", "1"},
               {"class_id", std::to_string(CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG)},
               {"name", "brakvel"},
               {"main_key", "40"},
               {"index_key", "0"},
               {"dx", "DX"},
               {"dy", "DY - 50"},
               {"dz", "30"},
               {"px", "0"},
               {"py", "0"},
               {"pz", "DZ - 30"},
               {"rz", "0"},
               {"sub_assembly", ""}});
    scene.row("assembly_item_value", {{"assembly", "innen_600"},
                                      {"seq", "1"},
                                      {"kind", "S"},
                                      {"id_or_name", std::to_string(VAR_BRAKVEL_INNENBEL_S)},
                                      {"value", "LX"}});
    CPO_ZR* call = scene.child(po, 40, 0, CLASSID_ZR_BG_AUFRUF)
                       .dim(600, 600, 2200)
                       .str(VAR_ZR_BG_S, "innen_600");
    scene.pass(3);

    CPO_ZR* l = call->CheckIfChildIsBorn(40, 0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetTypeText(), "C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG");
    EXPECT_EQ(Assembly(l, kCall), "IB60");
    EXPECT_EQ(PosText(l, kOwn), "weissIB60");
    EXPECT_NE(PickBox(l), nullptr);
}

} // namespace
} // namespace modultest

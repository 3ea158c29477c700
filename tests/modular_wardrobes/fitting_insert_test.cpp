// The fitting insert in a module: the in-module checks, its assembly name, the drawer-insert
// cover, the depth of a 540 mm shelf, its article against the Soll/Ist target, the shortening
// of extra shelves, and the middle-side, laundry-shelf and mirror messages.
#include "module_scene.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrSceneLib/TestHooks.h"
#include "modular_wardrobes/BrakvelModularComponentCodes.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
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

// Drives fitting inserts built in module 1 of a wardrobe through Run or scene.recompute, then
// checks what each leaves behind. It checks the assembly named in the standard call, the article
// positions in the own, accessory and shortening slots, the red-box messages, and the features
// written onto the insert, the interior and the wardrobe. The fixture keeps wardrobe, module and
// interior in fields and reuses them across Make calls until a test clears po or interior, so
// several inserts can share one interior and see each other. Table rows are set through scene.ctp,
// scene.row and scene.progInfo before the insert runs.
const ChildSlot kOwn = AUFRUF_POS_FITTING;
// In the tests below, an insert that fills this slot leaves kOwn empty wherever both are checked.
const ChildSlot kAccessory = AUFRUF_POS_FITTING_ZUB1;

// Fixture whose Make lazily creates the wardrobe, module and interior on first use; Contact adds
// neighbouring boxes with contact polygons under the wardrobe.
class FittingInsert : public ModuleScene {
protected:
    // An insert of code code and type type, w x d x h at height z in module 1 of a VQ10
    // wardrobe (1000 x 600 x 2200) of construction type ct; its article "EB".
    CPO_ZR* Make(const std::string& code = "062", double w = 800, double d = 540, double h = 20,
                 double z = 0, const std::string& ct = "ct_schra_dt") {
        // A null po means a fresh wardrobe, and interior is dropped with it because module and
        // interior must then be rebuilt under the new wardrobe.
        if (!po) {
            po = Wardrobe("VQ10", ct);
            interior = nullptr;
        }
        // Module and interior are rebuilt whenever interior is null, so a test that clears only
        // interior gets a new module under the kept wardrobe.
        if (!interior) {
            module = scene.child(po, AUFRUF_MODUL.main, 1, 9200)
                         .dim(1000, 600, 2200)
                         .key(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK)
                         .lng(VAR_BRAKVEL_MODUL_INDEX_L, 1);
            // The interior's part name "innen_x" is the key that later ctp rows are looked up
            // under, such as the EB_INNEN call and the alternative articles.
            interior = scene.child(module, 30, 0, 9300)
                           .dim(1000, 600, 2200)
                           .key(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG)
                           .str(VAR_ZR_TEIL_BG_S, "innen_x");
        }
        // The pre-increment gives every insert made in one test its own child index, starting at
        // 1.
        CPO_ZR* i =
            Library(interior, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK, 200, ++n, w, d, h);
        i->SetPos(0, 0, z);
        i->AddString(VAR_ZR_BG_S, "EB", true);
        // Code and type get the same string, so one argument decides both the article text
        // ("weiss" + code) and the type-driven checks.
        i->AddString(VAR_ZR_FI_CODE_S, code, true);
        i->AddString(VAR_ZR_FI_TYP_S, code, true);
        return i;
    }
    // Adds a box child of the wardrobe at (x, y, z), sized dx x dy x dz, carrying a contact
    // polygon of class k; the middle-side and mirror checks below rely on these boxes.
    CPO_ZR* Contact(long k, double x, double y, double z, double dx, double dy, double dz) {
        CPO_ZR* o = scene.child(po, 60, ++n, 9600).dim(dx, dy, dz).pos(x, y, z);
        CClPolygonHelper::MakeContactpolyQuader11(o, 0, 0, 0, dx, dy, dz, k, 63, false, false);
        return o;
    }

    // Shared scene objects: a loop sets po or interior to null for an independent wardrobe per
    // case; otherwise later inserts join the earlier ones.
    CPO_ZR* po = nullptr;
    CPO_ZR* module = nullptr;
    CPO_ZR* interior = nullptr;
    // Running child index for Make and Contact; it is never reset, so indices stay distinct across
    // loop cases too.
    long n = 0;
};

TEST_F(FittingInsert, OrdersItsCodeUnderItsArticlesAssembly) {
    CPO_ZR* i = Make("062", 800, 500, 300);
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "EB");
    // The text is the finish prefix "weiss" followed by the code; kind 1 here, against -1 for the
    // shortening position further down.
    EXPECT_EQ(PosText(i, kOwn), "weiss062");
    EXPECT_EQ(PosKind(i, kOwn), 1);
    // The position carries the insert's depth d (500), not Make's default 540.
    EXPECT_DOUBLE_EQ(At(i, kOwn)->GetDoubleLocalTemp(TMP_ZR_POS_DY_D, 0), 500);
    EXPECT_EQ(At(i, kAccessory), nullptr);
    EXPECT_TRUE(i->GetRedBoxEntries().empty());
    EXPECT_TRUE(i->ChildRunRequested());
}

TEST_F(FittingInsert, InModuleChecks) {
    // Rows the ban checks read: a range2 entry for sts_breite with every bound empty and value
    // "S1", and ban rows for s70 and d70 under "S1_1".
    scene.row("range2", {{"programme", ""},
                         {"name", "sts_breite"},
                         {"seq", "1"},
                         {"a_min", ""},
                         {"a_max", ""},
                         {"b_min", ""},
                         {"b_max", ""},
                         {"value", "S1"}});
    scene.ctp(CTP_BRAKVEL_STS_IM_MODUL_NICHT_ERLAUBT_S, "s70", "S1_1", "x");
    scene.ctp(CTP_BRAKVEL_DT_IM_MODUL_NICHT_ERLAUBT_S, "d70", "S1_1", "x");
    struct Case {
        const char* type;
        const char* ct;
        double z;
        long lire;
        bool led;
        const char* message; // "" for none
    };
    // Type 054 is refused at z 200.5 but accepted at 200 and, with lire set, at 300; s70 is
    // refused only under ct_schra_sts; d70 is refused, with its own message, only when the
    // wardrobe carries the LED string.
    const Case cases[] = {{"054", "ct_schra_dt", 200.5, 0, false, "ImModulNichtMoeglich"},
                          {"054", "ct_schra_dt", 200, 0, false, ""},
                          {"054", "ct_schra_dt", 300, 1, false, ""},
                          {"s70", "ct_schra_sts", 0, 0, false, "ImModulNichtMoeglich"},
                          {"s70", "ct_schra_dt", 0, 0, false, ""},
                          {"d70", "ct_schra_dt", 0, 0, true, "ImModulNichtMoeglich104"},
                          {"d70", "ct_schra_dt", 0, 0, false, ""}};
    for (const Case& c : cases) {
        // A fresh wardrobe per case, so the LED string and construction type of one case cannot
        // leak into the next.
        po = nullptr;
        interior = nullptr;
        CPO_ZR* i = Make(c.type, 800, 500, 300, c.z, c.ct);
        i->F_SL(FN_BRAKVEL_FI_TYPE_LIRE_L, c.lire);
        if (c.led)
            po->AddString(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "LED", true);
        i->Run();
        const auto& list = i->GetRedBoxEntries();
        // Only the first red-box entry is compared; an empty list counts as the message "".
        EXPECT_EQ(list.empty() ? "" : list[0], std::string(c.message)) << c.type << " " << c.z;
    }
    // In the modular hinged-door wardrobe a sliding-door module ban needs the hinged-door one.
    CPO_ZR* mschrank = scene.addGeneric(CLASSID_BRAKVEL_MSCHRANK_PO, true).dim(1000, 600, 2200);
    Programme(mschrank, "VQ10");
    mschrank->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_sts");
    // Make builds its module and interior under this wardrobe because po is set and interior is
    // cleared.
    po = mschrank;
    interior = nullptr;
    CPO_ZR* i = Make("s70", 800, 500, 300);
    i->Run();
    // Same s70 code and ct_schra_sts as the refused case above, yet no ImModulNichtMoeglich
    // message appears here.
    EXPECT_EQ(Messages(i, "ImModulNichtMoeglich"), 0);
}

TEST_F(FittingInsert, AssemblyNamesOfTurnedAndTwoSidedInserts) {
    struct Case {
        long drehbar;
        long lire;
        const char* ct;
        long typeGroup;
        double masterX; // < 0: no master insert
        const char* side;
        const char* name;
    };
    // drehbar 1 gives "_li" under the slanted construction type or type group 471, "_re"
    // otherwise. With lire 1, a master at x 1.5 gives "_R", and one at 1.0 or none gives "_L". A
    // side string wins over lire, and with neither the name stays "EB".
    const Case cases[] = {{1, 0, "ct_schra_bb_schraeg_li", 0, 0, "", "EB_li"},
                          {1, 0, "ct_schra_dt", 471, 0, "", "EB_li"},
                          {1, 0, "ct_schra_dt", 0, 0, "", "EB_re"},
                          {0, 1, "ct_schra_dt", 0, 1.5, "", "EB_R"},
                          {0, 1, "ct_schra_dt", 0, 1.0, "", "EB_L"},
                          {0, 1, "ct_schra_dt", 0, -1, "", "EB_L"},
                          {0, 1, "ct_schra_dt", 0, 1.5, "_li", "EB_li"},
                          {0, 0, "ct_schra_dt", 0, 1.5, "_li", "EB"}};
    for (const Case& c : cases) {
        po = nullptr;
        interior = nullptr;
        // The hook makes the master lookup return null for the masterX < 0 case; it is reset after
        // the loop so later tests see the real master.
        platform::TestHooks::Get().nullFittingMaster = c.masterX < 0;
        CPO_ZR* i = Make("100", 800, 500, 300, 0, c.ct);
        po->AddLong(VAR_ZR_TYPGRUPPE_L, c.typeGroup, true);
        i->F_SL(FN_BRAKVEL_FI_TYPE_DREHBAR_L, c.drehbar);
        i->F_SL(FN_BRAKVEL_FI_TYPE_LIRE_L, c.lire);
        i->AddString(VAR_BRAKVEL_FI_SEITE_S, c.side, true);
        // The master shares the insert's child index n and is linked explicitly, not found by
        // position.
        CPO_ZR* master = scene.child(po, 70, n, 9700).pos(c.masterX, 0, 0);
        scene.mc().LinkFittingMaster(i, master);
        i->Run();
        EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), c.name) << c.ct << " " << c.masterX;
        EXPECT_TRUE(i->ChildRunRequested());
    }
    platform::TestHooks::Get().nullFittingMaster = false;

    // The interior names the call itself; a right-hand shelf in a deep wardrobe.
    scene.ctp(CTP_BRAKVEL_BG_FITTING_AUFRUF_LIRE_S, "100", "innen_x", "EB_INNEN");
    CPO_ZR* i = Make("100", 800, 500, 300);
    i->Run();
    EXPECT_EQ(Assembly(i, AUFRUF_BG_STANDARD), "EB_INNEN");
    // Made under the same interior because po and interior are kept; its own assembly "290"
    // replaces Make's "EB".
    CPO_ZR* shelf = Make("290", 800, 500, 300);
    shelf->AddString(VAR_ZR_BG_S, "290", true);
    // ZR_CFT_CR 550 gives "290_re" and 600 gives plain "290"; Run is repeated on the same insert,
    // so the name is recomputed each time.
    po->F_SD(ZR_CFT_CR, 550.0);
    shelf->Run();
    EXPECT_EQ(Assembly(shelf, AUFRUF_BG_STANDARD), "290_re");
    po->F_SD(ZR_CFT_CR, 600.0);
    shelf->Run();
    EXPECT_EQ(Assembly(shelf, AUFRUF_BG_STANDARD), "290");
}

TEST_F(FittingInsert, ADrawerInsertIsCoveredUnlessAnotherInsertStandsOnIt) {
    // Three inserts at z 0, 200 and 400, each 200 high, so each stands directly on the one below.
    CPO_ZR* lower = Make("062", 800, 500, 200, 0);
    CPO_ZR* upper = Make("062", 800, 500, 200, 200);
    CPO_ZR* other = Make("100", 800, 500, 200, 400);
    for (int pass = 0; pass < 2; ++pass)
        for (CPO_ZR* i : {lower, upper, other})
            i->Run();
    // Both 062 inserts get "ohne_dpl", since another insert stands on each; the 100 insert gets no
    // suffix feature at all.
    EXPECT_EQ(lower->F_GS(FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S, "?"), "ohne_dpl");
    EXPECT_EQ(upper->F_GS(FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S, "?"), "ohne_dpl");
    EXPECT_FALSE(other->HasLocalFeature(FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S));
    // The others end at z 400 + 200 = 600, so this 067 at 1000 has nothing on it and gets
    // "mit_dpl".
    CPO_ZR* top = Make("067", 800, 500, 200, 1000);
    top->Run();
    EXPECT_EQ(top->F_GS(FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S, "?"), "mit_dpl");
}

TEST_F(FittingInsert, AShelfExactly540DeepStandsFurtherBack) {
    struct Case {
        double d;
        double h;
        bool cft;
        bool adapted;
    };
    // Only depth 540 with height 20 and no ZR_CFT is adapted. A depth 0.1 mm either side, heights
    // 18, 23 or 22.9, or ZR_CFT "1" all keep the shelf as it is.
    const Case cases[] = {{540, 20, false, true},    {539.9, 20, false, false},
                          {540.1, 20, false, false}, {540, 18, false, false},
                          {540, 23, false, false},   {540, 22.9, true, false}};
    for (const Case& c : cases) {
        po = nullptr;
        interior = nullptr;
        CPO_ZR* i = Make("036", 800, c.d, c.h);
        if (c.cft)
            po->F_SS(ZR_CFT, "1");
        i->Run();
        CPO_ZR* call = At(i, AUFRUF_BG_STANDARD);
        ASSERT_NE(call, nullptr);
        // Adapted, 540 becomes 515 and the call moves 25 back: 25 + 515 = 540, so its far edge
        // still ends where the full shelf would.
        EXPECT_DOUBLE_EQ(call->GetDimY(), c.adapted ? 515 : c.d) << c.d << " " << c.h;
        EXPECT_DOUBLE_EQ(call->GetPosY(), c.adapted ? 25 : 0);
        EXPECT_DOUBLE_EQ(At(i, kOwn)->GetDoubleLocalTemp(TMP_ZR_POS_DY_D, 0),
                         c.adapted ? 515 : c.d);
        // The interior records the offset feature only when the depth was adapted.
        EXPECT_EQ(interior->HasLocalFeature(FN_BRAKVEL_SOLL_AUFPREIS_EBODEN_OFFSET_DY_D),
                  c.adapted);
    }
    // With NEIN for VQ10 the adaptation row is off, and the same 540 x 20 shelf keeps its full
    // depth.
    scene.ctp(CTP_BRAKVEL_FI_TIEFE_EBODEN_ANPASSEN_JN_S, "proginfo", "VQ10", "NEIN");
    CPO_ZR* i = Make("036", 800, 540, 20);
    i->Run();
    EXPECT_DOUBLE_EQ(At(i, AUFRUF_BG_STANDARD)->GetDimY(), 540);
}

TEST_F(FittingInsert, ExtraShelvesBeyondTheTargetOrderTheirShortening) {
    // Shortening in width and depth is switched on for VQ10, with articles K-DX and K-DY.
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "VQ10", "ON");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "proginfo", "VQ10", "ON");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DX_S, "proginfo", "", "K-DX");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DY_S, "proginfo", "", "K-DY");
    CPO_ZR* first = Make("100", 700, 500, 20);
    CPO_ZR* second = Make("100", 700, 500, 20, 400);
    CPO_ZR* third = Make("100", 700, 500, 20, 800);
    for (CPO_ZR* i : {first, second}) {
        // Standard 800 x 501.5 against actual 700 x 500: the width is 100 short but the depth only
        // 1.5, so only a width shortening can arise.
        i->AddDouble(VAR_ZR_FI_DX_STANDARD_D, 800, true);
        i->AddDouble(VAR_ZR_FI_DY_STANDARD_D, 501.5, true); // within 2 mm
    }
    third->AddDouble(VAR_ZR_FI_DX_STANDARD_D, 800, true);
    // The third is 540 - 500 = 40 short in depth as well, so it orders both shortenings.
    third->AddDouble(VAR_ZR_FI_DY_STANDARD_D, 540, true);
    // One Soll position "weiss100", quantity 1: the first insert is covered by it, the second is
    // an extra shelf beyond it.
    CPO_ZR* target =
        scene.child(po, 900, 0, CLASSID_ZR_ARTIKELPOSITION).key(CLASSID_ZR_ARTIKELPOSITION);
    target->AddStringTemp(TMP_ZR_POS_TEXT_S, "weiss100");
    target->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
    target->AddLongTemp(TMP_ZR_POS_ART_L, POS_ART_SOLL);
    first->Run();
    second->Run();
    EXPECT_EQ(At(first, AUFRUF_POS_FITTING_KUERZUNG_DX), nullptr); // within the target
    EXPECT_EQ(PosText(second, AUFRUF_POS_FITTING_KUERZUNG_DX), "weissK-DX");
    // Kind -1 for the shortening, where the insert's own article position has 1.
    EXPECT_EQ(PosKind(second, AUFRUF_POS_FITTING_KUERZUNG_DX), -1);
    EXPECT_EQ(At(second, AUFRUF_POS_FITTING_KUERZUNG_DY), nullptr);

    // Both shortenings carry the shelf's sizes, which is what they are priced by.
    third->Run();
    EXPECT_EQ(PosText(third, AUFRUF_POS_FITTING_KUERZUNG_DY), "weissK-DY");
    for (const ChildSlot slot : {AUFRUF_POS_FITTING_KUERZUNG_DX, AUFRUF_POS_FITTING_KUERZUNG_DY}) {
        CPO_ZR* pos = At(third, slot);
        ASSERT_NE(pos, nullptr) << slot.main;
        // Each carries the actual 700 x 500 x 20, not the standard 800 x 540.
        EXPECT_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DX_D, -1), 700) << slot.main;
        EXPECT_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DY_D, -1), 500) << slot.main;
        EXPECT_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DZ_D, -1), 20) << slot.main;
    }
}

TEST_F(FittingInsert, AnAccessoryShelfBeyondTheTargetOrdersItsShortening) {
    // ZUB1 becomes VQ10's global programme, and finish 601 of the inner body is defined, so the
    // insert orders from the accessory catalogue.
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.defineFinish("VQ10", VI_KORPUS_INNEN, 601);
    // Model M12 for finish value "eiche" and article Z-100 for code 100 combine into the Soll text
    // "M12Z-100".
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "100", "zubehoer", "Z-100");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "VQ10", "ON");
    scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DX_S, "proginfo", "", "K-DX");
    CPO_ZR* first = Make("100", 700, 500, 20);
    CPO_ZR* second = Make("100", 700, 500, 20, 400);
    // The wardrobe's finish 601 value "eiche" selects the M12 row.
    po->AddString(601, "eiche", true);
    for (CPO_ZR* i : {first, second})
        i->AddDouble(VAR_ZR_FI_DX_STANDARD_D, 800, true);
    CPO_ZR* target =
        scene.child(po, 900, 0, CLASSID_ZR_ARTIKELPOSITION).key(CLASSID_ZR_ARTIKELPOSITION);
    target->AddStringTemp(TMP_ZR_POS_TEXT_S, "M12Z-100");
    target->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
    target->AddLongTemp(TMP_ZR_POS_ART_L, POS_ART_SOLL);
    first->Run();
    second->Run();
    EXPECT_EQ(PosText(first, kAccessory), "M12Z-100");
    EXPECT_EQ(At(first, AUFRUF_POS_FITTING_KUERZUNG_DX), nullptr); // within the target
    // The second shelf's width shortening still orders under "weissK-DX", not under the accessory
    // text.
    EXPECT_EQ(PosText(second, AUFRUF_POS_FITTING_KUERZUNG_DX), "weissK-DX");
}

TEST_F(FittingInsert, TheAccessoryCatalogueKeepsItsPositionOnEveryRecompute) {
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "100", "zubehoer", "Z-100");
    // Read under the accessory programme, the shelf would keep its depth.
    scene.ctp(CTP_BRAKVEL_FI_TIEFE_EBODEN_ANPASSEN_JN_S, "proginfo", "ZUB1", "NEIN");
    CPO_ZR* i = Make("100", 800, 540, 20);
    // Three recomputes must give the same result each time: Z-100 in the accessory slot, depth
    // 515, ZUB1 features, and an empty kOwn.
    for (int pass = 0; pass < 3; ++pass) {
        scene.recompute(i);
        EXPECT_EQ(PosText(i, kAccessory), "Z-100") << pass;
        EXPECT_EQ(PosKind(i, kAccessory), 1);
        EXPECT_DOUBLE_EQ(At(i, kAccessory)->GetDoubleLocalTemp(TMP_ZR_POS_DY_D, 0), 515) << pass;
        EXPECT_DOUBLE_EQ(At(i, AUFRUF_BG_STANDARD)->GetDimY(), 515) << pass;
        EXPECT_EQ(At(i, kOwn), nullptr) << pass;
        // ZUB1 is written onto the insert as both its programme and its global programme.
        EXPECT_EQ(i->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(i->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
    }
}

TEST_F(FittingInsert, AProgrammeTheRuleDidNotWriteIsTheInsertsOwn) {
    // The rule's programme is ZUB1; the insert's own VQ40 is set before the first recompute.
    scene.progInfo("VQ40", GLOBAL_PROGRAMM, "ZUB1");
    scene.defineFinish("VQ40", VI_KORPUS, 600);
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "100", "zubehoer", "Z-100");
    CPO_ZR* i = Make("100", 800, 500, 300);
    i->AddString(VAR_ZR_PROGRAMM_S, "VQ40", true);
    for (int pass = 1; pass <= 3; ++pass) {
        scene.recompute(i);
        EXPECT_EQ(PosText(i, kAccessory), "Z-100") << pass;
        EXPECT_EQ(At(i, kOwn), nullptr) << pass;
    }

    // Without an accessory article the insert carries no programme of the rule's.
    CPO_ZR* j = Make("101", 800, 500, 300);
    // Code 101 has no Z-100 row, so it orders its own "weiss101", and both programme strings are
    // removed, its own VQ40 included.
    j->AddString(VAR_ZR_PROGRAMM_S, "VQ40", true);
    j->Run();
    EXPECT_EQ(PosText(j, kOwn), "weiss101");
    EXPECT_FALSE(j->HasString(VAR_ZR_PROGRAMM_S));
    EXPECT_FALSE(j->HasString(VAR_ZR_GLOBAL_PROGRAMM_S));

    // Ordered from the accessory catalogue by the Soll/Ist setting alone, it keeps its own.
    scene.progInfo("VQ50", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
    scene.defineFinish("VQ50", VI_KORPUS, 600);
    CPO_ZR* k = Make("100", 800, 500, 300);
    k->AddString(VAR_ZR_PROGRAMM_S, "VQ50", true);
    k->Run();
    EXPECT_EQ(PosText(k, kAccessory), "Z-100");
    // Unlike the ZUB1 written under the global-programme rule above, VQ50 is left as the insert's
    // programme.
    EXPECT_EQ(k->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "VQ50");
}

TEST_F(FittingInsert, TheProgrammesAlternativeArticlesReplaceTheCode) {
    // Alternative articles chain: the eboden_be_036 row gives A1, A1 is itself a key giving A2,
    // and 037 gives B1 with no second step.
    scene.ctp(CTP_BRAKVEL_FITTING_ARTNR_1_ALTERNATIV_4PROG_S, "eboden_be_036", "VQ10", "A1");
    scene.ctp(CTP_BRAKVEL_FITTING_ARTNR_2_ALTERNATIV_4PROG_S, "A1", "VQ10", "A2");
    scene.ctp(CTP_BRAKVEL_FITTING_ARTNR_1_ALTERNATIV_4PROG_S, "037", "VQ10", "B1");
    struct Case {
        const char* interior;
        const char* code;
        const char* text;
        const char* alt1; // the wardrobe's features; "" when not written
        const char* alt2;
    };
    // The innenausstattung_be interior reaches the eboden_be_036 row and ends at A2. Under
    // innen_x, 036 has no row, while 037 matches by its bare code.
    const Case cases[] = {{"innenausstattung_be", "036", "weissA2", "A1", "A2"},
                          {"innen_x", "036", "weiss036", "", ""},
                          {"innen_x", "037", "weissB1", "B1", ""}};
    for (const Case& c : cases) {
        // Clearing po also clears interior in Make; the interior's part name is then overwritten
        // for the case.
        po = nullptr;
        CPO_ZR* i = Make(c.code, 800, 500, 300);
        interior->AddString(VAR_ZR_TEIL_BG_S, c.interior, true);
        i->Run();
        EXPECT_EQ(PosText(i, kOwn), c.text) << c.interior << " " << c.code;
        // The wardrobe records each alternative used, and "" where none was written.
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BGAP_FI_ARTNR_1_ALTERNATIV_S, "", 0, false, false), c.alt1);
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BGAP_FI_ARTNR_2_ALTERNATIV_S, "", 0, false, false), c.alt2);
    }
}

TEST_F(FittingInsert, TheSollIstSettingAloneOrdersFromTheAccessoryCatalogue) {
    // The Soll/Ist programme setting alone, with no global programme row, is enough for the Z-100
    // order, and no programme string is written onto the insert.
    scene.progInfo("VQ10", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "100", "zubehoer", "Z-100");
    CPO_ZR* i = Make("100", 800, 500, 300);
    i->Run();
    EXPECT_EQ(PosText(i, kAccessory), "Z-100");
    EXPECT_FALSE(i->HasString(VAR_ZR_PROGRAMM_S));
}

TEST_F(FittingInsert, MiddleSideLaundryShelfAndMirror) {
    // JA for ct_schra_sts and code 100 turns the middle-side check on.
    scene.ctp(CTP_BRAKVEL_FI_NICHT_AN_MS_STS_S, "ct_schra_sts", "100", "JA");
    CPO_ZR* i = Make("100", 800, 500, 300, 100, "ct_schra_sts");
    // The left middle side spans x -17 to -1 and refuses; the right one starts at 809, past the
    // insert's width 800, and allows.
    Contact(CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, -17, 0, 0, 16, 600, 2200)
        ->F_SL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, 1);
    Contact(CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, 809, 0, 0, 16, 600, 2200)
        ->F_SL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, 0);
    i->Run();
    // Both sides are within reach (1 and 9 mm away); only the left one refuses.
    EXPECT_EQ(Messages(i, "InnenZubAnMsNein"), 1);

    // A 1300.5 high insert at z 80.5 gets the laundry-shelf message; the same insert at z 80 does
    // not.
    CPO_ZR* tall = Make("100", 800, 500, 1300.5, 80.5);
    tall->Run();
    EXPECT_EQ(Messages(tall, "WaescheBodenNurAufSockelboden"), 1);
    CPO_ZR* low = Make("100", 800, 500, 1300.5, 80);
    low->Run();
    EXPECT_EQ(Messages(low, "WaescheBodenNurAufSockelboden"), 0);

    // A mirror on the door before the insert, within the insert's depth from its centre.
    Contact(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, 0, -30, 1500, 800, 20, 300)
        ->AddString(VAR_ZR_FI_CODE_S, "080", true);
    // At the same place and depth, height 40 gives a red box while height 32 gives none.
    CPO_ZR* facing = Make("100", 800, 500, 40, 1600);
    facing->Run();
    EXPECT_EQ(Messages(facing, "redbox"), 1);
    CPO_ZR* flat = Make("100", 800, 500, 32, 1600);
    flat->Run();
    EXPECT_EQ(Messages(flat, "redbox"), 0);
    // From its centre 8 mm deep, the insert reaches 8 mm before itself: the mirror is 10 mm away.
    CPO_ZR* shallow = Make("100", 800, 16, 40, 1600);
    shallow->Run();
    EXPECT_EQ(Messages(shallow, "redbox"), 0);
}

TEST_F(FittingInsert, WithoutItsCallOrWardrobeItStops) {
    // Defaults: code 062, 800 x 540 x 20, at z 0.
    CPO_ZR* i = Make();
    // Without the standard call the insert stops: no child run and no own position.
    NoChildAt(i, AUFRUF_BG_STANDARD);
    i->Run();
    EXPECT_FALSE(i->ChildRunRequested());
    EXPECT_EQ(At(i, kOwn), nullptr);

    // A position the controller does not give ends the recompute too.
    for (const ChildSlot slot : {kOwn, AUFRUF_POS_FITTING_KUERZUNG_DX}) {
        scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "VQ10", "ON");
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DX_S, "proginfo", "", "K-DX");
        // Made in the same interior each round, with shortening on so that the DX slot would be
        // filled; removing either slot still leaves the standard call, but the run ends.
        CPO_ZR* j = Make("100", 700, 500, 20);
        NoChildAt(j, slot);
        j->Run();
        EXPECT_NE(At(j, AUFRUF_BG_STANDARD), nullptr);
        EXPECT_FALSE(j->ChildRunRequested()) << slot.main;
    }

    // A generic parent with no wardrobe above it, so the insert builds no children at all.
    CPO_ZR* loose = scene.addGeneric(9300, false).dim(500, 500, 2000);
    CPO_ZR* alone =
        Library(loose, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK, 200, 0, 800, 500, 20);
    alone->AddString(VAR_ZR_BG_S, "EB", true);
    alone->Run();
    EXPECT_TRUE(alone->GetChildren().empty());
    EXPECT_FALSE(alone->ChildRunRequested());
}

} // namespace
} // namespace modultest

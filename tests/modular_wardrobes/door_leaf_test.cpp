// The door-front component of a hinged-door front: its width from the front, the door accessory
// with its accessory-catalogue variant, the width and height shortening, the shortenable flag
// the special widths read, the height under the sloped ceiling and its print line; and the
// drawer-front component.
#include "module_scene.h"

#include "ZrSceneLib/ZrGraphics.h"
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

// The child slot where the leaf builds its door-accessory variant; the tests look the variant up
// there with At.
const ChildSlot kZub = AUFRUF_TUER_ZUBEHOER;

// Fixture that builds a wardrobe, module, front and leaf tree for the door-front component. Make
// rebuilds the tree on each call and repoints po, module and front at the new objects, so a test
// that makes a second leaf is working on a fresh wardrobe.
class DoorLeaf : public ModuleScene {
protected:
    // Leaf number n, 500 mm wide, of a front below module (hinge, lock) of a VQ10 wardrobe of
    // construction type ct at its standard height 2200; front finish "F".
    CPO_ZR* Make(long n, const std::string& hinge = "D", long lock = -1,
                 const std::string& ct = "ct_schra_dt") {
        // Every Make starts from a new wardrobe, so settings made on po for an earlier leaf do not
        // carry over.
        po = Wardrobe("VQ10", ct, 0, 1000, 600, 2200);
        po->AddDouble(VAR_ZR_DZ_STANDARD_D, 2200, true);
        scene.defineFinishValue("VQ10", VI_FRONT, "F", "famF");
        po->AddString(VI_FRONT, "F", true);
        module = scene.child(po, AUFRUF_MODUL.main, 1, 9200)
                     .dim(1000, 600, 2200)
                     .key(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        module->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
        // A lock of -1 means the module gets no lock value at all, which is not the same as
        // setting a lock number.
        if (lock != -1)
            module->AddLong(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, lock, true);
        // The leaf sits below the front at slot 10, n, and its side value is also n. Leaves 1 and
        // 2 take the front's left and right widths; other numbers do not.
        front = scene.child(module, 20, 0, 9300).dim(1000, 20, 2200);
        CPO_ZR* leaf =
            Library(front, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, 10, n, 500, 20, 2200);
        leaf->AddLong(VAR_ZR_TUER_SEITE_L, n, true);
        leaf->AddString(VAR_ZR_TEIL_BG_S, "TUER", true);
        return leaf;
    }
    // Width shortening on, the left article "K-LI" and the right "K-RE" for front type typ.
    void WidthShortening(const std::string& typ) {
        // Width shortening is switched on for VQ10, with the left and right articles keyed by
        // front type typ and finish "F".
        scene.ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "proginfo", "VQ10", "ON");
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_LI_DX_S, typ, "F", "K-LI");
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_RE_DX_S, typ, "F", "K-RE");
    }
    void HeightShortening(const std::string& typ) {
        scene.ctp(CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "proginfo", "VQ10", "ON");
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_DZ_S, typ, "F", "K-DZ");
    }
    static bool Picks(CPO_ZR* o) {
        // A leaf offers the accessory to the user when any of its pick boxes edits the accessory
        // variable.
        for (const auto& b : o->GetPickBoxes())
            if (b.var == VAR_BRAKVEL_TUER_ZUBEHOER_S)
                return true;
        return false;
    }

    CPO_ZR* po = nullptr;
    CPO_ZR* module = nullptr;
    CPO_ZR* front = nullptr;
};

TEST_F(DoorLeaf, TakesItsWidthFromTheFrontBeforeAnythingReadsIt) {
    // Leaf 1 takes the front's left width (480.5), leaf 2 its right width (519.5), and leaf 3
    // keeps its own 500. The standard assembly child gets the same width, which shows the width is
    // set before the assembly is built.
    for (long n : {1L, 2L, 3L}) {
        CPO_ZR* leaf = Make(n);
        front->F_SD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, 480.5);
        front->F_SD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, 519.5);
        leaf->Run();
        EXPECT_DOUBLE_EQ(leaf->GetDimX(), n == 1 ? 480.5 : n == 2 ? 519.5 : 500) << n;
        EXPECT_DOUBLE_EQ(At(leaf, AUFRUF_BG_STANDARD)->GetDimX(), leaf->GetDimX());
        EXPECT_EQ(Assembly(leaf, AUFRUF_BG_STANDARD), "TUER");
        EXPECT_TRUE(leaf->ChildRunRequested());
    }
}

TEST_F(DoorLeaf, TheAccessoryIsOfferedAndBuiltOnLeavesWideEnough) {
    struct Case {
        double width;
        const char* code;
        long number;
        bool child;
        bool pick;
    };
    // Reading the rows: a 399.9 mm leaf offers ZB7 but gets no variant child, while code "042" is
    // built at that width. An empty code builds nothing. Leaves 11 and 21 get the variant but no
    // pick box.
    const Case cases[] = {{500, "ZB7", 1, true, true},   {399.9, "ZB7", 1, false, true},
                          {399.9, "042", 2, true, true}, {500, "", 1, false, true},
                          {500, "ZB7", 11, true, false}, {500, "ZB7", 21, true, false}};
    for (const Case& c : cases) {
        CPO_ZR* leaf = Make(c.number);
        leaf->SetDimX(c.width);
        leaf->AddString(VAR_BRAKVEL_TUER_ZUBEHOER_S, c.code, true);
        leaf->Run();
        CPO_ZR* zub = At(leaf, kZub);
        EXPECT_EQ(zub != nullptr, c.child) << c.width << " " << c.code;
        EXPECT_EQ(Picks(leaf), c.pick) << c.number;
        if (zub) {
            EXPECT_EQ(zub->GetClassId(), CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1);
            EXPECT_DOUBLE_EQ(zub->GetDimX(), c.width);
        }
        // The recompute leaves the accessory code the test set on the leaf unchanged.
        EXPECT_EQ(leaf->GetStringLocal(VAR_BRAKVEL_TUER_ZUBEHOER_S, "?"), c.code);
    }
}

TEST_F(DoorLeaf, ARoofWardrobeOffersNoAccessoryAndNoWidthShortening) {
    WidthShortening("");
    HeightShortening("x");
    CPO_ZR* leaf = Make(1);
    // The wardrobe is marked "roof" and lowered to 2000 under its 2200 standard. The height
    // article is still placed, but the accessory pick and the left width item are not.
    po->AddString(VAR_ZR_VAR4_S, "roof", true);
    po->SetDimZ(2000);
    po->F_SS(ZR_CFT, "1");
    leaf->Run();
    EXPECT_FALSE(Picks(leaf));
    EXPECT_EQ(At(leaf, AUFRUF_POS_KUERZUNG_TUER_LI), nullptr);
    EXPECT_EQ(PosText(leaf, AUFRUF_POS_HOEHE), "weissK-DZ");
}

TEST_F(DoorLeaf, WidthShorteningPerLeafAgainstItsReference) {
    struct Case {
        long number;
        const char* ct;
        double width;
        double nominal; // 0: none
        const char* li;
        const char* re;
    };
    // For ct_schra_dt the reference is the nominal width if one is set, otherwise the leaf's own
    // width: 503 is within 3 mm of 500, 503.5 is not. For ct_schra_ga_2dt the reference is 502.5,
    // so 500 (2.5 off) keeps its width and 499 (3.5 off) is shortened.
    const Case cases[] = {
        {1, "ct_schra_dt", 500, 0, "<none>", "<none>"},   // own width is the reference
        {1, "ct_schra_dt", 500, 503, "<none>", "<none>"}, // within 3 mm
        {1, "ct_schra_dt", 500, 503.5, "weissK-LI", "<none>"},
        {2, "ct_schra_dt", 500, 520, "<none>", "weissK-RE"},
        {3, "ct_schra_dt", 500, 520, "<none>", "<none>"},     // no leaf of a door
        {1, "ct_schra_ga_2dt", 502.5, 0, "<none>", "<none>"}, // (1000 + 9 - 4) / 2
        {1, "ct_schra_ga_2dt", 500, 0, "<none>", "<none>"},   // 2.5 mm off
        {1, "ct_schra_ga_2dt", 499, 0, "weissK-LI", "<none>"},
        {2, "ct_schra_ga_1dt", 1009, 0, "<none>", "<none>"},
        {2, "ct_schra_ga_1dt", 1000, 1000, "<none>", "weissK-RE"}};
    WidthShortening("");
    for (const Case& c : cases) {
        CPO_ZR* leaf = Make(c.number, "D", -1, c.ct);
        // The wardrobe's standard width of 1000 is the figure the (1000 + 9 - 4) / 2 reference is
        // worked from.
        po->AddDouble(VAR_ZR_DX_STANDARD_D, 1000, true);
        leaf->SetDimX(c.width);
        if (c.nominal > 0)
            leaf->AddDouble(VAR_BRAKVEL_TUER_SOLLBREITE_D, c.nominal, true);
        leaf->Run();
        EXPECT_EQ(PosText(leaf, AUFRUF_POS_KUERZUNG_TUER_LI), c.li) << c.ct << " " << c.width;
        EXPECT_EQ(PosText(leaf, AUFRUF_POS_KUERZUNG_TUER_RE), c.re) << c.ct << " " << c.width;
    }
}

TEST_F(DoorLeaf, TheFrontTypeOfTheLeafChoosesTheShorteningArticle) {
    WidthShortening("B");
    CPO_ZR* leaf = Make(2);
    leaf->AddDouble(VAR_BRAKVEL_TUER_SOLLBREITE_D, 520, true);
    front->AddString(VAR_BRAKVEL_FRONT_TYP_RE_S, "B", true);
    leaf->Run();
    EXPECT_EQ(PosText(leaf, AUFRUF_POS_KUERZUNG_TUER_RE), "weissK-RE");

    // A part below the leaf names another type: the last one found wins.
    leaf = Make(2);
    leaf->AddDouble(VAR_BRAKVEL_TUER_SOLLBREITE_D, 520, true);
    front->AddString(VAR_BRAKVEL_FRONT_TYP_RE_S, "A", true);
    scene.child(leaf, 50, 0, 9400)
        .key(KEY_BRAKVEL_FRONT_TYP_QUELLE)
        .str(VAR_BRAKVEL_FRONT_TYP_S, "C");
    scene.child(leaf, 50, 1, 9400)
        .key(KEY_BRAKVEL_FRONT_TYP_QUELLE)
        .str(VAR_BRAKVEL_FRONT_TYP_S, "B");
    leaf->Run();
    EXPECT_EQ(PosText(leaf, AUFRUF_POS_KUERZUNG_TUER_RE), "weissK-RE");
}

TEST_F(DoorLeaf, ShortenableFlagByTheModulesHingeAndLock) {
    struct Case {
        const char* hinge;
        long lock;
        long number;
        const char* flag;
    };
    // With hinge D, lock 3 blocks leaf 1, lock 1 blocks only leaf 1 and lock 2 only leaf 2. With
    // hinge R, lock 1 does not block leaf 1 but lock 3 does. Hinge GL is never shortenable, and L
    // with no lock is.
    const Case cases[] = {{"D", -1, 1, "JA"},   {"D", 3, 1, "NEIN"}, {"D", 1, 1, "NEIN"},
                          {"D", 1, 2, "JA"},    {"D", 2, 2, "NEIN"}, {"D", 2, 1, "JA"},
                          {"L", -1, 1, "JA"},   {"R", 1, 1, "JA"},   {"R", 3, 1, "NEIN"},
                          {"GL", -1, 1, "NEIN"}};
    for (const Case& c : cases) {
        CPO_ZR* leaf = Make(c.number, c.hinge, c.lock);
        leaf->Run();
        EXPECT_EQ(leaf->F_GS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, "?"), c.flag)
            << c.hinge << " lock " << c.lock << " leaf " << c.number;
    }
}

TEST_F(DoorLeaf, HeightShorteningMarksTheLeafForItsFront) {
    HeightShortening("x");
    CPO_ZR* leaf = Make(1);
    // At 2000 against the 2200 standard, with ZR_CFT "1", the leaf gets the height article and the
    // height-shortening key. The next run at 2200 must take the key away again.
    po->SetDimZ(2000);
    po->F_SS(ZR_CFT, "1");
    leaf->Run();
    EXPECT_EQ(PosText(leaf, AUFRUF_POS_HOEHE), "weissK-DZ");
    EXPECT_TRUE(leaf->IfIsKey(KEY_BRAKVEL_TUER_HOEHENKUERZUNG));

    // Back at the standard height: the key goes again.
    po->SetDimZ(2200);
    leaf->Run();
    EXPECT_FALSE(leaf->IfIsKey(KEY_BRAKVEL_TUER_HOEHENKUERZUNG));

    // Made for the sloped ceiling: no shortening.
    NoRoof();
    CPO_ZR* roof = Make(1);
    po->SetDimZ(2000);
    po->F_SS(ZR_CFT, "1");
    po->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
    roof->Run();
    EXPECT_EQ(At(roof, AUFRUF_POS_HOEHE), nullptr);
    EXPECT_FALSE(roof->IfIsKey(KEY_BRAKVEL_TUER_HOEHENKUERZUNG));
}

TEST_F(DoorLeaf, RecordsTheHeightUnderTheCeilingItIsMadeFor) {
    RoofForAll(ROOF_ZR_TYP_1, ROOF_ZR_TIEFPUNKT_8, 0, 0, 0, 0, 1, 300, 45, 7);
    CPO_ZR* leaf = Make(1);
    leaf->Run();
    // The roof is set for all objects, but the leaf records no height until its wardrobe has the
    // sloped-ceiling flag.
    EXPECT_FALSE(leaf->HasLocalFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D)); // not made for it

    po->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
    leaf->Run();
    // With 300 and 45 passed to RoofForAll, the first roof type gives 345 and the second gives
    // 300. Removing the roof removes the feature on the next run.
    EXPECT_DOUBLE_EQ(leaf->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 0), 345);

    RoofForAll(ROOF_ZR_TYP_2, ROOF_ZR_TIEFPUNKT_4, 0, 0, 0, 0, 1, 300, 45, 7);
    leaf->Run();
    EXPECT_DOUBLE_EQ(leaf->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 0), 300);

    NoRoof();
    leaf->Run();
    EXPECT_FALSE(leaf->HasLocalFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D));
}

TEST_F(DoorLeaf, PrintsItsInfoLineInPlanAndFrontView) {
    CPO_ZR* leaf = Make(1);
    leaf->SetDim(500, 20, 2200);
    // An identity matrix, so the info line is expected in the leaf's own coordinates.
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // Plan view 10 and view 50 each get one info line of type 8, running from the origin to the
    // leaf's 500, 20, 2200 corner. View 20 gets none, yet still returns 0.
    for (long type : {10L, 50L, 20L}) {
        CZrExportViewData view;
        view.m_lViewType = type;
        EXPECT_EQ(leaf->EvaluateData4Print(view, m), 0);
        const auto& points = view.m_Graphic.InfoPoints();
        if (type == 20) {
            EXPECT_TRUE(points.empty());
            continue;
        }
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].type, 8);
        ASSERT_EQ(points[0].poly.size(), 2u);
        EXPECT_DOUBLE_EQ(points[0].poly[0].x(), 0);
        EXPECT_DOUBLE_EQ(points[0].poly[1].x(), 500);
        EXPECT_DOUBLE_EQ(points[0].poly[1].y(), 20);
        EXPECT_DOUBLE_EQ(points[0].poly[1].z(), 2200);
    }
}

TEST_F(DoorLeaf, WithoutItsAssemblyOrWardrobeItStops) {
    CPO_ZR* leaf = Make(1);
    // With no standard-assembly child possible, the leaf stops and does not request a run of its
    // children.
    NoChildAt(leaf, AUFRUF_BG_STANDARD);
    leaf->Run();
    EXPECT_FALSE(leaf->ChildRunRequested());

    // A component under a generic object that is not in a wardrobe builds no children, not even
    // its ZB7 accessory.
    CPO_ZR* loose = scene.addGeneric(9300, false).dim(500, 20, 2000);
    CPO_ZR* alone = Library(loose, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, 10, 1, 500, 20, 2000);
    alone->AddString(VAR_ZR_TEIL_BG_S, "TUER", true);
    alone->AddString(VAR_BRAKVEL_TUER_ZUBEHOER_S, "ZB7", true);
    alone->Run();
    EXPECT_TRUE(alone->GetChildren().empty());
    EXPECT_FALSE(alone->ChildRunRequested());
}

TEST_F(DoorLeaf, AChildTheControllerDoesNotGiveIsLeftOutAndTheRestIsBuilt) {
    WidthShortening("");
    HeightShortening("");
    // Each pass blocks one slot. Only the slot with the same main number must be missing, while
    // the other is still built and the child run is still requested.
    const ChildSlot slots[] = {AUFRUF_POS_KUERZUNG_TUER_LI, AUFRUF_POS_HOEHE};
    for (const ChildSlot slot : slots) {
        CPO_ZR* leaf = Make(1);
        leaf->AddDouble(VAR_BRAKVEL_TUER_SOLLBREITE_D, 520, true);
        po->SetDimZ(2000);
        NoChildAt(leaf, slot);
        leaf->Run();
        for (const ChildSlot other : slots)
            EXPECT_EQ(At(leaf, other) == nullptr, other.main == slot.main)
                << slot.main << " " << other.main;
        EXPECT_TRUE(leaf->ChildRunRequested()) << slot.main;
    }
    // The accessory variant the platform cannot make (a leaf without an assembly of its own,
    // whose missing call would end the recompute).
    CPO_ZR* leaf = Make(1);
    leaf->AddString(VAR_BRAKVEL_TUER_ZUBEHOER_S, "ZB7", true);
    leaf->DelString(VAR_ZR_TEIL_BG_S);
    // The hook makes AddLO fail for the whole platform, so it is cleared right after the run,
    // before the assertions and before any later build.
    platform::TestHooks::Get().addLOFails = true;
    leaf->Run();
    platform::TestHooks::Get().addLOFails = false;
    EXPECT_EQ(At(leaf, kZub), nullptr);
    EXPECT_TRUE(leaf->ChildRunRequested());
}

// ---- The door accessory variant.

class DoorAccessory : public DoorLeaf {
protected:
    // The leaf with accessory code "ZB7"; its variant after the leaf's recompute.
    CPO_ZR* Variant() {
        // The leaf is kept in a field so that tests can recompute it and look its variant up
        // again.
        leaf = Make(1);
        leaf->AddString(VAR_BRAKVEL_TUER_ZUBEHOER_S, "ZB7", true);
        leaf->Run();
        return At(leaf, kZub);
    }
    CPO_ZR* leaf = nullptr;
};

TEST_F(DoorAccessory, OrdersTheAccessoryFromTheOwnCatalogue) {
    CPO_ZR* v = Variant();
    ASSERT_NE(v, nullptr);
    // Without an accessory catalogue program, the variant orders ZB7 from its own catalogue and
    // makes no ZUB1 position.
    v->Run();
    EXPECT_EQ(Assembly(v, AUFRUF_BG_ZUBEHOER_REGEL), "ZB7");
    EXPECT_EQ(PosText(v, AUFRUF_POS_EIGENER_KATALOG), "weissZB7");
    EXPECT_EQ(At(v, AUFRUF_POS_ZUB1_TUER), nullptr);
    EXPECT_TRUE(v->ChildRunRequested());
}

TEST_F(DoorAccessory, TheAccessoryCatalogueKeepsItsPositionOnEveryRecompute) {
    scene.progInfo("VQ10", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "ZB7", "zubehoer", "Z-9");
    CPO_ZR* v = Variant();
    ASSERT_NE(v, nullptr);
    // Two recomputes check that the ZUB1 position, its program and its alternative article Z-9
    // survive each one. v is fetched again after each recompute because the leaf may hold a new
    // child.
    for (int pass = 0; pass < 2; ++pass) {
        scene.recompute(leaf);
        v = At(leaf, kZub);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(PosText(v, AUFRUF_POS_ZUB1_TUER), "Z-9") << pass;
        EXPECT_EQ(PosKind(v, AUFRUF_POS_ZUB1_TUER), 0);
        EXPECT_EQ(At(v, AUFRUF_POS_ZUB1_TUER)->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(v->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, ""), "ZUB1");
        EXPECT_EQ(At(v, AUFRUF_POS_EIGENER_KATALOG), nullptr) << pass;
    }
}

TEST_F(DoorAccessory, PartsBelowTheDoorCannotBePlannedBehindIt) {
    CPO_ZR* v = Variant();
    ASSERT_NE(v, nullptr);
    // Three assembly parts sit at z -10, -1 and 0, and a part with no assembly key sits at -50.
    // Only the two assembly parts below zero count, which gives two messages.
    scene.child(v, 15, 1, 9400).key(KEY_ZR_BG_TEIL).pos(0, 0, -10);
    scene.child(v, 15, 2, 9400).key(KEY_ZR_BG_TEIL).pos(0, 0, -1);
    scene.child(v, 15, 3, 9400).key(KEY_ZR_BG_TEIL).pos(0, 0, 0);
    scene.child(v, 15, 4, 9400).pos(0, 0, -50); // no assembly part
    v->Run();
    EXPECT_EQ(Messages(v, "NichtHinterTuerPlanbar"), 2);
}

// ---- The drawer-front component.

class DrawerFront : public ModuleScene {
protected:
    // Builds a new wardrobe with article ART-1 and the given type group, plus a drawer-front
    // component under it. A front number is written only when nr is not empty.
    CPO_ZR* Make(const std::string& nr = "", long typeGroup = 66) {
        po = Wardrobe("VQ10", "ct_schra_dt");
        po->AddString(VAR_ZR_ARTIKELNR_S, "ART-1", true);
        po->AddLong(VAR_ZR_TYPGRUPPE_L, typeGroup, true);
        CPO_ZR* f = Library(po, CLASSID_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL, 10, 0, 500, 20, 300);
        f->AddString(VAR_ZR_TEIL_BG_S, "SK", true);
        if (!nr.empty())
            f->F_SS(FN_BRAKVEL_BG_AP_FRONT_SK_NR_S, nr);
        return f;
    }
    CPO_ZR* po = nullptr;
};

TEST_F(DrawerFront, HandsTheFinishBelowAFixedFrontToTheWardrobe) {
    // One row is keyed by article and front number, another by type group with no number. A front
    // with number S2 finds the article row, and a front without a number falls back to the group
    // row.
    scene.ctp(CTP_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "ART-1", "S2", "by-front");
    scene.ctp(CTP_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "66", "", "by-group");
    CPO_ZR* f = Make("S2");
    f->Run();
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "?"), "by-front");
    EXPECT_EQ(Assembly(f, AUFRUF_BG_STANDARD), "SK");
    EXPECT_TRUE(f->ChildRunRequested());

    CPO_ZR* g = Make();
    g->Run();
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "?"), "by-group");
}

TEST_F(DrawerFront, TheLastOneRecomputedDecides) {
    scene.ctp(CTP_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "66", "", "by-group");
    CPO_ZR* first = Make();
    CPO_ZR* second = Library(po, CLASSID_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL, 10, 1, 500, 20, 300);
    // The second front's number "none" finds no row, so its run removes the value the first front
    // wrote on the wardrobe.
    second->F_SS(FN_BRAKVEL_BG_AP_FRONT_SK_NR_S, "none");
    first->Run();
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "?"), "by-group");
    second->Run();
    EXPECT_FALSE(po->HasLocalFeature(FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S));
    EXPECT_EQ(At(second, AUFRUF_BG_STANDARD), nullptr); // it names no assembly
    EXPECT_TRUE(second->ChildRunRequested());
}

TEST_F(DrawerFront, WithoutItsAssemblyCallOrWardrobeItStops) {
    CPO_ZR* f = Make();
    NoChildAt(f, AUFRUF_BG_STANDARD);
    f->Run();
    EXPECT_FALSE(f->ChildRunRequested());

    CPO_ZR* loose = scene.addGeneric(9300, false).dim(500, 20, 2000);
    // A 5 mm component under a loose generic object: with no wardrobe above it, it builds nothing.
    CPO_ZR* alone = Library(loose, CLASSID_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL, 10, 0, 5, 5, 5);
    alone->AddString(VAR_ZR_TEIL_BG_S, "SK", true);
    alone->Run();
    EXPECT_TRUE(alone->GetChildren().empty());
    EXPECT_FALSE(alone->ChildRunRequested());
}

} // namespace
} // namespace modultest

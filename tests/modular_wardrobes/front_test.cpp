// The hinged-door front of a module: the finishes it hands to the wardrobe, its finish keys, the
// leaf parts of the module's front type, the handle offset of tall fronts, its assembly call,
// the door data and leaf widths from the special-width table, and the height shortening.
#include "module_scene.h"

#include "ZrSceneLib/ZrTables.h"
#include "modular_wardrobes/BrakvelModularComponentCodes.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelSpecialWidthTable.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

// Builds a hinged-door front under module 1 of a new wardrobe on each Make call, runs it, and
// checks what it writes. It checks finish values and families on the wardrobe, finish keys on
// itself, leaf parts of the module front type, the handle offset, the standard call's assembly,
// door data and leaf widths, and the height-shortening position. Each Make replaces po and module,
// so Finish, SpecialWidth and Leaf act on the latest front's wardrobe. Finishes, leaves and table
// rows are set between Make and Run.
class Front : public ModuleScene {
protected:
    // A front below a module of a wardrobe of programme prog and construction type ct, 2200 mm
    // high at its standard height; its own assembly "DT_LR", module front type type, hinge.
    CPO_ZR* Make(const std::string& prog = "VQ10", const std::string& ct = "ct_schra_dt",
                 const std::string& type = "", const std::string& hinge = "D", double dz = 2200) {
        po = Wardrobe(prog, ct, 0, 1000, 600, 2200);
        po->AddDouble(VAR_ZR_DZ_STANDARD_D, 2200, true);
        module = scene.child(po, AUFRUF_MODUL.main, 1, 9200).dim(1000, 600, 2200);
        module->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
        module->AddString(VAR_BRAKVEL_MODUL_FRONT_TYP_S, type, true);
        CPO_ZR* f = Library(module, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT, 20, 0, 1000, 20, dz);
        f->AddString(VAR_ZR_TEIL_BG_S, "DT_LR", true);
        return f;
    }
    // Finish n of the wardrobe's programme with the value chosen and its family.
    void Finish(long n, const std::string& value, const std::string& family) {
        // Defines the finish in the programme's table and also sets the chosen value on the
        // wardrobe under the same number, so both the definition and the choice exist.
        scene.defineFinishValue(po->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), n, value, family);
        po->AddString(n, value, true);
    }
    // A leaf below the front, as the front's assembly makes it.
    CPO_ZR* Leaf(CPO_ZR* f, long i) {
        return scene.child(f, 10, i, 9300).key(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL);
    }
    // Appends one TUER row, keyed by the leaf's GUID, to the wardrobe's special-width table, so
    // the front can match rows to its leaves.
    void SpecialWidth(CPO_ZR* leaf, double width) {
        CQsStringDataTable* t = po->GetTableContainerString().GetTablePointer(SONDERBREITE_INFO);
        // Using the row count as the index appends after any rows already there.
        const long row = t->GetRowCount();
        t->SetString(SONDERBREITE_SPALTE_ART, row, "TUER");
        t->SetString(SONDERBREITE_SPALTE_GUID, row, leaf->GetGUID());
        t->SetDouble(SONDERBREITE_SPALTE_BREITE, row, width);
    }
    void ApData(const std::string& name, const std::string& value) {
        // The rows are keyed by DT_LR, the assembly every Make front names.
        scene.row("assembly_ap_data", {{"assembly", "DT_LR"}, {"name", name}, {"value", value}});
    }

    CPO_ZR* po = nullptr;
    CPO_ZR* module = nullptr;
};

TEST_F(Front, HandsFinishesAndFamiliesToTheWardrobe) {
    CPO_ZR* f = Make();
    Finish(VI_FRONT, "F-weiss", "fam-weiss");
    Finish(VI_AUSF_515, "v515", "fam515");
    Finish(VI_AUSF_504, "v504", "fam504");
    f->Run();

    EXPECT_EQ(po->GetStringLocal(VAR_BRAKVEL_FRONT_AUSF_S, "?"), "F-weiss");
    EXPECT_EQ(po->GetStringLocal(VAR_BRAKVEL_AUSF515_FAMILIE_S, "?"), "fam515");
    EXPECT_EQ(po->GetStringLocal(VAR_BRAKVEL_AUSF504_FAMILIE_S, "?"), "fam504");
    EXPECT_FALSE(po->HasString(VAR_BRAKVEL_AUSF505_FAMILIE_S)); // empty family: not written
    // The front itself gets the family of VI_FRONT, not its value.
    EXPECT_EQ(f->GetStringLocal(VAR_BRAKVEL_TUER_AUSF_S, "?"), "fam-weiss");
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_AUSF_S, "?"), "fam-weiss");
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_SK_AUSF_S, "?"), "fam-weiss");
    EXPECT_FALSE(f->HasLocalFeature(FN_BRAKVEL_BEIM_BG_FRONT_AUSF_S));
    EXPECT_TRUE(f->ChildRunRequested());
}

// Under ct_beimoebel the 515 family replaces the front family, both on the wardrobe and as the
// front's BEIM feature.
TEST_F(Front, CompanionFurnitureAndSlidingFrontsTakeTheirOwnFamily) {
    CPO_ZR* f = Make("VQ10", "ct_beimoebel");
    Finish(VI_FRONT, "F", "famF");
    Finish(VI_AUSF_515, "v515", "fam515");
    f->Run();
    EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_AUSF_S, "?"), "fam515");
    EXPECT_EQ(f->F_GS(FN_BRAKVEL_BEIM_BG_FRONT_AUSF_S, "?"), "fam515");

    // VQ30 takes the STS front family, or the 537 family when VAR3 is dt_sts_537; the 537 key is
    // set only then, while VI_FRONT_STS is keyed in both cases.
    for (const bool dt537 : {false, true}) {
        f = Make("VQ30");
        Finish(VI_FRONT, "F", "famF");
        Finish(VI_FRONT_STS, "S", "famSTS");
        Finish(VI_AUSF_537, "v537", "fam537");
        if (dt537)
            po->AddString(VAR_ZR_VAR3_S, "dt_sts_537", true);
        f->Run();
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_AUSF_S, "?"), dt537 ? "fam537" : "famSTS");
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_SK_AUSF_S, "?"), dt537 ? "fam537" : "famSTS");
        EXPECT_EQ(f->IfIsKey(VI_AUSF_537), dt537);
        EXPECT_TRUE(f->IfIsKey(VI_FRONT_STS));
    }
}

TEST_F(Front, TwoFinishProgrammesChooseByTheFrontWidths) {
    struct Case {
        const char* prog;
        const char* breite;
        const char* f;
        const char* g;
    };
    // The TJ programmes choose by the width string and hand on the value itself (v535, v550, v551)
    // where that is chosen, but famF for the front; VQ10 ignores the width.
    const Case cases[] = {{"TJ10", "", "famF", "v535"},       {"TJ20", "1DT_sp", "famF", "F"},
                          {"TJ10", "3DT", "v550", "v551"},    {"TJ10", "4DT_k", "v550", "v550"},
                          {"TJ20", "3DT_sp", "v550", "v550"}, {"VQ10", "3DT", "famF", "famF"}};
    for (const Case& c : cases) {
        CPO_ZR* f = Make(c.prog);
        Finish(VI_FRONT, "F", "famF");
        Finish(VI_AUSF_535, "v535", "fam535");
        Finish(VI_AUSF_550, "v550", "fam550");
        Finish(VI_AUSF_551, "v551", "fam551");
        po->F_SS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, c.breite);
        f->Run();
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_AUSF_S, "?"), c.f) << c.prog << " " << c.breite;
        EXPECT_EQ(po->F_GS(FN_BRAKVEL_BG_FRONT_SK_AUSF_S, "?"), c.g) << c.prog << " " << c.breite;
        // Only the TJ programmes key VI_AUSF_550.
        EXPECT_EQ(f->IfIsKey(VI_AUSF_550), std::string(c.prog) != "VQ10");
    }
}

TEST_F(Front, FinishKeysOfTheDefinedFinishesUnlessTheProgrammeSetsThemItself) {
    CPO_ZR* f = Make();
    Finish(VI_FRONT, "F", "famF");
    Finish(VI_AUSF_504, "v504", "fam504");
    Finish(VI_AUSF_515, "v515", "fam515");
    f->Run();
    EXPECT_TRUE(f->IfIsKey(VI_FRONT));
    EXPECT_TRUE(f->IfIsKey(VI_AUSF_504));
    EXPECT_TRUE(f->IfIsKey(VI_AUSF_515));
    EXPECT_FALSE(f->IfIsKey(VI_AUSF_505)); // not defined by the programme
    EXPECT_FALSE(f->IfIsKey(0));

    // MAFU sets no front key even though VI_FRONT is defined.
    CPO_ZR* mafu = Make("MAFU");
    Finish(VI_FRONT, "F", "famF");
    mafu->Run();
    EXPECT_FALSE(mafu->IfIsKey(VI_FRONT));

    CPO_ZR* own = Make("VQ20");
    Finish(VI_FRONT, "F", "famF");
    // With this progInfo, VQ20 sets its keys itself, and the front adds none.
    scene.progInfo("VQ20", PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    own->Run();
    EXPECT_FALSE(own->IfIsKey(VI_FRONT));
}

TEST_F(Front, ProgrammesWithoutAFrontFinishOfTheirOwn) {
    struct Case {
        const char* prog;
        const char* ct;
        const char* v527;
        const char* expected; // "" for no 8300841
    };
    // BLIQ and the HAPX wardrobe get no family; GOFT takes the 527 value "fkorpus", whose family
    // is empty; HAPX under ct_beimoebel gets the front family.
    const Case cases[] = {{"BLIQ", "ct_schra_dt", "x", ""},
                          {"GOFT", "ct_schra_dt", "fkorpus", "fkorpus"},
                          {"HAPX", "ct_schra_dt", "x", ""},
                          {"HAPX", "ct_beimoebel", "x", "famF"}};
    for (const Case& c : cases) {
        CPO_ZR* f = Make(c.prog, c.ct);
        Finish(VI_FRONT, "F", "famF");
        Finish(VI_AUSF_527, c.v527, "");
        f->Run();
        EXPECT_EQ(f->GetStringLocal(VAR_BRAKVEL_TUER_AUSF_S, ""), c.expected) << c.prog;
    }
}

TEST_F(Front, SplitsTheModuleFrontTypeIntoLeafParts) {
    struct Case {
        const char* type;
        const char* hinge;
        const char* li;
        const char* re;
        const char* drei;
        const char* vier;
    };
    // Split at underscores into left, right and third, with the rest in the fourth (A_B_C_D_E
    // gives D_E); A__B gives A and _B. A single part goes left for hinge L, right for R, and
    // nowhere for D.
    const Case cases[] = {
        {"A_B", "D", "A", "B", "-", "-"},   {"A_B_C_D_E", "D", "A", "B", "C", "D_E"},
        {"A_B_C", "D", "A", "B", "C", "-"}, {"A__B", "D", "A", "_B", "-", "-"},
        {"T", "L", "T", "-", "-", "-"},     {"T", "R", "-", "T", "-", "-"},
        {"T", "D", "-", "-", "-", "-"}};
    for (const Case& c : cases) {
        CPO_ZR* f = Make("VQ10", "ct_schra_dt", c.type, c.hinge);
        f->Run();
        EXPECT_EQ(f->GetStringLocal(VAR_BRAKVEL_FRONT_TYP_LI_S, "-"), c.li) << c.type;
        EXPECT_EQ(f->GetStringLocal(VAR_BRAKVEL_FRONT_TYP_RE_S, "-"), c.re) << c.type;
        EXPECT_EQ(f->GetStringLocal(VAR_BRAKVEL_FRONT_TYP_3_S, "-"), c.drei) << c.type;
        EXPECT_EQ(f->GetStringLocal(VAR_BRAKVEL_FRONT_TYP_4_S, "-"), c.vier) << c.type;
    }
}

TEST_F(Front, TallFrontsShiftTheirHandles) {
    // Offset 120.5 for the H2 key and -3 for the "" key.
    scene.ctp(CTP_BRAKVEL_GRIFF_OFFSET_PZ_WENN_H2_D, "H2", "proginfo", "120.5");
    scene.ctp(CTP_BRAKVEL_GRIFF_OFFSET_PZ_WENN_H2_D, "", "proginfo", "-3");
    // Height 2230.5 takes the H2 row and writes 120.5; the same front at exactly 2230.0 does not.
    CPO_ZR* tall = Make("VQ10", "ct_schra_dt", "", "D", 2230.5);
    tall->Run();
    EXPECT_DOUBLE_EQ(tall->GetDoubleLocal(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, 0), 120.5);
    CPO_ZR* exact = Make("VQ10", "ct_schra_dt", "", "D", 2230.0);
    exact->Run();
    EXPECT_FALSE(exact->HasDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D)); // "" gives -3: not positive
}

TEST_F(Front, CallsItsAssemblyOrTheAlternativeDrawerFrontCall) {
    CPO_ZR* f = Make();
    f->Run();
    EXPECT_EQ(Assembly(f, AUFRUF_BG_STANDARD), "DT_LR");
    EXPECT_EQ(At(f, AUFRUF_BG_STANDARD)->GetDimZ(), 2200);

    // Alternative call DT_LR_2_K for DT_LR under VQ10.
    scene.ctp(CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S, "VQ10", "DT_LR", "DT_LR_2_K");
    CPO_ZR* dt = Make();
    dt->Run();
    EXPECT_EQ(Assembly(dt, AUFRUF_BG_STANDARD), "DT_LR"); // only elements take the alternative
    // The plain hinged-door front still writes the suffix "ko".
    EXPECT_EQ(dt->GetStringLocal(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, ""), "ko");

    // Construction type ct_schra_ga_2dt takes the alternative call.
    CPO_ZR* element = Make("VQ10", "ct_schra_ga_2dt");
    element->Run();
    EXPECT_EQ(Assembly(element, AUFRUF_BG_STANDARD), "DT_LR_2_K");

    CPO_ZR* missing = Make();
    // Without the standard call the front asks for no child run.
    NoChildAt(missing, AUFRUF_BG_STANDARD);
    missing->Run();
    EXPECT_FALSE(missing->ChildRunRequested());
}

TEST_F(Front, WithoutAWardrobeItBuildsNothing) {
    // A generic parent with no wardrobe above it, so the front builds no children at all.
    CPO_ZR* loose = scene.addGeneric(9300, false).dim(500, 20, 2000);
    CPO_ZR* f = Library(loose, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT, 20, 0, 1000, 20, 2000);
    f->AddString(VAR_ZR_TEIL_BG_S, "DT_LR", true);
    f->Run();
    EXPECT_TRUE(f->GetChildren().empty());
    EXPECT_FALSE(f->ChildRunRequested());
}

TEST_F(Front, DoorDataFromTheAssemblyAndLeafWidthsFromTheSpecialWidthTable) {
    // Assembly data for DT_LR: 18, 3, 497 and 498 for the four door features.
    ApData(FN_BG_BRAKVEL_TUER_AUFSCHLAG_D, "18");
    ApData(FN_BG_BRAKVEL_TUER_FUGENMASS_D, "3");
    ApData(FN_BG_BRAKVEL_BREITE_TUER_LI_D, "497");
    ApData(FN_BG_BRAKVEL_BREITE_TUER_RE_D, "498");

    // No table rows: the assembly's widths; a door data feature of its own is kept.
    CPO_ZR* f = Make();
    // The 5.0 set before Run stays, over the assembly's 3.
    f->F_SD(FN_BG_BRAKVEL_TUER_FUGENMASS_D, 5.0);
    f->Run();
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_TUER_AUFSCHLAG_D, 0), 18);
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_TUER_FUGENMASS_D, 0), 5);
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, 0), 497);
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, 0), 498);

    // Both leaves in the table: their special widths.
    f = Make();
    // Leaf 1 feeds the left width and leaf 2 the right.
    CPO_ZR* li = Leaf(f, 1);
    CPO_ZR* re = Leaf(f, 2);
    SpecialWidth(li, 520);
    SpecialWidth(re, 475.5);
    f->Run();
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, 0), 520);
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, 0), 475.5);

    // One leaf missing: the assembly's width for it, and it loses its own width feature.
    f = Make();
    li = Leaf(f, 1);
    re = Leaf(f, 2);
    // The right leaf's own 111 is removed, and with no table row its width falls back to the
    // assembly's 498.
    re->F_SD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, 111);
    SpecialWidth(li, 520);
    f->Run();
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, 0), 520);
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, 0), 498);
    EXPECT_FALSE(re->HasLocalFeature(FN_BG_BRAKVEL_BREITE_TUER_RE_D));
    // The other way round: only the left leaf loses its feature.
    f = Make();
    li = Leaf(f, 1);
    re = Leaf(f, 2);
    li->F_SD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, 111);
    re->F_SD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, 222);
    // Only the right leaf has a row, so only the left leaf's own feature is removed.
    SpecialWidth(re, 475.5);
    f->Run();
    EXPECT_FALSE(li->HasLocalFeature(FN_BG_BRAKVEL_BREITE_TUER_LI_D));
    EXPECT_TRUE(re->HasLocalFeature(FN_BG_BRAKVEL_BREITE_TUER_RE_D));

    // Three leaves: the assembly's widths.
    f = Make();
    // With three leaf rows the table is not used, and the left width stays at the assembly's 497.
    for (long i = 1; i <= 3; ++i)
        SpecialWidth(Leaf(f, i), 300);
    f->Run();
    EXPECT_DOUBLE_EQ(f->F_GD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, 0), 497);

    // A single door, or a wardrobe outside the modular types, takes no leaf widths.
    CPO_ZR* single = Make("VQ10", "ct_schra_dt", "", "L");
    // Hinge L makes a single door; the ct_schra_regal wardrobe gets no door data at all.
    single->Run();
    EXPECT_FALSE(single->HasLocalFeature(FN_BG_BRAKVEL_BREITE_TUER_LI_D));
    CPO_ZR* other = Make("VQ10", "ct_schra_regal");
    other->Run();
    EXPECT_FALSE(other->HasLocalFeature(FN_BG_BRAKVEL_TUER_AUFSCHLAG_D));
}

TEST_F(Front, WidthsOfOneMillimetreOrLessAreNoWidths) {
    ApData(FN_BG_BRAKVEL_BREITE_TUER_LI_D, "497");
    CPO_ZR* f = Make(); // no right width in the assembly data: its default 1.0
    f->Run();
    // With the right width at 1.0, the left width 497 is not written either.
    EXPECT_FALSE(f->HasLocalFeature(FN_BG_BRAKVEL_BREITE_TUER_LI_D));
}

// Adds MakeLow: a front whose wardrobe is 2000 high, 200 below the 2200 standard, with height
// shortening on.
class FrontHeight : public Front {
protected:
    // The switch on and the article "K-DZ" for front type typ and front finish "F".
    CPO_ZR* MakeLow(const std::string& typ, const std::string& type = "", long leaf = 0) {
        CPO_ZR* f = Make("VQ10", "ct_schra_dt", type);
        Finish(VI_FRONT, "F", "famF");
        po->SetDimZ(2000);
        // leaf sets VAR_ZR_TUER_SEITE_L, choosing which part of the module type the lookup uses.
        if (leaf)
            f->AddLong(VAR_ZR_TUER_SEITE_L, leaf, true);
        scene.ctp(CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "proginfo", "VQ10", "ON");
        // The K-DZ row is keyed by typ and the front finish value "F", so K-DZ appears only when
        // the front arrives at that typ.
        scene.ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_DZ_S, typ, "F", "K-DZ");
        return f;
    }
};

TEST_F(FrontHeight, ALowWardrobeOrdersTheShorteningOfItsFrontType) {
    CPO_ZR* f = MakeLow("x");
    f->Run();
    EXPECT_EQ(PosText(f, AUFRUF_POS_HOEHE), "weissK-DZ");
    EXPECT_EQ(PosKind(f, AUFRUF_POS_HOEHE), 1);

    // The catalogue's front type of the wardrobe, then the leaf's part of the module type.
    f = MakeLow("AP");
    // The catalogue front type "AP" on the wardrobe selects the AP row.
    po->F_SS(FN_BRAKVEL_CFT_FRONTTYP_AUS_AP_S, "AP");
    f->Run();
    EXPECT_EQ(PosText(f, AUFRUF_POS_HOEHE), "weissK-DZ");
    // Leaf side 2 with type A_B uses the second part B; side 1 with type T uses T.
    f = MakeLow("B", "A_B", 2);
    f->Run();
    EXPECT_EQ(PosText(f, AUFRUF_POS_HOEHE), "weissK-DZ");
    f = MakeLow("T", "T", 1);
    f->Run();
    EXPECT_EQ(PosText(f, AUFRUF_POS_HOEHE), "weissK-DZ");
}

TEST_F(FrontHeight, WhatBlocksTheShortening) {
    CPO_ZR* standard = MakeLow("x");
    po->SetDimZ(2201.5); // within 2 mm of the standard height
    standard->Run();
    EXPECT_EQ(At(standard, AUFRUF_POS_HOEHE), nullptr);

    CPO_ZR* roof = MakeLow("x");
    // An active roof slope blocks the shortening.
    po->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
    roof->Run();
    EXPECT_EQ(At(roof, AUFRUF_POS_HOEHE), nullptr);

    CPO_ZR* byLeaf = MakeLow("x");
    // A leaf carrying the height-shortening key blocks it on the front.
    Leaf(byLeaf, 1)->AddKey(KEY_BRAKVEL_TUER_HOEHENKUERZUNG);
    byLeaf->Run();
    EXPECT_EQ(At(byLeaf, AUFRUF_POS_HOEHE), nullptr);

    CPO_ZR* off = MakeLow("x");
    // Lowercase "on" does not count as ON, so the switch is off.
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "proginfo", "VQ10", "on");
    off->Run();
    EXPECT_EQ(At(off, AUFRUF_POS_HOEHE), nullptr);
}

TEST_F(FrontHeight, AHeightPositionTheControllerDoesNotGiveIsLeftOut) {
    CPO_ZR* f = MakeLow("x");
    // With no height slot the position is left out, but the children still run, unlike with a
    // missing standard call.
    NoChildAt(f, AUFRUF_POS_HOEHE);
    f->Run();
    EXPECT_EQ(At(f, AUFRUF_POS_HOEHE), nullptr);
    EXPECT_TRUE(f->ChildRunRequested());
}

} // namespace
} // namespace modultest

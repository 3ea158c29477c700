// The base recompute every planning object runs: AP values, programme feature, finish and
// property keys, shortening limits, the VQ50 height position, the facing-material text, the
// third front finish, model numbers, deliverability messages, the graphic-name suffix, frame
// features, the lighting set and the default material. Undefined finishes (index 0) are never
// written to nor keyed.
#include "plugin_support.h"
#include "recorded_calls.h"

#include "plugin/BrakvelAccessoryCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/C_BRAKVEL_MASTERPO.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

bool HasKey(const CPO_ZR* obj, long key) { return obj->IfIsKey(key); }

class BaseRecompute : public plugintest::PluginSceneTest {
protected:
    // A planning object of the given class with a programme, an article and the finishes the
    // recompute reads, each held in the variable of its own number.
    CPO_ZR* Piece(long classId = CLASSID_BRAKVEL_START_PO, const std::string& programme = "VQ10") {
        CPO_ZR* piece = scene.add(classId);
        Programme(piece, programme);
        piece->SetDim(1000, 600, 2200);
        piece->AddString(VAR_ZR_ARTIKELNR_S, "SCHRANK1", true);
        for (long n : {VI_KORPUS, VI_KORPUS_INNEN, VI_AUSF_502, VI_FRONT, VI_AUSF_527, VI_AUSF_529,
                       VI_AUSF_533, VI_AUSF_536, VI_AUSF_541, VI_FRONT_3, VI_KRANZ_TYP})
            scene.defineFinish(programme, n);
        piece->AddString(VI_KORPUS, "weiss", true);
        piece->AddString(VI_KORPUS_INNEN, "innenweiss", true);
        piece->AddString(VI_AUSF_502, "w502", true);
        piece->AddString(VI_FRONT, "front1", true);
        piece->AddString(VI_AUSF_527, "w527", true);
        piece->AddString(VI_AUSF_533, "w533", true);
        piece->AddString(VI_AUSF_541, "Eiche", true);
        return piece;
    }

    // The base recompute alone, whatever the class adds to it.
    static void Base(CPO_ZR* piece) {
        auto* po = dynamic_cast<C_BRAKVEL_MASTERPO*>(piece);
        ASSERT_NE(po, nullptr);
        po->C_BRAKVEL_MASTERPO::Run();
    }
};

TEST_F(BaseRecompute, MainPathWritesTheObjectsValues) {
    CPO_ZR* piece = Piece();
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ10"},
                           {"article", "SCHRANK1"},
                           {"entry", "10510"},
                           {"col", "5"},
                           {"value", "2300"},
                           {"type", "D"}});
    Base(piece);

    EXPECT_EQ(piece->GetBaseRunCount(), 1);
    EXPECT_EQ(piece->GetDoubleLocal(VAR_ZR_DZ_STANDARD_D, 0), 2300);
    EXPECT_EQ(piece->F_GS(FN_BRAKVEL_PROG_NAME_S, ""), "VQ10");
    EXPECT_TRUE(HasKey(piece, VI_AUSF_529));
    EXPECT_TRUE(HasKey(piece, VI_FRONT_3));
    EXPECT_EQ(piece->GetStringLocal(VAR_BRAKVEL_AUSF502_S, "-"), "w502");
    EXPECT_FALSE(piece->HasString(VAR_BRAKVEL_AUSF536_S));
    EXPECT_EQ(piece->GetStringLocal(VAR_BRAKVEL_MODELL_NR_S, ""), "weiss");
    EXPECT_EQ(piece->F_GS(FN_BRAKVEL_MODELL_NR_SCHRA_KOR_AUSSEN_S, ""), "weiss");
    EXPECT_FALSE(piece->HasString(VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S));
    EXPECT_EQ(piece->GetStringLocal(VI_AUSF_541, ""), "Eiche");
    EXPECT_THAT(piece->GetRedBoxEntries(), IsEmpty());
    EXPECT_FALSE(piece->ChildRunRequested()); // the calling class asks for its children
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(BaseRecompute, ApValuesAreCopiedOnlyUntilThePlatformHasCopiedThem) {
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ10"},
                           {"article", "SCHRANK1"},
                           {"entry", "8300999"},
                           {"col", "5"},
                           {"value", "kopiert"}});
    for (long status : {0L, 2L, 3L, 4L}) {
        CPO_ZR* piece = Piece();
        piece->AddLong(VAR_ZR_AP_KOPIE_STATUS_L, status, true);
        Base(piece);
        EXPECT_EQ(piece->HasString(8300999), status < 3) << status;
    }
}

// The catalogue names the programme upper-cased: the programme switches and the graphic-name
// suffix are found for a programme stored in lower case.
TEST_F(BaseRecompute, LowerCaseProgrammeIsComparedUpperCased) {
    scene.progInfo("VQ50", PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    scene.ctp(CTP_BRAKVEL_GRAFIK_NAME_SUFFIX_IN_BG_S, "VQ50", "progschalter", "_v2");
    CPO_ZR* piece = Piece(CLASSID_BRAKVEL_START_PO, "vq50");
    piece->AddString(VAR_ZR_VAR1_S, "ofront", true);
    piece->AddDouble(VAR_ZR_DZ_STANDARD_D, 2000, true);
    Base(piece);
    EXPECT_EQ(piece->F_GS(FN_BRAKVEL_PROG_NAME_S, ""), "VQ50");
    EXPECT_FALSE(HasKey(piece, VI_AUSF_529)); // keys only from the article's finish bits
    EXPECT_EQ(piece->F_GS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, ""), "_v2");
    EXPECT_NE(
        piece->CheckIfChildIsBorn(AUFRUF_POS_OFRONT_HOEHE.main, AUFRUF_POS_OFRONT_HOEHE.index),
        nullptr);
    EXPECT_FALSE(HasKey(piece, KEY_BRAKVEL_BEL_SET)); // the start object carries none
}

TEST_F(BaseRecompute, ProgrammeOutsideTheLightingSetLosesItsKeyOnEveryRecompute) {
    CPO_ZR* wardrobe = Piece(CLASSID_BRAKVEL_GA_SCHRA_PO, "SPEV");
    ASSERT_TRUE(HasKey(wardrobe, KEY_BRAKVEL_BEL_SET));
    Base(wardrobe);
    EXPECT_FALSE(HasKey(wardrobe, KEY_BRAKVEL_BEL_SET));
    wardrobe->AddKey(KEY_BRAKVEL_BEL_SET);
    Base(wardrobe);
    EXPECT_FALSE(HasKey(wardrobe, KEY_BRAKVEL_BEL_SET));

    CPO_ZR* inList = Piece(CLASSID_BRAKVEL_GA_SCHRA_PO, "VQ10");
    Base(inList);
    EXPECT_TRUE(HasKey(inList, KEY_BRAKVEL_BEL_SET));
}

// The lighting set is evaluated only for a lit cornice; the cornice type comes from the finish
// in the listed programmes and from the object's own variable otherwise.
TEST_F(BaseRecompute, LightingSetRunsForALitCorniceOnly) {
    struct Case {
        std::string programme;
        std::string ownType;
        std::string finishType;
        bool evaluated;
    };
    const Case cases[] = {
        {"VQ10", "", "kranzleiste_led", true},         // list 1: from the finish
        {"VQ10", "kranzleiste_led", "", true},         // finish empty: own type stays
        {"VQ10", "kranzleiste_led", "kranz_b", false}, // the finish replaces the own type
        {"HB10", "kranzleiste_led", "kranz_b", true},  // not in list 1: own type counts
        {"HB10", "", "kranzleiste_led", false},
        {"SPEV", "kranzleiste_led", "", false}, // not in the lighting-set list
    };
    for (const Case& c : cases) {
        platform::ResetAll();
        CPO_ZR* wardrobe = Piece(CLASSID_BRAKVEL_GA_SCHRA_PO, c.programme);
        wardrobe->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, c.ownType, true);
        wardrobe->AddString(VI_KRANZ_TYP, c.finishType, true);
        platform::TestHooks::Get().callLog = true;
        Base(wardrobe);
        // The evaluation asks for its switch; nothing else in the base recompute does.
        bool asked = false;
        for (const auto& lookup : recorded::Of<recorded::CtpLookup>())
            asked = asked || lookup.Key() == CTP_BRAKVEL_BEL_SET_AUSWERTEN_S;
        EXPECT_EQ(asked, c.evaluated) << c.programme << " " << c.ownType << " " << c.finishType;
    }
}

// Ruling: a set position is not left behind when the base recompute no longer evaluates the
// lighting set for the object: it is no longer asked for, so the host's recompute removes it.
TEST_F(BaseRecompute, SetPositionsGoWhenTheObjectLeavesTheLightingSet) {
    CPO_ZR* wardrobe = Piece(CLASSID_BRAKVEL_GA_SCHRA_PO, "VQ10");
    // The set positions an earlier evaluation made, and a position the planning gave.
    for (ChildSlot slot : {AUFRUF_POS_BEL_SET, AUFRUF_POS_BEL_SET_REST})
        scene.child(wardrobe, slot.main, slot.index, CLASSID_ZR_ARTIKELPOSITION)->SetMade(true);
    CPO_ZR* other = scene.child(wardrobe, 18557, 52, CLASSID_ZR_ARTIKELPOSITION);
    wardrobe->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "kranz_b", true); // no lit cornice any more
    scene.recompute(wardrobe);
    for (ChildSlot slot : {AUFRUF_POS_BEL_SET, AUFRUF_POS_BEL_SET_REST})
        EXPECT_EQ(wardrobe->CheckIfChildIsBorn(slot.main, slot.index), nullptr) << slot.main;
    EXPECT_EQ(wardrobe->CheckIfChildIsBorn(18557, 52), other);
}

TEST_F(BaseRecompute, PropertyKeysFromTheFinishBitsWhereTheProgrammeSaysSo) {
    scene.progInfo("VQ10", PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    scene.row("article_property_key", {{"manufacturer", "brakvel"},
                                       {"programme", "VQ10"},
                                       {"article", "SCHRANK1"},
                                       {"key", "4711"}});
    CPO_ZR* withoutBits = Piece();
    Base(withoutBits);
    EXPECT_FALSE(HasKey(withoutBits, 4711));
    EXPECT_FALSE(HasKey(withoutBits, VI_AUSF_529));

    scene.row("article_info", {{"manufacturer", "brakvel"},
                               {"programme", "VQ10"},
                               {"article", "SCHRANK1"},
                               {"col", "32"},
                               {"value", "0101"}});
    CPO_ZR* withBits = Piece();
    Base(withBits);
    EXPECT_TRUE(HasKey(withBits, 4711));
    EXPECT_FALSE(HasKey(withBits, VI_FRONT_3));
}

// Ruling: an undefined finish (index 0) is never added as a key.
TEST_F(BaseRecompute, UndefinedFinishesAreNeverKeys) {
    CPO_ZR* piece = scene.add(CLASSID_BRAKVEL_START_PO);
    Programme(piece, "QERN"); // no finish defined for the programme
    Base(piece);
    EXPECT_FALSE(HasKey(piece, 0));
}

TEST_F(BaseRecompute, OnlyAnExactOffLimitsAnAxis) {
    struct Axis {
        const char* key;
        long minVar;
        long stdVar;
    };
    const Axis axes[] = {{CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, VAR_ZR_DX_MIN_D, VAR_ZR_DX_STANDARD_D},
                         {CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, VAR_ZR_DY_MIN_D, VAR_ZR_DY_STANDARD_D},
                         {CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, VAR_ZR_DZ_MIN_D, VAR_ZR_DZ_STANDARD_D}};
    for (const Axis& axis : axes)
        for (const char* value : {"OFF", "off", "ON", ""}) {
            platform::GetCatalog().Clear();
            scene.ctp(axis.key, "proginfo", "VQ10", value);
            CPO_ZR* piece = Piece(CLASSID_BRAKVEL_START_PO, "vq10");
            piece->AddDouble(axis.stdVar, 800, true);
            piece->AddDouble(axis.minVar, 300, true);
            Base(piece);
            EXPECT_EQ(piece->GetDoubleLocal(axis.minVar, 0),
                      std::string(value) == "OFF" ? 800 : 300)
                << axis.key << " " << value;
        }
}

TEST_F(BaseRecompute, Vq50HeightPositionOnlyOffTheStandardHeight) {
    scene.row("range2",
              {{"name", "ct_vq"}, {"a_max", "5000"}, {"b_max", "5"}, {"value", "HOEHE1"}});
    for (double dz : {2000.0, 2002.0, 1998.0, 2002.5, 1997.5}) {
        CPO_ZR* piece = Piece(CLASSID_BRAKVEL_START_PO, "VQ50");
        piece->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_vq");
        piece->AddString(VAR_ZR_VAR1_S, "ofront", true);
        piece->AddDouble(VAR_ZR_DZ_STANDARD_D, 2000, true);
        piece->SetDim(1000, 600, dz);
        Base(piece);
        CPO_ZR* pos =
            piece->CheckIfChildIsBorn(AUFRUF_POS_OFRONT_HOEHE.main, AUFRUF_POS_OFRONT_HOEHE.index);
        const bool off = std::abs(dz - 2000.0) > 2.0;
        ASSERT_EQ(pos != nullptr, off) << dz;
        if (!pos)
            continue;
        EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
        EXPECT_EQ(pos->GetDimZ(), dz);
        EXPECT_EQ(PosText(pos), "weissHOEHE1");
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, 0), 1);
    }
}

// Kept as the catalogue wants it: the position is made even without a range-table article.
TEST_F(BaseRecompute, Vq50HeightPositionIsMadeEvenWithoutAnArticle) {
    CPO_ZR* piece = Piece(CLASSID_BRAKVEL_START_PO, "VQ50");
    piece->AddString(VAR_ZR_VAR1_S, "ofront", true);
    Base(piece);
    CPO_ZR* pos =
        piece->CheckIfChildIsBorn(AUFRUF_POS_OFRONT_HOEHE.main, AUFRUF_POS_OFRONT_HOEHE.index);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(PosText(pos), "weiss");
}

// Ruling: a child the controller does not give skips only its own settings.
TEST_F(BaseRecompute, MissingHeightPositionSkipsOnlyItsSettings) {
    CPO_ZR* piece = Piece(CLASSID_BRAKVEL_START_PO, "VQ50");
    piece->AddString(VAR_ZR_VAR1_S, "ofront", true);
    platform::TestHooks::Get().nullSlots.insert(
        {piece, AUFRUF_POS_OFRONT_HOEHE.main, AUFRUF_POS_OFRONT_HOEHE.index});
    Base(piece);
    EXPECT_TRUE(piece->GetChildren().empty());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
    EXPECT_EQ(piece->GetStringLocal(VAR_BRAKVEL_MODELL_NR_S, ""), "weiss"); // later steps ran
}

TEST_F(BaseRecompute, FacingMaterialTextOnLowWardrobesOnly) {
    scene.row("manufacturer_text", {{"manufacturer", "brakvel"},
                                    {"name", ""},
                                    {"section", "redbox"},
                                    {"key", "FlyoutVerblendMaterial"},
                                    {"text", "Verblendung in Korpusfarbe"}});
    struct Case {
        long classId;
        double dz;
        std::string ct;
        bool drawn;
    };
    const Case cases[] = {
        {CLASSID_BRAKVEL_GA_SCHRA_PO, 1840.0, "ct_schra_dt", true},
        {CLASSID_BRAKVEL_GA_SCHRA_PO, 1840.1, "ct_schra_dt", false},
        {CLASSID_BRAKVEL_MSCHRANK_PO, 1200.0, "", true},
        {CLASSID_BRAKVEL_GA_SCHRA_PO, 1200.0, "ct_schra_dt_roof", false},
        {CLASSID_BRAKVEL_START_PO, 1200.0, "", false},
        {CLASSID_BRAKVEL_ECKSCHRANK_PO, 1200.0, "", false},
    };
    for (const Case& c : cases) {
        CPO_ZR* piece = Piece(c.classId, "SPEV");
        piece->SetDim(1000, 600, c.dz);
        piece->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, c.ct);
        Base(piece);
        const auto& texts = piece->GetGraphicObject().Texts();
        ASSERT_EQ(texts.size(), c.drawn ? 1u : 0u) << c.classId << " " << c.dz << " " << c.ct;
        EXPECT_EQ(piece->GetErpTexts().size(), c.drawn ? 1u : 0u);
        if (!c.drawn)
            continue;
        EXPECT_EQ(texts[0]->text, "Verblendung in Korpusfarbe");
        // On the top face: P1, P2 and P4 lifted by the height.
        EXPECT_EQ(texts[0]->p[0].z(), c.dz);
        EXPECT_EQ(texts[0]->p[1].x(), 1000);
        EXPECT_EQ(texts[0]->p[1].z(), c.dz);
        EXPECT_EQ(texts[0]->p[2].y(), 600);
        EXPECT_EQ(texts[0]->p[2].z(), c.dz);
        EXPECT_EQ(texts[0]->a, 5);
        EXPECT_EQ(texts[0]->b, 5);
        EXPECT_THAT(piece->GetErpTexts(), ElementsAre("Verblendung in Korpusfarbe"));
    }
}

// Recomputed by the host pass after pass, the wardrobe shows the text once.
TEST_F(BaseRecompute, FacingMaterialTextOnceAfterSeveralRecomputes) {
    scene.row("manufacturer_text", {{"manufacturer", "brakvel"},
                                    {"section", "redbox"},
                                    {"key", "FlyoutVerblendMaterial"},
                                    {"text", "Blende"}});
    CPO_ZR* piece = Piece(CLASSID_BRAKVEL_MSCHRANK_PO, "SPEV");
    piece->SetDim(1000, 600, 1200);
    for (int pass = 0; pass < 3; ++pass)
        scene.recompute(piece);
    const auto& texts = piece->GetGraphicObject().Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const CGraphicText* t) { return t->text == "Blende"; }),
              1);
    EXPECT_EQ(std::count(piece->GetErpTexts().begin(), piece->GetErpTexts().end(), "Blende"), 1);
}

TEST_F(BaseRecompute, ThirdFrontFinishFollowsTheCatalogue) {
    for (const char* w : {"500", "533", "502", ""}) {
        platform::GetCatalog().Clear();
        scene.ctp(CTP_BRAKVEL_AUSF_FRONT_AUFLEISTUNG_WIE_XXX_S, "533", "w533", w);
        CPO_ZR* piece = Piece();
        piece->AddString(VI_FRONT_3, "eigen", true);
        Base(piece);
        const std::string expected = std::string(w) == "500"   ? "weiss"
                                     : std::string(w) == "533" ? "w533"
                                                               : "eigen";
        EXPECT_EQ(piece->GetStringLocal(VI_FRONT_3, ""), expected) << w;
    }
}

// Ruling: a finish the programme does not define is never written: string variable 0 stays
// untouched, so other undefined finishes do not read the front finish or the material.
TEST_F(BaseRecompute, UndefinedFinishesAreNeverWritten) {
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_AUFLEISTUNG_WIE_XXX_S, "533", "", "500");
    CPO_ZR* piece = scene.add(CLASSID_BRAKVEL_START_PO);
    Programme(piece, "QERN");
    scene.defineFinish("QERN", VI_KORPUS);
    piece->AddString(VI_KORPUS, "weiss", true);
    Base(piece);
    Base(piece);
    EXPECT_FALSE(piece->HasString(0));
    EXPECT_EQ(piece->GetStringLocal(VAR_BRAKVEL_MODELL_NR_S, "-"), "weiss");
}

TEST_F(BaseRecompute, FinishFiveThirtySixIsCopiedOrRemoved) {
    CPO_ZR* piece = Piece();
    piece->AddString(VI_AUSF_536, "w536", true);
    Base(piece);
    EXPECT_EQ(piece->GetStringLocal(VAR_BRAKVEL_AUSF536_S, ""), "w536");
    piece->AddString(VI_AUSF_536, "", true);
    Base(piece);
    EXPECT_FALSE(piece->HasString(VAR_BRAKVEL_AUSF536_S));
}

TEST_F(BaseRecompute, AccessoryProgrammeTakesTheAccessoryModelNumber) {
    scene.progInfo("VQ10", "ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S", "ZUB1");
    CPO_ZR* withoutNumber = Piece();
    Base(withoutNumber);
    EXPECT_TRUE(withoutNumber->HasString(VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S));
    EXPECT_EQ(withoutNumber->GetStringLocal(VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S, "-"), "");
    EXPECT_EQ(withoutNumber->GetStringLocal(VAR_BRAKVEL_MODELL_NR_S, ""), "weiss");

    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "innenweiss", "M77");
    CPO_ZR* withNumber = Piece();
    Base(withNumber);
    EXPECT_EQ(withNumber->GetStringLocal(VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S, ""), "M77");
    EXPECT_EQ(withNumber->GetStringLocal(VAR_BRAKVEL_MODELL_NR_S, ""), "M77");
    EXPECT_EQ(withNumber->F_GS(FN_BRAKVEL_MODELL_NR_SCHRA_KOR_AUSSEN_S, ""), "M77");
}

TEST_F(BaseRecompute, DeliverabilityMessages) {
    // One catalogue entry each: key, selectors, value; the programme; the messages posted.
    struct Case {
        const char* key;
        const char* sel1;
        const char* sel2;
        const char* value;
        const char* programme;
        std::vector<std::string> keys;
    };
    const char* const notIn = CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S;
    const char* const notInFront = CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S;
    const Case cases[] = {
        {notIn, "SCHRANK1", "weiss", "x", "VQ10", {"NichtInAusfuehrungLieferbar"}}, // article
        {notIn, "ALT1", "weiss", "x", "VQ10", {"NichtInAusfuehrungLieferbar"}},     // alternative
        {notInFront, "SCHRANK1", "513", "front1", "VQ10", {"NichtInFrontAusfuehrungLieferbar"}},
        {notInFront, "SCHRANK1", "513", "front2", "VQ10", {}}, // names another front finish
        {notIn, "front1", "w527", "NEIN", "spev", {"NichtInAusfuehrungLieferbar"}},
        {notIn, "front1", "w527", "JA", "SPEV", {}},
        {notIn, "front1", "w527", "NEIN", "VQ10", {}}, // only in SPEV
    };
    for (const Case& c : cases) {
        platform::GetCatalog().Clear();
        scene.ctp(c.key, c.sel1, c.sel2, c.value);
        CPO_ZR* piece = Piece(CLASSID_BRAKVEL_START_PO, c.programme);
        piece->F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "ALT1");
        Base(piece);
        EXPECT_EQ(piece->GetRedBoxEntries(), c.keys) << c.sel1 << " " << c.sel2 << " " << c.value;
    }
}

TEST_F(BaseRecompute, GraphicNameSuffixFromTheProgrammeSwitch) {
    CPO_ZR* piece = Piece();
    piece->F_SS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, "_alt");
    Base(piece);
    EXPECT_FALSE(piece->HasLocalFeature(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S));
    scene.ctp(CTP_BRAKVEL_GRAFIK_NAME_SUFFIX_IN_BG_S, "VQ10", "progschalter", "_v2");
    Base(piece);
    EXPECT_EQ(piece->F_GS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, ""), "_v2");
}

TEST_F(BaseRecompute, FrameSizesOnlyWithAFrameBelow) {
    CPO_ZR* piece = Piece();
    piece->F_SD(FN_BRAKVEL_PP_KRANZ_DZ_D, 80.0);
    piece->F_SD(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D, 20.0);
    CPO_ZR* call = scene.child(piece, 10, 0, CLASSID_ZR_BG_AUFRUF);
    scene.child(call, 97, 0, CLASSID_BRAKVEL_CL_PPRAHMEN);
    Base(piece);
    EXPECT_TRUE(piece->HasLocalFeature(FN_BRAKVEL_PP_KRANZ_DZ_D));
    EXPECT_TRUE(piece->HasLocalFeature(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D));

    piece->DeleteChild(call);
    Base(piece);
    EXPECT_FALSE(piece->HasLocalFeature(FN_BRAKVEL_PP_KRANZ_DZ_D));
    EXPECT_FALSE(piece->HasLocalFeature(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D));
}

TEST_F(BaseRecompute, DefaultMaterial) {
    // Empty, no default row: "MDF"; a default row of the programme: its value; a row of another
    // finish or not flagged as default does not count.
    CPO_ZR* plain = Piece();
    plain->AddString(VI_AUSF_541, "", true);
    Base(plain);
    EXPECT_EQ(plain->GetStringLocal(VI_AUSF_541, ""), "MDF");

    scene.defineFinishValue("VQ10", VI_AUSF_541, "Spanplatte", "", false);
    scene.defineFinishValue("VQ10", VI_AUSF_502, "Glas", "", true);
    CPO_ZR* noDefault = Piece();
    noDefault->AddString(VI_AUSF_541, "", true);
    Base(noDefault);
    EXPECT_EQ(noDefault->GetStringLocal(VI_AUSF_541, ""), "MDF");

    scene.defineFinishValue("VQ10", VI_AUSF_541, "Multiplex", "", true);
    CPO_ZR* withDefault = Piece();
    withDefault->AddString(VI_AUSF_541, "", true);
    Base(withDefault);
    EXPECT_EQ(withDefault->GetStringLocal(VI_AUSF_541, ""), "Multiplex");

    CPO_ZR* set = Piece();
    Base(set);
    EXPECT_EQ(set->GetStringLocal(VI_AUSF_541, ""), "Eiche");
}

// The material is read through the parent chain: a value set on the parent is not replaced.
TEST_F(BaseRecompute, MaterialSetAboveIsNotReplaced) {
    CPO_ZR* group = scene.add(CLASSID_ZR_PLANUNGSGRUPPE);
    group->AddString(VI_AUSF_541, "Eiche", true);
    CPO_ZR* piece = scene.child(group, 10, 0, CLASSID_BRAKVEL_START_PO);
    Programme(piece, "VQ10");
    scene.defineFinish("VQ10", VI_AUSF_541);
    Base(piece);
    EXPECT_FALSE(piece->HasString(VI_AUSF_541));
}

TEST_F(BaseRecompute, AFailureIsCaughtAndTheStepsDoneStay) {
    CPO_ZR* piece = Piece();
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    Base(piece);
    EXPECT_EQ(piece->F_GS(FN_BRAKVEL_PROG_NAME_S, ""), "VQ10");
    EXPECT_TRUE(HasKey(piece, VI_AUSF_529));
    EXPECT_FALSE(piece->HasString(VAR_BRAKVEL_MODELL_NR_S));
    ASSERT_EQ(platform::GetSinks().catches.size(), 1u);
    EXPECT_EQ(platform::GetSinks().catches[0].func, "C_BRAKVEL_MASTERPO::Run");
    EXPECT_EQ(CZRErrorBaseXII::m_CatchCount, 1);
}

} // namespace

// The steps ask the catalogue and the tools in one fixed order, shown here for a low VQ50
// wardrobe with an "ofront" off its standard height, a lit cornice, an accessory model number
// and no material: every step takes its main path.
TEST_F(BaseRecompute, StepsAskThePlatformInAFixedOrder) {
    scene.progInfo("VQ50", "ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S", "ZUB1");
    CPO_ZR* piece = Piece(CLASSID_BRAKVEL_GA_SCHRA_PO, "VQ50");
    piece->SetDim(1000, 600, 1500);
    piece->AddString(VAR_ZR_VAR1_S, "ofront", true);
    piece->AddDouble(VAR_ZR_DZ_STANDARD_D, 2000, true);
    piece->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "kranzleiste_led", true);
    piece->AddString(VI_AUSF_541, "", true);
    platform::TestHooks::Get().callLog = true;
    Base(piece);

    // Each call by its operation and what tells it apart from its neighbours.
    std::vector<std::string> calls;
    for (const auto& c : platform::TestHooks::Get().calls) {
        const std::string op = c.op.substr(c.op.find("::") + 2);
        if (c.op == recorded::CtpLookup::kOp)
            calls.push_back(op + " " + recorded::CtpLookup(c).Key());
        else if (c.op == recorded::FinishKey::kOp)
            calls.push_back(op + " " + recorded::FinishKey(c).Finish());
        else if (c.op == recorded::ProgInfoLookup::kOp)
            calls.push_back(op + " " + recorded::ProgInfoLookup(c).Key());
        else
            calls.push_back(op);
    }
    const std::string ctp = "CtpTableGetInfoValue ";
    const std::string finish = "GetAusfKey_Von_VI_Mit_DaModellNr ";
    const std::vector<std::string> expected = {
        "ApTable_WriteInfoValuesToVariableIndex",
        finish + "546",
        ctp + CTP_BRAKVEL_BEL_SET_AUSWERTEN_S,
        finish + "500",
        finish + "502",
        finish + "513",
        finish + "527",
        finish + "533",
        finish + "513",
        finish + "529",
        finish + "545",
        finish + "501",
        std::string("ProgInfoGetInfoValue ") + PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE,
        ctp + CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S,
        ctp + CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S,
        ctp + CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S,
        "ZweiBereicheTableGetInfoValue",
        "AddLO",
        "CreateOrGetChildLO",
        "GetTextFromManufacturerDirectory",
        "ErpVortikPutAdditonalArticleText",
        ctp + CTP_BRAKVEL_AUSF_FRONT_AUFLEISTUNG_WIE_XXX_S,
        finish + "536",
        "ProgInfoGetInfoValue ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S",
        ctp + CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S,
        ctp + CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S,
        ctp + CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S,
        ctp + CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S,
        ctp + CTP_BRAKVEL_GRAFIK_NAME_SUFFIX_IN_BG_S,
        finish + "541",
        "ProgTableGet"};
    EXPECT_EQ(calls, expected);
}

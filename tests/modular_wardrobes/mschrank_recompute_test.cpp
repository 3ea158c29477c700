// The recompute of the modular hinged-door wardrobe: finishes and property keys, the notice and
// the roof hints, neighbours, sides, end sides and the planning group, the options with their
// early ends, side posts, cornice and frame.
#include "plugin_support.h"

#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Class ids and variable numbers are used as they stand: every Wardrobe is created with kModular,
// the neighbours of the middle-side cases have kHingedDoor, and kModule is the key that Module
// puts on each planted module child.
constexpr long kModular = 8300109;
constexpr long kHingedDoor = 8300130;
constexpr long kModule = 8300110;
constexpr long kAnyPart = 9400; // a component class the factory does not know
// The wardrobe names its planning group by GUID in this variable. The group cases store the same
// string as the group's own GUID ("{G1}", "{G2}"), so the recompute can find the group and write
// its ERP number.
constexpr long kGroupGuidVar = 10530;
// After a run of a VQ10 wardrobe this variable is expected to hold "GA_RANGEIN_ID_BRAKVEL".
constexpr long kRangeInIdVar = 8300780;

// The wardrobe's option variables and slots as the catalogue and the planning know them.
constexpr long kBbOption1 = 8300804, kBbOption2 = 8300806, kBbOption3 = 8300805;
// kLedWood and kLedInlay both write position slot {161, 1} and kDesignFront writes {171, 1}.
// kInterior builds assembly {150, 0} with position {151, 1}, and kShelfLight builds {12350, 0}
// with position {12351, 1}. The option cases read these slots.
constexpr long kInterior = 8300859, kShelfLight = 8300778, kLedWood = 8300854;
constexpr long kLedInlay = 8300861, kDesignFront = 8300877;
// The side assemblies sit at main slots 11 and 12, index 0. Their assembly names ("seite_li",
// "seite_mi", "seite_re") tell whether a side is the wardrobe's own or shared with a neighbour.
constexpr ChildSlot kSideLeft{11, 0}, kSideRight{12, 0};
// The end-side positions at main slots 61 and 62, index 1, carry the surcharge article after the
// carcass, e.g. "weissART_H1".
constexpr ChildSlot kEndLeft{61, 1}, kEndRight{62, 1};

// Fixture that plants modular wardrobes in the shared scene. SetUp defines finishes and
// manufacturer texts, and Wardrobe sets each wardrobe apart unless a place is given. The other
// helpers add neighbours, walls, previous-recompute modules and catalogue rows before the wardrobe
// is run.
class Mschrank : public plugintest::PluginSceneTest {
protected:
    void SetUp() override {
        // The side positions expected below, 19 mm outer sides and a 16 mm middle side, rest on
        // the thicknesses set here.
        SideThicknesses();
        // Every finish number of the inner list is defined for each of these six programmes. A
        // programme outside the list, such as "GARV", gets no finish from this loop.
        for (const char* p : {"VQ10", "EW10", "GY34", "UZMI", "7748", "KUVR"})
            for (long n :
                 {500L, 503L, 513L, 514L, 521L, 525L, 527L, 528L, 530L, 533L, 537L, 545L, 546L})
                scene.defineFinish(p, n);
        // Manufacturer texts the recompute turns into visible strings. "Blende" is the facing hint
        // of the roof cases, and the narrow top-board text is "Oberboden zu kurz " followed by the
        // side text, the length and "cm".
        Text("redbox", "FlyoutVerblendMaterial", "Blende");
        Text("redbox", "Oberbodenzukurz_Dachschraege_DS", "Oberboden zu kurz ");
        Text("redbox", "txt_li_um", "links um ");
        Text("redbox", "txt_re_um", "rechts um ");
        Text("brakvel-global", "Hinweistext_Am_Artikel_KranzPP_Dx", "Rahmen geteilt");
        platform::TestHooks::Get().callLog = true;
    }

    // Places a wardrobe of the given programme and construction type, 600 deep, with carcass
    // "weiss" and article "A100". An x below zero, the default, means a free place is picked.
    CPO_ZR* Wardrobe(const std::string& programme = "VQ10", const std::string& type = "ct_schra_dt",
                     double dx = 1000, double dz = 2200, double x = -1) {
        // Without a place given, each wardrobe stands far from every other.
        if (x < 0)
            x = m_nextX += 10000;
        CPO_ZR* w = scene.add(kModular).dim(dx, 600, dz).pos(x, 0, 0);
        Programme(w, programme);
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, type);
        // The carcass "weiss" is what every expected position and ERP text begins with, e.g.
        // "weissPP1". The article "A100" is the key of the surcharge, spot-count and article-info
        // rows.
        w->AddString(VI_KORPUS, "weiss", true);
        w->AddString(VAR_ZR_ARTIKELNR_S, "A100", true);
        return w;
    }
    // A plain planning object of classId standing from x to x + dx.
    CPO_ZR* Neighbour(long classId, double x, double dx, double dz = 2200,
                      const std::string& type = "") {
        CPO_ZR* o = scene.addGeneric(classId, true).dim(dx, 600, dz).pos(x, 0, 0);
        // The type feature is only written when a type is given, so cases that pass none leave the
        // neighbour without one; depth is 600 like the wardrobe's.
        if (!type.empty())
            o->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, type);
        return o;
    }
    CPO_ZR* Wall(double x, double dx) {
        // Walls are 2500 high and 600 deep; the distance cases place them by their face toward the
        // wardrobe.
        return scene.addGeneric(CLASSID_ZR_WAND, false).dim(dx, 600, 2500).pos(x, 0, 0);
    }
    // A module of the previous recompute with its roof height and low point.
    CPO_ZR* Module(CPO_ZR* w, long i, double roofHeight, long low) {
        // The module is planted under main slot 33 at index i with the key kModule, so the next
        // Run reads it back as module i. The roof-hint cases vary its cut height and lowest point.
        return scene.child(w, 33, i, kAnyPart)
            .key(kModule)
            .dbl(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, roofHeight)
            .lng(VAR_ZR_ROOF_TIEFSTER_PUNKT_L, low);
    }
    void Text(const std::string& section, const std::string& key, const std::string& text) {
        // One manufacturer-text row for manufacturer "brakvel", found by its section and key.
        scene.row(
            "manufacturer_text",
            {{"manufacturer", "brakvel"}, {"section", section}, {"key", key}, {"text", text}});
    }
    void Range2(const std::string& name, double aMin, double aMax, double bMin, double bMax,
                const std::string& value) {
        // A two-range table row. Its value is found when one looked-up quantity lies between a_min
        // and a_max and the other between b_min and b_max. The "anzahl_led" rows, for example,
        // yield "3" for a 3500 wide wardrobe, "4" for 3600 and nothing for 5200.
        scene.row("range2", {{"name", name},
                             {"a_min", Zr2String(aMin)},
                             {"a_max", Zr2String(aMax)},
                             {"b_min", Zr2String(bMin)},
                             {"b_max", Zr2String(bMax)},
                             {"value", value}});
    }
    static bool Picks(const CPO_ZR* o, long var) {
        // An option counts as offered when the wardrobe has a pick box for its variable. Offered
        // and built are read separately, since a chosen option can be built without being offered.
        for (const auto& b : o->GetPickBoxes())
            if (b.var == var)
                return true;
        return false;
    }
    static long Quantity(const CPO_ZR* o, const ChildSlot& s) {
        const CPO_ZR* c = At(o, s);
        // -2 tells a missing position child apart from a present one without a quantity, which
        // reads -1.
        return c ? c->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, -1) : -2;
    }
    static bool HasKey(const CPO_ZR* o, long k) { return o->IfIsKey(k); }

private:
    // Start of the automatic places; only Wardrobe advances it.
    double m_nextX = 100000;
};

// ---- finishes, property keys, notice, plinth

TEST_F(Mschrank, PropertyKeysFromTheChosenFinishesOrFromTheArticlesFinishBits) {
    // The finish numbers a VQ10 wardrobe is expected to carry as property keys when the keys come
    // from its finishes.
    const long own[] = {513, 528, 537, 530, 533, 527, 521, 514, 525};
    CPO_ZR* vq = Wardrobe("VQ10");
    vq->Run();
    for (long k : own)
        EXPECT_TRUE(HasKey(vq, k)) << k;
    EXPECT_TRUE(HasKey(vq, 546));                    // a programme of the modular range
    EXPECT_FALSE(HasKey(vq, 500));                   // only "EW10" makes the carcass a key
    EXPECT_EQ(vq->GetStringLocal(503, ""), "weiss"); // finish 503 follows the carcass
    EXPECT_EQ(vq->GetStringLocal(kRangeInIdVar, ""), "GA_RANGEIN_ID_BRAKVEL");

    CPO_ZR* gy = Wardrobe("GY34");
    gy->Run();
    EXPECT_TRUE(HasKey(gy, 513));
    EXPECT_FALSE(HasKey(gy, 546));

    // By finish bits: the article's keys, none of the finishes; "EW10" still adds the carcass.
    scene.progInfo("EW10", PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    scene.row("article_info", {{"manufacturer", "brakvel"},
                               {"programme", "EW10"},
                               {"article", "A100"},
                               {"col", "32"},
                               {"value", "0101"}});
    scene.row(
        "article_property_key",
        {{"manufacturer", "brakvel"}, {"programme", "EW10"}, {"article", "A100"}, {"key", "7777"}});
    CPO_ZR* ew = Wardrobe("EW10");
    ew->Run();
    EXPECT_TRUE(HasKey(ew, 7777));
    EXPECT_TRUE(HasKey(ew, 500));
    for (long k : own)
        EXPECT_FALSE(HasKey(ew, k)) << k;
}

// Only Var1 "NES" with carcass 724 or 725 gets the notice, while 726, or "NESX" with 724, does
// not. Whatever plinth height was stored, both plinth heights read 0 after the run.
TEST_F(Mschrank, NoticeForTheNesCarcassAndPlinthHeightsAlwaysZero) {
    struct Case {
        const char* var1;
        const char* carcass;
        bool notice;
    } cases[] = {
        {"NES", "724", true}, {"NES", "725", true}, {"NES", "726", false}, {"NESX", "724", false}};
    for (const auto& c : cases) {
        CPO_ZR* w = Wardrobe();
        w->AddString(VI_KORPUS, c.carcass, true);
        w->AddString(VAR_ZR_VAR1_S, c.var1, true);
        // 80 is stored before the run, so the zero read afterwards shows the recompute overwrote
        // it.
        w->AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 80.0, true);
        w->Run();
        // The notice is a child at AUFRUF_HINWEIS of the notice class, carrying "10010".
        const CPO_ZR* n = At(w, AUFRUF_HINWEIS);
        EXPECT_EQ(n != nullptr, c.notice) << c.var1 << " " << c.carcass;
        if (n) {
            EXPECT_EQ(n->GetStringLocal(VAR_ZR_HINWEIS_S, ""), "10010");
            EXPECT_EQ(n->GetClassId(), CLASSID_ZR_HINWEISOBJEKT);
        }
        EXPECT_EQ(w->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1), 0.0);
        EXPECT_EQ(w->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_2_D, -1), 0.0);
    }
}

// ---- roof hints

TEST_F(Mschrank, FacingHintDrawnOncePerModuleWithLowPointFourAtItsHeight) {
    // Two previous modules with lowest point 4, at 1800 and 1700. The recompute draws one "Blende"
    // text per module at its cut height and books the same text twice among the ERP texts.
    CPO_ZR* w = Wardrobe();
    Module(w, 1, 1800, 4);
    Module(w, 2, 1700, 4);
    w->Run();
    const auto& texts = w->GetGraphicObject().Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Blende");
    EXPECT_DOUBLE_EQ(texts[0]->p[0].z(), 1800);
    EXPECT_DOUBLE_EQ(texts[1]->p[0].z(), 1700);
    EXPECT_EQ(w->GetErpTexts(), (std::vector<std::string>{"Blende", "Blende"}));
    // The sides take the last module's height and the wardrobe is offset by the difference.
    EXPECT_DOUBLE_EQ(At(w, kSideLeft)->GetDimZ(), 1700);
    // The offset is the last module's height less the wardrobe's: 1700 − 2200 = −500.
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, 0), -500);
}

TEST_F(Mschrank, NarrowTopBoardTextAndMessagesPerLowPoint) {
    CPO_ZR* w = Wardrobe();
    Module(w, 1, 1900, 2);
    // A 90 mm wide top-board part under slot 10. Its presence turns lowest point 2 into a drawn
    // "too short" text instead of a refusal message.
    scene.child(w, 10, 0, kAnyPart).key(KEY_ZR_OBERBODEN_TEIL).dim(90, 600, 19);
    w->Run();
    const auto& texts = w->GetGraphicObject().Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Oberboden zu kurz links um " + Zr2String(1.0) + "cm");
    EXPECT_DOUBLE_EQ(texts[0]->p[0].z(), 1900);
    // With the top-board part present, nothing lands in the red box.
    EXPECT_TRUE(w->GetRedBoxEntries().empty());

    // Without any top-board part the full slope is refused: left for 8, right for 2.
    CPO_ZR* eight = Wardrobe();
    Module(eight, 1, 1900, 8);
    eight->Run();
    EXPECT_EQ(Messages(eight, "DachschraegeVollLiNichtMoeglich"), 1);
    EXPECT_EQ(Messages(eight, "DachschraegeVollReNichtMoeglich"), 0);
    CPO_ZR* two = Wardrobe();
    Module(two, 1, 1900, 2);
    two->Run();
    EXPECT_EQ(Messages(two, "DachschraegeVollReNichtMoeglich"), 1);
    // The refusal comes only as a message; nothing is drawn.
    EXPECT_TRUE(two->GetGraphicObject().Texts().empty());

    // No modules: no text, the sides keep the wardrobe's height.
    CPO_ZR* none = Wardrobe();
    none->Run();
    EXPECT_TRUE(none->GetGraphicObject().Texts().empty());
    // Without modules the sides keep the full 2200.
    EXPECT_DOUBLE_EQ(At(none, kSideLeft)->GetDimZ(), 2200);
}

// ---- neighbours, sides, end sides, group

TEST_F(Mschrank, WallTooCloseToASlopedCeilingWardrobe) {
    // The wall message is posted at a 40 mm gap and not at 41, on either side, and not at all for
    // a wardrobe with ZR_CFT "6".
    struct Case {
        double gap;
        const char* cft;
        bool left;
        long expected;
    } cases[] = {{40, "", true, 1},  {41, "", true, 0},  {40, "6", true, 0},
                 {40, "", false, 1}, {41, "", false, 0}, {40, "6", false, 0}};
    for (const auto& c : cases) {
        // Each case clears the scene, so the wardrobe at x = 2000 sees only that case's wall.
        scene.mc().Clear();
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt_roof", 1000, 2200, 2000);
        w->F_SS(ZR_CFT, c.cft);
        if (c.left)
            Wall(2000 - c.gap - 100, 100);
        else
            Wall(3000 + c.gap, 100);
        w->Run();
        EXPECT_EQ(Messages(w, "AbstandZurWandZuGering"), c.expected)
            << c.gap << " " << c.cft << (c.left ? " left" : " right");
    }
}

TEST_F(Mschrank, HingedDoorNeighboursMakeMiddleSides) {
    // Touching on the left: a shared middle side.
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
    // The neighbour spans 1000 to 2000 and so touches the wardrobe's left face at 2000 with no
    // gap.
    Neighbour(kHingedDoor, 1000, 1000);
    w->Run();
    EXPECT_EQ(Assembly(w, kSideLeft), "seite_mi");
    EXPECT_EQ(Assembly(w, kSideRight), "seite_re");
    // Side positions are local: the right side stands at 1000 − 19 = 981, with the outer thickness
    // 19.
    EXPECT_DOUBLE_EQ(At(w, kSideRight)->GetPosX(), 1000 - 19);
    EXPECT_DOUBLE_EQ(At(w, kSideRight)->GetDimX(), 19);

    // 30 mm away on the left is more than the middle side: its own side.
    scene.mc().Clear();
    w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
    // The neighbour ends at 1970, a 30 mm gap.
    Neighbour(kHingedDoor, 970, 1000);
    w->Run();
    EXPECT_EQ(Assembly(w, kSideLeft), "seite_li");

    // Closer than the middle side is thick (16 mm): shared again.
    scene.mc().Clear();
    w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
    // The neighbour ends at 1990, a 10 mm gap.
    Neighbour(kHingedDoor, 990, 1000);
    w->Run();
    EXPECT_EQ(Assembly(w, kSideLeft), "seite_mi");

    // On the right any hinged-door wardrobe the ray meets shares the side.
    scene.mc().Clear();
    w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
    // The neighbour starts 30 mm past the right face at 3000, the same gap that gave an own side
    // on the left.
    Neighbour(kHingedDoor, 3030, 1000);
    w->Run();
    EXPECT_EQ(Assembly(w, kSideRight), "seite_mi");

    // Construction types outside the hinged-door kinds build no sides.
    scene.mc().Clear();
    w = Wardrobe("VQ10", "ct_schra_regal");
    w->Run();
    EXPECT_EQ(At(w, kSideLeft), nullptr);
    // Such a wardrobe gets no height offset either.
    EXPECT_FALSE(w->HasDouble(VAR_ZR_VERSATZ_PZ_D));
}

// The surcharge article is searched by article and height class, by height class and end-side
// finish, by construction type and finish, or by construction type and height class. Which row
// wins depends on the programme: at 2231, GY34 takes "ART_H2" while UZMI takes "HC_EA".
TEST_F(Mschrank, CornerEndSidesByProgrammeWithTheirLookups) {
    const char* surcharge = CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S;
    scene.ctp(surcharge, "A100", "H1", "ART_H1");
    scene.ctp(surcharge, "A100", "H2", "ART_H2");
    // The end-side finish of the corner type is "EA", which the finish-keyed surcharge rows match.
    scene.ctp(CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S, "ct_schra_ecke", "", "EA");
    scene.ctp(surcharge, "H2", "EA", "HC_EA");
    scene.ctp(surcharge, "ct_schra_ecke", "EA", "CT_EA");
    scene.ctp(surcharge, "ct_schra_ecke", "H1", "CT_H1");
    struct Case {
        const char* programme;
        double height;
        const char* article;
    } cases[] = {
        {"GY34", 2230, "ART_H1"},                          // by article and height class
        {"GY34", 2231, "ART_H2"}, {"UZMI", 2231, "HC_EA"}, // by height class and end-side finish
        {"VQ10", 2231, "CT_EA"}, // by construction type and end-side finish
        {"7748", 2230, "CT_H1"}, // by construction type and height class
    };
    for (const auto& c : cases) {
        // Heights 2230 and 2231 fall on either side of the class boundary: GY34 gets "ART_H1" at
        // 2230 and "ART_H2" at 2231.
        CPO_ZR* w = Wardrobe(c.programme, "ct_schra_ecke", 1000, c.height);
        w->Run();
        EXPECT_EQ(PosText(w, kEndLeft), std::string("weiss") + c.article) << c.programme;
        EXPECT_EQ(PosText(w, kEndRight), std::string("weiss") + c.article) << c.programme;
        // "_seite_lire" marks both end sides as exposed.
        EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ""), "_seite_lire");
    }

    // Exposed on both sides without a surcharge article: marked, nothing charged.
    CPO_ZR* none = Wardrobe("GARV", "ct_schra_ecke");
    // GARV with article B200 matches no surcharge row, so no end-side position is made, though the
    // mark is still written.
    none->AddString(VAR_ZR_ARTIKELNR_S, "B200", true);
    none->Run();
    EXPECT_EQ(At(none, kEndLeft), nullptr);
    EXPECT_EQ(none->GetStringLocal(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ""), "_seite_lire");

    // A neighbour of half the height on the left covers that side.
    scene.mc().Clear();
    CPO_ZR* covered = Wardrobe("GY34", "ct_schra_ecke", 1000, 2200, 2000);
    // The stale mark "alt" is replaced by "_seite_re", since a surcharge article is found for the
    // exposed right side.
    covered->AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, "alt", true);
    Neighbour(9500, 1000, 1000, 1100);
    covered->Run();
    EXPECT_EQ(At(covered, kEndLeft), nullptr);
    EXPECT_EQ(PosText(covered, kEndRight), "weissART_H1");
    EXPECT_EQ(covered->GetStringLocal(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ""), "_seite_re");

    // One side exposed and no surcharge article: the mark keeps what it had.
    scene.mc().Clear();
    CPO_ZR* kept = Wardrobe("GARV", "ct_schra_ecke", 1000, 2200, 2000);
    kept->AddString(VAR_ZR_ARTIKELNR_S, "B200", true);
    kept->AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, "alt", true);
    Neighbour(9500, 1000, 1000, 1100);
    kept->Run();
    // For GARV the stale mark survives when one side is exposed, unlike the covered GY34 case
    // above.
    EXPECT_EQ(kept->GetStringLocal(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ""), "alt");

    // Covered on both sides: the mark goes.
    scene.mc().Clear();
    CPO_ZR* inside = Wardrobe("GARV", "ct_schra_ecke", 1000, 2200, 2000);
    inside->AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, "alt", true);
    // Full-height neighbours touch both faces, at 2000 and at 3000.
    Neighbour(9500, 1000, 1000);
    Neighbour(9500, 3000, 1000);
    inside->Run();
    EXPECT_FALSE(inside->HasString(VAR_BRAKVEL_ABSCHLUSSSEITE_S));
}

TEST_F(Mschrank, PlanningGroupGetsTheErpNumberAndTheRowKind) {
    CPO_ZR* group = scene.add(CLASSID_ZR_PLANUNGSGRUPPE).guid("{G1}");
    // The wardrobe is born under the group and names it by the same GUID; both links are set up by
    // hand here.
    CPO_ZR* w = scene.child(group, 1, 0, kModular).dim(1000, 600, 2200);
    Programme(w, "VQ10");
    w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
    w->AddString(VI_KORPUS, "weiss", true);
    w->AddString(VAR_ZR_GRUPPEN_ARTIKELNR_S, "G77", true);
    w->AddString(kGroupGuidVar, "{G1}", true);
    w->Run();
    // The group's ERP number is the carcass followed by the wardrobe's group article: "weiss" +
    // "G77".
    EXPECT_EQ(Erp(group), "weissG77");
    EXPECT_EQ(group->GetStringLocal(VAR_ZR_GA_TYP_S, ""), "DT"); // the modular row kind

    // The group's own article search is on: no ERP number handed over.
    scene.ctp(CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, "proginfo", "VQ10", "1");
    // Deleted before the second run, so the expectation sees whether the recompute writes it
    // again.
    group->DelString(VAR_ZR_ERP_ARTIKELNR_S);
    w->Run();
    EXPECT_FALSE(group->HasString(VAR_ZR_ERP_ARTIKELNR_S));
}

// ---- options

TEST_F(Mschrank, BedBridgeOptionsAndItsTwoCornices) {
    // A 1200 wide bed-bridge wardrobe. Each option's value names its assembly and, after the
    // carcass, its position article.
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_bb", 1200);
    w->AddString(kBbOption1, "o1", true);
    w->AddString(kBbOption2, "o2", true);
    w->AddString(kBbOption3, "o3", true);
    w->Run();
    EXPECT_EQ(w->GetLongLocal(10740, 0), 128);
    EXPECT_EQ(Assembly(w, {50, 0}), "o1");
    EXPECT_EQ(PosText(w, {51, 1}), "weisso1");
    EXPECT_EQ(PosText(w, {41, 1}), "weisso2");
    EXPECT_EQ(Assembly(w, {60, 0}), "o3");
    EXPECT_EQ(PosText(w, {61, 1}), "weisso3");
    for (long v : {kBbOption1, kBbOption2, kBbOption3})
        EXPECT_TRUE(Picks(w, v)) << v;
    // The bed bridge gets two cornices at slots 6 and 7. Each is half the 1200 width (600) and 32
    // high, and sits on top at z = 2200, the right one starting at 600.
    const CPO_ZR* left = At(w, {6, 0});
    const CPO_ZR* right = At(w, {7, 0});
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->GetStringLocal(VAR_ZR_BG_S, ""), "kranz_bb_li_");
    EXPECT_DOUBLE_EQ(left->GetDimX(), 600);
    EXPECT_DOUBLE_EQ(left->GetDimZ(), 32);
    EXPECT_DOUBLE_EQ(left->GetPosX(), 0);
    EXPECT_DOUBLE_EQ(left->GetPosZ(), 2200);
    EXPECT_DOUBLE_EQ(right->GetDimX(), 600);
    EXPECT_DOUBLE_EQ(right->GetPosX(), 600);
    // One child run shows the recompute reached its children.
    EXPECT_EQ(w->GetChildRunCount(), 1);
}

TEST_F(Mschrank, BedBridgeCorniceRunsOverAGroupedSlopedNeighbour) {
    // A group of class 9600 with GUID "{G2}", which the wardrobe names through kGroupGuidVar.
    CPO_ZR* group = scene.add(9600).guid("{G2}");
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_bb", 1200, 2200, 2000);
    w->AddString(VAR_ZR_GRUPPEN_ARTIKELNR_S, "G1", true);
    w->AddString(kGroupGuidVar, "{G2}", true);
    // The sloped bed-bridge neighbour spans 1200 to 2000, touching the wardrobe's left face at
    // 2000.
    Neighbour(9500, 1200, 800, 2200, "ct_schra_bb_schraeg_li");
    w->Run();
    ASSERT_TRUE(group->HasString(VAR_ZR_ERP_ARTIKELNR_S));
    const CPO_ZR* left = At(w, {6, 0});
    EXPECT_EQ(left->GetStringLocal(VAR_ZR_BG_S, ""), "kranz_bb_li_ct_schra_bb_schraeg_li");
    // The left cornice runs on over the neighbour: its width grows by the neighbour's 800 to 1400,
    // and it starts at −800 in the wardrobe's frame. Its assembly name takes the neighbour's type
    // as suffix.
    EXPECT_DOUBLE_EQ(left->GetDimX(), 600 + 800);
    EXPECT_DOUBLE_EQ(left->GetPosX(), -800);
}

TEST_F(Mschrank, FourMissingOptionCallsEndTheRecomputeBeforeTheChildren) {
    Range2("Innenausstattungpaket_P1", 0, 5000, 0, 5000, "IA1");
    // Each case chooses one option and withholds that option's assembly slot; the shelf-light case
    // also sets a shelf assembly name.
    struct Case {
        ChildSlot slot;
        const char* type;
        const char* bg;
        long var;
    } cases[] = {{{50, 0}, "ct_schra_bb", "", kBbOption1},
                 {{60, 0}, "ct_schra_bb", "", kBbOption3},
                 {{150, 0}, "ct_schra_dt", "", kInterior},
                 {{12350, 0}, "ct_schra_dt", "regalelement_glas", kShelfLight}};
    for (const auto& c : cases) {
        CPO_ZR* w = Wardrobe("VQ10", c.type);
        w->F_SS(FN_BRAKVEL_SCHRA_PO_BG_S, c.bg);
        w->AddString(c.var, "P1", true);
        // The controller gives no child for this slot in this run.
        NoChildAt(w, c.slot);
        w->Run();
        // A count of 0 means the recompute stopped before running its children.
        EXPECT_EQ(w->GetChildRunCount(), 0) << c.slot.main;
        // Nothing after the call: no side-post pick box, no frame type key.
        EXPECT_FALSE(Picks(w, VAR_BRAKVEL_SEITENSTOLLEN_S)) << c.slot.main;
        EXPECT_FALSE(HasKey(w, VAR_BRAKVEL_PP_KRANZ_TYP_S)) << c.slot.main;
    }
    // Any other missing child skips only its own writes.
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_bb");
    w->AddString(kBbOption2, "o2", true);
    NoChildAt(w, {41, 1});
    NoChildAt(w, {6, 0});
    w->Run();
    EXPECT_EQ(w->GetChildRunCount(), 1);
    EXPECT_NE(At(w, {7, 0}), nullptr);
}

// Offered only for widths 1901 and 2999, not 1900 or 3000, yet the chosen package is built at all
// four widths.
TEST_F(Mschrank, InteriorPackageOfferedStrictlyBetweenItsWidthsYetBuiltWhenChosen) {
    Range2("Innenausstattungpaket_P1", 0, 5000, 0, 5000, "IA1");
    struct Case {
        double dx;
        bool offered;
    } cases[] = {{1900, false}, {1901, true}, {2999, true}, {3000, false}};
    for (const auto& c : cases) {
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", c.dx);
        w->AddString(kInterior, "P1", true);
        w->Run();
        EXPECT_EQ(Picks(w, kInterior), c.offered) << c.dx;
        EXPECT_EQ(Assembly(w, {150, 0}), "IA1") << c.dx;
        EXPECT_EQ(PosText(w, {151, 1}), "weissIA1") << c.dx;
    }
}

TEST_F(Mschrank, ShelfLightingFeatureFollowsTheChoice) {
    CPO_ZR* w = Wardrobe();
    // The shelf assembly name this case runs with.
    w->F_SS(FN_BRAKVEL_SCHRA_PO_BG_S, "regalelement_8mm");
    w->AddString(kShelfLight, "L2", true);
    w->Run();
    // The feature is the choice prefixed with "_", so "L2" gives "_L2". Deleting the choice
    // removes the feature on the next run.
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_REGAL_BEL_ON_OFF_S, ""), "_L2");
    EXPECT_EQ(Assembly(w, {12350, 0}), "L2");
    EXPECT_EQ(PosText(w, {12351, 1}), "weissL2");
    w->DelString(kShelfLight);
    w->Run();
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_REGAL_BEL_ON_OFF_S));
}

TEST_F(Mschrank, LedOptionsShareOneSlotAndTheDesignFrontTakesTheTallLight) {
    CPO_ZR* w = Wardrobe();
    w->AddString(kLedWood, "101", true);
    w->AddString(kLedInlay, "202", true);
    w->Run();
    // With both LED options set, the shared slot {161, 1} carries the inlay's "202", while each
    // option still writes its own feature.
    EXPECT_EQ(PosText(w, {161, 1}), "weiss202");
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_LED_BEL_AUFGEDOPPELTE_HOLZTUER_S, ""), "_bel");
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, ""), "_led");
    EXPECT_FALSE(Picks(w, kLedWood)); // offered only with a door kind in Var4

    CPO_ZR* wood = Wardrobe();
    wood->AddString(kLedWood, "101", true);
    wood->AddString(VAR_ZR_VAR4_S, "2dt_echtholz", true);
    wood->Run();
    // With the real-wood door kind in Var4, the position reads "104", not the chosen "101", and
    // the option is offered.
    EXPECT_EQ(PosText(wood, {161, 1}), "weiss104");
    EXPECT_TRUE(Picks(wood, kLedWood));

    for (double dz : {2200.0, 2201.0}) {
        CPO_ZR* d = Wardrobe("VQ10", "ct_schra_dt", 1000, dz);
        d->AddString(kDesignFront, "051", true);
        d->AddString(VAR_ZR_VAR2_S, "design", true);
        d->Run();
        // A design front taller than 2200 takes "096" in place of the chosen "051"; at exactly
        // 2200 the choice stands.
        EXPECT_EQ(PosText(d, {171, 1}), dz > 2200 ? "weiss096" : "weiss051");
        EXPECT_TRUE(HasKey(d, kDesignFront));
    }
}

TEST_F(Mschrank, ShelfHeightCodeOnlyBeyondTheTolerance) {
    // Height shortening is switched on for VQ10, and each wardrobe gets the standard height 2200.
    scene.ctp(CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "proginfo", "VQ10", "ON");
    for (double dz : {2201.0, 2203.0}) {
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_regal", 1000, dz);
        w->AddDouble(VAR_ZR_DZ_STANDARD_D, 2200, true);
        w->Run();
        EXPECT_EQ(PosText(w, AUFRUF_POS_HOEHE), dz > 2202 ? "weissHK4" : "<none>");
        EXPECT_EQ(PosKind(w, AUFRUF_POS_HOEHE), dz > 2202 ? 1 : -2);
    }
}

TEST_F(Mschrank, HandleAdapterCheckAgainstACornerNeighbour) {
    scene.ctp(CTP_BRAKVEL_VOLAUS_ECKE_GRIFFADAPTER_PRUEFEN_JN_S, "VQ10", "", "JA");
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
    w->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
    // The corner neighbour (ZR_CFT "2", hinge L) spans 1000 to 2000 and touches the left face of
    // the wardrobe hinged R; only the left-corner message is posted.
    CPO_ZR* corner = Neighbour(9500, 1000, 1000);
    corner->F_SS(ZR_CFT, "2");
    corner->AddString(VAR_ZR_ANSCHLAG_S, "L", true);
    w->Run();
    EXPECT_EQ(Messages(w, "SchraLiEckeReNichtMoeglich"), 1);
    EXPECT_EQ(Messages(w, "SchraReEckeLiNichtMoeglich"), 0);
}

TEST_F(Mschrank, CornerFormsFindTheirRightNeighbourOnTheFaceOfTheTenthPoint) {
    scene.ctp(CTP_BRAKVEL_VOLAUS_ECKE_GRIFFADAPTER_PRUEFEN_JN_S, "VQ10", "", "JA");
    for (const char* cft : {"2", "2_BS", ""}) {
        scene.mc().Clear();
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
        w->F_SS(ZR_CFT, cft);
        w->AddString(VAR_ZR_ANSCHLAG_S, "L", true);
        // The tenth point is the front top right corner: the face is the front.
        w->SetP10(CZrPoint(1000, 0, 2200));
        // This object stands in front of the wardrobe (y −600 to 0) over the same x range. Through
        // the tenth point it counts as the right neighbour, and the message comes only when the
        // wardrobe has a corner form itself.
        CPO_ZR* front = scene.addGeneric(9500, true).dim(1000, 600, 2200).pos(2000, -600, 0);
        front->F_SS(ZR_CFT, "2");
        front->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
        w->Run();
        EXPECT_EQ(Messages(w, "SchraReEckeLiNichtMoeglich"), std::string(cft).empty() ? 0 : 1)
            << cft;
    }
}

// ---- side posts, cornice and frame

TEST_F(Mschrank, FrameArticleWithItsLedCountAndTheWideWardrobeHint) {
    // The LED count comes from the width: 3 up to 3550 and 4 from 3550 to 5000.
    Range2("pprahmen_led", 0, 6000, 0, 3000, "PP77");
    Range2("anzahl_led", 0, 3550, 0, 10, "3");
    Range2("anzahl_led", 3550, 5000, 0, 10, "4");
    for (double dx : {3500.0, 3600.0}) {
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", dx);
        w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_led", true);
        w->AddString(525, "eiche", true);
        w->Run();
        // The LED count becomes the assembly suffix: 3500 gives "pprahmen_led_3" and 3600 gives
        // "pprahmen_led_4".
        EXPECT_EQ(Assembly(w, AUFRUF_BG_PP_KRANZ), dx > 3550 ? "pprahmen_led_4" : "pprahmen_led_3");
        const CPO_ZR* pos = At(w, {777776, 1});
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(PosText(pos), "weissPP77");
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), 0);
        // The wide-wardrobe hint is booked on the frame position only above 3500: none at 3500,
        // one at 3600.
        EXPECT_EQ(pos->GetErpTexts().size(), dx > 3500 ? 1u : 0u);
        // The frame finish is copied from finish variable 525.
        EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_PP_KRANZ_AUSF_S, ""), "eiche");
        EXPECT_FALSE(Picks(w, VAR_BRAKVEL_SEITENSTOLLEN_S)); // a frame was made
        EXPECT_TRUE(Picks(w, VAR_BRAKVEL_STOLLEN_ZUSATZ_S));
    }

    // No LED count: no frame, no article, and side posts are offered instead.
    CPO_ZR* dark = Wardrobe("VQ10", "ct_schra_dt", 5200); // beyond the "anzahl_led" rows
    dark->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_led", true);
    dark->Run();
    EXPECT_EQ(At(dark, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(At(dark, {777776, 1}), nullptr);
    EXPECT_TRUE(Picks(dark, VAR_BRAKVEL_SEITENSTOLLEN_S));
}

// The frame article's range table is named by the frame type, then Var3 (programmes that name
// it), the design front or the frame's name suffix, which replaces what came before it.
TEST_F(Mschrank, FrameArticleTableFollowsVar3TheDesignFrontAndTheNameSuffix) {
    Range2("pprahmen", 0, 5000, 0, 3000, "PP1");
    Range2("pprahmen_x7", 0, 5000, 0, 3000, "PP2");
    Range2("pprahmen_design", 0, 5000, 0, 3000, "PP3");
    Range2("pprahmen_x7_design", 0, 5000, 0, 3000, "PP4");
    Range2("pprahmen_s1", 0, 5000, 0, 3000, "PP5");
    struct Case {
        const char* programme;
        const char* var3;
        const char* var2;
        const char* suffix;
        const char* expected;
    } cases[] = {{"VQ10", "", "", "", "weissPP1"},         {"VQ10", "x7", "", "", "weissPP2"},
                 {"UZMI", "x7", "", "", "weissPP1"},       {"VQ10", "", "design", "", "weissPP3"},
                 {"VQ10", "x7", "design", "", "weissPP4"}, {"VQ10", "x7", "", "_s1", "weissPP5"}};
    for (const auto& c : cases) {
        // UZMI ignores Var3, so "x7" still gives "PP1". "design" in Var2 follows Var3
        // ("pprahmen_x7_design"), and the suffix "_s1" replaces "_x7" to give "pprahmen_s1".
        CPO_ZR* w = Wardrobe(c.programme, "ct_schra_dt");
        w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen", true);
        w->AddString(VAR_ZR_VAR3_S, c.var3, true);
        w->AddString(VAR_ZR_VAR2_S, c.var2, true);
        w->AddString(VAR_BRAKVEL_PP_KRANZ_SUFFIX_S, c.suffix, true);
        w->Run();
        EXPECT_EQ(PosText(w, {777776, 1}), c.expected)
            << c.programme << " " << c.var3 << " " << c.var2 << " " << c.suffix;
    }
}

// With the frame position withheld, the frame assembly is still built and the children still run
// once. The 3600 width hint is not booked, and the frame finish is written empty rather than left
// out.
TEST_F(Mschrank, MissingFramePositionSkipsOnlyItsOwnWritesAndItsHint) {
    Range2("pprahmen", 0, 5000, 0, 3000, "PP1");
    CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", 3600);
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen", true);
    NoChildAt(w, {777776, 1});
    w->Run();
    EXPECT_EQ(Assembly(w, AUFRUF_BG_PP_KRANZ), "pprahmen");
    EXPECT_TRUE(w->GetErpTexts().empty());
    EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_PP_KRANZ_AUSF_S, "<none>"), "");
    EXPECT_EQ(w->GetChildRunCount(), 1);
}

// Side posts chosen next to a frame type: the frame is not built, and the posts take "SS9" from
// the row whose 2000–2400 range fits the 2200 height. The extra post article "Z1" becomes a
// position of kind 0.
TEST_F(Mschrank, SidePostsSuppressTheFrameAndLogTheirArticle) {
    Range2("pprahmen", 0, 5000, 0, 3000, "PP1");
    Range2("ct_schra_ss", 2000, 2400, 0, 10, "SS9");
    CPO_ZR* w = Wardrobe();
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen", true);
    w->AddString(VAR_BRAKVEL_SEITENSTOLLEN_S, "stollen_a", true);
    w->AddString(VAR_BRAKVEL_STOLLEN_ZUSATZ_S, "Z1", true);
    // Cleared so the journal holds only this run's entries.
    platform::GetSinks().Clear();
    w->Run();
    EXPECT_EQ(At(w, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(Assembly(w, AUFRUF_BG_SEITENSTOLLEN), "stollen_a");
    EXPECT_EQ(PosText(w, {777777, 1}), "weissSS9");
    EXPECT_EQ(PosText(w, AUFRUF_POS_STOLLEN_ZUSATZ), "weissZ1");
    EXPECT_EQ(PosKind(w, AUFRUF_POS_STOLLEN_ZUSATZ), 0);
    EXPECT_TRUE(Picks(w, VAR_BRAKVEL_SEITENSTOLLEN_S));
    bool logged = false;
    for (const auto& j : platform::GetSinks().journal)
        logged |= j.kind == "LogCLFStamp2" && j.func == "C_BRAKVEL_MSCHRANK_PO::Run" &&
                  j.text == "StollenArtikelnummer: [SS9]";
    EXPECT_TRUE(logged);
}

// BB alone posts both the single-element and the 10014 messages; with neighbours (left Var1 "BBE")
// only 10014 remains. BBE asks for the bridge on the side away from its hinge, and an end cabinet
// alone is refused unless a left neighbour stands by.
TEST_F(Mschrank, NeighbourMessagesOfTheSideProbes) {
    struct Case {
        const char* var1;
        const char* hinge;
        const char* cft;
        bool leftNeighbour, rightNeighbour;
        const char* leftVar1;
        std::vector<std::string> expected;
    } cases[] = {
        {"BB", "", "", false, false, "", {"BettBrueckeEinzelElementLiReErforderlich", "10014"}},
        {"BB", "", "", true, true, "BBE", {"10014"}},
        {"BBE", "R", "", false, false, "", {"BettBruecketLiErforderlich"}},
        {"BBE", "L", "", false, false, "", {"BettBruecketReErforderlich"}},
        {"", "", "6", false, false, "", {"AbschlussSchrankNichtEinzeln"}},
        {"", "", "6", true, false, "", {}},
        {"", "", "", false, false, "", {}},
    };
    for (const auto& c : cases) {
        scene.mc().Clear();
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
        w->AddString(VAR_ZR_VAR1_S, c.var1, true);
        w->AddString(VAR_ZR_ANSCHLAG_S, c.hinge, true);
        w->F_SS(ZR_CFT, c.cft);
        if (c.leftNeighbour)
            Neighbour(9500, 1000 - 20, 1000)->AddString(VAR_ZR_VAR1_S, c.leftVar1, true);
        if (c.rightNeighbour)
            Neighbour(9500, 3020, 1000);
        w->Run();
        EXPECT_EQ(w->GetRedBoxEntries(), c.expected) << c.var1 << c.hinge << c.cft;
    }
}

// With the corner check switched on for the construction type, a neighbour of type group 77 or
// 99 on the left (found by the ray), or 88 or 99 touching the right face, refuses further
// building; the other side's groups, and a construction type the check is not on for, do not.
// Each side posts the message.
TEST_F(Mschrank, CornerCheckRefusesTheNeighbourTypeGroupsOfEachSide) {
    // The corner check is switched on for ct_schra_dt only, so ct_schra_gp stays unchecked.
    scene.ctp(CTP_BRAKVEL_ECKSCHRANK_PRUEFUNG_WEITERBAU_JN_S, "ct_schra_dt", "eckschrank", "JA");
    struct Case {
        const char* type;
        long leftGroup, rightGroup; // 0: no neighbour on that side
        long expected;
    } cases[] = {{"ct_schra_dt", 77, 0, 1},  {"ct_schra_dt", 99, 0, 1}, {"ct_schra_dt", 88, 0, 0},
                 {"ct_schra_dt", 0, 88, 1},  {"ct_schra_dt", 0, 99, 1}, {"ct_schra_dt", 0, 77, 0},
                 {"ct_schra_dt", 77, 88, 2}, {"ct_schra_gp", 99, 99, 0}};
    for (const auto& c : cases) {
        scene.mc().Clear();
        CPO_ZR* w = Wardrobe("VQ10", c.type, 1000, 2200, 2000);
        if (c.leftGroup)
            Neighbour(9500, 1000 - 20, 1000)->AddLong(VAR_ZR_TYPGRUPPE_L, c.leftGroup, true);
        if (c.rightGroup)
            Neighbour(9500, 3000, 1000)->AddLong(VAR_ZR_TYPGRUPPE_L, c.rightGroup, true);
        w->Run();
        EXPECT_EQ(Messages(w, "KeinWeiterbauMitDT"), c.expected)
            << c.type << " " << c.leftGroup << " " << c.rightGroup;
    }
}

// End cabinet (ZR_CFT "6") with depths cl and cr. A hinged-door neighbour on the left gets the
// message for cl 600, cr 700 but not the reverse, and on the right only for the reverse. A
// ct_schra_regal neighbour triggers nothing.
TEST_F(Mschrank, EndCabinetDeeperTowardsANeighbourPostsTheAddOnMessage) {
    struct Case {
        double cl, cr;
        bool leftNeighbour;
        const char* neighbourType;
        long expected;
    } cases[] = {{600, 700, true, "ct_schra_dt", 1},
                 {700, 600, true, "ct_schra_dt", 0},
                 {600, 700, true, "ct_schra_regal", 0},
                 {700, 600, false, "ct_schra_dt", 1},
                 {600, 700, false, "ct_schra_dt", 0}};
    for (const auto& c : cases) {
        scene.mc().Clear();
        CPO_ZR* w = Wardrobe("VQ10", "ct_schra_dt", 1000, 2200, 2000);
        w->F_SS(ZR_CFT, "6");
        w->F_SD(ZR_CFT_CL, c.cl);
        w->F_SD(ZR_CFT_CR, c.cr);
        Neighbour(9500, c.leftNeighbour ? 1000 - 20 : 3020, 1000, 2200, c.neighbourType);
        w->Run();
        EXPECT_EQ(Messages(w, "AbschlussSchrankAnbau"), c.expected)
            << c.cl << " " << c.cr << (c.leftNeighbour ? " left " : " right ") << c.neighbourType;
    }
}

TEST_F(Mschrank, PassepartoutBesideNeighboursExceptInTheProgrammesThatAllowIt) {
    // With neighbours 20 mm off each face, VQ10 posts the passepartout message twice, once per
    // side, and KUVR posts none.
    for (const char* p : {"VQ10", "KUVR"}) {
        scene.mc().Clear();
        CPO_ZR* w = Wardrobe(p, "ct_schra_dt", 1000, 2200, 2000);
        w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "pprahmen_dt", true);
        Neighbour(9500, 1000 - 20, 1000);
        Neighbour(9500, 3020, 1000);
        w->Run();
        EXPECT_EQ(Messages(w, "PassepartoutNichtMoeglich"), std::string(p) == "KUVR" ? 0 : 2) << p;
    }
}

TEST_F(Mschrank, SpotLightingCountsTheModulesUnlessTheArticleNamesACount) {
    // The spot article is keyed by the frame type "spotbeleuchtung".
    scene.ctp(CTP_BRAKVEL_KRANZ_PP_SPOTBEL_ARTNR_S, "spotbeleuchtung", "", "SPOT");
    CPO_ZR* w = Wardrobe();
    w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "spotbeleuchtung", true);
    // Three full-height modules with lowest point 0; the spot quantity is their count, 3.
    for (long i = 1; i <= 3; ++i)
        Module(w, i, 2200, 0);
    w->Run();
    EXPECT_EQ(PosText(w, {2376, 1}), "weissSPOT");
    EXPECT_EQ(Quantity(w, {2376, 1}), 3);
    EXPECT_EQ(PosKind(w, {2376, 1}), 0);
    // Spot lighting builds no frame assembly, only the spot position and its feature.
    EXPECT_EQ(At(w, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_KRANZ_PP_SPOTBEL_S, ""), "spotbeleuchtung");

    // An article row naming 5 spots overrides the module count on the next run.
    scene.ctp(CTP_BRAKVEL_ANZAHL_SPOTS_L, "A100", "", "5");
    w->Run();
    EXPECT_EQ(Quantity(w, {2376, 1}), 5);
}

TEST_F(Mschrank, CorniceLinesForTheRowOrTheCorniceFinishAsFrame) {
    Range2("kranzleiste", 0, 5000, 0, 3000, "KL1");
    // Light offset 40 for "_kranzleiste", read only when the cornice type is chosen on the
    // wardrobe.
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_D, "_kranzleiste", "", "40");
    // A plain hinged-door type of the modular range without a frame: the row's cornice line,
    // and the LED count the frame left is cleared.
    CPO_ZR* w = Wardrobe();
    // The cornice finish is stored under variable 546. The plain type then draws one generated
    // line, clears the LED count and offers the frame type.
    w->AddString(546, "kranzleiste", true);
    w->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 3, true);
    w->Run();
    EXPECT_EQ(w->GetGenLines().size(), 1u);
    EXPECT_FALSE(w->HasLong(VAR_BRAKVEL_LED_ANZAHL_L));
    EXPECT_EQ(At(w, AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_TRUE(HasKey(w, VAR_BRAKVEL_PP_KRANZ_TYP_S));
    EXPECT_TRUE(Picks(w, VAR_BRAKVEL_PP_KRANZ_TYP_S));

    // Any other type of those programmes builds the cornice finish as its frame.
    CPO_ZR* tv = Wardrobe("VQ10", "ct_schra_tv");
    // ct_schra_tv draws no line, but builds the finish as its frame assembly with the article
    // "KL1".
    tv->AddString(546, "kranzleiste", true);
    tv->Run();
    EXPECT_TRUE(tv->GetGenLines().size() == 0);
    EXPECT_EQ(Assembly(tv, AUFRUF_BG_PP_KRANZ), "kranzleiste");
    EXPECT_EQ(PosText(tv, {777776, 1}), "weissKL1");
    // The light offset goes by the type chosen on the wardrobe, not by the finish.
    EXPECT_DOUBLE_EQ(tv->F_GD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, 0.0), 0.0);
    CPO_ZR* chosen = Wardrobe("VQ10", "ct_schra_tv");
    chosen->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "kranzleiste", true);
    chosen->AddString(546, "kranzleiste", true);
    chosen->Run();
    // Only with the type chosen does the 40 from the table appear.
    EXPECT_DOUBLE_EQ(chosen->F_GD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, 0.0), 40.0);
}

TEST_F(Mschrank, EndCabinetWithAFixedCorniceGetsItsOwnCornice) {
    // The fixed cornice is switched on for ZR_CFT "6".
    scene.ctp(CTP_BRAKVEL_SCHRANK_MIT_KRANZLEISTE_FIX_JN_S, "progschalter", "6", "JA");
    struct Case {
        const char* bg;
        double cl, cr;
        const char* expected;
    } cases[] = {{"abschlussschrank_bel_li", 600, 700, "kranzleiste_abschra_bel_L"},
                 {"abschlussschrank", 700, 600, "kranzleiste_abschra_R"}};
    // The lit end cabinet with cl 600 below cr 700 gets "kranzleiste_abschra_bel_L"; the plain one
    // with 700 over 600 gets "kranzleiste_abschra_R".
    for (const auto& c : cases) {
        CPO_ZR* w = Wardrobe();
        w->F_SS(ZR_CFT, "6");
        w->F_SS(FN_BRAKVEL_SCHRA_PO_BG_S, c.bg);
        w->F_SD(ZR_CFT_CL, c.cl);
        w->F_SD(ZR_CFT_CR, c.cr);
        w->Run();
        EXPECT_EQ(Assembly(w, {397, 0}), c.expected);
        EXPECT_FALSE(Picks(w, VAR_BRAKVEL_PP_KRANZ_TYP_S)); // fixed: not offered
    }
}

TEST_F(Mschrank, UnderARoofTheLitStripBecomesAShortPlainStripAtTheHighEnd) {
    // "kranzleiste_led" on a 1200 wide GY34 wardrobe with "roof" in Var4 becomes the plain
    // "kranzleiste", 505 long. It is placed at 1200 − 505 = 695 when the slope runs L and at 0
    // when R, and no frame type feature is written.
    Range2("kranzleiste", 0, 5000, 0, 3000, "KL1");
    for (const char* dir : {"L", "R"}) {
        CPO_ZR* w = Wardrobe("GY34", "ct_schra_dt", 1200);
        w->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "kranzleiste_led", true);
        w->AddString(VAR_ZR_VAR4_S, "roof", true);
        w->F_SS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, dir);
        w->Run();
        const CPO_ZR* call = At(w, AUFRUF_BG_PP_KRANZ);
        ASSERT_NE(call, nullptr) << dir;
        EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "kranzleiste");
        EXPECT_DOUBLE_EQ(call->GetDimX(), 505);
        EXPECT_DOUBLE_EQ(call->GetPosX(), std::string(dir) == "L" ? 1200 - 505 : 0);
        EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_PPRAHMEN_TYP_S));
    }
}

} // namespace

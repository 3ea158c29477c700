// The lighting-set evaluation over a wardrobe row: the lights of the row's range-in group are
// counted, one designated member carries the set articles (up to ten lights, and the rest), and
// positions this evaluation does not write are not asked for, so the host's recompute removes them
// and a light taken away is not ordered.

#include "plugin_support.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelUtil.h"
#include "plugin/C_BRAKVEL_MASTERPO.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kRow = "GA_RANGEIN_ID_BRAKVEL";

class BelSet : public plugintest::PluginSceneTest {
protected:
    void SetUp() override {
        PluginSceneTest::SetUp();
        scene.defineFinish("vq10", VI_KORPUS);
        scene.defineFinish("vq10", VI_KRANZ_TYP);
        scene.ctp(CTP_BRAKVEL_BEL_SET_AUSWERTEN_S, "proginfo", "VQ10", "JA");
        for (long n = 1; n <= 10; ++n)
            scene.ctp(CTP_BRAKVEL_ARTNR_BEL_SET_S, "proginfo", std::to_string(n),
                      "SET" + std::to_string(n));
    }

    // A lit wardrobe of the row at x, with its lights and a lit part below it.
    CPO_ZR* Wardrobe(double x, long lights, const std::string& cornice = "kranzleiste_led",
                     bool litPart = true, long classId = CLASSID_BRAKVEL_GA_SCHRA_PO) {
        CPO_ZR* w = scene.add(classId);
        w->AddKey(KEY_BRAKVEL_BEL_SET);
        Programme(w, "vq10");
        w->SetDim(1000, 600, 2200);
        w->SetPos(x, 0, 0);
        w->AddString(VI_KORPUS, "weiss" + std::to_string(static_cast<long>(x)), true);
        w->AddString(VI_KRANZ_TYP, cornice, true);
        w->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, lights, true);
        if (litPart)
            scene.child(w, 97, 0, CLASSID_ZR_BG_AUFRUF)->AddKey(KEY_BRAKVEL_BEL_SET);
        scene.mc().RangeInRegister(w, kRow, 1.0, 1.0);
        return w;
    }

    // A position's text, "-" without one (the row tables stay short).
    static std::string Text(const CPO_ZR* obj, ChildSlot slot) {
        const std::string text = PosText(obj, slot);
        return text == "<none>" ? "-" : text;
    }
    // A lit member of the row whose own recompute is the base recompute.
    CPO_ZR* Member(double x, long lights) {
        return Wardrobe(x, lights, "kranzleiste_led", true, CLASSID_BRAKVEL_START_PO);
    }
    // The set positions every member carries after each member evaluated itself.
    std::vector<std::string> EvaluateRow(const std::vector<CPO_ZR*>& row) {
        for (CPO_ZR* w : row)
            GetBrakvelUtil()->BelSetAusWerten(w);
        return Texts(row);
    }
    // The same after the host recomputed each member (its base recompute evaluates the row). The
    // members are start objects: a hinged-door wardrobe's own recompute takes its LED count away.
    std::vector<std::string> RecomputeRow(const std::vector<CPO_ZR*>& row) {
        for (CPO_ZR* w : row)
            scene.recompute(w);
        return Texts(row);
    }
    std::vector<std::string> Texts(const std::vector<CPO_ZR*>& row) {
        std::vector<std::string> texts;
        for (CPO_ZR* w : row)
            texts.push_back(Text(w, AUFRUF_POS_BEL_SET) + "|" + Text(w, AUFRUF_POS_BEL_SET_REST));
        return texts;
    }
};

TEST_F(BelSet, ThirteenLightsMakeASetOfTenAndASetOfThree) {
    scene.ctp(CTP_BRAKVEL_ARTNR_BEL_SET_S, "proginfo", "13", "falsch");
    CPO_ZR* a = Wardrobe(0, 4);
    CPO_ZR* b = Wardrobe(1000, 4);
    CPO_ZR* c = Wardrobe(2000, 5);
    EXPECT_EQ(EvaluateRow({c, b, a}),
              (std::vector<std::string>{"-|-", "-|-", "weiss0SET10|weiss0SET3"}));
    const CPO_ZR* pos = a->CheckIfChildIsBorn(AUFRUF_POS_BEL_SET.main, AUFRUF_POS_BEL_SET.index);
    EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetDimX(), 1);
    EXPECT_EQ(pos->GetDimY(), 1);
    EXPECT_EQ(pos->GetDimZ(), 1);
}

TEST_F(BelSet, TenLightsMakeOneSet) {
    CPO_ZR* a = Wardrobe(0, 6);
    CPO_ZR* b = Wardrobe(1000, 4);
    EXPECT_EQ(EvaluateRow({a, b}), (std::vector<std::string>{"weiss0SET10|-", "-|-"}));
}

TEST_F(BelSet, OnlyLitMembersWithTheKeyCount) {
    CPO_ZR* a = Wardrobe(0, 3);
    CPO_ZR* dark = Wardrobe(1000, 0);
    CPO_ZR* unset = Wardrobe(2000, 9);
    unset->DelLong(VAR_BRAKVEL_LED_ANZAHL_L);
    CPO_ZR* keyless = Wardrobe(3000, 7);
    keyless->DelKey(KEY_BRAKVEL_BEL_SET);
    EXPECT_EQ(EvaluateRow({a, dark, unset, keyless}),
              (std::vector<std::string>{"weiss0SET3|-", "-|-", "-|-", "-|-"}));
}

TEST_F(BelSet, TheFirstLitCorniceWithALitPartIsDesignated) {
    CPO_ZR* plain = Wardrobe(0, 2, "kranz_b");
    CPO_ZR* unlitPart = Wardrobe(1000, 2, "kranzleiste_led", false);
    CPO_ZR* lit = Wardrobe(2000, 2);
    CPO_ZR* alsoLit = Wardrobe(3000, 2);
    EXPECT_EQ(EvaluateRow({plain, unlitPart, lit, alsoLit}),
              (std::vector<std::string>{"-|-", "-|-", "weiss2000SET8|-", "-|-"}));
}

TEST_F(BelSet, WithoutALitCorniceTheLastMemberIsDesignated) {
    CPO_ZR* a = Wardrobe(0, 2, "kranz_b");
    CPO_ZR* b = Wardrobe(1000, 3, "kranzleiste_led", false);
    EXPECT_EQ(EvaluateRow({a, b}), (std::vector<std::string>{"-|-", "weiss1000SET5|-"}));
}

TEST_F(BelSet, OnlyAnExactJaWrites) {
    for (const char* value : {"NEIN", "", "ja"}) {
        platform::GetCatalog().Clear();
        scene.defineFinish("vq10", VI_KORPUS);
        scene.defineFinish("vq10", VI_KRANZ_TYP);
        scene.ctp(CTP_BRAKVEL_ARTNR_BEL_SET_S, "proginfo", "5", "SET5");
        scene.ctp(CTP_BRAKVEL_BEL_SET_AUSWERTEN_S, "proginfo", "VQ10", value);
        CPO_ZR* a = Wardrobe(10000.0 * (1 + std::string(value).size()), 5);
        EXPECT_EQ(EvaluateRow({a}), (std::vector<std::string>{"-|-"})) << value;
    }
}

// Ruling: a set position this evaluation does not write is removed: fewer lights, another
// designated member, a switch no longer "JA", or an empty article.
TEST_F(BelSet, StalePositionsAreRemoved) {
    CPO_ZR* a = Member(0, 8);
    CPO_ZR* b = Member(1000, 8);
    EXPECT_EQ(RecomputeRow({a, b}), (std::vector<std::string>{"weiss0SET10|weiss0SET6", "-|-"}));

    b->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 2, true); // 10 lights: no rest
    EXPECT_EQ(RecomputeRow({a, b}), (std::vector<std::string>{"weiss0SET10|-", "-|-"}));
    EXPECT_EQ(a->CheckIfChildIsBorn(AUFRUF_POS_BEL_SET_REST.main, AUFRUF_POS_BEL_SET_REST.index),
              nullptr);

    b->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 8, true); // the rest comes back in the same slot
    EXPECT_EQ(RecomputeRow({a, b}), (std::vector<std::string>{"weiss0SET10|weiss0SET6", "-|-"}));

    a->AddString(VI_KRANZ_TYP, "kranz_b", true); // b is designated now
    EXPECT_EQ(RecomputeRow({a, b}),
              (std::vector<std::string>{"-|-", "weiss1000SET10|weiss1000SET6"}));

    platform::GetCatalog().Clear(); // no switch, no articles
    scene.defineFinish("vq10", VI_KORPUS);
    scene.defineFinish("vq10", VI_KRANZ_TYP);
    EXPECT_EQ(RecomputeRow({a, b}), (std::vector<std::string>{"-|-", "-|-"}));
}

// A position left over goes with the recompute that no longer asks for it; the other keeps its
// slot and follows the lights.
TEST_F(BelSet, FewerLightsRemoveTheRestAndUpdateTheFirst) {
    CPO_ZR* a = Member(0, 12);
    RecomputeRow({a});
    a->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 4, true);
    RecomputeRow({a});
    EXPECT_EQ(a->CheckIfChildIsBorn(AUFRUF_POS_BEL_SET_REST.main, AUFRUF_POS_BEL_SET_REST.index),
              nullptr);
    EXPECT_EQ(Text(a, AUFRUF_POS_BEL_SET), "weiss0SET4");
}

TEST_F(BelSet, NoRowNoPositions) {
    CPO_ZR* alone = scene.add(CLASSID_BRAKVEL_GA_SCHRA_PO);
    Programme(alone, "VQ10");
    alone->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 4, true);
    GetBrakvelUtil()->BelSetAusWerten(alone); // no range-in list at all
    EXPECT_TRUE(alone->GetChildren().empty());

    Wardrobe(5000, 4);
    GetBrakvelUtil()->BelSetAusWerten(alone); // a row, but not its own
    EXPECT_TRUE(alone->GetChildren().empty());
    GetBrakvelUtil()->BelSetAusWerten(nullptr);
}

TEST_F(BelSet, UnresolvableMembersAreSkipped) {
    CPO_ZR* a = Wardrobe(0, 3);
    CPO_ZR* b = Wardrobe(1000, 3);
    auto& hooks = platform::TestHooks::Get();
    hooks.nullEntryAt = 0;
    hooks.nullEntryOnce = false;
    // The null entry stands first in every member list: b still counts, a is designated.
    EXPECT_EQ(EvaluateRow({a, b}), (std::vector<std::string>{"weiss0SET6|-", "-|-"}));
}

// Ruling: a position the controller does not give is skipped; the other is still written.
TEST_F(BelSet, AMissingPositionIsSkipped) {
    CPO_ZR* a = Wardrobe(0, 13);
    scene.ctp(CTP_BRAKVEL_ARTNR_BEL_SET_S, "proginfo", "3", "SET3");
    platform::TestHooks::Get().nullSlots.insert(
        {a, AUFRUF_POS_BEL_SET.main, AUFRUF_POS_BEL_SET.index});
    EXPECT_EQ(EvaluateRow({a}), (std::vector<std::string>{"-|weiss0SET3"}));
}

// The base recompute of a lit wardrobe of a lighting-set programme runs the evaluation.
TEST_F(BelSet, TheBaseRecomputeEvaluatesTheRow) {
    CPO_ZR* a = Wardrobe(0, 7);
    CPO_ZR* b = Wardrobe(1000, 7);
    for (CPO_ZR* w : {b, a})
        dynamic_cast<C_BRAKVEL_MASTERPO&>(*w).C_BRAKVEL_MASTERPO::Run();
    EXPECT_EQ(Text(a, AUFRUF_POS_BEL_SET), "weiss0SET10");
    EXPECT_EQ(Text(a, AUFRUF_POS_BEL_SET_REST), "weiss0SET4");
    EXPECT_EQ(Text(b, AUFRUF_POS_BEL_SET), "-");
}

} // namespace

// Through the host: a start object that carries the set key and is recomputed by the host. The
// position the evaluation no longer writes is gone after the recompute, and so is every set
// position once the object no longer has a lit cornice.
TEST_F(BelSet, TheHostRemovesWhatTheEvaluationNoLongerWrites) {
    CPO_ZR* piece = scene.add(CLASSID_BRAKVEL_START_PO);
    Programme(piece, "vq10");
    piece->SetDim(1000, 600, 2200);
    piece->AddKey(KEY_BRAKVEL_BEL_SET);
    piece->AddString(VI_KORPUS, "weiss", true);
    piece->AddString(VI_KRANZ_TYP, "kranzleiste_led", true);
    piece->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 12, true);
    scene.child(piece, 97, 0, CLASSID_ZR_BG_AUFRUF).key(KEY_BRAKVEL_BEL_SET);
    scene.mc().RangeInRegister(piece, kRow, 1.0, 1.0);
    scene.ctp(CTP_BRAKVEL_ARTNR_BEL_SET_S, "proginfo", "2", "SET2");

    scene.recompute(piece);
    EXPECT_EQ(Text(piece, AUFRUF_POS_BEL_SET), "weissSET10");
    EXPECT_EQ(Text(piece, AUFRUF_POS_BEL_SET_REST), "weissSET2");

    piece->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, 4, true);
    scene.recompute(piece);
    EXPECT_EQ(Text(piece, AUFRUF_POS_BEL_SET), "weissSET4");
    EXPECT_EQ(
        piece->CheckIfChildIsBorn(AUFRUF_POS_BEL_SET_REST.main, AUFRUF_POS_BEL_SET_REST.index),
        nullptr);

    piece->AddString(VI_KRANZ_TYP, "kranz_b", true);
    scene.recompute(piece);
    EXPECT_EQ(piece->CheckIfChildIsBorn(AUFRUF_POS_BEL_SET.main, AUFRUF_POS_BEL_SET.index),
              nullptr);
}

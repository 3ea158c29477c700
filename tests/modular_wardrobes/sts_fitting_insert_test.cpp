// The door fitting insert: its variant by where its master insert stands, its article from the
// own or the accessory catalogue, and its refusal outside a sliding-door wardrobe.
#include "module_scene.h"

#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "modular_wardrobes/BrakvelModularSlidingDoorCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

const ChildSlot kCall = AUFRUF_BG_STANDARD;
const ChildSlot kPos = AUFRUF_POS_FITTING;

class DoorInsert : public ModuleScene {
protected:
    // An insert "spiegel" with code "X42", 400 x 20 x 1200, on a door of a wardrobe of class
    // ownerClass (programme TONQ, carcass finish "weiss", interior finish 501 in string 601
    // "eiche"), standing alone or in a planning group; a master insert at x = masterX.
    CPO_ZR* Make(long ownerClass, double masterX = 0.0, bool twoSided = true,
                 bool inGroup = false) {
        w = inGroup
                ? scene.child(scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true), 1, 0, ownerClass)
                : scene.add(ownerClass);
        w->SetDim(2400, 650, 2200);
        Programme(w, "TONQ");
        scene.defineFinish("TONQ", VI_KORPUS, 600);
        scene.defineFinish("TONQ", VI_KORPUS_INNEN, 601);
        w->AddString(600, "weiss", true);
        w->AddString(601, "eiche", true);
        CPO_ZR* door = scene.child(w, 13, 0, CLASSID_ZR_BG_AUFRUF).dim(800, 20, 2100);
        return Insert(door, masterX, twoSided);
    }
    CPO_ZR* Insert(CPO_ZR* parent, double masterX, bool twoSided) {
        CPO_ZR* in =
            Library(parent, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, 50, 0, 400, 20, 1200);
        in->AddString(VAR_ZR_BG_S, "spiegel", true);
        in->AddString(VAR_ZR_FI_CODE_S, "X42", true);
        if (twoSided)
            in->F_SL(FN_BRAKVEL_FI_TYPE_LIRE_L, 1);
        CPO_ZR* master = scene.child(parent, 51, 0, CLASSID_ZR_FITTING).pos(masterX, 0, 0);
        scene.mc().LinkFittingMaster(in, master);
        return in;
    }
    // The Soll/Ist setting "ZUB1" with the model number "M12" of "eiche"; the accessory article
    // "Z-9" for code "X42" when withArticle.
    void SollIstZub1(bool withArticle) {
        scene.progInfo("TONQ", ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S, "ZUB1");
        scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "eiche", "M12");
        if (withArticle)
            scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "X42", "zubehoer",
                      "Z-9");
    }

    // The position text of a one-sided insert in a sliding-door wardrobe; its assembly keeps
    // the insert's article and the insert its programme.
    std::string OrderedText() {
        CPO_ZR* in = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 200.0, false);
        in->Run();
        EXPECT_EQ(Assembly(in, kCall), "spiegel");
        EXPECT_FALSE(in->HasString(VAR_ZR_PROGRAMM_S));
        return PosText(in, kPos);
    }

    CPO_ZR* w = nullptr;
};

// Alone or in a planning group: the group above its wardrobe is no wrong place.
TEST_F(DoorInsert, InASlidingDoorWardrobeBuildsItsAssemblyAndOrdersItsArticle) {
    for (const bool inGroup : {false, true}) {
        SCOPED_TRACE(inGroup ? "in a group" : "alone");
        CPO_ZR* in = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 200.0, false, inGroup);
        in->Run();

        EXPECT_EQ(Messages(in, RB_INNENSPIEGEL_NICHT_MOEGLICH), 0);
        EXPECT_EQ(Assembly(in, kCall), "spiegel");
        EXPECT_EQ(PosText(in, kPos), "weissX42");
        const CPO_ZR* call = At(in, kCall);
        const CPO_ZR* pos = At(in, kPos);
        ASSERT_NE(call, nullptr);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(call->GetDimZ(), 1200);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        EXPECT_EQ(PosKind(in, kPos), -1);
        EXPECT_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DX_D, 0), 400);
        EXPECT_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DY_D, 0), 20);
        EXPECT_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DZ_D, 0), 1200);
        EXPECT_TRUE(in->ChildRunRequested());
        // Other inserts find it by its contact box.
        ASSERT_FALSE(in->GetContactBoxes().empty());
        EXPECT_EQ(in->GetContactBoxes().front().key, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT);
    }
}

TEST_F(DoorInsert, ATwoSidedInsertTakesItsVariantFromItsMasterInsert) {
    struct Case {
        double masterX;
        bool noMaster;
        const char* assembly;
    };
    const Case cases[] = {
        {10.0, false, "spiegel_L"},
        {10.5, false, "spiegel_R"},
        {-50.0, false, "spiegel_L"},
        {500.0, true, "spiegel_L"}, // without a master insert it stands at x = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masterX);
        platform::TestHooks::Get().nullFittingMaster = c.noMaster;
        CPO_ZR* in = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, c.masterX);
        in->Run();
        EXPECT_EQ(Assembly(in, kCall), c.assembly);
        EXPECT_EQ(PosText(in, kPos), "weissX42"); // the article keeps its code
    }
}

TEST_F(DoorInsert, OutsideASlidingDoorWardrobeItSaysSoAndBuildsNothing) {
    for (long owner : {CLASSID_BRAKVEL_MSCHRANK_PO, 0L}) {
        SCOPED_TRACE(owner);
        CPO_ZR* in = nullptr;
        if (owner)
            in = Make(owner, 200.0);
        else // under no planning object at all
            in = Insert(scene.addGeneric(9100, false).dim(800, 20, 2100), 200.0, true);
        in->Run();
        EXPECT_EQ(Messages(in, RB_INNENSPIEGEL_NICHT_MOEGLICH), 1);
        EXPECT_EQ(At(in, kCall), nullptr);
        EXPECT_EQ(At(in, kPos), nullptr);
        EXPECT_TRUE(in->ChildRunRequested());
    }
}

TEST_F(DoorInsert, TheSollIstSettingZub1OrdersFromTheAccessoryCatalogue) {
    SollIstZub1(true);
    EXPECT_EQ(OrderedText(), "M12Z-9");
}

TEST_F(DoorInsert, WithoutAnAccessoryArticleTheCodeStaysBehindTheModelNumber) {
    SollIstZub1(false);
    EXPECT_EQ(OrderedText(), "M12X42");
}

// The interior finish that picks the model number: its variable is the one the wardrobe's
// programme names, its value the one the insert sees (its own, when it holds one).
TEST_F(DoorInsert, TheInteriorFinishIsNamedByTheWardrobeAndReadOnTheInsert) {
    SollIstZub1(false);
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "nuss", "M7");
    scene.ctp(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S, "proginfo", "buche", "M9");
    CPO_ZR* own = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 200.0, false);
    own->AddString(601, "nuss", true);
    own->Run();
    EXPECT_EQ(PosText(own, kPos), "M7X42");

    // An insert of a programme that keeps the interior finish elsewhere still reads the
    // wardrobe's variable.
    scene.defineFinish("ACCX", VI_KORPUS_INNEN, 701);
    CPO_ZR* other = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 200.0, false);
    Programme(other, "ACCX");
    other->AddString(701, "buche", true);
    other->Run();
    EXPECT_EQ(PosText(other, kPos), "M12X42");
}

TEST_F(DoorInsert, TheAccessoryArticleIsReadOnlyUnderTheSollIstSetting) {
    scene.progInfo("TONQ", GLOBAL_PROGRAMM, "ZUB1");
    scene.ctp(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "X42", "zubehoer", "Z-9");
    EXPECT_EQ(OrderedText(), "weissX42");
}

TEST_F(DoorInsert, AChildTheControllerDoesNotGiveEndsTheRecompute) {
    for (const ChildSlot& missing : {kCall, kPos}) {
        CPO_ZR* in = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 200.0);
        NoChildAt(in, missing);
        in->Run();
        EXPECT_EQ(At(in, missing), nullptr);
        if (missing.main == kCall.main) {
            EXPECT_EQ(At(in, kPos), nullptr);
        }
        EXPECT_FALSE(in->ChildRunRequested());
    }
}

TEST_F(DoorInsert, ThroughTheHostInsideItsWardrobe) {
    CPO_ZR* in = Make(CLASSID_BRAKVEL_MSCHRANK_STS_PO, 200.0);
    scene.recompute(in);
    EXPECT_EQ(Assembly(in, kCall), "spiegel_R");
    EXPECT_EQ(PosText(in, kPos), "weissX42");
}

} // namespace
} // namespace modultest

// The chest's own checks: the side contact of cabinet form "2" on its hinge side, the XXL chest
// beside a corner wardrobe, and the notices by element kind and carcass finish.
#include "chest_fixture.h"

#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace chesttest;

class Chest : public ChestScene {
protected:
    // A chest of cabinet form "2" whose contour is its box: points 1 to 5 of the bottom and the
    // top run front left, front right, back right, back middle, back left. Face A (top 5,
    // bottom 5, top 1) is the left face, face B (bottom 2, top 2, bottom 3) the right face.
    CPO_ZR* FormTwo(const std::string& hinge) {
        CPO_ZR* chest = Piece(CLASSID_BRAKVEL_BEIM_PO);
        chest->F_SS(ZR_CFT, "2");
        chest->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
        auto ring = [](double z) {
            return std::vector<CZrPoint>{
                {0, 0, z}, {1000, 0, z}, {1000, 500, z}, {500, 500, z}, {0, 500, z}};
        };
        chest->SetCftContour(ring(0.0), ring(800.0));
        return chest;
    }
};

TEST_F(Chest, SideContactOfFormTwoOnTheHingeSide) {
    struct Case {
        const char* hinge;
        bool left; // the neighbour touches face A (left), else face B (right)
        double height;
        const char* posted; // nullptr: nothing
    };
    for (const Case& k : {Case{"R", true, 700.0, "10011"}, Case{"R", true, 800.0, nullptr},
                          Case{"R", true, 900.0, nullptr}, Case{"L", true, 700.0, nullptr},
                          Case{"L", false, 700.0, "10012"}, Case{"L", false, 800.0, nullptr},
                          Case{"R", false, 700.0, nullptr}, Case{"", true, 700.0, nullptr}}) {
        scene.mc().Clear();
        CPO_ZR* chest = FormTwo(k.hinge);
        Neighbour(k.left ? -600.0 : 1000.0, 0.0, 600.0, 500.0, k.height);
        chest->Run();
        const std::string what =
            std::string(k.hinge) + (k.left ? " A " : " B ") + std::to_string(k.height);
        EXPECT_EQ(Messages(chest, "10011"), k.posted && std::string(k.posted) == "10011") << what;
        EXPECT_EQ(Messages(chest, "10012"), k.posted && std::string(k.posted) == "10012") << what;
        EXPECT_TRUE(ChildRunAsked(chest)) << what;
    }
}

// The probe faces are known for cabinet form "2" only, and only from its contour.
TEST_F(Chest, OtherFormsAndAFormTwoWithoutContourMakeNoSideContactTest) {
    platform::TestHooks::Get().calls.clear();
    CPO_ZR* other = FormTwo("R");
    other->F_SS(ZR_CFT, "1");
    Neighbour(-600.0, 0.0, 600.0, 500.0, 700.0);
    other->Run();
    EXPECT_EQ(Messages(other, "10011"), 0);

    CPO_ZR* bare = Piece(CLASSID_BRAKVEL_BEIM_PO);
    bare->F_SS(ZR_CFT, "2");
    bare->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
    bare->Run();
    EXPECT_EQ(Messages(bare, "10011"), 0);
    EXPECT_TRUE(platform::TestHooks::Get().CallsOf("CZrMc::TouchInfoGetRectangleInfo").empty());
}

TEST_F(Chest, XxlChestBesideACornerWardrobe) {
    struct Case {
        const char* ct;
        double gapLeft; // < 0: no corner wardrobe on that side
        double gapRight;
        long posted;
    };
    for (const Case& k : {Case{"ct_beim_xxl", 80.0, -1.0, 1}, Case{"ct_beim_xxl", 120.0, -1.0, 0},
                          Case{"ct_beim_xxl", 100.0, -1.0, 1}, Case{"ct_beim_xxl", -1.0, 0.0, 1},
                          Case{"ct_beim_xxl", 50.0, 50.0, 2}, Case{"ct_beim", 50.0, 50.0, 0}}) {
        scene.mc().Clear();
        CPO_ZR* chest = Piece(CLASSID_BRAKVEL_BEIM_PO);
        chest->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, k.ct);
        if (k.gapLeft >= 0.0)
            Neighbour(-k.gapLeft - 900.0, 0.0, 900.0, 900.0, 2200.0)
                ->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ecke");
        if (k.gapRight >= 0.0)
            Neighbour(1000.0 + k.gapRight, 0.0, 900.0, 900.0, 2200.0)
                ->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ecke");
        chest->Run();
        EXPECT_EQ(Messages(chest, "XXLKommodeNichtAnEckschrank"), k.posted)
            << k.ct << " " << k.gapLeft << " " << k.gapRight;
    }
}

TEST_F(Chest, AnotherNeighbourIsNoCornerWardrobe) {
    CPO_ZR* chest = Piece(CLASSID_BRAKVEL_BEIM_PO);
    chest->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_beim_xxl");
    Neighbour(-900.0, 0.0, 880.0, 900.0, 2200.0)->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
    chest->Run();
    EXPECT_EQ(Messages(chest, "XXLKommodeNichtAnEckschrank"), 0);
}

TEST_F(Chest, NoticeByElementKindAndCarcassFinish) {
    struct Case {
        const char* kind;
        const char* carcass;
        const char* notice;
    };
    for (const Case& k :
         {Case{"NES", "724", "10010"}, Case{"NES", "725", "10010"}, Case{"NES", "100", "<none>"},
          Case{"ES", "724", "<none>"}, Case{"ES", "725", "<none>"}, Case{"ES", "100", "10013"},
          Case{"es", "100", "<none>"}, Case{"", "724", "<none>"}}) {
        CPO_ZR* chest = Piece(CLASSID_BRAKVEL_BEIM_PO);
        SetFinish(chest, VI_KORPUS, k.carcass);
        chest->AddString(VAR_ZR_VAR1_S, k.kind, true);
        chest->Run();
        EXPECT_EQ(NoticeKey(chest), k.notice) << k.kind << " " << k.carcass;
        if (CPO_ZR* notice = At(chest, AUFRUF_HINWEIS)) {
            EXPECT_EQ(notice->GetClassId(), CLASSID_ZR_HINWEISOBJEKT);
            EXPECT_EQ(notice->GetDimX(), 1000.0);
            EXPECT_EQ(notice->GetDimY(), 500.0);
            EXPECT_EQ(notice->GetDimZ(), 800.0);
            EXPECT_EQ(notice->GetPosX(), 0.0);
        }
        EXPECT_EQ(Erp(chest), k.carcass + std::string("KOM100"));
    }
}

// Without its notice object the chest still builds its assembly and runs its children.
TEST_F(Chest, WithoutItsNoticeTheRecomputeGoesOn) {
    CPO_ZR* chest = Piece(CLASSID_BRAKVEL_BEIM_PO);
    SetFinish(chest, VI_KORPUS, "724");
    chest->AddString(VAR_ZR_VAR1_S, "NES", true);
    platform::TestHooks::Get().nullSlots.insert({chest, AUFRUF_HINWEIS.main, AUFRUF_HINWEIS.index});
    chest->Run();
    EXPECT_EQ(NoticeKey(chest), "<none>");
    EXPECT_EQ(Assembly(chest, AUFRUF_BG_STANDARD), "KOM100");
    EXPECT_TRUE(ChildRunAsked(chest));
}

} // namespace

// The child requests every family makes: a child sized and placed at its slot, an assembly call
// and an article position, found again on the next recompute, and skipped when the scene
// controller gives none.

#include "plugin_support.h"

#include "plugin/BrakvelChild.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace brakvel_da;

// Every test asks children of one row wardrobe object, 600 by 580 by 2200 at (100, 200, 0), so a
// child that takes the owner's sizes can be told apart from one given its own.
class ChildRequests : public plugintest::PluginSceneTest {
protected:
    void SetUp() override {
        owner = scene.add(CLASSID_BRAKVEL_GA_SCHRA_PO);
        owner->SetDim(600, 580, 2200);
        owner->SetPos(100, 200, 0);
    }
    CPO_ZR* owner = nullptr;
};

TEST_F(ChildRequests, SizedAndPlacedAtTheSlotAndFoundAgain) {
    CPO_ZR* child = AskChild(*owner, AUFRUF_BG_STANDARD, CLASSID_ZR_BG_AUFRUF, 10, 20, 30, 1, 2, 3);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetDimX(), 10);
    EXPECT_EQ(child->GetDimY(), 20);
    EXPECT_EQ(child->GetDimZ(), 30);
    EXPECT_EQ(child->GetPosX(), 1);
    EXPECT_EQ(child->GetPosY(), 2);
    EXPECT_EQ(child->GetPosZ(), 3);
    // Asking again at the same slot returns the object already there rather than adding a second
    // child, and the request without sizes resizes it.
    EXPECT_EQ(AskChild(*owner, AUFRUF_BG_STANDARD, CLASSID_ZR_BG_AUFRUF), child);
    EXPECT_EQ(owner->GetChildren().size(), 1u);
    // Without sizes the child takes the owner's, at the owner's origin.
    EXPECT_EQ(child->GetDimZ(), 2200);
    EXPECT_EQ(child->GetPosX(), 0);
}

// The assembly call stores its name in VAR_ZR_BG_S and, given no sizes, takes the owner's width of
// 600.
TEST_F(ChildRequests, AssemblyCallAndArticlePosition) {
    CPO_ZR* call = AskAssemblyCall(*owner, AUFRUF_BG_STANDARD, "korpus");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "korpus");
    EXPECT_EQ(call->GetDimX(), 600);

    // A kind of std::nullopt leaves TMP_ZR_POS_ART_L unset, so reading it with default -1 gives
    // -1.
    struct Case {
        std::optional<long> kind;
        long written; // -1: not written
    };
    for (const Case c : {Case{std::nullopt, -1}, Case{POS_KIND_0, 0}, Case{POS_KIND_1, 1}}) {
        CPO_ZR* pos =
            AskArticlePosition(*owner, AUFRUF_POS_TIEFE, 300, 200, 100, "weissA1", c.kind);
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->GetClassId(), CLASSID_ZR_ARTIKELPOSITION);
        EXPECT_EQ(PosText(pos), "weissA1");
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, -1), 1);
        EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), c.written);
        EXPECT_EQ(pos->GetDimX(), 300);
        // Each case deletes its position, so the next case's request at the same slot does not get
        // back the one made before.
        owner->DeleteChild(pos);
    }
}

// The nullSlots entry makes the controller give no child at that owner and slot; both helpers then
// return null and the owner stays without children.
TEST_F(ChildRequests, NoChildFromTheControllerIsNull) {
    platform::TestHooks::Get().nullSlots.insert(
        {owner, AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index});
    EXPECT_EQ(AskAssemblyCall(*owner, AUFRUF_BG_STANDARD, "korpus"), nullptr);
    EXPECT_EQ(AskArticlePosition(*owner, AUFRUF_BG_STANDARD, "x", POS_KIND_1), nullptr);
    EXPECT_TRUE(owner->GetChildren().empty());
}

} // namespace

// What the chest, the single piece and both hanging elements share: finish 503 and the carcass
// key, the assembly call at the class's slot, the ERP article number, the plinth heights, a
// missing call, failures caught under the class's own name, and the objects made through the
// entry points.
#include "chest_fixture.h"
#include "plugin_support.h"

#include "ZrSceneLib/TestHooks.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace chesttest;

bool Haengend(long classId) {
    return classId == CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO ||
           classId == CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO;
}

ChildSlot BgSlot(long classId) {
    return Haengend(classId) ? AUFRUF_BG_HAENGEELEMENT : AUFRUF_BG_STANDARD;
}

std::string SourceFile(long classId) {
    switch (classId) {
    case CLASSID_BRAKVEL_BEIM_PO:
        return "beds/C_BRAKVEL_BEIM_PO.cpp";
    case CLASSID_BRAKVEL_BEIM_SOLO_PO:
        return "beds/C_BRAKVEL_BEIM_SOLO_PO.cpp";
    case CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO:
        return "beds/C_BRAKVEL_BEIM_HAENGEELEMENT_PO.cpp";
    default:
        return "beds/C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO.cpp";
    }
}

class EveryPiece : public ChestScene, public ::testing::WithParamInterface<long> {};

INSTANTIATE_TEST_SUITE_P(AllFour, EveryPiece, ::testing::ValuesIn(kAlleKlassen),
                         [](const auto& info) { return KlassenName(info.param); });

TEST_P(EveryPiece, CarcassFinishGoesTo503AndItsKeyFollowsKeyBitZero) {
    CPO_ZR* piece = Piece(GetParam());
    piece->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    piece->Run();
    EXPECT_EQ(piece->GetStringLocal(AK(VI_AUSF_503), ""), "weiss");
    EXPECT_TRUE(piece->IfIsKey(AK(VI_KORPUS)));

    CPO_ZR* other = Piece(GetParam());
    other->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 2, true);
    other->Run();
    EXPECT_FALSE(other->IfIsKey(AK(VI_KORPUS)));
}

TEST_P(EveryPiece, AssemblyAtItsSlotAndTheErpArticleNumber) {
    CPO_ZR* piece = Piece(GetParam());
    piece->Run();
    CPO_ZR* call = At(piece, BgSlot(GetParam()));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "KOM100");
    EXPECT_EQ(call->GetDimX(), 1000.0);
    EXPECT_EQ(call->GetDimY(), 500.0);
    EXPECT_EQ(call->GetDimZ(), 800.0);
    EXPECT_EQ(call->GetPosX(), 0.0);
    EXPECT_EQ(call->GetPosZ(), 0.0);
    EXPECT_EQ(call->GetRotZ(), 0.0);
    EXPECT_EQ(piece->GetChildren().size(), 1u);
    EXPECT_EQ(Erp(piece), "weissKOM100");
    EXPECT_EQ(NoticeKey(piece), "<none>");
    EXPECT_TRUE(ChildRunAsked(piece));
    EXPECT_EQ(piece->GetBaseRunCount(), 1);

    // A second recompute finds the same call again.
    piece->Run();
    EXPECT_EQ(piece->GetChildren().size(), 1u);
}

// The chest and the single piece stand on their own feet; the hanging elements leave the plinth
// heights as they are.
TEST_P(EveryPiece, PlinthHeights) {
    CPO_ZR* piece = Piece(GetParam());
    piece->AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 55.0, true);
    piece->AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 66.0, true);
    piece->Run();
    EXPECT_EQ(piece->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_D, -1), Haengend(GetParam()) ? 55.0 : 0.0);
    EXPECT_EQ(piece->GetDoubleLocal(VAR_ZR_SOCKEL_HOEHE_2_D, -1),
              Haengend(GetParam()) ? 66.0 : 0.0);
}

// A programme that defines none of the finishes: nothing goes to index 0 and no key 0 is
// added, whatever the key bits ask; the ERP number is the article alone.
TEST_P(EveryPiece, UndefinedFinishesAreNeitherWrittenNorKeyed) {
    CPO_ZR* piece = Piece(GetParam(), kProgramme, false);
    piece->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    piece->Run();
    EXPECT_FALSE(piece->IfIsKey(0));
    EXPECT_EQ(piece->GetStringLocal(0, "<unset>"), "<unset>");
    EXPECT_EQ(Erp(piece), "KOM100");
    EXPECT_TRUE(ChildRunAsked(piece));
}

// A call the controller does not give skips only its own settings: the recompute goes on.
TEST_P(EveryPiece, WithoutItsAssemblyCallTheRecomputeGoesOn) {
    CPO_ZR* piece = Piece(GetParam());
    const ChildSlot slot = BgSlot(GetParam());
    platform::TestHooks::Get().nullSlots.insert({piece, slot.main, slot.index});
    piece->Run();
    EXPECT_TRUE(piece->GetChildren().empty());
    EXPECT_EQ(Erp(piece), "weissKOM100");
    EXPECT_TRUE(ChildRunAsked(piece));
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

// A failure in the class's own step (its last catalogue lookup) is caught under its own name
// and line; the recompute ends without running the children.
TEST_P(EveryPiece, AFailureIsCaughtUnderTheClassesOwnName) {
    const std::string op = Haengend(GetParam()) ? "CZrInfoCenter::CtpTableGetInfoValue"
                                                : "CZrInfoCenter::ApTableGetInfoValue";
    CPO_ZR* twin = Piece(GetParam());
    twin->Run();
    const long calls = static_cast<long>(platform::TestHooks::Get().CallsOf(op).size());
    ASSERT_GT(calls, 0);

    platform::ThrowSpec failure;
    failure.standard = false;
    failure.when = platform::ThrowSpec::When::Nth;
    failure.n = calls;
    platform::TestHooks::Get().ThrowOn(op, failure);
    CPO_ZR* piece = Piece(GetParam());
    piece->Run();

    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, piece->GetTypeText() + "::Run");
    EXPECT_EQ(catches[0].line,
              plugintest::SourceLineOf(SourceFile(GetParam()), "BRAKVEL_TRACE_CATCH()"));
    ASSERT_FALSE(platform::GetSinks().trace.empty());
    EXPECT_EQ(platform::GetSinks().trace.back().text.rfind("CATCH: unknown  in ", 0), 0u);
    EXPECT_FALSE(ChildRunAsked(piece));
    EXPECT_EQ(piece->GetBaseRunCount(), 1);
}

// Made through the entry points: class id, key, type text, manufacturer, and the name suffix of
// the chest and the hanging element; a recompute of the bare object builds its assembly call.
TEST_P(EveryPiece, ThroughTheEntryPoints) {
    plugintest::PluginObject piece = plugintest::CreateThroughEntry(GetParam());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetClassId(), GetParam());
    EXPECT_TRUE(piece->IfIsKey(GetParam()));
    EXPECT_EQ(piece->GetManufacturerName(), "brakvel");
    EXPECT_EQ(piece->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
    const bool suffix = GetParam() == CLASSID_BRAKVEL_BEIM_PO ||
                        GetParam() == CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO;
    EXPECT_EQ(piece->GetStringLocal(VAR_ZR_NAMENSSUFFIX_S, "<none>"), suffix ? "_beim" : "<none>");

    piece->AddString(VAR_ZR_PROGRAMM_S, kProgramme, true);
    piece->AddString(VAR_ZR_ARTIKELNR_S, "KOM100", true);
    piece->Run();
    EXPECT_EQ(Assembly(piece.get(), BgSlot(GetParam())), "KOM100");
    EXPECT_TRUE(ChildRunAsked(piece.get()));
}

} // namespace

// Surcharge articles: the platform's position below the parent, keys on request, and a failure
// reported with the operation's own lines and passed on.
#include "BrakvelUtil.h"
#include "fixture.h"
#include "readers.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using plugintest::Readers;

// A bed standing as a generic planning object, which the surcharges go below; no host recompute
// joins, as the helper is called on its own.
class Aufpreis : public fixture::SceneTest {
protected:
    Aufpreis() : SceneTest(fixture::HostRecompute::OnFirstRecompute) {
        bed = scene.addGeneric(8300127, true)
                  .dim(1800, 2100, 900)
                  .str(VAR_ZR_HERSTELLER_S, "brakvel")
                  .str(VAR_ZR_PROGRAMM_S, "SB10");
    }
    CPO_ZR* bed = nullptr;
};

TEST_F(Aufpreis, MakesThePositionBelowTheParentAndSetsKeysOnRequest) {
    platform::GetCatalog().AddRow("article_property_key", {{"manufacturer", "Brakvel"},
                                                           {"programme", "SB10"},
                                                           {"article", "weissPOL1"},
                                                           {"key", "4711"}});
    CPO_ZR* pos = GetBrakvelUtil()->ErzeugeAufpreis(bed, "weissPOL1", 5455, 87874, 0.0, 1, false,
                                                    bed->GetGUID(), false);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetParentLO(), bed);
    EXPECT_EQ(bed->CheckIfChildIsBorn(5455, 87874), pos);
    EXPECT_EQ(Readers::PosText(pos), "weissPOL1");
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetDimX(), 1800);
    EXPECT_FALSE(pos->IfIsKey(4711));
    GetBrakvelUtil()->ErzeugeAufpreis(bed, "weissPOL1", 5455, 87874, 0.0, 1, false, bed->GetGUID(),
                                      true);
    EXPECT_TRUE(pos->IfIsKey(4711));
}

TEST_F(Aufpreis, AFailureIsReportedWithItsLinesAndThrownOn) {
    GetPikrel()->m_bLineNumbers = true;
    platform::TestHooks::Get().ThrowOn("CZRBasicTools::ErzeugeAufpreis");
    EXPECT_THROW(GetBrakvelUtil()->ErzeugeAufpreis(bed, "x", 1, 1, 0.0, 1, false, "", false),
                 std::runtime_error);
    const auto& sinks = platform::GetSinks();
    ASSERT_EQ(sinks.lineNumbers.size(), 1u);
    ASSERT_EQ(sinks.catches.size(), 1u);
    EXPECT_EQ(sinks.catches[0].kind, "zrtc");
    EXPECT_EQ(sinks.catches[0].func, "BrakvelUtil::ErzeugeAufpreis");
    EXPECT_EQ(sinks.catches[0].line, -sinks.lineNumbers[0]);
    EXPECT_GT(sinks.catches[0].line2, sinks.catches[0].line);
}

} // namespace

// The small members of the utility class: minimum widths, the Soll/Ist comparison, the two
// shortening checks and the fitting reset; none of them dereferences a null object, and each
// reports a failure under its own name and returns its safe answer.
#include "plugin_support.h"

#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelUtil.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plugintest::SourceLineOf;

// SourceLineOf searches this file's text to find the expected lines of the warning and of
// GetDxMinValue's handler.
const char* const kSmallFile = "plugin/BrakvelUtil_Small.cpp";

class UtilSmall : public plugintest::PluginSceneTest {
protected:
    // Binds the shared instance, so every test here works on the same object.
    BrakvelUtil& util = *GetBrakvelUtil();
};

TEST_F(UtilSmall, GetDxMinValueByKindOfObject) {
    // MODUL rows split at a 500/501 boundary. The TUER rows give one numeric value and one that is
    // not a number.
    scene.row("range2", {{"name", "MODUL"}, {"a_max", "500"}, {"b_max", "5"}, {"value", "0.5"}});
    scene.row("range2", {{"name", "MODUL"}, {"a_min", "501"}, {"b_max", "5"}, {"value", "1"}});
    scene.row("range2", {{"name", "TUER"}, {"b_max", "5"}, {"value", "380.5"}});
    scene.row("range2", {{"name", "TUER"}, {"b_max", "5"}, {"value", "kein"}});
    CPO_ZR* wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
    CPO_ZR* module = scene.child(wardrobe, 33, 1, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
    CPO_ZR* door = scene.child(module, 40, 0, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL);
    CPO_ZR* handle = scene.child(module, 41, 0, CLASSID_BRAKVEL_CL_GRIFF);

    // 450 falls under a_max 500 and 600 under a_min 501, so the two calls read different rows and
    // get different results.
    EXPECT_EQ(util.GetDxMinValue(module, 450), 450); // table yields 0.5
    EXPECT_EQ(util.GetDxMinValue(module, 600), 1.0); // table yields 1
    EXPECT_EQ(util.GetDxMinValue(door, 450), 380.5);
    platform::TestHooks::Get().callLog = true;
    // A handle is not looked up in the range table at all: the width comes back and no call is
    // logged.
    EXPECT_EQ(util.GetDxMinValue(handle, 450), 450);
    EXPECT_TRUE(
        platform::TestHooks::Get().CallsOf("CZrInfoCenter::ZweiBereicheTableGetInfoValue").empty());
    // After clearing, only the non-numeric TUER row remains.
    platform::GetCatalog().Clear();
    scene.row("range2", {{"name", "TUER"}, {"b_max", "5"}, {"value", "kein"}});
    EXPECT_EQ(util.GetDxMinValue(door, 450), 450); // not a number
}

TEST_F(UtilSmall, IstImSollIstCountsActualPositionsUpToTheGivenOne) {
    CPO_ZR* wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
    auto position = [&](CPO_ZR* parent, long index, const std::string& text, long kind,
                        long quantity) {
        CPO_ZR* pos = scene.child(parent, 700, index, CLASSID_ZR_ARTIKELPOSITION);
        pos->AddStringTemp(TMP_ZR_POS_TEXT_S, text);
        pos->AddLongTemp(TMP_ZR_POS_ART_L, kind);
        pos->AddLongTemp(TMP_ZR_POS_MENGE_L, quantity);
        return pos;
    };
    position(wardrobe, 1, "weissBODEN", POS_ART_SOLL, 1);
    CPO_ZR* actual1 = position(wardrobe, 2, "weissBODEN", 0, 1);
    position(wardrobe, 3, "weissANDERS", 0, 5);
    // In list order (depth first, children in creation order) the module's positions follow.
    CPO_ZR* module = scene.child(wardrobe, 33, 1, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
    CPO_ZR* actual2 = position(module, 4, "weissBODEN", 1, 1);
    CPO_ZR* actual3 = position(module, 5, "weissBODEN", 0, 1);
    position(module, 6, "weissBODEN", POS_ART_SOLL, 1); // targets count wherever they stand

    // Two weissBODEN target positions exist. Counting actual positions in list order gives 1 at
    // actual1, 2 at actual2 (kind 1 is not a target) and 3 at actual3, which exceeds the targets.
    // weissANDERS never counts because its text differs.
    EXPECT_TRUE(util.IstImSollIst(actual1, "weissBODEN"));
    EXPECT_TRUE(util.IstImSollIst(actual2, "weissBODEN"));
    EXPECT_FALSE(util.IstImSollIst(actual3, "weissBODEN"));
    EXPECT_TRUE(util.IstImSollIst(actual3, "weissNICHTS")); // no matching position: 0 >= 0
}

// Ruling: no null dereference; a position without a planning object above it is in the target.
TEST_F(UtilSmall, IstImSollIstWithoutObjectOrOwner) {
    EXPECT_FALSE(util.IstImSollIst(nullptr, "x"));
    // A loose top-level position has no planning object above it.
    CPO_ZR* loose = CZrMc::CreateGenericObject(CLASSID_ZR_ARTIKELPOSITION, false);
    scene.mc().AddTopLevel(loose);
    loose->AddStringTemp(TMP_ZR_POS_TEXT_S, "x");
    loose->AddLongTemp(TMP_ZR_POS_MENGE_L, 3);
    EXPECT_TRUE(util.IstImSollIst(loose, "x"));
}

TEST_F(UtilSmall, PruefeAusfFuerKuerzungErlaubt) {
    CPO_ZR* wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
    Programme(wardrobe, "VQ10");
    wardrobe->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
    // Only finish 513 is defined for VQ10. The ctp rows map the front types glas and spiegel under
    // construction type ct_schra_dt to finish numbers.
    scene.defineFinish("VQ10", 513);
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_TYP_ZUWEISUNG_L, "ct_schra_dt", "glas", "513");
    scene.ctp(CTP_BRAKVEL_AUSF_FRONT_TYP_ZUWEISUNG_L, "ct_schra_dt", "spiegel", "530");
    EXPECT_TRUE(util.PruefeAusfFuerKuerzungErlaubt(wardrobe, "glas"));
    EXPECT_FALSE(util.PruefeAusfFuerKuerzungErlaubt(wardrobe, "spiegel")); // 530 undefined
    EXPECT_FALSE(util.PruefeAusfFuerKuerzungErlaubt(wardrobe, "holz"));    // no entry
    EXPECT_FALSE(util.PruefeAusfFuerKuerzungErlaubt(nullptr, "glas"));
}

TEST_F(UtilSmall, PruefeAusfTuerFuerKuerzungErlaubt) {
    CPO_ZR* wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
    CPO_ZR* door = scene.child(wardrobe, 40, 0, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL);
    const struct {
        const char* value;
        bool allowed;
    } cases[] = {{"NEIN", false}, {"nein", true}, {"JA", true}, {"", true}};
    for (const auto& c : cases) {
        door->F_SS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, c.value);
        EXPECT_EQ(util.PruefeAusfTuerFuerKuerzungErlaubt(door, "li"), c.allowed) << c.value;
    }
    door->FeatureDelFeature(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S);
    // With the door's own feature removed, the value set on the wardrobe is found by reading
    // upwards.
    wardrobe->F_SS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, "NEIN"); // read through the parents
    EXPECT_FALSE(util.PruefeAusfTuerFuerKuerzungErlaubt(door, ""));
    EXPECT_FALSE(util.PruefeAusfTuerFuerKuerzungErlaubt(nullptr, ""));
}

TEST_F(UtilSmall, ResetFittingToDefault) {
    CPO_ZR* wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
    CPO_ZR* fitting = scene.child(wardrobe, 60, 0, CLASSID_ZR_FITTING);
    // A fitting gets the reset variable set to 1 and no notice is raised.
    util.ResetFittingToDefault(fitting);
    EXPECT_EQ(fitting->GetLongLocal(VAR_ZR_FITTING_RESET_L, 0), 1);
    EXPECT_TRUE(platform::GetSinks().notices.empty());

    util.ResetFittingToDefault(wardrobe);
    EXPECT_FALSE(wardrobe->HasLong(VAR_ZR_FITTING_RESET_L));
    const auto& notices = platform::GetSinks().notices;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, "Warning");
    EXPECT_EQ(notices[0].func, "BrakvelUtil::ResetFittingToDefault");
    // The expected line is found through the text of the warning call in the source file.
    EXPECT_EQ(notices[0].line, SourceLineOf(kSmallFile, "__LINE__, \"BrakvelUtil::ResetFitting"));
    // The object's I(false) description appears in the brackets.
    EXPECT_EQ(notices[0].text, "pFitting [" + wardrobe->I(false) +
                                   "] ist nicht vom Typ _FITTING... es wurde kein Reset "
                                   "ausgefuehrt!");
}

// Ruling: a null fitting gives the warning with an empty description and resets nothing.
TEST_F(UtilSmall, ResetFittingToDefaultWithoutObject) {
    util.ResetFittingToDefault(nullptr);
    const auto& notices = platform::GetSinks().notices;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text,
              "pFitting [] ist nicht vom Typ _FITTING... es wurde kein Reset ausgefuehrt!");
    // The null case goes through the warning path, not a catch.
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

// Ruling: GetDxMinValue of a null object is the width given.
TEST_F(UtilSmall, GetDxMinValueWithoutObject) {
    EXPECT_EQ(util.GetDxMinValue(nullptr, 612.5), 612.5);
}

// Each member runs in its own frame and gives its safe answer after a failure.
TEST_F(UtilSmall, FailuresAreReportedUnderTheMembersNames) {
    CPO_ZR* wardrobe = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO);
    CPO_ZR* module = scene.child(wardrobe, 33, 1, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
    CPO_ZR* pos = scene.child(wardrobe, 700, 1, CLASSID_ZR_ARTIKELPOSITION);
    // Makes the ctp lookup throw. The member gives false and records the catch under its own name.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    EXPECT_FALSE(util.PruefeAusfFuerKuerzungErlaubt(wardrobe, "glas"));
    ASSERT_EQ(platform::GetSinks().catches.size(), 1u);
    EXPECT_EQ(platform::GetSinks().catches[0].func, "BrakvelUtil::PruefeAusfFuerKuerzungErlaubt");

    // Clears the sinks so the size checks see only the next failure.
    platform::GetSinks().Clear();
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ZweiBereicheTableGetInfoValue");
    // After the failing range lookup, the given width 400 comes back.
    EXPECT_EQ(util.GetDxMinValue(module, 400), 400);
    ASSERT_EQ(platform::GetSinks().catches.size(), 1u);
    EXPECT_EQ(platform::GetSinks().catches[0].func, "BrakvelUtil::GetDxMinValue");
    EXPECT_EQ(platform::GetSinks().catches[0].line,
              SourceLineOf(kSmallFile, "BRAKVEL_TRACE_CATCH(width)"));

    // Every member marks its entry under its own name.
    platform::GetSinks().Clear();
    GetPikrel()->m_bLineNumbers = true;
    // From here each call records one push and one line number, including ResetFittingToDefault on
    // a non-fitting that only warns.
    platform::RecordLinePushes(true);
    util.GetDxMinValue(module, 400);
    util.IstImSollIst(pos, "x");
    util.PruefeAusfTuerFuerKuerzungErlaubt(module, "");
    util.ResetFittingToDefault(pos);
    std::vector<std::string> names;
    for (const auto& push : platform::GetSinks().pushes)
        names.push_back(push.func);
    EXPECT_EQ(names,
              (std::vector<std::string>{"BrakvelUtil::GetDxMinValue", "BrakvelUtil::IstImSollIst",
                                        "BrakvelUtil::PruefeAusfTuerFuerKuerzungErlaubt",
                                        "BrakvelUtil::ResetFittingToDefault"}));
    EXPECT_EQ(platform::GetSinks().lineNumbers.size(), 4u);
}

} // namespace

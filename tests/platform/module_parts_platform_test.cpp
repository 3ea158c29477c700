// Platform pieces the parts below a carcass module rely on: the assembly AP data read through
// the part's own assembly name, and the controller's distance list.
#include "fixture.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

using ModulePartsPlatform = fixture::SceneTest;

TEST_F(ModulePartsPlatform, AssemblyApDataIsReadUnderThePartsAssemblyName) {
    scene.row("assembly_ap_data", {{"assembly", "DT_LR"}, {"name", "FN_W_D"}, {"value", "497.5"}});
    scene.row("assembly_ap_data", {{"assembly", "DT_LR"}, {"name", "FN_E_D"}, {"value", ""}});
    scene.row("assembly_ap_data", {{"assembly", "DT_R"}, {"name", "FN_W_D"}, {"value", "300"}});
    CPO_ZR* front = scene.add(30012).str(VAR_ZR_TEIL_BG_S, "DT_LR");
    CPO_ZR* below = scene.child(front, 10, 0, 9000); // inherits the assembly name
    CPO_ZR* other = scene.add(30012).str(VAR_ZR_TEIL_BG_S, "DT_X");
    CZrInfoCenter* ic = GetZrInfoCenter();

    EXPECT_DOUBLE_EQ(ic->BgApDataTableGetInfoValue(front, "FN_W_D", 1.0, 0), 497.5);
    EXPECT_DOUBLE_EQ(ic->BgApDataTableGetInfoValue(below, "FN_W_D", 1.0, 0), 497.5);
    EXPECT_DOUBLE_EQ(ic->BgApDataTableGetInfoValue(front, "FN_E_D", 7.0, 0), 7.0); // empty text
    EXPECT_DOUBLE_EQ(ic->BgApDataTableGetInfoValue(front, "FN_X_D", 1.0, 0), 1.0);
    EXPECT_DOUBLE_EQ(ic->BgApDataTableGetInfoValue(other, "FN_W_D", 2.0, 0), 2.0);
    EXPECT_DOUBLE_EQ(ic->BgApDataTableGetInfoValue(nullptr, "FN_W_D", 3.0, 0), 3.0);
}

TEST_F(ModulePartsPlatform, TheDistanceListCountsItsResets) {
    CSearchLODistanceList& list = scene.mc().GetSearchLODistanceList();
    const long before = list.GetResetCount();
    list.Reset();
    list.Reset();
    EXPECT_EQ(scene.mc().GetSearchLODistanceList().GetResetCount(), before + 2);
}

} // namespace

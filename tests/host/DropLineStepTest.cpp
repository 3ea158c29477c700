// The generated-line step of a drop recomputes the line containers the drop may have changed and
// leaves the others as they stand: those whose run or mirror the step changed, those with a
// member the drop recomputed, and those whose run lies near either or near the dropped object.
#include "PlanningReader.h"
#include "StepRunner.h"

#include "fixture.h"
#include "host_fake_plugin.h"

#include "HostNumbers.h"

#include "ZrCatalogTools/ClGenTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

class DropLineStep : public fixture::SceneTest {
protected:
    void SetUp() override {
        scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance);
        scene.loadCatalog(R"(
            CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key,
                                      dx, dy, dz, px, py, pz);
            INSERT INTO genline_item VALUES ('K', 1, 8300147, 'brakvel', 147, 0, 'L', 'D', '19',
                                             '0', '0', '0');
        )");
        // Three rows of wardrobes under their cornices, and a row of consoles under one plate.
        for (const char* row : {"a", "b", "c"})
            for (int i = 0; i < 3; ++i)
                scene.add(hostfake::WARDROBE, row + std::to_string(i))
                    .dim(1000, 600, 2200)
                    .pos(1000.0 * i, 3000.0 * (row[0] - 'a'), 0)
                    .str(VAR_ZR_PROGRAMM_S, "VQ10");
        for (int i = 0; i < 3; ++i) {
            CPO_ZR* console = scene.add(12345, "k" + std::to_string(i))
                                  .dim(800, 500, 700)
                                  .pos(800.0 * i, 9000, 0);
            ClGenTools::AddGenlineByKey(console, "K", "");
        }
        scene.add(hostfake::START, "s").dim(500, 500, 800).pos(0, 20000, 0);
        scene.pass(3);
    }

    // The first owner of each line container, with the run counter of what the container holds.
    std::map<std::string, long> Runs() {
        std::map<std::string, long> runs;
        for (CPO_ZR* container : scene.hostScene().LineContainers()) {
            const CPO_ZR* built = container->GetChildren().at(0).obj;
            std::string owner = built->GetStringLocal(VAR_ZR_GENLINE_EIGNER_GUID_S, "");
            if (owner.empty())
                owner = built->GetTableContainerString()
                            .FindTable(host::GENLINE_PART_OWNER_TABLE)
                            ->GetString(0, 0, "");
            runs[scene.hostScene().Ref(platform::FindObjectByGuid(owner))] =
                built->RunCounterGetRunCounterThisSession();
        }
        return runs;
    }

    // The first owners of the containers a drop step recomputed.
    std::set<std::string> RecomputedBy(const std::string& drop) {
        const std::map<std::string, long> before = Runs();
        const auto steps = host::PlanningReader(scene.hostScene(), "p.json")
                               .ReadText("{\"steps\": [" + drop + "]}");
        const host::Json results = runner.Run(steps);
        EXPECT_FALSE(runner.Failed()) << results.dump();
        std::set<std::string> recomputed;
        for (const auto& [owner, runs] : Runs()) {
            auto was = before.find(owner);
            if (was == before.end() || was->second != runs)
                recomputed.insert(owner);
        }
        return recomputed;
    }

    host::StepRunner runner{scene.hostScene(), scene.loop()};
};

TEST_F(DropLineStep, RecomputesTheContainersOfTheRowsItChanged) {
    // a2 leaves the end of row a for the end of row c: both runs change, row b's does not.
    EXPECT_EQ(RecomputedBy(R"({"drop": "a2", "at": [3000, 6000, 0], "hit": "c2"})"),
              (std::set<std::string>{"a0", "c0"}));
}

TEST_F(DropLineStep, RecomputesTheContainerOfAMemberDroppedWhereItStood) {
    // b1's line is as it was, but b1 was recomputed: its cornice reads it.
    EXPECT_EQ(RecomputedBy(R"({"drop": "b1", "at": [1000, 3000, 0], "hit": "b0"})"),
              (std::set<std::string>{"b0"}));
}

TEST_F(DropLineStep, RecomputesAContainerNearTheDroppedObject) {
    // s holds no line, but its parts may probe what stands beside them.
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [2410, 9000, 0]})"),
              (std::set<std::string>{"k0"}));
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 20000, 0]})"), (std::set<std::string>{"k0"}));
    EXPECT_EQ(RecomputedBy(R"({"drop": "s", "at": [0, 30000, 0]})"), std::set<std::string>{});
}

} // namespace

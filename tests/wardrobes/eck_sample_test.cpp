// The corner sample run by the host program, which loads the plug-in through its entry points:
// a corner wardrobe in a room corner with its frame, own assembly, hinge, corner offsets, ERP
// article and a hint text at its free left end, a cabinet at its right end; a second corner
// wardrobe dropped on its own, charged the end panel of its free right end.
#include "HostProgram.h"
#include "PlanningStep.h"

#include "ZrSceneLib/TestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using host::Json;

class CornerSample : public ::testing::Test {
protected:
    void TearDown() override {
        for (const fs::path& p : temporary)
            fs::remove(p);
        platform::ResetAll();
    }
    fs::path Temporary(const std::string& what) {
        temporary.push_back(fs::temp_directory_path() / ("brakvel-corner-sample-" + what + "-" +
                                                         std::to_string(::getpid()) + ".json"));
        return temporary.back();
    }
    static std::string Examples() { return BRAKVEL_EXAMPLES_DIR; }
    // Runs the host on the sample catalogue and planning; the exit code, summary and result.
    void RunHost(const fs::path& planning) {
        host::HostOptions o;
        o.planning = planning.string();
        o.catalog = Examples() + "/corner_catalog.sql";
        o.json = Temporary("result").string();
        std::ostringstream out, err;
        exitCode = host::RunHost(o, out, err);
        summary = out.str() + err.str();
        std::ifstream in(o.json);
        if (in)
            result = Json::parse(in);
    }
    const Json& Object(const std::string& name) const {
        for (const Json& o : result["objects"])
            if (o.value("name", "") == name)
                return o;
        static const Json none = Json::object();
        return none;
    }
    static const Json* Child(const Json& o, long main, long index) {
        if (!o.contains("children"))
            return nullptr;
        for (const Json& c : o["children"])
            if (c["slot"] == Json::array({main, index}))
                return &c;
        return nullptr;
    }
    static std::string Str(const Json& o, const char* index) {
        return o["string"].value(index, std::string("<none>"));
    }
    static std::string PosText(const Json* pos) {
        return pos ? (*pos)["temp"]["string"].value("2000", std::string("<none>"))
                   : "<no position>";
    }

    std::vector<fs::path> temporary;
    std::string summary;
    int exitCode = -1;
    Json result;
};

TEST_F(CornerSample, TheCornerWardrobeWithItsFrameArticleAndHint) {
    RunHost(Examples() + "/corner_planning.json");
    ASSERT_EQ(exitCode, 0) << summary;

    const Json& corner = Object("corner");
    EXPECT_EQ(Str(corner, "10542"), "weissEK7");    // found by the front finish, cut
    EXPECT_EQ(Str(corner, "8300776"), "R");         // the fixed hinge
    EXPECT_EQ(Str(corner, "8300815"), "front_eck"); // the corner front finish
    EXPECT_EQ(Str(corner, "8300853"), "weiss");     // the frame in carcass colour
    EXPECT_EQ(corner["features"].value("FN_BG_ECKE_OFFSET_LI_D", 0.0), 35.0);
    EXPECT_EQ(corner["features"].value("FN_BG_ECKE_OFFSET_RE_D", 0.0), 20.0);

    // The frame that ends at the corner, with its article, and the own assembly.
    const Json* frame = Child(corner, 97, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Str(*frame, "1000"), "pprahmen_dt_ecke_aus");
    EXPECT_EQ(PosText(Child(corner, 777783, 1)), "weissPP-ECK");
    const Json* own = Child(corner, 13, 0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Str(*own, "1000"), "eckschrank_dts");
    EXPECT_EQ((*own)["children"].size(), 4u); // expanded by the host

    // The free left end says what may stand there; the cabinet stands at the right end, which
    // is not charged.
    ASSERT_TRUE(corner.contains("graphic"));
    ASSERT_EQ(corner["graphic"]["texts"].size(), 1u);
    EXPECT_EQ(corner["graphic"]["texts"][0]["text"],
              "Hier passt ein Schwebetuerenschrank bis 200 cm");
    EXPECT_EQ(Child(corner, 361, 61), nullptr);
    EXPECT_EQ(Child(corner, 362, 62), nullptr);
    EXPECT_EQ(Str(corner, "8300839"), "keine");
    EXPECT_EQ(Str(corner, "8300840"), "keine");
    EXPECT_EQ(result["sinks"]["catch"].size(), 0u);
}

TEST_F(CornerSample, TheCornerWardrobeDroppedOnItsOwnIsChargedItsFreeRightEnd) {
    RunHost(Examples() + "/corner_planning.json");
    ASSERT_EQ(exitCode, 0) << summary;
    const Json& solo = Object("solo");
    EXPECT_EQ(solo["pos"], Json::array({5000.0, 3000.0, 0.0}));
    ASSERT_EQ(result["results"].size(), 3u); // one a step
    EXPECT_EQ(result["results"][1].value("drop", ""), "solo");
    EXPECT_EQ(result["results"][1].value("placed", false), true);
    EXPECT_EQ(Str(solo, "10542"), "weissEK7");
    EXPECT_EQ(PosText(Child(solo, 362, 62)), "weissAS-H2");
    EXPECT_EQ(Str(solo, "8300840"), "abschlusseite_eck_re");
    EXPECT_EQ(Child(solo, 97, 0), nullptr); // no frame chosen
    EXPECT_NE(summary.find("1 x \"weissAS-H2\""), std::string::npos) << summary;
}

} // namespace

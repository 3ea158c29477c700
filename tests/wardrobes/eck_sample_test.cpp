// The corner sample run by the host program, which loads the plug-in through its entry points:
// a corner wardrobe in a room corner with its frame, own assembly, hinge, corner offsets, ERP
// article and a hint text at its free left end, a cabinet at its right end; a second corner
// wardrobe dropped on its own, charged the end panel of its free right end.
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fixture::SampleRun;
using host::Json;

class CornerSample : public ::testing::Test {
protected:
    fixture::SampleRun run{"corner"};
    const Json& result = run.result;
    const std::string& summary = run.summary;
    const int& exitCode = run.exitCode;

    const Json& Object(const std::string& name) const { return run.Object(name); }
    static const Json* Child(const Json& o, long main, long index) {
        return fixture::SampleRun::Child(o, main, index);
    }
    static std::string Str(const Json& o, const char* index) {
        return fixture::SampleRun::Str(o, index);
    }
};

TEST_F(CornerSample, TheCornerWardrobeWithItsFrameArticleAndHint) {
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
    EXPECT_EQ(SampleRun::PosText(Child(corner, 777783, 1)), "weissPP-ECK");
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
    ASSERT_EQ(exitCode, 0) << summary;
    const Json& solo = Object("solo");
    EXPECT_EQ(solo["pos"], Json::array({5000.0, 3000.0, 0.0}));
    ASSERT_EQ(result["results"].size(), 3u); // one a step
    EXPECT_EQ(result["results"][1].value("drop", ""), "solo");
    EXPECT_EQ(result["results"][1].value("placed", false), true);
    EXPECT_EQ(Str(solo, "10542"), "weissEK7");
    EXPECT_EQ(SampleRun::PosText(Child(solo, 362, 62)), "weissAS-H2");
    EXPECT_EQ(Str(solo, "8300840"), "abschlusseite_eck_re");
    EXPECT_EQ(Child(solo, 97, 0), nullptr); // no frame chosen
    EXPECT_NE(summary.find("1 x \"weissAS-H2\""), std::string::npos) << summary;
}

} // namespace

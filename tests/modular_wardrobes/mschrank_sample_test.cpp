// The modular sample run by the host program, which loads the plug-in through its entry points:
// a row of modular wardrobes laid out in modules from the AP lists (one with its LED frame, one
// narrowed by the user and shown in the special-width dialog), a bed-bridge element, a corner
// cabinet charged its end sides, a wardrobe made for a sloped ceiling, and a modular wardrobe
// dropped beside a hinged-door wardrobe.
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Json;

using fixture::SampleRun;

class ModularSample : public sampletest::SampleTest {
protected:
    ModularSample() : SampleTest("modular") {}

    // The text of an article position, "<no position>" when there is none.
    static std::string PosText(const Json* pos) {
        return pos ? SampleRun::Str((*pos)["temp"], "2000") : "<no position>";
    }
    // Position and width of module i of o, {-1, -1} when it has none.
    static std::pair<double, double> Module(const Json& o, long i) {
        const Json* m = SampleRun::Child(o, 33, i);
        if (!m)
            return {-1, -1};
        return {(*m)["pos"][0].get<double>(), (*m)["dim"][0].get<double>()};
    }
};

TEST_F(ModularSample, ARowOfModularWardrobesWithTheirModulesAndArticles) {
    ASSERT_EQ(code, 0) << out.str();

    const Json& first = Object("mod-1");
    EXPECT_EQ(SampleRun::Str(first, "10542"), "weissMS71000");
    EXPECT_EQ(Module(first, 1), (std::pair<double, double>{15, 478}));
    EXPECT_EQ(Module(first, 2), (std::pair<double, double>{15 + 478 + 15, 477}));
    const Json* m1 = SampleRun::Child(first, 33, 1);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ((*m1)["string"].value("10503", std::string()), "D");
    EXPECT_EQ((*m1)["long"].value("8300703", 0L), 1);
    // The module builds its carcass and its double door of two leaves.
    const Json* front = SampleRun::Child(*m1, 20, 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(SampleRun::Str(*front, "1000"), "DT_LR");
    EXPECT_EQ((*front)["children"].size(), 2u);

    // The LED frame with its LED count, and its article.
    const Json* frame = SampleRun::Child(first, 97, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SampleRun::Str(*frame, "1000"), "pprahmen_led_4");
    EXPECT_EQ(PosText(SampleRun::Child(first, 777776, 1)), "weissPPL-100");
}

// The wardrobe the user narrowed to 950: its table shares the width out over the door leaves
// and the modules take their widths from it; the dialog shows the table.
TEST_F(ModularSample, TheNarrowedWardrobeAndItsDialog) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& narrow = Object("mod-2");
    EXPECT_EQ(narrow["dim"][0].get<double>(), 950);
    EXPECT_EQ(SampleRun::Str(narrow, "10542"), "weissMS70950");
    EXPECT_EQ(Module(narrow, 1), (std::pair<double, double>{15, 452}));
    EXPECT_EQ(Module(narrow, 2), (std::pair<double, double>{15 + 452 + 15, 453}));
    ASSERT_TRUE(narrow["tables"].contains("SONDERBREITE_INFO"));
    const Json& table = narrow["tables"]["SONDERBREITE_INFO"];
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[0][0], "PO");
    EXPECT_EQ(table[0][2], "950");

    const Json* menu = nullptr;
    for (const Json& r : doc["results"])
        if (r.contains("menu"))
            menu = &r;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE((*menu)["result"].get<bool>());
    ASSERT_EQ((*menu)["dialogs"].size(), 1u);
    EXPECT_EQ((*menu)["dialogs"][0]["mode"], 10);
    EXPECT_EQ((*menu)["dialogs"][0]["page"],
              "companydata\\brakvel\\_global\\html\\Sonderbreitenkuerzung_DT.html");
    EXPECT_EQ((*menu)["scene"]["string"]["8300781"], narrow["guid"]);
    EXPECT_EQ((*menu)["global_tables"]["2105684"], table);
    EXPECT_TRUE(Says("dialog mode 10 page companydata"));
    EXPECT_TRUE(Says("global table 2105684: 7 rows"));
}

TEST_F(ModularSample, BedBridgeCornerCabinetAndRoofWardrobe) {
    ASSERT_EQ(code, 0) << out.str();

    const Json& bridge = Object("bed-bridge");
    EXPECT_EQ(SampleRun::Str(bridge, "10542"), "weissBB71200");
    EXPECT_EQ(PosText(SampleRun::Child(bridge, 51, 1)), "weissBBA-100");
    ASSERT_NE(SampleRun::Child(bridge, 50, 0), nullptr);
    EXPECT_EQ(bridge["long"].value("10740", 0L), 128);

    // The corner cabinet is not laid out in modules; both free sides are charged.
    const Json& corner = Object("corner");
    EXPECT_EQ(SampleRun::Str(corner, "10542"), "weissEK70900");
    EXPECT_EQ(SampleRun::Child(corner, 33, 1), nullptr);
    EXPECT_EQ(PosText(SampleRun::Child(corner, 61, 1)), "weissAS-H1");
    EXPECT_EQ(PosText(SampleRun::Child(corner, 62, 1)), "weissAS-H1");
    EXPECT_EQ(SampleRun::Str(corner, "8300718"), "_seite_lire");

    // Under the ceiling low on its left: cut along the slope, hinged right, the top board's roof
    // variant over the whole width, the "D" ERP number.
    const Json& roof = Object("roof");
    EXPECT_EQ(roof["features"].value("FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S", std::string()), "_roof");
    EXPECT_EQ(roof["features"].value("FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S", std::string()), "L");
    EXPECT_EQ(SampleRun::Str(roof, "10529"), "R");
    const Json* board = SampleRun::Child(roof, 61513, 6513);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(SampleRun::Str(*board, "1000"), "oberboden_roof");
    EXPECT_EQ((*board)["dim"][0].get<double>(), 1000);
    EXPECT_EQ(SampleRun::Str(roof, "10542"), "weissD71000");
    EXPECT_EQ(roof["redbox"], Json::array({"kompletteAbschraegungHoeheKuerzung"}));
    EXPECT_EQ(Module(roof, 1), (std::pair<double, double>{15, 970}));
}

// Dropped beside the hinged-door wardrobe, the modular wardrobe stands right of it and builds
// itself there.
TEST_F(ModularSample, TheDropBesideAHingedDoorWardrobe) {
    ASSERT_EQ(code, 0) << out.str();
    const Json& dropped = Object("dropped");
    const Json& hinged = Object("hinged");
    EXPECT_GE(dropped["pos"][0].get<double>(),
              hinged["pos"][0].get<double>() + hinged["dim"][0].get<double>());
    EXPECT_EQ(dropped["pos"][1].get<double>(), 0);
    EXPECT_EQ(SampleRun::Str(dropped, "10542"), "weissMS71000");
    EXPECT_EQ(Module(dropped, 2), (std::pair<double, double>{15 + 478 + 15, 477}));
    EXPECT_TRUE(Says("drop dropped, placed, hit hinged"));
}

} // namespace

// The modular sample run by the host program, which loads the plug-in through its entry points:
// a row of modular wardrobes laid out in modules from the AP lists (one with its LED frame, one
// narrowed by the user and shown in the special-width dialog), their hinged-door fronts with
// door leaves and a drawer front, the interior of their first module with a shelf, a drawer
// insert and a light, a bed-bridge element, a corner cabinet charged its end sides, a wardrobe
// made for a sloped ceiling, and a modular wardrobe dropped beside a hinged-door wardrobe.
#include "grouped_planning.h"
#include "sample_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Json;

using fixture::SampleRun;

class ModularSample : public sampletest::SampleTest {
protected:
    ModularSample() : SampleTest("modular") {}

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
    // The module builds its carcass and its double door, a hinged-door front.
    const Json* call = SampleRun::Child(*m1, 20, 0);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(SampleRun::Str(*call, "1000"), "DT_LR");
    const Json* front = SampleRun::Child(*call, 200, 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ((*front)["class"], 8300111);

    // The LED frame with its LED count, and its article.
    const Json* frame = SampleRun::Child(first, 97, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SampleRun::Str(*frame, "1000"), "pprahmen_led_4");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(first, 777776, 1)), "weissPPL-100");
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

// Each module's hinged-door front: two leaves whose widths follow the wardrobe's special-width
// table, the shortening articles of the narrowed leaves, and a drawer front below them that
// hands its finish to the wardrobe.
TEST_F(ModularSample, FrontsWithLeavesOfTheSpecialWidthAndADrawerFront) {
    ASSERT_EQ(code, 0) << out.str();
    // The front's parts: its leaves and drawer front below its own assembly call.
    auto parts = [](const Json& wardrobe, long module) -> const Json* {
        const Json* m = SampleRun::Child(wardrobe, 33, module);
        const Json* call = m ? SampleRun::Child(*m, 20, 0) : nullptr;
        const Json* front = call ? SampleRun::Child(*call, 200, 0) : nullptr;
        return front ? SampleRun::Child(*front, 10, 0) : nullptr;
    };
    auto width = [](const Json* o) { return o ? (*o)["dim"][0].get<double>() : -1.0; };

    const Json& narrow = Object("mod-2");
    const Json& table = narrow["tables"]["SONDERBREITE_INFO"];
    ASSERT_EQ(table.size(), 7u);
    const Json* second = parts(narrow, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SampleRun::Str(*second, "1000"), "front_dt_lr");
    const Json* left = SampleRun::Child(*second, 200, 1);
    const Json* right = SampleRun::Child(*second, 200, 2);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The leaves take the table's widths (the assembly alone would make both 223.5).
    EXPECT_EQ((*left)["guid"], table[5][1]);
    EXPECT_EQ(width(left), 223);
    EXPECT_EQ((*right)["guid"], table[6][1]);
    EXPECT_EQ(width(right), 224);
    // Narrower than their nominal width, they order their shortening.
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*left, 1301, 0)), "weissTK-LI");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*right, 1302, 0)), "weissTK-RE");
    EXPECT_EQ((*left)["features"].value("FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S", std::string()),
              "JA");

    // At full width the leaves order nothing.
    const Json* full = parts(Object("mod-1"), 2);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(width(SampleRun::Child(*full, 200, 1)), 235.5);
    EXPECT_EQ(SampleRun::Child(*SampleRun::Child(*full, 200, 1), 1301, 0), nullptr);

    // The drawer front below the doors, and its finish on the wardrobe.
    const Json* drawer = SampleRun::Child(*second, 210, 0);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ((*drawer)["class"], 8300121);
    const Json* board = SampleRun::Child(*drawer, 10, 0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(SampleRun::Str(*board, "1000"), "skfront");
    EXPECT_EQ(narrow["features"].value("FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S", std::string()),
              "weiss_hg");
    EXPECT_EQ(narrow["features"].value("FN_BRAKVEL_BG_FRONT_AUSF_S", std::string()), "lack");
}

// The first module's interior: a shelf 540 mm deep set back to 515 mm, a drawer insert with its
// cover plate, and a light ordered under its own code.
TEST_F(ModularSample, TheInteriorWithAShelfADrawerInsertAndALight) {
    ASSERT_EQ(code, 0) << out.str();
    const Json* m1 = SampleRun::Child(Object("mod-1"), 33, 1);
    ASSERT_NE(m1, nullptr);
    const Json* carcass = SampleRun::Child(*m1, 110, 0);
    ASSERT_NE(carcass, nullptr);
    const Json* interior = SampleRun::Child(*carcass, 30, 0);
    ASSERT_NE(interior, nullptr);
    EXPECT_EQ((*interior)["class"], 8300112);
    EXPECT_EQ((*interior)["double"].value("8300891", 0.0), 2100);
    EXPECT_EQ((*interior)["features"].value("FN_BRAKVEL_SOLL_AUFPREIS_EBODEN_OFFSET_DY_D", 0.0),
              25);
    const Json* inside = SampleRun::Child(*interior, 10, 0);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(SampleRun::Str(*inside, "1000"), "innen_ms");

    const Json* shelf = SampleRun::Child(*inside, 200, 1);
    ASSERT_NE(shelf, nullptr);
    const Json* shelfCall = SampleRun::Child(*shelf, 10, 0);
    ASSERT_NE(shelfCall, nullptr);
    EXPECT_EQ(SampleRun::Str(*shelfCall, "1000"), "eboden");
    EXPECT_EQ((*shelfCall)["dim"][1].get<double>(), 515);
    EXPECT_EQ((*shelfCall)["pos"][1].get<double>(), 25);
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*shelf, 110, 0)), "weiss036");

    const Json* drawer = SampleRun::Child(*inside, 200, 2);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ((*drawer)["features"].value("FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S",
                                          std::string()),
              "mit_dpl");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*drawer, 110, 0)), "weiss062");

    const Json* light = SampleRun::Child(*inside, 210, 0);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(*light, 888888, 1)), "weiss264");
    EXPECT_TRUE(Says("1 x \"weiss264\""));
}

TEST_F(ModularSample, BedBridgeCornerCabinetAndRoofWardrobe) {
    ASSERT_EQ(code, 0) << out.str();

    const Json& bridge = Object("bed-bridge");
    EXPECT_EQ(SampleRun::Str(bridge, "10542"), "weissBB71200");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(bridge, 51, 1)), "weissBBA-100");
    ASSERT_NE(SampleRun::Child(bridge, 50, 0), nullptr);
    EXPECT_EQ(bridge["long"].value("10740", 0L), 128);

    // The corner cabinet is not laid out in modules; both free sides are charged.
    const Json& corner = Object("corner");
    EXPECT_EQ(SampleRun::Str(corner, "10542"), "weissEK70900");
    EXPECT_EQ(SampleRun::Child(corner, 33, 1), nullptr);
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(corner, 61, 1)), "weissAS-H1");
    EXPECT_EQ(SampleRun::PosText(SampleRun::Child(corner, 62, 1)), "weissAS-H1");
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

// The first wardrobe of the row standing in a planning group (larger than it, of no programme) is
// built as it is alone: its modules, fronts, interior and frame read and write the wardrobe, and
// nothing lands on the group above it.
TEST(ModularSampleInAGroup, TheWardrobeIsBuiltAsAloneAndTheGroupKeepsNothing) {
    fixture::ExpectBuiltAsAloneInANewGroup("modular", "mod-1");
}

} // namespace

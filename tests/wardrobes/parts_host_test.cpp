// The wardrobe parts end to end through the host program and the loaded plug-in: a hinged-door
// wardrobe under a sloped ceiling whose carcass assembly the host expands into a back panel, a
// middle side and a handle, whose frame assembly holds a passe-partout frame, and whose light
// the user has chosen. Three passes later every part has done its work on the real scene; the same
// wardrobe standing in a planning group is built alike.
#include "HostProgram.h"
#include "PlanningStep.h"
#include "fixed_point.h"
#include "grouped_planning.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::Json;

const char* const kPlanning = R"({
  "objects": [
    {"class": 8300130, "name": "ga", "dim": [1000, 560, 2200],
     "string": {"10500": "MEVR", "10501": "GA-T", "500": "weiss", "538": "G7",
                "8300813": "pprahmen_dt"},
     "double": {"10506": 1000, "10508": 560, "10510": 2200},
     "features": {"FN_ZR_PLANTYPE_CONSTR_TYPE_S": "ct_schra_ga_2dt"},
     "children": [
       {"class": 8300131, "slot": [3333, 0], "string": {"8300811": "LED1"}}]}
  ],
  "room": {
    "roofs": [
      {"type": 1, "low": 4, "l": [300, 0, 0, 200], "values": [0, 0, 0, 0],
       "region": {"min": [-100, -100, 0], "max": [1100, 700, 3000]}}
    ]
  },
  "steps": [{"recompute": 3}]
})";

const char* const kCatalogue = R"(
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'MEVR-progproperties', 0, 0, '500'), ('brakvel', 'MEVR-progproperties', 0, 2, '500'),
  ('brakvel', 'MEVR-progproperties', 1, 0, '538'), ('brakvel', 'MEVR-progproperties', 1, 2, '538');
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  ('CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D', '_pprahmen', '', '45'),
  ('CTP_BRAKVEL_GRIFF_DEFAULT_POSZ_D', 'proginfo', '_griffG7', '1050');
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
                           px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('GA-T', 1, 8300104, 'brakvel', 1, 0, 'DX', '16', 'DZ', '0', 'DY-16', '0', '', 'GA-T_RW'),
  ('GA-T', 2, 8300108, 'brakvel', 2, 0, '16', 'DY', 'DZ', 'DX/2-8', '0', '0', '', 'GA-T_MS'),
  ('GA-T', 3, 8300144, 'brakvel', 3, 0, '20', '30', '300', '900', '-30', '1000', '', '_griff'),
  ('pprahmen_dt', 1, 8300122, 'brakvel', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '_pprahmen'),
  ('_griffG7', 1, 30020, '_global', 1, 0, '20', '30', '35', '0', '0', '0', '', ''),
  ('LED1', 1, 30020, '_global', 1, 0, 'DX', '40', '60', '0', '0', 'DZ', '', '');
)";

class PartsThroughHost : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brakvel-parts-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        exitCode = Run(kPlanning, doc, errors);
    }
    // The host program over planning and the catalogue above: its exit code, result and errors.
    int Run(const std::string& planning, Json& result, std::string& err) {
        host::HostOptions o;
        o.planning = Write("planning.json", planning);
        o.catalog = Write("catalog.sql", kCatalogue);
        o.json = (dir / "result.json").string();
        std::ostringstream out, errStream;
        const int code = host::RunHost(o, out, errStream);
        err = errStream.str();
        std::ifstream in(o.json);
        if (in)
            result = Json::parse(in);
        return code;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name) << content;
        return (dir / name).string();
    }
    static const Json& Child(const Json& o, long main, long index) {
        for (const Json& c : o["children"])
            if (c["slot"] == Json::array({main, index}))
                return c;
        static const Json none = Json::object();
        return none;
    }

    fs::path dir;
    int exitCode = -1;
    std::string errors;
    Json doc;
};

TEST_F(PartsThroughHost, ThePlanningSettles) {
    EXPECT_EQ(fixture::FirstChangeOfOneMorePass(kPlanning, Write("catalog.sql", kCatalogue)), "");
}

TEST_F(PartsThroughHost, EveryPartDoesItsWorkOnTheRecomputedWardrobe) {
    ASSERT_EQ(exitCode, 0) << errors;
    const Json& ga = doc["objects"][0];
    ASSERT_EQ(ga["type"], "C_BRAKVEL_GA_SCHRA_PO");
    // The wardrobe is cut under the roof to 1888 (2200 - 300, down to the 16 mm raster).
    const Json& carcass = Child(ga, 10, 0);
    ASSERT_EQ(carcass["string"]["1000"], "GA-T");
    EXPECT_EQ(carcass["dim"][2], 1888);

    // The back panel, 1888 high, publishes 1888 - 200 under the back low point.
    const Json& panel = Child(carcass, 1, 0);
    ASSERT_EQ(panel["type"], "C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND");
    EXPECT_EQ(panel["features"]["FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D"], 1688);
    EXPECT_EQ(Child(panel, 10, 0)["string"]["1000"], "GA-T_RW");
    EXPECT_EQ(Child(panel, 10, 0)["dim"][2], 1688);
    ASSERT_EQ(panel["contact_boxes"].size(), 1u);

    // The middle side of a wardrobe without modules: findable, no accessory flag.
    const Json& side = Child(carcass, 2, 0);
    ASSERT_EQ(side["type"], "C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI");
    EXPECT_EQ(Child(side, 10, 0)["string"]["1000"], "GA-T_MS");
    EXPECT_FALSE(side.contains("features") &&
                 side["features"].contains("FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L"));
    ASSERT_EQ(side["contact_boxes"].size(), 1u);

    // The handle of a function wardrobe: built into its assembly, its part's height recorded.
    const Json& handle = Child(carcass, 3, 0);
    ASSERT_EQ(handle["type"], "C_BRAKVEL_CL_GRIFF");
    const Json& handleCall = Child(handle, 50, 0);
    EXPECT_EQ(handleCall["string"]["1000"], "_griffG7");
    EXPECT_EQ(handleCall["children"].size(), 1u);
    EXPECT_EQ(handle["features"]["FN_BRAKVEL_GRIFF_DZ_D"], 35);
    EXPECT_EQ(handle["features"]["FN_BRAKVEL_GRIFF_POSZ_D"], 1050);

    // The frame inside the wardrobe's frame assembly: its stile width on the wardrobe, bodies
    // of that width beside its stiles, and the wardrobe's LED count taken away again by the
    // wardrobe at the end of its recompute (the frame has none).
    const Json& frame = Child(Child(ga, 97, 0), 1, 0);
    ASSERT_EQ(frame["type"], "C_BRAKVEL_CL_PPRAHMEN");
    EXPECT_EQ(Child(frame, 10, 0)["string"]["1000"], "_pprahmen");
    EXPECT_EQ(ga["features"]["FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D"], 45);
    EXPECT_EQ(Child(frame, 11, 0)["dim"][0], 45);
    EXPECT_EQ(Child(frame, 22, 0)["pos"][0], 1000);
    // The wardrobe's outline reaches over the stiles.
    EXPECT_EQ(ga["outline"][0][0], -45);
    EXPECT_EQ(ga["outline"][1][0], 1045);
    EXPECT_EQ(ga["long"]["8300779"], -1);

    // The light in front of the door frame (the wardrobe is not deep enough for a flush light),
    // built and ordered.
    const Json& light = Child(ga, 3333, 0);
    ASSERT_EQ(light["type"], "C_BRAKVEL_CL_BELEUCHTUNG");
    const Json& lightCall = Child(light, 50, 0);
    EXPECT_EQ(lightCall["string"]["1000"], "LED1");
    EXPECT_EQ(lightCall["pos"][1], -20);
    EXPECT_EQ(lightCall["children"].size(), 1u);
    EXPECT_EQ(Child(light, 888888, 1)["temp"]["string"]["2000"], "weissLED1");
    EXPECT_TRUE(doc["sinks"]["catch"].empty());
}

// In a planning group (larger than the wardrobe, of no programme) the light, the frame, the
// handle and the carcass parts read and write their wardrobe, not the group above it.
TEST_F(PartsThroughHost, InAPlanningGroupThePartsKeepToTheirWardrobe) {
    ASSERT_EQ(exitCode, 0) << errors;
    Json grouped;
    std::string groupedErrors;
    ASSERT_EQ(Run(fixture::InNewGroup(Json::parse(kPlanning), "ga").dump(), grouped, groupedErrors),
              0)
        << groupedErrors;
    const Json& group = grouped["objects"][0];
    ASSERT_EQ(group["name"], fixture::kNewGroupName);
    EXPECT_EQ(fixture::Differences(doc["objects"][0], Child(group, 1, 0)),
              std::vector<std::string>{});
    EXPECT_EQ(fixture::WrittenOnGroup(group), Json::object());
}

} // namespace

// The hinged-door wardrobe under a sloped ceiling: the cut per low-point bit and roof type, the
// refusals, the rounding to the carcass raster, the roof code, the row's range-in group and the
// roof features of the top board.
#include "recorded_calls.h"
#include "wardrobe_scene.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelRoofCut.h"

#include <cmath>

namespace wardrobetest {
namespace {

// The red-box message the wardrobe posts for each low-point bit it cannot cut; Messages counts it
// per wardrobe.
constexpr char kRefused[] = "DachschraegeNichtMoeglich";

// One row of the parametrised roof test: roof type, low-point bit mask and three lengths for
// RoofForAll, the wardrobe height, then what one run must produce.
struct CutCase {
    const char* name;
    long type, low;
    // The three lengths reach RoofForAll unchanged; the worked numbers above the rows of kCutCases
    // show how the cut uses them.
    double l1, l2, l3;
    double height;
    // expected
    bool cut;          // the key is set
    // Equals height when nothing is cut; the test also expects the vertical offset to be -(height
    // - cutHeight), so 0 in that case.
    double cutHeight;  // the height the main assembly gets
    // One per refused bit: mask 15 with the back bit cutting gives the three refusals of
    // Type1AllBits.
    long refusals;     // "DachschraegeNichtMoeglich" posted this often
    // In the rows below, right bit 8 writes "R" and left bit 2 writes "L"; front bit 1 writes
    // nothing.
    const char* hinge; // hinge written by the roof data ("" = none)
};

// gtest finds this overload by argument-dependent lookup, so a failing case prints its name
// instead of the struct's bytes.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

// Depth 600 and width 1000 throughout; programme VQ10 (roof code "D54").
const CutCase kCutCases[] = {
    // type 1, bit 4: 45 degrees over 110 mm: 2300 - (1800 + 110) = 390, down to 384 on 16 mm.
    {"Type1Back", 1, 4, 1800, 1000, 1600, 2300, true, 384, 0, ""},
    {"Type1Right", 1, 8, 1800, 1000, 1600, 2300, false, 2300, 1, "R"},
    {"Type1Left", 1, 2, 1800, 1000, 1600, 2300, false, 2300, 1, "L"},
    {"Type1Front", 1, 1, 1800, 1000, 1600, 2300, false, 2300, 1, ""},
    // Several bits: each refused bit once, the back bit still cuts.
    {"Type1AllBits", 1, 15, 1800, 1000, 1600, 2300, true, 384, 3, ""},
    // Other types, bit 4: W = (110 - (600 - 1000)) sin45 / sin45 = 510; 2200 - 510 = 1690 -> 1680.
    {"Type2Back", 2, 4, 1000, 1000, 0, 2200, true, 1680, 0, ""},
    // W = 110 - (600 - 400) = -90: the roof stays clear, key set, full height on the raster.
    {"Type2BackClear", 2, 4, 400, 400, 0, 2208, true, 2208, 0, ""},
    {"Type2BackClearOffRaster", 2, 4, 400, 400, 0, 2200, true, 2192, 0, ""},
    {"Type2RightAndBack", 2, 12, 1000, 1000, 0, 2200, true, 1680, 1, ""},
    {"Type3Right", 3, 8, 1000, 1000, 0, 2200, false, 2200, 1, "R"},
    // No usable cut height from the lengths: not cut, refused, full height.
    {"Type2FlatAngle", 2, 4, 1000, 0, 0, 2200, false, 2200, 1, ""},
    {"Type2UprightAngle", 2, 4, 0, 1000, 0, 2200, false, 2200, 1, ""},
    {"Type1RoofBelowObject", 1, 4, 3000, 1000, 1600, 2200, false, 2200, 1, ""},
    {"Type2RoofBelowObject", 2, 4, 1000, 1000, 0, 400, false, 400, 1, ""},
};

// Joins the wardrobe scene with gtest parameters, so each row of kCutCases runs as its own test.
class RoofCut : public WardrobeScene, public ::testing::WithParamInterface<CutCase> {};

TEST_P(RoofCut, CutHeightKeyMessagesAndPositions) {
    const CutCase& c = GetParam();
    // 1000 wide, 600 deep, programme VQ10: the width and programme behind the expected roof code
    // "D54".
    auto* w = Wardrobe(0, 1000, 600, c.height, "VQ10");
    w->AddString(VAR_ZR_ARTIKELNR_S, "GA100", true);
    FinishCatalogue();
    // Every wardrobe in the scene sees this one roof; the last argument is 0 in every test of this
    // file.
    RoofForAll(c.type, c.low, c.l1, c.l2, c.l3, 0);
    w->Run();

    EXPECT_EQ(w->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG), c.cut);
    EXPECT_EQ(Messages(w, kRefused), c.refusals);
    // Roof type and low point are stored even when the cut is refused, as the Right, Left and
    // Front rows show.
    EXPECT_EQ(w->GetLongLocal(VAR_ZR_ROOF_TYP_L, -1), c.type);
    EXPECT_EQ(w->GetLongLocal(VAR_ZR_ROOF_TIEFSTER_PUNKT_L, -1), c.low);
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), c.hinge);

    // The main assembly exists in every row; its height is the cut height, or the full height when
    // nothing is cut.
    CPO_ZR* assembly = w->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
    ASSERT_NE(assembly, nullptr);
    EXPECT_DOUBLE_EQ(assembly->GetDimZ(), c.cutHeight);
    // Type1Back is 2300 tall and cut to 384, so the offset is -(2300 - 384) = -1916; uncut rows
    // expect 0, not the 1.0 default.
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, 1.0), -(c.height - c.cutHeight));

    // The roof code child exists only with the key: one piece of article kind 1, as high as the
    // cut, with the cut height also stored on the wardrobe.
    CPO_ZR* code = w->CheckIfChildIsBorn(AUFRUF_POS_HOEHE.main, AUFRUF_POS_HOEHE.index);
    if (c.cut) {
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(PosText(code), "D54");
        EXPECT_EQ(code->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
        EXPECT_EQ(code->GetLongLocalTemp(TMP_ZR_POS_ART_L, 0), 1);
        EXPECT_DOUBLE_EQ(code->GetDimZ(), c.cutHeight);
        EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, 0), c.cutHeight);
    } else {
        // Without a cut neither the code child nor the stored cut height may exist.
        EXPECT_EQ(code, nullptr);
        EXPECT_FALSE(w->HasDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D));
    }
}

// The lambda names each instance after CutCase::name, so a failure reads as
// RoofCut.CutHeightKeyMessagesAndPositions/Type2BackClear.
INSTANTIATE_TEST_SUITE_P(Wardrobe, RoofCut, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoofCode, ByProgrammeAndWidthClass) {
    struct {
        const char* programme;
        double width;
        const char* code;
    } cases[] = {
        {"VQ50", 300, "D01"}, {"VQ50", 450, "D01"},   {"VQ50", 450.5, "D02"},
        {"VQ50", 599, "D02"}, {"VQ50", 600, "D01"},   {"VQ50", 601, "D03"},
        {"VQ50", 800, "D01"}, {"VQ50", 800.5, "D04"}, {"VQ10", 500, "D52"},
        {"RX10", 700, "D53"}, {"KZ10", 1000, "D54"},  {"EW10", 600, "D51"},
        {"TJ10", 450, "D51"}, {"VQ20", 500, ""},      {"MEVR", 700, ""},
        {"vq50", 500, ""}, // compared as given; the wardrobe upper-cases first
    };
    // Programme and width are streamed because one assertion serves every row, and only they tell
    // which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(brakvel_da::RoofCode(c.programme, c.width), c.code)
            << c.programme << " " << c.width;
}

// Plain fixture for the single-scenario roof tests below.
class RoofScene : public WardrobeScene {};

TEST_F(RoofScene, ProgrammeIsUpperCasedAndOtherProgrammesGetTheFinishAlone) {
    // Both programmes get finish 600 "weiss". Lower-case vq50 is upper-cased by the wardrobe, so
    // its code reads the finish plus VQ50's D01 for width 600, while MEVR has no roof code and
    // gets the finish alone.
    scene.defineFinishValue("vq50", VI_KORPUS, "weiss", "", false, 600);
    scene.defineFinishValue("MEVR", VI_KORPUS, "weiss", "", false, 600);
    FinishCatalogue();
    auto* lower = Wardrobe(0, 600, 600, 2200, "vq50");
    auto* other = Wardrobe(2000, 700, 600, 2200, "MEVR");
    lower->AddString(600, "weiss", true);
    other->AddString(600, "weiss", true);
    // Type 1 with back bit 4 cuts, so both wardrobes get a code child to read.
    RoofForAll(1, 4, 1800, 1000, 1600, 0);
    lower->Run();
    other->Run();
    CPO_ZR* a = lower->CheckIfChildIsBorn(AUFRUF_POS_HOEHE.main, AUFRUF_POS_HOEHE.index);
    CPO_ZR* b = other->CheckIfChildIsBorn(AUFRUF_POS_HOEHE.main, AUFRUF_POS_HOEHE.index);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PosText(a), "weissD01");
    EXPECT_EQ(PosText(b), "weiss");
}

TEST_F(RoofScene, HitJoinsTheRowsRangeInGroupAndSetsTopBoardParameters) {
    auto* w = Wardrobe(0);
    w->AddString(VAR_ZR_GA_TYP_VORGABE_S, "DT", true);
    FinishCatalogue();
    // callLog records platform calls with their arguments, which Calls and recorded::Of read after
    // the run.
    platform::TestHooks::Get().callLog = true;
    RoofForAll(1, 8, 1800, 1000, 1600, 0); // refused, but the row still learns of the roof
    w->Run();

    // One range-in id is set, keyed by the wardrobe's head-data GUID, naming the feature and the
    // id.
    const auto ids = Calls("CZrMc::RangeInSetId");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].args,
              (std::vector<std::string>{w->GetHeadDataGuid(), "FN_BRAKVEL_RANGEIN_ID_S",
                                        "GA_RANGEIN_ID_BRAKVEL"}));
    // The row join is recorded once with flag "false", the wardrobe's Run as caller, the same id
    // and tolerance 0.1 in x and y.
    const auto join = recorded::Of<recorded::RowJoin>();
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(join[0].Flag(), "false");
    EXPECT_EQ(join[0].Caller(), "C_BRAKVEL_GA_SCHRA_PO::Run");
    EXPECT_EQ(join[0].Id(), "GA_RANGEIN_ID_BRAKVEL");
    EXPECT_EQ(join[0].ToleranceX(), "0.1");
    EXPECT_EQ(join[0].ToleranceY(), "0.1");
    const auto members = recorded::Of<recorded::RowMembers>();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].Result(), w->GetGUID());
    EXPECT_EQ(members[0].Count(), "2");
    EXPECT_EQ(members[0].RowKind(), "DT");
    const auto params = Calls("ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs");
    // The top-board parameters are checked as passed: object id, GUID, row kind "DT", then the
    // strings "15" and "15.1".
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].args,
              (std::vector<std::string>{w->I(false), w->GetGUID(), "DT", "15", "15.1"}));
    // The id also reads back from the scene after the run, not only from the recorded call.
    EXPECT_EQ(scene.mc().RangeInGetId(w->GetHeadDataGuid()), "GA_RANGEIN_ID_BRAKVEL");
}

TEST_F(RoofScene, NoRoofNoRowRegistrationNoRoofData) {
    auto* w = Wardrobe(0);
    w->AddString(VAR_ZR_ARTIKELNR_S, "GA100", true);
    FinishCatalogue();
    platform::TestHooks::Get().callLog = true;
    w->Run();
    // Without a roof no range-in instance or top-board parameters are requested and no roof type
    // is stored, yet the roof-object key is set and the assembly keeps its full 2200.
    EXPECT_TRUE(Calls("ClTools::GA_SetNewRangeInInstanz").empty());
    EXPECT_TRUE(Calls("ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs").empty());
    EXPECT_FALSE(w->HasLong(VAR_ZR_ROOF_TYP_L));
    EXPECT_TRUE(w->IfIsKey(KEY_ZR_ROOF_OBJEKT));
    CPO_ZR* assembly = w->CheckIfChildIsBorn(AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
    ASSERT_NE(assembly, nullptr);
    EXPECT_DOUBLE_EQ(assembly->GetDimZ(), 2200);
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, 1.0), 0.0);
    // The probe reaches 19 mm beyond both sides of the top.
    const auto tests = recorded::Of<recorded::RoofProbe>();
    ASSERT_EQ(tests.size(), 1u);
    // For a 1000 wide, 600 deep, 2200 tall wardrobe at the origin: x runs from -19 to 1000 + 19 =
    // 1019, y from 0 to 600, all at the top height 2200.
    EXPECT_EQ(tests[0].P1(), "-19,0,2200");
    EXPECT_EQ(tests[0].P2(), "1019,0,2200");
    EXPECT_EQ(tests[0].P3(), "-19,600,2200");
}

TEST_F(RoofScene, RoofDistanceIsTheSmallerOfTheTwo) {
    auto* w = Wardrobe(0);
    FinishCatalogue();
    // Two distances are scripted for this wardrobe; the probe records the smaller, 25.
    platform::TestHooks::Get().scriptedRoofDistances[w] = {40.0, 25.0};
    platform::TestHooks::Get().callLog = true;
    w->Run();
    const auto tests = recorded::Of<recorded::RoofProbe>();
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].Distance(), "25");
}

TEST_F(RoofScene, TheRoofDistanceWidensTheCutOfOtherRoofTypes) {
    auto* w = Wardrobe(0, 1000, 600, 2200);
    w->AddString(VAR_ZR_ARTIKELNR_S, "GA100", true);
    FinishCatalogue();
    // The same distances in the other order: the smaller, 25, still widens the cut.
    platform::TestHooks::Get().scriptedRoofDistances[w] = {25.0, 40.0};
    RoofForAll(2, 4, 1000, 1000, 0, 0);
    w->Run();
    // W = 110 - (600 - 1000) + 25 / sin 45 = 545.36; 2200 - W = 1654.64 -> 1655 -> 1648.
    EXPECT_DOUBLE_EQ(w->GetDoubleLocal(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, 0), 1648);
}

TEST_F(RoofScene, RoofFeaturesOnceTheRunCounterIsAboveTwoAndGoneOutsideTheRoof) {
    auto* w = Wardrobe(0, 1000, 600, 2300);
    FinishCatalogue();
    RoofForAll(1, 4, 1800, 1000, 1600, 0);
    // Roof features appear only once the run counter exceeds 2: counter 2 leaves them absent,
    // counter 3 sets the "_roof" suffix and the lower height.
    w->SetRunCounter(2);
    w->Run();
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S));

    w->SetRunCounter(3);
    w->Run();
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, "?"), "_roof");
    EXPECT_NEAR(w->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 0), 1800 + std::sqrt(5000.0), 1e-9);

    // Moved out from under the roof: no longer built as the roof variant.
    platform::TestHooks::Get().scriptedRoofAll.reset();
    w->SetRunCounter(4);
    w->Run();
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S));
    EXPECT_FALSE(w->HasLocalFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D));
    EXPECT_FALSE(w->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
    EXPECT_FALSE(w->HasLong(VAR_ZR_ROOF_TYP_L));
    EXPECT_FALSE(w->HasDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D));
}

TEST_F(RoofScene, OtherRoofTypesLeaveTheLowerHeightAtZeroAndRefusedBitsNoSuffix) {
    auto* cut = Wardrobe(0, 1000, 600, 2200);
    auto* refused = Wardrobe(3000, 1000, 600, 2200);
    FinishCatalogue();
    platform::ScriptedRoof back;
    back.hit = true;
    back.type = 2;
    back.low = 4;
    back.l[0] = back.l[1] = 1000;
    platform::ScriptedRoof side = back;
    side.low = 8;
    // Scripted per wardrobe: type 2 with lengths 1000, back bit 4 on the cut one and side bit 8 on
    // the refused one.
    platform::TestHooks::Get().scriptedRoofs[cut] = back;
    platform::TestHooks::Get().scriptedRoofs[refused] = side;
    cut->SetRunCounter(3);
    refused->SetRunCounter(3);
    cut->Run();
    refused->Run();
    EXPECT_EQ(cut->F_GS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, "?"), "_roof");
    // Under type 2 the lower height is 0 even though the "_roof" suffix is set.
    EXPECT_EQ(cut->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, -1), 0.0);
    EXPECT_EQ(refused->F_GS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, "?"), "");
    // No facing note under other roof types.
    EXPECT_TRUE(cut->GetGraphicObject().Texts().empty());
}

TEST_F(RoofScene, TypeOneBackCutDrawsTheFacingNoteAndHandsItToTheErpExport) {
    // Defines the wording the wardrobe looks up under FlyoutVerblendMaterial for the facing note.
    Text("redbox", "FlyoutVerblendMaterial", "Verblendmaterial bestellen");
    auto* w = Wardrobe(0, 1000, 600, 2300);
    FinishCatalogue();
    RoofForAll(1, 4, 1800, 1000, 1600, 0);
    w->Run();
    // The note at the cut height (before the raster), on the wardrobe's front left corner.
    const auto& texts = w->GetGraphicObject().Texts();
    ASSERT_FALSE(texts.empty());
    const CGraphicText* note = texts.back();
    EXPECT_EQ(note->text, "Verblendmaterial bestellen");
    // 390 is the unrounded cut 2300 - (1800 + 110); the assembly gets the rastered 384.
    EXPECT_DOUBLE_EQ(note->p[0].z(), 390);
    EXPECT_DOUBLE_EQ(note->p[1].x(), 1000);
    EXPECT_DOUBLE_EQ(note->p[2].y(), 600);
    EXPECT_EQ(note->a, 5);
    EXPECT_EQ(note->b, 5);
    // The ERP export receives the note exactly once.
    EXPECT_EQ(Count(w->GetErpTexts(), "Verblendmaterial bestellen"), 1);
}

TEST_F(RoofScene, ARefusedCutDrawsNoNoteAndKeepsNoRoofSuffix) {
    Text("redbox", "FlyoutVerblendMaterial", "Verblendmaterial bestellen");
    auto* w = Wardrobe(0, 1000, 600, 2200);
    FinishCatalogue();
    // Length 3000 puts the roof's start above the 2200 wardrobe, refused as in
    // Type1RoofBelowObject.
    RoofForAll(1, 4, 3000, 1000, 1600, 0);
    w->SetRunCounter(3);
    w->Run();
    EXPECT_EQ(Count(w->GetErpTexts(), "Verblendmaterial bestellen"), 0);
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, "?"), "");
    EXPECT_EQ(w->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, -1), 0.0);
}

TEST_F(RoofScene, TheRoomsRoofCutsTheWardrobeUnderItOnly) {
    auto* under = Wardrobe(0, 1000, 600, 2300);
    auto* beside = Wardrobe(1000, 1000, 600, 2300);
    FinishCatalogue();
    platform::RoofRecord roof;
    roof.type = 1;
    roof.low = 4;
    roof.l[0] = 1800;
    roof.l[1] = 1000;
    roof.l[2] = 1600;
    // The record spans x -500 to 500, y -500 to 1000 and z 0 to 3000: it overlaps the wardrobe at
    // x 0 to 1000 but not the one at x 1000 to 2000.
    roof.min[0] = -500;
    roof.max[0] = 500;
    roof.min[1] = -500;
    roof.max[1] = 1000;
    roof.min[2] = 0;
    roof.max[2] = 3000;
    // The roof comes from the scene's records rather than RoofForAll, so each wardrobe finds it
    // only by its own position.
    scene.mc().SetRoofs({roof});
    under->Run();
    beside->Run();
    EXPECT_TRUE(under->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
    EXPECT_FALSE(beside->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
}

TEST_F(RoofScene, RefusalTestPostsItsMessageOnlyWhenTheRoofReachesTheObject) {
    CPO_ZR* shelf = Generic(CLASSID_BRAKVEL_REGALELEMENT_PO, 0, 800, 400, 2000);
    FinishCatalogue();
    // Without a roof RefuseUnderRoof returns false and posts nothing; once a type 2 back roof
    // reaches the shelf it returns true and posts KeineDachschraegeMoeglich once.
    EXPECT_FALSE(brakvel_da::RefuseUnderRoof(*shelf));
    EXPECT_TRUE(shelf->GetRedBoxEntries().empty());
    RoofForAll(2, 4, 1000, 1000, 0, 0);
    EXPECT_TRUE(brakvel_da::RefuseUnderRoof(*shelf));
    EXPECT_EQ(Messages(shelf, "KeineDachschraegeMoeglich"), 1);
}

} // namespace
} // namespace wardrobetest

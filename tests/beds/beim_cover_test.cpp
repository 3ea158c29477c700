// Cover plates: the planning gap's line and neighbour test, the cover plate's owner, assembly,
// article, support notices and print information, and the host's generated-line step laying one
// plate over a row of consoles.
#include "beim_fixture.h"
#include "journal.h"

#include "BrakvelHostIds.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"

#include "HostScene.h"
#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using beimtest::BeimTest;
using plugintest::Journal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Programme of every piece and table row in this file; it matches the fixture's default programme
// and is the prefix of the generated-line key "NK10_ABDECKPLATTE_Holz".
constexpr char kProg[] = "NK10";

// ---- planning gap

class PlanningGap : public BeimTest {
protected:
    // A gap of 300 x 400 x 600 between two pieces that touch it (left at x 0, gap at 500).
    CPO_ZR* Gap(const std::string& type, double rightGap = 0.0, bool right = true) {
        // The left neighbour spans x 0 to 500, so its right face meets the gap's left face at 500.
        scene.add(CLASSID_ZR_PLANUNGSGRUPPE).dim(500, 400, 600);
        if (right)
            scene.add(CLASSID_ZR_PLANUNGSGRUPPE).dim(500, 400, 600).pos(800 + rightGap, 0, 0);
        // Built through Piece, so the programme's finishes are declared and finish 553 carries the
        // plate type under test.
        return Piece(CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE)
            .dim(300, 400, 600)
            .pos(500, 0, 0)
            .str(VI_AUSF_553, type);
    }
};

TEST_F(PlanningGap, RegistersTheLineOfWoodenPlatesOnly) {
    struct Case {
        const char* type;
        bool line;
    };
    // Of these four types only "Holz" is expected to register a generated line; each other type
    // gets a message instead.
    for (const Case& c : {Case{"ohne", false}, Case{"Glas", false}, Case{"Holz_mit_LED", false},
                          Case{"Holz", true}}) {
        SCOPED_TRACE(c.type);
        CPO_ZR* gap = Gap(c.type);
        gap->Run();
        // Whatever the type, the gap keeps its type string, its pick box and its request to run
        // its children.
        EXPECT_EQ(gap->GetStringLocal(VAR_ZR_GA_TYP_S, ""), "planungsluecke");
        EXPECT_TRUE(HasPickBox(gap, PP_BRAKVEL_OBJEKT_VAR));
        EXPECT_TRUE(gap->ChildRunRequested());
        if (c.line) {
            ASSERT_EQ(gap->GetGenLines().size(), 1u);
            // The line's poly id is the same key that the CoverPlateRow set-up registers in its
            // genline_item row.
            EXPECT_EQ(gap->GetGenLines().at(0).GetPolyIdGuid(), "NK10_ABDECKPLATTE_Holz");
            EXPECT_TRUE(gap->GetRedBoxEntries().empty());
        } else {
            EXPECT_EQ(gap->GetGenLines().size(), 0u);
            // A type without a line posts exactly this one entry and no other.
            EXPECT_THAT(gap->GetRedBoxEntries(), ElementsAre("PLueckeAbdeckplatteNurIn"));
        }
        scene.mc().Clear();
    }
}

TEST_F(PlanningGap, NeedsANeighbourWithinAMillimetreOnBothSides) {
    struct Case {
        const char* what;
        double rightGap;
        bool right;
        bool message;
    };
    // The accepted distance lies between 1 mm and 1.5 mm. A missing right neighbour counts as too
    // far and posts the message.
    const Case cases[] = {{"both touching", 0.0, true, false},
                          {"right one a millimetre away", 1.0, true, false},
                          {"right one 1.5 mm away", 1.5, true, true},
                          {"left only", 0.0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPO_ZR* gap = Gap("ohne", c.rightGap, c.right); // the test runs whatever the plate
        gap->Run();
        // Messages counts the entries of that name, so each failing case must post the message
        // exactly once.
        EXPECT_EQ(Messages(gap, "PLueckeAbdeckPlatteLiRe"), c.message ? 1 : 0);
        scene.mc().Clear();
    }
}

TEST_F(PlanningGap, PlacedByTheAlignTableOrAtTheDropPoint) {
    CPO_ZR* gap = Gap("Holz");
    auto& hooks = platform::TestHooks::Get();
    // Scripting the align table's result as false makes the drop fail, so the gap must report
    // false and write the unplaced journal.
    hooks.scriptedResults["CClAlignAndDrop::SetAlignByDrop_Masterpo"] = false;
    double m[4][4];
    CZrMath3D::MatTranslation(m, 100, 0, 0);
    EXPECT_FALSE(gap->SetAlignByDrop(1, m));
    // Expected journal lines for this function and source file, compared in order below.
    const plugintest::AlignTableJournal placement("C_BRAKVEL_BEIM_PLANUNGSLUECKE::SetAlignByDrop",
                                                  "beds/C_BRAKVEL_BEIM_PLANUNGSLUECKE.cpp");
    EXPECT_THAT(Journal(), ElementsAreArray(placement.Unplaced(gap)));
    // With the scripted result gone, the drop point path runs and places the gap at the
    // translation of m.
    hooks.scriptedResults.clear();
    EXPECT_TRUE(gap->SetAlignByDrop(1, m));
    // 100 comes from the x translation put into m above.
    EXPECT_DOUBLE_EQ(gap->GetPosX(), 100);
}

// ---- cover plate, on its own

class CoverPlate : public BeimTest {
protected:
    // A console as the line's owner, a line container that mirrors it (programme, carcass and
    // the key of finish 553) and the plate below the container.
    void SetUp() override {
        // The owner's finishes 553 and 532 are what the plate copies on Run, as the first plate
        // test checks.
        owner = Console().str(VI_AUSF_553, "Glas").str(VI_AUSF_532, "rauch");
        // The container's carcass "weiss" becomes the prefix of the glass plate's position text.
        // Its key of finish 553 is what AboveAPlanningObjectWithoutThePlateKeyItOrdersNothing
        // removes.
        container = scene.addGeneric(CLASSID_ZR_LINIENCONTAINER, true)
                        .str(VAR_ZR_HERSTELLER_S, "brakvel")
                        .str(VAR_ZR_PROGRAMM_S, kProg)
                        .str(VI_KORPUS, "weiss")
                        .key(VI_AUSF_553);
        // Slot 147, index 0 under the container. At 19 thick and lying at z 600, the plate sits on
        // top of a 600-high console.
        plate = scene.child(container, 147, 0, CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE)
                    .dim(1000, 400, 19)
                    .pos(0, 0, 600);
        // The plate finds its owner through cell (0, 0) of its owner table. Without a matching
        // owner it stops early.
        Owner(owner->GetGUID());
    }
    // Overwrites only cell (0, 0), so tests can set an empty or unmatched owner on the same plate.
    void Owner(const std::string& guid) {
        plate->GetTableContainerString()
            .GetTablePointer(ZR_GENLINE_PART_OWNER)
            ->SetString(0, 0, guid);
    }
    // One range row with a from 900 to 1100 and b up to 500, lower b open. The plate's 1000 and
    // 400 fall inside both.
    void Sizes(const std::string& table, const std::string& article) {
        Range(kProg, table, "900", "1100", "", "500", article);
    }
    CPO_ZR* owner = nullptr;
    CPO_ZR* container = nullptr;
    CPO_ZR* plate = nullptr;
};

// The table name joins finish 553 and finish 532 ("Glas", "rauch"), while the assembly name uses
// only 553.
TEST_F(CoverPlate, GlassPlateTakesItsArticleFromTheTableOfItsFinish) {
    Sizes("ABDECKPLATTE_Glas_rauch", "GP-100");
    plate->Run();
    EXPECT_EQ(plate->GetStringLocal(VI_AUSF_553, ""), "Glas");
    EXPECT_EQ(plate->GetStringLocal(VI_AUSF_532, ""), "rauch");
    EXPECT_EQ(Assembly(plate, AUFRUF_BG_ABDECKPLATTE), "ABDECKPLATTE_Glas");
    CPO_ZR* pos = At(plate, AUFRUF_POS_ABDECKPLATTE);
    ASSERT_NE(pos, nullptr);
    // The text is the container's carcass "weiss" followed by the article "GP-100".
    EXPECT_EQ(PosText(pos), "weissGP-100");
    // Quantity 1. The article kind is never set, so the default -1 comes back. The three sizes are
    // the plate's own 1000 x 400 x 19.
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0), 1);
    EXPECT_EQ(pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1), -1);
    EXPECT_DOUBLE_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DX_D, 0), 1000);
    EXPECT_DOUBLE_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DY_D, 0), 400);
    EXPECT_DOUBLE_EQ(pos->GetDoubleLocalTemp(TMP_ZR_POS_DZ_D, 0), 19);
    EXPECT_TRUE(plate->GetRedBoxEntries().empty());
    EXPECT_TRUE(plate->ChildRunRequested());
}

TEST_F(CoverPlate, WoodenPlateFollowsItsOwnersTypeAndFinish) {
    Sizes("ABDECKPLATTE_Holz", "HP-100");
    plate->Run();
    // The first Run read "Glas". Changing the owner and running again shows the plate re-reads its
    // owner's finishes on each Run.
    owner->AddString(VI_AUSF_553, "Holz", true);
    owner->AddString(VI_AUSF_532, "eiche", true);
    plate->Run();
    EXPECT_EQ(plate->GetStringLocal(VI_AUSF_553, ""), "Holz");
    EXPECT_EQ(Assembly(plate, AUFRUF_BG_ABDECKPLATTE), "ABDECKPLATTE_Holz");
    // For "Holz" the prefix is the owner's finish 532 ("eiche"), not the carcass, and the table
    // name has no 532 part.
    EXPECT_EQ(PosText(plate, AUFRUF_POS_ABDECKPLATTE), "eicheHP-100");
}

TEST_F(CoverPlate, WithoutAnArticleTheAssemblyStaysAndTheMessageIsPosted) {
    // No Sizes row, so the range lookup finds no article.
    plate->Run();
    EXPECT_EQ(Assembly(plate, AUFRUF_BG_ABDECKPLATTE), "ABDECKPLATTE_Glas");
    EXPECT_EQ(At(plate, AUFRUF_POS_ABDECKPLATTE), nullptr);
    EXPECT_THAT(plate->GetRedBoxEntries(), ElementsAre("OberplatteNichtPassend"));
}

TEST_F(CoverPlate, AboveAPlanningObjectWithoutThePlateKeyItOrdersNothing) {
    Sizes("ABDECKPLATTE_Glas_rauch", "GP-100");
    // Without the key, the plate adds neither assembly nor position and posts nothing, yet it
    // still asks to run its children.
    container->DelKey(VI_AUSF_553);
    plate->Run();
    EXPECT_EQ(At(plate, AUFRUF_BG_ABDECKPLATTE), nullptr);
    EXPECT_EQ(At(plate, AUFRUF_POS_ABDECKPLATTE), nullptr);
    EXPECT_TRUE(plate->GetRedBoxEntries().empty());
    EXPECT_TRUE(plate->ChildRunRequested());
}

TEST_F(CoverPlate, WithoutAnOwnerItStopsAfterItsBaseRecompute) {
    // For both owner strings, Run adds exactly one base recompute, creates no children and
    // requests no child run.
    for (const char* guid : {"", "{00000000-0000-0000-0000-0000000FFFFF}"}) {
        SCOPED_TRACE(guid);
        Owner(guid);
        const long runs = plate->GetBaseRunCount();
        plate->Run();
        EXPECT_EQ(plate->GetBaseRunCount(), runs + 1);
        EXPECT_TRUE(plate->GetChildren().empty());
        EXPECT_FALSE(plate->ChildRunRequested());
    }
    // With the owner table deleted altogether, the outcome is the same.
    plate->GetTableContainerString().DeleteTable(ZR_GENLINE_PART_OWNER);
    plate->Run();
    EXPECT_TRUE(plate->GetChildren().empty());
    EXPECT_FALSE(plate->ChildRunRequested());
}

// A plate with no planning object above it (a loose plate of a planning) orders nothing and
// keeps going.
TEST_F(CoverPlate, WithoutAPlanningObjectAboveItOrdersNothing) {
    Sizes("ABDECKPLATTE_Glas_rauch", "GP-100");
    // Added at top level rather than under the container, while its owner table still names the
    // real owner.
    CPO_ZR* loose = scene.add(CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE).dim(1000, 400, 19);
    loose->GetTableContainerString()
        .GetTablePointer(ZR_GENLINE_PART_OWNER)
        ->SetString(0, 0, owner->GetGUID());
    EXPECT_NO_THROW(loose->Run());
    EXPECT_EQ(At(loose, AUFRUF_BG_ABDECKPLATTE), nullptr);
    EXPECT_EQ(At(loose, AUFRUF_POS_ABDECKPLATTE), nullptr);
    // No exception was caught and recorded while the loose plate ran.
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(CoverPlate, MarksTheEndsThatDoNotRestOnAConsole) {
    struct Case {
        const char* what;
        long leftClass, rightClass; // what stands below each end; 0: nothing
        bool left, right;           // notices expected
        double height = 600;        // of what stands below; the plate lies at 600
    };
    const Case cases[] = {
        {"console at both ends", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, CLASSID_BRAKVEL_BEIM_SOLO_BG_PO,
         false, false},
        {"a bed below the right end", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, CLASSID_BRAKVEL_BETT_PO,
         false, true},
        {"nothing below", 0, 0, true, true},
        // The support is looked for up to 10 mm below the plate.
        {"consoles 5 mm below", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, CLASSID_BRAKVEL_BEIM_SOLO_BG_PO,
         false, false, 595},
        {"consoles 15 mm below", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, CLASSID_BRAKVEL_BEIM_SOLO_BG_PO,
         true, true, 585},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies the top-level list, then moves every earlier stand out of the way so that only
        // this case's stands can support the plate.
        for (CPO_ZR* below : std::vector<CPO_ZR*>(scene.mc().GetTopLevel()))
            if (below != owner && below != container)
                below->SetPos(0, 5000, 0); // out of the way
        // The owner console would otherwise stand below the plate and count as support.
        owner->SetPos(0, 5000, 0);
        // Stands are 400 wide; consoles come from Console with their finishes, other classes are
        // added as generic objects.
        auto stand = [&](long classId, double x) {
            if (classId == CLASSID_BRAKVEL_BEIM_SOLO_BG_PO)
                return Console().dim(400, 400, c.height).pos(x, 0, 0).get();
            return scene.addGeneric(classId, true).dim(400, 400, c.height).pos(x, 0, 0).get();
        };
        // The left stand covers 0 to 400, under the plate's left end. The right one covers 600 to
        // 1000, under its right end.
        if (c.leftClass)
            stand(c.leftClass, 0);
        if (c.rightClass)
            stand(c.rightClass, 600);
        // Notices left by the previous case are removed, so the checks see only this Run's result.
        for (ChildSlot s : {AUFRUF_HINWEIS_ABDECKPLATTE_LI, AUFRUF_HINWEIS_ABDECKPLATTE_RE})
            if (CPO_ZR* n = At(plate, s))
                plate->DeleteChild(n);
        plate->Run();
        CPO_ZR* li = At(plate, AUFRUF_HINWEIS_ABDECKPLATTE_LI);
        CPO_ZR* re = At(plate, AUFRUF_HINWEIS_ABDECKPLATTE_RE);
        ASSERT_EQ(li != nullptr, c.left);
        ASSERT_EQ(re != nullptr, c.right);
        if (li) {
            // The left notice starts at 0 and is 200 wide and 400 deep; the right one starts at
            // 800, so it also covers the last 200 and is 19 high like the plate.
            EXPECT_EQ(li->GetStringLocal(VAR_ZR_HINWEIS_S, ""), "AbdeckPlatteUntenLi");
            EXPECT_DOUBLE_EQ(li->GetPosX(), 0);
            EXPECT_DOUBLE_EQ(li->GetDimX(), 200);
            EXPECT_DOUBLE_EQ(li->GetDimY(), 400);
        }
        if (re) {
            EXPECT_EQ(re->GetStringLocal(VAR_ZR_HINWEIS_S, ""), "AbdeckPlatteUntenRe");
            EXPECT_DOUBLE_EQ(re->GetPosX(), 800);
            EXPECT_DOUBLE_EQ(re->GetDimZ(), 19);
        }
    }
}

TEST_F(CoverPlate, PrintsItsDiagonalAsTwoInfoPointsInTheInfoView) {
    plate->SetPos(100, 50, 600);
    double m[4][4];
    CZrMath3D::MatIdentity(m);
    CZrExportViewData plan;
    // In view type 10 the plate returns 0 and adds no info points.
    plan.m_lViewType = 10;
    EXPECT_EQ(plate->EvaluateData4Print(plan, m), 0);
    EXPECT_TRUE(plan.m_Graphic.InfoPoints().empty());

    CZrExportViewData info;
    info.m_lViewType = 50;
    // In view type 50 it returns 1 and adds two points, typed 24 and 4 in that order.
    EXPECT_EQ(plate->EvaluateData4Print(info, m), 1);
    const auto& points = info.m_Graphic.InfoPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].type, 24);
    EXPECT_EQ(points[1].type, 4);
    double own[4][4];
    plate->GetMatrixWorld(own);
    for (const auto& p : points) {
        EXPECT_EQ(p.text, "");
        EXPECT_DOUBLE_EQ(p.m[0][3], own[0][3]); // the plate's own placement, not the one passed
        // 600 is the z that SetPos gave the plate.
        EXPECT_DOUBLE_EQ(p.m[2][3], 600);
        ASSERT_EQ(p.poly.size(), 2u);
        // Each polygon runs from local x 0 to the far corner (1000, 400, 19), which is the plate's
        // diagonal.
        EXPECT_DOUBLE_EQ(p.poly[0].x(), 0);
        EXPECT_DOUBLE_EQ(p.poly[1].x(), 1000);
        EXPECT_DOUBLE_EQ(p.poly[1].y(), 400);
        EXPECT_DOUBLE_EQ(p.poly[1].z(), 19);
    }
}

TEST_F(CoverPlate, AFailingRecomputeIsReportedAndPrintFallsBackToThePlatform) {
    // A non-standard exception is thrown from the info lookup that Run reaches.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::ZweiBereicheTableGetInfoValue",
                                       platform::ThrowSpec{.standard = false});
    // Records the progress pushes so the markers can be counted below.
    platform::RecordLinePushes(true);
    plate->Run();
    // After the throw, Run no longer requests a child run.
    EXPECT_FALSE(plate->ChildRunRequested());
    const auto& c = platform::GetSinks().catches.back();
    EXPECT_EQ(c.func, "C_BRAKVEL_BEIM_CL_ABDECKPLATTE::Run");
    // The recorded catch names the plate's Run and carries no text for a non-standard exception.
    EXPECT_EQ(c.text, "");
    // The two progress markers of a component: before its base recompute and before its children.
    long marks = 0;
    for (const auto& p : platform::GetSinks().pushes)
        if (p.func == "C_BRAKVEL_BEIM_CL_ABDECKPLATTE::Run" && p.level == 3)
            ++marks;
    EXPECT_EQ(marks, 1); // it failed before the second
}

// ---- through the host's generated-line step

class CoverPlateRow : public BeimTest {
protected:
    void SetUp() override {
        // Registers line key "NK10_ABDECKPLATTE_Holz" with main_key 147 and index_key 0, the slot
        // ThePlate reads. The dz of 19 is the plate thickness checked below.
        scene.row("genline_item", {{"key", "NK10_ABDECKPLATTE_Holz"},
                                   {"seq", "1"},
                                   {"class_id", "8300147"},
                                   {"name", "brakvel"},
                                   {"main_key", "147"},
                                   {"index_key", "0"},
                                   {"dx", "L"},
                                   {"dy", "D"},
                                   {"dz", "19"},
                                   {"px", "0"},
                                   {"py", "0"},
                                   {"pz", "0"}});
        // Both lower bounds are open, and a up to 2400 with b up to 600 admits the 1000 and 1300
        // long, 400 deep plates of these tests.
        Range(kProg, "ABDECKPLATTE_Holz", "", "2400", "", "600", "AP-HOLZ");
    }
    // A 500 wide console with finish 553 "Holz", its key, and 532 "eiche", which gives the "eiche"
    // prefix of the position text.
    CPO_ZR* Row(double x) {
        return Console()
            .pos(x, 0, 0)
            .str(VI_AUSF_553, "Holz")
            .str(VI_AUSF_532, "eiche")
            .key(VI_AUSF_553);
    }
    // Returns nullptr unless exactly one line container exists, so a row split over several
    // containers fails the tests.
    CPO_ZR* ThePlate() {
        const auto& containers = scene.hostScene().LineContainers();
        if (containers.size() != 1)
            return nullptr;
        return containers.front()->CheckIfChildIsBorn(147, 0);
    }
};

TEST_F(CoverPlateRow, OnePlateSpansTwoConsolesAndRestsOnBoth) {
    // The consoles span 1000 to 1500 and 1500 to 2000, touching, so one plate 1000 long results.
    CPO_ZR* first = Row(1000);
    CPO_ZR* second = Row(1500);
    scene.pass(2);
    CPO_ZR* plate = ThePlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetTypeText(), "C_BRAKVEL_BEIM_CL_ABDECKPLATTE");
    EXPECT_DOUBLE_EQ(plate->GetDimX(), 1000);
    EXPECT_DOUBLE_EQ(plate->GetDimY(), 400);
    EXPECT_DOUBLE_EQ(plate->GetPosX(), 1000); // on the first console's top front-left corner
    EXPECT_DOUBLE_EQ(plate->GetPosZ(), 600);
    const CQsStringDataTable* owners =
        plate->GetTableContainerString().GetTablePointer(ZR_GENLINE_PART_OWNER);
    // Owners are stored in row 0, one column each, in the order of the consoles along x.
    EXPECT_EQ(owners->GetString(0, 0, ""), first->GetGUID());
    EXPECT_EQ(owners->GetString(0, 1, ""), second->GetGUID());
    EXPECT_EQ(Assembly(plate, AUFRUF_BG_ABDECKPLATTE), "ABDECKPLATTE_Holz");
    EXPECT_EQ(PosText(plate, AUFRUF_POS_ABDECKPLATTE), "eicheAP-HOLZ");
    EXPECT_EQ(At(plate, AUFRUF_HINWEIS_ABDECKPLATTE_LI), nullptr);
    EXPECT_EQ(At(plate, AUFRUF_HINWEIS_ABDECKPLATTE_RE), nullptr);
    EXPECT_TRUE(plate->GetRedBoxEntries().empty());
}

// Console 0 to 500, gap 500 to 800, console 800 to 1300: the plate spans 1300 and the gap is its
// second owner.
TEST_F(CoverPlateRow, AGapBetweenTwoConsolesCarriesThePlateAcross) {
    Row(0);
    CPO_ZR* gap = Piece(CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE)
                      .dim(300, 400, 600)
                      .pos(500, 0, 0)
                      .str(VI_AUSF_553, "Holz")
                      .str(VI_AUSF_532, "eiche");
    Row(800);
    scene.pass(2);
    // Both neighbours touch and the type is "Holz", so the gap posts nothing.
    EXPECT_TRUE(gap->GetRedBoxEntries().empty());
    CPO_ZR* plate = ThePlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_DOUBLE_EQ(plate->GetDimX(), 1300);
    EXPECT_EQ(plate->GetTableContainerString()
                  .GetTablePointer(ZR_GENLINE_PART_OWNER)
                  ->GetString(0, 1, ""),
              gap->GetGUID());
    EXPECT_EQ(PosText(plate, AUFRUF_POS_ABDECKPLATTE), "eicheAP-HOLZ");
    EXPECT_EQ(At(plate, AUFRUF_HINWEIS_ABDECKPLATTE_LI), nullptr);
    EXPECT_EQ(At(plate, AUFRUF_HINWEIS_ABDECKPLATTE_RE), nullptr);
}

} // namespace

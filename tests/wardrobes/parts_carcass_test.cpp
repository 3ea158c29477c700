// The carcass parts: each builds the assembly the host named for it; the back panel measures and
// publishes its height under a sloped ceiling; the middle side tells the interior fittings
// whether accessories may be fixed to it. Both are findable through their contact boxes.
#include "parts_scene.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin_support.h"

namespace wardrobetest {
namespace {

struct PartClass {
    long classId;
    const char* name;
    bool ownRecompute; // false: the recompute shared by the parts that build only their assembly
};

constexpr PartClass kParts[] = {
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN, "C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN", false},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN, "C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN", false},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, "C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND", true},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_FRONT_DT, "C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT", false},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_LI, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI", false},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_RE, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE", false},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI", true}};

class Carcass : public PartsScene {
protected:
    // A part of class classId 16 x 580 x 2200 below the wardrobe's carcass assembly call, built
    // by the host with the assembly teil.
    CPO_ZR* Prepared(long classId, const std::string& teil, const std::string& ct = "") {
        po = Owner("MEVR", 1000, 600, 2200);
        if (!ct.empty())
            po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        call = Platform(po, AUFRUF_BG_STANDARD.main, AUFRUF_BG_STANDARD.index);
        CPO_ZR* part = Part(call, classId);
        part->SetDim(16, 580, 2200);
        part->AddString(VAR_ZR_TEIL_BG_S, teil, true);
        return part;
    }
    // A carcass module between the wardrobe's call and a part.
    CPO_ZR* Module(CPO_ZR* parent, long main) {
        CPO_ZR* module = Platform(parent, main, 1);
        module->AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        return module;
    }
    static double Cut(CPO_ZR* panel) { return panel->F_GD(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D, -1); }

    CPO_ZR* po = nullptr;
    CPO_ZR* call = nullptr;
};

// Every part: its class and type text, no key of its class, and its assembly at its own size.
TEST_F(Carcass, EveryPartBuildsTheAssemblyTheHostNamed) {
    FinishCatalogue();
    for (const PartClass& c : kParts) {
        CPO_ZR* part = Prepared(c.classId, "KOR-" + std::to_string(c.classId));
        EXPECT_EQ(part->GetTypeText(), c.name);
        EXPECT_FALSE(part->IfIsKey(c.classId)) << c.name;
        EXPECT_EQ(part->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "brakvel");
        part->Run();
        CPO_ZR* assembly = At(part, AUFRUF_BG_STANDARD);
        ASSERT_NE(assembly, nullptr) << c.name;
        EXPECT_EQ(assembly->GetClassId(), CLASSID_ZR_BG_AUFRUF);
        EXPECT_EQ(assembly->GetStringLocal(VAR_ZR_BG_S, ""), "KOR-" + std::to_string(c.classId));
        EXPECT_EQ(assembly->GetDimX(), 16);
        EXPECT_EQ(assembly->GetDimY(), 580);
        EXPECT_EQ(assembly->GetDimZ(), 2200);
        EXPECT_TRUE(part->ChildRunRequested()) << c.name;
    }
}

TEST_F(Carcass, APartWithoutAnAssemblyNameBuildsNothingAndRunsItsChildren) {
    FinishCatalogue();
    for (const PartClass& c : kParts) {
        CPO_ZR* part = Prepared(c.classId, "");
        part->Run();
        EXPECT_EQ(At(part, AUFRUF_BG_STANDARD), nullptr) << c.name;
        EXPECT_TRUE(part->ChildRunRequested()) << c.name;
    }
}

TEST_F(Carcass, AMissingAssemblyEndsTheRecomputeWithoutItsChildren) {
    FinishCatalogue();
    for (const PartClass& c : kParts) {
        CPO_ZR* part = Prepared(c.classId, "KOR");
        NoChildAt(part, AUFRUF_BG_STANDARD);
        part->Run();
        EXPECT_FALSE(part->ChildRunRequested()) << c.name;
    }
}

// Each part's recompute wears a frame under its own name: the entry, then markers before the
// base recompute and before the children run, at the lines of its own or the shared recompute.
TEST_F(Carcass, EveryPartMarksItsProgressUnderItsOwnName) {
    FinishCatalogue();
    for (const PartClass& c : kParts) {
        CPO_ZR* part = Prepared(c.classId, "KOR");
        platform::ResetAll();
        platform::RecordLinePushes(true);
        part->Run();
        const std::string name = std::string(c.name) + "::Run";
        std::vector<std::pair<long, long>> own;
        for (const auto& push : platform::GetSinks().pushes)
            if (push.func == name)
                own.emplace_back(push.line, push.level);
        const long entry =
            c.ownRecompute ? plugintest::SourceLineOf(std::string("wardrobes/") + c.name + ".cpp",
                                                      "BRAKVEL_TRACE_ENTER(")
                           : plugintest::SourceLineOf("wardrobes/BrakvelCarcassPart.cpp",
                                                      "BRAKVEL_TRACE_ENTER_NAMED(");
        ASSERT_EQ(own.size(), 3u) << name;
        EXPECT_EQ(own[0], std::make_pair(entry, 1L)) << name;
        EXPECT_EQ(own[1].second, 3) << name;
        EXPECT_EQ(own[2].second, 3) << name;
        EXPECT_LT(own[0].first, own[1].first) << name;
        EXPECT_LT(own[1].first, own[2].first) << name;
    }
}

// The back panel under a sloped ceiling.
struct BackPanelCase {
    const char* name;
    long type;
    long low;
    double l1, l2, l3, l4;
    double cut;
};

void PrintTo(const BackPanelCase& c, std::ostream* os) { *os << c.name; }

class BackPanel : public Carcass, public ::testing::WithParamInterface<BackPanelCase> {};

TEST_P(BackPanel, PublishesItsHeightAndBuildsToIt) {
    const BackPanelCase& c = GetParam();
    CPO_ZR* panel = Prepared(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, "RW");
    panel->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 50, true);
    panel->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 30, true);
    RoofForAll(c.type, c.low, c.l1, c.l2, c.l3, c.l4);
    FinishCatalogue();
    panel->Run();
    EXPECT_EQ(Cut(panel), c.cut);
    EXPECT_EQ(At(panel, AUFRUF_BG_STANDARD)->GetDimZ(), c.cut);
    const platform::ContactBox* box = ContactBox(panel, CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box[3], 16);
    EXPECT_EQ(box->box[4], 580);
    EXPECT_EQ(box->box[5], c.cut);
    EXPECT_TRUE(box->flag);
    EXPECT_TRUE(panel->GetRedBoxEntries().empty());
    EXPECT_FALSE(panel->HasLong(VAR_ZR_ROOF_TYP_L));
    EXPECT_FALSE(panel->IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG));
}

INSTANTIATE_TEST_SUITE_P(Cases, BackPanel,
                         ::testing::Values(
                             // dmin = 30.
                             BackPanelCase{"Back", 1, 4, 0, 0, 0, 400, 1815},
                             BackPanelCase{"Front", 1, 1, 0, 0, 500, 0, 1730},
                             BackPanelCase{"Left", 1, 2, 300, 0, 0, 0, 1930},
                             BackPanelCase{"Right", 1, 8, 0, 250, 0, 0, 1980},
                             // Each bit overwrites the one before: 8 decides over 1.
                             BackPanelCase{"FrontAndRight", 1, 9, 0, 250, 500, 0, 1980},
                             BackPanelCase{"Rounded", 1, 4, 0, 0, 0, 400.4, 1815},
                             BackPanelCase{"OtherRoofType", 2, 4, 0, 0, 0, 400, 2200},
                             BackPanelCase{"NoLowPoint", 1, 0, 0, 0, 0, 400, 2200},
                             // A roof that leaves no height to stand in does not cut the panel.
                             BackPanelCase{"NothingLeft", 1, 4, 0, 0, 0, 2300, 2200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carcass, ABackPanelOutFromUnderTheRoofDropsItsLastHeight) {
    CPO_ZR* panel = Prepared(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, "RW");
    FinishCatalogue();
    panel->Run();
    EXPECT_FALSE(panel->HasLocalFeature(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D));
    EXPECT_EQ(At(panel, AUFRUF_BG_STANDARD)->GetDimZ(), 2200);

    RoofForAll(1, 4, 0, 0, 0, 400);
    panel->Run();
    EXPECT_EQ(Cut(panel), 1800);
    platform::TestHooks::Get().scriptedRoofAll.reset();
    panel->Run();
    // Not under the roof: the assembly stands full height and the height of the earlier cut
    // is gone.
    EXPECT_EQ(At(panel, AUFRUF_BG_STANDARD)->GetDimZ(), 2200);
    EXPECT_FALSE(panel->HasLocalFeature(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D));
}

// The roof distances: the panel's, each module's above it, then a function wardrobe's.
TEST_F(Carcass, TheRoofDistancesOfTheLastSourceHold) {
    struct Case {
        std::string ct;
        bool module;
        double cut;
    };
    // Panel (50, 30) -> 15; module (70, 40) -> 20; wardrobe (90, 20) -> 10. Bit 4, l4 = 400.
    for (const Case& c :
         {Case{"", false, 1815}, Case{"", true, 1820}, Case{"ct_schra_ga_2dt", true, 1810},
          Case{"ct_schra_ga_1dt", false, 1810}, Case{"ct_schra_dt", true, 1820}}) {
        po = Owner("MEVR");
        po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, c.ct);
        po->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 90, true);
        po->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 20, true);
        CPO_ZR* parent = Platform(po, 10, 0);
        if (c.module) {
            parent = Module(parent, 33);
            parent->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 70, true);
            parent->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 40, true);
        }
        CPO_ZR* panel = Part(parent, CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND);
        panel->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 50, true);
        panel->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 30, true);
        RoofForAll(1, 4, 0, 0, 0, 400);
        FinishCatalogue();
        panel->Run();
        EXPECT_EQ(Cut(panel), c.cut) << c.ct << " " << c.module;
    }
}

// The roof test is the platform's side-and-back test, with the larger of the two distances.
TEST_F(Carcass, TheBackPanelAsksTheSideAndBackRoofTest) {
    CPO_ZR* panel = Prepared(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, "RW");
    panel->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, 50, true);
    FinishCatalogue();
    platform::TestHooks::Get().callLog = true;
    panel->Run();
    EXPECT_EQ(Calls("ClRoofTools::RoofWithRoofIntersection_SeitlichHinten").size(), 1u);
    EXPECT_TRUE(Calls("CZrMc::RoofWithRoofIntersection").empty());
}

TEST_F(Carcass, ABackPanelWithoutAnAssemblyNameStillHasItsContactBox) {
    CPO_ZR* panel = Prepared(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, "");
    RoofForAll(1, 4, 0, 0, 0, 400);
    FinishCatalogue();
    panel->Run();
    EXPECT_EQ(At(panel, AUFRUF_BG_STANDARD), nullptr);
    ASSERT_NE(ContactBox(panel, CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND), nullptr);
    EXPECT_EQ(ContactBox(panel, CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND)->box[5], 1800);
    EXPECT_TRUE(panel->ChildRunRequested());
}

// The middle side: accessories may not be fixed to the middle sides behind the meeting doors.
struct MiddleSideCase {
    long doors;
    long modules;
    long index; // -1: not below a module
    bool flag;
};

void PrintTo(const MiddleSideCase& c, std::ostream* os) {
    *os << c.doors << " doors, " << c.modules << " modules, index " << c.index;
}

class MiddleSide : public Carcass, public ::testing::WithParamInterface<MiddleSideCase> {};

TEST_P(MiddleSide, FlagsWhereAccessoriesMayNotBeFixed) {
    const MiddleSideCase& c = GetParam();
    po = Owner("MEVR");
    po->AddLong(VAR_BRAKVEL_STS_TUER_ANZAHL_L, c.doors, true);
    po->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, c.modules, true);
    CPO_ZR* parent = Platform(po, 10, 0);
    if (c.index >= 0) {
        parent = Module(parent, 33);
        parent->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, c.index, true);
    }
    CPO_ZR* side = Part(parent, CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI);
    side->AddString(VAR_ZR_TEIL_BG_S, "MS", true);
    // A flag of an earlier recompute goes unless the condition holds now.
    side->F_SL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, 1);
    FinishCatalogue();
    side->Run();
    EXPECT_EQ(side->HasLocalFeature(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L), c.flag);
    if (c.flag) {
        EXPECT_EQ(side->F_GL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, 0), 1);
    }
    const platform::ContactBox* box = ContactBox(side, CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box[5], side->GetDimZ());
    EXPECT_FALSE(box->flag);
    EXPECT_EQ(Assembly(side, AUFRUF_BG_STANDARD), "MS");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MiddleSide,
    ::testing::Values(MiddleSideCase{2, 4, 2, true}, MiddleSideCase{4, 4, 1, true},
                      MiddleSideCase{4, 4, 3, true}, MiddleSideCase{2, 4, 3, false},
                      MiddleSideCase{4, 4, 2, false}, MiddleSideCase{2, 3, 2, false},
                      MiddleSideCase{2, 4, -1, false}, MiddleSideCase{-1, -1, -1, false}));

// With nested modules the farther one's index is the last in the search list.
TEST_F(Carcass, TheFartherModulesIndexDecides) {
    po = Owner("MEVR");
    po->AddLong(VAR_BRAKVEL_STS_TUER_ANZAHL_L, 2, true);
    po->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, 4, true);
    CPO_ZR* outer = Module(Platform(po, 10, 0), 33);
    outer->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, 2, true);
    CPO_ZR* inner = Module(outer, 34);
    inner->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, 3, true);
    CPO_ZR* side = Part(inner, CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI);
    FinishCatalogue();
    side->Run();
    EXPECT_EQ(side->F_GL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, 0), 1);
}

// The interior fittings find the back panel and the middle sides through their contact boxes.
TEST_F(Carcass, TheContactBoxesAreFoundByTouchQueries) {
    po = Owner("MEVR");
    CPO_ZR* carcass = Platform(po, 10, 0);
    CPO_ZR* panel = Part(carcass, CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, 1, 0);
    panel->SetDim(1000, 16, 2200);
    panel->SetPos(0, 584, 0);
    CPO_ZR* side = Part(carcass, CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, 2, 0);
    side->SetDim(16, 580, 2200);
    side->SetPos(492, 0, 0);
    FinishCatalogue();
    panel->Run();
    side->Run();

    CPO_ZR* probe = Generic(7000, 2000, 10, 10, 10);
    double hit[3] = {0, 0, 0};
    const double start[3] = {-1700, -1000, 1000};
    const double ahead[3] = {0, 1, 0};
    scene.mc().TouchInfoSetFilter(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, 0L);
    double length = 5000;
    EXPECT_EQ(
        scene.mc().TouchInfoGetIntersectionLineWithPoly(probe, start, ahead, hit, length, 1, ""),
        panel);
    const double across[3] = {1, 0, 0};
    const double besideStart[3] = {-2500, 300, 1000};
    scene.mc().TouchInfoSetFilter(CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, 0L);
    length = 5000;
    EXPECT_EQ(scene.mc().TouchInfoGetIntersectionLineWithPoly(probe, besideStart, across, hit,
                                                              length, 1, ""),
              side);
}

} // namespace
} // namespace wardrobetest

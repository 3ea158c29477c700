// The side panels and sliding fronts of a sliding-door wardrobe: their assemblies, what they
// report to the wardrobe (in a planning group too), and what they do without a wardrobe or without
// their assembly call.
#include "sts_scene.h"

#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "modular_wardrobes/BrakvelModularSlidingDoorCodes.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace modultest {
namespace {

using namespace brakvel_da;

// The child slot where each part's assembly call is expected. The tests read the assembly there,
// and NoChildAt takes it away.
const ChildSlot kCall = AUFRUF_BG_STANDARD;

// The wardrobe here is a bare object under article STS240. The front tests key their finish rows
// by that article, so the fronts find their set-off finish through it.
class StsParts : public ModuleScene {
protected:
    void SetUp() override {
        ModuleScene::SetUp();
        w = Wardrobe("TONQ", "ct_schra_sts", 0, 2400, 650, 2200);
        w->AddString(VAR_ZR_ARTIKELNR_S, "STS240", true);
    }
    // A part of classId with part name teil below an assembly call of the wardrobe (or of a
    // plain object when parent is given).
    CPO_ZR* Part(long classId, const std::string& teil, double dy, CPO_ZR* parent = nullptr) {
        // The slot is pre-incremented from 10, so each part gets its own call at 11, 12, and so
        // on, and parts of one test never share a call. The call is dy deep, which becomes the
        // depth the panel reports.
        CPO_ZR* call =
            scene.child(parent ? parent : w, ++slot, 0, CLASSID_ZR_BG_AUFRUF).dim(19, dy, 2200);
        // The library part sits at (1, 0) of the call and has the call's size.
        CPO_ZR* p = Library(call, classId, 1, 0, 19, dy, 2200);
        // The part name decides what the part reports. For a front, it is also the name of the
        // range table its graphic name is looked up in.
        p->AddString(VAR_ZR_TEIL_BG_S, teil, true);
        return p;
    }
    // A single range2 row with sequence 1. The table is looked up by name, and value is what the
    // part receives from it.
    void Range(const std::string& table, const std::string& value) {
        scene.row("range2", {{"programme", ""},
                             {"name", table},
                             {"seq", "1"},
                             {"a_min", "0"},
                             {"a_max", "1000"}, // widths: the parts are far higher
                             {"b_min", ""},
                             {"b_max", ""},
                             {"value", value}});
    }

    CPO_ZR* w = nullptr;
    long slot = 10;
};

TEST_F(StsParts, TheLeftPanelReportsAsLeftEveryOtherAsRight) {
    struct Case {
        const char* teil;
        bool left;
    };
    // Only the exact name "_sts_seite_li" counts as left. The same name without the underscore,
    // the right name and the empty name all write the right-side variables.
    const Case cases[] = {
        {"_sts_seite_li", true}, {"sts_seite_li", false}, {"_sts_seite_re", false}, {"", false}};
    double depth = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teil);
        // The depths are 610, 620, 630 and 640, so each case's write can be told apart from the
        // one before it.
        depth += 10;
        CPO_ZR* s = Part(CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, c.teil, depth);
        s->Run();
        const long bg = c.left ? VAR_BRAKVEL_STS_SEITE_LI_BG_S : VAR_BRAKVEL_STS_SEITE_RE_BG_S;
        const long t = c.left ? VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D : VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D;
        // The right-side variables are overwritten case by case, so each check sees the current
        // case's name and depth.
        EXPECT_EQ(w->GetStringLocal(bg, "?"), c.teil);
        EXPECT_EQ(w->GetDoubleLocal(t, 0), depth);
        // An empty part name places no assembly at the call, yet its name and depth still reach
        // the wardrobe, and a child run is still requested.
        if (*c.teil) {
            EXPECT_EQ(Assembly(s, kCall), c.teil);
            EXPECT_EQ(At(s, kCall)->GetDimY(), depth);
        } else {
            EXPECT_EQ(At(s, kCall), nullptr);
        }
        EXPECT_TRUE(s->ChildRunRequested());
    }
    // The left panel's values stay from the first case.
    EXPECT_EQ(w->GetDoubleLocal(VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D, 0), 610);
}

TEST_F(StsParts, APanelWithoutItsAssemblyCallOrWithoutWardrobeWritesNothingThere) {
    CPO_ZR* s = Part(CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, "_sts_seite_li", 610);
    // With the call gone, the panel stops before its report, and it requests no child run either.
    NoChildAt(s, kCall);
    s->Run();
    EXPECT_FALSE(w->HasString(VAR_BRAKVEL_STS_SEITE_LI_BG_S));
    EXPECT_FALSE(s->ChildRunRequested());

    // The parent is a plain object 9100, so no wardrobe lies above the part. The assembly is still
    // placed and the child run requested, but nothing reaches w.
    CPO_ZR* alone = Part(CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, "_sts_seite_li", 610,
                         scene.addGeneric(9100, false));
    alone->Run();
    EXPECT_EQ(Assembly(alone, kCall), "_sts_seite_li");
    EXPECT_FALSE(w->HasString(VAR_BRAKVEL_STS_SEITE_LI_BG_S));
    EXPECT_TRUE(alone->ChildRunRequested());
}

TEST_F(StsParts, AFrontReportsItsSetOffFinishAndNamesItsGraphic) {
    // The catalogue value is keyed by the wardrobe's article STS240, under the selection for the
    // front set-off finish.
    scene.ctp(CTP_BRAKVEL_BG_AUSF_STS_FRONT_S, "STS240", "AusfFrontAbsetzung", "alu");
    Range("sts_front_glas", "grafik_glas");
    CPO_ZR* f = Part(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, "sts_front_glas", 30);
    f->Run();

    EXPECT_EQ(Assembly(f, kCall), "sts_front_glas");
    EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S, ""), "alu");
    EXPECT_EQ(f->F_GS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, "", 0, false, false), "grafik_glas");
    // The front leaves exactly one contact box, keyed by its own class id.
    ASSERT_EQ(f->GetContactBoxes().size(), 1u);
    EXPECT_EQ(f->GetContactBoxes().front().key, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS);
    EXPECT_TRUE(f->ChildRunRequested());
}

TEST_F(StsParts, AFrontWithoutCatalogueValuesKeepsTheOldFinishAndDropsItsGraphicName) {
    // There is no catalogue row and no range table, so the existing finish "alt" must survive. The
    // graphic name "old" set before the run must be removed.
    w->AddString(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S, "alt", true);
    CPO_ZR* f = Part(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, "sts_front_holz", 30);
    f->F_SS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, "old");
    f->Run();
    EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S, ""), "alt");
    EXPECT_FALSE(f->HasLocalFeature(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S));
}

TEST_F(StsParts, AFrontWithoutItsAssemblyCallStopsWithoutWardrobeSkipsOnlyTheReport) {
    scene.ctp(CTP_BRAKVEL_BG_AUSF_STS_FRONT_S, "STS240", "AusfFrontAbsetzung", "alu");
    // A second row, keyed by an empty article. Even so, the lone front below writes no finish into
    // w.
    scene.ctp(CTP_BRAKVEL_BG_AUSF_STS_FRONT_S, "", "AusfFrontAbsetzung", "ohne-artikel");
    Range("sts_front_glas", "grafik_glas");
    CPO_ZR* f = Part(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, "sts_front_glas", 30);
    // Without the call, the front writes no finish and requests no child run.
    NoChildAt(f, kCall);
    f->Run();
    EXPECT_FALSE(w->HasString(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S));
    EXPECT_FALSE(f->ChildRunRequested());

    CPO_ZR* alone = Part(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, "sts_front_glas", 30,
                         scene.addGeneric(9100, false));
    // The lone front still gets its graphic name and a child run; only the report to a wardrobe is
    // skipped.
    alone->Run();
    EXPECT_FALSE(w->HasString(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S));
    EXPECT_EQ(alone->F_GS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, "", 0, false, false), "grafik_glas");
    EXPECT_TRUE(alone->ChildRunRequested());
}

// Two wardrobes of one planning group, built by the host: the parts the catalogue expands their
// side and front assemblies into report to their own wardrobe, never to the group.
class StsPartsInAGroup : public StsScene {};

// Of different depths and articles, each takes its glass top's depth from its own side panels
// and its set-off finish by its own article, not by the group's.
TEST_F(StsPartsInAGroup, EachWardrobeHearsFromItsOwnPanelsAndFronts) {
    // Each side assembly expands into one panel as deep as its call, so each panel reports its
    // wardrobe's own depth.
    OnePartAssembly(BG_STS_SEITE_LI, CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, TEIL_STS_SEITE_LI);
    OnePartAssembly(BG_STS_SEITE_RE, CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, "_sts_seite_re");
    // This is the front division that each wardrobe names at 168.
    OnePartAssembly("fa_1sts", CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, "_sts_front");
    struct Member {
        const char* article;
        double depth;
        const char* setOff;
        CPO_ZR* w;
    };
    // The two members differ in article, depth and set-off finish, so a value taken from the wrong
    // wardrobe or from the group would show.
    Member members[] = {{"STS-A", 600, "alu", nullptr}, {"STS-B", 650, "schwarz", nullptr}};
    CPO_ZR* group = scene.addGeneric(CLASSID_ZR_PLANUNGSGRUPPE, true)
                        .dim(3600, 700, 2300)
                        .str(VAR_ZR_ARTIKELNR_S, "VZ-2");
    // The group's own row holds "gruppe". No member may end up with it.
    scene.ctp(CTP_BRAKVEL_BG_AUSF_STS_FRONT_S, "VZ-2", SEL_AUSF_FRONT_ABSETZUNG, "gruppe");
    double x = 0;
    for (Member& m : members) {
        scene.ctp(CTP_BRAKVEL_BG_AUSF_STS_FRONT_S, m.article, SEL_AUSF_FRONT_ABSETZUNG, m.setOff);
        // Each member is 1800 wide, placed at x = 0 and x = 1800 inside the group.
        m.w = Sts("TONQ", CT_SCHRA_STS, 1800, x, group);
        // This replaces the 650 depth that Sts set, giving depths of 600 and 650.
        m.w->SetDim(1800, m.depth, 2200);
        m.w->AddString(VAR_ZR_ARTIKELNR_S, m.article, true);
        m.w->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "fa_1sts");
        // The left glass top is placed so that its depth can be checked against the panels at 183.
        m.w->AddString(VAR_BRAKVEL_STS_AUFLAGE_LI_S, "glasauflage_li", true);
        x += 1800;
    }
    scene.pass(2); // the parts report in the first pass, the wardrobe reads them in the second

    for (const Member& m : members) {
        SCOPED_TRACE(m.article);
        EXPECT_EQ(m.w->GetStringLocal(VAR_BRAKVEL_STS_SEITE_LI_BG_S, ""), TEIL_STS_SEITE_LI);
        EXPECT_EQ(m.w->GetStringLocal(VAR_BRAKVEL_STS_SEITE_RE_BG_S, ""), "_sts_seite_re");
        EXPECT_EQ(m.w->GetDoubleLocal(VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D, 0), m.depth);
        EXPECT_EQ(m.w->GetDoubleLocal(VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D, 0), m.depth);
        EXPECT_EQ(m.w->GetStringLocal(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S, ""), m.setOff);
        const CPO_ZR* top = At(m.w, AUFRUF_BG_AUFLAGE_LI);
        ASSERT_NE(top, nullptr);
        // The top takes the member's own panel depth: 600 for STS-A and 650 for STS-B.
        EXPECT_EQ(top->GetDimY(), m.depth);
    }
    // The group gets none of the part reports.
    for (long v : {VAR_BRAKVEL_STS_SEITE_LI_BG_S, VAR_BRAKVEL_STS_SEITE_RE_BG_S,
                   VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S})
        EXPECT_FALSE(group->HasString(v)) << v;
    for (long v : {VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D, VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D})
        EXPECT_FALSE(group->HasDouble(v)) << v;
}

} // namespace
} // namespace modultest

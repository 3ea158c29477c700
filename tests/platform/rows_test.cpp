// Rows: range-in lists and their groups, the row tools of ClTools, the align-table and row
// placements of dropped objects, and the controller's range-in ids and line styles.
#include "rows_scene.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CRangeInList.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrPendingDeletes.h"
#include "ZrSceneLib/ZrTables.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace rows_test {
namespace {

constexpr long kWardrobe = 8300130;
// This list id is the one the drop placements register into, and the one most range-in tests use.
const std::string kRowId = "GA_RANGEIN_ID_BRAKVEL";

class RowsTest : public RowScene {
protected:
    // n wardrobes of width w in a row turned by rotZ from origin (x, y), gap[i] between
    // wardrobe i and i + 1 (negative: overlap).
    std::vector<CPO_ZR*> Row(double rotZ, const std::vector<double>& gaps, double w = 500,
                             double x = 0, double y = 0) {
        // s is the distance of wardrobe i's origin along the row. With gaps {0, 0.5} and w = 500,
        // the origins lie at s = 0, 500 and 1000.5. The row has gaps.size() + 1 wardrobes.
        std::vector<CPO_ZR*> row;
        double s = 0;
        for (size_t i = 0; i <= gaps.size(); ++i) {
            row.push_back(
                Place(kWardrobe, w, 600, 2200, x + s * Cos(rotZ), y + s * Sin(rotZ), rotZ));
            if (i < gaps.size())
                s += w + gaps[i];
        }
        return row;
    }

    // The groups of list id as indices into objs; each group in its list order, the groups
    // ordered by their smallest index.
    std::vector<std::vector<int>> Groups(const std::string& id, const std::vector<CPO_ZR*>& objs) {
        // A missing list gives no groups. A GUID that isn't in objs is skipped, and each group
        // keeps its list order.
        std::vector<std::vector<int>> out;
        CRangeInList* list = mc.GetRangeInList(id);
        if (!list)
            return out;
        for (const auto& g : list->GetGroups()) {
            std::vector<int> idx;
            for (const auto& guid : g)
                for (size_t i = 0; i < objs.size(); ++i)
                    if (objs[i]->GetGUID() == guid)
                        idx.push_back(static_cast<int>(i));
            out.push_back(idx);
        }
        // Ordering groups by their smallest index makes the comparison independent of the order
        // the list holds its groups in, while the order inside each group is left as the list gave
        // it.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
        });
        return out;
    }

    // GA_SetAlignByDrop reads both the drop state and the drop side from the global temp
    // variables, so the two must be set together before each placement.
    static void Drop(CZrMcHost& mc, CPO_ZR* obj, CPO_ZR* hit, long side) {
        mc.SetDropState(obj, hit, CZrPoint());
        GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, side);
    }

    // This is the unit vector from P1 to P2 in world coordinates, the object's own x axis.
    // Comparing it checks that two objects face the same way.
    static CZrPoint Direction(const CPO_ZR* o) {
        CZrPoint a = o->GetP1w(), b = o->GetP2w();
        double len = CZrMath3D::Distance(a, b);
        return {(b.x() - a.x()) / len, (b.y() - a.y()) / len, (b.z() - a.z()) / len};
    }
};

// ---- range-in groups

struct GroupCase {
    const char* name;
    double rotZ;
    std::vector<double> gaps;
    // The same tolerance is used for x and for y.
    double tol;
    std::vector<std::vector<int>> groups; // in row order after SortByGroup
};

// Worked cases. Gaps 0.5 and 1.5 with tolerance 1.0 join 0 with 1 and split off 2. With tolerance
// 0.1, a gap of exactly 0.1 still joins, but 0.2 splits. Turned by 180, the wardrobes stand at x =
// 1000, 500 and 0, so world x orders them 2, 1, 0. Turned by 90 they share x, and y orders them 0,
// 1, 2.
TEST_F(RowsTest, RangeInGroupsAreTouchingSetsOrderedAlongTheRow) {
    const GroupCase cases[] = {
        {"flush row", 0, {0, 0}, 0.1, {{0, 1, 2}}},
        {"gaps within the tolerance", 0, {0.5, 1.0}, 1.0, {{0, 1, 2}}},
        {"a gap beyond the tolerance splits", 0, {0.5, 1.5}, 1.0, {{0, 1}, {2}}},
        {"the library's 0.1 mm tolerance", 0, {0.1, 0.2}, 0.1, {{0, 1}, {2}}},
        {"overlap joins", 0, {-20, 0}, 0.1, {{0, 1, 2}}},
        {"row turned by 30 degrees", 30, {0, 0.5}, 1.0, {{0, 1, 2}}},
        {"turned row with a gap", 30, {0, 5}, 1.0, {{0, 1}, {2}}},
        {"row along y: equal x, then by y", 90, {1.0, 0}, 1.0, {{0, 1, 2}}},
        {"by world x, whatever the row's own direction", 180, {0, 0}, 1.0, {{2, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CPO_ZR*> row = Row(c.rotZ, c.gaps, 500, 1000, 2000);
        // Registered out of row order: the order must come from SortByGroup.
        for (int i : {2, 0, 1})
            ASSERT_TRUE(mc.RangeInRegister(row[i], c.name, c.tol, c.tol));
        CRangeInList* list = mc.GetRangeInList(c.name);
        ASSERT_NE(list, nullptr);
        // Groups exist only after RangeInCreate, and SortByGroup must follow it for the row order
        // to hold.
        list->RangeInCreate();
        list->SortByGroup();
        EXPECT_EQ(Groups(c.name, row), c.groups);
        for (CPO_ZR* o : row)
            platform::DestroyObject(mc.RemoveTopLevel(o));
    }
}

TEST_F(RowsTest, TolerancesApplyPerAxisAndTheLargerOfTwoMembersCounts) {
    struct Case {
        const char* name;
        // Each tolerance array holds the x tolerance, then the y tolerance, of that member.
        double dx, dy; // placement of b relative to a's far corner
        double tolA[2], tolB[2];
        bool joined;
    } cases[] = {
        {"gap in x, one member tolerant enough", 0.5, 0, {1.0, 1.0}, {0.1, 0.1}, true},
        {"gap in x, neither tolerant enough", 0.5, 0, {0.1, 1.0}, {0.1, 1.0}, false},
        {"gap in y behind, y tolerance", 0, 0.5, {0.1, 1.0}, {0.1, 0.1}, true},
        {"gap in y behind, only x tolerance", 0, 0.5, {1.0, 0.1}, {1.0, 0.1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_ZR* a = Place(kWardrobe, 500, 600, 2200);
        // Beside a (gap dx), or behind it (gap dy).
        CPO_ZR* b = c.dy > 0 ? Place(kWardrobe, 500, 600, 2200, 0, 600 + c.dy)
                             : Place(kWardrobe, 500, 600, 2200, 500 + c.dx, 0);
        // The gap counts as joined when it is within the larger of the two members' tolerances on
        // that axis. A 0.5 gap in x joins through a's 1.0, but a 0.5 gap in y stays split when
        // both y tolerances are 0.1, even with x tolerances of 1.0.
        mc.RangeInRegister(a, c.name, c.tolA[0], c.tolA[1]);
        mc.RangeInRegister(b, c.name, c.tolB[0], c.tolB[1]);
        mc.GetRangeInList(c.name)->RangeInCreate();
        EXPECT_EQ(mc.GetRangeInList(c.name)->GetGroups().size(), c.joined ? 1u : 2u);
        platform::DestroyObject(mc.RemoveTopLevel(a));
        platform::DestroyObject(mc.RemoveTopLevel(b));
    }
}

// Groups are a snapshot taken at RangeInCreate. Members registered afterwards belong to no group
// until the next RangeInCreate.
TEST_F(RowsTest, GroupsChangeOnlyWithRangeInCreateAndLoseDeletedMembers) {
    std::vector<CPO_ZR*> row = Row(0, {0, 0});
    mc.RangeInRegister(row[0], kRowId, 1, 1);
    mc.RangeInRegister(row[1], kRowId, 1, 1);
    CRangeInList* list = mc.GetRangeInList(kRowId);
    CSearchLOList members;
    list->GetMembersOfMasterGroup(row[0], members);
    EXPECT_EQ(members.GetLOCount(), 0) << "no groups before RangeInCreate";

    list->RangeInCreate();
    mc.RangeInRegister(row[2], kRowId, 1, 1);
    list->GetMembersOfMasterGroup(row[2], members);
    EXPECT_EQ(members.GetLOCount(), 0) << "registered after the last RangeInCreate";
    list->RangeInCreate();
    list->GetMembersOfMasterGroup(row[2], members);
    ASSERT_EQ(members.GetLOCount(), 3);
    EXPECT_EQ(members.GetLOViaGuid(0), row[0]);

    // Registering again keeps the place; a deleted middle wardrobe splits the row.
    mc.RangeInRegister(row[0], kRowId, 2, 2);
    // Registering again updates the tolerance in place, so the member stays first.
    EXPECT_EQ(list->GetMembers().front().tolX, 2);
    platform::DestroyObject(mc.RemoveTopLevel(row[1]));
    // With the middle one gone, the remaining two are 500 apart, far beyond tolerance 1, so each
    // forms its own group.
    list->RangeInCreate();
    EXPECT_EQ(list->GetMembers().size(), 2u);
    EXPECT_EQ(list->GetGroups().size(), 2u);
    // A member removed by VzDelete counts as gone at once.
    GetClTools()->VzDelete(row[2], "", 0, false, false);
    list->RangeInCreate();
    EXPECT_EQ(list->GetMembers().size(), 1u);
    platform::PendingVzDeletes().clear(); // the scene still owns it
}

// With gaps {0, 0, 50}, the origins are at 0, 500, 1000 and 1550. The last gap of 50 exceeds
// tolerance 0.1, so row[3] forms a group of its own.
TEST_F(RowsTest, MemberGuidListsHoldTheGroupInRowOrder) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    std::vector<CPO_ZR*> row = Row(0, {0, 0, 50}); // the fourth stands apart
    for (int i : {3, 1, 2, 0})
        EXPECT_TRUE(
            GetClTools()->GA_SetNewRangeInInstanz(row[i], false, "caller", 12, kRowId, 0.1, 0.1));
    CZrVectorString guids;
    guids.Add("stale entry");
    // The call returns the group size, 3, and replaces the list's old content, so the stale entry
    // is gone.
    EXPECT_EQ(GetClTools()->GA_SetRangeIn_MemberGuids_InGuidListe(row[1], guids, 2, kRowId, true,
                                                                  "caller", 13, "DT", 0),
              3);
    EXPECT_EQ(guids.data(),
              (std::vector<std::string>{row[0]->GetGUID(), row[1]->GetGUID(), row[2]->GetGUID()}));
    GetClTools()->GA_SetRangeIn_MemberGuids_InGuidListe(row[3], guids, 2, kRowId, true, "caller",
                                                        13, "DT", 0);
    EXPECT_EQ(guids.data(), std::vector<std::string>{row[3]->GetGUID()});
    // An id with no list leaves the guid list empty.
    GetClTools()->GA_SetRangeIn_MemberGuids_InGuidListe(row[0], guids, 2, "GA_RANGEIN_ID_OTHER",
                                                        true, "caller", 13, "DT", 0);
    EXPECT_TRUE(guids.empty());

    EXPECT_FALSE(GetClTools()->GA_SetNewRangeInInstanz(nullptr, false, "c", 1, kRowId, 1, 1));
    EXPECT_FALSE(GetClTools()->GA_SetNewRangeInInstanz(row[0], false, "c", 1, "", 1, 1));
    // The count of six is the four registrations plus the two refused calls. calls[4] is the call
    // with the null object.
    auto calls = hooks.CallsOf("ClTools::GA_SetNewRangeInInstanz");
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{row[3]->I(false), "false", "caller", "12",
                                                       kRowId, "0.1", "0.1"}));
    EXPECT_EQ(calls[4].result, "false");
    EXPECT_EQ(hooks.CallsOf("ClTools::GA_SetRangeIn_MemberGuids_InGuidListe").size(), 3u);
}

TEST_F(RowsTest, InjectedNullEntriesReachMemberLists) {
    auto& hooks = platform::TestHooks::Get();
    std::vector<CPO_ZR*> row = Row(0, {0});
    mc.RangeInRegister(row[0], kRowId, 1, 1);
    mc.RangeInRegister(row[1], kRowId, 1, 1);
    CRangeInList* list = mc.GetRangeInList(kRowId);
    list->RangeInCreate();

    // nullEntryAt puts a null entry at that index. Two members then read back as three entries,
    // with the null one at index 1.
    hooks.nullEntryAt = 1;
    CSearchLOList members;
    list->GetMembersOfMasterGroup(row[0], members);
    ASSERT_EQ(members.GetLOCount(), 3);
    EXPECT_EQ(members.GetLOViaGuid(0), row[0]);
    EXPECT_EQ(members.GetLO(1), nullptr);
    EXPECT_EQ(members.GetLOViaGuid(1), nullptr);
    EXPECT_EQ(members.GetLOViaGuid(2), row[1]);
    EXPECT_EQ(hooks.nullEntryAt, -1) << "once by default";

    hooks.nullEntryAt = 0;
    CZrVectorString guids;
    GetClTools()->GA_SetRangeIn_MemberGuids_InGuidListe(row[1], guids, 2, kRowId, true, "c", 1, "",
                                                        0);
    // In a guid list, the injected null entry shows up as an empty string.
    EXPECT_EQ(guids.data(), (std::vector<std::string>{"", row[0]->GetGUID(), row[1]->GetGUID()}));
}

TEST_F(RowsTest, RangeInIdsAndLineStylesAreKeptByTheController) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    CPO_ZR* a = Place(kWardrobe, 500, 600, 2200);
    // The id is kept per head data GUID and the last call wins. An empty GUID is refused but is
    // still recorded, which makes three calls.
    EXPECT_TRUE(mc.RangeInSetId(a->GetHeadDataGuid(), "FN_BRAKVEL_RANGEIN_ID_S", "first"));
    EXPECT_TRUE(mc.RangeInSetId(a->GetHeadDataGuid(), "FN_BRAKVEL_RANGEIN_ID_S", kRowId));
    EXPECT_FALSE(mc.RangeInSetId("", "FN_BRAKVEL_RANGEIN_ID_S", kRowId));
    EXPECT_EQ(mc.RangeInGetId(a->GetHeadDataGuid()), kRowId);
    EXPECT_EQ(mc.RangeInGetId("{unknown}"), "");
    EXPECT_EQ(hooks.CallsOf("CZrMc::RangeInSetId").size(), 3u);
    // The id alone registers nothing: lists come from the range-in registration.
    EXPECT_EQ(mc.GetRangeInList(kRowId), nullptr);
    mc.RangeInRegister(a, "B", RANGEIN_ZR_TOLERANZ, RANGEIN_ZR_TOLERANZ);
    mc.RangeInRegister(a, "A", RANGEIN_ZR_TOLERANZ, RANGEIN_ZR_TOLERANZ);
    // The ids come back as "A", "B" although "B" was registered first.
    EXPECT_EQ(mc.RangeInListIdsOf(a), (std::vector<std::string>{"A", "B"}));

    EXPECT_EQ(mc.LineStyleGetLineStyleByName("CONTINUOUS03", "_global"), 1);
    EXPECT_EQ(mc.LineStyleGetLineStyleByName("DASHED", "_global"), 2);
    // "CONTINUOUS03" gives 1 for both the "_global" and "other" scopes.
    EXPECT_EQ(mc.LineStyleGetLineStyleByName("CONTINUOUS03", "other"), 1);
    auto calls = hooks.CallsOf("CZrMc::LineStyleGetLineStyleByName");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].result, "1");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"CONTINUOUS03", "other"}));
}

// ---- row tools

TEST_F(RowsTest, BasicOrAddOnUnitWithoutANeighbourOrByScript) {
    // A wardrobe with no neighbour gets "G", and the probe filter the caller set is the same
    // afterwards. The scripted string then overrides the result with "A", while the first call's
    // recorded result stays "G".
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    CPO_ZR* alone = Place(kWardrobe, 500, 600, 2200);
    alone->AddString(VAR_ZR_GA_TYP_S, "DT", true);
    // The caller's probe filter is its own: the neighbour search leaves it as it was.
    mc.TouchInfoSetFilter(FILTER_ZR_WAENDE, 0L);
    GetClTools()->GA_SetGrundAnbauMitNachbarFindung(alone, "DT", 19.0, 1800.0, 10, 100.0, false);
    EXPECT_EQ(alone->GetStringLocal(VAR_ZR_GRUNDANBAU_S, ""), "G");
    EXPECT_EQ(mc.TouchInfoGetFilter(), std::vector<long>{FILTER_ZR_WAENDE});
    hooks.scriptedStrings["ClTools::GA_SetGrundAnbauMitNachbarFindung"] = "A";
    GetClTools()->GA_SetGrundAnbauMitNachbarFindung(alone, "DT", 19.0, 1800.0, 10, 100.0, false);
    EXPECT_EQ(alone->GetStringLocal(VAR_ZR_GRUNDANBAU_S, ""), "A");
    auto calls = hooks.CallsOf("ClTools::GA_SetGrundAnbauMitNachbarFindung");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].result, "G");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{alone->I(false), "DT", "19", "1800", "10",
                                                       "100", "false"}));
}

// The wardrobe under test has its left edge at x = 1000. A neighbour at 420 ends at 920, an 80 mm
// gap within the 100 mm distance, which gives "A". A neighbour at 380 ends at 880, 120 mm away,
// which gives "G". A different row kind, or a neighbour only on the right, also gives "G".
TEST_F(RowsTest, AddOnUnitNeedsALeftNeighbourOfTheSameRowKindWithinTheDistance) {
    struct Case {
        const char* name;
        double neighbourX; // wardrobe under test stands at x = 1000, width 500
        std::string neighbourKind;
        const char* marker;
    } cases[] = {
        {"touching on the left, same kind", 500, "DT", "A"},
        {"left within 100 mm", 420, "DT", "A"},
        {"left beyond 100 mm", 380, "DT", "G"},
        {"touching on the left, other kind", 500, "FT", "G"},
        {"only on the right", 1500, "DT", "G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_ZR* w = Place(kWardrobe, 500, 600, 2200, 1000);
        CPO_ZR* n = Place(kWardrobe, 500, 600, 2200, c.neighbourX);
        w->AddString(VAR_ZR_GA_TYP_S, "DT", true);
        n->AddString(VAR_ZR_GA_TYP_S, c.neighbourKind, true);
        GetClTools()->GA_SetGrundAnbauMitNachbarFindung(w, "DT", 19.0, 1800.0, 10, 100.0, false);
        EXPECT_EQ(w->GetStringLocal(VAR_ZR_GRUNDANBAU_S, ""), c.marker);
        platform::DestroyObject(mc.RemoveTopLevel(w));
        platform::DestroyObject(mc.RemoveTopLevel(n));
    }
}

// An empty hinge becomes "L" and an existing "R" is kept. The scripted "D" replaces even a set
// hinge.
TEST_F(RowsTest, SingleFrontHingeDefaultsToLeftAndCanBeScripted) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    CPO_ZR* empty = Place(kWardrobe, 500, 600, 2200);
    CPO_ZR* right = Place(kWardrobe, 500, 600, 2200, 500);
    right->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
    GetClTools()->FrontAnschlagWechselEinzelFront(empty, 10);
    GetClTools()->FrontAnschlagWechselEinzelFront(right, 1);
    EXPECT_EQ(empty->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "L");
    EXPECT_EQ(right->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "R");
    hooks.scriptedStrings["ClTools::FrontAnschlagWechselEinzelFront"] = "D";
    GetClTools()->FrontAnschlagWechselEinzelFront(right, 1);
    EXPECT_EQ(right->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "D");
    auto calls = hooks.CallsOf("ClTools::FrontAnschlagWechselEinzelFront");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{right->I(false), "1"}));
}

// GA_Artikelfindung returns an empty string here. Every one of its arguments is recorded in order,
// and numbers are recorded in their shortest text form.
TEST_F(RowsTest, RecordOnlyRowToolsRecordEveryArgument) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    CPO_ZR* w = Place(kWardrobe, 500, 600, 2200);
    GetClTools()->GA_SetDist4VerschiebungUmSeitendicke(w);
    EXPECT_EQ(GetClTools()->GA_Artikelfindung(w, 2, "S", "L", 77, "v1", "v2", "v3", "v4", "v5",
                                              "param", "", -1.5, -2.5, -3.5, -2147483647, -1, false,
                                              1023, -1, -1, -1),
              "");
    EXPECT_EQ(hooks.CallsOf("ClTools::GA_SetDist4VerschiebungUmSeitendicke").size(), 1u);
    auto calls = hooks.CallsOf("ClTools::GA_Artikelfindung");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{w->I(false),   "2",  "S",     "L",    "77",
                                                       "v1",          "v2", "v3",    "v4",   "v5",
                                                       "param",       "",   "-1.5",  "-2.5", "-3.5",
                                                       "-2147483647", "-1", "false", "1023", "-1",
                                                       "-1",          "-1"}));
}

// ---- placements of dropped objects

struct AlignCase {
    const char* name;
    std::string article;
    long hitClass; // 0: no hit object
    std::string table;
    // When dx is 0 or more, the object must land dx along the hit's row; when it is below 0, the
    // object must keep its old placement.
    double dx; // expected row offset; < 0: not placed
};

// An empty article and hit class "0" act as wildcards. The row that fixes both article and hit
// class (dx 40) beats the partial rows, and the all-wildcard row (dx 10) comes last. The ART1
// object finds nothing in VQ20-align, whose only row is for ART9.
TEST_F(RowsTest, AlignTablePlacementTakesTheMostSpecificRowRelativeToTheHit) {
    auto& cat = platform::GetCatalog();
    // Stored with the wildcard first, so the most specific row must win on merit.
    const char* rows[][3] = {
        {"", "0", "10"}, {"ART1", "0", "20"}, {"", "777", "30"}, {"ART1", "777", "40"}};
    for (const auto& r : rows)
        cat.AddRow("align_table", {{"name", "VQ10-align"},
                                   {"article", r[0]},
                                   {"hit_class", r[1]},
                                   {"dx", r[2]},
                                   {"dy", "5"},
                                   {"dz", "0"},
                                   {"rz", "180"}});
    cat.AddRow("align_table",
               {{"name", "VQ20-align"}, {"article", "ART9"}, {"hit_class", "0"}, {"dx", "1"}});
    cat.Finish();
    const AlignCase cases[] = {
        {"article and hit class", "ART1", 777, "VQ10-align", 40},
        {"article, any hit class", "ART1", 5, "VQ10-align", 20},
        {"any article, hit class", "X", 777, "VQ10-align", 30},
        {"any article, any hit class", "X", 5, "VQ10-align", 10},
        {"no hit object", "ART1", 0, "VQ10-align", -1},
        {"no such table", "ART1", 777, "ZZ-align", -1},
        {"no fitting row", "ART1", 777, "VQ20-align", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hit stands at (1000, 500), turned 90, raised to z = 100. The object starts at (7,
        // 8), turned 15, so an unplaced object can be recognised by these values.
        CPO_ZR* hit = c.hitClass ? Place(c.hitClass, 800, 600, 700, 1000, 500, 90) : nullptr;
        if (hit)
            hit->SetPosZ(100);
        CPO_ZR* obj = Place(8300102, 400, 400, 400, 7, 8, 15);
        obj->AddString(VAR_ZR_ARTIKELNR_S, c.article, true);
        mc.SetDropState(obj, hit, CZrPoint());
        double m[4][4];
        // A placement at this drop matrix would show up near 5000, and no expected point is there,
        // so the align table must place the object relative to the hit.
        CZrMath3D::MatTranslation(m, 5000, 5000, 0);
        const bool placed = GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(
            obj, 1, m, ALIGN_ZR_MODUS_STANDARD, c.table, "", "", 0, -1);
        EXPECT_EQ(placed, c.dx >= 0);
        if (c.dx >= 0) {
            // hit (turned 90) x T(dx, 5, 0) x Rz(180): origin at hit + (-5, dx), x axis -y.
            ExpectPoint(obj->GetP1w(), 1000 - 5, 500 + c.dx, 100);
            // The object is 400 long along its x axis, which points along -y, so P2 lies 400 below
            // P1 in y.
            ExpectPoint(obj->GetP2w(), 1000 - 5, 500 + c.dx - 400, 100);
        } else {
            ExpectPoint(obj->GetP1w(), 7, 8, 0);
            EXPECT_DOUBLE_EQ(obj->GetRotZ(), 15);
        }
        mc.ClearDropState();
        platform::DestroyObject(mc.RemoveTopLevel(obj));
        if (hit)
            platform::DestroyObject(mc.RemoveTopLevel(hit));
    }
}

// The hit is turned 30 degrees. Under a parent turned 45, the object must still meet the hit's
// corners in world coordinates and face the same way. Side 0 behaves as side 4, the right side.
TEST_F(RowsTest, RowPlacementPutsTheObjectFlushBesideTheHitWithBacksAligned) {
    struct Case {
        const char* name;
        long side;
        bool right; // obj's P4 on the hit's P3 (else obj's P3 on the hit's P4)
        bool underTurnedParent;
    } cases[] = {
        {"side 4: right of the hit", DROP_ZR_SEITE_RECHTS, true, false},
        {"side 8: left of the hit", DROP_ZR_SEITE_LINKS, false, false},
        {"side 0: as 4", 0, true, false},
        {"side 4 under a turned parent", DROP_ZR_SEITE_RECHTS, true, true},
        {"side 8 under a turned parent", DROP_ZR_SEITE_LINKS, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_ZR* hit = Place(kWardrobe, 800, 600, 2200, 2000, 1000, 30);
        CPO_ZR* parent = c.underTurnedParent ? Place(30012, 0, 0, 0, 100, 200, 45) : nullptr;
        CPO_ZR* obj = parent ? PlaceChild(parent, 1, 500, 400, 2000)
                             : Place(kWardrobe, 500, 400, 2000, -300, -300);
        Drop(mc, obj, hit, c.side);
        double m[4][4];
        CZrMath3D::MatTranslation(m, 9000, 9000, 0);
        // A successful placement also puts the object on the floor (z = 0) and registers it in the
        // row's range-in list.
        ASSERT_TRUE(GetClAlignAndDrop()->GA_SetAlignByDrop(obj, 1, m, 19.0, 16.0, "DT"));
        if (c.right)
            ExpectSamePoint(obj->GetP4w(), hit->GetP3w());
        else
            ExpectSamePoint(obj->GetP3w(), hit->GetP4w());
        ExpectSamePoint(Direction(obj), Direction(hit));
        EXPECT_NEAR(obj->GetP1w().z(), 0, 1e-6);
        EXPECT_TRUE(mc.GetRangeInList(kRowId)->IsRegistered(obj->GetGUID()));
        mc.ClearDropState();
        // Destroying the parent takes the child with it, so a child object is never removed on its
        // own.
        platform::DestroyObject(mc.RemoveTopLevel(parent ? parent : obj));
        platform::DestroyObject(mc.RemoveTopLevel(hit));
    }
}

// With no hit, the first wardrobe lands at m = T(300, 400) x Rz(60): P1 at (300, 400) and a
// rotation of 60. Its list uses the upper-cased manufacturer and the default tolerance
// RANGEIN_ZR_TOLERANZ on both axes.
TEST_F(RowsTest, DroppedWardrobesFormARowInTheManufacturersRangeInList) {
    // The first wardrobe stands free: placed at the drop matrix.
    CPO_ZR* first = Place(kWardrobe, 500, 600, 2200, 7, 7);
    first->AddString(VAR_ZR_HERSTELLER_S, "Brakvel", true);
    Drop(mc, first, nullptr, 0);
    double m[4][4], t[4][4], r[4][4];
    CZrMath3D::MatTranslation(t, 300, 400, 0);
    CZrMath3D::MatRotZ(r, 60);
    CZrMath3D::MatMul(t, r, m);
    ASSERT_TRUE(GetClAlignAndDrop()->GA_SetAlignByDrop(first, 1, m, 19.0, 16.0, "DT"));
    ExpectPoint(first->GetP1w(), 300, 400, 0);
    EXPECT_NEAR(first->GetRotZ(), 60, 1e-9);
    CRangeInList* list = mc.GetRangeInList(kRowId);
    ASSERT_NE(list, nullptr) << "manufacturer upper-cased";
    ASSERT_EQ(list->GetMembers().size(), 1u);
    EXPECT_EQ(list->GetMembers()[0].tolX, RANGEIN_ZR_TOLERANZ);
    EXPECT_EQ(list->GetMembers()[0].tolY, RANGEIN_ZR_TOLERANZ);

    // Two more dropped on it, right and left, then one far away.
    CPO_ZR* right = Place(kWardrobe, 400, 600, 2200);
    CPO_ZR* left = Place(kWardrobe, 600, 500, 2200);
    CPO_ZR* apart = Place(kWardrobe, 600, 500, 2200);
    Drop(mc, right, first, DROP_ZR_SEITE_RECHTS);
    GetClAlignAndDrop()->GA_SetAlignByDrop(right, 1, m, 19.0, 16.0, "DT");
    Drop(mc, left, first, DROP_ZR_SEITE_LINKS);
    GetClAlignAndDrop()->GA_SetAlignByDrop(left, 1, m, 19.0, 16.0, "DT");
    Drop(mc, apart, nullptr, 0);
    CZrMath3D::MatTranslation(m, 5000, 0, 0);
    // The last wardrobe lands at x = 5000, far from the others, so it must not appear in their
    // group.
    GetClAlignAndDrop()->GA_SetAlignByDrop(apart, 1, m, 19.0, 16.0, "DT");

    CZrVectorString guids;
    GetClTools()->GA_SetRangeIn_MemberGuids_InGuidListe(right, guids, 2, kRowId, true, "c", 1, "DT",
                                                        0);
    // The group comes back in row order: left, first, right.
    EXPECT_EQ(guids.data(),
              (std::vector<std::string>{left->GetGUID(), first->GetGUID(), right->GetGUID()}));
}

// A scripted false result leaves the object at (3000, 0) and creates no list. A scripted true
// result from the align table also leaves the position unchanged.
TEST_F(RowsTest, PlacementsAreScriptableRecordedAndCanFail) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    CPO_ZR* hit = Place(kWardrobe, 800, 600, 2200);
    CPO_ZR* obj = Place(kWardrobe, 500, 600, 2200, 3000, 0);
    Drop(mc, obj, hit, DROP_ZR_SEITE_RECHTS);
    double m[4][4];
    CZrMath3D::MatIdentity(m);

    hooks.scriptedResults["CClAlignAndDrop::GA_SetAlignByDrop"] = false;
    EXPECT_FALSE(GetClAlignAndDrop()->GA_SetAlignByDrop(obj, 1, m, 19.0, 16.0, "DT"));
    ExpectPoint(obj->GetP1w(), 3000, 0, 0);
    EXPECT_EQ(mc.GetRangeInList(kRowId), nullptr);
    hooks.scriptedResults["CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable"] = true;
    EXPECT_TRUE(GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(
        obj, 1, m, ALIGN_ZR_MODUS_BB_BETT, "VQ10-align", "", "", 0, -1));
    ExpectPoint(obj->GetP1w(), 3000, 0, 0);

    // The scripted hit object stands in for the drop's.
    CPO_ZR* other = Place(kWardrobe, 800, 600, 2200, 0, 2000);
    hooks.scriptedHit = other;
    // The scripted hit replaces the drop state's hit, so the next real placement puts the object
    // beside the other wardrobe.
    EXPECT_EQ(GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(obj), other);
    hooks.scriptedResults.clear();
    EXPECT_TRUE(GetClAlignAndDrop()->GA_SetAlignByDrop(obj, 1, m, 19.0, 16.0, "DT"));
    ExpectSamePoint(obj->GetP4w(), other->GetP3w());

    auto calls = hooks.CallsOf("CClAlignAndDrop::GA_SetAlignByDrop");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].result, "false");
    // The recorded hit is the scripted object, and side "4" is DROP_ZR_SEITE_RECHTS.
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{obj->I(false), "1", "19", "16", "DT",
                                                       other->I(false), "4"}));
    calls = hooks.CallsOf("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable");
    ASSERT_EQ(calls.size(), 1u);
    // The align-table call was made before any hit was scripted, so it records the drop's own hit,
    // with its mode recorded as "12".
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{obj->I(false), "1", "12", "VQ10-align", hit->I(false)}));
    EXPECT_FALSE(GetClAlignAndDrop()->GA_SetAlignByDrop(nullptr, 1, m, 0, 0, ""));

    // By default ThrowOn raises std::runtime_error. With standard cleared, the ThrowSpec raises
    // platform::NonStandardException instead.
    hooks.ThrowOn("CClAlignAndDrop::GA_SetAlignByDrop");
    EXPECT_THROW(GetClAlignAndDrop()->GA_SetAlignByDrop(obj, 1, m, 19.0, 16.0, "DT"),
                 std::runtime_error);
    platform::ThrowSpec nonStandard;
    nonStandard.standard = false;
    hooks.ThrowOn("CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable", nonStandard);
    EXPECT_THROW(GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(
                     obj, 1, m, ALIGN_ZR_MODUS_STANDARD, "VQ10-align", "", "", 0, -1),
                 platform::NonStandardException);
}

} // namespace
} // namespace rows_test

// Neighbour probes of the scene controller: rays, rectangles with whole-face coverage, volumes,
// the filter, the call log and the lazily rebuilt probe index.
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

using Vec = std::array<double, 3>;

constexpr long KEY_INSERT = 8300113; // a contact-box key as the library registers them
constexpr long KEY_OTHER = 8300141;

class ProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetAll();
        _SetZrMc(&mc);
    }
    void TearDown() override {
        platform::PendingVzDeletes().clear();
        mc.Clear();
        _SetZrMc(nullptr);
    }

    // A generic object placed and sized, top-level or under a parent, named for messages.
    CPO_ZR* Make(const std::string& name, long classId, bool planning, Vec pos, Vec dim,
                 double rotZ = 0.0, CPO_ZR* parent = nullptr) {
        CPO_ZR* o = CZrMc::CreateGenericObject(classId, planning);
        o->SetTypeText(name);
        o->SetDim(dim[0], dim[1], dim[2]);
        o->SetPos(pos[0], pos[1], pos[2]);
        o->SetRot(0, 0, rotZ);
        if (parent)
            parent->AddLO(o, ++m_slot, 0);
        else
            mc.AddTopLevel(o);
        named[name] = o;
        return o;
    }
    CPO_ZR* Planning(const std::string& name, Vec pos, Vec dim, double rotZ = 0.0,
                     CPO_ZR* parent = nullptr) {
        return Make(name, 8300130, true, pos, dim, rotZ, parent);
    }
    // An object that is not a planning object, carrying one contact box over (0, 0, 0)..dim.
    CPO_ZR* WithContactBox(const std::string& name, long key, Vec pos, Vec dim,
                           CPO_ZR* parent = nullptr) {
        CPO_ZR* o = Make(name, 12345, false, pos, dim, 0.0, parent);
        CClPolygonHelper::MakeContactpolyQuader11(o, 0, 0, 0, dim[0], dim[1], dim[2], key,
                                                  QUADER_ZR_SEITEN_MASKE, false, false);
        return o;
    }

    void Filter(const std::vector<long>& keys) {
        mc.TouchInfoFilterReset();
        for (long k : keys)
            mc.TouchInfoFilterAddFilter(k);
    }

    CPO_ZR* Ray(CPO_ZR* caller, Vec start, Vec dir, double& len, Vec& hit) {
        return mc.TouchInfoGetIntersectionLineWithPoly(caller, start.data(), dir.data(), hit.data(),
                                                       len, 1, "");
    }

    long Rect(CPO_ZR* caller, const CZrPoint& p1, const CZrPoint& p2, const CZrPoint& p3) {
        return mc.TouchInfoGetRectangleInfo(caller, p1, p2, p3, 7, nullptr, "");
    }

    CPO_ZR* Contact(long i) {
        long l = 0;
        double a = 0, b = 0, c = 0, d = 0;
        return mc.TouchInfoGetRectangleContactdata(i, nullptr, l, a, b, c, d);
    }

    std::string Name(const CPO_ZR* o) const { return o ? o->GetTypeText() : "none"; }

    CZrMcHost mc;
    std::map<std::string, CPO_ZR*> named;

private:
    long m_slot = 0;
};

// ---- filter

TEST_F(ProbeTest, FilterListStopsAtZeroAndPersistsUntilChanged) {
    EXPECT_TRUE(mc.TouchInfoGetFilter().empty());
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, FILTER_ZR_WAENDE, 0);
    EXPECT_EQ(mc.TouchInfoGetFilter(), (std::vector<long>{10, 20}));
    mc.TouchInfoSetFilter(KEY_INSERT, 0, FILTER_ZR_WAENDE);
    EXPECT_EQ(mc.TouchInfoGetFilter(), (std::vector<long>{KEY_INSERT}));
    // Some callers leave the terminating 0 out: the keys given are still read, nothing more.
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE);
    EXPECT_EQ(mc.TouchInfoGetFilter(), (std::vector<long>{10}));
    mc.TouchInfoFilterAddFilter(KEY_OTHER);
    mc.TouchInfoFilterAddFilter(0);
    EXPECT_EQ(mc.TouchInfoGetFilter(), (std::vector<long>{10, KEY_OTHER}));
    mc.TouchInfoFilterReset();
    EXPECT_TRUE(mc.TouchInfoGetFilter().empty());
}

// ---- rays

// One scene for all ray cases (world x to the right, y to the back, z up):
//   left [-700,-100] | row [0,1000] with children | right [1000,1500] | far [1800,2300]
//   gone [2400,2700] (removed) | turned at x 3000, 30 degrees | a wall behind the row
//   a marker carrying a contact box in front of right, a line container in front of the row,
//   spun (rotated 90 degrees) and north for a probe from rotated coordinates.
class RayTest : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        Planning("left", {-700, 0, 0}, {600, 600, 2000});
        CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
        Planning("inner", {100, 100, 100}, {200, 200, 200}, 0.0, row);
        WithContactBox("part", 8300104, {0, 0, 0}, {1000, 600, 2000}, row);
        Planning("right", {1000, 0, 0}, {500, 600, 2000});
        Planning("far", {1800, 0, 0}, {500, 600, 2000});
        CPO_ZR* gone = Planning("gone", {2400, 0, 0}, {300, 600, 2000});
        GetClTools()->VzDelete(gone, "", 0, false, false);
        Planning("turned", {3000, 0, 0}, {400, 400, 2000}, 30.0);
        // A wall flagged as planning object all the same: walls answer filter 20 only.
        Make("wall", CLASSID_ZR_WAND, true, {-2000, 600, 0}, {5000, 100, 2500});
        WithContactBox("marker", KEY_INSERT, {1000, -500, 0}, {100, 100, 100});
        Make("container", CLASSID_ZR_LINIENCONTAINER, true, {-300, -300, 0}, {200, 200, 200});
        Planning("spun", {5000, 0, 0}, {100, 100, 100}, 90.0);
        Planning("north", {5000, 500, 0}, {100, 100, 100});
    }
};

struct RayCase {
    const char* what;
    const char* caller;
    Vec start; // caller's coordinates
    Vec dir;
    double len;
    std::vector<long> filter;
    const char* expect; // nullptr: nothing hit
    double t;
    Vec hit; // world
};

// clang-format off
const RayCase kRayCases[] = {
    // what, caller, start, direction, length, filter, expected, t, world hit point
    {"nearest box beyond a gap", "right", {500, 300, 1000}, {1, 0, 0}, 1000, {10},
     "far", 300, {1800, 300, 1000}},
    {"direction is normalised", "right", {500, 300, 1000}, {25, 0, 0}, 1000, {10},
     "far", 300, {1800, 300, 1000}},
    {"length cut-off", "right", {500, 300, 1000}, {1, 0, 0}, 299, {10},
     nullptr, 0, {}},
    {"length exactly to the face", "right", {500, 300, 1000}, {1, 0, 0}, 300, {10},
     "far", 300, {1800, 300, 1000}},
    {"touching face at t = 0", "row", {1000, 300, 1000}, {1, 0, 0}, 50, {10},
     "right", 0, {1000, 300, 1000}},
    {"length 0 finds the touching box", "row", {1000, 300, 1000}, {1, 0, 0}, 0, {10},
     "right", 0, {1000, 300, 1000}},
    {"length 0 finds nothing away from boxes", "row", {500, -10, 1000}, {1, 0, 0}, 0, {10},
     nullptr, 0, {}},
    {"start inside a box", "left", {1900, 300, 1000}, {1, 0, 0}, 1000, {10},
     "right", 0, {1200, 300, 1000}},
    {"rotated box met on its oriented face", "row", {2500, 100, 1000}, {1, 0, 0}, 1000, {10},
     "turned", 442.26497308103742, {2942.2649730810374, 100, 1000}},
    {"rotated box missed inside its bounding box", "row", {2810, 540, 1000}, {0, -1, 0}, 100, {10},
     nullptr, 0, {}},
    {"ray from rotated coordinates", "spun", {50, -50, 50}, {1, 0, 0}, 1000, {10},
     "north", 450, {5050, 500, 50}},
    {"zero direction", "row", {1000, 300, 1000}, {0, 0, 0}, 100, {10},
     nullptr, 0, {}},
    {"self never hit", "row", {500, 300, 1000}, {1, 0, 0}, 400, {10},
     nullptr, 0, {}},
    {"self skipped, next box hit", "row", {500, 300, 1000}, {1, 0, 0}, 600, {10},
     "right", 500, {1000, 300, 1000}},
    {"descendants never hit", "row", {0, 200, 200}, {1, 0, 0}, 2000, {10},
     "right", 1000, {1000, 200, 200}},
    {"ancestors never hit", "part", {500, 300, 1000}, {1, 0, 0}, 2000, {10},
     "right", 500, {1000, 300, 1000}},
    {"removed objects never hit", "far", {500, 300, 1000}, {1, 0, 0}, 1000, {10},
     "turned", 526.79491924311228, {2826.7949192431123, 300, 1000}},
    {"contact-box key", "row", {1050, -1000, 50}, {0, 1, 0}, 1000, {KEY_INSERT},
     "marker", 500, {1050, -500, 50}},
    {"contact boxes are not planning objects", "row", {1050, -1000, 50}, {0, 1, 0}, 1000, {10},
     "right", 1000, {1050, 0, 50}},
    {"walls with filter 20", "row", {500, 300, 1000}, {0, 1, 0}, 1000, {20},
     "wall", 300, {500, 600, 1000}},
    {"walls are not filter 10", "row", {500, 300, 1000}, {0, 1, 0}, 1000, {10},
     nullptr, 0, {}},
    {"planning objects before walls", "row", {1250, -300, 1000}, {0, 1, 0}, 2000, {10, 20},
     "right", 300, {1250, 0, 1000}},
    {"walls after planning objects", "row", {1250, -300, 1000}, {0, 1, 0}, 2000, {20},
     "wall", 900, {1250, 600, 1000}},
    {"empty filter behaves as 10", "row", {1050, -1000, 50}, {0, 1, 0}, 1000, {},
     "right", 1000, {1050, 0, 50}},
    {"empty filter ignores walls", "row", {500, 300, 1000}, {0, 1, 0}, 1000, {},
     nullptr, 0, {}},
    {"line containers never hit", "row", {-250, -400, 100}, {0, 1, 0}, 1000, {10},
     "left", 400, {-250, 0, 100}},
};
// clang-format on

TEST_F(RayTest, Cases) {
    for (const RayCase& c : kRayCases) {
        SCOPED_TRACE(c.what);
        Filter(c.filter);
        double len = c.len;
        Vec hit = {-7, -7, -7};
        CPO_ZR* got = Ray(named.at(c.caller), c.start, c.dir, len, hit);
        if (!c.expect) {
            EXPECT_EQ(got, nullptr) << Name(got);
            EXPECT_EQ(len, c.len) << "length unchanged";
            EXPECT_EQ(hit, (Vec{-7, -7, -7})) << "hit point unchanged";
            continue;
        }
        EXPECT_EQ(Name(got), c.expect);
        EXPECT_NEAR(len, c.t, 1e-6);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(hit[k], c.hit[k], 1e-6) << "axis " << k;
    }
}

TEST_F(ProbeTest, RayPrefersTheBoxItGoesIntoAtEqualDistance) {
    // The ray starts on the face shared by two boxes: it leaves one and goes into the other.
    CPO_ZR* caller = Planning("caller", {0, -1000, 0}, {100, 100, 100});
    Planning("behind", {0, 0, 0}, {500, 600, 2000});
    Planning("ahead", {500, 0, 0}, {500, 600, 2000});
    Filter({10});
    double len = 100;
    Vec hit{};
    EXPECT_EQ(Name(Ray(caller, {500, 1300, 1000}, {1, 0, 0}, len, hit)), "ahead");
    len = 100;
    EXPECT_EQ(Name(Ray(caller, {500, 1300, 1000}, {-1, 0, 0}, len, hit)), "behind");
}

TEST_F(ProbeTest, RayWithinTheFaceToleranceHits) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    Planning("right", {1000.0000005, 0, 0}, {500, 600, 2000});
    double len = 0.0;
    Vec hit{};
    EXPECT_EQ(Name(Ray(row, {1000, 300, 1000}, {1, 0, 0}, len, hit)), "right");
    EXPECT_EQ(len, 0.0);
    named["right"]->SetPos(1000.00001, 0, 0);
    len = 0.0;
    EXPECT_EQ(Ray(row, {1000, 300, 1000}, {1, 0, 0}, len, hit), nullptr);
}

TEST_F(ProbeTest, ProbesFollowTheProberWhenItsParentMoves) {
    // The same child probes again after its parent moved, turned or was placed under another.
    CPO_ZR* cabinet = Planning("cabinet", {0, 0, 0}, {1000, 600, 2000});
    CPO_ZR* side = Make("side", 12345, false, {1000, 0, 0}, {19, 600, 2000}, 0.0, cabinet);
    Planning("right", {1500, 0, 0}, {500, 600, 2000});
    Planning("behind", {-200, 1500, 0}, {1400, 500, 2000});
    CPO_ZR* other = Planning("other", {5000, 0, 0}, {1000, 600, 2000});
    const Vec start = {19, 300, 1000}, dir = {1, 0, 0};
    auto probe = [&] {
        double len = 10000;
        Vec hit{};
        CPO_ZR* found = Ray(side, start, dir, len, hit);
        return Name(found) + " at " + std::to_string(std::lround(hit[0])) + "," +
               std::to_string(std::lround(hit[1]));
    };
    EXPECT_EQ(probe(), "right at 1500,300");
    EXPECT_EQ(probe(), "right at 1500,300");
    cabinet->SetPos(200, 0, 0);
    EXPECT_EQ(probe(), "right at 1500,300");
    EXPECT_EQ(Rect(side, side->GetP2(), side->GetP6(), side->GetP3()), 0);
    cabinet->SetRotZ(90);
    EXPECT_EQ(probe(), "behind at -100,1500");
    other->AddLO(side, 1, 0);
    EXPECT_EQ(probe(), "none at 0,0");
}

TEST_F(ProbeTest, HitPointMayBeTheStartArray) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    Planning("far", {1200, 0, 0}, {500, 600, 2000});
    double p[3] = {1000, 300, 1000}, dir[3] = {1, 0, 0}, len = 500;
    EXPECT_EQ(Name(mc.TouchInfoGetIntersectionLineWithPoly(row, p, dir, p, len, 1, "")), "far");
    EXPECT_EQ(len, 200.0);
    EXPECT_EQ(p[0], 1200.0);
}

TEST_F(ProbeTest, AlikeBoxesStackedAtOnePlaceCountEachForItsOwner) {
    // Boxes alike meet a probe alike, but whether each counts still depends on its owner.
    CPO_ZR* first = Planning("first", {0, 0, 0}, {1000, 600, 2000});
    CPO_ZR* second = Planning("second", {0, 0, 0}, {1000, 600, 2000});
    Planning("third", {0, 0, 0}, {1000, 600, 2000});
    WithContactBox("marked", KEY_INSERT, {0, 0, 0}, {1000, 600, 2000});
    Planning("beside", {1000, 0, 0}, {500, 600, 2000});
    const Vec start = {500, 300, 1000}, dir = {1, 0, 0};
    struct Case {
        const char* what;
        CPO_ZR* caller;
        std::vector<long> filter;
        const char* expect;
    };
    const Case cases[] = {
        {"the earliest-made other one", first, {10}, "second"},
        {"never the caller itself", second, {10}, "first"},
        {"by the filter of each box", first, {KEY_INSERT}, "marked"},
        {"none of them, the wall filter", first, {20}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Filter(c.filter);
        double len = 1000;
        Vec hit{};
        EXPECT_EQ(Name(Ray(c.caller, start, dir, len, hit)), c.expect);
    }
    Filter({10});
    GetClTools()->VzDelete(second, "", 0, false, false);
    double len = 1000;
    Vec hit{};
    EXPECT_EQ(Name(Ray(first, start, dir, len, hit)), "third") << "removed ones skipped";
    // The right face of the stack meets the other stacked one and the neighbour, each once.
    EXPECT_EQ(Rect(first, first->GetP3(), first->GetP7(), first->GetP2()), 2);
    EXPECT_EQ(Name(Contact(0)), "third") << "at equal contact the earlier-made first";
    EXPECT_EQ(Name(Contact(1)), "beside");
}

// ---- rectangles and whole faces

// The probing wardrobe: 1000 wide, 600 deep, 2000 high at the origin. Its right face is the
// rectangle P3, P7, P2 (first edge upwards), its left face P4, P8, P1.
class FaceTest : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
        mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0);
    }
    long RightFace() { return Rect(row, row->GetP3(), row->GetP7(), row->GetP2()); }
    bool RightFaceWhole(long n) {
        return CClPolygonHelper::ContactInfoWholeFace(n, row->GetP3(), row->GetP7(), row->GetP2(),
                                                      0);
    }
    CPO_ZR* row = nullptr;
};

struct FaceCase {
    const char* what;
    std::vector<std::pair<Vec, Vec>> neighbours; // pos, dim (rotation 0)
    long count;
    bool whole;
};

// clang-format off
const FaceCase kFaceCases[] = {
    // what, neighbours (position, size), contacts, whole face covered
    {"flush neighbour covers", {{{1000, 0, 0}, {500, 600, 2000}}}, 1, true},
    {"larger neighbour covers", {{{1000, -100, -50}, {500, 900, 2500}}}, 1, true},
    {"two stacked cover",
     {{{1000, 0, 0}, {500, 600, 1000}}, {{1000, 0, 1000}, {500, 600, 1000}}}, 2, true},
    {"two side by side cover",
     {{{1000, 0, 0}, {500, 300, 2000}}, {{1000, 300, 0}, {500, 300, 2000}}}, 2, true},
    {"gap of 0.4 mm is covered",
     {{{1000, 0, 0}, {500, 600, 1000}}, {{1000, 0, 1000.4}, {500, 600, 999.6}}}, 2, true},
    {"gap of 0.8 mm is not covered",
     {{{1000, 0, 0}, {500, 600, 1000}}, {{1000, 0, 1000.8}, {500, 600, 999.2}}}, 2, false},
    {"gap of 5 mm",
     {{{1000, 0, 0}, {500, 600, 1000}}, {{1000, 0, 1005}, {500, 600, 995}}}, 2, false},
    {"partial: lower neighbour", {{{1000, 0, 0}, {500, 600, 1500}}}, 1, false},
    {"shortfall of 0.4 mm is covered", {{{1000, 0, 0}, {500, 600, 1999.6}}}, 1, true},
    {"shortfall of 0.6 mm is not covered", {{{1000, 0, 0}, {500, 599.4, 2000}}}, 1, false},
    {"0.9 mm away still touches", {{{1000.9, 0, 0}, {500, 600, 2000}}}, 1, true},
    {"1.5 mm away does not touch", {{{1001.5, 0, 0}, {500, 600, 2000}}}, 0, false},
    {"overlap of 0.05 mm does not count", {{{1000, 599.95, 0}, {500, 600, 2000}}}, 0, false},
    {"overlap of 0.2 mm counts but does not cover", {{{1000, 599.8, 0}, {500, 600, 2000}}}, 1, false},
    {"box reaching through the face touches", {{{900, 0, 0}, {500, 600, 2000}}}, 1, true},
    {"nothing beside", {}, 0, false},
};
// clang-format on

TEST_F(FaceTest, CountsAndCoverage) {
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(c.what);
        std::vector<CPO_ZR*> made;
        for (const auto& [pos, dim] : c.neighbours)
            made.push_back(Planning("n" + std::to_string(made.size()), pos, dim));
        long n = RightFace();
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(RightFaceWhole(n), c.whole);
        for (CPO_ZR* o : made)
            platform::DestroyObject(mc.RemoveTopLevel(o));
    }
}

TEST_F(FaceTest, ContactsComeInOrderAlongTheFirstEdge) {
    // Made top first: the first edge runs upwards, so the lowest contact comes first.
    Planning("top", {1000, 0, 1400}, {500, 600, 600});
    Planning("middle", {1000, 0, 700}, {500, 600, 700});
    Planning("bottom", {1000, 0, 0}, {500, 600, 700});
    ASSERT_EQ(RightFace(), 3);
    EXPECT_EQ(Name(Contact(0)), "bottom");
    EXPECT_EQ(Name(Contact(1)), "middle");
    EXPECT_EQ(Name(Contact(2)), "top");
    EXPECT_EQ(Contact(3), nullptr);
    EXPECT_EQ(Contact(-1), nullptr);
    // Only the first n contacts count for the whole face.
    EXPECT_FALSE(RightFaceWhole(2));
    EXPECT_TRUE(RightFaceWhole(3));
    EXPECT_FALSE(RightFaceWhole(0));
}

TEST_F(FaceTest, WholeFaceAsksAboutTheContactsAsTheyWereFound) {
    CPO_ZR* right = Planning("right", {1000, 0, 0}, {500, 600, 2000});
    ASSERT_EQ(RightFace(), 1);
    // The neighbour moves away, another probe follows the change, and an object made since
    // takes over the neighbour's place in the probe index with a box that covers nothing.
    right->SetPos(5000, 0, 0);
    double len = 10;
    Vec hit{};
    Ray(row, {500, 300, 1000}, {0, 0, 1}, len, hit);
    mc.RemoveTopLevel(right);
    Planning("low", {1000, 0, 0}, {500, 600, 100});
    Ray(row, {500, 300, 1000}, {0, 0, 1}, len, hit);
    EXPECT_TRUE(RightFaceWhole(1));
    // Asked anew, the face is open.
    EXPECT_EQ(RightFace(), 1);
    EXPECT_FALSE(RightFaceWhole(1));
    platform::DestroyObject(right);
}

TEST_F(FaceTest, ContactDataEmptiesItsOutputs) {
    Planning("right", {1000, 0, 0}, {500, 600, 2000});
    ASSERT_EQ(RightFace(), 1);
    CPolyline poly;
    double p[3] = {1, 2, 3};
    poly.AddVertex(p);
    long l = 9;
    double a = 9, b = 9, c = 9, d = 9;
    EXPECT_EQ(Name(mc.TouchInfoGetRectangleContactdata(0, &poly, l, a, b, c, d)), "right");
    EXPECT_EQ(poly.GetVertexCount(), 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(a + b + c + d, 0.0);
}

TEST_F(FaceTest, ContactDestroyedSinceTheQueryIsNull) {
    CPO_ZR* right = Planning("right", {1000, 0, 0}, {500, 600, 2000});
    ASSERT_EQ(RightFace(), 1);
    platform::DestroyObject(mc.RemoveTopLevel(right));
    EXPECT_EQ(Contact(0), nullptr);
}

// A contact is handed out only while the GUID it had when the query ran names it.
TEST_F(FaceTest, ContactDataFollowsTheContactsGuid) {
    CPO_ZR* right = Planning("right", {1000, 0, 0}, {500, 600, 2000});
    CPO_ZR* other = Planning("other", {5000, 0, 0}, {10, 10, 10});
    ASSERT_EQ(RightFace(), 1);
    ASSERT_EQ(Contact(0), right);
    const std::string own = right->GetGUID();
    struct Case {
        const char* what;
        std::function<void()> before; // ahead of the query, which the memo answers
        std::function<void()> after;  // between the query and the contact data
        bool found;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, [] {}, true},
        {"a new number before", [&] { right->SetGUID(platform::CounterGuid(777777)); }, [] {},
         true},
        {"a planning's GUID before", [&] { right->SetGUID("{given-right}"); }, [] {}, true},
        {"the own one again before", [&] { right->SetGUID(own); }, [] {}, true},
        {"an object made before",
         [&] { platform::DestroyObject(CZrMc::CreateGenericObject(1, false)); }, [] {}, true},
        {"a new number after", [] {}, [&] { right->SetGUID(platform::CounterGuid(888888)); },
         false},
        {"its GUID given to another after", [] {},
         [&] {
             const std::string g = right->GetGUID();
             right->SetGUID(platform::CounterGuid(999999));
             other->SetGUID(g);
         },
         false},
        {"a planning's GUID after", [] {}, [&] { right->SetGUID("{given-again}"); }, false},
        {"removed after", [] {}, [&] { right->SetRemoved(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        right->SetRemoved(false);
        right->SetGUID(own);
        other->SetGUID(platform::CounterGuid(555555));
        ASSERT_EQ(RightFace(), 1);
        c.before();
        ASSERT_EQ(RightFace(), 1);
        c.after();
        EXPECT_EQ(Contact(0), c.found ? right : nullptr);
    }
}

TEST_F(FaceTest, LeftFaceAndRotatedNeighbour) {
    // Rotated by 90 degrees, this neighbour's box stands exactly beside the left face.
    Planning("left", {0, 0, 0}, {600, 500, 2000}, 90.0);
    long n = Rect(row, row->GetP4(), row->GetP8(), row->GetP1());
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Name(Contact(0)), "left");
    EXPECT_TRUE(
        CClPolygonHelper::ContactInfoWholeFace(n, row->GetP4(), row->GetP8(), row->GetP1(), 0));
}

TEST_F(FaceTest, EdgeOnlyContactOfATurnedNeighbourDoesNotCover) {
    // Turned by 45 degrees, this neighbour touches the right face with one vertical edge.
    Planning("turned", {1000, 300, 0}, {400, 400, 2000}, -45.0);
    long n = RightFace();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(RightFaceWhole(n));
}

TEST_F(FaceTest, ExclusionsAndFilterKeys) {
    // A child of the row reaching out of the right face, a removed neighbour, a wall.
    Planning("child", {900, 0, 0}, {200, 600, 2000}, 0.0, row);
    CPO_ZR* gone = Planning("gone", {1000, 0, 0}, {500, 600, 2000});
    GetClTools()->VzDelete(gone, "", 0, false, false);
    Make("wall", CLASSID_ZR_WAND, false, {1000, -100, 0}, {100, 800, 2500});
    EXPECT_EQ(RightFace(), 0);
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, FILTER_ZR_WAENDE, 0);
    EXPECT_EQ(RightFace(), 1);
    EXPECT_EQ(Name(Contact(0)), "wall");
    EXPECT_TRUE(RightFaceWhole(1));

    // Contact boxes on the top face, filtered by their key.
    WithContactBox("insert", KEY_INSERT, {0, 0, 2000}, {1000, 600, 50});
    WithContactBox("other", KEY_OTHER, {0, 0, 2000}, {500, 600, 50});
    mc.TouchInfoSetFilter(KEY_INSERT, 0);
    long n = Rect(row, row->GetP5(), row->GetP6(), row->GetP8());
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Name(Contact(0)), "insert");
    mc.TouchInfoFilterAddFilter(KEY_OTHER);
    EXPECT_EQ(Rect(row, row->GetP5(), row->GetP6(), row->GetP8()), 2);
}

TEST_F(FaceTest, CrowdedFaceThenAQuieterOne) {
    // 24 slim neighbours side by side along the right face (made from the back), each with a
    // second box of its own there, then a face with a single neighbour.
    const int kSlim = 24;
    const double width = 600.0 / kSlim;
    for (int i = kSlim - 1; i >= 0; --i) {
        CPO_ZR* slim =
            Planning("slim" + std::to_string(i), {1000, i * width, 0}, {300, width, 2000});
        CClPolygonHelper::MakeContactpolyQuader11(slim, 0, 0, 0, 300, width, 2000,
                                                  FILTER_ZR_PLANUNGSOBJEKTE, QUADER_ZR_SEITEN_MASKE,
                                                  false, false);
    }
    long n = RightFace();
    ASSERT_EQ(n, kSlim);
    // The first edge runs upwards, so at equal height they come in order across the face, from
    // P3 at the back towards P2 at the front.
    for (int i = 0; i < kSlim; ++i)
        EXPECT_EQ(Name(Contact(i)), "slim" + std::to_string(kSlim - 1 - i)) << i;
    EXPECT_TRUE(RightFaceWhole(n));
    EXPECT_FALSE(RightFaceWhole(n - 1));

    Planning("left", {-500, 0, 0}, {500, 600, 2000});
    n = Rect(row, row->GetP4(), row->GetP8(), row->GetP1());
    ASSERT_EQ(n, 1);
    EXPECT_EQ(Name(Contact(0)), "left");
    EXPECT_EQ(Contact(1), nullptr);
    EXPECT_TRUE(
        CClPolygonHelper::ContactInfoWholeFace(n, row->GetP4(), row->GetP8(), row->GetP1(), 0));
}

TEST_F(FaceTest, CoverageOfAnotherRectangleThanTheQueried) {
    // The last query's contacts, tested against the rectangle given to the coverage test.
    Planning("right", {1000, 0, 0}, {500, 600, 1000});
    const long n = RightFace();
    ASSERT_EQ(n, 1);
    EXPECT_FALSE(RightFaceWhole(n));
    const double lowerP3[3] = {1000, 0, 0}, lowerP7[3] = {1000, 0, 1000},
                 lowerP2[3] = {1000, 600, 0};
    EXPECT_TRUE(CClPolygonHelper::ContactInfoWholeFace(n, lowerP3, lowerP7, lowerP2, 0));
    EXPECT_FALSE(
        CClPolygonHelper::ContactInfoWholeFace(n, row->GetP4(), row->GetP8(), row->GetP1(), 0));
}

TEST_F(FaceTest, DegenerateRectangleTouchesNothing) {
    Planning("right", {1000, 0, 0}, {500, 600, 2000});
    EXPECT_EQ(Rect(row, row->GetP3(), row->GetP3(), row->GetP2()), 0);
    EXPECT_EQ(Contact(0), nullptr);
    EXPECT_FALSE(RightFaceWhole(1));
}

// ---- volumes

class VolumeTest : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        cabinet = Planning("cabinet", {0, 0, 0}, {1000, 600, 2000});
        // A panel inside the cabinet; the volume is the 80 mm above its top face.
        panel = WithContactBox("panel", KEY_OTHER, {0, 0, 1000}, {1000, 600, 19}, cabinet);
        mc.TouchInfoSetFilter(KEY_OTHER, 0);
    }
    long Above(CQsStringDataTable* table, double height = 80.0) {
        return mc.TouchGetVolumeInfo(panel->GetP5w(), panel->GetP6w(), panel->GetP8w(), height, 1,
                                     table, panel, 0.0, "", false);
    }
    CPO_ZR* cabinet = nullptr;
    CPO_ZR* panel = nullptr;
};

TEST_F(VolumeTest, FindsTheBoxesSharingVolumeInSceneOrder) {
    CPO_ZR* second = WithContactBox("second", KEY_OTHER, {600, 0, 1090}, {100, 100, 100});
    CPO_ZR* first = WithContactBox("first", KEY_OTHER, {100, 100, 1030}, {100, 100, 10});
    WithContactBox("touching", KEY_OTHER, {0, 0, 1099}, {100, 100, 100}); // starts at the top
    WithContactBox("beside", KEY_OTHER, {1000, 0, 1019}, {100, 100, 50}); // shares a face
    WithContactBox("wrong key", KEY_INSERT, {100, 300, 1030}, {100, 100, 10});
    WithContactBox("own child", KEY_OTHER, {10, 10, 19}, {10, 10, 10}, panel);
    CQsStringDataTable table;
    table.SetString(0, 5, "stale");
    EXPECT_EQ(Above(&table), 2);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetString(0, 0, ""), second->GetGUID());
    EXPECT_EQ(table.GetString(0, 1, ""), first->GetGUID());
    // A null table only counts.
    EXPECT_EQ(Above(nullptr), 2);
}

TEST_F(VolumeTest, RotatedVolumeAndBoxes) {
    cabinet->SetRotZ(30.0);
    CPO_ZR* inside = WithContactBox("inside", KEY_OTHER, {0, 0, 0}, {50, 50, 40});
    // Place it at the middle of the panel's top face, turned with the cabinet.
    CZrPoint mid = cabinet->ToWorld(CZrPoint(500, 300, 1030));
    inside->SetPos(mid[0], mid[1], mid[2]);
    inside->SetRotZ(30.0);
    // Just beyond the rotated panel's front edge, inside its bounding box.
    CZrPoint front = cabinet->ToWorld(CZrPoint(700, -40, 1030));
    WithContactBox("outside", KEY_OTHER, {front[0], front[1], front[2]}, {10, 10, 10});
    EXPECT_EQ(Above(nullptr), 1);
}

TEST_F(VolumeTest, HeightSignAndFlatVolume) {
    CPO_ZR* above = WithContactBox("above", KEY_OTHER, {100, 100, 1030}, {100, 100, 10});
    CPO_ZR* below = WithContactBox("below", KEY_OTHER, {100, 100, 950}, {100, 100, 20});
    CQsStringDataTable table;
    EXPECT_EQ(Above(&table, 80.0), 1);
    EXPECT_EQ(table.GetString(0, 0, ""), above->GetGUID());
    // A negative height extrudes the other way, into the panel.
    EXPECT_EQ(Above(&table, -80.0), 1);
    EXPECT_EQ(table.GetString(0, 0, ""), below->GetGUID());
    EXPECT_EQ(Above(&table, 0.0), 0);
    EXPECT_EQ(table.GetRowCount(), 0);
}

// ---- call log

TEST_F(ProbeTest, EveryProbeIsRecorded) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    Planning("right", {1000, 0, 0}, {500, 600, 2000});
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, FILTER_ZR_WAENDE, 0);
    double len = 50;
    Vec hit{};
    Ray(row, {1000, 300, 1000}, {1, 0, 0}, len, hit);
    len = 50;
    Ray(row, {0, 300, 1000}, {0, 0, 0}, len, hit);
    long n = Rect(row, row->GetP3(), row->GetP7(), row->GetP2());
    Contact(0);
    CClPolygonHelper::ContactInfoWholeFace(n, row->GetP3(), row->GetP7(), row->GetP2(), 0);
    mc.TouchGetVolumeInfo(row->GetP5w(), row->GetP6w(), row->GetP8w(), 80.0, 1, nullptr, row, 0.0,
                          "", false);

    auto rays = hooks.CallsOf("CZrMc::TouchInfoGetIntersectionLineWithPoly");
    ASSERT_EQ(rays.size(), 2u);
    EXPECT_EQ(rays[0].result, "right#2");
    EXPECT_EQ(rays[0].args, (std::vector<std::string>{"row#1", "1000,300,1000", "1,0,0", "50", "0",
                                                      "10,20", "1000,300,1000"}));
    EXPECT_EQ(rays[1].result, "null");
    EXPECT_EQ(rays[1].args,
              (std::vector<std::string>{"row#1", "0,300,1000", "0,0,0", "50", "50", "10,20", ""}));
    auto rects = hooks.CallsOf("CZrMc::TouchInfoGetRectangleInfo");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].result, "1");
    EXPECT_EQ(rects[0].args, (std::vector<std::string>{"row#1", "1000,600,0", "1000,600,2000",
                                                       "1000,0,0", "7", "10,20"}));
    auto data = hooks.CallsOf("CZrMc::TouchInfoGetRectangleContactdata");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].result, "right#2");
    auto whole = hooks.CallsOf("CClPolygonHelper::ContactInfoWholeFace");
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].result, "true");
    EXPECT_EQ(whole[0].args[0], "1");
    auto volumes = hooks.CallsOf("CZrMc::TouchGetVolumeInfo");
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].result, "0");
    EXPECT_EQ(volumes[0].args, (std::vector<std::string>{"0,0,2000", "1000,0,2000", "0,600,2000",
                                                         "80", "row#1", "10,20"}));
}

// ---- probes asked again

// A recompute pass over an unchanged scene asks its probes again with the same arguments; every
// change that can alter an answer must be seen by the next probe all the same.
struct AgainCase {
    const char* what;
    std::function<void(CPO_ZR* row, CPO_ZR* right)> change;
    const char* ray; // what the ray from the row's right face finds
    long contacts;   // on the row's right face
    bool whole;
};

TEST_F(ProbeTest, ProbesAskedAgainSeeEveryChangeInBetween) {
    const AgainCase cases[] = {
        {"nothing changed", [](CPO_ZR*, CPO_ZR*) {}, "right", 1, true},
        {"values set again", [](CPO_ZR*, CPO_ZR* right) { right->SetPos(-4000, 0, 0); }, "right", 1,
         true},
        {"neighbour moved away", [](CPO_ZR*, CPO_ZR* right) { right->SetPos(-3900, 0, 0); }, "none",
         0, false},
        {"neighbour lower", [](CPO_ZR*, CPO_ZR* right) { right->SetDimZ(1000); }, "none", 1, false},
        {"prober moved", [](CPO_ZR* row, CPO_ZR*) { row->SetPos(0, -700, 0); }, "none", 0, false},
        {"prober turned", [](CPO_ZR* row, CPO_ZR*) { row->SetRotZ(180); }, "none", 0, false},
        {"neighbour removed",
         [](CPO_ZR*, CPO_ZR* right) { GetClTools()->VzDelete(right, "", 0, false, false); }, "none",
         0, false},
        {"neighbour's parent removed",
         [](CPO_ZR*, CPO_ZR* right) { right->GetParentLO()->SetRemoved(true); }, "none", 0, false},
        {"neighbour made a part of the prober",
         [](CPO_ZR* row, CPO_ZR* right) {
             row->AddLO(right, 99, 0);
             right->SetPos(1000, 0, 0);
         },
         "none", 0, false},
        {"neighbour destroyed",
         [](CPO_ZR*, CPO_ZR* right) { right->GetParentLO()->DeleteChild(right); }, "none", 0,
         false},
        {"other filter", [this](CPO_ZR*, CPO_ZR*) { Filter({FILTER_ZR_WAENDE}); }, "none", 0,
         false},
    };
    for (const AgainCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ResetAll();
        mc.Clear();
        Filter({FILTER_ZR_PLANUNGSOBJEKTE});
        CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
        // The neighbour is a part of an object far away.
        CPO_ZR* holder = Planning("holder", {5000, 0, 0}, {10, 10, 10});
        CPO_ZR* right = Planning("right", {-4000, 0, 0}, {500, 600, 2000}, 0.0, holder);
        auto ask = [&] {
            double len = 50;
            Vec hit{};
            std::string found = Name(Ray(row, {1000, 300, 1500}, {1, 0, 0}, len, hit));
            long n = Rect(row, row->GetP3(), row->GetP7(), row->GetP2());
            const bool whole = CClPolygonHelper::ContactInfoWholeFace(n, row->GetP3(), row->GetP7(),
                                                                      row->GetP2(), 0);
            return found + " " + std::to_string(n) + (whole ? " whole" : " open");
        };
        const std::string before = ask();
        ASSERT_EQ(before, "right 1 whole");
        ASSERT_EQ(ask(), before);
        c.change(row, right);
        const std::string expected =
            std::string(c.ray) + " " + std::to_string(c.contacts) + (c.whole ? " whole" : " open");
        EXPECT_EQ(ask(), expected);
        EXPECT_EQ(ask(), expected);
    }
}

TEST_F(ProbeTest, ProbesAskedAgainFollowRemovedFlagsAndFilters) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    CPO_ZR* right = Planning("right", {1000, 0, 0}, {500, 600, 2000});
    auto ask = [&] {
        double len = 50;
        Vec hit{};
        return Name(Ray(row, {1000, 300, 1500}, {1, 0, 0}, len, hit)) + " " +
               std::to_string(Rect(row, row->GetP3(), row->GetP7(), row->GetP2()));
    };
    EXPECT_EQ(ask(), "right 1");
    right->SetRemoved(true);
    EXPECT_EQ(ask(), "none 0");
    right->SetRemoved(false);
    EXPECT_EQ(ask(), "right 1");
    // The filter changed and changed back: the answers for each filter are its own.
    Filter({FILTER_ZR_WAENDE});
    EXPECT_EQ(ask(), "none 0");
    Filter({FILTER_ZR_PLANUNGSOBJEKTE});
    EXPECT_EQ(ask(), "right 1");
    Filter({});
    EXPECT_EQ(ask(), "right 1");
    Filter({KEY_INSERT, FILTER_ZR_WAENDE});
    EXPECT_EQ(ask(), "none 0");
    Filter({KEY_INSERT, FILTER_ZR_PLANUNGSOBJEKTE});
    EXPECT_EQ(ask(), "right 1");
}

TEST_F(ProbeTest, ProbesAskedAgainAreRecordedAgainAndAnswerEveryCount) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    Planning("top", {1000, 0, 1400}, {500, 600, 600});
    Planning("middle", {1000, 0, 700}, {500, 600, 700});
    Planning("bottom", {1000, 0, 0}, {500, 600, 700});
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;
    auto whole = [&](long n) {
        return CClPolygonHelper::ContactInfoWholeFace(n, row->GetP3(), row->GetP7(), row->GetP2(),
                                                      0);
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        double len = 50, p[3] = {1000, 300, 100}, dir[3] = {1, 0, 0};
        // The hit point written over the start: the next round asks with the same start again.
        EXPECT_EQ(Name(mc.TouchInfoGetIntersectionLineWithPoly(row, p, dir, p, len, 1, "")),
                  "bottom");
        EXPECT_EQ(len, 0.0);
        ASSERT_EQ(Rect(row, row->GetP3(), row->GetP7(), row->GetP2()), 3);
        EXPECT_EQ(Name(Contact(0)), "bottom");
        EXPECT_EQ(Name(Contact(2)), "top");
        EXPECT_FALSE(whole(2));
        EXPECT_TRUE(whole(3));
        EXPECT_FALSE(whole(1));
        EXPECT_TRUE(whole(4));
    }
    auto rays = hooks.CallsOf("CZrMc::TouchInfoGetIntersectionLineWithPoly");
    ASSERT_EQ(rays.size(), 3u);
    EXPECT_EQ(rays[2].result, rays[0].result);
    EXPECT_EQ(rays[2].args, rays[0].args);
    auto rects = hooks.CallsOf("CZrMc::TouchInfoGetRectangleInfo");
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[2].args, rects[0].args);
    EXPECT_EQ(hooks.CallsOf("CZrMc::TouchInfoGetRectangleContactdata").size(), 6u);
}

// ---- the probe index

TEST_F(ProbeTest, IndexFollowsChangesAndIsNotRebuiltWithoutThem) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    CPO_ZR* right = Planning("right", {1000, 0, 0}, {500, 600, 2000});
    CPO_ZR* insert = WithContactBox("insert", KEY_INSERT, {1000, -200, 0}, {100, 100, 100});
    auto probe = [&](long key) {
        mc.TouchInfoSetFilter(key, 0);
        double len = 300;
        Vec hit{};
        return Name(Ray(row, {1050, -500, 50}, {0, 1, 0}, len, hit));
    };
    EXPECT_EQ(probe(10), "none"); // the right neighbour is 500 away
    EXPECT_EQ(probe(KEY_INSERT), "insert");
    unsigned long builds = mc.TouchInfoIndexBuildCount();
    unsigned long updates = mc.TouchInfoIndexUpdateCount();

    // A recompute that sets every value again changes nothing: the index does no work.
    right->SetDim(500, 600, 2000);
    right->SetPos(1000, 0, 0);
    right->SetRot(0, 0, 0);
    CClPolygonHelper::MakeContactpolyQuader11(insert, 0, 0, 0, 100, 100, 100, KEY_INSERT,
                                              QUADER_ZR_SEITEN_MASKE, false, false);
    EXPECT_EQ(probe(KEY_INSERT), "insert");
    EXPECT_EQ(probe(10), "none");
    EXPECT_EQ(mc.TouchInfoIndexBuildCount(), builds);
    EXPECT_EQ(mc.TouchInfoIndexUpdateCount(), updates);

    // Real changes are seen by the next probe, piece by piece.
    right->SetPos(1000, -250, 0);
    EXPECT_EQ(probe(10), "right");
    CClPolygonHelper::MakeContactpolyQuader11(insert, 0, 500, 0, 100, 100, 100, KEY_INSERT,
                                              QUADER_ZR_SEITEN_MASKE, false, false);
    EXPECT_EQ(probe(KEY_INSERT), "none");
    // A box moving with its parent.
    CPO_ZR* holder = Planning("holder", {0, 0, 0}, {10, 10, 10}, 0.0, right);
    WithContactBox("held", KEY_INSERT, {50, 50, 0}, {100, 100, 100}, holder);
    EXPECT_EQ(probe(KEY_INSERT), "held");
    right->SetPos(1000, 400, 0);
    EXPECT_EQ(probe(KEY_INSERT), "none");
    EXPECT_EQ(mc.TouchInfoIndexBuildCount(), builds);
    EXPECT_GT(mc.TouchInfoIndexUpdateCount(), updates);
    // Destroyed, and the probe no longer finds it.
    right->SetPos(1000, -250, 0);
    EXPECT_EQ(probe(10), "right");
    right->DeleteChild(holder);
    platform::DestroyObject(mc.RemoveTopLevel(right));
    EXPECT_EQ(probe(10), "none");
    EXPECT_EQ(probe(KEY_INSERT), "none");
}

// A contact box is changed through its object only, and each change is one of the geometry: a
// probe asked again (its answer kept, the index built) finds the box where it stands now. The
// same box again, whatever its flag, changes nothing.
TEST_F(ProbeTest, AContactBoxSetAgainIsWhereTheNextProbeFindsIt) {
    CPO_ZR* row = Planning("row", {0, 0, 0}, {1000, 600, 2000});
    CPO_ZR* insert = WithContactBox("insert", KEY_INSERT, {1000, -200, 0}, {100, 100, 100});
    mc.TouchInfoSetFilter(KEY_INSERT, 0);
    auto probe = [&] {
        double len = 300;
        Vec hit{};
        return Name(Ray(row, {1050, -500, 50}, {0, 1, 0}, len, hit));
    };
    ASSERT_EQ(probe(), "insert");
    ASSERT_EQ(probe(), "insert");
    const double away[6] = {0, 500, 0, 100, 100, 100};
    const double back[6] = {0, 0, 0, 100, 100, 100};
    insert->SetContactBox(KEY_INSERT, away, false);
    EXPECT_EQ(probe(), "none");
    insert->SetContactBox(KEY_INSERT, back, false);
    EXPECT_EQ(probe(), "insert");
    const unsigned long epoch = CPO_ZR::GeometryEpoch();
    insert->SetContactBox(KEY_INSERT, back, true);
    EXPECT_EQ(CPO_ZR::GeometryEpoch(), epoch);
    ASSERT_EQ(insert->GetContactBoxes().size(), 1u);
    EXPECT_TRUE(insert->GetContactBoxes().front().flag);
}

TEST_F(ProbeTest, PassOverARowBuildsTheIndexAtMostOnce) {
    // 300 cabinets in a row with a tiny one, a wall of several kilometres and a floor below.
    std::vector<CPO_ZR*> row;
    for (int i = 0; i < 300; ++i)
        row.push_back(Planning("c" + std::to_string(i), {600.0 * i, 0, 0}, {600, 600, 2000}));
    Planning("tiny", {-1, 0, 0}, {1, 1, 1});
    Make("wall", CLASSID_ZR_WAND, false, {-1e6, 600, 0}, {2e6, 100, 3000});
    Make("floor", CLASSID_ZR_WAND, false, {-1e6, -1e6, -10}, {2e6, 2e6, 10});
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, FILTER_ZR_WAENDE, 0);
    // Each cabinet recomputes (setting its sizes, growing when asked, making a child), then
    // probes its neighbours, the wall and the floor.
    auto pass = [&](double height, bool child) {
        for (int i = 0; i < 300; ++i) {
            CPO_ZR* c = row[i];
            c->SetDim(600, 600, height);
            if (child)
                Planning("part" + std::to_string(i), {0, 0, 0}, {600, 600, 100}, 0.0, c);
            double len = 10;
            Vec hit{};
            CPO_ZR* left = Ray(c, {0, 300, 1000}, {-1, 0, 0}, len, hit);
            EXPECT_EQ(Name(left), i == 0 ? "none" : "c" + std::to_string(i - 1));
            len = 10;
            CPO_ZR* right = Ray(c, {600, 300, 1000}, {1, 0, 0}, len, hit);
            EXPECT_EQ(Name(right), i == 299 ? "none" : "c" + std::to_string(i + 1));
            len = 1000;
            EXPECT_EQ(Name(Ray(c, {300, 300, 1000}, {0, 1, 0}, len, hit)), "wall");
            len = 1000;
            EXPECT_EQ(Name(Ray(c, {300, 300, 0}, {0, 0, -1}, len, hit)), "floor");
        }
    };
    pass(2000, false);
    unsigned long builds = mc.TouchInfoIndexBuildCount();
    unsigned long updates = mc.TouchInfoIndexUpdateCount();
    EXPECT_EQ(builds, 1u);
    // Nothing changes: no work at all.
    pass(2000, false);
    EXPECT_EQ(mc.TouchInfoIndexBuildCount(), builds);
    EXPECT_EQ(mc.TouchInfoIndexUpdateCount(), updates);
    // Every cabinet changes before it probes: each probe follows one cabinet's change.
    pass(2100, true);
    EXPECT_EQ(mc.TouchInfoIndexBuildCount(), builds);
    EXPECT_EQ(mc.TouchInfoIndexUpdateCount(), updates + 300);
}

} // namespace

// The probe index on its own: which boxes it holds, that a neighbourhood query gives exactly the
// boxes whose world bounds meet it, each once, and that following changes piece by piece gives
// the same boxes as building anew.
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"
#include "ZrSceneLib/ZrProbeIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

class ProbeIndexTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetAll(); }
    // Objects removed by VzDelete stay with the scene, which destroys them.
    void TearDown() override { platform::PendingVzDeletes().clear(); }

    CPO_ZR* Make(long classId, bool planning, double x, double y, double z, double dx, double dy,
                 double dz, double rotZ, CPO_ZR* parent) {
        CPO_ZR* o = CZrMc::CreateGenericObject(classId, planning);
        o->SetDim(dx, dy, dz);
        o->SetPos(x, y, z);
        o->SetRot(0, 0, rotZ);
        if (parent)
            parent->AddLO(o, ++m_slot, 0);
        else
            mc.AddTopLevel(o);
        return o;
    }

    double Uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    }

    // Mostly furniture sizes, some tiny, some huge; some nested under rotated parents; some with
    // a contact box.
    void RandomScene(int n) {
        std::vector<CPO_ZR*> parents;
        for (int i = 0; i < n; ++i) {
            double scale = i % 50 == 0 ? 1e5 : (i % 7 == 0 ? 5.0 : 1000.0);
            CPO_ZR* parent =
                (!parents.empty() && i % 3 == 0) ? parents[Pick(parents.size())] : nullptr;
            CPO_ZR* o = Make(8300130, i % 5 != 0, Uni(-20000, 20000), Uni(-20000, 20000),
                             Uni(-500, 3000), Uni(-0.2, 1) * scale, Uni(0, 1) * scale,
                             Uni(0, 1) * scale, Uni(-180, 180), parent);
            if (i % 4 == 0)
                ContactBox(o);
            objects.push_back(o);
            if (!parent)
                parents.push_back(o);
        }
    }

    void ContactBox(CPO_ZR* o) {
        CClPolygonHelper::MakeContactpolyQuader11(o, Uni(-100, 100), Uni(-100, 100), 0, Uni(0, 500),
                                                  Uni(0, 500), Uni(0, 500), 8300113, 63, false,
                                                  false);
    }

    // Takes o and everything under it off the list of objects, before they are destroyed.
    void ForgetSubtree(const CPO_ZR* o) {
        std::vector<const CPO_ZR*> gone = {o};
        for (std::size_t g = 0; g < gone.size(); ++g)
            for (const auto& ch : gone[g]->GetChildren())
                gone.push_back(ch.obj);
        for (const CPO_ZR* g : gone)
            objects.erase(std::find(objects.begin(), objects.end(), g));
    }

    // A query's answer holds every box whose world bounds meet it, once, and no other box but
    // those too large for the grid.
    void ExpectQueriesFindEveryBox(platform::ProbeIndex& index, int queries) {
        const auto& boxes = index.Boxes();
        for (int q = 0; q < queries; ++q) {
            // Points, rays along an axis and wide boxes, over the scene and a little beyond.
            double min[3], max[3];
            const double from[3] = {-25000, -25000, -1000}, to[3] = {25000, 25000, 5000};
            for (int k = 0; k < 3; ++k) {
                min[k] = Uni(from[k], to[k]);
                double reach = q % 10 == 0 ? 50000 : (k == q % 3 ? 3000 : 3);
                max[k] = min[k] + Uni(0, reach);
            }
            std::vector<std::uint32_t> got = index.Near(min, max);
            std::sort(got.begin(), got.end());
            ASSERT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end()) << "each box once";
            for (std::uint32_t i = 0; i < boxes.size(); ++i) {
                const auto& b = boxes[i];
                bool meets = b.obj != nullptr;
                for (int k = 0; k < 3; ++k)
                    meets = meets && b.wmin[k] <= max[k] && b.wmax[k] >= min[k];
                const bool found = std::binary_search(got.begin(), got.end(), i);
                if (meets) {
                    ASSERT_TRUE(found) << "query " << q << " misses box " << i;
                } else if (found) {
                    ASSERT_TRUE(b.obj && b.everywhere) << "query " << q << " gives box " << i;
                }
            }
        }
    }

    // The index's boxes, comparable between two indexes of the same scene.
    using BoxKey = std::tuple<long, long, long, long, long, long, long, long>;
    static std::vector<BoxKey> Snapshot(const platform::ProbeIndex& index) {
        std::vector<BoxKey> out;
        auto mm = [](double v) { return std::lround(v * 1000.0); };
        for (const auto& b : index.Boxes())
            if (b.obj)
                out.emplace_back(b.obj->GetInstanzIdent(), b.tag, mm(b.wmin[0]), mm(b.wmin[1]),
                                 mm(b.wmin[2]), mm(b.wmax[0]), mm(b.wmax[1]), mm(b.wmax[2]));
        std::sort(out.begin(), out.end());
        return out;
    }

    // Boxes share a shape number exactly when their placement and extent are alike bit for bit.
    static void ExpectShapesMatchGeometry(const platform::ProbeIndex& index) {
        using Geometry = std::array<unsigned char, sizeof(double) * 22>;
        std::map<Geometry, std::uint32_t> shapeOf;
        std::map<std::uint32_t, Geometry> geometryOf;
        for (std::size_t i = 0; i < index.Boxes().size(); ++i) {
            const auto& b = index.Boxes()[i];
            if (!b.obj)
                continue;
            EXPECT_EQ(index.Heads()[i].shape, b.shape);
            EXPECT_EQ(index.Heads()[i].obj, b.obj);
            EXPECT_LT(b.shape, index.ShapeCount());
            Geometry g;
            std::memcpy(g.data(), b.m, sizeof(b.m));
            std::memcpy(g.data() + sizeof(b.m), b.lo, sizeof(b.lo));
            std::memcpy(g.data() + sizeof(b.m) + sizeof(b.lo), b.hi, sizeof(b.hi));
            EXPECT_EQ(shapeOf.emplace(g, b.shape).first->second, b.shape);
            EXPECT_TRUE(geometryOf.emplace(b.shape, g).first->second == g);
        }
    }

    CZrMcHost mc;
    std::mt19937 rng{20240613};
    std::vector<CPO_ZR*> objects;

private:
    long m_slot = 0;
};

TEST_F(ProbeIndexTest, HoldsTheCandidateBoxes) {
    CPO_ZR* row = Make(8300130, true, 0, 0, 0, 1000, 600, 2000, 0, nullptr);
    CPO_ZR* part = Make(8300104, false, 0, 0, 0, 1000, 600, 2000, 0, row);
    CClPolygonHelper::MakeContactpolyQuader11(part, 10, 20, 30, -5, 5, 5, 8300104, 63, false,
                                              false);
    CPO_ZR* container = Make(CLASSID_ZR_LINIENCONTAINER, true, 0, 0, 0, 10, 10, 10, 0, nullptr);
    CPO_ZR* cornice = Make(8300145, false, 0, 0, 2000, 1000, 300, 100, 0, container);
    CClPolygonHelper::MakeContactpolyQuader11(cornice, 0, 0, 0, 1000, 300, 100, 8300146, 63, true,
                                              false);
    CPO_ZR* wall = Make(CLASSID_ZR_WAND, true, 0, 600, 0, 3000, 100, 2500, 0, nullptr);

    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    const auto& boxes = index.Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].obj, row);
    EXPECT_EQ(boxes[0].tag, FILTER_ZR_PLANUNGSOBJEKTE);
    EXPECT_EQ(boxes[1].obj, part);
    EXPECT_EQ(boxes[1].tag, 8300104);
    // A negative size reaches the other way from the box's corner.
    EXPECT_EQ(boxes[1].lo[0], 5.0);
    EXPECT_EQ(boxes[1].hi[0], 10.0);
    // The line container is no candidate; what lies under it is.
    EXPECT_EQ(boxes[2].obj, cornice);
    EXPECT_EQ(boxes[2].tag, 8300146);
    EXPECT_EQ(boxes[3].obj, wall);
    EXPECT_EQ(boxes[3].tag, FILTER_ZR_WAENDE);
    EXPECT_EQ(boxes[0].order, row->GetInstanzIdent());
    EXPECT_EQ(index.BuildCount(), 1u);
    index.Refresh(mc.GetTopLevel());
    EXPECT_EQ(index.BuildCount(), 1u);
}

TEST_F(ProbeIndexTest, NeighbourhoodQueriesNeverMissABox) {
    RandomScene(400);
    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    const auto& boxes = index.Boxes();
    ASSERT_GT(boxes.size(), 300u);
    // The world bounds hold every corner of the oriented box.
    for (const auto& b : boxes)
        for (int c = 0; c < 8; ++c) {
            double p[3] = {(c & 1) ? b.hi[0] : b.lo[0], (c & 2) ? b.hi[1] : b.lo[1],
                           (c & 4) ? b.hi[2] : b.lo[2]};
            double w[3];
            CZrMath3D::MatMulPunkt(b.m, p, w);
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(w[k], b.wmin[k]);
                ASSERT_LE(w[k], b.wmax[k]);
            }
        }
    ExpectQueriesFindEveryBox(index, 2000);
}

TEST_F(ProbeIndexTest, FollowingChangesEqualsBuildingAnew) {
    RandomScene(300);
    // Twins share their shape until one of them changes.
    for (int k = 0; k < 30; ++k) {
        const CPO_ZR* o = objects[Pick(objects.size())];
        objects.push_back(Make(8300130, true, o->GetPosX(), o->GetPosY(), o->GetPosZ(),
                               o->GetDimX(), o->GetDimY(), o->GetDimZ(), o->GetRotZ(),
                               o->GetParentLO()));
    }
    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A handful of changes of every kind between two probes.
        for (int c = 0; c < 6; ++c) {
            CPO_ZR* o = objects[Pick(objects.size())];
            switch ((round + c) % 10) {
            case 0: // now and then far beyond the scene as it was built
                if (c == 0)
                    o->SetPos(Uni(-2e6, 2e6), Uni(-2e6, 2e6), Uni(-500, 3000));
                else
                    o->SetPos(Uni(-20000, 20000), Uni(-20000, 20000), Uni(-500, 3000));
                break;
            case 1:
                o->SetDim(Uni(0, 2000), Uni(0, 2000), Uni(0, 2000));
                break;
            case 2:
                o->SetRotZ(Uni(-180, 180));
                break;
            case 3:
                ContactBox(o);
                break;
            case 4: // a new child
                objects.push_back(Make(8300130, c % 2 == 0, Uni(0, 500), 0, 0, Uni(0, 900), 300,
                                       300, Uni(-90, 90), o));
                break;
            case 5: { // moved under another parent, unless that would make a cycle
                CPO_ZR* to = objects[Pick(objects.size())];
                bool cycle = false;
                for (CPO_ZR* a = to; a && !cycle; a = a->GetParentLO())
                    cycle = a == o;
                if (!cycle && o->GetParentLO())
                    to->AddLO(o, 1000 + round * 10 + c, 0);
                break;
            }
            case 6: // a child deleted with its subtree
                if (CPO_ZR* parent = o->GetParentLO()) {
                    ForgetSubtree(o);
                    parent->DeleteChild(o);
                }
                break;
            case 7: // a new top-level object with a child, far away now and then
                objects.push_back(Make(8300130, true, Uni(-20000, 20000) * (c == 1 ? 50 : 1),
                                       Uni(-20000, 20000), 0, Uni(0, 900), 600, 2000, 0, nullptr));
                objects.push_back(Make(8300130, true, 0, 0, 0, 100, 100, 100, 0, objects.back()));
                break;
            case 8: // a top-level object taken out, and destroyed or put back
                if (CPO_ZR* top = o->GetParentLO() ? nullptr : mc.RemoveTopLevel(o)) {
                    if (c % 2 == 0) {
                        mc.AddTopLevel(top);
                    } else {
                        ForgetSubtree(top);
                        platform::DestroyObject(top);
                    }
                }
                break;
            case 9: // removed from the scene until the host destroys it
                GetClTools()->VzDelete(o, "", 0, false, false);
                break;
            }
        }
        index.Refresh(mc.GetTopLevel());
        platform::ProbeIndex fresh;
        fresh.Refresh(mc.GetTopLevel());
        ASSERT_EQ(Snapshot(index), Snapshot(fresh));
        ExpectQueriesFindEveryBox(index, 50);
        ExpectShapesMatchGeometry(index);
    }
    // Piece by piece, not by building the whole index again: also for top-level objects added,
    // taken out or removed.
    EXPECT_EQ(index.BuildCount(), 1u);
    EXPECT_GT(index.UpdateCount(), 30u);
}

TEST_F(ProbeIndexTest, TopLevelChangesBringTheirBoxesInAndTakeThemOut) {
    CPO_ZR* left = Make(8300130, true, 0, 0, 0, 1000, 600, 2000, 0, nullptr);
    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    auto near = [&index](double x) {
        const double min[3] = {x, 300, 1000}, max[3] = {x, 300, 1000};
        std::vector<const CPO_ZR*> out;
        for (std::uint32_t i : index.Near(min, max))
            out.push_back(index.Boxes()[i].obj);
        return out;
    };
    auto expectAsBuiltAnew = [&] {
        index.Refresh(mc.GetTopLevel());
        platform::ProbeIndex fresh;
        fresh.Refresh(mc.GetTopLevel());
        EXPECT_EQ(Snapshot(index), Snapshot(fresh));
    };
    // Added beside the scene as built, with a child carrying a contact box.
    CPO_ZR* right = Make(8300130, true, 1000, 0, 0, 1000, 600, 2000, 0, nullptr);
    CPO_ZR* part = Make(8300104, false, 0, 0, 0, 1000, 600, 2000, 0, right);
    ContactBox(part);
    expectAsBuiltAnew();
    EXPECT_EQ(near(1500), (std::vector<const CPO_ZR*>{right}));
    // Taken out and kept: its boxes and its child's go.
    ASSERT_EQ(mc.RemoveTopLevel(right), right);
    expectAsBuiltAnew();
    EXPECT_TRUE(near(1500).empty());
    // Put back, far away.
    right->SetPos(1e7, 0, 0);
    mc.AddTopLevel(right);
    expectAsBuiltAnew();
    EXPECT_EQ(near(1e7 + 500), (std::vector<const CPO_ZR*>{right}));
    // Removed: it stays a candidate until the host destroys it (the probes pass over it).
    GetClTools()->VzDelete(right, "", 0, false, false);
    expectAsBuiltAnew();
    EXPECT_EQ(near(1e7 + 500), (std::vector<const CPO_ZR*>{right}));
    platform::PendingVzDeletes().clear();
    platform::DestroyObject(mc.RemoveTopLevel(right));
    expectAsBuiltAnew();
    EXPECT_TRUE(near(1e7 + 500).empty());
    EXPECT_EQ(near(500), (std::vector<const CPO_ZR*>{left}));
    EXPECT_EQ(index.BuildCount(), 1u);
}

TEST_F(ProbeIndexTest, QueriesTouchingABoxAtItsBoundsFindIt) {
    // Bounds that no float holds exactly, each met by a query of one point at its very edge.
    for (int i = 0; i < 50; ++i)
        Make(8300130, true, 1000.1 * i + 0.3, -0.7 * i, 1.1 * i, 999.9 + 0.01 * i, 600.3, 2000.7, 0,
             nullptr);
    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    for (std::uint32_t i = 0; i < index.Boxes().size(); ++i) {
        const auto& b = index.Boxes()[i];
        for (const double* corner : {b.wmin, b.wmax}) {
            const auto& got = index.Near(corner, corner);
            EXPECT_NE(std::find(got.begin(), got.end(), i), got.end()) << "box " << i;
        }
    }
}

TEST_F(ProbeIndexTest, SparseScenesKeepTheirCellsByKey) {
    // Clusters kilometres apart: the grid over them all would be mostly empty.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 10; ++i)
            Make(8300130, true, c * 5e7 + i * 1000.0, c * 3e7, 0, 1000, 600, 2000, 0, nullptr);
    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    ExpectQueriesFindEveryBox(index, 200);
    const double min[3] = {5e7 + 2500, 3e7 + 300, 100}, max[3] = {5e7 + 3500, 3e7 + 300, 100};
    EXPECT_EQ(index.Near(min, max).size(), 2u);
}

} // namespace

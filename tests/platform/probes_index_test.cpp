// The probe index on its own: which boxes it holds, and that a neighbourhood query never misses
// a box whose world bounds meet the query, whatever the boxes' sizes and placements.
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrProbeIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

class ProbeIndexTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::ResetAll(); }

    CPO_ZR *Make(long classId, bool planning, double x, double y, double z, double dx, double dy,
                 double dz, double rotZ, CPO_ZR *parent) {
        CPO_ZR *o = CZrMc::CreateGenericObject(classId, planning);
        o->SetDim(dx, dy, dz);
        o->SetPos(x, y, z);
        o->SetRot(0, 0, rotZ);
        if (parent)
            parent->AddLO(o, ++m_slot, 0);
        else
            mc.AddTopLevel(o);
        return o;
    }

    CZrMc mc;

  private:
    long m_slot = 0;
};

TEST_F(ProbeIndexTest, HoldsTheCandidateBoxesInSceneOrder) {
    CPO_ZR *row = Make(8300130, true, 0, 0, 0, 1000, 600, 2000, 0, nullptr);
    CPO_ZR *part = Make(8300104, false, 0, 0, 0, 1000, 600, 2000, 0, row);
    CClPolygonHelper::MakeContactpolyQuader11(part, 10, 20, 30, -5, 5, 5, 8300104, 63, false,
                                              false);
    CPO_ZR *container = Make(CLASSID_ZR_LINIENCONTAINER, true, 0, 0, 0, 10, 10, 10, 0, nullptr);
    CPO_ZR *cornice = Make(8300145, false, 0, 0, 2000, 1000, 300, 100, 0, container);
    CClPolygonHelper::MakeContactpolyQuader11(cornice, 0, 0, 0, 1000, 300, 100, 8300146, 63, true,
                                              false);
    CPO_ZR *wall = Make(CLASSID_ZR_WAND, true, 0, 600, 0, 3000, 100, 2500, 0, nullptr);

    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    const auto &boxes = index.Boxes();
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
    EXPECT_LT(boxes[0].order, boxes[1].order);
    EXPECT_LT(boxes[2].order, boxes[3].order);
    EXPECT_EQ(index.BuildCount(), 1u);
    index.Refresh(mc.GetTopLevel());
    EXPECT_EQ(index.BuildCount(), 1u);
}

TEST_F(ProbeIndexTest, NeighbourhoodQueriesNeverMissABox) {
    std::mt19937 rng(20240613);
    auto uni = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    std::vector<CPO_ZR *> parents;
    for (int i = 0; i < 400; ++i) {
        // Mostly furniture sizes, some tiny, some huge; some nested under rotated parents.
        double scale = i % 50 == 0 ? 1e5 : (i % 7 == 0 ? 5.0 : 1000.0);
        CPO_ZR *parent = (!parents.empty() && i % 3 == 0)
                             ? parents[static_cast<size_t>(i) % parents.size()]
                             : nullptr;
        CPO_ZR *o = Make(8300130, i % 5 != 0, uni(-20000, 20000), uni(-20000, 20000),
                         uni(-500, 3000), uni(-0.2, 1) * scale, uni(0, 1) * scale,
                         uni(0, 1) * scale, uni(-180, 180), parent);
        if (i % 4 == 0)
            CClPolygonHelper::MakeContactpolyQuader11(o, uni(-100, 100), uni(-100, 100), 0,
                                                      uni(0, 500), uni(0, 500), uni(0, 500),
                                                      8300113, 63, false, false);
        if (!parent)
            parents.push_back(o);
    }
    platform::ProbeIndex index;
    index.Refresh(mc.GetTopLevel());
    const auto &boxes = index.Boxes();
    ASSERT_GT(boxes.size(), 300u);
    // The world bounds hold every corner of the oriented box.
    for (const auto &b : boxes)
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
    for (int q = 0; q < 2000; ++q) {
        // Points, rays along an axis and wide boxes, over the scene and a little beyond.
        double min[3], max[3];
        const double from[3] = {-25000, -25000, -1000}, to[3] = {25000, 25000, 5000};
        for (int k = 0; k < 3; ++k) {
            min[k] = uni(from[k], to[k]);
            double reach = q % 10 == 0 ? 50000 : (k == q % 3 ? 3000 : 3);
            max[k] = min[k] + uni(0, reach);
        }
        std::vector<std::uint32_t> got = index.Near(min, max);
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            const auto &b = boxes[i];
            bool meets = true;
            for (int k = 0; k < 3; ++k)
                meets = meets && b.wmin[k] <= max[k] && b.wmax[k] >= min[k];
            if (meets) {
                ASSERT_TRUE(std::binary_search(got.begin(), got.end(), i))
                    << "query " << q << " misses box " << i;
            }
        }
        EXPECT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end()) << "each box once";
    }
}

} // namespace

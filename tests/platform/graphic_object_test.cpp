// The print graphic an object or a print view holds: what each add leaves in its list, and what
// a clear leaves behind.
#include "ZrSceneLib/ZrGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const double kM[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
const double kP[3] = {1, 2, 3};

// The four lists' lengths: texts, info points, dimensions, geometry.
std::vector<size_t> Sizes(const CGraphicObject& g) {
    return {g.Texts().size(), g.InfoPoints().size(), g.Dimensions().size(), g.Geometry().size()};
}

TEST(GraphicObject, ANewGraphicReadsEmpty) {
    const CGraphicObject g;
    EXPECT_TRUE(g.Empty());
    EXPECT_EQ(Sizes(g), (std::vector<size_t>{0, 0, 0, 0}));
    // Clearing a graphic that never held anything is harmless and leaves it empty.
    CGraphicObject h;
    h.Clear();
    EXPECT_TRUE(h.Empty());
}

TEST(GraphicObject, EachAddFillsItsOwnListAndAClearEmptiesAll) {
    CPolyline poly;
    poly.AddVertex(kP);
    const std::vector<std::pair<std::function<void(CGraphicObject&)>, std::vector<size_t>>> adds = {
        {[](CGraphicObject& g) { g.AddText(kP, kP, kP, "t", 1, 2); }, {1, 0, 0, 0}},
        {[](CGraphicObject& g) { g.AddText(kM, kP, kP, kP, "t", 2, 3); }, {1, 0, 0, 0}},
        {[&](CGraphicObject& g) { g.AddInfoPoint(kM, 4, "i", poly); }, {0, 1, 0, 0}},
        {[](CGraphicObject& g) { g.AddDimLinear(kM, kP, kP, kP, kP, kP, kP, kP, "d", 1, 2); },
         {0, 0, 1, 0}},
        {[](CGraphicObject& g) { g.AddGeometry(CGraphicGeometry{}); }, {0, 0, 0, 1}},
    };
    for (size_t i = 0; i < adds.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [add, sizes] = adds[i];
        CGraphicObject g;
        add(g);
        EXPECT_FALSE(g.Empty());
        EXPECT_EQ(Sizes(g), sizes);
        g.Clear();
        EXPECT_TRUE(g.Empty());
        EXPECT_EQ(Sizes(g), (std::vector<size_t>{0, 0, 0, 0}));
        // A cleared graphic takes the next recompute's adds.
        add(g);
        add(g);
        std::vector<size_t> twice;
        for (size_t n : sizes)
            twice.push_back(2 * n);
        EXPECT_EQ(Sizes(g), twice);
    }
}

TEST(GraphicObject, TheAddsKeepWhatTheyWereGiven) {
    CGraphicObject g;
    g.AddText(kP, kP, kP, "first", 1, 2);
    CGraphicText* second = g.AddText(kM, kP, kP, kP, "second", 3, 4);
    CGraphicDimension* dim = g.AddDimLinear(kM, kP, kP, kP, kP, kP, kP, kP, "dim", 5, 6);
    ASSERT_EQ(g.Texts().size(), 2u);
    EXPECT_EQ(g.Texts()[0]->text, "first");
    EXPECT_FALSE(g.Texts()[0]->hasMatrix);
    EXPECT_EQ(g.Texts()[1], second);
    EXPECT_TRUE(second->hasMatrix);
    EXPECT_EQ(second->b, 4);
    ASSERT_EQ(g.Dimensions().size(), 1u);
    EXPECT_EQ(g.Dimensions()[0], dim);
    EXPECT_EQ(dim->style, 6);
}

} // namespace

// The probes' geometry on its own: the contact region of a box at right angles to a probe face
// is taken straight from the box's corners, and must be the very polygon the general
// construction gives, point for point, wherever the face lies against the box.
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/ZrProbeGeometry.h"
#include "ZrSceneLib/ZrProbeIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::ProbeBox;
using platform::probe::Face;
using platform::probe::Poly2;

class AlignedContactTest : public ::testing::Test {
protected:
    std::mt19937_64 rng{20261214};

    double Uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Whole millimetres half of the time, so that faces lie exactly on box faces and exactly at
    // the touch distance from them; otherwise any value.
    double Coord(double a, double b) {
        double v = Uni(a, b);
        return Pick(2) ? std::round(v) : v;
    }

    // A frame whose axes are world axes in any order and sense, some scaled, moved anywhere.
    void AxisFrame(double m[4][4]) {
        int perm[3] = {0, 1, 2};
        std::shuffle(perm, perm + 3, rng);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = r == c && r == 3 ? 1.0 : 0.0;
        for (int k = 0; k < 3; ++k) {
            const double sign = Pick(2) ? 1.0 : -1.0;
            const double scale = Pick(4) == 0 ? Uni(0.5, 2.0) : 1.0;
            m[perm[k]][k] = sign * scale;
            m[k][3] = Coord(-3000, 3000);
        }
    }

    ProbeBox Box() {
        double m[4][4];
        AxisFrame(m);
        double offset[3], size[3];
        for (int k = 0; k < 3; ++k) {
            offset[k] = Coord(-50, 50);
            // Sometimes flat, sometimes given from its far end.
            size[k] = Pick(12) == 0 ? 0.0 : Coord(-400, 2400);
        }
        ProbeBox b;
        EXPECT_TRUE(platform::PlaceProbeBox(b, m, offset, size));
        return b;
    }

    // A probe rectangle at right angles, its plane near one of the box's faces (on it, within
    // the touch distance, just beyond it, or across the box), its edges crossing the box's
    // outline or not. The corners come in the coordinates of a frame of their own.
    bool AlignedFace(const ProbeBox& b, Face& face) {
        double m[4][4];
        AxisFrame(m);
        double inv[4][4];
        if (!CZrMath3D::MatInverse(m, inv))
            return false;
        // The world corners of the rectangle, then back into the frame.
        const int normal = Pick(3), first = (normal + 1 + Pick(2)) % 3;
        const int second = 3 - normal - first;
        const int corner = Pick(8);
        const double offsets[] = {0.0, 1.0, -1.0, 0.5, -0.5, 1.5, -1.5, Uni(-3, 3)};
        double p1[3], p2[3], p3[3];
        for (int k = 0; k < 3; ++k)
            p1[k] = b.corners[corner][k] + Coord(-600, 200);
        p1[normal] = b.corners[corner][normal] + offsets[Pick(8)];
        std::copy(p1, p1 + 3, p2);
        std::copy(p1, p1 + 3, p3);
        p2[first] += (Pick(2) ? 1.0 : -1.0) * Coord(1, 2500);
        p3[second] += (Pick(2) ? 1.0 : -1.0) * Coord(1, 2500);
        double q1[3], q2[3], q3[3];
        CZrMath3D::MatMulPunkt(inv, p1, q1);
        CZrMath3D::MatMulPunkt(inv, p2, q2);
        CZrMath3D::MatMulPunkt(inv, p3, q3);
        return platform::probe::MakeFace(m, q1, q2, q3, face);
    }
};

std::string Text(const Poly2& p) {
    std::string s;
    for (const auto& q : p)
        s += "(" + std::to_string(q[0]) + ", " + std::to_string(q[1]) + ") ";
    return s;
}

TEST_F(AlignedContactTest, EqualsTheGeneralConstructionPointForPoint) {
    int aligned = 0, touching = 0, rectangles = 0;
    for (int i = 0; i < 20000; ++i) {
        const ProbeBox b = Box();
        Face face;
        if (!AlignedFace(b, face))
            continue;
        ASSERT_TRUE(b.axisAligned);
        if (!face.axisAligned)
            continue;
        ++aligned;
        const Poly2 fast = platform::probe::ContactRegion(b, face);
        const Poly2 general = platform::probe::ContactRegionGeneral(b, face);
        ASSERT_EQ(fast.size(), general.size()) << i << ": " << Text(fast) << "/ " << Text(general);
        for (std::size_t k = 0; k < fast.size(); ++k) {
            // Exact equality (a zero may differ in sign only).
            ASSERT_EQ(fast[k][0], general[k][0])
                << i << ": " << Text(fast) << "/ " << Text(general);
            ASSERT_EQ(fast[k][1], general[k][1])
                << i << ": " << Text(fast) << "/ " << Text(general);
        }
        const auto a = platform::probe::FaceTouch(b, face);
        // Where the contact starts lies on the face: a contact reaching past the face's edges
        // is cut back to them.
        if (a.touches) {
            double umin = std::numeric_limits<double>::infinity(), wmin = umin;
            for (const auto& q : fast) {
                umin = std::min(umin, q[0]);
                wmin = std::min(wmin, q[1]);
            }
            const double reach = 1e-9 * (std::fabs(umin) + std::fabs(wmin) + 1e4);
            ASSERT_NEAR(a.minU, std::max(umin, 0.0), reach) << i << ": " << Text(fast);
            ASSERT_NEAR(a.minW, std::max(wmin, 0.0), reach) << i << ": " << Text(fast);
        }
        touching += a.touches;
        rectangles += fast.size() == 4;
    }
    // The cases met every outcome often enough to mean something.
    EXPECT_GT(aligned, 10000);
    EXPECT_GT(rectangles, 2000);
    EXPECT_GT(touching, 500);
}

TEST_F(AlignedContactTest, TurnedBoxesAndFacesTakeTheGeneralWay) {
    double m[4][4];
    CZrMath3D::MatRotZ(m, 30.0);
    const double offset[3] = {0, 0, 0}, size[3] = {1000, 600, 2000};
    ProbeBox turned;
    ASSERT_TRUE(platform::PlaceProbeBox(turned, m, offset, size));
    EXPECT_FALSE(turned.axisAligned);
    // A quarter turn is not exact in floating point either.
    CZrMath3D::MatRotZ(m, 90.0);
    ProbeBox quarter;
    ASSERT_TRUE(platform::PlaceProbeBox(quarter, m, offset, size));
    EXPECT_FALSE(quarter.axisAligned);

    CZrMath3D::MatIdentity(m);
    ProbeBox straight;
    ASSERT_TRUE(platform::PlaceProbeBox(straight, m, offset, size));
    EXPECT_TRUE(straight.axisAligned);
    Face slanted;
    const double p1[3] = {1000, 0, 0}, p2[3] = {1000, 600, 100}, p3[3] = {1000, 0, 2000};
    ASSERT_TRUE(platform::probe::MakeFace(m, p1, p2, p3, slanted));
    EXPECT_FALSE(slanted.axisAligned);
    const Poly2 region = platform::probe::ContactRegion(straight, slanted);
    EXPECT_FALSE(region.empty());
}

TEST(FaceTouchTest, ContactsReachingPastTheFaceStartAtItsEdge) {
    // The right face of a box 1000 x 600 x 2000 probed by rectangles that begin a little inside
    // its outline: the contact is cut back to the rectangle, however little it reaches past.
    double m[4][4];
    CZrMath3D::MatIdentity(m);
    const double offset[3] = {0, 0, 0}, size[3] = {1000, 600, 2000};
    ProbeBox box;
    ASSERT_TRUE(platform::PlaceProbeBox(box, m, offset, size));
    for (double in : {5e-4, 0.3, 0.9, 5.0}) {
        SCOPED_TRACE(in);
        // First edge along y from y = in, second along z from z = in.
        const double p1[3] = {1000, in, in}, p2[3] = {1000, 500, in}, p3[3] = {1000, in, 1500};
        Face face;
        ASSERT_TRUE(platform::probe::MakeFace(m, p1, p2, p3, face));
        const auto touch = platform::probe::FaceTouch(box, face);
        EXPECT_TRUE(touch.touches);
        EXPECT_NEAR(touch.minU, 0.0, 1e-9);
        EXPECT_NEAR(touch.minW, 0.0, 1e-9);
    }
}

// Coverage decided by one contact reaching past the whole face must agree with the general
// construction, above all near the tolerances: contacts falling short of an edge by about the
// tolerance, or meeting each other with a gap about that wide.
TEST_F(AlignedContactTest, CoverageEqualsTheGeneralConstruction) {
    const double nearTolerance[] = {-2.0,      -0.5000005, -0.5000001, -0.5, -0.4999999,
                                    -0.25,     0.0,        1e-7,       5e-7, 0.2499995,
                                    0.2499999, 0.25,       0.2500001,  0.5,  3.0};
    auto slack = [&] {
        return Pick(3) ? nearTolerance[Pick(std::size(nearTolerance))] : Uni(-3, 3);
    };
    int covered = 0, open = 0;
    for (int i = 0; i < 5000; ++i) {
        double m[4][4];
        CZrMath3D::MatIdentity(m);
        // The right face of a cabinet at x = 1000: first edge up, then across its depth.
        const double x = 1000.0, y0 = Coord(-100, 100), z0 = Coord(-100, 100);
        const double depth = Coord(300, 900), height = Coord(500, 2500);
        const double p1[3] = {x, y0, z0}, p2[3] = {x, y0, z0 + height}, p3[3] = {x, y0 + depth, z0};
        Face face;
        ASSERT_TRUE(platform::probe::MakeFace(m, p1, p2, p3, face));
        ASSERT_TRUE(face.axisAligned);
        // One to three neighbours: one covering all or most of the face, or two halves.
        platform::probe::CoverScratch scratch;
        std::vector<ProbeBox> boxes;
        const int n = 1 + Pick(3);
        const double split = z0 + Uni(0.2, 0.8) * height;
        for (int k = 0; k < n; ++k) {
            const double zlo = (n == 1 || k == 0) ? z0 - slack() : split + slack();
            const double zhi = (n == 1 || k == 1) ? z0 + height + slack() : split - slack();
            const double ylo = y0 - slack(), yhi = y0 + depth + slack();
            const double offset[3] = {x + (Pick(4) ? 0.0 : Uni(-1.5, 1.5)), ylo, zlo};
            const double size[3] = {Coord(10, 600), yhi - ylo, zhi - zlo};
            ProbeBox b;
            ASSERT_TRUE(platform::PlaceProbeBox(b, m, offset, size));
            boxes.push_back(b);
        }
        for (const ProbeBox& b : boxes)
            scratch.boxes.push_back(&b);
        const bool fast = platform::probe::FaceCovered(face, scratch);
        const bool general = platform::probe::FaceCoveredGeneral(face, scratch);
        ASSERT_EQ(fast, general) << i;
        (general ? covered : open)++;
    }
    EXPECT_GT(covered, 500);
    EXPECT_GT(open, 500);
}

// The rotations skip the trigonometry for a zero angle, and must give what it gives, bit for bit
// (the sign of a zero included): every world matrix and probe builds on them.
TEST(RotationMatrixTest, ZeroAnglesAsTheTrigonometryGivesThem) {
    using Rot = void (*)(double[4][4], double);
    struct Axis {
        Rot rot;
        int c1, c2; // the plane it turns: m[c1][c1] = cos, m[c1][c2] = -sin, m[c2][c1] = sin
    };
    const Axis axes[] = {
        {CZrMath3D::MatRotZ, 0, 1}, {CZrMath3D::MatRotX, 1, 2}, {CZrMath3D::MatRotY, 2, 0}};
    for (const Axis& axis : axes)
        for (double deg : {0.0, -0.0, 1e-310, 30.0, -90.0, 180.0}) {
            SCOPED_TRACE(deg);
            double expect[4][4];
            CZrMath3D::MatIdentity(expect);
            const double a = deg * CZrMath3D::Deg2Rad;
            expect[axis.c1][axis.c1] = std::cos(a);
            expect[axis.c1][axis.c2] = -std::sin(a);
            expect[axis.c2][axis.c1] = std::sin(a);
            expect[axis.c2][axis.c2] = std::cos(a);
            double m[4][4];
            axis.rot(m, deg);
            EXPECT_EQ(std::memcmp(m, expect, sizeof m), 0);
        }
}

// Polygon edges along an axis take their length without hypot; hypot must agree exactly.
TEST(EdgeLengthTest, HypotOfAnAxisEdgeIsItsLength) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-1070, 1020);
    for (int i = 0; i < 100000; ++i) {
        const double v = std::ldexp(mantissa(rng), exponent(rng)) * (i % 2 ? -1.0 : 1.0);
        ASSERT_EQ(std::hypot(v, 0.0), std::fabs(v)) << v;
        ASSERT_EQ(std::hypot(-0.0, v), std::fabs(v)) << v;
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(std::hypot(inf, 0.0), inf);
    EXPECT_EQ(std::hypot(0.0, std::numeric_limits<double>::max()),
              std::numeric_limits<double>::max());
}

} // namespace

// The geometry of the controller's touch and contact queries: rays against oriented boxes, the
// contact of a box with a probe rectangle (a convex polygon in the rectangle's plane), coverage
// of a face by such contacts, and shared volumes.
//
// Most boxes of a planning stand at right angles to each other and to the probe faces. For them
// the contact region is a rectangle that follows straight from the box's corners; the general
// construction (corners and edge crossings of the touch band, their convex hull) gives the very
// same polygon, point for point, and runs only for the other boxes.
#pragma once

#include "ZrSceneLib/ZrProbeIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace platform::probe {

// A ray meets a box within this distance of its faces (mm).
constexpr double kFaceTolerance = 1e-6;
// A rectangle touches the boxes that come within this distance of its plane (mm).
constexpr double kTouchDistance = 1.0;
// ... and overlap it by more than this in both in-plane directions (mm).
constexpr double kMinOverlap = 0.1;
// Gaps and shortfalls up to this width still count as covered (mm).
constexpr double kCoverTolerance = 0.5;
// Shared volumes thinner than this are touching, not overlapping (mm).
constexpr double kVolumeTolerance = 1e-6;
constexpr double kTiny = 1e-12;

using Vec = std::array<double, 3>;
using Pt2 = std::array<double, 2>;

inline Vec V(const double p[3]) { return {p[0], p[1], p[2]}; }
inline Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec Add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec Scale(const Vec& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
inline double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }

// p' = M p and d' = M d (no translation), term by term in the order CZrMath3D::MatMulPunkt and
// MatMulVector use, so that points agree bit for bit with those the index and callers compute.
inline Vec Transform(const double m[4][4], const Vec& p) {
    return {m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2] + m[0][3],
            m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2] + m[1][3],
            m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2] + m[2][3]};
}
inline Vec Rotate(const double m[4][4], const Vec& d) {
    return {m[0][0] * d[0] + m[0][1] * d[1] + m[0][2] * d[2],
            m[1][0] * d[0] + m[1][1] * d[1] + m[1][2] * d[2],
            m[2][0] * d[0] + m[2][1] * d[1] + m[2][2] * d[2]};
}

// A vector that keeps its first N elements in place, for trivially copyable T. A rectangle probe
// builds a few small convex polygons for every box it meets, and heap traffic (or clearing a
// large buffer) would cost more than the geometry. More than N elements move to the heap.
template <class T, std::size_t N> class SmallVec {
public:
    // User-provided, so that even a value-initialised one ({}) leaves its buffer uncleared.
    SmallVec() {}
    SmallVec(std::initializer_list<T> init) {
        for (const T& v : init)
            push_back(v);
    }
    explicit SmallVec(std::size_t n) { resize(n); }
    SmallVec(const SmallVec& o) { *this = o; }
    SmallVec& operator=(const SmallVec& o) {
        if (this == &o)
            return *this;
        if (o.m_n > N) {
            m_heap = o.m_heap;
        } else {
            m_heap.clear();
            std::copy_n(o.m_local, o.m_n, m_local);
        }
        m_n = o.m_n;
        return *this;
    }

    std::size_t size() const { return m_n; }
    bool empty() const { return m_n == 0; }
    T* begin() { return data(); }
    T* end() { return data() + m_n; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_n; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }

    void clear() {
        m_heap.clear();
        m_n = 0;
    }
    void push_back(const T& v) {
        if (m_n < N) {
            m_local[m_n++] = v;
            return;
        }
        if (m_n == N)
            m_heap.assign(m_local, m_local + N);
        m_heap.push_back(v);
        ++m_n;
    }
    void resize(std::size_t n) {
        if (n > N) {
            if (m_n <= N)
                m_heap.assign(m_local, m_local + m_n);
            m_heap.resize(n);
        } else if (m_n > N) {
            std::copy_n(m_heap.begin(), n, m_local);
            m_heap.clear();
        } else {
            for (std::size_t i = m_n; i < n; ++i)
                m_local[i] = T{};
        }
        m_n = n;
    }
    // Drops [from, end()).
    void erase_to_end(const T* from) { resize(static_cast<std::size_t>(from - begin())); }

private:
    T* data() { return m_n > N ? m_heap.data() : m_local; }
    const T* data() const { return m_n > N ? m_heap.data() : m_local; }

    T m_local[N];
    std::vector<T> m_heap;
    std::size_t m_n = 0;
};

// A box's contact region has at most 32 points (8 corners, 24 edge crossings); clipped by a
// rectangle, a few more.
constexpr std::size_t kPolyInPlace = 40;
using Poly2 = SmallVec<Pt2, kPolyInPlace>;
// Half-planes a*x + b*y <= c as {a, b, c}.
using HalfPlaneList = SmallVec<std::array<double, 3>, kPolyInPlace>;

// ---- rays

struct RayHit {
    double t = 0;    // where the ray meets the box (exact faces), 0 when it starts inside
    double exit = 0; // where it leaves the box
};

// Slab test in the box's own frame; S and D (unit) in world coordinates.
bool RayBox(const ProbeBox& b, const Vec& S, const Vec& D, double maxLen, RayHit& hit);

// ---- rectangles

// The rectangle's plane: origin W1, unit first edge u, unit w across it in the plane, normal n;
// target is the rectangle (a parallelogram in general) in (u, w) coordinates, counter-clockwise,
// with its half-planes.
struct Face {
    Vec o, u, w, n;
    Poly2 target;
    HalfPlaneList targetPlanes;
    // Whether u, w and n each lie on a world axis exactly (one component not zero, the others
    // zero) and o is far from overflow; normalAxis is then the world axis of n.
    bool axisAligned = false;
    int normalAxis = 0;
};

// The face of the rectangle p1 + s(p2 - p1) + t(p3 - p1) given in the coordinates of m; false for
// a degenerate rectangle.
bool MakeFace(const double m[4][4], const double p1[3], const double p2[3], const double p3[3],
              Face& f);

// The part of a box within kTouchDistance of the face's plane, projected onto the face: a
// counter-clockwise convex polygon.
Poly2 ContactRegion(const ProbeBox& b, const Face& f);
// The same by the general construction whatever the box's orientation (for tests).
Poly2 ContactRegionGeneral(const ProbeBox& b, const Face& f);

// How a box meets a probe face: whether it touches over more than the minimum overlap in both
// directions, and where its contact starts.
struct Touch {
    bool touches = false;
    double minU = 0.0;
    double minW = 0.0;
};
Touch FaceTouch(const ProbeBox& b, const Face& face);

// What a coverage test keeps from one call to the next: its buffers.
struct CoverScratch {
    std::vector<const ProbeBox*> boxes;
    std::vector<Poly2> open, next;
};

// Whether the contact regions of scratch.boxes, each grown by half the cover tolerance, cover
// the face shrunk by it.
bool FaceCovered(const Face& face, CoverScratch& scratch);
// The same by the general construction, whatever the boxes (for tests).
bool FaceCoveredGeneral(const Face& face, CoverScratch& scratch);

// ---- volumes

// Whether a box and the parallelepiped o + a, b, n × height share more than the volume
// tolerance. vdir holds the unit directions of the volume's edges.
struct Volume {
    Vec o;
    Vec e[3];
    Vec dir[3];
};
bool ShareVolume(const Volume& v, const ProbeBox& box);

} // namespace platform::probe

// The controller's touch and contact queries: rays, rectangles (with whole-face coverage) and
// volumes against the candidate boxes of the probe index.
#include "ZrSceneLib/CZrMc.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrProbeIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <unordered_map>

namespace {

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

// A vector that keeps its first N elements in place. A rectangle probe builds a few small convex
// polygons for every box it meets, thousands per probe in a crowded scene, and heap traffic
// would cost more than the geometry. More than N elements move to the heap.
template <class T, std::size_t N> class SmallVec {
public:
    SmallVec() = default;
    SmallVec(std::initializer_list<T> init) {
        for (const T& v : init)
            push_back(v);
    }
    explicit SmallVec(std::size_t n) { resize(n); }

    std::size_t size() const { return m_n; }
    bool empty() const { return m_n == 0; }
    T* begin() { return data(); }
    T* end() { return data() + m_n; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_n; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }

    void push_back(const T& v) {
        if (m_n < N) {
            m_local[m_n++] = v;
            return;
        }
        if (m_n == N)
            m_heap.assign(m_local.begin(), m_local.end());
        m_heap.push_back(v);
        ++m_n;
    }
    void resize(std::size_t n) {
        if (n > N) {
            if (m_n <= N)
                m_heap.assign(m_local.begin(), m_local.begin() + m_n);
            m_heap.resize(n);
        } else if (m_n > N) {
            std::copy_n(m_heap.begin(), n, m_local.begin());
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
    T* data() { return m_n > N ? m_heap.data() : m_local.data(); }
    const T* data() const { return m_n > N ? m_heap.data() : m_local.data(); }

    std::array<T, N> m_local{};
    std::vector<T> m_heap;
    std::size_t m_n = 0;
};

// A box's contact region has at most 32 points (8 corners, 24 edge crossings); clipped by a
// rectangle, a few more.
constexpr std::size_t kPolyInPlace = 40;
using Poly2 = SmallVec<Pt2, kPolyInPlace>;
using HalfPlaneList = SmallVec<std::array<double, 3>, kPolyInPlace>;

Vec V(const double p[3]) { return {p[0], p[1], p[2]}; }
Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec Add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec Scale(const Vec& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }

Vec Transform(const double m[4][4], const Vec& p) {
    Vec out;
    CZrMath3D::MatMulPunkt(m, p.data(), out.data());
    return out;
}

Vec Rotate(const double m[4][4], const Vec& d) {
    Vec out;
    CZrMath3D::MatMulVector(m, d.data(), out.data());
    return out;
}

void WorldMatrix(const CPO_ZR* obj, double m[4][4]) {
    if (obj)
        obj->GetMatrixWorld(m);
    else
        CZrMath3D::MatIdentity(m);
}

// Corner i of a box in world coordinates (bit 0 x, bit 1 y, bit 2 z: lo or hi).
Vec BoxCorner(const platform::ProbeBox& b, int i) {
    Vec p = {(i & 1) ? b.hi[0] : b.lo[0], (i & 2) ? b.hi[1] : b.lo[1], (i & 4) ? b.hi[2] : b.lo[2]};
    return Transform(b.m, p);
}

// ---- exclusions

// The probing object itself, its descendants, its ancestors and removed objects are never found.
bool Excluded(const CPO_ZR* cand, const CPO_ZR* self) {
    if (self) {
        for (const CPO_ZR* o = cand; o; o = o->GetParentLO())
            if (o == self)
                return true;
        for (const CPO_ZR* o = self->GetParentLO(); o; o = o->GetParentLO())
            if (o == cand)
                return true;
    }
    return cand->IsRemoved();
}

// ---- rays

struct RayHit {
    double t = 0;    // where the ray meets the box (exact faces), 0 when it starts inside
    double exit = 0; // where it leaves the box
};

// Slab test in the box's own frame; S and D (unit) in world coordinates.
bool RayBox(const platform::ProbeBox& b, const Vec& S, const Vec& D, double maxLen, RayHit& hit) {
    Vec s = Transform(b.inv, S), d = Rotate(b.inv, D);
    double tin = -std::numeric_limits<double>::infinity();
    double tout = std::numeric_limits<double>::infinity();
    double exactIn = tin;
    for (int k = 0; k < 3; ++k) {
        double lo = b.lo[k] - kFaceTolerance, hi = b.hi[k] + kFaceTolerance;
        if (std::fabs(d[k]) < kTiny) {
            if (!(s[k] >= lo && s[k] <= hi))
                return false;
            continue;
        }
        double t1 = (lo - s[k]) / d[k], t2 = (hi - s[k]) / d[k];
        double e1 = (b.lo[k] - s[k]) / d[k], e2 = (b.hi[k] - s[k]) / d[k];
        tin = std::max(tin, std::min(t1, t2));
        tout = std::min(tout, std::max(t1, t2));
        exactIn = std::max(exactIn, std::min(e1, e2));
    }
    if (!(tin <= tout) || tout < 0.0 || std::max(tin, 0.0) > maxLen)
        return false;
    hit.t = std::clamp(exactIn, 0.0, maxLen);
    hit.exit = tout;
    return true;
}

// ---- rectangles: a face frame and convex polygons in it

// The rectangle's plane: origin W1, unit first edge u, unit w across it in the plane, normal n;
// target is the rectangle (a parallelogram in general) in (u, w) coordinates, counter-clockwise.
struct Face {
    Vec o, u, w, n;
    Poly2 target;
};

bool MakeFace(const double m[4][4], const double p1[3], const double p2[3], const double p3[3],
              Face& f) {
    Vec a = Transform(m, V(p1)), b = Transform(m, V(p2)), c = Transform(m, V(p3));
    Vec e1 = Sub(b, a), e2 = Sub(c, a), n = Cross(e1, e2);
    double l1 = Norm(e1), ln = Norm(n);
    if (!(l1 > kTiny) || !(ln > kTiny * l1) || !std::isfinite(ln))
        return false;
    f.o = a;
    f.u = Scale(e1, 1.0 / l1);
    f.n = Scale(n, 1.0 / ln);
    f.w = Cross(f.n, f.u);
    Pt2 q2 = {Dot(e2, f.u), Dot(e2, f.w)};
    f.target = {{0.0, 0.0}, {l1, 0.0}, {l1 + q2[0], q2[1]}, q2};
    return true;
}

Pt2 ToFace(const Face& f, const Vec& p) {
    Vec d = Sub(p, f.o);
    return {Dot(d, f.u), Dot(d, f.w)};
}

double Cross2(const Pt2& o, const Pt2& a, const Pt2& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

double Area(const Poly2& p) {
    double s = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt2& a = p[i];
        const Pt2& b = p[(i + 1) % p.size()];
        s += a[0] * b[1] - b[0] * a[1];
    }
    return 0.5 * s;
}

// Counter-clockwise convex hull (monotone chain); collinear points dropped.
Poly2 ConvexHull(Poly2 pts) {
    std::sort(pts.begin(), pts.end());
    pts.erase_to_end(std::unique(pts.begin(), pts.end()));
    if (pts.size() < 3)
        return pts;
    Poly2 h(2 * pts.size());
    std::size_t k = 0;
    for (const Pt2& p : pts) {
        while (k >= 2 && Cross2(h[k - 2], h[k - 1], p) <= 0.0)
            --k;
        h[k++] = p;
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2(h[k - 2], h[k - 1], pts[i]) <= 0.0)
            --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h;
}

// Keeps the part of a convex polygon with a*x + b*y <= c.
Poly2 ClipHalfPlane(const Poly2& p, double a, double b, double c) {
    Poly2 out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt2& P = p[i];
        const Pt2& Q = p[(i + 1) % p.size()];
        double dp = a * P[0] + b * P[1] - c, dq = a * Q[0] + b * Q[1] - c;
        if (dp <= 0.0)
            out.push_back(P);
        if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0)) {
            double t = dp / (dp - dq);
            out.push_back({P[0] + t * (Q[0] - P[0]), P[1] + t * (Q[1] - P[1])});
        }
    }
    return out;
}

// The half-planes a*x + b*y <= c whose intersection is a counter-clockwise convex polygon
// (outward unit normals).
HalfPlaneList HalfPlanes(const Poly2& p) {
    HalfPlaneList hp;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt2& P = p[i];
        const Pt2& Q = p[(i + 1) % p.size()];
        double dx = Q[0] - P[0], dy = Q[1] - P[1], len = std::hypot(dx, dy);
        if (len <= kTiny)
            continue;
        double a = dy / len, b = -dx / len;
        hp.push_back({a, b, a * P[0] + b * P[1]});
    }
    return hp;
}

Poly2 ClipConvex(Poly2 p, const Poly2& clipper) {
    for (const auto& h : HalfPlanes(clipper)) {
        if (p.empty())
            break;
        p = ClipHalfPlane(p, h[0], h[1], h[2]);
    }
    return p;
}

// A convex polygon with every edge moved outwards by d (inwards for d < 0).
Poly2 Offset(const Poly2& p, double d) {
    auto hp = HalfPlanes(p);
    if (hp.empty())
        return {};
    // Start from a square around the polygon and cut it down.
    double r = 0.0;
    for (const Pt2& q : p)
        r = std::max({r, std::fabs(q[0]), std::fabs(q[1])});
    r = 2.0 * r + 2.0 * std::fabs(d) + 1.0;
    Poly2 out = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    for (const auto& h : hp) {
        out = ClipHalfPlane(out, h[0], h[1], h[2] + d);
        if (out.empty())
            break;
    }
    return out;
}

// A leftover piece this thin (area per perimeter, mm) is rounding, not a gap.
bool Negligible(const Poly2& p) {
    if (p.size() < 3)
        return true;
    double perimeter = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt2& a = p[i];
        const Pt2& b = p[(i + 1) % p.size()];
        perimeter += std::hypot(b[0] - a[0], b[1] - a[1]);
    }
    return std::fabs(Area(p)) <= 1e-7 * perimeter;
}

// piece minus hole, both convex: the parts of piece outside each edge of hole in turn.
void Subtract(const Poly2& piece, const Poly2& hole, std::vector<Poly2>& out) {
    Poly2 rest = piece;
    for (const auto& h : HalfPlanes(hole)) {
        Poly2 outside = ClipHalfPlane(rest, -h[0], -h[1], -h[2]);
        if (!Negligible(outside))
            out.push_back(std::move(outside));
        rest = ClipHalfPlane(rest, h[0], h[1], h[2]);
        if (Negligible(rest))
            return;
    }
}

// The part of a box within kTouchDistance of the face's plane, projected onto the face.
Poly2 ContactRegion(const platform::ProbeBox& b, const Face& f) {
    Vec c[8];
    double d[8];
    Poly2 pts;
    for (int i = 0; i < 8; ++i) {
        c[i] = BoxCorner(b, i);
        d[i] = Dot(Sub(c[i], f.o), f.n);
        if (std::fabs(d[i]) <= kTouchDistance)
            pts.push_back(ToFace(f, c[i]));
    }
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit <= 4; bit <<= 1) {
            if (i & bit)
                continue;
            int j = i | bit;
            for (double level : {-kTouchDistance, kTouchDistance}) {
                double di = d[i] - level, dj = d[j] - level;
                if ((di < 0.0 && dj > 0.0) || (di > 0.0 && dj < 0.0)) {
                    double t = di / (di - dj);
                    pts.push_back(ToFace(f, Add(c[i], Scale(Sub(c[j], c[i]), t))));
                }
            }
        }
    return ConvexHull(std::move(pts));
}

// How a box meets a probe face: whether it touches over more than the minimum overlap in both
// directions, and where its contact starts.
struct Touch {
    bool touches = false;
    double minU = 0.0;
    double minW = 0.0;
};

Touch FaceTouch(const platform::ProbeBox& b, const Face& face) {
    Touch t;
    Poly2 part = ClipConvex(ContactRegion(b, face), face.target);
    if (Negligible(part))
        return t;
    double umin = part[0][0], umax = umin, wmin = part[0][1], wmax = wmin;
    for (const Pt2& q : part) {
        umin = std::min(umin, q[0]);
        umax = std::max(umax, q[0]);
        wmin = std::min(wmin, q[1]);
        wmax = std::max(wmax, q[1]);
    }
    t.touches = umax - umin > kMinOverlap && wmax - wmin > kMinOverlap;
    t.minU = umin;
    t.minW = wmin;
    return t;
}

// Per probe, what each box shape of the index gave: boxes of one shape meet a probe alike, so a
// crowd stacked at one place (or repeated parts) is worked out once.
template <class T> class ShapeMemo {
public:
    // Forgets the last probe's answers.
    void Start(std::size_t shapes) {
        if (m_stamp.size() < shapes) {
            m_stamp.resize(shapes, 0);
            m_value.resize(shapes);
        }
        if (++m_now == 0) {
            std::fill(m_stamp.begin(), m_stamp.end(), 0);
            m_now = 1;
        }
    }
    // The answer kept for the shape, and whether this probe has not worked it out yet.
    std::pair<T*, bool> Find(std::uint32_t shape) {
        const bool first = m_stamp[shape] != m_now;
        m_stamp[shape] = m_now;
        return {&m_value[shape], first};
    }

private:
    std::vector<std::uint32_t> m_stamp;
    std::vector<T> m_value;
    std::uint32_t m_now = 0;
};

struct RayAnswer {
    bool meets = false;
    RayHit hit;
};

// ---- volumes

// A parallelepiped: origin and three edges.
struct Solid {
    Vec o;
    Vec e[3];
};

Solid BoxSolid(const platform::ProbeBox& b) {
    Solid s;
    s.o = BoxCorner(b, 0);
    for (int k = 0; k < 3; ++k) {
        Vec axis = {b.m[0][k], b.m[1][k], b.m[2][k]};
        s.e[k] = Scale(axis, b.hi[k] - b.lo[k]);
    }
    return s;
}

void Project(const Solid& s, const Vec& axis, double& lo, double& hi) {
    lo = hi = Dot(s.o, axis);
    for (const Vec& e : s.e) {
        double p = Dot(e, axis);
        (p < 0.0 ? lo : hi) += p;
    }
}

// Separating axes of two parallelepipeds given by their unit edge directions.
bool ShareVolume(const Solid& a, const Vec (&da)[3], const Solid& b, const Vec (&db)[3]) {
    std::vector<Vec> axes;
    for (int i = 0; i < 3; ++i) {
        axes.push_back(Cross(da[i], da[(i + 1) % 3]));
        axes.push_back(Cross(db[i], db[(i + 1) % 3]));
        for (int j = 0; j < 3; ++j)
            axes.push_back(Cross(da[i], db[j]));
    }
    for (Vec axis : axes) {
        double len = Norm(axis);
        if (len < 1e-9)
            continue;
        axis = Scale(axis, 1.0 / len);
        double alo, ahi, blo, bhi;
        Project(a, axis, alo, ahi);
        Project(b, axis, blo, bhi);
        if (!(std::min(ahi, bhi) - std::max(alo, blo) > kVolumeTolerance))
            return false;
    }
    return true;
}

// ---- recording

std::string ObjText(const CPO_ZR* o) { return o ? o->I(false) : "null"; }

void Bounds(const std::vector<Vec>& pts, double grow, double min[3], double max[3]) {
    for (int k = 0; k < 3; ++k) {
        min[k] = std::numeric_limits<double>::infinity();
        max[k] = -std::numeric_limits<double>::infinity();
    }
    for (const Vec& p : pts)
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], p[k] - grow);
            max[k] = std::max(max[k], p[k] + grow);
        }
}

} // namespace

struct CZrMc::ProbeState {
    platform::ProbeIndex index;
    // The last rectangle query: the object's placement then, and the contacts in order, each
    // with the boxes that touched.
    struct Contact {
        CPO_ZR* obj = nullptr;
        std::string guid;
        double minU = 0;
        double minW = 0;
        long order = 0;
        std::vector<platform::ProbeBox> boxes;
    };
    double rectWorld[4][4] = {};
    std::vector<Contact> contacts;
    ShapeMemo<RayAnswer> rays;
    ShapeMemo<Touch> touches;
};

CZrMc::ProbeState& CZrMc::Probes() {
    if (!m_probes)
        m_probes = std::make_shared<ProbeState>();
    m_probes->index.Refresh(m_topLevel);
    return *m_probes;
}

unsigned long CZrMc::TouchInfoIndexBuildCount() { return Probes().index.BuildCount(); }

unsigned long CZrMc::TouchInfoIndexUpdateCount() { return Probes().index.UpdateCount(); }

// ---- filter

void CZrMc::TouchInfoSetFilterList(const long* keys, std::size_t n) {
    m_touchFilter.clear();
    for (std::size_t i = 0; i < n && keys[i] != 0; ++i)
        m_touchFilter.push_back(keys[i]);
}

void CZrMc::TouchInfoFilterReset() { m_touchFilter.clear(); }

void CZrMc::TouchInfoFilterAddFilter(long key) {
    if (key != 0)
        m_touchFilter.push_back(key);
}

namespace {
// Inlined into the probes' loops, which ask it for every candidate box.
bool FilterWants(const std::vector<long>& filter, long tag) {
    if (filter.empty())
        return tag == FILTER_ZR_PLANUNGSOBJEKTE;
    return std::find(filter.begin(), filter.end(), tag) != filter.end();
}
} // namespace

bool CZrMc::TouchFilterWants(long tag) const { return FilterWants(m_touchFilter, tag); }

namespace {
std::string FilterText(const std::vector<long>& filter) {
    std::string s;
    for (long k : filter)
        s += (s.empty() ? "" : ",") + Zr2String(k);
    return s;
}
} // namespace

// ---- rays

CPO_ZR* CZrMc::TouchInfoGetIntersectionLineWithPoly(CPO_ZR* obj, const double start[3],
                                                    const double dir[3], double hit[3],
                                                    double& maxLen, long, const char*) {
    // Copies first: a caller may pass the same array as start and hit point.
    const Vec startIn = V(start), dirIn = V(dir);
    const double lenIn = maxLen;
    double m[4][4];
    WorldMatrix(obj, m);
    Vec S = Transform(m, startIn), D = Rotate(m, dirIn);
    double len = Norm(D);
    CPO_ZR* best = nullptr;
    RayHit bestHit;
    long bestOrder = 0;
    if (len > kTiny && std::isfinite(len) && maxLen >= 0.0) {
        D = Scale(D, 1.0 / len);
        ProbeState& st = Probes();
        auto& index = st.index;
        st.rays.Start(index.ShapeCount());
        double qmin[3], qmax[3];
        for (int k = 0; k < 3; ++k) {
            double end = D[k] == 0.0 ? S[k] : S[k] + D[k] * maxLen;
            qmin[k] = std::min(S[k], end) - kFaceTolerance;
            qmax[k] = std::max(S[k], end) + kFaceTolerance;
        }
        // Cheapest tests first: whether the box's shape meets the ray and whether it would beat
        // the best hit so far need nothing of the owner; the filter and the exclusions only
        // matter for a box that would win.
        const auto& heads = index.Heads();
        for (std::uint32_t i : index.Near(qmin, qmax)) {
            const platform::ProbeHead& b = heads[i];
            auto [answer, first] = st.rays.Find(b.shape);
            if (first)
                answer->meets = RayBox(index.Boxes()[i], S, D, maxLen, answer->hit);
            if (!answer->meets)
                continue;
            const RayHit& h = answer->hit;
            bool better = !best || h.t < bestHit.t - kTiny;
            if (best && !better && h.t <= bestHit.t + kTiny) {
                // Equal distance: a box the ray goes into before one it only grazes.
                bool entersNew = h.exit > h.t + kFaceTolerance;
                bool entersBest = bestHit.exit > bestHit.t + kFaceTolerance;
                better = entersNew != entersBest ? entersNew : b.order < bestOrder;
            }
            if (!better || !FilterWants(m_touchFilter, b.tag) || Excluded(b.obj, obj))
                continue;
            best = b.obj;
            bestHit = h;
            bestOrder = b.order;
        }
    }
    if (best) {
        maxLen = bestHit.t;
        for (int k = 0; k < 3; ++k)
            hit[k] = S[k] + D[k] * bestHit.t;
    }
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchInfoGetIntersectionLineWithPoly", ObjText(best), ObjText(obj),
               platform::ProbePointText(startIn.data()), platform::ProbePointText(dirIn.data()),
               Zr2String(lenIn), Zr2String(maxLen), FilterText(m_touchFilter),
               best ? platform::ProbePointText(hit) : std::string());
    return best;
}

// ---- rectangles

long CZrMc::TouchInfoGetRectangleInfo(CPO_ZR* obj, const double p1[3], const double p2[3],
                                      const double p3[3], long mode, void*, const char*) {
    ProbeState& st = Probes();
    st.contacts.clear();
    WorldMatrix(obj, st.rectWorld);
    Face face;
    if (MakeFace(st.rectWorld, p1, p2, p3, face)) {
        std::vector<Vec> corners;
        for (const Pt2& q : face.target)
            corners.push_back(Add(face.o, Add(Scale(face.u, q[0]), Scale(face.w, q[1]))));
        double qmin[3], qmax[3];
        Bounds(corners, kTouchDistance, qmin, qmax);
        std::unordered_map<const CPO_ZR*, std::size_t> contactOf;
        st.touches.Start(st.index.ShapeCount());
        const auto& heads = st.index.Heads();
        for (std::uint32_t i : st.index.Near(qmin, qmax)) {
            const platform::ProbeHead& b = heads[i];
            if (!FilterWants(m_touchFilter, b.tag))
                continue;
            auto [known, first] = st.touches.Find(b.shape);
            if (first)
                *known = FaceTouch(st.index.Boxes()[i], face);
            if (!known->touches || Excluded(b.obj, obj))
                continue;
            const double umin = known->minU, wmin = known->minW;
            // One contact per object, found again through the map: an object can have several
            // boxes, and a crowded face many objects.
            auto [slot, fresh] = contactOf.try_emplace(b.obj, st.contacts.size());
            auto it = st.contacts.begin() + static_cast<std::ptrdiff_t>(slot->second);
            if (fresh) {
                ProbeState::Contact c;
                c.obj = b.obj;
                c.guid = b.obj->GetGUID();
                c.minU = umin;
                c.minW = wmin;
                c.order = b.order;
                st.contacts.push_back(std::move(c));
                it = st.contacts.end() - 1;
            }
            it->minU = std::min(it->minU, umin);
            it->minW = std::min(it->minW, wmin);
            it->boxes.push_back(st.index.Boxes()[i]);
        }
        std::sort(st.contacts.begin(), st.contacts.end(),
                  [](const ProbeState::Contact& a, const ProbeState::Contact& b) {
                      if (a.minU != b.minU)
                          return a.minU < b.minU;
                      if (a.minW != b.minW)
                          return a.minW < b.minW;
                      return a.order < b.order;
                  });
    }
    long n = static_cast<long>(st.contacts.size());
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchInfoGetRectangleInfo", Zr2String(n), ObjText(obj),
               platform::ProbePointText(p1), platform::ProbePointText(p2),
               platform::ProbePointText(p3), Zr2String(mode), FilterText(m_touchFilter));
    return n;
}

CPO_ZR* CZrMc::TouchInfoGetRectangleContactdata(long i, CPolyline* poly, long& l, double& a,
                                                double& b, double& c, double& d) {
    l = 0;
    a = b = c = d = 0.0;
    if (poly)
        poly->Reset();
    CPO_ZR* r = nullptr;
    if (m_probes && i >= 0 && i < static_cast<long>(m_probes->contacts.size())) {
        const auto& contact = m_probes->contacts[static_cast<std::size_t>(i)];
        // Resolved through the GUID, so a contact destroyed since the query gives null.
        CPO_ZR* live = platform::FindObjectByGuid(contact.guid);
        r = live == contact.obj ? live : nullptr;
    }
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchInfoGetRectangleContactdata", ObjText(r), Zr2String(i));
    return r;
}

bool CZrMc::TouchInfoContactsCoverFace(long n, const double p1[3], const double p2[3],
                                       const double p3[3]) {
    if (n <= 0 || !m_probes || m_probes->contacts.empty())
        return false;
    const ProbeState& st = *m_probes;
    Face face;
    if (!MakeFace(st.rectWorld, p1, p2, p3, face))
        return false;
    // Every contact grows by half the tolerance and the face shrinks by it, so a gap between
    // two contacts, or between a contact and the face's edge, up to the tolerance is closed.
    std::vector<Poly2> open;
    Poly2 target = Offset(face.target, -0.5 * kCoverTolerance);
    if (!Negligible(target))
        open.push_back(std::move(target));
    std::size_t count = std::min(static_cast<std::size_t>(n), st.contacts.size());
    for (std::size_t k = 0; k < count && !open.empty(); ++k)
        for (const auto& box : st.contacts[k].boxes) {
            Poly2 region = ContactRegion(box, face);
            if (Negligible(region))
                continue;
            Poly2 grown = Offset(region, 0.5 * kCoverTolerance);
            std::vector<Poly2> next;
            for (const Poly2& piece : open)
                Subtract(piece, grown, next);
            open = std::move(next);
            if (open.empty())
                break;
        }
    return open.empty();
}

// ---- volumes

long CZrMc::TouchGetVolumeInfo(const double p5[3], const double p6[3], const double p8[3],
                               double height, long, CQsStringDataTable* table, CPO_ZR* self, double,
                               const char*, bool) {
    if (table)
        table->Clear();
    std::vector<std::pair<long, CPO_ZR*>> found;
    Vec o = V(p5), a = Sub(V(p6), o), b = Sub(V(p8), o), n = Cross(a, b);
    double la = Norm(a), lb = Norm(b), ln = Norm(n);
    if (la > kTiny && lb > kTiny && ln > kTiny * la * lb && std::isfinite(ln) &&
        std::isfinite(height) && std::fabs(height) > kVolumeTolerance) {
        Solid vol;
        vol.o = o;
        vol.e[0] = a;
        vol.e[1] = b;
        vol.e[2] = Scale(n, height / ln);
        const Vec vdir[3] = {Scale(a, 1.0 / la), Scale(b, 1.0 / lb), Scale(n, 1.0 / ln)};
        std::vector<Vec> corners;
        for (int i = 0; i < 8; ++i)
            corners.push_back(
                Add(vol.o, Add(Scale(vol.e[0], i & 1),
                               Add(Scale(vol.e[1], (i >> 1) & 1), Scale(vol.e[2], (i >> 2) & 1)))));
        double qmin[3], qmax[3];
        Bounds(corners, 0.0, qmin, qmax);
        auto& index = Probes().index;
        for (std::uint32_t i : index.Near(qmin, qmax)) {
            const platform::ProbeBox& box = index.Boxes()[i];
            if (!FilterWants(m_touchFilter, box.tag) || Excluded(box.obj, self))
                continue;
            if (std::any_of(found.begin(), found.end(),
                            [&](const auto& f) { return f.second == box.obj; }))
                continue;
            const Vec bdir[3] = {{box.m[0][0], box.m[1][0], box.m[2][0]},
                                 {box.m[0][1], box.m[1][1], box.m[2][1]},
                                 {box.m[0][2], box.m[1][2], box.m[2][2]}};
            if (ShareVolume(vol, vdir, BoxSolid(box), bdir))
                found.emplace_back(box.order, box.obj);
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
    }
    if (table)
        for (std::size_t r = 0; r < found.size(); ++r)
            table->SetString(0, static_cast<long>(r), found[r].second->GetGUID());
    long count = static_cast<long>(found.size());
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchGetVolumeInfo", Zr2String(count), platform::ProbePointText(p5),
               platform::ProbePointText(p6), platform::ProbePointText(p8), Zr2String(height),
               ObjText(self), FilterText(m_touchFilter));
    return count;
}

#include "ZrSceneLib/ZrProbeGeometry.h"

#include <cmath>
#include <limits>

namespace platform::probe {

namespace {

Vec Corner(const ProbeBox& b, int i) { return V(b.corners[i]); }

// The world axis a vector lies on exactly (one finite component not zero, the others zero), or
// -1.
int ExactAxis(const Vec& v) {
    int axis = -1;
    for (int k = 0; k < 3; ++k) {
        if (v[k] == 0.0)
            continue;
        if (!std::isfinite(v[k]) || axis >= 0)
            return -1;
        axis = k;
    }
    return axis;
}

Pt2 ToFace(const Face& f, const Vec& p) {
    Vec d = Sub(p, f.o);
    return {Dot(d, f.u), Dot(d, f.w)};
}

// hypot(dx, dy), without its cost for the edges along an axis, where it is exactly the other
// length.
double EdgeLength(double dx, double dy) {
    if (dy == 0.0)
        return std::fabs(dx);
    if (dx == 0.0)
        return std::fabs(dy);
    return std::hypot(dx, dy);
}

double Cross2(const Pt2& o, const Pt2& a, const Pt2& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Calls f(P, Q) for each edge of p in turn, the last one closing it.
template <class F> void ForEachEdge(const Poly2& p, F f) {
    const std::size_t n = p.size();
    if (n == 0)
        return;
    const Pt2* pts = p.begin();
    for (std::size_t i = 0; i + 1 < n; ++i)
        f(pts[i], pts[i + 1]);
    f(pts[n - 1], pts[0]);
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
void ClipHalfPlane(const Poly2& p, double a, double b, double c, Poly2& out) {
    out.clear();
    const std::size_t n = p.size();
    if (n == 0)
        return;
    const Pt2* pts = p.begin();
    // Each point's side is worked out once and serves both edges it ends.
    const double d0 = a * pts[0][0] + b * pts[0][1] - c;
    double dp = d0;
    for (std::size_t i = 0; i < n; ++i) {
        const Pt2& P = pts[i];
        const Pt2& Q = pts[i + 1 < n ? i + 1 : 0];
        const double dq = i + 1 < n ? a * Q[0] + b * Q[1] - c : d0;
        if (dp <= 0.0)
            out.push_back(P);
        if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0)) {
            double t = dp / (dp - dq);
            out.push_back({P[0] + t * (Q[0] - P[0]), P[1] + t * (Q[1] - P[1])});
        }
        dp = dq;
    }
}

// The half-planes a*x + b*y <= c whose intersection is a counter-clockwise convex polygon
// (outward unit normals), into hp.
void HalfPlanes(const Poly2& p, HalfPlaneList& hp) {
    hp.clear();
    ForEachEdge(p, [&hp](const Pt2& P, const Pt2& Q) {
        double dx = Q[0] - P[0], dy = Q[1] - P[1], len = EdgeLength(dx, dy);
        if (len <= kTiny)
            return;
        double a = dy / len, b = -dx / len;
        hp.push_back({a, b, a * P[0] + b * P[1]});
    });
}

HalfPlaneList HalfPlanes(const Poly2& p) {
    HalfPlaneList hp;
    HalfPlanes(p, hp);
    return hp;
}

// Whether every point of p lies in a*x + b*y <= c, as ClipHalfPlane works it out: then the
// clip would keep p as it is.
bool InsideHalfPlane(const Poly2& p, double a, double b, double c) {
    for (const Pt2& q : p)
        if (!(a * q[0] + b * q[1] - c <= 0.0))
            return false;
    return true;
}

// p cut down by each half-plane in turn, each plane's c moved by grow.
Poly2 ClipConvex(const Poly2& p, const HalfPlaneList& planes, double grow = 0.0) {
    Poly2 buffers[2];
    const Poly2* cur = &p;
    int next = 0;
    for (const auto& h : planes) {
        if (cur->empty())
            break;
        const double c = grow == 0.0 ? h[2] : h[2] + grow;
        // Mostly a contact lies within the face along most edges.
        if (InsideHalfPlane(*cur, h[0], h[1], c))
            continue;
        ClipHalfPlane(*cur, h[0], h[1], c, buffers[next]);
        cur = &buffers[next];
        next ^= 1;
    }
    return *cur;
}

// The convex polygon p with every edge (its half-planes hp) moved outwards by d (inwards for
// d < 0).
Poly2 Offset(const Poly2& p, const HalfPlaneList& hp, double d) {
    if (hp.empty())
        return {};
    // Start from a square around the polygon and cut it down.
    double r = 0.0;
    for (const Pt2& q : p)
        r = std::max({r, std::fabs(q[0]), std::fabs(q[1])});
    r = 2.0 * r + 2.0 * std::fabs(d) + 1.0;
    return ClipConvex({{-r, -r}, {r, -r}, {r, r}, {-r, r}}, hp, d);
}

// A leftover piece this thin (area per perimeter, mm) is rounding, not a gap.
bool Negligible(const Poly2& p) {
    if (p.size() < 3)
        return true;
    double perimeter = 0.0, twiceArea = 0.0;
    ForEachEdge(p, [&](const Pt2& a, const Pt2& b) {
        perimeter += EdgeLength(b[0] - a[0], b[1] - a[1]);
        twiceArea += a[0] * b[1] - b[0] * a[1];
    });
    return std::fabs(0.5 * twiceArea) <= 1e-7 * perimeter;
}

// piece minus hole (its half-planes), both convex: the parts of piece outside each edge of hole
// in turn.
void Subtract(const Poly2& piece, const HalfPlaneList& hole, std::vector<Poly2>& out) {
    Poly2 buffers[2], outside;
    const Poly2* rest = &piece;
    int next = 0;
    for (const auto& h : hole) {
        ClipHalfPlane(*rest, -h[0], -h[1], -h[2], outside);
        if (!Negligible(outside))
            out.push_back(outside);
        ClipHalfPlane(*rest, h[0], h[1], h[2], buffers[next]);
        rest = &buffers[next];
        next ^= 1;
        if (Negligible(*rest))
            return;
    }
}

// ---- volumes

// A parallelepiped: origin and three edges.
struct Solid {
    Vec o;
    Vec e[3];
};

void Project(const Solid& s, const Vec& axis, double& lo, double& hi) {
    lo = hi = Dot(s.o, axis);
    for (const Vec& e : s.e) {
        double p = Dot(e, axis);
        (p < 0.0 ? lo : hi) += p;
    }
}

// Separating axes of two parallelepipeds given by their unit edge directions.
bool SolidsShareVolume(const Solid& a, const Vec (&da)[3], const Solid& b, const Vec (&db)[3]) {
    Vec axes[15];
    std::size_t n = 0;
    for (int i = 0; i < 3; ++i) {
        axes[n++] = Cross(da[i], da[(i + 1) % 3]);
        axes[n++] = Cross(db[i], db[(i + 1) % 3]);
        for (int j = 0; j < 3; ++j)
            axes[n++] = Cross(da[i], db[j]);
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

} // namespace

// ---- rays

bool RayBox(const ProbeBox& b, const Vec& S, const Vec& D, double maxLen, RayHit& hit) {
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

// ---- rectangles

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
    // Filled in place: a face is made for every rectangle probe.
    f.target.clear();
    f.target.push_back({0.0, 0.0});
    f.target.push_back({l1, 0.0});
    f.target.push_back({l1 + q2[0], q2[1]});
    f.target.push_back(q2);
    HalfPlanes(f.target, f.targetPlanes);
    f.normalAxis = ExactAxis(f.n);
    f.axisAligned = f.normalAxis >= 0 && ExactAxis(f.u) >= 0 && ExactAxis(f.w) >= 0 &&
                    ModeratePoint(f.o.data());
    return true;
}

Poly2 ContactRegionGeneral(const ProbeBox& b, const Face& f) {
    Vec c[8];
    double d[8];
    Poly2 pts;
    for (int i = 0; i < 8; ++i) {
        c[i] = Corner(b, i);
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

Poly2 ContactRegion(const ProbeBox& b, const Face& f) {
    if (!b.axisAligned || !f.axisAligned)
        return ContactRegionGeneral(b, f);
    // A box at right angles to the face: the corners of one side along the normal all lie at the
    // same distance from the plane, the edges along the normal project onto their ends, and the
    // other edges never cross the touch band. So the region is the box's outline on the face
    // when the band meets the box, else nothing: exactly the hull of the general construction.
    const int normalBit = 1 << b.boxAxisOf[f.normalAxis];
    const double d0 = Dot(Sub(Corner(b, 0), f.o), f.n);
    const double d1 = Dot(Sub(Corner(b, normalBit), f.o), f.n);
    bool meets = std::fabs(d0) <= kTouchDistance || std::fabs(d1) <= kTouchDistance;
    for (double level : {-kTouchDistance, kTouchDistance}) {
        double di = d0 - level, dj = d1 - level;
        meets = meets || (di < 0.0 && dj > 0.0) || (di > 0.0 && dj < 0.0);
    }
    if (!meets)
        return {};
    double umin = std::numeric_limits<double>::infinity(), umax = -umin, wmin = umin, wmax = -umin;
    for (int i = 0; i < 8; ++i) {
        if (i & normalBit)
            continue;
        const Pt2 q = ToFace(f, Corner(b, i));
        umin = std::min(umin, q[0]);
        umax = std::max(umax, q[0]);
        wmin = std::min(wmin, q[1]);
        wmax = std::max(wmax, q[1]);
    }
    // A box flat along the face gives a line or a point; the hull says which.
    if (!(umin < umax && wmin < wmax))
        return ContactRegionGeneral(b, f);
    return {{umin, wmin}, {umax, wmin}, {umax, wmax}, {umin, wmax}};
}

Touch FaceTouch(const ProbeBox& b, const Face& face) {
    Touch t;
    Poly2 part = ClipConvex(ContactRegion(b, face), face.targetPlanes);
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

namespace {

// A face at right angles to the boxes is mostly covered by one neighbour reaching past all its
// edges. The general construction then ends with nothing open: every piece it keeps is part of
// the shrunk face, up to rounding, and lies inside that contact's grown outline. So when one
// contact's outline, grown by half the tolerance, holds the shrunk face with a margin far beyond
// rounding, the face is covered, as the general construction would find.
bool CoveredByOneContact(const Face& face, const std::vector<const ProbeBox*>& boxes) {
    const Poly2& t = face.target;
    if (!face.axisAligned || t.size() != 4 || t[3][0] != 0.0)
        return false;
    const double length = t[1][0], height = t[3][1];
    const double half = 0.5 * kCoverTolerance;
    for (const ProbeBox* box : boxes) {
        if (!box->axisAligned)
            continue;
        const Poly2 r = ContactRegion(*box, face);
        if (r.size() != 4)
            continue;
        const double u0 = r[0][0], w0 = r[0][1], u1 = r[2][0], w1 = r[2][1];
        if (r[1][0] != u1 || r[1][1] != w0 || r[3][0] != u0 || r[3][1] != w1)
            continue;
        const double reach = std::max({std::fabs(u0), std::fabs(u1), std::fabs(w0), std::fabs(w1),
                                       std::fabs(length), std::fabs(height)});
        const double margin = 1e-6 + 1e-9 * reach;
        if (u1 - u0 > 1.0 && w1 - w0 > 1.0 && u0 - half <= half - margin &&
            w0 - half <= half - margin && u1 + half >= length - half + margin &&
            w1 + half >= height - half + margin)
            return true;
    }
    return false;
}

} // namespace

bool FaceCovered(const Face& face, CoverScratch& scratch) {
    return CoveredByOneContact(face, scratch.boxes) || FaceCoveredGeneral(face, scratch);
}

bool FaceCoveredGeneral(const Face& face, CoverScratch& scratch) {
    // Every contact grows by half the tolerance and the face shrinks by it, so a gap between
    // two contacts, or between a contact and the face's edge, up to the tolerance is closed.
    std::vector<Poly2>& open = scratch.open;
    std::vector<Poly2>& next = scratch.next;
    open.clear();
    Poly2 target = Offset(face.target, face.targetPlanes, -0.5 * kCoverTolerance);
    if (!Negligible(target))
        open.push_back(std::move(target));
    for (const ProbeBox* box : scratch.boxes) {
        if (open.empty())
            break;
        Poly2 region = ContactRegion(*box, face);
        if (Negligible(region))
            continue;
        Poly2 grown = Offset(region, HalfPlanes(region), 0.5 * kCoverTolerance);
        const HalfPlaneList hole = HalfPlanes(grown);
        next.clear();
        for (const Poly2& piece : open)
            Subtract(piece, hole, next);
        std::swap(open, next);
    }
    return open.empty();
}

// ---- volumes

bool ShareVolume(const Volume& v, const ProbeBox& box) {
    Solid vol;
    vol.o = v.o;
    for (int k = 0; k < 3; ++k)
        vol.e[k] = v.e[k];
    Solid s;
    s.o = Corner(box, 0);
    for (int k = 0; k < 3; ++k) {
        Vec axis = {box.m[0][k], box.m[1][k], box.m[2][k]};
        s.e[k] = Scale(axis, box.hi[k] - box.lo[k]);
    }
    const Vec bdir[3] = {{box.m[0][0], box.m[1][0], box.m[2][0]},
                         {box.m[0][1], box.m[1][1], box.m[2][1]},
                         {box.m[0][2], box.m[1][2], box.m[2][2]}};
    return SolidsShareVolume(vol, v.dir, s, bdir);
}

} // namespace platform::probe

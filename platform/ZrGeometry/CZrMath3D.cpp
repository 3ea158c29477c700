/*
 * Geometry helpers on plain double arrays: point and direction arithmetic, distances and angles,
 * rounding to a raster, and 4 x 4 transforms built from a translation and three rotations,
 * combined by MatMul and undone by MatInverse. Most helpers compute into a local array and copy it
 * out at the end, so an output may be the same array as an input (MatMul with out == a, PCopy onto
 * itself). Rotations take degrees; angle queries return radians.
 */
#include "ZrGeometry/CZrMath3D.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

const double CZrMath3D::EpsilonMed = 1e-4;
const double CZrMath3D::Deg2Rad = M_PI / 180.0;
const double CZrMath3D::Rad2Deg = 180.0 / M_PI;

bool CZrMath3D::Equal(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// std::round takes halves away from zero: 2.5 gives 3, -2.5 gives -3.
double CZrMath3D::Round1mm(double v) { return std::round(v); }

double CZrMath3D::RoundRaster(double v, double r) {
    // A raster of zero or less, or a NaN or infinite value, comes back unchanged.
    if (r <= 0.0 || !std::isfinite(v))
        return v;
    double q = v / r;
    double nearest = std::round(q);
    // A quotient within 1e-9 of a whole number counts as that multiple, so 1200.0000000001 with r
    // = 100 stays 1200. Anything else floors: 1250 gives 1200, and -50 gives -100 because
    // floor(-0.5) is -1.
    if (std::fabs(q - nearest) <= 1e-9)
        return nearest * r;
    return std::floor(q) * r;
}

// The arguments are in the opposite order to std::atan2. The result lies in (-pi, pi]; (0, 1)
// gives pi/2.
double CZrMath3D::GetAngle(double x, double y) { return std::atan2(y, x); }

// The direction of p1 to p2 in the xy plane; z is ignored.
double CZrMath3D::Angle(const double p1[3], const double p2[3]) {
    return std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
}

double CZrMath3D::Distance(const double a[3], const double b[3]) {
    double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Only x and y count, so points one above the other are at distance 0.
double CZrMath3D::Distance2D(const double a[3], const double b[3]) {
    double dx = b[0] - a[0], dy = b[1] - a[1];
    return std::sqrt(dx * dx + dy * dy);
}

void CZrMath3D::VecGetVector(const double a[3], const double b[3], double out[3]) {
    double r[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    std::memcpy(out, r, sizeof r);
}

void CZrMath3D::VecGoVector(const double p[3], double dist, const double dir[3], double out[3],
                            bool) {
    // dir is normalised, so dist is the distance moved whatever dir's length. A zero direction
    // leaves p where it is. Example: p (0, 0, 0), dir (0, 2, 0), dist 5 gives (0, 5, 0).
    double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
    double r[3] = {p[0], p[1], p[2]};
    if (len > 0.0) {
        for (int i = 0; i < 3; ++i)
            r[i] += dist * dir[i] / len;
    }
    std::memcpy(out, r, sizeof r);
}

void CZrMath3D::GoVector(const double p[3], double dist, const double dir[3], double out[3]) {
    VecGoVector(p, dist, dir, out, false);
}

CZrPoint CZrMath3D::GetVectorInX() { return {1.0, 0.0, 0.0}; }
CZrPoint CZrMath3D::GetVectorInXm() { return {-1.0, 0.0, 0.0}; }

// Turns v in place by +90 degrees about z: (1, 0) becomes (0, 1); z is untouched.
void CZrMath3D::PerpendicularVector2D(double v[3]) {
    double x = v[0];
    v[0] = -v[1];
    v[1] = x;
}

void CZrMath3D::PSet(double p[3], double x, double y, double z) {
    p[0] = x;
    p[1] = y;
    p[2] = z;
}

void CZrMath3D::PCopy(double dst[3], const double src[3]) {
    double r[3] = {src[0], src[1], src[2]};
    std::memcpy(dst, r, sizeof r);
}

// Applies rotation and translation (m[0..2][3]); row 3 is never read.
void CZrMath3D::MatMulPunkt(const double m[4][4], const double in[3], double out[3]) {
    double r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + m[i][3];
    std::memcpy(out, r, sizeof r);
}

void CZrMath3D::MatMulVector(const double m[4][4], const double in[3], double out[3]) {
    double r[3];
    // The translation column is left out, so a direction only turns.
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    std::memcpy(out, r, sizeof r);
}

void CZrMath3D::MatMulPunktInverse(const double m[4][4], const double p[3], double out[3], bool) {
    double inv[4][4];
    // With a singular m, out is a copy of p.
    if (!MatInverse(m, inv)) {
        PCopy(out, p);
        return;
    }
    MatMulPunkt(inv, p, out);
}

double CZrMath3D::MaxDouble(long n, ...) {
    va_list ap;
    va_start(ap, n);
    // Each of the n arguments is read as a double, so callers pass 2.0 rather than 2. For n <= 0
    // the result is 0.0.
    double best = -HUGE_VAL;
    for (long i = 0; i < n; ++i) {
        double v = va_arg(ap, double);
        if (i == 0 || v > best)
            best = v;
    }
    va_end(ap);
    return n > 0 ? best : 0.0;
}

void CZrMath3D::MatIdentity(double m[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? 1.0 : 0.0;
}

void CZrMath3D::MatMul(const double a[4][4], const double b[4][4], double out[4][4]) {
    double r[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += a[i][k] * b[k][j];
            r[i][j] = s;
        }
    std::memcpy(out, r, sizeof r);
}

bool CZrMath3D::MatInverse(const double m[4][4], double out[4][4]) {
    // General 4x4 inverse by Gauss-Jordan elimination with partial pivoting.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    // Each column takes the row with the largest magnitude at or below it as pivot. A pivot under
    // 1e-15 returns false with out untouched.
    for (int c = 0; c < 4; ++c) {
        int piv = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[piv][c]))
                piv = r;
        if (std::fabs(a[piv][c]) < 1e-15)
            return false;
        if (piv != c)
            for (int j = 0; j < 8; ++j)
                std::swap(a[c][j], a[piv][j]);
        // The pivot row is scaled to 1 and its column cleared from every other row. After four
        // columns the left half is the identity and the right half holds the inverse.
        double d = a[c][c];
        for (int j = 0; j < 8; ++j)
            a[c][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == c)
                continue;
            double f = a[r][c];
            if (f != 0.0)
                for (int j = 0; j < 8; ++j)
                    a[r][j] -= f * a[c][j];
        }
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[i][j] = a[i][j + 4];
    return true;
}

// Example: (10, 0, 0) moves the point (1, 2, 3) to (11, 2, 3).
void CZrMath3D::MatTranslation(double m[4][4], double x, double y, double z) {
    MatIdentity(m);
    m[0][3] = x;
    m[1][3] = y;
    m[2][3] = z;
}

namespace {
// The cosine and sine of an angle in degrees. Most objects stand unturned about most axes: for
// a zero angle they are 1 and the angle itself (zero, sign kept), as the library functions give
// them, without their cost.
void SinCosDeg(double deg, double& c, double& s) {
    const double a = deg * CZrMath3D::Deg2Rad;
    // -0.0 also compares equal to 0.0, and s = a keeps that zero's sign.
    if (a == 0.0) {
        c = 1.0;
        s = a;
        return;
    }
    c = std::cos(a);
    s = std::sin(a);
}
} // namespace

// A positive angle turns counterclockwise seen from +z: 90 maps (1, 0, 0) to about (0, 1, 0).
void CZrMath3D::MatRotZ(double m[4][4], double deg) {
    MatIdentity(m);
    double c, s;
    SinCosDeg(deg, c, s);
    m[0][0] = c;
    m[0][1] = -s;
    m[1][0] = s;
    m[1][1] = c;
}

// At 90 degrees, (0, 0, 1) maps to about (1, 0, 0), because s sits in m[0][2].
void CZrMath3D::MatRotY(double m[4][4], double deg) {
    MatIdentity(m);
    double c, s;
    SinCosDeg(deg, c, s);
    m[0][0] = c;
    m[0][2] = s;
    m[2][0] = -s;
    m[2][2] = c;
}

// At 90 degrees, (0, 1, 0) maps to about (0, 0, 1).
void CZrMath3D::MatRotX(double m[4][4], double deg) {
    MatIdentity(m);
    double c, s;
    SinCosDeg(deg, c, s);
    m[1][1] = c;
    m[1][2] = -s;
    m[2][1] = s;
    m[2][2] = c;
}

void CZrMath3D::MatCopy(double dst[4][4], const double src[4][4]) {
    // memmove, so dst and src may overlap or be the same matrix.
    std::memmove(dst, src, sizeof(double) * 16);
}

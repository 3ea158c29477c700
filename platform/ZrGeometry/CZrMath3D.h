// Three-dimensional helpers. Points are three doubles, matrices 4 x 4 doubles, row-major
// m[row][col] acting on column vectors (p' = M p), translation in m[0..2][3]. Lengths in mm;
// angles returned here are radians.
#pragma once

struct CZrPoint {
    double v[3] = {0.0, 0.0, 0.0};

    CZrPoint() = default;
    CZrPoint(double x, double y, double z) : v{x, y, z} {}
    explicit CZrPoint(const double p[3]) : v{p[0], p[1], p[2]} {}

    double x() const { return v[0]; }
    double y() const { return v[1]; }
    double z() const { return v[2]; }
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
    // Passes wherever a double[3] is expected.
    operator double*() { return v; }
    operator const double*() const { return v; }
};

using ZrMatrix = double[4][4];

class CZrMath3D {
public:
    static const double EpsilonMed; // 1e-4
    static const double Deg2Rad;
    static const double Rad2Deg;

    // |a - b| <= tol, boundary inclusive.
    static bool Equal(double a, double b, double tol);
    // Half away from zero to whole mm.
    static double Round1mm(double v);
    // Down to a multiple of r (a height must fit under the roof); exact multiples stay (1e-9).
    static double RoundRaster(double v, double r);
    static double GetAngle(double x, double y);
    static double Angle(const double p1[3], const double p2[3]);
    static double Distance(const double a[3], const double b[3]);
    static double Distance2D(const double a[3], const double b[3]);
    static void VecGetVector(const double a[3], const double b[3], double out[3]);
    static void VecGoVector(const double p[3], double dist, const double dir[3], double out[3],
                            bool = false);
    static void GoVector(const double p[3], double dist, const double dir[3], double out[3]);
    static CZrPoint GetVectorInX();
    static CZrPoint GetVectorInXm();
    static void PerpendicularVector2D(double v[3]);
    static void PSet(double p[3], double x, double y, double z);
    static void PCopy(double dst[3], const double src[3]);
    static void MatMulPunkt(const double m[4][4], const double in[3], double out[3]);
    static void MatMulPunktInverse(const double m[4][4], const double p[3], double out[3],
                                   bool = false);
    static double MaxDouble(long n, ...);

    // (ours) matrix helpers used by the stand-in and the host.
    static void MatIdentity(double m[4][4]);
    static void MatMul(const double a[4][4], const double b[4][4], double out[4][4]);
    static bool MatInverse(const double m[4][4], double out[4][4]);
    static void MatTranslation(double m[4][4], double x, double y, double z);
    static void MatRotZ(double m[4][4], double deg);
    static void MatRotY(double m[4][4], double deg);
    static void MatRotX(double m[4][4], double deg);
    static void MatCopy(double dst[4][4], const double src[4][4]);
    // Rotates a direction (no translation).
    static void MatMulVector(const double m[4][4], const double in[3], double out[3]);
};

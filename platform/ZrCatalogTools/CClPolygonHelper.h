// Clickable property boxes and contact boxes of objects.
#pragma once

class CPO_ZR;

class CClPolygonHelper {
public:
    // Records (var, box) as a pick box on obj; pick boxes are cleared at each host recompute.
    static void PPQuader11(CPO_ZR* obj, double x, double y, double z, double dx, double dy,
                           double dz, long var, long mask, bool, long pickType, long);
    // The same for the whole object.
    static void PPQuader11(CPO_ZR* obj, long var, long mask, bool, long pickType, long);
    // Registers a contact box in obj's coordinates under key, replacing obj's earlier box of
    // that key; it follows obj's placement and probes filtered on key find it.
    static void MakeContactpolyQuader11(CPO_ZR* obj, double x, double y, double z, double dx,
                                        double dy, double dz, long key, long mask, bool flag, bool);
    // True when n > 0 and the contacts kept by the controller's last rectangle query together
    // cover the whole rectangle p1, p2, p3 (the same object points as that query): the exact
    // union of their contact areas, gaps and shortfalls up to 0.5 mm counted as covered.
    static bool ContactInfoWholeFace(long n, const double p1[3], const double p2[3],
                                     const double p3[3], long);
};

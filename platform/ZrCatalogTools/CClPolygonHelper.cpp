/*
 * Attaches pick boxes and contact boxes to objects, and asks the controller whether contacts cover
 * a face, recording each call. Pick boxes are appended to the object's own list together with
 * their property variable. Contact boxes are keyed and set through the object itself.
 */
#include "ZrCatalogTools/CClPolygonHelper.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrProbeIndex.h"

void CClPolygonHelper::PPQuader11(CPO_ZR* obj, double x, double y, double z, double dx, double dy,
                                  double dz, long var, long, bool, long, long) {
    if (!obj)
        return;
    platform::PickBox b;
    b.var = var;
    double box[6] = {x, y, z, dx, dy, dz};
    // Copies origin and extents in x, y, z, dx, dy, dz order. Nothing here looks for an existing
    // box, so repeated calls append repeated pick boxes.
    for (int i = 0; i < 6; ++i)
        b.box[i] = box[i];
    obj->GetPickBoxes().push_back(b);
    ZR_REC("CClPolygonHelper::PPQuader11", "", obj->I(false), Zr2String(var), Zr2String(x),
           Zr2String(y), Zr2String(z), Zr2String(dx), Zr2String(dy), Zr2String(dz));
}

void CClPolygonHelper::PPQuader11(CPO_ZR* obj, long var, long, bool, long, long) {
    if (!obj)
        return;
    platform::PickBox b;
    b.var = var;
    // Leaves the box values at their defaults; the whole flag marks the box as covering the entire
    // object.
    b.whole = true;
    obj->GetPickBoxes().push_back(b);
    ZR_REC("CClPolygonHelper::PPQuader11", "", obj->I(false), Zr2String(var), "whole");
}

void CClPolygonHelper::MakeContactpolyQuader11(CPO_ZR* obj, double x, double y, double z, double dx,
                                               double dy, double dz, long key, long, bool flag,
                                               bool) {
    if (!obj)
        return;
    const double box[6] = {x, y, z, dx, dy, dz};
    // The key selects which earlier box of obj is replaced, and probes filtered on it find this
    // box.
    obj->SetContactBox(key, box, flag);
    // Called for every component on every recompute: format only when the log is on.
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CClPolygonHelper::MakeContactpolyQuader11", "", obj->I(false), Zr2String(key),
               Zr2String(x), Zr2String(y), Zr2String(z), Zr2String(dx), Zr2String(dy),
               Zr2String(dz), flag ? "true" : "false");
}

bool CClPolygonHelper::ContactInfoWholeFace(long n, const double p1[3], const double p2[3],
                                            const double p3[3], long) {
    CZrMc* mc = GetZrMc();
    // Without a controller the face counts as not covered.
    bool covered = mc && mc->TouchInfoContactsCoverFace(n, p1, p2, p3);
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CClPolygonHelper::ContactInfoWholeFace", covered ? "true" : "false", Zr2String(n),
               platform::ProbePointText(p1), platform::ProbePointText(p2),
               platform::ProbePointText(p3));
    return covered;
}

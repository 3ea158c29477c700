/*
 * Places an object from a world matrix and provides the default drop that tests can record, script
 * or make throw.
 */
#include "ZrSceneLib/ZrPlacement.h"

#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <cmath>

namespace platform {

void PlaceAtWorldMatrix(CPO_ZR* obj, const double m[4][4]) {
    double local[4][4];
    if (CPO_ZR* parent = obj->GetParentLO()) {
        double pw[4][4], inv[4][4];
        parent->GetMatrixWorld(pw);
        // A parent matrix that cannot be inverted is treated as identity, so m is used as the
        // local matrix.
        if (!CZrMath3D::MatInverse(pw, inv))
            CZrMath3D::MatIdentity(inv);
        CZrMath3D::MatMul(inv, m, local);
    } else {
        CZrMath3D::MatCopy(local, m);
    }
    // The z angle comes from the rotated x axis; values within 1e-9 degrees of zero are set to
    // exactly 0.
    double rz = std::atan2(local[1][0], local[0][0]) * CZrMath3D::Rad2Deg;
    if (std::fabs(rz) < 1e-9)
        rz = 0.0;
    obj->SetPos(local[0][3], local[1][3], local[2][3]);
    obj->SetRot(obj->GetRotX(), obj->GetRotY(), rz);
}

bool DropAtMatrix(CPO_ZR* obj, long mode, double m[4][4]) {
    const char* op = "CClAlignAndDrop::SetAlignByDrop_Masterpo";
    auto& hooks = TestHooks::Get();
    hooks.MaybeThrow(op);
    bool r = true;
    // A scripted result stands in for the drop, so the object is not moved.
    if (!hooks.ScriptedResult(op, r) && obj)
        PlaceAtWorldMatrix(obj, m);
    ZR_REC(op, r ? "true" : "false", obj ? obj->I(false) : "null", Zr2String(mode));
    return r;
}

} // namespace platform

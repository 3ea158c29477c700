#include "ZrCatalogTools/CClAlignAndDrop.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <cmath>

using platform::Rec;

CClAlignAndDrop* GetClAlignAndDrop() {
    static CClAlignAndDrop tool;
    return &tool;
}

namespace platform {

void PlaceAtWorldMatrix(CPO_ZR* obj, const double m[4][4]) {
    double local[4][4];
    if (CPO_ZR* parent = obj->GetParentLO()) {
        double pw[4][4], inv[4][4];
        parent->GetMatrixWorld(pw);
        if (!CZrMath3D::MatInverse(pw, inv))
            CZrMath3D::MatIdentity(inv);
        CZrMath3D::MatMul(inv, m, local);
    } else {
        CZrMath3D::MatCopy(local, m);
    }
    double rz = std::atan2(local[1][0], local[0][0]) * CZrMath3D::Rad2Deg;
    if (std::fabs(rz) < 1e-9)
        rz = 0.0;
    obj->SetPos(local[0][3], local[1][3], local[2][3]);
    obj->SetRot(obj->GetRotX(), obj->GetRotY(), rz);
}

} // namespace platform

namespace {
bool Scripted(const std::string& op, bool& out) {
    auto& s = platform::TestHooks::Get().scriptedResults;
    auto it = s.find(op);
    if (it == s.end())
        return false;
    out = it->second;
    return true;
}
} // namespace

bool CClAlignAndDrop::SetAlignByDrop_Masterpo(CPO_ZR* obj, long mode, double m[4][4]) {
    const char* op = "CClAlignAndDrop::SetAlignByDrop_Masterpo";
    platform::TestHooks::Get().MaybeThrow(op);
    bool r = true;
    if (!Scripted(op, r) && obj)
        platform::PlaceAtWorldMatrix(obj, m);
    Rec(op, r ? "true" : "false", obj ? obj->I(false) : "null", Zr2String(mode));
    return r;
}

CPO_ZR* CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(CPO_ZR* obj) {
    auto& h = platform::TestHooks::Get();
    CPO_ZR* hit = nullptr;
    if (h.scriptedHit)
        hit = const_cast<CPO_ZR*>(*h.scriptedHit);
    else if (CZrMc* mc = GetZrMc())
        hit = mc->GetDropHit();
    Rec("CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo", hit ? hit->I(false) : "null",
        obj ? obj->I(false) : "null");
    return hit;
}

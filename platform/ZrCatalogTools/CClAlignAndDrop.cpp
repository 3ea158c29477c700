/*
 * Places dropped objects by world matrices. Each entry point first lets the test hooks throw or
 * supply a scripted result. Otherwise it finds the current hit object, computes a placement from
 * it and records the call with its arguments and result. Align-table placement takes its row from
 * the catalogue's align tables by a specificity score. Row placement also registers the object in
 * a range-in list through the controller.
 */
#include "ZrCatalogTools/CClAlignAndDrop.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CRangeInList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPlacement.h"
#include "ZrSceneLib/ZrTables.h"

#include <cmath>

CClAlignAndDrop* GetClAlignAndDrop() {
    static CClAlignAndDrop tool;
    return &tool;
}

namespace {
CPO_ZR* CurrentHit() {
    auto& h = platform::TestHooks::Get();
    // A scripted hit from the test hooks takes precedence over the controller's drop hit; without
    // a controller there is no hit.
    if (h.scriptedHit)
        return const_cast<CPO_ZR*>(*h.scriptedHit);
    CZrMc* mc = GetZrMc();
    return mc ? mc->GetDropHit() : nullptr;
}

// The most specific row of the align table for the article and the hit's class.
const platform::AlignRow* FindAlignRow(const std::string& table, const std::string& article,
                                       long hitClass) {
    const auto& tables = platform::GetCatalog().alignTable;
    auto it = tables.find(table);
    if (it == tables.end())
        return nullptr;
    const platform::AlignRow* best = nullptr;
    int bestScore = -1;
    for (const auto& row : it->second) {
        if ((!row.article.empty() && row.article != article) ||
            (row.hitClass != 0 && row.hitClass != hitClass))
            continue;
        // An article match weighs 2 and a class match 1. A row with both (3) beats an article-only
        // row (2), which beats a class-only row (1). The strict comparison keeps the first of
        // equal rows in stored order.
        const int score = (row.article.empty() ? 0 : 2) + (row.hitClass == 0 ? 0 : 1);
        if (score > bestScore) {
            best = &row;
            bestScore = score;
        }
    }
    return best;
}

bool Scripted(const std::string& op, bool& out) {
    return platform::TestHooks::Get().ScriptedResult(op, out);
}
} // namespace

bool CClAlignAndDrop::SetAlignByDrop_Masterpo(CPO_ZR* obj, long mode, double m[4][4]) {
    return platform::DropAtMatrix(obj, mode, m);
}

CPO_ZR* CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(CPO_ZR* obj) {
    CPO_ZR* hit = CurrentHit();
    ZR_REC("CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo", hit ? hit->I(false) : "null",
           obj ? obj->I(false) : "null");
    return hit;
}

bool CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(CPO_ZR* obj, long mode, double[4][4],
                                                               long alignMode,
                                                               const std::string& table,
                                                               const std::string&,
                                                               const std::string&, long, long) {
    const char* op = "CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable";
    // The hook may throw before the hit is looked up. A scripted result skips the placement
    // entirely, leaving obj where it was.
    platform::TestHooks::Get().MaybeThrow(op);
    CPO_ZR* hit = CurrentHit();
    bool r = false;
    if (!Scripted(op, r) && obj && hit) {
        const std::string article = obj->GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        if (const platform::AlignRow* row = FindAlignRow(table, article, hit->GetClassId())) {
            double hw[4][4], t[4][4], rz[4][4], a[4][4], placed[4][4];
            hit->GetMatrixWorld(hw);
            CZrMath3D::MatTranslation(t, row->dx, row->dy, row->dz);
            CZrMath3D::MatRotZ(rz, row->rz);
            // Applies the offset in the hit's frame, then the turn about z at the offset point,
            // giving hit world × T × Rz.
            CZrMath3D::MatMul(hw, t, a);
            CZrMath3D::MatMul(a, rz, placed);
            platform::PlaceAtWorldMatrix(obj, placed);
            r = true;
        }
    }
    ZR_REC(op, r ? "true" : "false", obj ? obj->I(false) : "null", Zr2String(mode),
           Zr2String(alignMode), table, hit ? hit->I(false) : "null");
    return r;
}

bool CClAlignAndDrop::GA_SetAlignByDrop(CPO_ZR* obj, long mode, double m[4][4], double outer,
                                        double middle, const std::string& gaTyp) {
    const char* op = "CClAlignAndDrop::GA_SetAlignByDrop";
    platform::TestHooks::Get().MaybeThrow(op);
    CPO_ZR* hit = CurrentHit();
    const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
    // A non-null obj reports success even without a hit. A scripted result may override this, and
    // it also skips placement and registration.
    bool r = obj != nullptr;
    if (!Scripted(op, r) && obj) {
        if (hit) {
            // Backs aligned on the hit's floor, beside its left or right face.
            const double y = hit->GetDimY() - obj->GetDimY();
            const double x = side == DROP_ZR_SEITE_LINKS ? -obj->GetDimX() : hit->GetDimX();
            double hw[4][4], t[4][4], placed[4][4];
            hit->GetMatrixWorld(hw);
            CZrMath3D::MatTranslation(t, x, y, 0.0);
            CZrMath3D::MatMul(hw, t, placed);
            platform::PlaceAtWorldMatrix(obj, placed);
        } else {
            platform::PlaceAtWorldMatrix(obj, m);
        }
        // Without a controller obj is still placed but not registered in any range-in list.
        if (CZrMc* mc = GetZrMc()) {
            const std::string id = platform::GaRangeInId(GetClTools()->GetManufacturerFromLo(obj));
            mc->RangeInRegister(obj, id, RANGEIN_ZR_TOLERANZ, RANGEIN_ZR_TOLERANZ);
        }
    }
    ZR_REC(op, r ? "true" : "false", obj ? obj->I(false) : "null", Zr2String(mode),
           Zr2String(outer), Zr2String(middle), gaTyp, hit ? hit->I(false) : "null",
           Zr2String(side));
    return r;
}

/*
 * Builds the two common children at a slot. Both go through AskPlatformChild, which gets the child
 * from ChildLO and sets its sizes, an origin position and zero rotation. The callers then write
 * the assembly name, or the position's text, quantity and optional kind.
 */
#include "BrakvelChildren.h"

#include "BrakvelChild.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

namespace {
CPO_ZR* AskPlatformChild(CPO_ZR& owner, const AufrufSlot& slot, long classId, double dx, double dy,
                         double dz) {
    CPO_ZR* child = ChildLO(&owner, slot, classId);
    if (child) {
        child->SetDim(dx, dy, dz);
        child->SetPos(0.0, 0.0, 0.0);
        child->SetRot(0.0, 0.0, 0.0);
    }
    return child;
}
} // namespace

CPO_ZR* AskAssemblyCall(CPO_ZR& owner, const AufrufSlot& slot, double dx, double dy, double dz,
                        const std::string& assembly) {
    CPO_ZR* call = AskPlatformChild(owner, slot, CLASSID_ZR_BG_AUFRUF, dx, dy, dz);
    if (call)
        call->AddString(VAR_ZR_BG_S, assembly, true);
    return call;
}

CPO_ZR* AskArticlePosition(CPO_ZR& owner, const AufrufSlot& slot, double dx, double dy, double dz,
                           const std::string& text, bool withKind) {
    CPO_ZR* position = AskPlatformChild(owner, slot, CLASSID_ZR_ARTIKELPOSITION, dx, dy, dz);
    if (position) {
        position->AddStringTemp(TMP_ZR_POS_TEXT_S, text);
        position->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
        // The kind written is always 1; without withKind no kind is set at all.
        if (withKind)
            position->AddLongTemp(TMP_ZR_POS_ART_L, 1);
    }
    return position;
}

} // namespace brakvel_da

/*
 * Gets children from the scene controller and fills them. ChildLO fetches or creates the child at
 * a slot; AskChild also sizes it, places it and clears its rotation. The assembly-call and
 * article-position helpers build on AskChild and then write their own values. Each overload
 * without sizes calls the sized one with the owner's sizes. Every step after a null child is
 * skipped, so the null reaches the caller.
 */
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

CPO_ZR* ChildLO(CPO_ZR* parent, ChildSlot slot, long classId, const char* name) {
    // Without a controller no child is asked for and null comes back.
    CZrMc* mc = GetZrMc();
    return mc ? mc->CreateOrGetChildLO(slot.main, slot.index, parent, classId, name, nullptr)
              : nullptr;
}

CPO_ZR* AskChild(CPO_ZR& parent, ChildSlot slot, long classId, double dx, double dy, double dz,
                 double px, double py, double pz) {
    CPO_ZR* child = ChildLO(&parent, slot, classId);
    if (child) {
        child->SetDim(dx, dy, dz);
        child->SetPos(px, py, pz);
        // Rotation is reset on every call, so a rotation set on the child elsewhere does not
        // survive the next time the child is asked for.
        child->SetRot(0.0, 0.0, 0.0);
    }
    return child;
}

CPO_ZR* AskChild(CPO_ZR& parent, ChildSlot slot, long classId) {
    return AskChild(parent, slot, classId, parent.GetDimX(), parent.GetDimY(), parent.GetDimZ());
}

CPO_ZR* AskAssemblyCall(CPO_ZR& owner, ChildSlot slot, double dx, double dy, double dz,
                        const std::string& assembly) {
    CPO_ZR* call = AskChild(owner, slot, CLASSID_ZR_BG_AUFRUF, dx, dy, dz);
    if (call)
        call->AddString(VAR_ZR_BG_S, assembly, true);
    return call;
}

CPO_ZR* AskAssemblyCall(CPO_ZR& owner, ChildSlot slot, const std::string& assembly) {
    return AskAssemblyCall(owner, slot, owner.GetDimX(), owner.GetDimY(), owner.GetDimZ(),
                           assembly);
}

CPO_ZR* AskArticlePosition(CPO_ZR& owner, ChildSlot slot, double dx, double dy, double dz,
                           const std::string& text, std::optional<long> kind) {
    CPO_ZR* position = AskChild(owner, slot, CLASSID_ZR_ARTIKELPOSITION, dx, dy, dz);
    if (position) {
        position->AddStringTemp(TMP_ZR_POS_TEXT_S, text);
        position->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
        // A kind of 0 held in the optional is still written; only an empty optional leaves the
        // kind unset.
        if (kind)
            position->AddLongTemp(TMP_ZR_POS_ART_L, *kind);
    }
    return position;
}

CPO_ZR* AskArticlePosition(CPO_ZR& owner, ChildSlot slot, const std::string& text,
                           std::optional<long> kind) {
    return AskArticlePosition(owner, slot, owner.GetDimX(), owner.GetDimY(), owner.GetDimZ(), text,
                              kind);
}

} // namespace brakvel_da

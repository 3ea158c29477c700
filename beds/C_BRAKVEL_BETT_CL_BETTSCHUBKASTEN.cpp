/*
 * Builds a bed's drawer container. After the base run it makes three drawer children at fixed
 * slots (left, right and across). Each is sized like the container, placed at its origin and
 * tagged with a marker under its own variable, which the drawer class reads to decide what it
 * builds. The container then settles a clash of drawer types between the two halves using each
 * half's pick marker. It clears the pick markers and only then runs the children, so they see the
 * settled values.
 */
#include "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN.h"

#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelTrace.h"
#include "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::beds;

C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN::C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN") {}

C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE*
C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN::DrawerAtSlot(ChildSlot slot, long markerVar,
                                                const char* marker) {
    auto* drawer =
        CreateAndGetLo<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE>(0, slot.main, slot.index, 0);
    if (drawer) {
        // Every drawer gets the container's full size; the drawer itself halves the width where it
        // builds a half.
        drawer->SetDim(GetDimX(), GetDimY(), GetDimZ());
        drawer->SetPos(0, 0, 0);
        drawer->SetRot(0, 0, 0);
        drawer->AddString(markerVar, marker, true);
    }
    return drawer;
}

// Left, right and across drawer, each marked with its place. Where both halves carry the
// drawer type "bettschubkasten", the half the user just chose keeps it.
void C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        CPO_ZR* left = DrawerAtSlot(AUFRUF_SCHUBKASTEN_LI, VAR_BRAKVEL_SCHUBKASTEN_LI_S, MARKER_LI);
        CPO_ZR* right =
            DrawerAtSlot(AUFRUF_SCHUBKASTEN_RE, VAR_BRAKVEL_SCHUBKASTEN_RE_S, MARKER_RE);
        CPO_ZR* across =
            DrawerAtSlot(AUFRUF_SCHUBKASTEN_LIRE, VAR_BRAKVEL_SCHUBKASTEN_LIRE_S, MARKER_LIRE);

        // A drawer the container did not get takes no part in the choice.
        if (left && right) {
            const std::string typeL = left->GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "", 0);
            const std::string typeR = right->GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "", 0);
            const std::string pickedL = left->GetStringGlobal(VAR_ZR_WAHL_MERKER_S, "", 0);
            const std::string pickedR = right->GetStringGlobal(VAR_ZR_WAHL_MERKER_S, "", 0);
            // Both tests use the types read before either deletion. With all three left values and
            // the right type equal to BETTSCHUBKASTEN and the right not picked, only the right
            // loses its type; if both halves carry the pick marker, both lose it.
            if (typeL == BETTSCHUBKASTEN && pickedL == BETTSCHUBKASTEN && typeR == BETTSCHUBKASTEN)
                right->DelString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
            if (typeR == BETTSCHUBKASTEN && pickedR == BETTSCHUBKASTEN && typeL == BETTSCHUBKASTEN)
                left->DelString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
        }
        // Cleared on every drawer present, so a pick marker takes part only in the comparison of
        // this recompute.
        for (CPO_ZR* drawer : {across, left, right})
            if (drawer)
                drawer->DelString(VAR_ZR_WAHL_MERKER_S);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

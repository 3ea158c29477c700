#include "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN.h"

#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelTrace.h"
#include "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::bett;

C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN::C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN") {}

C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE*
C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN::Schubkasten(AufrufSlot slot, long markerVar,
                                               const char* marker) {
    auto* drawer =
        CreateAndGetLo<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE>(0, slot.main, slot.index, 0);
    if (drawer) {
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
        CPO_ZR* links = Schubkasten(AUFRUF_SCHUBKASTEN_LI, VAR_BRAKVEL_SCHUBKASTEN_LI_S, MARKER_LI);
        CPO_ZR* rechts =
            Schubkasten(AUFRUF_SCHUBKASTEN_RE, VAR_BRAKVEL_SCHUBKASTEN_RE_S, MARKER_RE);
        CPO_ZR* quer =
            Schubkasten(AUFRUF_SCHUBKASTEN_LIRE, VAR_BRAKVEL_SCHUBKASTEN_LIRE_S, MARKER_LIRE);

        // A drawer the container did not get takes no part in the choice.
        if (links && rechts) {
            const std::string tL = links->GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "", 0);
            const std::string tR = rechts->GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "", 0);
            const std::string gL = links->GetStringGlobal(VAR_ZR_WAHL_MERKER_S, "", 0);
            const std::string gR = rechts->GetStringGlobal(VAR_ZR_WAHL_MERKER_S, "", 0);
            if (tL == BETTSCHUBKASTEN && gL == BETTSCHUBKASTEN && tR == BETTSCHUBKASTEN)
                rechts->DelString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
            if (tR == BETTSCHUBKASTEN && gR == BETTSCHUBKASTEN && tL == BETTSCHUBKASTEN)
                links->DelString(VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
        }
        for (CPO_ZR* drawer : {quer, links, rechts})
            if (drawer)
                drawer->DelString(VAR_ZR_WAHL_MERKER_S);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

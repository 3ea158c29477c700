/*
 * Runs a start object as one catalogue assembly. Run does the shared planning-object recompute,
 * picks the assembly and runs the children. SetAlignByDrop places the object through the align
 * table with this file's placement setup.
 */
#include "C_BRAKVEL_START_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace {

// The placement log of this file is on.
constexpr brakvel_da::AlignTableSetup PLACEMENT{"C_BRAKVEL_START_PO::SetAlignByDrop",
                                                ALIGN_ZR_MODUS_STANDARD, true};

} // namespace

// The identity is set by hand: class id, type text and the class key.
C_BRAKVEL_START_PO::C_BRAKVEL_START_PO() {
    m_ClassId = CLASSID_BRAKVEL_START_PO;
    SetTypeText("C_BRAKVEL_START_PO");
    AddKey(CLASSID_BRAKVEL_START_PO);
}

// The piece is the assembly named by its article, or by the AP table's depth-offset assembly.
void C_BRAKVEL_START_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_START_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        C_BRAKVEL_MASTERPO::Run();
        // Manufacturer and programme are upper-cased for the AP lookup; the article number keeps
        // its case.
        const std::string manu = brakvel_da::Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
        const std::string prog = brakvel_da::Upper(GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0));
        std::string assembly = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        // The AP table's depth-offset entry for the article, when non-empty, replaces the article
        // number as the assembly.
        const std::string fromAp = GetZrInfoCenter()->ApTableGetInfoValue(
            manu, prog, assembly, "", FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S, "",
            AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
        if (!fromAp.empty())
            assembly = fromAp;
        brakvel_da::AskAssemblyCall(*this, AUFRUF_BG_STANDARD, assembly);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// Hands drop placement to the shared align-table routine with PLACEMENT, whose log is on.
bool C_BRAKVEL_START_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}

#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Programmes of the modular group: they take the row-placement kind from its default.
bool InModularGroup(const std::string& programme) {
    return brakvel_da::IsOneOf(programme, brakvel_da::PROGRAMME_MIT_MSCHRANK);
}

// The row-placement kind a modular wardrobe has when nothing else is said.
constexpr char GA_TYP_VORGABE_DT[] = "DT";

} // namespace

C_BRAKVEL_MSCHRANK_MASTERPO::C_BRAKVEL_MSCHRANK_MASTERPO() { brakvel_da::SetManufacturer(*this); }

void C_BRAKVEL_MSCHRANK_MASTERPO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_MASTERPO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        C_BRAKVEL_MASTERPO::Run();

        ClTools* tools = GetClTools();
        CZrInfoCenter* info = GetZrInfoCenter();
        const std::string manu = tools->GetManufacturerFromLo(this, 0);
        const std::string prog = tools->GetProgrammFromLo(this);
        const long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);

        // The interior finish variable itself takes the alternative, so every later reader of
        // the finish sees it.
        const long interiorKey = brakvel_da::FinishIndex(this, VI_KORPUS_INNEN);
        const std::string interiorFinish = brakvel_da::FinishValue(this, interiorKey);
        const std::string alternative = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_AUSF_KOR_INNEN_ALTERNATIV_S, "", SEL_PROGINFO, interiorFinish, true);
        if (!alternative.empty())
            brakvel_da::WriteFinish(this, interiorKey, alternative);

        const std::string rowKind = GetStringLocal(VAR_ZR_GA_TYP_VORGABE_S, GA_TYP_VORGABE_DT);
        if (InModularGroup(prog) && !rowKind.empty())
            AddString(VAR_ZR_GA_TYP_S, rowKind, true);

        // The programme is the first selector here, "proginfo" the second.
        const std::string stsFront = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_STS_FRONT_S, "", prog, SEL_PROGINFO, true);
        if (stsFront == SCHALTER_JA) {
            const std::string division = info->ApTableGetInfoValue(
                manu, prog, Zr2String(typeGroup), "", FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "",
                AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
            if (!division.empty())
                F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, division);
        }
    }
    BRAKVEL_TRACE_CATCH()
}

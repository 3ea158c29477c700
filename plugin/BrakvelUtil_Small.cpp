// The small members of the utility class: minimum widths, the Soll/Ist comparison of article
// positions, the two shortening checks and the fitting reset. None of them dereferences a null
// object: each answers as for an object that allows nothing.
#include "BrakvelUtil.h"

#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneApi/IZR_DAInfo.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace {

// Range tables of minimum widths, by the kind of object.
constexpr char TABELLE_DX_MIN_TUER[] = "TUER";
constexpr char TABELLE_DX_MIN_MODUL[] = "MODUL";
// A table value below this is no minimum width.
constexpr double DX_MIN_GUELTIG_AB = 1.0;

} // namespace

double BrakvelUtil::GetDxMinValue(CPO_ZR* object, double width) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::GetDxMinValue");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!object)
            return width;
        const char* table = nullptr;
        if (object->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL)
            table = TABELLE_DX_MIN_TUER;
        else if (object->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK)
            table = TABELLE_DX_MIN_MODUL;
        else
            return width;
        const double v = platform::TextToDouble(GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            object, SUFFIX_ZWEI_BEREICHS_TABELLE, table, width, 1.0));
        return v < DX_MIN_GUELTIG_AB ? width : v;
    }
    BRAKVEL_TRACE_CATCH(width)
}

bool BrakvelUtil::IstImSollIst(CPO_ZR* position, const std::string& text) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::IstImSollIst");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!position)
            return false;
        CPO_ZR* owner = position->GetPOFromLO();
        if (!owner)
            return true;
        CSearchLOList positions;
        positions.SearchKeyRecursivDown(CLASSID_ZR_ARTIKELPOSITION, owner, false, false);
        // Targets count wherever they stand; actual positions only up to the given one, so the
        // first ones within the target are in it and the ones beyond are not.
        long required = 0;
        long present = 0;
        bool pastPosition = false;
        for (long i = 0; i < positions.GetLOCount(); ++i) {
            const CPO_ZR* pos = positions.GetLO(i);
            if (!pos)
                continue;
            if (pos->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, "") == text) {
                const long quantity = pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0);
                if (pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, 0) == POS_ART_SOLL)
                    required += quantity;
                else if (!pastPosition)
                    present += quantity;
            }
            if (pos == position)
                pastPosition = true;
        }
        return required >= present;
    }
    BRAKVEL_TRACE_CATCH(false)
}

bool BrakvelUtil::PruefeAusfFuerKuerzungErlaubt(CPO_ZR* object, const std::string& key) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::PruefeAusfFuerKuerzungErlaubt");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!object)
            return false;
        const std::string ct = object->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const long n = GetZrInfoCenter()->CtpTableGetInfoValue(
            object, CTP_BRAKVEL_AUSF_FRONT_TYP_ZUWEISUNG_L, 0L, ct, key, true);
        return GetClTools()->GetAusfKey_With_DaModellNr(object, n) != 0;
    }
    BRAKVEL_TRACE_CATCH(false)
}

bool BrakvelUtil::PruefeAusfTuerFuerKuerzungErlaubt(CPO_ZR* door, const std::string&) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::PruefeAusfTuerFuerKuerzungErlaubt");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!door)
            return false;
        return door->F_GS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, "", 0, false, false) !=
               SCHALTER_NEIN;
    }
    BRAKVEL_TRACE_CATCH(false)
}

void BrakvelUtil::ResetFittingToDefault(CPO_ZR* fitting) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::ResetFittingToDefault");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (fitting && fitting->GetClassId() == CLASSID_ZR_FITTING) {
            fitting->AddLong(VAR_ZR_FITTING_RESET_L, 1, true);
            return;
        }
        const std::string description = fitting ? fitting->I(false) : std::string();
        GetZrDaInfo()->InfoAddWarning(
            __LINE__, "BrakvelUtil::ResetFittingToDefault",
            "pFitting [%s] ist nicht vom Typ _FITTING... es wurde kein Reset ausgefuehrt!",
            description.c_str());
    }
    BRAKVEL_TRACE_CATCH()
}

/*
 * Recomputes a sliding-door front. It lays a contact box over its dimensions, asks its assembly
 * call, hands the wardrobe a set-off finish looked up by the wardrobe's article number, and stores
 * the graphic name a two-range table gives for its part, width and height. A failed assembly call
 * ends the run before the finish, the graphic name and the children.
 */
#include "C_BRAKVEL_MSCHRANK_CL_FRONT_STS.h"

#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelOwner.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

C_BRAKVEL_MSCHRANK_CL_FRONT_STS::C_BRAKVEL_MSCHRANK_CL_FRONT_STS()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, "C_BRAKVEL_MSCHRANK_CL_FRONT_STS") {}

void C_BRAKVEL_MSCHRANK_CL_FRONT_STS::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_FRONT_STS::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        // A missing planning object does not end the run here; w is checked only where the finish
        // is looked up.
        CPO_ZR* w = RunInPlanningObject();
        const std::string part = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        const double dx = GetDimX();
        const double dz = GetDimZ();
        // The contact box comes before the assembly call, so it is set even when that call fails.
        CClPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dx, GetDimY(), dz,
                                                  CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS,
                                                  QUADER_ZR_SEITEN_MASKE, false, false);
        if (!part.empty()) {
            if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, part))
                return;
        }
        CZrInfoCenter* ic = GetZrInfoCenter();
        // The set-off finish is looked up by the wardrobe's article: without a wardrobe there
        // is neither an article to look up nor anyone to tell.
        if (w) {
            const std::string trim = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_BG_AUSF_STS_FRONT_S, "",
                w->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0), SEL_AUSF_FRONT_ABSETZUNG, true);
            if (!trim.empty())
                w->AddString(VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S, trim, true);
        }
        const std::string grafik =
            ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, part, dx, dz);
        // Deleting the feature when the table gives nothing keeps a name from an earlier recompute
        // from staying.
        if (!grafik.empty())
            F_SS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, grafik);
        else
            FeatureDelFeature(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

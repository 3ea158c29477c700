#include "C_BRAKVEL_CL_GRIFF.h"

#include "BrakvelChild.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponent.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

C_BRAKVEL_CL_GRIFF::C_BRAKVEL_CL_GRIFF()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_CL_GRIFF, "C_BRAKVEL_CL_GRIFF") {}

void C_BRAKVEL_CL_GRIFF::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_CL_GRIFF::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        const OwnerPo po(RunInPlanningObject());
        CZrInfoCenter* ic = GetZrInfoCenter();
        std::string part = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        const std::string typeGroup = Zr2String(po.LongLocal(VAR_ZR_TYPGRUPPE_L, 0));
        const std::string cft = po.Feature(ZR_CFT);
        const std::string ct = po.Feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S);

        // The drawer-front code of the front the handle sits on: a function wardrobe's fronts
        // have none; a module's own code wins over it; some cabinet forms never have one.
        std::string drawerFronts;
        if (IsOneOf(ct, CT_GRIFF_OHNE_SK))
            drawerFronts = FRONT_SK_KEINE;
        for (CPO_ZR* module : ModulesAbove(this))
            drawerFronts = module->GetStringGlobal(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "", 0);
        const long handleIndex = FinishIndex(this, VI_GRIFF);
        const std::string handle = FinishValue(this, handleIndex);
        if (IsOneOf(cft, CFT_GRIFF_OHNE_SK))
            drawerFronts = FRONT_SK_KEINE;

        // The chosen handle is built into the part of a front without drawer fronts.
        if (!handle.empty() && drawerFronts == FRONT_SK_KEINE) {
            part += handle + ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ECKSCHRANK_GRIFF_SUFFIX_S,
                                                      "", typeGroup, handle, true);
            AddFinishKey(this, handleIndex);
        }

        if (!AskAssemblyCall(*this, AUFRUF_BG_GRIFF, GetDimX(), GetDimY(), GetDimZ(), part))
            return;

        // Height and default height position of the handle part built below the handle.
        const double posZ = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_GRIFF_DEFAULT_POSZ_D, 0.0,
                                                     SEL_PROGINFO, part, true);
        FeatureDelFeature(FN_BRAKVEL_GRIFF_DZ_D);
        FeatureDelFeature(FN_BRAKVEL_GRIFF_POSZ_D);
        CSearchLOList parts;
        parts.SearchKeyRecursivDown(KEY_ZR_BG_TEIL, this, false, false);
        for (long i = 0; i < parts.GetLOCount(); ++i)
            if (CPO_ZR* part = parts.GetLO(i)) {
                F_SD(FN_BRAKVEL_GRIFF_DZ_D, part->GetDimZ());
                F_SD(FN_BRAKVEL_GRIFF_POSZ_D, posZ);
            }

        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

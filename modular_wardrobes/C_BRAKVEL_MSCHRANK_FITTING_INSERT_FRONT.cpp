/*
 * Recomputes a door-front insert: after the master recompute it gives itself a contact box of its
 * own size, then derives an assembly name and an article text. The text starts as the carcass
 * finish value plus the fitting code; an accessory the Soll/Ist lookup finds replaces either part.
 * Only in a sliding-door wardrobe does it ask for its assembly and position, returning before the
 * children run if the controller gives none; elsewhere it posts a red-box entry and runs its
 * children without ordering.
 */
#include "C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT.h"

#include "BrakvelIdentity.h"
#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelFittingInsert.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT::C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT() {
    brakvel_da::SetClassIdentity(*this, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT,
                                 "C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT");
}

void C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CQ_FITTING_MASTER::Run();

        CPO_ZR* w = FittingOwner(this);
        std::string prefix = FinishValue(this, FinishIndex(this, VI_KORPUS));
        // The index comes from the wardrobe but the value is read on the insert; with no wardrobe
        // the finish is empty.
        const std::string innerFinish = w ? FinishValue(this, FinishIndex(w, VI_KORPUS_INNEN)) : "";
        const double dx = GetDimX();
        const double dy = GetDimY();
        const double dz = GetDimZ();
        // An interior insert's probe in its own recompute hits this box when it looks for a mirror
        // on the door in front of it.
        CClPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dx, dy, dz,
                                                  CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT,
                                                  QUADER_ZR_SEITEN_MASKE, false, false);

        const std::string p = w ? w->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0) : "";
        const std::string m = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string article = GetStringGlobal(VAR_ZR_BG_S, "", 0);
        std::string code = GetStringGlobal(VAR_ZR_FI_CODE_S, "", 0);
        std::string name = article;
        // The side suffix goes only into the assembly name; the article text stays unsided.
        if (F_GL(FN_BRAKVEL_FI_TYPE_LIRE_L, 0, 0, false, false) == 1)
            name += FittingMasterPosX(this) > FITTING_FRONT_RECHTS_AB_X ? FITTING_SUFFIX_RECHTS
                                                                        : FITTING_SUFFIX_LINKS;

        // Without a wardrobe above it the insert is as misplaced as under any other parent.
        const bool inSlidingDoorWardrobe = w && w->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_STS_PO;
        if (!inSlidingDoorWardrobe)
            RedBoxAddEntry(RB_INNENSPIEGEL_NICHT_MOEGLICH);

        const FittingAccessory accessory = FittingAccessoryInSollIst(this, m, p, innerFinish, code);
        if (!accessory.modelNumber.empty())
            prefix = accessory.modelNumber;
        if (!accessory.article.empty())
            code = accessory.article;

        if (inSlidingDoorWardrobe) {
            if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, name))
                return;
            // The text joins both parts: the model number plus the accessory article, or the
            // carcass finish plus the fitting code.
            CPO_ZR* pos = AskArticlePosition(*this, AUFRUF_POS_FITTING, prefix + code);
            if (!pos)
                return;
            // The position carries the insert's sizes, which it is priced by.
            pos->AddDoubleTemp(TMP_ZR_POS_DX_D, dx);
            pos->AddDoubleTemp(TMP_ZR_POS_DY_D, dy);
            pos->AddDoubleTemp(TMP_ZR_POS_DZ_D, dz);
        }
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

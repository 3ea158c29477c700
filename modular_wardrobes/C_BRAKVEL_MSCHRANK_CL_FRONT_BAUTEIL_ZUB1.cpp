/*
 * Runs the accessory object a door leaf creates when it has a door-accessory code. The leaf's code
 * is applied through the accessory rule, and any assembly part found below the accessory is
 * flagged in the red box before the children run.
 */
#include "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelClassIds.h"
#include "BrakvelModularComponentCodes.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelTrace.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1::C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1,
                   "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1", brakvel_da::ClassKey::None) {}

void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        // Without a planning object, neither the rule nor the children run.
        if (!RunInPlanningObject())
            return;
        // The accessory the leaf offers: the door accessory is the rule's own member.
        const std::string code = GetStringGlobal(VAR_BRAKVEL_TUER_ZUBEHOER_S, "", 0);
        ApplyAccessoryRule(this, code, AccessoryRule{});

        // An accessory mounted behind the door may not reach below it.
        if (!code.empty()) {
            CSearchLOList parts;
            parts.SearchKeyRecursivDown(KEY_ZR_BG_TEIL, this, false, false);
            // A part whose Z position lies below the accessory's own adds the entry, while parts
            // at or above it pass.
            for (long i = 0; i < parts.GetLOCount(); ++i)
                if (CPO_ZR* part = parts.GetLO(i))
                    if (part->GetPosZ() < GetPosZ())
                        RedBoxAddEntry(RB_NICHT_HINTER_TUER_PLANBAR);
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

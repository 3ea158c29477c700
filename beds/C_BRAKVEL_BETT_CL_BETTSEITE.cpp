#include "C_BRAKVEL_BETT_CL_BETTSEITE.h"

#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::beds;

C_BRAKVEL_BETT_CL_BETTSEITE::C_BRAKVEL_BETT_CL_BETTSEITE()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_BETT_CL_BETTSEITE, "C_BRAKVEL_BETT_CL_BETTSEITE") {}

// The side's assembly, extended by the option chosen on it, with the option's position.
void C_BRAKVEL_BETT_CL_BETTSEITE::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_CL_BETTSEITE::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        // The side offers its option under the number of its own class.
        PickWholeBox(*this, CLASSID_BRAKVEL_BETT_CL_BETTSEITE);
        std::string bg = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        const std::string option = GetStringLocal(VAR_BRAKVEL_BETTSEITE_OPTION_S, "");
        if (!option.empty()) {
            bg += "_" + option;
            AskArticlePosition(*this, AUFRUF_POS_BETTSEITE_OPTION,
                               FinishValueOf(this, VI_KORPUS) + option);
        }
        if (!bg.empty() && !AskAssemblyCall(*this, AUFRUF_BG_STANDARD, bg))
            return;
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

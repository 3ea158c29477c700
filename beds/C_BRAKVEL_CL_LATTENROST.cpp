#include "C_BRAKVEL_CL_LATTENROST.h"

#include "BrakvelAccessoryCodes.h"
#include "BrakvelAccessoryRule.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::beds;

namespace {
constexpr char LATTENROST_TABELLE[] = "lattenrost";
constexpr char CLASSNAME[] = "C_BRAKVEL_CL_LATTENROST";
} // namespace

C_BRAKVEL_CL_LATTENROST::C_BRAKVEL_CL_LATTENROST()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_CL_LATTENROST, "C_BRAKVEL_CL_LATTENROST") {}

// The slatted base for the bed's size, when chosen: from the accessory catalogue when the
// programme switch says so, else from the bed's own catalogue.
void C_BRAKVEL_CL_LATTENROST::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_CL_LATTENROST::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        // Ordered from the accessory catalogue, the base carries that catalogue's programme; its
        // own table, switch and finish are read under its own programme on every recompute.
        RestoreOwnProgramme(this);
        CZrInfoCenter* ic = GetZrInfoCenter();
        const std::string article = ic->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, LATTENROST_TABELLE, GetDimX(), GetDimY());
        if (!article.empty())
            PickWholeBox(*this, VAR_BRAKVEL_LATTENROST_S);
        const std::string choice = GetStringLocal(VAR_BRAKVEL_LATTENROST_S, "");
        const std::string zub1 = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTIKEL_IM_ZUB1_S, "",
                                                          SEL_PROGSCHALTER, CLASSNAME, true);
        if (!choice.empty()) {
            if (!AskAssemblyCall(*this, AUFRUF_BG_LATTENROST, article))
                return;
            if (!zub1.empty()) {
                AskArticlePosition(*this, AUFRUF_POS_LATTENROST_ZUB1, article, POS_KIND_0);
                AddString(VAR_ZR_GLOBAL_PROGRAMM_S, PROGRAMM_ZUB1, true);
                AddString(VAR_ZR_PROGRAMM_S, PROGRAMM_ZUB1, true);
            } else {
                AskArticlePosition(*this, AUFRUF_POS_LATTENROST,
                                   FinishValueOf(this, VI_KORPUS) + article);
            }
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

#include "C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModularCodes.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// The interior light's differences from the accessory rule: its own slot, the accessory position
// carries the accessory programme only as its programme, the programme and the carcass finish
// are the light's own, and the article is found by the light's width in the two-range tables.
AccessoryRule InteriorLightRule(CPO_ZR* light) {
    AccessoryRule rule;
    rule.accessoryPosition = AUFRUF_POS_ZUB1_INNENBELEUCHTUNG;
    rule.accessoryPositionKind = 0;
    rule.globalProgrammeOnPosition = false;
    rule.readOn = AccessoryRule::ReadOn::Component;
    rule.carcassFinishOn = AccessoryRule::ReadOn::Component;
    rule.accessoryArticle = [light](const std::string& code) {
        return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(light, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                                code, light->GetDimX(), 1.0);
    };
    rule.ownArticle = [light](const std::string&) {
        return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            light, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_INNENBEL, light->GetDimX(), 1.0);
    };
    return rule;
}
} // namespace

C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG::C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG,
                   "C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG") {}

void C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        // The light reads its interior finish on its wardrobe: without one it builds nothing.
        if (!RunInPlanningObject())
            return;
        // The accessory programme an earlier recompute left on the light is not the light's
        // programme: read so, it would switch the catalogue on every second recompute.
        RestoreOwnProgramme(this);
        const std::string code = GetStringLocal(VAR_BRAKVEL_INNENBEL_S, "");
        PickWholeBox(*this, VAR_BRAKVEL_INNENBEL_S);

        const AccessoryRule rule = InteriorLightRule(this);
        const AccessoryChoice choice = ChooseAccessory(this, code, rule);
        // Some lights are ordered under their own code, whatever the width tables say.
        const std::string article = IsOneOf(code, INNENBEL_EIGENER_CODE) ? code : choice.article;
        if (!code.empty())
            AccessoryPositions(this, article, article, choice, rule);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

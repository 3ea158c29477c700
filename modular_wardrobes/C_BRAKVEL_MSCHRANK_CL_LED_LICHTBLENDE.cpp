#include "C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModularComponentCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

using namespace brakvel_da;

namespace {

// The panel's differences from the accessory rule: its own slot, the programme and the carcass
// finish are the panel's own, and its article is found by its width in the panel's table.
AccessoryRule PanelRule(CPO_ZR* panel) {
    AccessoryRule rule;
    rule.accessoryPosition = AUFRUF_POS_ZUB1_LICHTBLENDE;
    rule.accessoryPositionKind = 0;
    rule.readOn = AccessoryRule::ReadOn::Component;
    rule.carcassFinishOn = AccessoryRule::ReadOn::Component;
    // The accessory programme the rule wrote last time is not the panel's own programme: read
    // so, the next recompute would look the panel up in the accessory catalogue's tables.
    rule.keepOwnProgramme = true;
    auto byWidth = [panel](const std::string& table) {
        return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(panel, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                                table, panel->GetDimX(), 1.0);
    };
    rule.accessoryArticle = byWidth;
    rule.ownArticle = byWidth;
    return rule;
}

// "JA" when the front before the panel is of glass: the module's front type says so, unless a
// sliding-door front stands before the panel, whose catalogue data decide.
std::string GlassFront(CPO_ZR* panel) {
    std::string glass;
    CSearchLOList modules;
    modules.SearchKey(panel, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, SUCHMODUS_ZR_VORFAHREN);
    for (long i = 0; i < modules.GetLOCount(); ++i)
        if (CPO_ZR* module = modules.GetLO(i))
            glass = GetZrInfoCenter()->CtpTableGetInfoValue(
                panel, CTP_BRAKVEL_FRONT_TYP_HAT_GLAS_S, "",
                module->GetStringLocal(VAR_BRAKVEL_MODUL_FRONT_TYP_S, ""), "", true);
    CZrMc* mc = GetZrMc();
    if (!mc)
        return glass;
    mc->TouchInfoSetFilter(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, 0L);
    double start[3] = {panel->GetDimX() / 2, panel->GetDimY() / 2, panel->GetDimZ() / 2};
    double dir[3] = {0.0, -1.0, 0.0};
    double hit[3] = {0.0, 0.0, 0.0};
    double len = panel->GetDimY();
    if (CPO_ZR* front =
            mc->TouchInfoGetIntersectionLineWithPoly(panel, start, dir, hit, len, 1, ""))
        glass = front->F_GS(FN_BRAKVEL_BG_AP_FRONT_HAT_GLAS_S, "", 0, false, false);
    return glass;
}

// The code of the door fitting insert in the volume above the panel; "" when none is there.
std::string MirrorAbove(CPO_ZR* panel) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return "";
    CQsStringDataTable found;
    mc->TouchInfoFilterReset();
    mc->TouchInfoFilterAddFilter(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT);
    CZrPoint p5 = panel->GetP5w();
    CZrPoint p6 = panel->GetP6w();
    CZrPoint p8 = panel->GetP8w();
    if (mc->TouchGetVolumeInfo(p5, p6, p8, LED_SPIEGEL_SONDE_HOEHE, 1, &found, panel, 0.0, "",
                               false) <= 0)
        return "";
    // A GUID that names no object any more has no code to check.
    const CPO_ZR* insert = mc->SearchLObyGuid(found.GetString(0, 0, ""), -1);
    return insert ? insert->GetStringGlobal(VAR_ZR_FI_CODE_S, "", 0) : "";
}

} // namespace

C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE::C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE,
                   "C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE") {}

void C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        CPO_ZR* po = RunInPlanningObject();
        if (!po)
            return;
        const std::string option = GetStringLocal(VAR_BRAKVEL_LED_LICHTBLENDE_S, "");

        std::string table = TABELLE_LED_LICHTBLENDE;
        if (GlassFront(this) == SCHALTER_JA)
            table += TABELLE_SUFFIX_GLAS;
        const AccessoryRule rule = PanelRule(this);
        const AccessoryChoice choice = ChooseAccessory(this, table, rule);

        if (po->F_GS(ZR_CFT, "", 0, false, false) != ZR_CFT_OHNE_PICK)
            PickWholeBox(*this, VAR_BRAKVEL_LED_LICHTBLENDE_S);
        if (!option.empty()) {
            // The middle module of a three-module sliding-door wardrobe with two fronts has
            // no room for the panel.
            CSearchLOList modules;
            modules.SearchKey(this, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK,
                              SUCHMODUS_ZR_VORFAHREN);
            for (long i = 0; i < modules.GetLOCount(); ++i) {
                CPO_ZR* module = modules.GetLO(i);
                if (!module || po->GetClassId() != CLASSID_BRAKVEL_MSCHRANK_STS_PO)
                    continue;
                CSearchLOList fronts;
                fronts.SearchKey(po, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS,
                                 SUCHMODUS_ZR_NACHKOMMEN);
                if (fronts.GetLOCount() == LED_STS_FRONT_ANZAHL &&
                    po->GetLongGlobal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0, 0) == LED_STS_MODUL_ANZAHL &&
                    module->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0) == LED_STS_MODUL_INDEX)
                    RedBoxAddEntry(RB_EBODEN_LED_NICHT_EINSETZBAR);
            }

            AccessoryPositions(this, choice.article, choice.article, choice, rule);

            const std::string mirror = MirrorAbove(this);
            if (!choice.article.empty() && IsOneOf(mirror, INNENSPIEGEL_CODES))
                RedBoxAddEntry(RB_NICHT_MIT_INNENSPIEGEL);
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

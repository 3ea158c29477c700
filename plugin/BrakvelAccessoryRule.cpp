/*
 * Runs the accessory-catalogue rule in two stages. ChooseAccessory reads finishes and programme
 * settings, picks the accessory or the own catalogue, and writes or removes the component's
 * programme variables as it goes. AccessoryPositions or AccessoryArticlePosition then turn that
 * choice into child positions. ApplyAccessoryRule runs both in that order, because the positions
 * use the choice's article, model number and programme.
 */
#include "BrakvelAccessoryRule.h"

#include "BrakvelAccessoryCodes.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelOwner.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

namespace {

// The rule's children have the component's sizes and stand at its origin.
CPO_ZR* Position(CPO_ZR* component, ChildSlot slot) {
    // Null when the component gives no child at the slot; each caller then writes nothing.
    return AskChild(*component, slot, CLASSID_ZR_ARTIKELPOSITION);
}

} // namespace

bool ProgSettingIsZub1(const std::string& m, const std::string& p, const std::string& key) {
    return GetZrInfoCenter()->ProgInfoGetInfoValue(m, p, key, "", 1) == PROGRAMM_ZUB1;
}

std::string AccessoryModelNumber(CPO_ZR* obj, const std::string& interiorFinish) {
    return GetZrInfoCenter()->CtpTableGetInfoValue(obj, CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S,
                                                   "", SEL_PROGINFO, interiorFinish, true);
}

namespace {

void DropAccessoryProgramme(CPO_ZR* component) {
    component->DelString(VAR_ZR_PROGRAMM_S);
    component->DelString(VAR_ZR_GLOBAL_PROGRAMM_S);
}

} // namespace

// A VAR_ZR_PROGRAMM_S value equal to VAR_ZR_GLOBAL_PROGRAMM_S counts as written by the rule; any
// other value is the component's own, so it is saved and left in place. Example: programme "A"
// with no global programme is saved; programme "ZUB1" with global "ZUB1" is dropped and the saved
// "A" put back. With no programme at all, the saved one is also put back.
void RestoreOwnProgramme(CPO_ZR* component) {
    if (!component)
        return;
    if (component->HasString(VAR_ZR_PROGRAMM_S)) {
        const std::string programme = component->GetStringLocal(VAR_ZR_PROGRAMM_S, "");
        const bool writtenByRule =
            component->HasString(VAR_ZR_GLOBAL_PROGRAMM_S) &&
            component->GetStringLocal(VAR_ZR_GLOBAL_PROGRAMM_S, "") == programme;
        if (!writtenByRule) {
            component->AddString(VAR_BRAKVEL_EIGENES_PROGRAMM_S, programme, true);
            return;
        }
    }
    DropAccessoryProgramme(component);
    const std::string own = component->GetStringLocal(VAR_BRAKVEL_EIGENES_PROGRAMM_S, "");
    if (!own.empty())
        component->AddString(VAR_ZR_PROGRAMM_S, own, true);
}

AccessoryChoice ChooseAccessory(CPO_ZR* component, const std::string& article,
                                const AccessoryRule& rule) {
    AccessoryChoice choice;
    if (!component)
        return choice;
    if (rule.keepOwnProgramme)
        RestoreOwnProgramme(component);
    using ReadOn = AccessoryRule::ReadOn;
    // The finishes are those of the owning planning object, read as the component sees them.
    CPO_ZR* owner = OwningPlanningObject(component);
    // The carcass finish's index comes from the owner unless carcassFinishOn says Component; in
    // both cases the value is read on the component.
    const std::string carcassFinish = rule.carcassFinishOn == ReadOn::Component
                                          ? FinishValueOf(component, VI_KORPUS)
                                          : FinishValue(component, FinishIndex(owner, VI_KORPUS));
    const std::string innerFinish = FinishValue(component, FinishIndex(owner, VI_KORPUS_INNEN));
    // readOn picks whose manufacturer and programme key the programme settings below.
    CPO_ZR* programmeOn = rule.readOn == ReadOn::Component ? component : owner;
    const std::string m = GetClTools()->GetManufacturerFromLo(programmeOn, 0);
    const std::string p = GetClTools()->GetProgrammFromLo(programmeOn);

    choice.textPrefix = carcassFinish;
    // The model number replaces the carcass finish as prefix only when the catalogue gives one; an
    // empty answer keeps the finish.
    if (rule.modelNumberPrefix &&
        ProgSettingIsZub1(m, p, ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S)) {
        choice.modelNumber = AccessoryModelNumber(component, innerFinish);
        if (!choice.modelNumber.empty())
            choice.textPrefix = choice.modelNumber;
    }
    if (rule.globalProgrammeTest) {
        choice.globalProgramme =
            GetZrInfoCenter()->ProgInfoGetInfoValue(m, p, GLOBAL_PROGRAMM, "", 1);
        // Both programme variables are set before the alternative-article lookup; when that lookup
        // finds nothing, the step below removes them again, so a failed lookup leaves no "ZUB1"
        // behind.
        if (choice.globalProgramme == PROGRAMM_ZUB1) {
            component->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, choice.globalProgramme, true);
            component->AddString(VAR_ZR_PROGRAMM_S, choice.globalProgramme, true);
            choice.article = rule.accessoryArticle ? rule.accessoryArticle(article) : article;
            choice.accessoryArticle = GetZrInfoCenter()->CtpTableGetInfoValue(
                component, CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "",
                choice.article, SEL_ZUBEHOER, true);
            choice.modelNumber = AccessoryModelNumber(component, innerFinish);
        }
    }
    // Also reached when the global test is off or the setting is not "ZUB1", so without an
    // accessory article both programme variables are removed on every recompute; ownArticle is
    // skipped for an empty article.
    if (choice.accessoryArticle.empty()) {
        DropAccessoryProgramme(component);
        choice.article = rule.ownArticle && !article.empty() ? rule.ownArticle(article) : article;
    }
    return choice;
}

void AccessoryPositions(CPO_ZR* component, const std::string& assemblyArticle,
                        const std::string& ownArticle, const AccessoryChoice& choice,
                        const AccessoryRule& rule) {
    if (!component)
        return;
    AskAssemblyCall(*component, AUFRUF_BG_ZUBEHOER_REGEL, assemblyArticle);
    AccessoryArticlePosition(component, ownArticle, choice, rule);
}

void AccessoryArticlePosition(CPO_ZR* component, const std::string& ownArticle,
                              const AccessoryChoice& choice, const AccessoryRule& rule) {
    if (!component)
        return;
    // The accessory text is the model number followed by the accessory article, e.g. "M12" and
    // "X7" give "M12X7". VAR_ZR_PROGRAMM_S is written even when globalProgrammeOnPosition is
    // false.
    if (!choice.accessoryArticle.empty()) {
        if (CPO_ZR* pos = Position(component, rule.accessoryPosition)) {
            pos->AddStringTemp(TMP_ZR_POS_TEXT_S, choice.modelNumber + choice.accessoryArticle);
            pos->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
            pos->AddLongTemp(TMP_ZR_POS_ART_L, rule.accessoryPositionKind);
            if (rule.globalProgrammeOnPosition)
                pos->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, choice.globalProgramme, true);
            pos->AddString(VAR_ZR_PROGRAMM_S, choice.globalProgramme, true);
        }
    } else if (CPO_ZR* pos = Position(component, AUFRUF_POS_EIGENER_KATALOG)) {
        pos->AddStringTemp(TMP_ZR_POS_TEXT_S, choice.textPrefix + ownArticle);
        pos->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
        if (rule.ownPositionKind)
            pos->AddLongTemp(TMP_ZR_POS_ART_L, *rule.ownPositionKind);
    }
}

AccessoryChoice ApplyAccessoryRule(CPO_ZR* component, const std::string& article,
                                   const AccessoryRule& rule) {
    AccessoryChoice choice = ChooseAccessory(component, article, rule);
    if (!article.empty())
        AccessoryPositions(component, choice.article, choice.article, choice, rule);
    return choice;
}

} // namespace brakvel_da

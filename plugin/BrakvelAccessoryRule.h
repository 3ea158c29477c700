// The accessory-catalogue rule: some articles of the range are ordered from a separate accessory
// catalogue (programme "ZUB1"). Two programme settings switch it on:
// - GLOBAL_PROGRAMM "ZUB1": a component's article moves into the accessory catalogue when the
//   catalogue names a replacement for it (the component then carries programme "ZUB1");
// - ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S "ZUB1": position texts start with the accessory
//   catalogue's model number instead of the carcass finish.
//
// How a component uses it: fill an AccessoryRule with what differs for it (all defaults are the
// door accessory's), then either
//
//     AccessoryRule rule;
//     rule.accessoryPosition = AUFRUF_POS_ZUB1_...;   // its own slot, kinds, tests
//     rule.readOn = AccessoryRule::ReadOn::Component; // programme and finishes of its own
//     rule.keepOwnProgramme = true;                   // its own programme, not the rule's
//     rule.accessoryArticle = ...;                    // article the accessory catalogue is asked
//     for rule.ownArticle = ...;                          // article ordered when it has none
//     ApplyAccessoryRule(this, article, rule);        // assembly call and one position
//
// or, when it makes its assembly call itself or only under conditions of its own, call
// ChooseAccessory first and AccessoryPositions / AccessoryArticlePosition with its result.
// Planning objects use only the model number (AccessoryModelNumber).
#pragma once

#include "BrakvelAccessoryCodes.h"
#include "BrakvelChildSlots.h"

#include <functional>
#include <optional>
#include <string>

class CPO_ZR;

namespace brakvel_da {

// What differs between the users of the rule.
struct AccessoryRule {
    // Where the programme, the manufacturer and the carcass finish's variable are read: on the
    // component's owning planning object (the finishes' values are read on the component in
    // both cases), or on the component itself.
    enum class ReadOn { Owner, Component };

    // Slot of the accessory-catalogue position.
    ChildSlot accessoryPosition = AUFRUF_POS_ZUB1_TUER;
    // TMP_ZR_POS_ART_L of the accessory-catalogue position.
    long accessoryPositionKind = 0;
    // TMP_ZR_POS_ART_L of the own-catalogue position; not written when unset.
    std::optional<long> ownPositionKind;
    // ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S "ZUB1" makes the model number the text prefix.
    bool modelNumberPrefix = true;
    // GLOBAL_PROGRAMM "ZUB1" looks for an accessory article replacing the component's own.
    bool globalProgrammeTest = true;
    // The accessory position carries VAR_ZR_GLOBAL_PROGRAMM_S besides VAR_ZR_PROGRAMM_S.
    bool globalProgrammeOnPosition = true;
    // Programme, manufacturer and carcass finish variable read on the owner or the component.
    ReadOn readOn = ReadOn::Owner;
    ReadOn carcassFinishOn = ReadOn::Owner;
    // RestoreOwnProgramme runs before anything is read: the component reads its own programme
    // (or none), never the accessory programme an earlier recompute left on it.
    bool keepOwnProgramme = false;
    // The article looked up in the accessory catalogue, from the component's article; asked only
    // when GLOBAL_PROGRAMM is "ZUB1". Unset: the article itself.
    std::function<std::string(const std::string& article)> accessoryArticle;
    // The article ordered from the own catalogue when no accessory article is found, from the
    // component's article; not asked for an empty article. Unset: the article itself.
    std::function<std::string(const std::string& article)> ownArticle;
};

// What the rule chose for a component.
struct AccessoryChoice {
    std::string textPrefix;       // prefix of an own-catalogue position text
    std::string accessoryArticle; // the accessory article; empty: the own catalogue orders
    std::string modelNumber;      // the accessory catalogue's model number
    std::string globalProgramme;  // the programme setting GLOBAL_PROGRAMM
    // The component's article after the rule: the one the accessory catalogue was asked for
    // when it names a replacement, else the own-catalogue article.
    std::string article;
};

// True when the programme setting key of (m, p) is "ZUB1".
bool ProgSettingIsZub1(const std::string& m, const std::string& p, const std::string& key);

// The accessory catalogue's model number for an interior finish value, read on obj; "" when the
// catalogue has none.
std::string AccessoryModelNumber(CPO_ZR* obj, const std::string& interiorFinish);

// Puts a component's own programme back in VAR_ZR_PROGRAMM_S before it reads anything. The
// rule writes "ZUB1" over it (VAR_ZR_GLOBAL_PROGRAMM_S set alike marks that) or removes it, so a
// programme it did not write is the component's own and is kept in VAR_BRAKVEL_EIGENES_PROGRAMM_S;
// the rule's is dropped and the kept one put back. Every recompute then orders under the same
// programme. What AccessoryRule::keepOwnProgramme does; a component that reads finishes before
// choosing calls it first.
void RestoreOwnProgramme(CPO_ZR* component);

// Decides between the two catalogues for the component's article. With GLOBAL_PROGRAMM "ZUB1"
// the component carries that programme (VAR_ZR_GLOBAL_PROGRAMM_S, VAR_ZR_PROGRAMM_S) while an
// accessory article is found; without one both variables are removed again, on every recompute.
AccessoryChoice ChooseAccessory(CPO_ZR* component, const std::string& article,
                                const AccessoryRule& rule);

// The children: the assembly call of assemblyArticle, then the accessory position (the model
// number and the accessory article) or the own-catalogue position (the prefix and ownArticle).
// A child the scene controller does not give is skipped.
void AccessoryPositions(CPO_ZR* component, const std::string& assemblyArticle,
                        const std::string& ownArticle, const AccessoryChoice& choice,
                        const AccessoryRule& rule);

// The article position alone: the accessory position (the model number and the accessory
// article) or the own-catalogue position (the prefix and ownArticle). For a component that
// makes its article's assembly call itself. A position the scene controller does not give is
// skipped.
void AccessoryArticlePosition(CPO_ZR* component, const std::string& ownArticle,
                              const AccessoryChoice& choice, const AccessoryRule& rule);

// The whole rule for a component whose article after the rule is both its assembly and its
// position article; an empty article decides (and so keeps the programme variables right) but
// makes no child.
AccessoryChoice ApplyAccessoryRule(CPO_ZR* component, const std::string& article,
                                   const AccessoryRule& rule);

} // namespace brakvel_da

// The accessory-catalogue rule: some articles of the range are ordered from a separate accessory
// catalogue (programme "ZUB1"). Two programme settings switch it on:
// - GLOBAL_PROGRAMM "ZUB1": a component's article moves into the accessory catalogue when the
//   catalogue names a replacement for it (the component then carries programme "ZUB1");
// - ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S "ZUB1": position texts start with the accessory
//   catalogue's model number instead of the carcass finish.
//
// Components apply the whole rule with ZubehoerRegelAnwenden, giving their article and their
// differences as a ZubehoerRegel; a component with a rule of its own for when the children are
// made, or for the own-catalogue article, calls the two halves ZubehoerWaehlen and
// ZubehoerPositionen (or, when it builds the article's assembly itself, ZubehoerArtikelPosition)
// itself. Planning objects use only the model number (ZubehoerModellNr).
#pragma once

#include "BrakvelNumbers.h"

#include <optional>
#include <string>

class CPO_ZR;

namespace brakvel_da {

// What differs between the users of the rule.
struct ZubehoerRegel {
    // Slot of the accessory-catalogue position.
    AufrufSlot zubehoerPosition = AUFRUF_POS_ZUB1_TUER;
    // TMP_ZR_POS_ART_L of the accessory-catalogue position.
    long zubehoerPositionArt = 0;
    // TMP_ZR_POS_ART_L of the own-catalogue position; not written when unset.
    std::optional<long> eigenePositionArt;
    // ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S "ZUB1" makes the model number the text prefix.
    bool sollIstTest = true;
    // GLOBAL_PROGRAMM "ZUB1" looks for an accessory article replacing the component's own.
    bool globalProgrammTest = true;
    // The accessory position carries VAR_ZR_GLOBAL_PROGRAMM_S besides VAR_ZR_PROGRAMM_S.
    bool globalProgrammAufPosition = true;
};

// What the rule chose for a component.
struct ZubehoerWahl {
    std::string textPraefix;     // prefix of an own-catalogue position text
    std::string zubehoerArtikel; // the accessory article; empty: the own catalogue orders
    std::string modellNr;        // the accessory catalogue's model number
    std::string globalProgramm;  // the programme setting GLOBAL_PROGRAMM
};

// True when the programme setting key of (m, p) is "ZUB1".
bool ProgEinstellungIstZub1(const std::string& m, const std::string& p, const char* key);

// The accessory catalogue's model number for an interior finish value, read on obj; "" when the
// catalogue has none.
std::string ZubehoerModellNr(CPO_ZR* obj, const std::string& w501);

// Decides between the two catalogues for the component's article. With GLOBAL_PROGRAMM "ZUB1"
// the component carries that programme (VAR_ZR_GLOBAL_PROGRAMM_S, VAR_ZR_PROGRAMM_S) while an
// accessory article is found; without one both variables are removed again, on every recompute.
ZubehoerWahl ZubehoerWaehlen(CPO_ZR* component, const std::string& article,
                             const ZubehoerRegel& regel);

// The children: the assembly call of assemblyArticle, then the accessory position (the model
// number and the accessory article) or the own-catalogue position (the prefix and ownArticle).
// A child the scene controller does not give is skipped.
void ZubehoerPositionen(CPO_ZR* component, const std::string& assemblyArticle,
                        const std::string& ownArticle, const ZubehoerWahl& wahl,
                        const ZubehoerRegel& regel);

// The article position alone: the accessory position (the model number and the accessory
// article) or the own-catalogue position (the prefix and ownArticle). For a component that
// builds its article's assembly itself. A position the scene controller does not give is
// skipped.
void ZubehoerArtikelPosition(CPO_ZR* component, const std::string& ownArticle,
                             const ZubehoerWahl& wahl, const ZubehoerRegel& regel);

// The whole rule for a component whose article is both its assembly and its position article;
// an empty article decides (and so keeps the programme variables right) but makes no child.
ZubehoerWahl ZubehoerRegelAnwenden(CPO_ZR* component, const std::string& article,
                                   const ZubehoerRegel& regel);

} // namespace brakvel_da

// Finishes: a catalogue property addressed by its finish number (VI_KORPUS = 500, ...). The
// programme's properties table says which string variable holds the chosen value; the platform
// answers index 0 when the programme does not define the finish.
//
// Index 0 is no variable of any finish: a value written there, or a key 0, would be read back
// by every undefined finish of the object. So writing through a finish index and adding it as
// a key go through the two helpers below, which leave index 0 alone.
#pragma once

#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"

#include <string>

namespace brakvel_da {

// The three readers run dozens of times per wardrobe and recompute: inline, they cost the
// platform's calls alone.

// Index of the string variable that holds finish n on obj; 0 when the finish is not defined.
inline long FinishIndex(CPO_ZR* obj, long n) {
    return GetClTools()->GetAusfKey_Von_VI_Mit_DaModellNr(obj, n, false, false);
}

// The value held at index idx as obj sees it (its own, else its nearest ancestor's).
inline std::string FinishValue(const CPO_ZR* obj, long idx) {
    return obj ? obj->GetStringGlobal(idx, "", 0) : std::string();
}

// The value of finish n: FinishValue(obj, FinishIndex(obj, n)).
inline std::string FinishValueOf(CPO_ZR* obj, long n) {
    return FinishValue(obj, FinishIndex(obj, n));
}

// Writes value into the finish variable idx; false (nothing written) for an undefined finish.
bool WriteFinish(CPO_ZR* obj, long idx, const std::string& value);

// Adds the finish index idx as a key; an undefined finish adds nothing.
void AddFinishKey(CPO_ZR* obj, long idx);

} // namespace brakvel_da

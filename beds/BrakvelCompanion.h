// What the companion pieces (console assembly, planning gap, cover plate, panel top) share:
// finishes read as one record, the finish-bit mode of their property keys, their children made
// at a slot with size and place, the probe rays they look at neighbours with, and the key of the
// cover-plate generated line.
#pragma once

#include "BrakvelChild.h"

#include <optional>
#include <string>

class CPO_ZR;

namespace brakvel_da {

// Finish n as an object sees it: the index of the variable that holds it (0 when the programme
// does not define it), its value and, when asked for, its family.
struct CompanionFinish {
    long key = 0;
    std::string value;
    std::string family;
};
CompanionFinish ReadCompanionFinish(CPO_ZR* obj, long n, bool withFamily = false);

// The programme sets property keys only from the article's finish bits (manufacturer and
// programme as the caller reads them): then the article's keys are set when it has finish bits, and
// the result is true, so the caller adds no finish keys of its own.
bool SetArticleKeysViaFinishBits(CPO_ZR* obj, const std::string& manufacturer,
                                 const std::string& programme);

// Probes from here on look at planning objects only.
void FilterPlanningObjects();
// The object the ray from start along dir (obj's coordinates) meets first within len under the
// controller's current filter; null when none.
CPO_ZR* FirstHit(CPO_ZR* obj, double sx, double sy, double sz, double rx, double ry, double rz,
                 double len);

// The key of a cover-plate generated line: the programme, "_ABDECKPLATTE_", the plate type.
std::string CoverPlateLineKey(const std::string& programme, const std::string& plateType);

} // namespace brakvel_da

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
struct BeimAusf {
    long key = 0;
    std::string wert;
    std::string familie;
};
BeimAusf BeimAusfLesen(CPO_ZR* obj, long n, bool mitFamilie = false);

// The programme sets property keys only from the article's finish bits (manu and prog as the
// caller reads them): then the article's keys are set when it has finish bits, and the result is
// true, so the caller adds no finish keys of its own.
bool BeimEigenschaftsKeysUeberAusfBits(CPO_ZR* obj, const std::string& manu,
                                       const std::string& prog);

// Probes from here on look at planning objects only.
void BeimFilterPlanungsobjekte();
// The object the ray from start along dir (obj's coordinates) meets first within len under the
// controller's current filter; null when none.
CPO_ZR* BeimStrahl(CPO_ZR* obj, double sx, double sy, double sz, double rx, double ry, double rz,
                   double len);

// The key of a cover-plate generated line: the programme, "_ABDECKPLATTE_", the plate type.
std::string AbdeckplattenKey(const std::string& prog, const std::string& typ);

} // namespace brakvel_da

// Name suffixes of the bed and companion-furniture classes: the suffix goes into the platform's
// name-suffix variable and the other name parts are cleared, so names are built from the
// suffix alone.
#pragma once

class CPO_ZR;

namespace brakvel_da {

inline constexpr char NAMENSSUFFIX_BEIM[] = "_beim";
inline constexpr char NAMENSSUFFIX_BETT[] = "_bett";

// Sets the suffix and clears the other name parts, in the order the platform expects.
void SetNameSuffix(CPO_ZR &object, const char *suffix);

} // namespace brakvel_da

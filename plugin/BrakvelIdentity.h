// What the constructors write to say whose object it is: the manufacturer, and the name suffix
// of the bed and companion-furniture classes.
#pragma once

class CPO_ZR;

namespace brakvel_da {

inline constexpr char NAMENSSUFFIX_BEIM[] = "_beim";
inline constexpr char NAMENSSUFFIX_BETT[] = "_bett";

// Sets the manufacturer "brakvel" as the object's manufacturer name and as its manufacturer
// variable, which children read through the parent chain.
void SetManufacturer(CPO_ZR& object);

// Sets the name suffix and clears the other name parts, in the order the platform expects, so
// names are built from the suffix alone.
void SetNameSuffix(CPO_ZR& object, const char* suffix);

} // namespace brakvel_da

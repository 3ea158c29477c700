// What the constructors write to say whose object it is and what it is: the class id, type text
// and class key of every class of the range, the manufacturer, and the name suffix of the bed and
// companion-furniture classes.
#pragma once

class CPO_ZR;

namespace brakvel_da {

inline constexpr char NAMENSSUFFIX_BEIM[] = "_beim";
inline constexpr char NAMENSSUFFIX_BETT[] = "_bett";

// Whether a class's objects carry their class id as a key: most do; the carcass parts, the
// cornice light segment and the accessory variant of a door-front component do not.
enum class ClassKey { Add, None };

// Sets the class id and the type text (the class name), then the class id as a key unless key
// says none: the start of every constructor of the range's classes.
void SetClassIdentity(CPO_ZR& object, long classId, const char* typeText,
                      ClassKey key = ClassKey::Add);

// Sets the manufacturer "brakvel" as the object's manufacturer name and as its manufacturer
// variable, which children read through the parent chain.
void SetManufacturer(CPO_ZR& object);

// Sets the name suffix and clears the other name parts, in the order the platform expects, so
// names are built from the suffix alone.
void SetNameSuffix(CPO_ZR& object, const char* suffix);

} // namespace brakvel_da

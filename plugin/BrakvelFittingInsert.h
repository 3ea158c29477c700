// What the two fitting inserts (on the platform's CQ_FITTING_MASTER) share: the user places them
// through the platform's fitting machinery, in a module's interior or on a door, and the platform
// links each copy to its master insert.
//
// - FittingOwner: the wardrobe the insert stands in;
// - FittingMasterPosX: where its master insert stands, which picks the left or right variant of
//   a two-sided insert;
// - FittingAccessoryInSollIst: the accessory catalogue as inserts read it, the model number and the
//   article replacing the insert's code both inside the Soll/Ist setting (the general rule,
//   BrakvelAccessoryRule.h, reads the article only under GLOBAL_PROGRAMM).
#pragma once

#include <string>

class CPO_ZR;

namespace brakvel_da {

// Name suffixes of the right and left variant of a two-sided insert.
inline constexpr char FITTING_SUFFIX_RECHTS[] = "_R";
inline constexpr char FITTING_SUFFIX_LINKS[] = "_L";

// The wardrobe the insert stands in (OwningPlanningObject); null when it stands in none.
CPO_ZR* FittingOwner(CPO_ZR* insert);

// The x position of the insert's master insert; 0.0 when the platform gives none.
double FittingMasterPosX(CPO_ZR* insert);

struct FittingAccessory {
    bool zub1 = false;       // the Soll/Ist setting of the programme is "ZUB1"
    std::string modelNumber; // the accessory catalogue's model number; "" when none
    std::string article;     // the accessory article replacing the insert's code; "" when none
};

// With the programme setting ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S "ZUB1" for (m, p): the
// model number for the interior finish value innerFinish and the replacement of code, both read on
// the insert; nothing otherwise.
FittingAccessory FittingAccessoryInSollIst(CPO_ZR* insert, const std::string& m,
                                           const std::string& p, const std::string& innerFinish,
                                           const std::string& code);

} // namespace brakvel_da

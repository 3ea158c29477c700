// The construction type an object carries as a feature (wardrobe, corner, shelf, console...):
// neighbours and cornice lines compare it to tell what stands beside them.
#pragma once

#include "BrakvelKeys.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <string>

namespace brakvel_da {

// Empty when the object carries none.
inline std::string ConstructionTypeOf(const CPO_ZR& object) {
    return object.F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
}

} // namespace brakvel_da

/*
 * Upper-cases a copy of the string with the platform's in-place helper.
 */
#include "BrakvelText.h"

#include "ZrSceneLib/ZrHelpers.h"

namespace brakvel_da {

std::string Upper(std::string s) {
    ZRStringToUpper_(s);
    return s;
}

} // namespace brakvel_da

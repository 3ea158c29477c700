#include "BrakvelFinish.h"

#include "ZrSceneLib/CPO_ZR.h"

namespace brakvel_da {

namespace {
// The platform's answer for a finish the programme does not define.
constexpr long AUSF_NICHT_DEFINIERT = 0;
} // namespace

bool WriteFinish(CPO_ZR* obj, long idx, const std::string& value) {
    if (!obj || idx == AUSF_NICHT_DEFINIERT)
        return false;
    obj->AddString(idx, value, true);
    return true;
}

void AddFinishKey(CPO_ZR* obj, long idx) {
    if (obj && idx != AUSF_NICHT_DEFINIERT)
        obj->AddKey(idx);
}

} // namespace brakvel_da

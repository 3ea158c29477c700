// Children asked for through the scene controller at their slot.
#pragma once

#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"

class CPO_ZR;

namespace brakvel_da {

// The child of class classId at slot under parent, created when absent; null when the
// controller cannot give it (or none is registered), so callers test before use.
CPO_ZR* ChildLO(CPO_ZR* parent, AufrufSlot slot, long classId, const char* name = NAME_ZR_GLOBAL);

} // namespace brakvel_da

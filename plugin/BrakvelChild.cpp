#include "BrakvelChild.h"

#include "ZrSceneLib/CZrMc.h"

namespace brakvel_da {

CPO_ZR* ChildLO(CPO_ZR* parent, AufrufSlot slot, long classId, const char* name) {
    CZrMc* mc = GetZrMc();
    return mc ? mc->CreateOrGetChildLO(slot.main, slot.index, parent, classId, name, nullptr)
              : nullptr;
}

} // namespace brakvel_da

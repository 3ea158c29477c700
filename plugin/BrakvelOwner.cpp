/*
 * Finds a component's owning planning object by taking its parent's planning object and rejecting
 * a planning group.
 */
#include "BrakvelOwner.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

CPO_ZR* OwningPlanningObject(CPO_ZR* component) {
    CPO_ZR* parent = component ? component->GetParentLO() : nullptr;
    CPO_ZR* po = parent ? parent->GetPOFromLO() : nullptr;
    return po && po->GetClassId() != CLASSID_ZR_PLANUNGSGRUPPE ? po : nullptr;
}

} // namespace brakvel_da

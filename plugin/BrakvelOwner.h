// The planning object a component belongs to: the wardrobe (bed, piece) it is a part of.
#pragma once

class CPO_ZR;

namespace brakvel_da {

// The nearest planning object above the component, whatever stands above that. A planning group
// combines pieces for ordering but is no piece itself: a part of a grouped wardrobe reads and
// writes its wardrobe, never the group (the topmost planning object, the platform's
// SearchHighestPo, would be the group), and a component standing straight in a group belongs to
// no piece. Null when no piece stands above the component.
CPO_ZR* OwningPlanningObject(CPO_ZR* component);

} // namespace brakvel_da

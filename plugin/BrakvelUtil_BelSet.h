// The lighting set's article positions, for the base recompute: an object that no longer takes
// part in the evaluation must not keep ordering a set.
#pragma once

class CPO_ZR;

namespace brakvel_da {

// Marks the object's lighting-set positions (both slots) for removal.
void BelSetPositionenEntfernen(CPO_ZR* object);

} // namespace brakvel_da

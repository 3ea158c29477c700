// The two platform children a wardrobe asks for most: an assembly call that the host expands
// from the catalogue, and an article position. Both stand at the owner's origin without
// rotation and are found again at their slot on every recompute.
#pragma once

#include <string>

class CPO_ZR;
struct AufrufSlot;

namespace brakvel_da {

// The assembly call at slot under owner with the sizes given, building assembly. Null when the
// scene controller gives no child.
CPO_ZR* AskAssemblyCall(CPO_ZR& owner, const AufrufSlot& slot, double dx, double dy, double dz,
                        const std::string& assembly);

// The article position at slot under owner with the sizes given: text, quantity 1 and, when
// withKind, kind 1. Null when the scene controller gives no child.
CPO_ZR* AskArticlePosition(CPO_ZR& owner, const AufrufSlot& slot, double dx, double dy, double dz,
                           const std::string& text, bool withKind);

} // namespace brakvel_da

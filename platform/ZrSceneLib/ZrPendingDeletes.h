// Objects removed from the scene (ClTools::VzDelete) but not yet destroyed: the host destroys
// them after the recompute that removed them. An object destroyed earlier takes itself off the
// list, so a later object at the same address is never destroyed in its place.
#pragma once

#include <vector>

class CPO_ZR;

namespace platform {
std::vector<CPO_ZR*>& PendingVzDeletes();
} // namespace platform

/*
 * Tests an address against a slice of the kept ranges, decoding each packed word into its first
 * line and its count of lines.
 */
#include "ZrSceneLib/ZrFootprint.h"

#include <algorithm>

namespace platform {

bool Footprint::Contains(const void* p, std::size_t from, std::size_t to) const {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    // Clamping lets the default SIZE_MAX mean every range through the last.
    to = std::min(to, m_ranges.size());
    if (from >= to)
        return false;
    return std::any_of(m_ranges.begin() + from, m_ranges.begin() + to, [at](std::uintptr_t r) {
        return at >= FirstLine(r) && at < FirstLine(r) + Lines(r) * LINE_BYTES;
    });
}

} // namespace platform

#include "ZrSceneLib/ZrFootprint.h"

#include <algorithm>

namespace platform {

void Footprint::Add(const void* at, std::size_t bytes) {
    if (!at || bytes == 0)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~COUNT_BITS;
    const auto last = std::min((reinterpret_cast<std::uintptr_t>(at) + bytes - 1) & ~COUNT_BITS,
                               first + (MAX_LINES - 1) * LINE_BYTES);
    if (!m_ranges.empty()) {
        // Blocks allocated one after the other often lie side by side: one range holds both.
        const std::uintptr_t prevFirst = FirstLine(m_ranges.back());
        const std::uintptr_t prevEnd = prevFirst + Lines(m_ranges.back()) * LINE_BYTES;
        const std::uintptr_t end = std::max(prevEnd, last + LINE_BYTES);
        if (first >= prevFirst && first <= prevEnd && end - prevFirst <= MAX_LINES * LINE_BYTES) {
            m_ranges.back() = prevFirst | ((end - prevFirst) / LINE_BYTES - 1);
            return;
        }
    }
    if (m_ranges.size() >= m_max)
        return;
    m_ranges.push_back(first | ((last - first) / LINE_BYTES));
}

bool Footprint::Contains(const void* p, std::size_t from, std::size_t to) const {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    to = std::min(to, m_ranges.size());
    if (from >= to)
        return false;
    return std::any_of(m_ranges.begin() + from, m_ranges.begin() + to, [at](std::uintptr_t r) {
        return at >= FirstLine(r) && at < FirstLine(r) + Lines(r) * LINE_BYTES;
    });
}

} // namespace platform

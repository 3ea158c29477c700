#include "PassPrefetcher.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <utility>

namespace host {

void PassPrefetcher::BeginPass() {
    std::swap(m_lastPass, m_thisPass);
    m_thisPass.Clear();
    m_prefetched = 0;
    if (!m_enabled)
        m_lastPass.Clear();
    m_inPass = m_enabled;
}

void PassPrefetcher::BeforeRecompute(const CPO_ZR* obj) {
    const std::size_t i = m_thisPass.Groups();
    if (!m_inPass || i >= MAX_RECOMPUTES)
        return;
    // The first recomputes of a pass have none before them to have asked for their memory.
    if (i == 0)
        for (std::size_t k = 0; k < AHEAD; ++k)
            PrefetchLast(k);
    PrefetchLast(i + AHEAD);
    m_thisPass.StartGroup();
    obj->ListFootprint(m_thisPass.ranges);
}

void PassPrefetcher::PrefetchLast(std::size_t i) {
    if (i >= m_lastPass.Groups())
        return;
    const std::size_t from = m_lastPass.starts[i], to = m_lastPass.End(i);
    m_lastPass.ranges.Prefetch(from, to);
    m_prefetched += to - from;
}

} // namespace host

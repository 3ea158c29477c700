// The run loop's prefetch: a steady pass recomputes the same objects in the same order as the pass
// before, so while recompute i of a pass starts, the memory that recompute i + AHEAD listed in the
// pass before is asked into the cache. Each recompute lists its object's memory as it starts
// (CPO_ZR::ListFootprint, the one thing it asks of the platform). A list holds addresses only and
// is never read through: one naming memory freed since is harmless to keep and to prefetch.
//
// It changes no result, only how long a pass waits for memory. Switched off (SetEnabled(false)),
// a pass lists and prefetches nothing; the benchmarks run the passes both ways and print what it
// buys.
#pragma once

#include "ZrSceneLib/ZrFootprint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CPO_ZR;

namespace host {

class PassPrefetcher {
public:
    // A pass starts: its recomputes are listed and prefetched until EndPass.
    void BeginPass();
    void EndPass() { m_inPass = false; }
    // The recompute of obj starts; nothing outside a pass (a drop, HSRun) or when switched off.
    void BeforeRecompute(const CPO_ZR* obj);

    // On by default; a pass started while off forgets the lists of the passes before.
    void SetEnabled(bool on) { m_enabled = on; }
    bool Enabled() const { return m_enabled; }

    // (tests) What the latest pass listed: how many recomputes, how many ranges, whether
    // recompute i listed the byte at p; the ranges of the pass before that it prefetched; the
    // bytes both lists hold.
    std::size_t RecordedRecomputes() const { return m_thisPass.Groups(); }
    std::size_t RecordedRanges() const { return m_thisPass.ranges.Size(); }
    bool Recorded(std::size_t i, const void* p) const { return m_thisPass.Contains(i, p); }
    std::size_t PrefetchedRanges() const { return m_prefetched; }
    std::size_t RecordBytes() const { return m_lastPass.HeldBytes() + m_thisPass.HeldBytes(); }

private:
    // What one pass listed: a group of ranges per recompute, in the order they ran; group g is
    // ranges [starts[g], starts[g + 1]).
    struct Record {
        platform::Footprint ranges{MAX_RANGES};
        std::vector<std::uint32_t> starts;

        void Clear() {
            ranges.Clear();
            starts.clear();
        }
        std::size_t Groups() const { return starts.size(); }
        void StartGroup() {
            starts.push_back(static_cast<std::uint32_t>(ranges.Size()));
            ranges.StartGroup();
        }
        std::size_t End(std::size_t g) const {
            return g + 1 < starts.size() ? starts[g + 1] : ranges.Size();
        }
        bool Contains(std::size_t g, const void* p) const {
            return g < starts.size() && ranges.Contains(p, starts[g], End(g));
        }
        std::size_t HeldBytes() const {
            return ranges.HeldBytes() + starts.capacity() * sizeof(std::uint32_t);
        }
    };
    // Prefetches the ranges of recompute i of the pass before (nothing when it had none).
    void PrefetchLast(std::size_t i);

    static constexpr std::size_t AHEAD = 4;
    // Bounds on a pass's list: recomputes beyond these go unlisted.
    static constexpr std::size_t MAX_RECOMPUTES = std::size_t(1) << 17;
    static constexpr std::size_t MAX_RANGES = std::size_t(1) << 20;

    // Each pass lists into the memory of the pass before last (no allocation once the scene's
    // size is reached).
    Record m_lastPass;
    Record m_thisPass;
    bool m_enabled = true;
    bool m_inPass = false;
    std::size_t m_prefetched = 0;
};

} // namespace host

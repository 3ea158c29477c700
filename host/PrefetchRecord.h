// What a walk that repeats itself read, in groups in the order it read them (one group per
// recompute of a pass, one per run of a generated-line step): group g's blocks are ranges
// [starts[g], starts[g + 1]). The next walk over the same objects in the same order prefetches
// the groups ahead of it from the record of the walk before. A range is never read through, so
// one whose memory was freed since is harmless.
#pragma once

#include "ZrSceneLib/ZrFootprint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

struct PrefetchRecord {
    explicit PrefetchRecord(std::size_t maxRanges) : ranges(maxRanges) {}
    // Forgets the groups and keeps the memory for the next walk.
    void Clear() {
        ranges.Clear();
        starts.clear();
    }
    std::size_t Groups() const { return starts.size(); }
    // Ranges added from now on belong to the next group.
    void StartGroup() {
        starts.push_back(static_cast<std::uint32_t>(ranges.Size()));
        ranges.StartGroup();
    }
    // Prefetches group g's ranges (nothing when there is no such group); gives how many.
    std::size_t Prefetch(std::size_t g) const {
        if (g >= starts.size())
            return 0;
        const std::size_t end = End(g);
        ranges.Prefetch(starts[g], end);
        return end - starts[g];
    }
    // Whether one of group g's ranges holds the byte at p.
    bool Contains(std::size_t g, const void* p) const {
        return g < starts.size() && ranges.Contains(p, starts[g], End(g));
    }
    std::size_t HeldBytes() const {
        return ranges.HeldBytes() + starts.capacity() * sizeof(std::uint32_t);
    }

    platform::Footprint ranges;
    std::vector<std::uint32_t> starts;

private:
    std::size_t End(std::size_t g) const {
        return g + 1 < starts.size() ? starts[g + 1] : ranges.Size();
    }
};

} // namespace host

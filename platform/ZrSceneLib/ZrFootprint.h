// Address ranges of memory about to be read, kept so that the processor can be asked to bring
// them into the cache ahead of the reads (a prefetch). A range is kept as its first cache line
// and a count of lines; the memory is never read through it, so a range whose memory was freed
// since is harmless to keep and to prefetch.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Footprint {
public:
    static constexpr std::size_t LINE_BYTES = 64;
    // The most lines one range keeps: a longer block is cut to its start (its first lines are
    // what a lookup reads first; a prefetch of all of a long block would crowd out the rest).
    static constexpr std::size_t MAX_LINES = 16;

    // Keeps at most maxRanges ranges: Add drops what comes beyond, so the memory held stays
    // bounded however much is offered.
    explicit Footprint(std::size_t maxRanges) : m_max(maxRanges) {}

    // The lines holding [at, at + bytes); nothing for an empty block. A range that continues
    // the last one kept (adjacent or overlapping lines) extends it.
    // (Inline: an object lists a dozen blocks on every recompute.)
    void Add(const void* at, std::size_t bytes) {
        if (!at || bytes == 0)
            return;
        const auto first = reinterpret_cast<std::uintptr_t>(at) & ~COUNT_BITS;
        const auto last = std::min((reinterpret_cast<std::uintptr_t>(at) + bytes - 1) & ~COUNT_BITS,
                                   first + (MAX_LINES - 1) * LINE_BYTES);
        if (m_ranges.size() > m_groupStart) {
            // Blocks allocated one after the other often lie side by side: one range holds
            // both.
            const std::uintptr_t prevFirst = FirstLine(m_ranges.back());
            const std::uintptr_t prevEnd = prevFirst + Lines(m_ranges.back()) * LINE_BYTES;
            const std::uintptr_t end = std::max(prevEnd, last + LINE_BYTES);
            if (first >= prevFirst && first <= prevEnd &&
                end - prevFirst <= MAX_LINES * LINE_BYTES) {
                m_ranges.back() = prevFirst | ((end - prevFirst) / LINE_BYTES - 1);
                return;
            }
        }
        if (m_ranges.size() < m_max)
            m_ranges.push_back(first | ((last - first) / LINE_BYTES));
    }
    // Ranges added from now on never join one added before: a caller that asks about the
    // ranges in groups (or prefetches them so) finds each block in its own group.
    void StartGroup() { m_groupStart = m_ranges.size(); }
    // Forgets the ranges and keeps the memory for the next record.
    void Clear() {
        m_ranges.clear();
        m_groupStart = 0;
    }
    std::size_t Size() const { return m_ranges.size(); }
    // The memory the ranges hold, kept ones and room for more.
    std::size_t HeldBytes() const { return m_ranges.capacity() * sizeof(std::uintptr_t); }
    // Whether one of ranges [from, to) holds the byte at p.
    bool Contains(const void* p, std::size_t from = 0, std::size_t to = SIZE_MAX) const;
    // Asks for the lines of ranges [from, to) to be brought into the cache.
    void Prefetch(std::size_t from, std::size_t to) const {
        for (std::size_t i = from; i < to; ++i) {
            const auto* line = reinterpret_cast<const char*>(FirstLine(m_ranges[i]));
            for (std::size_t k = Lines(m_ranges[i]); k > 0; --k, line += LINE_BYTES) {
                __builtin_prefetch(line);
                // GCC at -O2 drops a loop of nothing but prefetches as dead code; an empty asm
                // that takes the address keeps it.
                asm volatile("" : : "r"(line));
            }
        }
    }

private:
    // A range is one word: the address of its first line, whose low bits (always zero for a
    // line address) hold the count of lines less one.
    static_assert(MAX_LINES <= LINE_BYTES, "the count of lines must fit below a line address");
    static constexpr std::uintptr_t COUNT_BITS = LINE_BYTES - 1;
    static std::uintptr_t FirstLine(std::uintptr_t r) { return r & ~COUNT_BITS; }
    static std::size_t Lines(std::uintptr_t r) { return (r & COUNT_BITS) + 1; }

    std::vector<std::uintptr_t> m_ranges;
    std::size_t m_max;
    std::size_t m_groupStart = 0;
};

} // namespace platform

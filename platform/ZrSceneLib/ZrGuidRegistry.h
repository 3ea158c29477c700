// Every live object by GUID. A lookup runs for each contact a probe hands out and each search
// entry resolved through its GUID, so the common case is kept cheap: GUIDs in the counter form
// (a fixed prefix, 12 upper-case hex digits, "}") are held by their number in an open-addressing
// table of (number, object) pairs, one slot read per lookup and no text hashed or compared; any
// other GUID (a planning may give its own) goes to a map keyed by the text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CPO_ZR;

namespace platform {

// The counter form holds 12 hex digits: numbers 1 to this one.
constexpr std::uint64_t COUNTER_GUID_LAST = 0xFFFFFFFFFFFFull;

// The counter-form GUID of number n (at most COUNTER_GUID_LAST).
std::string CounterGuid(std::uint64_t n);
// The number of a GUID in the counter form; false for any other text. With anyCase, lower-case
// hex digits count too (a planning's GUID names the same number either way; the registry takes
// only the form CounterGuid writes, as a GUID is matched by its exact text).
bool CounterGuidNumber(std::string_view guid, std::uint64_t& n, bool anyCase = false);

class GuidRegistry {
public:
    static GuidRegistry& Get();

    // guid names obj from now on (in place of any object it named).
    void Set(const std::string& guid, CPO_ZR* obj);
    // guid names nothing any more, if it still named obj.
    void Forget(const std::string& guid, const CPO_ZR* obj);
    // The object guid names, removed or not; null when none.
    CPO_ZR* Find(std::string_view guid) const;
    // The object the counter-form GUID of number n names (as Find(CounterGuid(n))).
    CPO_ZR* FindNumber(std::uint64_t n) const;
    // How often a GUID was given or taken (an object made, destroyed or given another GUID).
    // While it stands still, every live object keeps its GUID and no object came or went, so an
    // object seen then at an address is the one there now.
    std::uint64_t Changes() const { return m_changes; }

private:
    struct Slot {
        std::uint64_t number = 0;
        CPO_ZR* obj = nullptr; // null: free
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };
    static constexpr unsigned FIRST_BITS = 10;
    // Numbers are homed in groups of this many (log2) neighbouring slots, one cache line: objects
    // made one after the other (a row of wardrobes, say) are mostly looked up together.
    static constexpr unsigned LINE_BITS = 2;

    // The number's first slot: Fibonacci hashing of the number's group, so groups in sequence
    // spread evenly, and the number's place within its group.
    std::size_t Home(std::uint64_t n) const {
        const std::uint64_t group = n >> LINE_BITS;
        const std::uint64_t within = n & ((std::uint64_t{1} << LINE_BITS) - 1);
        return static_cast<std::size_t>(
            ((group * 0x9E3779B97F4A7C15ull) >> (64 - (m_bits - LINE_BITS))) << LINE_BITS | within);
    }
    std::size_t SlotOf(std::uint64_t n) const;
    void Grow();

    // A group of slots on a cache line of its own.
    struct alignas(64) SlotLine {
        Slot slot[std::size_t(1) << LINE_BITS];
    };
    static std::vector<SlotLine> Lines(unsigned bits) {
        return std::vector<SlotLine>(std::size_t(1) << (bits - LINE_BITS));
    }
    std::size_t SlotCount() const { return m_lines.size() << LINE_BITS; }
    Slot& At(std::size_t i) { return m_lines[i >> LINE_BITS].slot[i & ((1u << LINE_BITS) - 1)]; }
    const Slot& At(std::size_t i) const {
        return m_lines[i >> LINE_BITS].slot[i & ((1u << LINE_BITS) - 1)];
    }

    // Linear probing over the slots of all lines in order; at most half full, so a free slot always
    // ends a probe.
    unsigned m_bits = FIRST_BITS;
    std::vector<SlotLine> m_lines = Lines(FIRST_BITS);
    std::size_t m_used = 0;
    std::uint64_t m_changes = 0;
    std::unordered_map<std::string, CPO_ZR*, TextHash, std::equal_to<>> m_others;
};

} // namespace platform

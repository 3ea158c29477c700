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

// The counter-form GUID of number n.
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

    // The number's first slot: Fibonacci hashing, so numbers in sequence spread evenly.
    std::size_t Home(std::uint64_t n) const {
        return static_cast<std::size_t>((n * 0x9E3779B97F4A7C15ull) >> (64 - m_bits));
    }
    std::size_t SlotOf(std::uint64_t n) const;
    void Grow();

    // Linear probing; at most half full, so a free slot always ends a probe.
    unsigned m_bits = FIRST_BITS;
    std::vector<Slot> m_slots = std::vector<Slot>(std::size_t(1) << FIRST_BITS);
    std::size_t m_used = 0;
    std::unordered_map<std::string, CPO_ZR*, TextHash, std::equal_to<>> m_others;
};

} // namespace platform

/*
 * Converts between counter-form GUIDs and their numbers, and keeps the registry of objects by
 * GUID. Every Set, Find and Forget first tries CounterGuidNumber with exact case. Numbers it reads
 * go to a linear-probing slot table that doubles once more than half full; any other text goes to
 * m_others. Set and Forget count a change on every call, even one that alters nothing.
 */
#include "ZrSceneLib/ZrGuidRegistry.h"

#include <cstdio>

namespace platform {

namespace {
// The counter form: this prefix, 12 hex digits, "}".
constexpr std::string_view COUNTER_PREFIX = "{00000000-0000-0000-0000-";
constexpr std::size_t COUNTER_DIGITS = 12;
} // namespace

std::string CounterGuid(std::uint64_t n) {
    char buf[64];
    // The X conversion writes upper-case hex zero-padded to 12 digits, so 26 gives the prefix then
    // "00000000001A}".
    std::snprintf(buf, sizeof buf, "%.*s%012llX}", static_cast<int>(COUNTER_PREFIX.size()),
                  COUNTER_PREFIX.data(), static_cast<unsigned long long>(n));
    return buf;
}

bool CounterGuidNumber(std::string_view guid, std::uint64_t& n, bool anyCase) {
    // The text must be exactly prefix, 12 digits and "}"; any other length or prefix is rejected
    // before a digit is read.
    if (guid.size() != COUNTER_PREFIX.size() + COUNTER_DIGITS + 1 || guid.back() != '}' ||
        guid.substr(0, COUNTER_PREFIX.size()) != COUNTER_PREFIX)
        return false;
    std::uint64_t v = 0;
    for (char c : guid.substr(COUNTER_PREFIX.size(), COUNTER_DIGITS)) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else if (anyCase && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else
            return false;
        // Twelve 4-bit digits fill 48 bits, so v cannot overflow.
        v = v << 4 | d;
    }
    // n is written only on success and is left as it was on any false return.
    n = v;
    return true;
}

GuidRegistry& GuidRegistry::Get() {
    // Made on first call and shared by all callers.
    static GuidRegistry reg;
    return reg;
}

std::size_t GuidRegistry::SlotOf(std::uint64_t n) const {
    const std::size_t mask = SlotCount() - 1;
    std::size_t i = Home(n);
    // Stops at the number's own slot or the first free one; the table is never more than half
    // full, so a free slot always ends the search.
    while (At(i).obj && At(i).number != n)
        i = (i + 1) & mask;
    return i;
}

void GuidRegistry::Grow() {
    // The doubled table is swapped in and m_bits raised before any entry is placed again, since
    // Home and SlotOf read both.
    std::vector<SlotLine> old = Lines(m_bits + 1);
    old.swap(m_lines);
    ++m_bits;
    for (const SlotLine& line : old)
        for (const Slot& s : line.slot)
            if (s.obj)
                At(SlotOf(s.number)) = s;
}

void GuidRegistry::Set(const std::string& guid, CPO_ZR* obj) {
    ++m_changes;
    std::uint64_t n;
    if (!CounterGuidNumber(guid, n)) {
        m_others.insert_or_assign(guid, obj);
        return;
    }
    Slot& s = At(SlotOf(n));
    // The number already has a slot: only its object changes, and m_used stays as it is.
    if (s.obj) {
        s.obj = obj;
        return;
    }
    s = {n, obj};
    // With 1024 slots, the 513th entry makes the table grow to 2048.
    if (++m_used * 2 > SlotCount())
        Grow();
}

void GuidRegistry::Forget(const std::string& guid, const CPO_ZR* obj) {
    ++m_changes;
    std::uint64_t n;
    if (!CounterGuidNumber(guid, n)) {
        auto it = m_others.find(guid);
        if (it != m_others.end() && it->second == obj)
            m_others.erase(it);
        return;
    }
    std::size_t i = SlotOf(n);
    // Nothing is removed unless the slot holds this very object, and a null obj never removes
    // anything.
    if (At(i).obj != obj || !obj)
        return;
    // Backward-shift deletion: later slots of the run move up into the gap when their home lies
    // at or before it, so every probe still reaches its entry before a free slot.
    const std::size_t mask = SlotCount() - 1;
    std::size_t next = (i + 1) & mask;
    while (At(next).obj) {
        const std::size_t home = Home(At(next).number);
        // Distances along the probe direction, wrapping round the table.
        if (((next - home) & mask) >= ((next - i) & mask)) {
            At(i) = At(next);
            i = next;
        }
        next = (next + 1) & mask;
    }
    At(i) = Slot{};
    --m_used;
}

// A free slot has a null obj, so a missing number gives null.
CPO_ZR* GuidRegistry::FindNumber(std::uint64_t n) const { return At(SlotOf(n)).obj; }

CPO_ZR* GuidRegistry::Find(std::string_view guid) const {
    std::uint64_t n;
    if (CounterGuidNumber(guid, n))
        return FindNumber(n);
    auto it = m_others.find(guid);
    return it == m_others.end() ? nullptr : it->second;
}

} // namespace platform

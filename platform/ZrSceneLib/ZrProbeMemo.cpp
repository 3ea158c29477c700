/*
 * Remembers the answers of ray and rectangle probes, keyed by the exact bits of their inputs, for
 * the geometry epoch and removal count that Restart records. Answers are appended to vectors and
 * found through an open-addressed table whose slots count as occupied only while they carry the
 * current stamp, so Forget empties both tables by raising the stamp. A cursor expects the entry
 * after the last hit, so a repeated run of probes matches without hashing. A rectangle's contacts
 * and their slots lie in shared arrays, so AddContact belongs right after the KeepRect whose index
 * it gets.
 */
#include "ZrSceneLib/ZrProbeMemo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// A scene that asks this many different probes of one kind without a change in between keeps
// no more: the memo forgets and starts again.
constexpr std::size_t kMaxEntries = std::size_t{1} << 17;
// The table's first size; it only doubles from here, so it stays a power of two and the hash can
// be masked.
constexpr std::size_t kMinSlots = 64;

// Keys compare bit patterns, so 0.0 and -0.0 are different probes and a NaN input still matches
// itself.
std::uint64_t Bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::uint64_t Bits(const void* p) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Mixes the words in order, so the same values in another order hash differently.
template <std::size_t N> std::size_t Hash(const std::array<std::uint64_t, N>& key) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t w : key) {
        h ^= w;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    return static_cast<std::size_t>(h);
}

} // namespace

// Every answer kept from now on holds for this epoch and removal count.
void ProbeMemo::Restart(unsigned long geometryEpoch, unsigned long removals) {
    Forget();
    m_epoch = geometryEpoch;
    m_removals = removals;
}

// Nothing kept means no slot carries the current stamp, so the stamp need not move.
void ProbeMemo::Forget() {
    if (m_rays.empty() && m_rects.empty())
        return;
    ++m_drops;
    if (++m_stamp == 0) {
        // The stamps went round: no slot may keep an old one that looks current.
        for (Table* table : {&m_rayTable, &m_rectTable})
            std::fill(table->slots.begin(), table->slots.end(), Slot{});
        m_stamp = 1;
    }
    m_rays.clear();
    m_rects.clear();
    // The cursors name entries that are gone.
    m_rayTable.next = m_rectTable.next = 0;
    m_contacts.clear();
    m_slots.clear();
}

// Gives a filter a small number for the keys; the list survives Forget, so a filter keeps its
// number, and new filters go at the end.
std::uint64_t ProbeMemo::Listed(const std::vector<long>& filter) {
    // Probes mostly ask with the filter of the probe before.
    if (m_lastFilter < m_filters.size() && m_filters[m_lastFilter] == filter)
        return m_lastFilter;
    auto it = std::find(m_filters.begin(), m_filters.end(), filter);
    if (it == m_filters.end())
        it = m_filters.insert(it, filter);
    m_lastFilter = static_cast<std::size_t>(it - m_filters.begin());
    return m_lastFilter;
}

ProbeMemo::RayKey ProbeMemo::MakeRayKey(const CPO_ZR* obj, std::uint64_t filter,
                                        const double start[3], const double dir[3], double length) {
    return {Bits(obj),    filter,       Bits(start[0]), Bits(start[1]), Bits(start[2]),
            Bits(dir[0]), Bits(dir[1]), Bits(dir[2]),   Bits(length)};
}

ProbeMemo::RectKey ProbeMemo::MakeRectKey(const CPO_ZR* obj, std::uint64_t filter,
                                          const double p1[3], const double p2[3],
                                          const double p3[3]) {
    return {Bits(obj),   filter,      Bits(p1[0]), Bits(p1[1]), Bits(p1[2]), Bits(p2[0]),
            Bits(p2[1]), Bits(p2[2]), Bits(p3[0]), Bits(p3[1]), Bits(p3[2])};
}

// A hit through the cursor or the hash moves the cursor past it. Example: probes A, B, C asked
// again after a Forget are kept as entries 0, 1, 2; a third run finds A by hash, which sets the
// cursor to 1, and then matches B and C directly.
template <class Entries, class Key>
std::uint32_t ProbeMemo::Find(Table& table, const Entries& entries, const Key& key) const {
    // With no entries the table may still have no slots, and the mask would wrap.
    if (entries.empty())
        return kNone;
    if (table.next < entries.size() && entries[table.next].key == key)
        return table.next++;
    const std::size_t mask = table.slots.size() - 1;
    for (std::size_t i = Hash(key) & mask; table.slots[i].stamp == m_stamp; i = (i + 1) & mask) {
        const std::uint32_t e = table.slots[i].entry;
        if (entries[e].key == key) {
            table.next = e + 1;
            return e;
        }
    }
    return kNone;
}

// Enters the last of entries into the table.
template <class Entries> void ProbeMemo::Insert(Table& table, const Entries& entries) {
    const auto last = static_cast<std::uint32_t>(entries.size() - 1);
    auto place = [this, &table](const auto& key, std::uint32_t entry) {
        const std::size_t mask = table.slots.size() - 1;
        std::size_t i = Hash(key) & mask;
        while (table.slots[i].stamp == m_stamp)
            i = (i + 1) & mask;
        table.slots[i] = {m_stamp, entry};
    };
    // Keeps at most half the slots stamped, so every probe run ends at a free slot. Example: the
    // 33rd entry in 64 slots makes 66 > 64, so 128 slots are filled again with the first 32
    // entries before the new one goes in.
    if (2 * entries.size() > table.slots.size()) {
        table.slots.assign(std::max(kMinSlots, 2 * table.slots.size()), Slot{});
        for (std::uint32_t e = 0; e < last; ++e)
            place(entries[e].key, e);
    }
    place(entries[last].key, last);
}

const ProbeMemo::RayAnswer* ProbeMemo::FindRay(const RayKey& key) {
    const std::uint32_t e = Find(m_rayTable, m_rays, key);
    return e == kNone ? nullptr : &m_rays[e].answer;
}

void ProbeMemo::KeepRay(const RayKey& key, const RayAnswer& answer) {
    // Forgetting first makes the new answer entry 0 of a fresh memo.
    if (m_rays.size() >= kMaxEntries)
        Forget();
    m_rays.push_back({key, answer});
    Insert(m_rayTable, m_rays);
}

std::uint32_t ProbeMemo::FindRect(const RectKey& key) { return Find(m_rectTable, m_rects, key); }

// The returned index holds only until the next Forget, which may come with any later KeepRect or
// KeepRay.
std::uint32_t ProbeMemo::KeepRect(const RectKey& key) {
    if (m_rects.size() >= kMaxEntries)
        Forget();
    RectAnswer answer;
    answer.firstContact = static_cast<std::uint32_t>(m_contacts.size());
    m_rects.push_back({key, answer});
    Insert(m_rectTable, m_rects);
    return static_cast<std::uint32_t>(m_rects.size() - 1);
}

void ProbeMemo::AddContact(std::uint32_t rect, CPO_ZR* obj, double minU, double minW, long order,
                           const std::vector<std::uint32_t>& slots, std::uint64_t guidNumber,
                           std::uint64_t guidAt) {
    Contact c;
    c.obj = obj;
    c.minU = minU;
    c.minW = minW;
    c.order = order;
    c.firstSlot = static_cast<std::uint32_t>(m_slots.size());
    c.slotCount = static_cast<std::uint32_t>(slots.size());
    c.guidNumber = guidNumber;
    c.guidAt = guidAt;
    m_slots.insert(m_slots.end(), slots.begin(), slots.end());
    m_contacts.push_back(c);
    ++m_rects[rect].answer.contactCount;
}

// The pointer points into m_rects, so it is good only until another rectangle is kept or the memo
// forgets.
const bool* ProbeMemo::Covered(std::uint32_t rect, std::size_t contacts) const {
    const RectAnswer& a = m_rects[rect].answer;
    for (std::uint32_t k = 0; k < a.coverCount; ++k)
        if (a.coverContacts[k] == contacts)
            return &a.covered[k];
    return nullptr;
}

void ProbeMemo::KeepCovered(std::uint32_t rect, std::size_t contacts, bool covered) {
    RectAnswer& a = m_rects[rect].answer;
    // Answers past the fixed room, or for counts beyond 32 bits, are not kept, and Covered then
    // finds nothing for them.
    if (a.coverCount == RectAnswer::kCoverKept || contacts > UINT32_MAX)
        return;
    a.coverContacts[a.coverCount] = static_cast<std::uint32_t>(contacts);
    a.covered[a.coverCount] = covered;
    ++a.coverCount;
}

} // namespace platform

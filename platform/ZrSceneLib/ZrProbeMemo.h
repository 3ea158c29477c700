// The answers of the ray and rectangle probes asked since the scene last changed, so that a
// recompute pass over an unchanged scene, which asks every probe of the pass before again, takes
// each answer as it was instead of searching the probe index and redoing the geometry.
//
// An answer follows from the probe's arguments (the probing object, its points, the filter) and
// from the scene: the boxes of the index, the probing object's placement, which objects are
// ancestors of which, and which are removed. Every change of placement, size, contact boxes,
// children or the top level raises the scene's geometry epoch, and every change of an object's
// removed state raises the removal count; the memo keeps its answers only while both stand where
// they stood when it kept them, and forgets all of them at once when either moves on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CPO_ZR;

namespace platform {

class ProbeMemo {
public:
    // A ray probe's arguments, bit for bit: the probing object, the filter (a number from
    // FilterId), start, direction and length.
    using RayKey = std::array<std::uint64_t, 9>;
    struct RayAnswer {
        CPO_ZR* best = nullptr; // null: nothing hit (length and hit point stay as given)
        double length = 0.0;
        double hit[3] = {};
    };
    // A rectangle probe's arguments, bit for bit: the probing object, the filter and the three
    // points.
    using RectKey = std::array<std::uint64_t, 11>;
    // One contact of a rectangle answer, with the index slots of its boxes.
    struct Contact {
        CPO_ZR* obj = nullptr;
        double minU = 0.0;
        double minW = 0.0;
        long order = 0;
        std::uint32_t firstSlot = 0; // in Slots()
        std::uint32_t slotCount = 0;
        // The number of the contact's GUID (in the counter form) as read when the GUID registry
        // had made guidAt changes: it holds while the registry has made no other, as every GUID
        // given or taken is a change. 0: not known (or not in the counter form).
        std::uint64_t guidNumber = 0;
        std::uint64_t guidAt = 0;
    };
    // A rectangle answer: its contacts in order, in Contacts(), and what whole-face coverage
    // tests on the rectangle's own points gave, by the number of contacts they looked at.
    struct RectAnswer {
        std::uint32_t firstContact = 0;
        std::uint32_t contactCount = 0;
        static constexpr std::size_t kCoverKept = 2;
        std::uint32_t coverCount = 0;
        // Contact counts are numbers of objects, far below 2^32: kept in 32 bits, so that an
        // entry with its key takes fewer cache lines in the pass's stream of answers.
        std::uint32_t coverContacts[kCoverKept] = {};
        bool covered[kCoverKept] = {};
    };

    // Forgets every answer when the geometry epoch or the removal count is not the one the
    // answers were kept at.
    void Follow(unsigned long geometryEpoch, unsigned long removals) {
        if (!Holds(geometryEpoch, removals))
            Restart(geometryEpoch, removals);
    }
    // Whether the answers kept are those of this geometry epoch and removal count.
    bool Holds(unsigned long geometryEpoch, unsigned long removals) const {
        return m_epoch == geometryEpoch && m_removals == removals;
    }
    // How often the memo forgot its answers (for tests).
    unsigned long Drops() const { return m_drops; }

    // The number of a filter list: equal lists get the same number. A list of one key, as
    // probes mostly ask with, is its own number; other lists are numbered as they come.
    std::uint64_t FilterId(const std::vector<long>& filter) {
        if (filter.size() == 1 && filter[0] > 0)
            return static_cast<std::uint64_t>(filter[0]);
        return kListedFilter | Listed(filter);
    }

    static RayKey MakeRayKey(const CPO_ZR* obj, std::uint64_t filter, const double start[3],
                             const double dir[3], double length);
    static RectKey MakeRectKey(const CPO_ZR* obj, std::uint64_t filter, const double p1[3],
                               const double p2[3], const double p3[3]);

    const RayAnswer* FindRay(const RayKey& key);
    void KeepRay(const RayKey& key, const RayAnswer& answer);

    // The answer kept for the rectangle, as a number valid until the memo next forgets, or
    // kNone.
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t FindRect(const RectKey& key);
    // Starts the answer to a rectangle probe; its contacts follow with AddContact in order.
    std::uint32_t KeepRect(const RectKey& key);
    void AddContact(std::uint32_t rect, CPO_ZR* obj, double minU, double minW, long order,
                    const std::vector<std::uint32_t>& slots, std::uint64_t guidNumber,
                    std::uint64_t guidAt);
    // The GUID number of Contacts()[contact] as read at guidAt (see Contact).
    void KeepContactGuid(std::size_t contact, std::uint64_t guidNumber, std::uint64_t guidAt) {
        m_contacts[contact].guidNumber = guidNumber;
        m_contacts[contact].guidAt = guidAt;
    }
    const RectAnswer& Rect(std::uint32_t rect) const { return m_rects[rect].answer; }
    const std::vector<Contact>& Contacts() const { return m_contacts; }
    const std::vector<std::uint32_t>& Slots() const { return m_slots; }
    // The coverage kept for the rectangle's first `contacts` contacts, if any.
    const bool* Covered(std::uint32_t rect, std::size_t contacts) const;
    void KeepCovered(std::uint32_t rect, std::size_t contacts, bool covered);

private:
    template <class Key, class Value> struct Entry {
        Key key;
        Value answer;
    };
    // Open addressing: a slot holds an entry's number, and is in use when its stamp is the
    // memo's; each table has at least twice as many slots as it holds entries. Forgetting takes
    // a new stamp, so it costs nothing however many answers were kept.
    struct Slot {
        std::uint32_t stamp = 0;
        std::uint32_t entry = 0;
    };
    struct Table {
        std::vector<Slot> slots;
        // The entry after the one found last: a pass asks its probes in the order of the pass
        // before.
        std::uint32_t next = 0;
    };
    template <class Entries, class Key>
    std::uint32_t Find(Table& table, const Entries& entries, const Key& key) const;
    template <class Entries> void Insert(Table& table, const Entries& entries);
    void Forget();
    static constexpr std::uint64_t kListedFilter = std::uint64_t{1} << 63;
    std::uint64_t Listed(const std::vector<long>& filter);
    void Restart(unsigned long geometryEpoch, unsigned long removals);

    unsigned long m_epoch = 0;
    unsigned long m_removals = 0;
    unsigned long m_drops = 0;
    std::uint32_t m_stamp = 1;
    std::vector<std::vector<long>> m_filters;
    std::size_t m_lastFilter = 0;
    Table m_rayTable;
    std::vector<Entry<RayKey, RayAnswer>> m_rays;
    Table m_rectTable;
    std::vector<Entry<RectKey, RectAnswer>> m_rects;
    std::vector<Contact> m_contacts;
    std::vector<std::uint32_t> m_slots;
};

} // namespace platform

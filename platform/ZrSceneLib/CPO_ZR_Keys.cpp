// An object's keys, and the subtree searches by key with the per-object summary of the keys below
// it that lets them pass over subtrees without the key.
#include "ZrSceneLib/CPO_ZR.h"

#include <algorithm>

namespace {
std::uint64_t KeyBit(long k) { return platform::LongVars::KeyBit(k); }
// Above this many keys an object searches them in a set rather than its list.
constexpr size_t kKeysListed = 64;
} // namespace

void CPO_ZR::AddKey(long k) {
    if (IfIsKey(k))
        return;
    m_keys.push_back(k);
    if (m_keyIndex)
        m_keyIndex->insert(k);
    else if (m_keys.size() > kKeysListed)
        m_keyIndex = std::make_unique<std::unordered_set<long>>(m_keys.begin(), m_keys.end());
    m_keyMask |= KeyBit(k);
    SpreadKeysUp(m_parent, KeyBit(k));
}

void CPO_ZR::DelKey(long k) {
    if (!IfIsKey(k))
        return;
    m_keys.erase(std::remove(m_keys.begin(), m_keys.end(), k), m_keys.end());
    if (m_keyIndex)
        m_keyIndex->erase(k);
    m_keyMask = 0;
    for (long held : m_keys)
        m_keyMask |= KeyBit(held);
    // The ancestors' summaries keep the bit: a superset stays right, and the next search that
    // walks them drops it.
}

bool CPO_ZR::IfIsKey(long k) const {
    if (!(m_keyMask & KeyBit(k)))
        return false;
    return m_keyIndex ? m_keyIndex->count(k) != 0
                      : std::find(m_keys.begin(), m_keys.end(), k) != m_keys.end();
}

void CPO_ZR::SpreadKeysUp(CPO_ZR* from, std::uint64_t bits) {
    // Every summary holds its children's: once an ancestor has the bits, all above it have them.
    for (CPO_ZR* o = from; o && (o->m_keyMaskBelow & bits) != bits; o = o->m_parent)
        o->m_keyMaskBelow |= bits;
}

void CPO_ZR::CollectKeyBelow(long k, std::vector<CPO_ZR*>& out) {
    const std::uint64_t bit = KeyBit(k);
    if (m_keyMaskBelow & bit)
        CollectBelow(this, k, bit, out);
}

void CPO_ZR::CollectBelow(CPO_ZR* o, long k, std::uint64_t bit, std::vector<CPO_ZR*>& out) {
    // The summary is set anew from every child's, removed ones included (they may come back
    // without being attached again); each child's summary is a superset, so this one stays one.
    std::uint64_t below = 0;
    for (const auto& c : o->m_children) {
        CPO_ZR* child = c.obj;
        if (!child)
            continue;
        // A removed child has every object below it removed too.
        if (!child->m_removedInChain) {
            if (child->IfIsKey(k))
                out.push_back(child);
            if (child->m_keyMaskBelow & bit)
                CollectBelow(child, k, bit, out);
        }
        below |= child->m_keyMask | child->m_keyMaskBelow;
    }
    if (below != o->m_keyMaskBelow)
        o->m_keyMaskBelow = below;
}

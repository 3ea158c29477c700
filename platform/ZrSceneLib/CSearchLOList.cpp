/*
 * Fills an append-only list of object and GUID entries from key searches and GUID lists; each
 * batch ends with InjectNull, which a test hook may use to insert an empty entry. GetLO returns
 * the pointer stored at append time, GetLOViaGuid looks the GUID up again.
 */
#include "ZrSceneLib/CSearchLOList.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"

void CSearchLOList::Append(CPO_ZR* obj) { m_entries.push_back({obj, obj ? obj->GetGUID() : ""}); }

void CSearchLOList::AppendGuid(const std::string& guid) {
    m_entries.push_back({platform::FindObjectByGuid(guid), guid});
}

void CSearchLOList::InjectNull(size_t firstNew) {
    auto& h = platform::TestHooks::Get();
    if (h.nullEntryAt < 0)
        return;
    // The offset counts from the batch start and is clamped: with firstNew 3, two new entries and
    // nullEntryAt 10, pos becomes 5 and the null goes last.
    size_t pos = firstNew + static_cast<size_t>(h.nullEntryAt);
    if (pos > m_entries.size())
        pos = m_entries.size();
    m_entries.insert(m_entries.begin() + static_cast<long>(pos), Entry{});
    if (h.nullEntryOnce)
        h.nullEntryAt = -1;
}

void CSearchLOList::SearchKey(CPO_ZR* start, long key, long mode) {
    size_t first = m_entries.size();
    if (start) {
        // Starts at start's parent, so start itself is never listed.
        if (mode & SUCHMODUS_ZR_VORFAHREN)
            for (CPO_ZR* o = start->GetParentLO(); o; o = o->GetParentLO())
                if (o->IfIsKey(key))
                    Append(o);
        if (mode & SUCHMODUS_ZR_NACHKOMMEN) {
            std::vector<CPO_ZR*> found;
            start->CollectKeyBelow(key, found);
            for (auto* o : found)
                Append(o);
        }
    }
    InjectNull(first);
}

void CSearchLOList::SearchKeyRecursivDown(long key, CPO_ZR* start, bool, bool) {
    size_t first = m_entries.size();
    if (start) {
        std::vector<CPO_ZR*> found;
        start->CollectKeyBelow(key, found);
        for (auto* o : found)
            Append(o);
    }
    InjectNull(first);
}

CPO_ZR* CSearchLOList::GetLO(long i) const {
    if (i < 0 || i >= static_cast<long>(m_entries.size()))
        return nullptr;
    return m_entries[static_cast<size_t>(i)].obj;
}

CPO_ZR* CSearchLOList::GetLOViaGuid(long i) const {
    if (i < 0 || i >= static_cast<long>(m_entries.size()))
        return nullptr;
    const auto& e = m_entries[static_cast<size_t>(i)];
    // Null entries and null objects appended by Append carry an empty GUID and give nullptr.
    if (e.guid.empty())
        return nullptr;
    return platform::FindObjectByGuid(e.guid);
}

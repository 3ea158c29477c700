// Search lists: results of key searches up and down the object tree. Entries keep the GUID
// beside the pointer; null entries may occur (tests inject them) and callers skip them.
#pragma once

#include <string>
#include <vector>

class CPO_ZR;

constexpr long SUCHMODUS_ZR_VORFAHREN = 8;
constexpr long SUCHMODUS_ZR_NACHKOMMEN = 16;

class CSearchLOList {
public:
    // mode 8 ancestors (nearest first), 16 descendants (depth-first pre-order), 24 both
    // (ancestors first). Appends.
    void SearchKey(CPO_ZR* start, long key, long mode);
    // The whole subtree below start. Appends.
    void SearchKeyRecursivDown(long key, CPO_ZR* start, bool = false, bool = false);
    void Reset() { m_entries.clear(); }
    long GetLOCount() const { return static_cast<long>(m_entries.size()); }
    size_t size() const { return m_entries.size(); }
    CPO_ZR* GetLO(long i) const;
    CPO_ZR* GetLOViaGuid(long i) const;
    // (ours) append an entry; a null object makes a null entry.
    void Append(CPO_ZR* obj);
    void AppendGuid(const std::string& guid);
    // (ours) applies an injected null entry (tests) to the entries appended from firstNew on;
    // searches and range-in member lists call it after appending.
    void InjectNull(size_t firstNew);

private:
    struct Entry {
        CPO_ZR* obj = nullptr;
        std::string guid;
    };
    std::vector<Entry> m_entries;
};

class CSearchLODistanceList {
public:
    void Reset() { ++m_resetCount; }
    long GetResetCount() const { return m_resetCount; }

private:
    long m_resetCount = 0;
};

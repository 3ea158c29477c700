// The generated-line step's walk over its runs: finding each run's container state, and the
// record of what each run read, prefetched in the next step.
#include "GenLineBuilder.h"

#include "HostScene.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrTables.h"

#include <string>

namespace host {

namespace {

// A text longer than the string's own buffer lies in a heap block of its own.
void AddText(platform::Footprint& out, const std::string& s) {
    const char* own = reinterpret_cast<const char*>(&s);
    if (s.data() < own || s.data() >= own + sizeof(s))
        out.Add(s.data(), s.size() + 1);
}

template <class T> void AddArray(platform::Footprint& out, const std::vector<T>& v) {
    out.Add(v.data(), v.size() * sizeof(T));
}

void AddTexts(platform::Footprint& out, const std::vector<std::string>& texts) {
    AddArray(out, texts);
    for (const std::string& s : texts)
        AddText(out, s);
}

// An object's own memory and its GUID's text.
void AddObject(platform::Footprint& out, const CPO_ZR* obj) {
    obj->ListFootprint(out);
    AddText(out, obj->GetGUID());
}

// The same with its tables, every row and cell (the step writes the tables of what it builds).
void AddBuiltObject(platform::Footprint& out, const CPO_ZR* obj) {
    AddObject(out, obj);
    for (const auto& entry : obj->GetTableContainerString().Tables()) {
        out.Add(&entry, sizeof entry);
        const CQsStringDataTable* table = entry.second.get();
        out.Add(table, sizeof *table);
        AddArray(out, table->Rows());
        for (const auto& row : table->Rows())
            AddTexts(out, row);
    }
}

} // namespace

GenLineBuilder::Containers::iterator
GenLineBuilder::StateFor(std::size_t r, const WorldLine& first,
                         const std::vector<Containers::iterator>& before) {
    const long classId = first.line.m_lClassId;
    const std::string& poly = first.line.GetPolyIdGuid();
    const std::string& guid = first.owner->GetGUID();
    if (r < before.size()) {
        const auto& [keptClass, keptPoly, keptGuid] = before[r]->first;
        if (keptClass == classId && keptPoly == poly && keptGuid == guid)
            return before[r];
    }
    return m_containers.try_emplace(ContainerKey{classId, poly, guid}).first;
}

void GenLineBuilder::NoteRun(std::size_t r) {
    // The first runs of a step have none before them to have fetched their memory.
    if (r == 0)
        for (std::size_t k = 0; k < RUN_PREFETCH_AHEAD; ++k)
            PrefetchRun(k);
    PrefetchRun(r + RUN_PREFETCH_AHEAD);
    m_thisRuns.StartGroup();
}

void GenLineBuilder::PrefetchRun(std::size_t r) const { m_lastRuns.Prefetch(r); }

void GenLineBuilder::ListRun(const Containers::value_type& entry, const Run& run,
                             const CPO_ZR* container) {
    platform::Footprint& out = m_thisRuns.ranges;
    out.Add(&entry, sizeof entry);
    AddText(out, std::get<1>(entry.first));
    AddText(out, std::get<2>(entry.first));
    const RunTexts& texts = entry.second.texts;
    AddArray(out, texts.numbers);
    AddArray(out, texts.ownerObjects);
    AddTexts(out, texts.owners);
    AddTexts(out, texts.stretches);
    // Each line on its own: a long run's lines fill more than one range holds.
    for (const WorldLine& w : run.lines) {
        out.Add(&w, sizeof w);
        AddText(out, w.line.GetPolyIdGuid());
    }
    AddArray(out, run.stretches);
    for (const CPO_ZR* o = run.lines.front().owner; o; o = o->GetParentLO())
        AddObject(out, o);
    AddBuiltObject(out, container);
    for (const auto& child : container->GetChildren())
        if (child.obj)
            AddBuiltObject(out, child.obj);
}

GenLineBuilder::ContainerIndex GenLineBuilder::IndexContainers() const {
    // The top level is read object by object, each far from the one before: the heads of the
    // ones ahead are asked for while one is read.
    const std::vector<CPO_ZR*>& top = m_scene.Mc().GetTopLevel();
    ContainerIndex index;
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (i + TOP_PREFETCH_AHEAD < top.size())
            PrefetchObjectHead(top[i + TOP_PREFETCH_AHEAD]);
        if (m_scene.IsLineContainer(top[i]))
            index.emplace(top[i]->GetInstanzIdent(), top[i]);
    }
    return index;
}

void GenLineBuilder::PrefetchObjectHead(const CPO_ZR* obj) {
    // The fields every walk reads (flags, parent, children, ids) lead an object.
    const char* head = reinterpret_cast<const char*>(obj);
    for (std::size_t k = 0; k < OBJECT_HEAD_LINES; ++k) {
        const char* line = head + k * platform::Footprint::LINE_BYTES;
        __builtin_prefetch(line);
        // Keeps the prefetch at -O2, where GCC drops a loop of nothing but prefetches.
        asm volatile("" : : "r"(line));
    }
}

bool GenLineBuilder::RunRecorded(std::size_t i, const void* p) const {
    return m_thisRuns.Contains(i, p);
}

} // namespace host

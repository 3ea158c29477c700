#include "RunLoop.h"

#include "HostLimits.h"
#include "HostNumbers.h"

#include "PikrelTrace/Pikrel.h"
#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

namespace host {

namespace {

constexpr const char* kRecompute = "brakvel-host Recompute";

// Marks obj's made children superfluous before its run; planning objects among them (group
// members, inserts a user dropped) and children the planning gave and no run asked for are
// never marked.
void MarkMadeChildren(const CPO_ZR* obj) {
    for (const auto& c : obj->GetChildren())
        if (c.obj && c.obj->IsMade() && !c.obj->IsPlanningObject())
            c.obj->SetIsUeberfluessig(true);
}

} // namespace

RunLoop::RunLoop(HostScene& scene) : m_scene(scene), m_assemblies(scene), m_genLines(scene) {
    m_scene.Mc().SetRecomputeHook([this](CPO_ZR* obj) { Recompute(obj); });
}

RunLoop::~RunLoop() {
    m_scene.Mc().SetRecomputeHook(nullptr);
    platform::SetObjectLimit(0, nullptr);
}

void RunLoop::Stop(const std::string& reason) {
    if (m_stopReason.empty())
        m_stopReason = reason;
}

void RunLoop::LimitObjects(long maxObjects) {
    const long outside =
        platform::LiveObjectCount() - static_cast<long>(m_scene.AllObjects().size());
    platform::SetObjectLimit(maxObjects + std::max(0L, outside),
                             [this, maxObjects](const CPO_ZR* by) {
                                 // The object itself, and the planning object it stands under.
                                 const CPO_ZR* top = by;
                                 while (top->GetParentLO())
                                     top = top->GetParentLO();
                                 std::string who = "object " + m_scene.Ref(by) + " (class " +
                                                   std::to_string(by->GetClassId()) + ")";
                                 if (top != by)
                                     who += " under " + m_scene.Ref(top);
                                 Stop(who + " made the scene pass its limit of " +
                                      std::to_string(maxObjects) + " objects, children included");
                             });
}

bool RunLoop::SweepsChildren(const CPO_ZR* obj) {
    // Library objects rebuild their children; the platform's generic objects (assembly calls,
    // line containers, groups, plain neighbours) leave theirs to whoever made them.
    return !obj->IsGenericObject();
}

bool RunLoop::GuardedCall(const CPO_ZR* obj, const char* op, void (*call)(void*), void* fn) {
    // The description is made only when something escaped: this runs on every recompute.
    auto who = [&] { return (obj ? obj->I(false) : std::string("null")) + " " + op; };
    try {
        call(fn);
        return true;
    } catch (const std::bad_alloc&) {
        throw; // memory ran out: the run cannot go on
    } catch (const std::exception& e) {
        SendCatchInfoToListener(who() + ": " + e.what(), __LINE__, kRecompute);
    } catch (...) {
        SendCatchInfoToListener(who() + ": unknown exception", __LINE__, kRecompute);
    }
    ++m_escaped;
    return false;
}

void RunLoop::Recompute(CPO_ZR* obj) {
    if (!obj || obj->IsRemoved() || Stopped())
        return;
    if (++m_recomputes > MAX_RECOMPUTES) {
        Stop("the run passes its budget of " + std::to_string(MAX_RECOMPUTES) +
             " object recomputes (at " + m_scene.Ref(obj) + ")");
        return;
    }
    if (std::find(m_running.begin(), m_running.end(), obj) != m_running.end()) {
        Pikrel_File2(__LINE__, kRecompute, "recompute of %s refused: it is running",
                     obj->I(false).c_str());
        return;
    }
    if (m_depth >= MAX_RECOMPUTE_DEPTH) {
        Pikrel_File2(__LINE__, kRecompute, "recompute of %s refused: nested deeper than %d",
                     obj->I(false).c_str(), MAX_RECOMPUTE_DEPTH);
        return;
    }
    m_prefetcher.BeforeRecompute(obj);
    ++m_depth;
    m_running.push_back(obj);
    RunOne(obj);
    m_running.pop_back();
    --m_depth;
    if (m_touched)
        m_touched->Add(obj);
    if (m_depth == 0)
        DestroyPendingDeletes();
}

void RunLoop::RunOne(CPO_ZR* obj) {
    // A recompute of a library object rebuilds its children: those it (or one of its children
    // while they run) no longer asks for go afterwards, unless something was caught meanwhile.
    const bool sweeps = SweepsChildren(obj);
    const std::size_t catchesBefore = platform::GetSinks().catches.size();
    if (sweeps)
        MarkMadeChildren(obj);
    RunAndAskChildren(obj);
    if (sweeps && !obj->IsRemoved())
        SweepChildren(obj, platform::GetSinks().catches.size() != catchesBefore);
}

void RunLoop::RunAndAskChildren(CPO_ZR* obj) {
    // Message keys, ERP texts, pick boxes and the print graphic are output of the recompute: it
    // makes them anew, so a text drawn in every pass does not pile up.
    obj->ClearRunOutputs();
    obj->SetRunCounter(obj->RunCounterGetRunCounterThisSession() + 1);
    GetPikrel()->m_LastRunInstanceIdent = obj->GetInstanzIdent();
    obj->SetChildRunRequested(false);
    Guarded(obj, "Run", [obj] { obj->Run(); });
    if (obj->IsRemoved())
        return;
    if (obj->GetClassId() == CLASSID_ZR_BG_AUFRUF)
        m_assemblies.Expand(obj);
    if (obj->ChildRunRequested()) {
        obj->SetChildRunRequested(false);
        RunChildren(obj);
    }
}

void RunLoop::RunChildren(CPO_ZR* obj) {
    GetPikrel()->m_LastChildRunInstanceIdent = obj->GetInstanzIdent();
    const auto& children = obj->GetChildren();
    // An empty list allocates nothing, so the usual pass without marked children costs one scan.
    std::vector<CPO_ZR*> marked;
    for (const auto& c : children)
        if (c.obj && c.obj->IsMarkedForDeletion())
            marked.push_back(c.obj);
    for (CPO_ZR* m : marked)
        obj->DeleteChild(m);
    // Children made while these run wait for the next pass. The snapshot goes on a stack shared
    // by the nested calls (a child's children stand above its parent's), so a recompute costs
    // no allocation; it is read by position, as the nested calls may move it.
    const SnapshotFrame frame(m_snapshots);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (CPO_ZR* child = children[i].obj)
            m_snapshots.push_back({children[i], child->GetInstanzIdent(), i});
    for (std::size_t k = frame.Base(); k < m_snapshots.size(); ++k) {
        const Snapshot s = m_snapshots[k];
        // A child still marked superfluous was not asked for (yet): it is not recomputed.
        if (IsStillChild(obj, s) && !s.slot.obj->GetIsUeberfluessig())
            Recompute(s.slot.obj);
    }
}

bool RunLoop::IsStillChild(const CPO_ZR* parent, const Snapshot& s) {
    // Whether the child (which may have been destroyed meanwhile) still holds its slot: the
    // slot is looked up, never the child itself, and the instance id tells a new object made
    // at the same address apart. Slots are unique, so a child found where the snapshot saw it
    // holds that slot still; only a moved one is searched for.
    const auto& children = parent->GetChildren();
    const CPO_ZR* now = nullptr;
    if (s.position < children.size() && children[s.position].obj == s.slot.obj &&
        children[s.position].main == s.slot.main && children[s.position].index == s.slot.index)
        now = s.slot.obj;
    else
        now = parent->CheckIfChildIsBorn(s.slot.main, s.slot.index);
    return now && now == s.slot.obj && now->GetInstanzIdent() == s.instanceId;
}

void RunLoop::SweepChildren(CPO_ZR* obj, bool caught) {
    std::vector<CPO_ZR*> superfluous;
    for (const auto& c : obj->GetChildren())
        if (c.obj && c.obj->GetIsUeberfluessig())
            superfluous.push_back(c.obj);
    for (CPO_ZR* child : superfluous) {
        // A child holding an object whose recompute is still under way (one that recomputed
        // its parent from inside its own run) cannot go now.
        if (caught || HoldsRunning(child)) {
            child->SetIsUeberfluessig(false);
            continue;
        }
        obj->DeleteChild(child);
    }
}

bool RunLoop::HoldsRunning(const CPO_ZR* obj) const {
    for (const CPO_ZR* running : m_running)
        for (const CPO_ZR* o = running; o; o = o->GetParentLO())
            if (o == obj)
                return true;
    return false;
}

void RunLoop::DestroyPendingDeletes() {
    auto& pending = platform::PendingVzDeletes();
    while (!pending.empty()) {
        std::vector<CPO_ZR*> list;
        list.swap(pending);
        std::vector<CPO_ZR*> all = m_scene.AllObjects();
        std::unordered_set<CPO_ZR*> live(all.begin(), all.end());
        for (CPO_ZR* p : list) {
            // Gone already, with an ancestor or by an earlier entry.
            if (!live.count(p))
                continue;
            for (CPO_ZR* s : HostScene::Subtree(p))
                live.erase(s);
            if (CPO_ZR* parent = p->GetParentLO())
                parent->DeleteChild(p);
            else
                m_scene.DestroyTopLevel(p);
        }
    }
}

void RunLoop::Pass() {
    // A pass that ends by an exception still ends the prefetcher's pass.
    struct Prefetching {
        explicit Prefetching(PassPrefetcher& p) : m_p(p) { m_p.BeginPass(); }
        ~Prefetching() { m_p.EndPass(); }
        Prefetching(const Prefetching&) = delete;
        Prefetching& operator=(const Prefetching&) = delete;
        PassPrefetcher& m_p;
    } prefetching(m_prefetcher);
    std::vector<std::pair<CPO_ZR*, long>> snapshot;
    for (CPO_ZR* o : m_scene.Mc().GetTopLevel())
        if (!m_scene.IsLineContainer(o))
            snapshot.emplace_back(o, o->GetInstanzIdent());
    // A recompute may take top-level objects away; the others keep their order, so the next
    // object of the snapshot normally stands right after the last one found. The search for it
    // starts there and wraps round (an object stands once at most), so a pass does not scan the
    // whole top level for each object.
    size_t from = 0;
    for (const auto& [obj, id] : snapshot) {
        const auto& top = m_scene.Mc().GetTopLevel();
        const size_t n = top.size();
        if (from >= n)
            from = 0;
        bool live = false;
        for (size_t k = 0; k < n; ++k) {
            const size_t i = from + k < n ? from + k : from + k - n;
            if (top[i] == obj) {
                live = obj->GetInstanzIdent() == id;
                from = i + 1;
                break;
            }
        }
        if (live)
            Recompute(obj);
        if (Stopped())
            return;
    }
    GenLineStep();
}

void RunLoop::Passes(long n) {
    for (long i = 0; i < n && !Stopped(); ++i)
        Pass();
}

void RunLoop::GenLineStep() {
    m_changedOutside = false;
    m_genLines.Step([this](CPO_ZR* obj) { Recompute(obj); });
}

bool RunLoop::Drop(CPO_ZR* obj, long mode, double m[4][4]) {
    GenLineBuilder::Touched touched;
    touched.Add(obj); // where it stands before it moves
    // The placement may remove or destroy obj: it is found again by GUID for its recompute
    // (another object may stand at the address of one destroyed).
    const std::string guid = obj->GetGUID();
    bool placed = false;
    {
        // Noting stops however the drop ends.
        struct Noting {
            Noting(GenLineBuilder::Touched*& at, GenLineBuilder::Touched& touched) : m_at(at) {
                m_at = &touched;
            }
            ~Noting() { m_at = nullptr; }
            Noting(const Noting&) = delete;
            Noting& operator=(const Noting&) = delete;
            GenLineBuilder::Touched*& m_at;
        } noting(m_touched, touched);
        Guarded(obj, "SetAlignByDrop", [&] { placed = obj->SetAlignByDrop(mode, m); });
        Recompute(platform::FindObjectByGuid(guid));
    }
    if (m_dropLines == DropLines::All || m_changedOutside)
        GenLineStep();
    else
        m_genLines.Step([this](CPO_ZR* o) { Recompute(o); }, touched);
    return placed;
}

} // namespace host

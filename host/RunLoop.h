// The host's run loop: the recompute of one object with everything the platform does around the
// object's Run (message and pick state, run counters, the trace's instance ids, caught
// exceptions, assembly calls, the children asked for with ChildRun, the removal of the children
// a library object no longer asks for, removals by VzDelete), the pass over the scene and the
// generated-line step after it.
#pragma once

#include "AssemblyExpander.h"
#include "GenLineBuilder.h"
#include "HostScene.h"
#include "PassPrefetcher.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace host {

class RunLoop {
public:
    // Installs itself as the controller's recompute hook (HSRun(0) and the post-drop recompute).
    explicit RunLoop(HostScene& scene);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // A host recompute of obj and, when its Run asked for them, of its children. Objects removed
    // with VzDelete meanwhile are destroyed when the outermost recompute returns. An object that
    // is already being recomputed, or one nested too deeply, is not run again (a trace line).
    void Recompute(CPO_ZR* obj);
    // Every top-level object but the line containers, in planning order; then the generated-line
    // step.
    void Pass();
    void Passes(long n);
    void GenLineStep();

    // A drop of obj, once the drop state (hit, side, pick point) is set: obj's own placement
    // (SetAlignByDrop(mode, m), guarded), the host's recompute of obj and the generated-line
    // step. Returns what the placement returned. The step recomputes the line containers the
    // drop may have changed (GenLineBuilder::Step with what the drop recomputed), or every one
    // as a pass does when DropLines::All is set (tests compare the two) or when the scene was
    // changed outside recomputes since the last step over every container.
    bool Drop(CPO_ZR* obj, long mode, double m[4][4]);
    enum class DropLines { Touched, All };
    void SetDropLines(DropLines lines) { m_dropLines = lines; }
    // Objects were changed or taken away other than by recomputes (a menu call, a removal, a
    // print): what no drop recomputes, the next generated-line step must still see.
    void NoteChangeOutsideRecomputes() { m_changedOutside = true; }

    // Calls fn for an operation of obj; an exception escaping it goes to the catch sink (naming
    // obj and op) and gives false. (It runs on every recompute: fn is called through a plain
    // function pointer, with nothing made on the way.)
    template <class Fn> bool Guarded(const CPO_ZR* obj, const char* op, Fn&& fn) {
        return GuardedCall(
            obj, op, [](void* f) { (*static_cast<std::remove_reference_t<Fn>*>(f))(); },
            static_cast<void*>(&fn));
    }
    // Exceptions the host caught so far (the library's frames normally catch first).
    long EscapedCount() const { return m_escaped; }

    // ---- limits of the run. Once stopped, recomputes do nothing and the steps end: the run is
    // bad input, and the reason (one line naming the limit) is for the error line.
    void Stop(const std::string& reason);
    bool Stopped() const { return !m_stopReason.empty(); }
    const std::string& StopReason() const { return m_stopReason; }
    // From now on the scene holds at most maxObjects objects (those outside it, such as the
    // controller's scene object, aside): a child asked for past that is refused, and the run
    // stops naming the object that asked. Off again when the loop goes.
    void LimitObjects(long maxObjects);
    // Recomputes so far, against MAX_RECOMPUTES.
    long long RecomputeCount() const { return m_recomputes; }

    // The prefetch of each recompute's memory in a pass (its switch, and what it listed).
    PassPrefetcher& Prefetcher() { return m_prefetcher; }
    AssemblyExpander& Assemblies() { return m_assemblies; }
    GenLineBuilder& GenLines() { return m_genLines; }

private:
    bool GuardedCall(const CPO_ZR* obj, const char* op, void (*call)(void*), void* fn);
    // Whether a recompute of obj removes the made children its run no longer asks for.
    static bool SweepsChildren(const CPO_ZR* obj);
    void RunOne(CPO_ZR* obj);
    void RunAndAskChildren(CPO_ZR* obj);
    void RunChildren(CPO_ZR* obj);
    // Removes obj's children still marked superfluous with their subtrees; when an exception was
    // caught during the recompute, clears the marks and removes nothing.
    void SweepChildren(CPO_ZR* obj, bool caught);
    // A child as RunChildren found it before running any: its slot, its instance id and its
    // position among its parent's children.
    struct Snapshot {
        platform::ChildSlot slot;
        long instanceId = 0;
        std::size_t position = 0;
    };
    // The snapshots of one RunChildren call on the shared stack; dropped when the call ends,
    // however it ends.
    class SnapshotFrame {
    public:
        explicit SnapshotFrame(std::vector<Snapshot>& stack)
            : m_stack(stack), m_base(stack.size()) {}
        ~SnapshotFrame() { m_stack.resize(m_base); }
        SnapshotFrame(const SnapshotFrame&) = delete;
        SnapshotFrame& operator=(const SnapshotFrame&) = delete;
        std::size_t Base() const { return m_base; }

    private:
        std::vector<Snapshot>& m_stack;
        std::size_t m_base;
    };
    // Whether the snapshot's child still holds its slot under parent (it may have been
    // destroyed meanwhile; it is dereferenced only when found there).
    static bool IsStillChild(const CPO_ZR* parent, const Snapshot& s);
    // True when obj is, or holds, an object being recomputed.
    bool HoldsRunning(const CPO_ZR* obj) const;
    void DestroyPendingDeletes();

    HostScene& m_scene;
    AssemblyExpander m_assemblies;
    GenLineBuilder m_genLines;
    // The objects being recomputed, outermost first (recomputes nest).
    std::vector<const CPO_ZR*> m_running;
    // The children snapshots of the RunChildren calls under way, innermost last.
    std::vector<Snapshot> m_snapshots;
    int m_depth = 0;
    long m_escaped = 0;
    // While a drop runs: where each object recomputed is noted.
    GenLineBuilder::Touched* m_touched = nullptr;
    DropLines m_dropLines = DropLines::Touched;
    bool m_changedOutside = false;
    PassPrefetcher m_prefetcher;
    std::string m_stopReason;
    long long m_recomputes = 0;
};

} // namespace host

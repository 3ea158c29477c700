// The generated-line step after each pass: the lines objects register are merged into runs of
// neighbouring lines, and for each run the host keeps a line container (a generic planning
// object of class 30050 at the world origin) that mirrors the run's first owner. Cornice lines
// (class id != 0) get one cornice object of the line's class with the merged line in its host
// variables and the owner table "ZR_GENLINEOWNER"; keyed lines (class id 0) get the catalogue's
// parts for the key, each with the owner table "ZR_GENLINE_PART_OWNER". Containers of runs that
// are gone are removed with everything under them.
#pragma once

#include "ZrSceneLib/ZrGraphics.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CPO_ZR;

namespace host {

class HostScene;

class GenLineBuilder {
public:
    // A line in world coordinates with the object that holds it.
    struct WorldLine {
        CPO_ZR* owner = nullptr;
        CGenLine line; // the registered line (object coordinates)
        double a[3] = {0, 0, 0}, b[3] = {0, 0, 0}, c[3] = {0, 0, 0};
    };
    // A merged run: its lines ordered along the direction u, the start p1 (world A of the first
    // line), its length, and each line's stretch along it (contiguous from 0 to length).
    struct Run {
        std::vector<WorldLine> lines;
        double u[3] = {0, 0, 0};
        double p1[3] = {0, 0, 0};
        double length = 0.0;
        std::vector<std::pair<double, double>> stretches;
    };

    // What a drop did besides changing lines: the objects the host recomputed during it (with
    // their ancestors, as a child's run may write into its parent) and the boxes in plan they
    // and the dropped object, where it stood before, covered.
    class Touched {
    public:
        // Notes obj (never followed later: it may go) and its box as it stands now.
        void Add(const CPO_ZR* obj);
        // Whether obj or one of its ancestors was noted.
        bool HoldsOrIsBelow(const CPO_ZR* obj) const;
        struct PlanBox {
            double min[2] = {0, 0}, max[2] = {0, 0};
            bool Meets(const PlanBox& other) const;
        };
        const std::vector<PlanBox>& Boxes() const { return m_boxes; }

    private:
        std::unordered_set<const CPO_ZR*> m_objects;
        std::vector<PlanBox> m_boxes;
    };

    explicit GenLineBuilder(HostScene& scene) : m_scene(scene) {}

    // One step: merge, keep the containers and their objects, then recompute each container with
    // recompute (the run loop's host recompute).
    void Step(const std::function<void(CPO_ZR*)>& recompute);
    // The step after a drop: the same, but only the containers the drop may have changed are
    // recomputed, so its cost does not grow with the rows it did not reach. A container is
    // recomputed when the step changed what it holds (made it, its mirror of the first owner,
    // its cornice object or parts: their placement, values or owner table), when a member of its
    // run (an owner of one of its lines) or an ancestor of one was recomputed by the drop, or
    // when its run lies within GENLINE_MAX_GAP plus its profile of such a container's run or of
    // a box in touched (the objects under a container look for their neighbours: a cornice piece
    // for the piece it joins, a plate for what carries it). Any other container holds what a
    // recompute would make of it again.
    void Step(const std::function<void(CPO_ZR*)>& recompute, const Touched& touched);

    // The lines of every object outside the line containers, in scene order (ours: the object
    // holding a line is its owner).
    std::vector<WorldLine> CollectLines() const;
    // Groups lines of equal kind, class id, poly id, manufacturer and profile sizes whose front
    // edges A->B are parallel and collinear and at equal height (0.5 mm), each starting at most
    // 20.0 mm after the end of the ones before it; each run ordered along its direction.
    // The lines are taken over: each goes into its run.
    static std::vector<Run> Merge(std::vector<WorldLine> lines);
    // A line without direction (A and B at one point), which no run takes.
    static bool HasNoDirection(const WorldLine& w);

private:
    using ContainerKey = std::tuple<long, std::string, std::string>; // class, poly id, owner GUID
    // What a merge read of one object holding lines: the object (its address only, never
    // followed), the version and count of its lines, and its world matrix. Equal reads mean the
    // same lines at the same world points.
    struct HolderRead {
        const CPO_ZR* owner = nullptr;
        std::uint64_t version = 0;
        std::size_t lines = 0;
        double world[4][4] = {};
    };
    // The runs of the last merge with what it read of the objects holding lines. A step that
    // reads the same objects in the same order, each at the same address with lines of the same
    // version and count and the same world matrix bit for bit, takes the runs again; any other
    // difference (a line changed in any member, lines added or removed, an owner moved, turned,
    // destroyed or made anew where one stood) drops them. Merges that trace (a line without
    // direction) are not kept, so their trace line comes again in every step.
    struct LastMerge {
        bool kept = false;
        std::vector<HolderRead> holders;
        std::vector<Run> runs;
    };
    // The runs of the lines of the scene now: the last ones when their lines did not change.
    const std::vector<Run>& MergedRuns();
    // Calls fn(owner, lines, world matrix) for each object whose lines CollectLines reads, in
    // its order, until fn returns false.
    template <class Fn> void ForEachHolder(Fn&& fn) const;
    // Calls fn(owner, line, a, b, c) for each line CollectLines takes, in its order, with the
    // line's world points, until fn returns false.
    template <class Fn> void ForEachLine(Fn&& fn) const;
    // Whether the objects holding lines read now are these.
    bool HoldersAre(const std::vector<HolderRead>& read) const;
    // A cornice run's texts: its signature and its stretches as the owner table holds them,
    // with the numbers and owners they were made from. A run alike bit for bit has the same
    // texts, so they are formatted again only when the run changed.
    struct RunTexts {
        std::vector<double> numbers;
        std::vector<std::string> owners;
        // The owners' addresses and the GUID registry's changes when their GUIDs were last read:
        // while the registry stands still, the same addresses are the same objects with the same
        // GUIDs, which then need not be read again. Any GUID given or taken drops this.
        std::vector<const CPO_ZR*> ownerObjects;
        std::uint64_t guidChanges = 0;
        std::string signature;
        std::vector<std::string> stretches; // from, to for each line
    };
    struct ContainerState {
        long instanceId = 0;
        unsigned long seenInStep = 0; // the last step a run asked for this container

        // Whether its cornice object was made for texts.signature as it stands; false when
        // none was (a new container, or the object could not be made).
        bool corniceMade = false;
        bool unknownKeyTraced = false;
        RunTexts texts;
    };

    // The line containers in the scene by instance id, read once per step.
    using ContainerIndex = std::unordered_map<long, CPO_ZR*>;
    ContainerIndex IndexContainers() const;
    // The container of state, made when it has none in the scene (made is then set).
    CPO_ZR* ContainerFor(ContainerIndex& index, ContainerState& state, bool& made);
    // The step of both kinds: every container recomputed when touched is null.
    void StepOver(const std::function<void(CPO_ZR*)>& recompute, const Touched* touched);
    // Which of the runs built (changed: whether the step changed what their container holds)
    // the drop's step recomputes; see Step.
    static std::vector<bool> ReachedByDrop(const std::vector<const Run*>& runs,
                                           std::vector<bool> changed, const Touched& touched);
    // Builds the cornice object of run; true when that changed anything in it.
    bool BuildCornice(CPO_ZR* container, const Run& run, ContainerState& state);
    // The texts of a cornice run from p1 to p2, made again only when its numbers or owners
    // changed since texts were made; signatureChanged tells whether the signature is another
    // one now.
    static const RunTexts& CorniceTexts(const Run& run, const double p2[3], double depth,
                                        double height, RunTexts& texts, bool& signatureChanged);
    // Builds the parts of run's key; true when that changed anything in them.
    bool BuildParts(CPO_ZR* container, const Run& run, ContainerState& state);

    using Containers = std::map<ContainerKey, ContainerState>;
    // The state of the container of run r, whose first line is first: the one run r had in the
    // step before when its key is the same (runs of unchanged lines come in the same order),
    // else found or made in the map. The entries of the step before are only taken after their
    // whole key compared equal.
    Containers::iterator StateFor(std::size_t r, const WorldLine& first,
                                  const std::vector<Containers::iterator>& before);

    HostScene& m_scene;
    Containers m_containers;
    // The entry of each run of the last step, in run order (all of them still in the map: a
    // step only erases entries no run of it asked for). Replaced by each step; empty while a
    // step runs, so one that ends by an exception leaves none behind.
    std::vector<Containers::iterator> m_runStates;
    LastMerge m_lastMerge;
    unsigned long m_step = 0; // steps so far
};

} // namespace host

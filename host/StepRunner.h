// Runs a planning's steps: recompute passes, drops (hit object, drop side and pick point found
// as a user's drop would give them, the object's own placement, then its recompute and a
// generated-line step), print (status query of the generated-line objects, then every object in
// every view), menu calls and removals (a user taking an object away: it is destroyed with its
// subtree; the next recompute brings the rest of the scene up to date). Each step gives one
// result entry; a step fails when an exception escaped into the host or its object no longer
// exists (a drop not placed is a result). A step marked done is not run: its entry says so.
#pragma once

#include "PlanningStep.h"

#include <string>
#include <utility>
#include <vector>

class CPO_ZR;

namespace host {

class HostScene;
class RunLoop;

class StepRunner {
public:
    // planning names the planning in error messages.
    StepRunner(HostScene& scene, RunLoop& loop, std::string planning = "(planning)")
        : m_scene(scene), m_loop(loop), m_planning(std::move(planning)) {}

    // The results, one entry per step ({"step": 1, ...}). A run that reached a limit of the host
    // (RunLoop::Stopped) ends with the step that reached it: StopPlace names that step.
    Json Run(const std::vector<PlanningStep>& steps);
    const std::string& StopPlace() const { return m_stopPlace; }
    // A step that made an object when no GUID was left stops the run: InputError, naming it.
    Json RunStep(const PlanningStep& step, long number);
    bool Failed() const { return m_failed; }

    // The object a drop at (world) point at hits when the step names none: the planning object
    // (not dropped itself, nor below or above it) whose box, grown by 20 mm in x and y, holds
    // the point; the nearest centre (in plan) first. Null when none.
    CPO_ZR* FindHit(const CPO_ZR* dropped, const double at[3]) const;

private:
    Json Recompute(const PlanningStep& step);
    Json Drop(const PlanningStep& step);
    Json Print(const PlanningStep& step);
    Json Menu(const PlanningStep& step);
    Json Remove(const PlanningStep& step);
    Json Failure(Json result, const std::string& why);
    bool Escaped(long before) const;

    HostScene& m_scene;
    RunLoop& m_loop;
    std::string m_planning;
    bool m_failed = false;
    long long m_printedViews = 0; // object views of the print steps so far
    std::string m_stopPlace;
};

} // namespace host

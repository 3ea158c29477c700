/*
 * Carries out a planning's steps in order against the host scene and turns each step into one JSON
 * entry, numbered from 1. Run drives RunStep. RunStep copies the recorded fields of a step marked
 * done, sends every other step to Recompute, Drop, Print, Menu or Remove, and then checks that no
 * object was made without a GUID. Each handler compares RunLoop's escaped-exception count from
 * before its work with the count after, and reports a failure through Failure, which also sets the
 * runner-wide failed flag. Print keeps a running total of object views across all steps and checks
 * it against the host's budget.
 */
#include "StepRunner.h"

#include "HostLimits.h"
#include "HostScene.h"
#include "InputError.h"
#include "ResultWriter.h"
#include "RunLoop.h"

#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <cmath>
#include <limits>

namespace host {

Json StepRunner::Run(const std::vector<PlanningStep>& steps) {
    Json results = Json::array();
    long n = 0;
    for (const PlanningStep& s : steps) {
        // The entry number starts at 1, while error places use the zero-based index, so the third
        // step is entry 3 and place steps[2].
        results.push_back(RunStep(s, ++n));
        // The entry of the step that reached a limit is kept; the steps after it are not run and
        // get no entry.
        if (m_loop.Stopped()) {
            m_stopPlace = "steps[" + std::to_string(n - 1) + "]";
            break;
        }
    }
    return results;
}

Json StepRunner::RunStep(const PlanningStep& step, long number) {
    if (step.done) {
        // Carried out by the run that wrote the planning: its effect is in the scene as read.
        Json out = {{"step", number}};
        // Only the kind keys present in the step's source are copied, each with its recorded
        // value, followed by done: true.
        for (const char* kind : {"recompute", "drop", "print", "menu", "remove"})
            if (step.source.contains(kind))
                out[kind] = step.source[kind];
        out["done"] = true;
        return out;
    }
    Json r;
    switch (step.kind) {
    case PlanningStep::Kind::Recompute:
        r = Recompute(step);
        break;
    case PlanningStep::Kind::Drop:
        r = Drop(step);
        break;
    case PlanningStep::Kind::Print:
        r = Print(step);
        break;
    case PlanningStep::Kind::Menu:
        r = Menu(step);
        break;
    case PlanningStep::Kind::Remove:
        r = Remove(step);
        break;
    }
    // These run the library's operations on objects, or take objects away, without a recompute.
    if (step.kind != PlanningStep::Kind::Recompute && step.kind != PlanningStep::Kind::Drop)
        m_loop.NoteChangeOutsideRecomputes();
    // Checked after every step that runs, even a failed one; the InputError leaves Run, so the
    // whole run ends instead of the step being marked failed.
    if (platform::ObjectsMadeWithoutGuid() != 0)
        throw InputError(m_planning, "steps[" + std::to_string(number - 1) + "]",
                         "no GUID was left for an object this step made: " +
                             std::string(GUIDS_SPENT));
    Json out = {{"step", number}};
    // The step number is set first, and update then adds the handler's keys after it.
    out.update(r);
    return out;
}

// Keeps the partial result built so far and adds failed and error to it; m_failed stays set for
// the rest of the run.
Json StepRunner::Failure(Json result, const std::string& why) {
    m_failed = true;
    result["failed"] = true;
    result["error"] = why;
    return result;
}

// Any change in the count since before counts as an escape.
bool StepRunner::Escaped(long before) const { return m_loop.EscapedCount() != before; }

Json StepRunner::Recompute(const PlanningStep& step) {
    const long before = m_loop.EscapedCount();
    m_loop.Passes(step.passes);
    Json r = {{"recompute", step.passes}};
    if (Escaped(before))
        return Failure(r, std::to_string(m_loop.EscapedCount() - before) +
                              " exception(s) escaped into the host (see sinks.catch)");
    return r;
}

CPO_ZR* StepRunner::FindHit(const CPO_ZR* dropped, const double at[3]) const {
    CPO_ZR* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (CPO_ZR* o : m_scene.ObjectsOutsideLineContainers()) {
        // Skips the dropped object itself, objects above or below it in the hierarchy, removed
        // objects and objects that are not planning objects.
        if (o == dropped || HostScene::IsAbove(dropped, o) || HostScene::IsAbove(o, dropped) ||
            o->IsRemoved() || !o->IsPlanningObject())
            continue;
        double m[4][4], local[3];
        o->GetMatrixWorld(m);
        // The point is taken into the candidate's own frame, so the box test is axis-aligned there
        // whatever the candidate's rotation.
        CZrMath3D::MatMulPunktInverse(m, at, local);
        const double eps = 1e-6;
        // x and y may lie DROP_HIT_MARGIN outside the box, but z must lie within it; eps admits
        // points on a face that rounding would lose. With a 20 mm margin, a 600 mm wide object is
        // hit for local x from -20 to 620.
        if (local[0] < -DROP_HIT_MARGIN - eps || local[0] > o->GetDimX() + DROP_HIT_MARGIN + eps ||
            local[1] < -DROP_HIT_MARGIN - eps || local[1] > o->GetDimY() + DROP_HIT_MARGIN + eps ||
            local[2] < -eps || local[2] > o->GetDimZ() + eps)
            continue;
        const double mid[3] = {o->GetDimX() / 2, o->GetDimY() / 2, o->GetDimZ() / 2};
        const CZrPoint centre = o->ToWorld(mid);
        // The distance is measured in plan only, so height plays no part when several candidates
        // hold the point.
        const double d = std::hypot(centre.x() - at[0], centre.y() - at[1]);
        // Strict less-than keeps the earlier of two equally near candidates.
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

Json StepRunner::Drop(const PlanningStep& step) {
    Json r = {{"drop", step.object}};
    CPO_ZR* obj = m_scene.FindByRef(step.object);
    if (!obj)
        return Failure(r, "the object '" + step.object + "' no longer exists");
    CPO_ZR* hit = nullptr;
    if (!step.hit.empty()) {
        hit = m_scene.FindByRef(step.hit);
        // A named hit that no longer exists fails the step instead of falling back to the search.
        if (!hit)
            return Failure(r, "the hit object '" + step.hit + "' no longer exists");
    } else {
        hit = FindHit(obj, step.at);
    }
    // With no hit object, the pick point stays the world point itself.
    double local[3] = {step.at[0], step.at[1], step.at[2]};
    if (hit) {
        double m[4][4];
        hit->GetMatrixWorld(m);
        CZrMath3D::MatMulPunktInverse(m, step.at, local);
    }
    long side = 0;
    // A side given by the step wins. Otherwise the hit's half the point lies in decides: local x
    // 450 on a 600 mm wide hit gives right. With neither a side nor a hit, the side is 0.
    if (step.hasSide)
        side = step.side;
    else if (hit)
        side = local[0] > hit->GetDimX() / 2 ? DROP_ZR_SEITE_RECHTS : DROP_ZR_SEITE_LINKS;
    // Set before the drop runs, so the value is in place during it; the result reports the same
    // side.
    GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, side);
    const CZrPoint pick = step.hasPick ? CZrPoint(step.pick) : CZrPoint(local);

    CZrMcHost& mc = m_scene.Mc();
    mc.SetDropState(obj, hit, pick);
    double t[4][4], rz[4][4], drop[4][4];
    CZrMath3D::MatTranslation(t, step.at[0], step.at[1], step.at[2]);
    CZrMath3D::MatRotZ(rz, step.rotz);
    // Combines the translation to at with the rotation by rotz about z into the drop matrix.
    CZrMath3D::MatMul(t, rz, drop);
    const long before = m_loop.EscapedCount();
    // The drop and the recompute after it may remove or destroy either object: they are found
    // again by GUID afterwards (another object may stand at the address of one destroyed).
    const std::string objGuid = obj->GetGUID();
    const std::string hitGuid = hit ? hit->GetGUID() : std::string();
    const bool placed = m_loop.Drop(obj, step.mode, drop);
    // Cleared right after the drop, whether it placed the object or not, so no later step sees
    // this drop's state.
    mc.ClearDropState();
    auto inScene = [this](const std::string& guid) {
        CPO_ZR* o = platform::FindObjectByGuid(guid);
        return m_scene.InScene(o) ? o : nullptr;
    };
    obj = inScene(objGuid);
    hit = inScene(hitGuid);

    r["placed"] = placed;
    r["hit"] = hit ? Json(m_scene.Ref(hit)) : Json(nullptr);
    r["side"] = side;
    // Position and rotation are read after the drop. An object gone from the scene is reported as
    // removed, which is not a failure.
    if (obj) {
        r["pos"] = Json::array({obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()});
        r["rot"] = Json::array({obj->GetRotX(), obj->GetRotY(), obj->GetRotZ()});
    } else {
        r["removed"] = true;
    }
    if (Escaped(before))
        return Failure(r, "an exception escaped into the host (see sinks.catch)");
    return r;
}

Json StepRunner::Print(const PlanningStep& step) {
    const long before = m_loop.EscapedCount();
    Json r = {{"print", step.views}};
    Json statuses = Json::array();
    // Status is queried only from the children of line containers, and each call runs through
    // Guarded.
    for (CPO_ZR* container : m_scene.LineContainers())
        for (const auto& c : container->GetChildren()) {
            if (!c.obj)
                continue;
            long status = 0;
            m_loop.Guarded(c.obj, "GetStatus",
                           [&] { status = c.obj->GetStatus(PRINT_STATUS_QUERY); });
            statuses.push_back({{"object", m_scene.Ref(c.obj)},
                                {"class", c.obj->GetClassId()},
                                {"status", status}});
        }
    r["status"] = statuses;
    const auto objects = static_cast<long long>(m_scene.AllObjects().size());
    // The budget counts views times all objects, removed ones included, and it adds up across
    // print steps: 3 views of 200 objects add 600.
    m_printedViews += static_cast<long long>(step.views.size()) * objects;
    if (m_printedViews > MAX_PRINTED_VIEWS) {
        m_loop.Stop("the print steps pass their budget of " + std::to_string(MAX_PRINTED_VIEWS) +
                    " object views (" + std::to_string(step.views.size()) + " views of " +
                    std::to_string(objects) + " objects here)");
        // Once the budget is passed, only the status list is returned, and the stopped loop ends
        // the run after this step.
        return r;
    }
    Json printed = Json::array();
    // Views form the outer loop, so the entries are grouped by view.
    for (long view : step.views)
        for (CPO_ZR* obj : m_scene.AllObjects()) {
            if (obj->IsRemoved())
                continue;
            // A fresh export data for each object and view, so no graphic carries over between
            // entries.
            CZrExportViewData data;
            data.m_lViewType = view;
            double m[4][4];
            obj->GetMatrixWorld(m);
            long result = 0;
            m_loop.Guarded(obj, "EvaluateData4Print",
                           [&] { result = obj->EvaluateData4Print(data, m); });
            Json entry = {{"view", view},
                          {"object", m_scene.Ref(obj)},
                          {"class", obj->GetClassId()},
                          {"result", result}};
            if (!data.m_Graphic.Empty())
                entry["graphic"] = ResultWriter::GraphicToJson(data.m_Graphic);
            printed.push_back(std::move(entry));
        }
    r["views"] = printed;
    if (Escaped(before))
        return Failure(r, "an exception escaped into the host (see sinks.catch)");
    return r;
}

Json StepRunner::Menu(const PlanningStep& step) {
    Json r = {{"menu", step.object}, {"id", step.menuId}};
    CPO_ZR* obj = m_scene.FindByRef(step.object);
    if (!obj)
        return Failure(r, "the object '" + step.object + "' no longer exists");
    CZrMcHost& mc = m_scene.Mc();
    // Dialog calls pile up on the host; only those from this index on belong to this menu call.
    const size_t dialogsBefore = mc.GetDialogCalls().size();
    const long before = m_loop.EscapedCount();
    bool result = false;
    m_loop.Guarded(obj, "OnMenuId", [&] { result = obj->OnMenuId(step.menuId); });
    r["result"] = result;
    Json dialogs = Json::array();
    const auto& calls = mc.GetDialogCalls();
    for (size_t i = dialogsBefore; i < calls.size(); ++i)
        dialogs.push_back({{"mode", calls[i].first}, {"page", calls[i].second}});
    r["dialogs"] = dialogs;
    // Reads only the scene object's result variable, under each type it holds; the JSON key is the
    // variable number as a string.
    const CPO_ZR* sceneObject = mc.PointerGetScenePointer();
    Json sceneVar = Json::object();
    const std::string index = std::to_string(MENU_SCENE_RESULT_VAR);
    if (sceneObject->HasLong(MENU_SCENE_RESULT_VAR))
        sceneVar["long"][index] = sceneObject->GetLongLocal(MENU_SCENE_RESULT_VAR, 0);
    if (sceneObject->HasDouble(MENU_SCENE_RESULT_VAR))
        sceneVar["double"][index] = sceneObject->GetDoubleLocal(MENU_SCENE_RESULT_VAR, 0.0);
    if (sceneObject->HasString(MENU_SCENE_RESULT_VAR))
        sceneVar["string"][index] = sceneObject->GetStringLocal(MENU_SCENE_RESULT_VAR, "");
    r["scene"] = sceneVar;
    const auto& tables = GetVarGlobalTableContainer()->Tables();
    auto t = tables.find(GTABELLE_ZR_SONDERBREITE);
    Json table = Json::object();
    // Of the global tables only this one is reported, and the object stays empty when the table is
    // absent.
    if (t != tables.end())
        table[std::to_string(GTABELLE_ZR_SONDERBREITE)] = t->second->Rows();
    r["global_tables"] = table;
    if (Escaped(before))
        return Failure(r, "an exception escaped into the host (see sinks.catch)");
    return r;
}

Json StepRunner::Remove(const PlanningStep& step) {
    Json r = {{"remove", step.object}};
    CPO_ZR* obj = m_scene.FindByRef(step.object);
    if (!obj)
        return Failure(r, "the object '" + step.object + "' no longer exists");
    // A child is taken off its parent, and an object without a parent is destroyed at top level;
    // no recompute runs here.
    if (CPO_ZR* parent = obj->GetParentLO())
        parent->DeleteChild(obj);
    else
        m_scene.DestroyTopLevel(obj);
    return r;
}

} // namespace host

// Reads a planning (JSON) into the scene: objects with their class (library classes through the
// plug-in's factory, any other class as a generic platform object), GUID, name, sizes,
// placement, variables, temporaries, keys, features, the tenth point, the contour, string
// tables, range-in lists, children in their slots and fitting-master links; what a run drew on an
// object (message keys, generated lines, print graphic, ERP texts, outline, contact and pick
// boxes), as a result gives it; the scene object's variables; the room (roofs and walls); and
// the steps. Planning values override what the constructors set. The instance id a result gives
// and its sections of what the run wrote (lines, results, sinks) are accepted and ignored, so a
// result can be run again.
#pragma once

#include "HostLimits.h"
#include "PlanningStep.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class CPO_ZR;

namespace host {

class HostScene;

// The planning as read: objects keyed by a sorted map, so a planning object with tens of
// thousands of variables parses in n log n (the output's insertion-ordered kind would take
// quadratic time for it).
using InputJson = nlohmann::json;

class PlanningReader {
public:
    // file names the planning in error messages.
    PlanningReader(HostScene& scene, std::string file) : m_scene(scene), m_file(std::move(file)) {}

    // Reads the file named at construction. Bad input throws InputError with one line naming the
    // file and the place ("planning.json: objects[2].double.10506: expected a number").
    std::vector<PlanningStep> ReadFile();
    std::vector<PlanningStep> ReadText(const std::string& text);
    std::vector<PlanningStep> Read(const InputJson& planning);

private:
    struct PendingLink {
        CPO_ZR* insert;
        std::string master;
        std::string place;
        bool none = false; // linked to no master
    };

    [[noreturn]] void Fail(const std::string& place, const std::string& what) const;
    // Fails on a document nested deeper than the children limit allows (before any recursion).
    void CheckDepth(const InputJson& doc) const;
    // Fails on a scene of more objects than the limits allow (before any is made).
    void CheckSceneSize(const InputJson& objects, const InputJson* walls,
                        const InputJson* lines) const;
    // depth counts the levels of children above, from 0 for the top level.
    void ReserveGuids(const InputJson& objects, const std::string& place,
                      std::unordered_set<std::string>& seen, int depth = 0);
    // Fails when no counter GUID was left for an object made while reading.
    void CheckGuidsLeft() const;
    // Fails on a name that is another object's GUID; reserves every name as a GUID, so that no
    // object made later takes it.
    void CheckNames(const InputJson& objects, const InputJson* walls, const InputJson* lines);
    // Fails on results or sinks that do not have the form a result gives them.
    void CheckOutputSections(const InputJson& planning) const;
    // Fails on inserts that are, in a cycle of any length, each other's master (masters: the
    // master of each of m_links, null for none).
    void CheckMasterCycles(const std::vector<const CPO_ZR*>& masters) const;
    CPO_ZR* BuildObject(const InputJson& j, const std::string& place, CPO_ZR* parent,
                        long defaultClass, bool defaultPlanning, int depth = 0);
    void ApplyFields(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyIdentity(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyGeometry(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyAllVariables(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyFeatures(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyContour(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyTables(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyLinks(CPO_ZR* obj, const InputJson& j, const std::string& place);
    // What the run that wrote a result drew on the object (message keys, generated lines, print
    // graphic, ERP texts, outline, contact and pick boxes), as the scene held it: a recompute
    // makes it anew.
    void ApplyRunOutputs(CPO_ZR* obj, const InputJson& j, const std::string& place);
    void ApplyGraphic(CPO_ZR* obj, const InputJson& g, const std::string& place);
    void ApplyGenLines(CPO_ZR* obj, const InputJson& lines, const std::string& place);
    void ApplyBoxes(CPO_ZR* obj, const InputJson& j, const std::string& place);
    // Checks that list holds at most MAX_OUTPUT_ENTRIES entries, each a JSON object with only
    // keys (what: the entries' name in errors), then calls read with each and its place.
    void EachRecord(const InputJson& list, const std::string& place, const char* what,
                    const std::vector<const char*>& keys,
                    const std::function<void(const InputJson&, const std::string&)>& read) const;
    // The list at place with at most MAX_OUTPUT_ENTRIES entries; what: their name in errors.
    const InputJson& OutputList(const InputJson& j, const std::string& place,
                                const char* what) const;
    std::string OutputText(const InputJson& j, const std::string& place) const;
    void Matrix(const InputJson& j, const std::string& place, double out[4][4]) const;
    // type: 'L', 'D' or 'S'; temp: the object's temporary variables.
    void ApplyVariables(CPO_ZR* obj, const InputJson& vars, const std::string& place, char type,
                        bool temp);
    void ReadScene(const InputJson& j);
    void ReadRoom(const InputJson& j);
    std::vector<PlanningStep> ReadSteps(const InputJson& j);
    PlanningStep ReadStep(const InputJson& j, const std::string& place);
    std::string ReadRef(const InputJson& j, const std::string& place) const;
    // Fails when a drop's hit is the dropped object, holds it or is held by it.
    void CheckDropHit(const PlanningStep& s, const std::string& place) const;

    // Typed reads: each fails with the place when the value has another type.
    long Integer(const InputJson& j, const std::string& place) const;
    double Number(const InputJson& j, const std::string& place) const;
    std::string Text(const InputJson& j, const std::string& place,
                     long maxBytes = MAX_TEXT_BYTES) const;
    bool Flag(const InputJson& j, const std::string& place) const;
    void Point(const InputJson& j, const std::string& place, double out[3]) const;
    void Numbers(const InputJson& j, const std::string& place, double* out, size_t n) const;
    // The entries of a variables object (index -> value) in index order, each index checked.
    struct IndexedValue {
        long index;
        std::string place;
        const InputJson* value;
    };
    std::vector<IndexedValue> Indexed(const InputJson& vars, const std::string& place) const;
    long Index(const std::string& key, const std::string& place) const;
    void ObjectOnly(const InputJson& j, const std::string& place) const;
    void KnownKeys(const InputJson& j, const std::string& place,
                   const std::vector<const char*>& keys) const;

    HostScene& m_scene;
    std::string m_file;
    std::vector<PendingLink> m_links;
};

} // namespace host

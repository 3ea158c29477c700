// The host's output: the whole result as JSON (the planning's object schema, so a result can be
// edited and run again, plus the line containers, the step results and the sinks) and a readable
// summary (object tree with sizes, article positions with text and quantity, message keys,
// notices, step results).
#pragma once

#include "PlanningStep.h"

#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

class CPO_ZR;
class CGraphicObject;

namespace host {

class HostScene;

class ResultWriter {
public:
    explicit ResultWriter(HostScene& scene) : m_scene(scene) {}

    // One object with its subtree.
    Json ObjectToJson(const CPO_ZR* obj) const;
    static Json GraphicToJson(const CGraphicObject& graphic);
    // trace, catch, journal, notices, calls (and the line-number file when it has entries).
    static Json SinksToJson();
    // The whole result: objects, room, scene, lines, steps, results, sinks.
    Json Document(const std::vector<PlanningStep>& steps, const Json& results) const;
    // The same document written as Document(...).dump(2) would write it, one object at a time:
    // the scene is never held a second time in memory. Texts that are not UTF-8 are written with
    // replacement characters.
    void WriteDocument(std::ostream& out, const std::vector<PlanningStep>& steps,
                       const Json& results) const;
    void Summary(std::ostream& out, const Json& results) const;

private:
    // Where the document's sections go, in order: whole values, or lists of objects written one
    // by one.
    class Sections {
    public:
        virtual ~Sections() = default;
        virtual void Value(const char* key, const Json& value) = 0;
        virtual void Objects(const char* key, const std::vector<CPO_ZR*>& objects) = 0;
    };
    void DocumentTo(Sections& to, const std::vector<PlanningStep>& steps,
                    const Json& results) const;
    // An object's keys without its children.
    Json ObjectFieldsToJson(const CPO_ZR* obj) const;
    // The steps of ObjectToJson, each writing its group of keys into j.
    void WriteIdentity(const CPO_ZR* obj, Json& j) const;
    void WritePlacementAndValues(const CPO_ZR* obj, Json& j) const;
    // Whether obj's keys come back as it holds them, in their order, when read onto a new object
    // of its class: the class's own keys, then each listed one it does not hold yet. Not when a
    // recompute took one of the class's keys away or gave them in another order.
    bool KeysReadBack(const CPO_ZR* obj) const;
    void WriteContourAndTables(const CPO_ZR* obj, Json& j) const;
    void WriteLinks(const CPO_ZR* obj, Json& j) const;
    void WriteDrawing(const CPO_ZR* obj, Json& j) const;
    // Whether obj (which may be gone) is in the scene. While a document is written the scene
    // holds still, and its objects are gathered once, at the first question.
    bool InScene(const CPO_ZR* obj) const;
    // One object of the summary's tree with its subtree, appended to out.
    void SummaryObject(std::string& out, const CPO_ZR* obj, int depth) const;
    // The heading and the trees of objects.
    void SummaryTree(std::ostream& out, const char* heading,
                     const std::vector<CPO_ZR*>& objects) const;

    HostScene& m_scene;
    mutable bool m_writing = false;
    mutable std::optional<std::unordered_set<const CPO_ZR*>> m_live;
};

} // namespace host

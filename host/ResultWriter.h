// The host's output: the whole result as JSON (the planning's object schema, so a result can be
// edited and run again, plus the line containers, the step results and the sinks) and a readable
// summary (object tree with sizes, article positions with text and quantity, message keys,
// notices, step results).
#pragma once

#include "PlanningStep.h"

#include <ostream>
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
    void Summary(std::ostream& out, const Json& results) const;

private:
    void SummaryObject(std::ostream& out, const CPO_ZR* obj, int depth) const;

    HostScene& m_scene;
};

} // namespace host

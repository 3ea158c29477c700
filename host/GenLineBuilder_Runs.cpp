// The generated-line step's walk over its runs: finding each run's container state and the line
// containers in the scene.
#include "GenLineBuilder.h"

#include "HostScene.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <string>

namespace host {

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

GenLineBuilder::ContainerIndex GenLineBuilder::IndexContainers() const {
    ContainerIndex index;
    for (CPO_ZR* c : m_scene.LineContainers())
        index.emplace(c->GetInstanzIdent(), c);
    return index;
}

} // namespace host

#include "HostScene.h"

#include "HostNumbers.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"

#include <algorithm>

namespace host {

namespace {

void CollectSubtree(CPO_ZR* obj, std::vector<CPO_ZR*>& out) {
    out.push_back(obj);
    for (const auto& c : obj->GetChildren())
        if (c.obj)
            CollectSubtree(c.obj, out);
}

} // namespace

std::vector<CPO_ZR*> HostScene::Subtree(CPO_ZR* obj) {
    std::vector<CPO_ZR*> out;
    CollectSubtree(obj, out);
    return out;
}

HostScene::HostScene() = default;

HostScene::~HostScene() {
    // Pending removals point into the tree that goes now.
    platform::PendingVzDeletes().clear();
    m_mc.Clear();
    if (GetZrMc() == &m_mc) {
        _SetZrMc(nullptr);
        CPO_ZR::_SetZrMcIntern(nullptr);
    }
}

void HostScene::RegisterWithPlatform() {
    _SetZrMc(&m_mc);
    CPO_ZR::_SetZrMcIntern(&m_mc);
}

bool HostScene::SetName(const CPO_ZR* obj, const std::string& name) {
    auto it = m_nameToGuid.find(name);
    if (it != m_nameToGuid.end() && it->second != obj->GetGUID())
        return false;
    m_nameToGuid[name] = obj->GetGUID();
    m_guidToName[obj->GetGUID()] = name;
    return true;
}

std::string HostScene::NameOf(const CPO_ZR* obj) const {
    auto it = m_guidToName.find(obj->GetGUID());
    return it == m_guidToName.end() ? std::string() : it->second;
}

CPO_ZR* HostScene::FindByRef(const std::string& ref) const {
    auto it = m_nameToGuid.find(ref);
    CPO_ZR* obj = platform::FindObjectByGuid(it != m_nameToGuid.end() ? it->second : ref);
    return obj && Contains(obj) ? obj : nullptr;
}

std::string HostScene::Ref(const CPO_ZR* obj) const {
    std::string name = NameOf(obj);
    return name.empty() ? obj->GetGUID() : name;
}

std::vector<CPO_ZR*> HostScene::PlanningObjects() const {
    return TopLevelWhere([this](const CPO_ZR* o) { return !IsWall(o) && !IsLineContainer(o); });
}

std::vector<CPO_ZR*> HostScene::Walls() const {
    return TopLevelWhere([this](const CPO_ZR* o) { return IsWall(o); });
}

std::vector<CPO_ZR*> HostScene::LineContainers() const {
    return TopLevelWhere([this](const CPO_ZR* o) { return IsLineContainer(o); });
}

bool HostScene::Contains(const CPO_ZR* obj) const {
    if (!obj)
        return false;
    // obj may already be destroyed: compare pointers top-down, never dereference obj.
    for (CPO_ZR* top : m_mc.GetTopLevel()) {
        std::vector<CPO_ZR*> stack{top};
        while (!stack.empty()) {
            CPO_ZR* o = stack.back();
            stack.pop_back();
            if (o == obj)
                return true;
            for (const auto& c : o->GetChildren())
                if (c.obj)
                    stack.push_back(c.obj);
        }
    }
    return false;
}

std::vector<CPO_ZR*> HostScene::AllObjects() const {
    std::vector<CPO_ZR*> out;
    for (CPO_ZR* top : m_mc.GetTopLevel())
        CollectSubtree(top, out);
    return out;
}

std::vector<CPO_ZR*> HostScene::ObjectsOutsideLineContainers() const {
    std::vector<CPO_ZR*> out;
    ForEachOutsideLineContainers([&out](CPO_ZR* o) { out.push_back(o); });
    return out;
}

void HostScene::DestroyTopLevel(CPO_ZR* obj) {
    if (m_mc.RemoveTopLevel(obj))
        platform::DestroyObject(obj);
}

bool HostScene::RegisterRangeIn(CPO_ZR* obj, const std::string& id) {
    return m_mc.RangeInRegister(obj, id, RANGEIN_ZR_TOLERANZ, RANGEIN_ZR_TOLERANZ);
}

std::vector<std::string> HostScene::RangeInsOf(const CPO_ZR* obj) const {
    return m_mc.RangeInListIdsOf(obj);
}

void HostScene::LinkFittingMaster(const CPO_ZR* insert, const CPO_ZR* master) {
    m_mc.LinkFittingMaster(insert, master);
}

const CPO_ZR* HostScene::FittingMasterOf(const CPO_ZR* insert) const {
    return m_mc.FittingMasterLinkOf(insert).value_or(nullptr);
}

long HostScene::ClassOfType(const std::string& typeText) {
    if (!m_typesLearned && m_mc.HasFactory()) {
        m_typesLearned = true;
        for (long id = LIBRARY_CLASSID_FIRST; id <= LIBRARY_CLASSID_LAST; ++id) {
            CPO_ZR* probe = m_mc.CreateLibraryObject(id);
            if (!probe)
                continue;
            if (!probe->GetTypeText().empty())
                m_typeToClass.emplace(probe->GetTypeText(), probe->GetClassId());
            platform::DestroyObject(probe);
        }
    }
    auto it = m_typeToClass.find(typeText);
    return it == m_typeToClass.end() ? 0 : it->second;
}

} // namespace host

#include "HostScene.h"

#include "HostNumbers.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"

#include <algorithm>
#include <unordered_map>

namespace host {

namespace {

// Children of one parent found by a scan up to this many; more are indexed once per call.
constexpr size_t SCAN_CHILDREN = 32;
constexpr size_t NOT_AMONG = static_cast<size_t>(-1);

void CollectSubtree(CPO_ZR* obj, std::vector<CPO_ZR*>& out) {
    out.push_back(obj);
    for (const auto& c : obj->GetChildren())
        if (c.obj)
            CollectSubtree(c.obj, out);
}

} // namespace

bool HostScene::IsAbove(const CPO_ZR* above, const CPO_ZR* obj) {
    for (const CPO_ZR* o = obj->GetParentLO(); o; o = o->GetParentLO())
        if (o == above)
            return true;
    return false;
}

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
    return InScene(obj) ? obj : nullptr;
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

bool HostScene::InScene(const CPO_ZR* obj) const {
    // A parent holds each of its children (a child leaves its parent's list as its parent link
    // goes): the path up ends at a top-level object exactly when the walk down reaches obj.
    for (const CPO_ZR* o = obj; o; o = o->GetParentLO())
        if (m_mc.IsTopLevel(o))
            return true;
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

const HostScene::TopLevelPlaces& HostScene::PlacesOfTopLevel() const {
    const std::vector<CPO_ZR*>& list = m_mc.GetTopLevel();
    TopLevelPlaces& kept = m_topLevelPlaces;
    if (list != kept.list || m_containerMarks != kept.containerMarks) {
        kept.list = list;
        kept.containerMarks = m_containerMarks;
        kept.place.clear();
        kept.container.assign(list.size(), false);
        for (size_t i = 0; i < list.size(); ++i) {
            kept.place.emplace(list[i], i);
            kept.container[i] = IsLineContainer(list[i]);
        }
    }
    return kept;
}

std::vector<CPO_ZR*>
HostScene::OutsideLineContainersInOrder(const std::vector<CPO_ZR*>& objs) const {
    // Pre-order with children in slot order is the order of the paths from the top level: the
    // top-level object's place, then the place among its parent's children at each level below.
    struct Placed {
        CPO_ZR* obj;
        size_t top;      // its top-level object's place
        size_t from, to; // its places below that in paths
    };
    std::vector<Placed> placed;
    placed.reserve(objs.size());
    std::vector<size_t> paths;
    const TopLevelPlaces& top = PlacesOfTopLevel();
    // Parents with many children: their children's places are read once, not per child.
    std::unordered_map<const CPO_ZR*, std::unordered_map<const CPO_ZR*, size_t>> crowded;
    auto placeAmong = [&crowded](const CPO_ZR* parent, const CPO_ZR* child) {
        const auto& children = parent->GetChildren();
        if (children.size() <= SCAN_CHILDREN) {
            for (size_t k = 0; k < children.size(); ++k)
                if (children[k].obj == child)
                    return k;
            return NOT_AMONG;
        }
        auto [it, added] = crowded.try_emplace(parent);
        if (added)
            for (size_t k = 0; k < children.size(); ++k)
                if (children[k].obj)
                    it->second.emplace(children[k].obj, k);
        auto found = it->second.find(child);
        return found == it->second.end() ? NOT_AMONG : found->second;
    };
    // The objects mostly come in scene order: the top-level object of one is mostly that of the
    // one before or the next one, found in the list without a lookup.
    size_t lastTop = 0;
    auto placeOfTop = [&top, &lastTop](const CPO_ZR* o) {
        for (size_t p = lastTop; p < lastTop + 2 && p < top.list.size(); ++p)
            if (top.list[p] == o)
                return lastTop = p;
        auto it = top.place.find(o);
        return it == top.place.end() ? NOT_AMONG : (lastTop = it->second);
    };
    std::vector<size_t> up; // places from obj up to below its top-level object
    for (CPO_ZR* obj : objs) {
        up.clear();
        const CPO_ZR* o = obj;
        bool linked = true;
        for (; linked && o->GetParentLO(); o = o->GetParentLO()) {
            up.push_back(placeAmong(o->GetParentLO(), o));
            linked = up.back() != NOT_AMONG;
        }
        if (!linked)
            continue; // not among its parent's children: no walk reaches it
        const size_t root = placeOfTop(o);
        if (root == NOT_AMONG || top.container[root])
            continue; // outside the scene, or in a line container
        Placed p{obj, root, paths.size(), 0};
        paths.insert(paths.end(), up.rbegin(), up.rend());
        p.to = paths.size();
        placed.push_back(p);
    }
    auto before = [&paths](const Placed& x, const Placed& y) {
        if (x.top != y.top)
            return x.top < y.top;
        return std::lexicographical_compare(paths.begin() + x.from, paths.begin() + x.to,
                                            paths.begin() + y.from, paths.begin() + y.to);
    };
    // The objects often come in scene order already.
    if (!std::is_sorted(placed.begin(), placed.end(), before))
        std::sort(placed.begin(), placed.end(), before);
    std::vector<CPO_ZR*> out;
    out.reserve(placed.size());
    for (const Placed& p : placed)
        out.push_back(p.obj);
    return out;
}

std::vector<CPO_ZR*> HostScene::TakeReadLineContainers() {
    if (m_readContainers.empty())
        return {};
    const std::unordered_set<long> read(m_readContainers.begin(), m_readContainers.end());
    m_readContainers.clear();
    return TopLevelWhere(
        [&read](const CPO_ZR* o) { return read.count(o->GetInstanzIdent()) != 0; });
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

std::optional<const CPO_ZR*> HostScene::FittingMasterOf(const CPO_ZR* insert) const {
    return m_mc.FittingMasterLinkOf(insert);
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

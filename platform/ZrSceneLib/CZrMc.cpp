/*
 * Implements the scene controller's core: a process-wide registration pointer, ownership of
 * top-level objects, child creation, GUID-keyed fitting-master links and drop state, and a log of
 * dialog calls. Top-level objects are kept twice, in a vector for creation order and in a set for
 * fast membership; both change together. A child comes either as a generic platform object or from
 * the host's factory, which must be installed with SetCreateInstanceHook first. Links and drop
 * state store GUIDs and look objects up on each read, so a destroyed object reads as null. Clear
 * destroys the owned objects and drops every state that refers to them.
 */
#include "ZrSceneLib/CZrMc.h"

#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrProbeIndex.h"

#include <algorithm>
#include <cctype>

namespace {
CZrMc* g_mc = nullptr;

bool IEquals(const std::string& a, const std::string& b) {
    // Sizes are compared first; each char goes through unsigned char because std::tolower is
    // undefined for negative values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

void _SetZrMc(CZrMc* mc) {
    g_mc = mc;
    ZR_REC("_SetZrMc", "", mc ? "controller" : "null");
}

CZrMc* GetZrMc() { return g_mc; }

CZrMc::CZrMc() = default;

CZrMc::~CZrMc() { Clear(); }

void CZrMc::Clear() {
    // The list is moved out and the members emptied before any object is destroyed, so the
    // controller already reports an empty scene while the destroy loop runs.
    auto top = std::move(m_topLevel);
    // A moved-from vector is valid but unspecified, so it is emptied explicitly.
    m_topLevel.clear();
    m_topLevelSet.clear();
    for (auto* o : top)
        platform::DestroyObject(o);
    ClearDropState();
    m_dialogCalls.clear();
    // Registrations and the current roof refer to objects that are gone now.
    m_hasCurrentRoof = false;
    m_rangeInLists.clear();
    m_rangeInIds.clear();
    m_lineStyles.clear();
    m_fittingMasters.clear();
}

void CZrMc::LinkFittingMaster(const CPO_ZR* insert, const CPO_ZR* master) {
    if (insert)
        m_fittingMasters[insert->GetGUID()] = master ? master->GetGUID() : std::string();
}

std::optional<CPO_ZR*> CZrMc::FittingMasterLinkOf(const CPO_ZR* insert) const {
    if (!insert || m_fittingMasters.empty())
        return std::nullopt;
    auto it = m_fittingMasters.find(insert->GetGUID());
    if (it == m_fittingMasters.end())
        return std::nullopt;
    // Null for a link to no master and for a master removed or destroyed since.
    return platform::FindObjectByGuid(it->second);
}

void CZrMc::AddTopLevel(CPO_ZR* obj) {
    // The set's insert reports false for a duplicate, so adding an object twice keeps one entry
    // and touches and journals it only once.
    if (obj && m_topLevelSet.insert(obj).second) {
        m_topLevel.push_back(obj);
        CPO_ZR::TouchGeometry(obj);
        platform::JournalTopLevelChange(obj, true);
    }
}

CPO_ZR* CZrMc::RemoveTopLevel(CPO_ZR* obj) {
    if (!m_topLevelSet.erase(obj))
        return nullptr;
    // The set and the vector hold the same objects, so this find always succeeds once the set
    // erase has.
    m_topLevel.erase(std::find(m_topLevel.begin(), m_topLevel.end(), obj));
    CPO_ZR::TouchGeometry(obj);
    platform::JournalTopLevelChange(obj, false);
    return obj;
}

void CZrMc::SetCreateInstanceHook(platform::CreateInstanceFn create,
                                  platform::DeleteInstanceFn del) {
    m_create = create;
    m_delete = del;
}

CPO_ZR* CZrMc::CreateLibraryObject(long classId) {
    if (!m_create)
        return nullptr;
    CPO_ZR* obj = nullptr;
    long r = m_create(&obj, 0, classId);
    // Only a return of 1 with a non-null object counts as created.
    if (r != 1 || !obj)
        return nullptr;
    // Each factory-made object carries the delete hook that was installed with its factory.
    obj->SetDeleter(m_delete);
    platform::NoteNewObjectKeys(obj);
    return obj;
}

CPO_ZR* CZrMc::CreateGenericObject(long classId, bool planningObject) {
    CPO_ZR* obj = planningObject ? static_cast<CPO_ZR*>(new CPO_GENERIC_MASTERPO(classId))
                                 : static_cast<CPO_ZR*>(new CPO_GENERIC(classId));
    return obj;
}

CPO_ZR* CZrMc::CreateOrGetChildLO(long main, long index, CPO_ZR* parent, long classId,
                                  const char* name, void*) {
    CPO_ZR* child = GetOrCreateChild(main, index, parent, classId, name);
    if (child)
        child->NoteAskedFor();
    return child;
}

CPO_ZR* CZrMc::HostCreateOrGetChildLO(long main, long index, CPO_ZR* parent, long classId,
                                      const char* name) {
    return GetOrCreateChild(main, index, parent, classId, name);
}

CPO_ZR* CZrMc::GetOrCreateChild(long main, long index, CPO_ZR* parent, long classId,
                                const char* name) {
    std::string nm = name ? name : "";
    auto& hooks = platform::TestHooks::Get();
    auto record = [&](CPO_ZR* r) {
        ZR_REC("CZrMc::CreateOrGetChildLO", r ? r->I(false) : "null",
               parent ? parent->I(false) : "null", Zr2String(main), Zr2String(index),
               Zr2String(classId), nm);
        return r;
    };
    if (!parent)
        return record(nullptr);
    if (hooks.IsNullChild(parent, main, index, classId, nm))
        return record(nullptr);

    CPO_ZR* existing = parent->CheckIfChildIsBorn(main, index);
    // A child already at the slot is reused only if it has the asked class and is not removed;
    // otherwise a new one is made.
    if (existing && existing->GetClassId() == classId && !existing->IsRemoved())
        return record(existing);

    CPO_ZR* created = nullptr;
    // An empty name, or NAME_ZR_GLOBAL in any letter case, gives a generic object and never calls
    // the factory.
    if (IEquals(nm, NAME_ZR_GLOBAL) || nm.empty()) {
        created = CreateGenericObject(classId, false);
    } else {
        created = CreateLibraryObject(classId);
        if (!created)
            return record(nullptr);
    }
    // A child of another class at the slot is replaced by AddLO.
    CPO_ZR* attached = parent->AddLO(created, main, index);
    if (!attached) {
        // A created object that could not be attached is destroyed here, since nothing else owns
        // it.
        platform::DestroyObject(created);
        return record(nullptr);
    }
    return record(attached);
}

CPO_ZR* CZrMc::SearchLObyGuid(const std::string& guid, long) {
    CPO_ZR* r = platform::FindObjectByGuid(guid);
    ZR_REC("CZrMc::SearchLObyGuid", r ? r->I(false) : "null", guid);
    return r;
}

void CZrMc::HostRecompute(CPO_ZR* obj) {
    if (m_recompute && obj)
        m_recompute(obj);
}

CPO_ZR* CZrMc::PointerGetScenePointer() {
    // Made on first use with class id 0 and owned by the controller.
    if (!m_sceneObject)
        m_sceneObject = std::make_unique<CPO_GENERIC>(0);
    return m_sceneObject.get();
}

bool CZrMc::IsDeveloperSwitchOn() const { return platform::TestHooks::Get().developerSwitch; }

bool CZrMc::ShowDialog(long mode) {
    std::string page = GetVarGlobalTemp()->GetStringLocalTemp(1000, "");
    // Every call is logged with its mode and page, and always answers true.
    m_dialogCalls.emplace_back(mode, page);
    ZR_REC("CZrMc::ShowDialog", "true", Zr2String(mode), page);
    return true;
}

void CZrMc::SetDropState(CPO_ZR* dropped, CPO_ZR* hit, const CZrPoint& pickLocal) {
    m_droppedGuid = dropped ? dropped->GetGUID() : std::string();
    m_dropHitGuid = hit ? hit->GetGUID() : std::string();
    m_pickLocal = pickLocal;
}

void CZrMc::ClearDropState() {
    m_droppedGuid.clear();
    m_dropHitGuid.clear();
    m_pickLocal = CZrPoint();
}

CPO_ZR* CZrMc::GetDropHit() const { return platform::FindObjectByGuid(m_dropHitGuid); }

bool CZrMc::IsLOinDropInBuffer(CPO_ZR* obj) const {
    if (m_droppedGuid.empty() || !obj)
        return false;
    const CPO_ZR* dropped = platform::FindObjectByGuid(m_droppedGuid);
    // The walk goes up from obj, so obj counts when it is the dropped object or any descendant of
    // it. If the dropped object is gone, the loop never runs.
    for (CPO_ZR* o = obj; o && dropped; o = o->GetParentLO())
        if (o == dropped)
            return true;
    return false;
}

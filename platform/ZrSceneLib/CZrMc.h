// The scene controller: creates and finds children by key pair, finds objects by GUID, answers
// spatial queries, holds the room, the scene object, the drop state and the host's factory hook.
#pragma once

#include "ZrSceneLib/CPO_ZR.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CRangeInList;
class CSearchLODistanceList;

namespace platform {
// One roof of the room as the planning gives it: type, low-point bits, the four lengths, the
// four values, and the region (world box) it covers.
struct RoofRecord {
    long type = 0;
    long low = 0;
    double l[4] = {0, 0, 0, 0};
    double values[4] = {0, 0, 0, 0};
    double min[3] = {0, 0, 0};
    double max[3] = {0, 0, 0};
};

// The plug-in's factory as the host installs it: CreateInstanceLO and DeleteInstanceLO.
using CreateInstanceFn = long (*)(CPO_ZR** out, long second, long classId);
using DeleteInstanceFn = void (*)(CPO_ZR* obj);
} // namespace platform

class CZrMc {
public:
    CZrMc();
    ~CZrMc();
    CZrMc(const CZrMc&) = delete;
    CZrMc& operator=(const CZrMc&) = delete;

    // The child at (main, index) under parent, created when absent; null when it cannot be had.
    // A class asked under a manufacturer name goes through the plug-in's factory; "_global"
    // children are generic platform objects that carry their class id as a key.
    CPO_ZR* CreateOrGetChildLO(long main, long index, CPO_ZR* parent, long classId,
                               const char* name, void* featureManager);
    CPO_ZR* SearchLObyGuid(const std::string& guid, long);

    // ---- the scene (ours): top-level objects are owned by the controller.
    void AddTopLevel(CPO_ZR* obj);
    // Detaches a top-level object without destroying it; returns it or null.
    CPO_ZR* RemoveTopLevel(CPO_ZR* obj);
    const std::vector<CPO_ZR*>& GetTopLevel() const { return m_topLevel; }
    void Clear();
    // Creates an object of a library class through the factory hook (null when unknown).
    CPO_ZR* CreateLibraryObject(long classId);
    // A generic platform object of that class id (a planning object when flagged).
    static CPO_ZR* CreateGenericObject(long classId, bool planningObject);

    // ---- host recompute hook: HSRun(0) and the post-drop recompute go through it.
    void SetRecomputeHook(std::function<void(CPO_ZR*)> fn) { m_recompute = std::move(fn); }
    void HostRecompute(CPO_ZR* obj);

    // ---- factory hook installed by the host
    void SetCreateInstanceHook(platform::CreateInstanceFn create, platform::DeleteInstanceFn del);
    bool HasFactory() const { return m_create != nullptr; }
    platform::DeleteInstanceFn GetDeleteHook() const { return m_delete; }

    // ---- the scene object (string 35001 = language)
    CPO_ZR* PointerGetScenePointer();

    // ---- developer switch and dialog slots
    bool IsDeveloperSwitchOn() const;
    bool ShowDialog(long mode);
    const std::vector<std::pair<long, std::string>>& GetDialogCalls() const {
        return m_dialogCalls;
    }

    // ---- probes (touch and contact queries)

    // ---- room and sloped ceilings
    void SetRoofs(std::vector<platform::RoofRecord> roofs) { m_roofs = std::move(roofs); }
    const std::vector<platform::RoofRecord>& GetRoofs() const { return m_roofs; }

    // ---- range-in lists, line styles

    // ---- drop state (set by the host during a drop)
    void SetDropState(CPO_ZR* dropped, CPO_ZR* hit, const CZrPoint& pickLocal);
    void ClearDropState();
    CPO_ZR* GetDropHit() const { return m_dropHit; }
    CZrPoint PickGetPickPointLocal() const { return m_pickLocal; }
    bool IsLOinDropInBuffer(CPO_ZR* obj) const;

private:
    std::vector<CPO_ZR*> m_topLevel;
    std::function<void(CPO_ZR*)> m_recompute;
    platform::CreateInstanceFn m_create = nullptr;
    platform::DeleteInstanceFn m_delete = nullptr;
    std::unique_ptr<CPO_ZR> m_sceneObject;
    std::vector<std::pair<long, std::string>> m_dialogCalls;
    CPO_ZR* m_dropped = nullptr;
    CPO_ZR* m_dropHit = nullptr;
    CZrPoint m_pickLocal;
    // ---- probe state

    // ---- room state
    std::vector<platform::RoofRecord> m_roofs;

    // ---- range-in state
};

// Registration of the controller: the free function stores the pointer (also null).
void _SetZrMc(CZrMc* mc);
CZrMc* GetZrMc();

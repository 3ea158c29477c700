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
    // The roof test: p1, p2, p3 are transformed to world with m and span the rectangle p1, p2,
    // p3 (fourth corner p2 + p3 - p1). It hits the first roof (file order) whose region, grown
    // by d on every side when d > 0, contains a corner of the rectangle (1e-6 mm); that roof
    // becomes current, a miss clears the current roof. Recorded with the world points and d.
    // Scripted answers (tests) override the room: the call has no object, so a per-object
    // script applies when its object's world matrix equals m (the library passes the caller's
    // placement matrix); where several scripted objects share that placement, the one the host
    // is running (CPikrel::GetLastRunInstanceIdent) wins, else the first created. Without a
    // matching per-object script the script for all objects applies.
    bool RoofWithRoofIntersection(double p1[3], double p2[3], double p3[3], double m[4][4],
                                  double d, long, long, long, bool);
    // The current roof's type, low-point bits (1, 2, 4, 8) and lengths; 0 without one.
    long RoofGetRoofType(long) const;
    long RoofGetRoofLowPointType(long) const;
    double RoofGetRoof_l1() const;
    double RoofGetRoof_l2() const;
    double RoofGetRoof_l3() const;
    double RoofGetRoof_l4() const;
    // (ours) the roof test on world points for a caller object (null: none): the caller's
    // scripted answer, else the script for all, else the room. Records op with the caller, the
    // world points and d.
    bool RoofTestWorld(const char* op, const CPO_ZR* caller, const double w1[3], const double w2[3],
                       const double w3[3], double d);
    // (ours) the current roof, null without one.
    const platform::RoofRecord* GetCurrentRoof() const {
        return m_hasCurrentRoof ? &m_currentRoof : nullptr;
    }

    // ---- range-in lists, line styles
    // The range-in list of that id; null when none was registered.
    CRangeInList* GetRangeInList(const std::string& name);
    // Range-in registration slot: keeps id (and the feature name) per head-data GUID; recorded.
    // True when kept (an empty GUID is refused).
    bool RangeInSetId(const std::string& headGuid, const std::string& featureName,
                      const std::string& id);
    // A stable handle per line-style name: 1, 2, ... in first-use order; recorded.
    long LineStyleGetLineStyleByName(const std::string& name, const char* scope);
    // (ours) registers obj's GUID in range-in list id (created when absent) with the
    // tolerances; the row tools and the host (saved range-in ids of a planning, with
    // RANGEIN_ZR_TOLERANZ) use it. False for a null object or an empty id.
    bool RangeInRegister(CPO_ZR* obj, const std::string& id, double tolX, double tolY);
    // (ours) the id kept by RangeInSetId for a head-data GUID, "" when none.
    std::string RangeInGetId(const std::string& headGuid) const;
    // (ours) ids of the range-in lists obj is registered in, sorted (host output).
    std::vector<std::string> RangeInListIdsOf(const CPO_ZR* obj) const;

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
    platform::RoofRecord m_currentRoof;
    bool m_hasCurrentRoof = false;

    // ---- range-in state
    // shared_ptr: the controller's destructor is compiled without the list's definition.
    std::map<std::string, std::shared_ptr<CRangeInList>> m_rangeInLists;
    std::map<std::string, std::pair<std::string, std::string>> m_rangeInIds; // guid -> (fn, id)
    std::map<std::string, long> m_lineStyles;
};

// Registration of the controller: the free function stores the pointer (also null).
void _SetZrMc(CZrMc* mc);
CZrMc* GetZrMc();

// The scene controller: creates and finds children by key pair, finds objects by GUID, answers
// spatial queries, holds the room, the scene object, the drop state and the host's factory hook.
#pragma once

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class CRangeInList;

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

// The company data path until the host sets its own (its option's default too).
inline constexpr char kDefaultCompanyDataPath[] = "companydata";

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
    // The library's call: the child returned is made and asked for in the recompute under way
    // (its superfluous mark is cleared), whoever asks.
    CPO_ZR* CreateOrGetChildLO(long main, long index, CPO_ZR* parent, long classId,
                               const char* name, void* featureManager);
    CPO_ZR* SearchLObyGuid(const std::string& guid, long);

    // ---- the scene (ours): top-level objects are owned by the controller.
    const std::vector<CPO_ZR*>& GetTopLevel() const { return m_topLevel; }
    bool IsTopLevel(const CPO_ZR* obj) const { return m_topLevelSet.count(obj) != 0; }
    // A generic platform object of that class id (a planning object when flagged).
    static CPO_ZR* CreateGenericObject(long classId, bool planningObject);

    // ---- host recompute hook (installed by the host): HSRun(0) and the post-drop recompute go
    // through it.
    void HostRecompute(CPO_ZR* obj);

    // ---- factory hook installed by the host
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
    // Candidates per filter key: FILTER_ZR_PLANUNGSOBJEKTE (10) = planning objects by their box
    // 0..DX, 0..DY, 0..DZ under their world placement (walls excepted); FILTER_ZR_WAENDE (20) =
    // walls (class 90013) by their box; any other key = the contact boxes registered under that
    // key with MakeContactpolyQuader11. An empty filter behaves as 10. Line containers (class
    // 30050) are never candidates. The probing object, its descendants and its ancestors are
    // never found, nor are removed objects. Boxes are oriented: each probe works in the box's own
    // frame, so any rotation is exact. The filter persists until changed.

    // Sets the filter to the keys up to the first 0 (or the last argument when no 0 ends the
    // list: the keys are read as typed arguments, never past the call).
    template <class... K> void TouchInfoSetFilter(long k1, K... more) {
        const long keys[] = {k1, static_cast<long>(more)...};
        TouchInfoSetFilterList(keys, 1 + sizeof...(more));
    }
    // (ours) the same over a list.
    void TouchInfoSetFilterList(const long* keys, std::size_t n);
    void TouchInfoFilterReset();
    // Appends one key (0 is no key and is ignored).
    void TouchInfoFilterAddFilter(long key);
    // (ours) the current filter, for tests.
    const std::vector<long>& TouchInfoGetFilter() const { return m_touchFilter; }

    // Ray from start along dir (both in obj's coordinates; obj null: world). The direction is
    // normalised; a zero direction hits nothing. The nearest box met at 0 <= t <= maxLen wins
    // (1e-6 mm tolerance on the faces); a ray starting inside a box or on its face meets it at
    // t = 0, so a length of 0 finds only boxes at the start point. Equal distances: a box the ray
    // goes into before one it only grazes, then the earlier-made object. On a hit, maxLen := t
    // and hit := the world hit point; no hit: null, maxLen and hit unchanged.
    CPO_ZR* TouchInfoGetIntersectionLineWithPoly(CPO_ZR* obj, const double start[3],
                                                 const double dir[3], double hit[3], double& maxLen,
                                                 long, const char*);
    // The rectangle p1 + s(p2-p1) + t(p3-p1), s, t in [0, 1], in obj's coordinates (obj null:
    // world). Counts the candidates whose box comes within 1.0 mm of the rectangle's plane and,
    // there, overlaps the rectangle by more than 0.1 mm in both in-plane directions (along the
    // first edge and across it). The contacts are kept, ordered along the first edge, for
    // TouchInfoGetRectangleContactdata and ContactInfoWholeFace until the next rectangle query.
    // The mode is recorded only.
    long TouchInfoGetRectangleInfo(CPO_ZR* obj, const double p1[3], const double p2[3],
                                   const double p3[3], long mode, void*, const char*);
    // The i-th contact of the last rectangle query, or null (out of range, or the object is
    // gone). The polyline is emptied and the other outputs are set to 0.
    CPO_ZR* TouchInfoGetRectangleContactdata(long i, CPolyline* poly, long& l, double& a, double& b,
                                             double& c, double& d);
    // (ours) the work of CClPolygonHelper::ContactInfoWholeFace: true when n > 0 and the first n
    // contacts of the last rectangle query cover the rectangle p1, p2, p3 (object points of that
    // query's object). Each contact counts with the part of its boxes within 1.0 mm of the
    // rectangle's plane, projected onto it; gaps and shortfalls up to 0.5 mm count as covered.
    bool TouchInfoContactsCoverFace(long n, const double p1[3], const double p2[3],
                                    const double p3[3]);
    // World points: the rectangle p5, p6, p8 extruded by height along (p6-p5) x (p8-p5).
    // Clears the table and writes, in column 0 from row 0 in the order the objects were made,
    // the GUIDs of the candidates whose box shares a positive volume with it (self, its
    // descendants and its ancestors excepted); returns their number. A null table only counts.
    long TouchGetVolumeInfo(const double p5[3], const double p6[3], const double p8[3],
                            double height, long, CQsStringDataTable* table, CPO_ZR* self, double,
                            const char*, bool);
    // (ours, for tests and benchmarks) how often the probe index was built whole, and how
    // often it followed changes piece by piece.
    unsigned long TouchInfoIndexBuildCount();
    unsigned long TouchInfoIndexUpdateCount();

    // ---- room and sloped ceilings (the roofs are set by the host)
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
    // The dropped object and the one it hit are held by GUID and looked up on every read, as
    // either may be removed or destroyed while the drop's recompute runs: one gone is no longer
    // the hit (null) nor in the drop-in buffer.
    CPO_ZR* GetDropHit() const;
    CZrPoint PickGetPickPointLocal() const { return m_pickLocal; }
    bool IsLOinDropInBuffer(CPO_ZR* obj) const;

    // (ours: accessor) the controller's distance list; the library only resets it.
    CSearchLODistanceList& GetSearchLODistanceList() { return m_distanceList; }

    // ---- host state (ours): set by the host, read by the tools
    // The company data path CZrEnviromentInfo::PathCompanyDataGet answers.
    const std::string& GetPathCompanyData() const { return m_companyDataPath; }
    // The planning's fitting-master links (insert -> master, null allowed), read by
    // ClTools::GetFittingMasterInsertPointer; Clear drops them with the scene.
    // A link is held by the two objects' GUIDs, and the master is looked up on every read: a
    // link never outlives its ends. An insert destroyed takes its link with it (no later object
    // has its GUID); a master removed or destroyed leaves the insert linked to no master.
    // The master linked to insert (null when it has none or it is gone); nullopt when insert
    // has no link.
    std::optional<CPO_ZR*> FittingMasterLinkOf(const CPO_ZR* insert) const;

protected:
    // ---- host side: the operations only the host may call. CZrMcHost (ZrSceneLib/CZrMcHost.h)
    // makes them public and says what each does; the plug-in sees the controller only as CZrMc.
    CPO_ZR* HostCreateOrGetChildLO(long main, long index, CPO_ZR* parent, long classId,
                                   const char* name);
    void AddTopLevel(CPO_ZR* obj);
    CPO_ZR* RemoveTopLevel(CPO_ZR* obj);
    void Clear();
    CPO_ZR* CreateLibraryObject(long classId);
    void SetRecomputeHook(std::function<void(CPO_ZR*)> fn) { m_recompute = std::move(fn); }
    void SetCreateInstanceHook(platform::CreateInstanceFn create, platform::DeleteInstanceFn del);
    bool HasFactory() const { return m_create != nullptr; }
    void SetRoofs(std::vector<platform::RoofRecord> roofs) { m_roofs = std::move(roofs); }
    void SetDropState(CPO_ZR* dropped, CPO_ZR* hit, const CZrPoint& pickLocal);
    void ClearDropState();
    void SetPathCompanyData(std::string path) { m_companyDataPath = std::move(path); }
    void LinkFittingMaster(const CPO_ZR* insert, const CPO_ZR* master);

private:
    CPO_ZR* GetOrCreateChild(long main, long index, CPO_ZR* parent, long classId, const char* name);

    std::vector<CPO_ZR*> m_topLevel;
    // The same objects as a set: a planning may place many thousands, each asking whether it
    // stands at the top level already.
    std::unordered_set<const CPO_ZR*> m_topLevelSet;
    std::function<void(CPO_ZR*)> m_recompute;
    platform::CreateInstanceFn m_create = nullptr;
    platform::DeleteInstanceFn m_delete = nullptr;
    std::unique_ptr<CPO_ZR> m_sceneObject;
    std::vector<std::pair<long, std::string>> m_dialogCalls;
    std::string m_droppedGuid; // "": no drop under way
    std::string m_dropHitGuid; // "": no hit
    CZrPoint m_pickLocal;
    // ---- probe state
    struct ProbeState;
    ProbeState& Probes();
    bool TouchFilterWants(long tag) const;
    std::vector<long> m_touchFilter;
    std::shared_ptr<ProbeState> m_probes;

    // ---- room state
    std::vector<platform::RoofRecord> m_roofs;
    platform::RoofRecord m_currentRoof;
    bool m_hasCurrentRoof = false;

    // ---- range-in state
    // shared_ptr: the controller's destructor is compiled without the list's definition.
    std::map<std::string, std::shared_ptr<CRangeInList>> m_rangeInLists;
    std::map<std::string, std::pair<std::string, std::string>> m_rangeInIds; // guid -> (fn, id)
    std::map<std::string, long> m_lineStyles;
    CSearchLODistanceList m_distanceList;

    // ---- host state
    std::string m_companyDataPath = platform::kDefaultCompanyDataPath;
    std::map<std::string, std::string> m_fittingMasters; // insert GUID -> master GUID ("": none)
};

// Registration of the controller: the free function stores the pointer (also null).
void _SetZrMc(CZrMc* mc);
CZrMc* GetZrMc();

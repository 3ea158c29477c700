// The controller's room (sloped ceilings and the current roof), range-in lists and line styles.
#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/CRangeInList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Faces of a roof region count as inside within this distance (mm).
constexpr double kRegionEpsilon = 1e-6;
// Matrices compare equal within this tolerance (scripted roofs by placement).
constexpr double kMatrixEpsilon = 1e-6;

// Formats a point as "x,y,z" for the call record.
std::string PointText(const double p[3]) {
    return Zr2String(p[0]) + "," + Zr2String(p[1]) + "," + Zr2String(p[2]);
}

// A point is inside when each coordinate lies in [min - grow, max + grow], widened by
// kRegionEpsilon; with min 0, max 100 and grow 5, any value from -5 to 105 passes.
bool RegionContains(const platform::RoofRecord& roof, double grow, const double p[3]) {
    for (int i = 0; i < 3; ++i)
        if (p[i] < roof.min[i] - grow - kRegionEpsilon ||
            p[i] > roof.max[i] + grow + kRegionEpsilon)
            return false;
    return true;
}

// Copies only the roof type, the low point type, the four lengths and the four values; every other
// RoofRecord field keeps its default.
platform::RoofRecord FromScript(const platform::ScriptedRoof& s) {
    platform::RoofRecord r;
    r.type = s.type;
    r.low = s.low;
    for (int i = 0; i < 4; ++i) {
        r.l[i] = s.l[i];
        r.values[i] = s.values[i];
    }
    return r;
}

// Compares the matrices element by element, so a single entry off by more than kMatrixEpsilon
// makes them differ.
bool SameMatrix(const double a[4][4], const double b[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(a[r][c] - b[r][c]) > kMatrixEpsilon)
                return false;
    return true;
}

// The scripted object standing at placement m (see RoofWithRoofIntersection), or null.
const CPO_ZR* ScriptedObjectAt(const double m[4][4]) {
    // Among the objects at this placement, the one whose instance id is the last run instance wins
    // at once; failing that, the lowest instance id wins, so the result does not depend on map
    // order.
    const CPO_ZR* best = nullptr;
    const long running = GetPikrel()->GetLastRunInstanceIdent();
    for (const auto& [obj, script] : platform::TestHooks::Get().scriptedRoofs) {
        if (!obj)
            continue;
        double w[4][4];
        obj->GetMatrixWorld(w);
        if (!SameMatrix(w, m))
            continue;
        if (obj->GetInstanzIdent() == running)
            return obj;
        if (!best || obj->GetInstanzIdent() < best->GetInstanzIdent())
            best = obj;
    }
    return best;
}

// Gives 0 when no roof is current.
double CurrentLength(const CZrMc& mc, int i) {
    const platform::RoofRecord* r = mc.GetCurrentRoof();
    return r ? r->l[i] : 0.0;
}

} // namespace

// ---- room and sloped ceilings

bool CZrMc::RoofTestWorld(const char* op, const CPO_ZR* caller, const double w1[3],
                          const double w2[3], const double w3[3], double d) {
    // A script for the calling object takes precedence, then the script for all objects; only
    // without either is the geometry tested.
    auto& hooks = platform::TestHooks::Get();
    const platform::ScriptedRoof* script = nullptr;
    if (caller)
        if (auto it = hooks.scriptedRoofs.find(caller); it != hooks.scriptedRoofs.end())
            script = &it->second;
    if (!script && hooks.scriptedRoofAll)
        script = &*hooks.scriptedRoofAll;

    bool hit = false;
    if (script) {
        hit = script->hit;
        if (hit)
            m_currentRoof = FromScript(*script);
    } else {
        // Fourth corner of the parallelogram, opposite w1: w1=(0,0,0), w2=(10,0,0), w3=(0,5,0)
        // give w4=(10,5,0).
        double w4[3];
        for (int i = 0; i < 3; ++i)
            w4[i] = w2[i] + w3[i] - w1[i];
        const double* corners[4] = {w1, w2, w3, w4};
        // A negative or zero d adds nothing, so a region is never shrunk.
        const double grow = d > 0 ? d : 0.0;
        // The first roof in m_roofs with any of the four corners inside becomes current; only
        // corners are tested.
        for (const auto& roof : m_roofs) {
            hit = std::any_of(std::begin(corners), std::end(corners),
                              [&](const double* p) { return RegionContains(roof, grow, p); });
            if (hit) {
                m_currentRoof = roof;
                break;
            }
        }
    }
    // On a miss the current roof is cleared, so the type and length getters then return 0.
    m_hasCurrentRoof = hit;
    if (!hit)
        m_currentRoof = platform::RoofRecord{};
    ZR_REC(op, hit ? "true" : "false", caller ? caller->I(false) : "", PointText(w1), PointText(w2),
           PointText(w3), Zr2String(d));
    return hit;
}

// Maps the three local points through m into world coordinates and finds the scripted caller by
// that placement; the unnamed trailing arguments are ignored.
bool CZrMc::RoofWithRoofIntersection(double p1[3], double p2[3], double p3[3], double m[4][4],
                                     double d, long, long, long, bool) {
    double w1[3], w2[3], w3[3];
    CZrMath3D::MatMulPunkt(m, p1, w1);
    CZrMath3D::MatMulPunkt(m, p2, w2);
    CZrMath3D::MatMulPunkt(m, p3, w3);
    return RoofTestWorld("CZrMc::RoofWithRoofIntersection", ScriptedObjectAt(m), w1, w2, w3, d);
}

// Reflects the outcome of the last RoofTestWorld call; 0 after a miss.
long CZrMc::RoofGetRoofType(long) const { return m_hasCurrentRoof ? m_currentRoof.type : 0; }

long CZrMc::RoofGetRoofLowPointType(long) const { return m_hasCurrentRoof ? m_currentRoof.low : 0; }

double CZrMc::RoofGetRoof_l1() const { return CurrentLength(*this, 0); }
double CZrMc::RoofGetRoof_l2() const { return CurrentLength(*this, 1); }
double CZrMc::RoofGetRoof_l3() const { return CurrentLength(*this, 2); }
double CZrMc::RoofGetRoof_l4() const { return CurrentLength(*this, 3); }

// ---- range-in lists, line styles

CRangeInList* CZrMc::GetRangeInList(const std::string& name) {
    auto it = m_rangeInLists.find(name);
    return it == m_rangeInLists.end() ? nullptr : it->second.get();
}

// Refuses a null object or an empty id. The list for an id is created on first use, named by that
// id, and the result is the list's Register result.
bool CZrMc::RangeInRegister(CPO_ZR* obj, const std::string& id, double tolX, double tolY) {
    if (!obj || id.empty())
        return false;
    auto& list = m_rangeInLists[id];
    if (!list)
        list = std::make_shared<CRangeInList>(id);
    return list->Register(obj->GetGUID(), tolX, tolY);
}

// Returns the ids, in m_rangeInLists order, of every list that has the object's GUID registered.
std::vector<std::string> CZrMc::RangeInListIdsOf(const CPO_ZR* obj) const {
    std::vector<std::string> ids;
    if (!obj)
        return ids;
    for (const auto& [id, list] : m_rangeInLists)
        if (list->IsRegistered(obj->GetGUID()))
            ids.push_back(id);
    return ids;
}

bool CZrMc::RangeInSetId(const std::string& headGuid, const std::string& featureName,
                         const std::string& id) {
    // An empty head GUID is refused and nothing is stored; a later call for the same GUID
    // overwrites the earlier pair.
    const bool kept = !headGuid.empty();
    if (kept)
        m_rangeInIds[headGuid] = {featureName, id};
    ZR_REC("CZrMc::RangeInSetId", kept ? "true" : "false", headGuid, featureName, id);
    return kept;
}

std::string CZrMc::RangeInGetId(const std::string& headGuid) const {
    auto it = m_rangeInIds.find(headGuid);
    // Returns only the id of the stored pair, not the feature name; an unknown GUID gives an empty
    // string.
    return it == m_rangeInIds.end() ? std::string() : it->second.second;
}

long CZrMc::LineStyleGetLineStyleByName(const std::string& name, const char* scope) {
    // The candidate number is the size before insertion plus one, so the first new name gets 1 and
    // the second gets 2. A name seen before keeps its number.
    auto [it, added] = m_lineStyles.try_emplace(name, static_cast<long>(m_lineStyles.size()) + 1);
    (void)added;
    ZR_REC("CZrMc::LineStyleGetLineStyleByName", Zr2String(it->second), name, scope ? scope : "");
    return it->second;
}

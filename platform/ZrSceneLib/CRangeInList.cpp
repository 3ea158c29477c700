/*
 * Groups registered GUIDs into sets of touching objects and orders them. RangeInCreate resolves
 * each GUID, drops dead ones, builds one oriented world box per object and joins touching pairs in
 * a union-find forest; each tree becomes one group. SortByGroup reorders groups in place, and
 * GetMembersOfMasterGroup reads whichever state ran last.
 */
#include "ZrSceneLib/CRangeInList.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Faces closer than this count as touching (rounding of rotated placements).
constexpr double kTouchEpsilon = 1e-6;
// Sort keys are compared at this resolution (mm).
constexpr double kSortResolution = 1e-3;

// An oriented box in world coordinates: centre, unit axes, half sizes.
struct WorldBox {
    double c[3];
    double u[3][3];
    double e[3];
};

// Axis i is column i of the matrix's 3x3 part, normalised; its length scales the half size, and a
// zero column falls back to unit axis i. The centre is (DX/2, DY/2, DZ/2) mapped by MatMulPunkt;
// fabs keeps negative dimensions from giving negative extents.
WorldBox BoxOf(const CPO_ZR& obj) {
    double m[4][4];
    obj.GetMatrixWorld(m);
    const double dim[3] = {obj.GetDimX(), obj.GetDimY(), obj.GetDimZ()};
    WorldBox b{};
    const double half[3] = {dim[0] / 2, dim[1] / 2, dim[2] / 2};
    CZrMath3D::MatMulPunkt(m, half, b.c);
    for (int i = 0; i < 3; ++i) {
        double len = std::sqrt(m[0][i] * m[0][i] + m[1][i] * m[1][i] + m[2][i] * m[2][i]);
        for (int r = 0; r < 3; ++r)
            b.u[i][r] = len > 0 ? m[r][i] / len : (r == i ? 1.0 : 0.0);
        b.e[i] = std::fabs(half[i]) * (len > 0 ? len : 1.0);
    }
    return b;
}

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double Radius(const WorldBox& b, const double axis[3]) {
    return b.e[0] * std::fabs(Dot(b.u[0], axis)) + b.e[1] * std::fabs(Dot(b.u[1], axis)) +
           b.e[2] * std::fabs(Dot(b.u[2], axis));
}

// Separating-axis test of two oriented boxes; touching faces overlap.
bool Overlap(const WorldBox& a, const WorldBox& b) {
    const double t[3] = {b.c[0] - a.c[0], b.c[1] - a.c[1], b.c[2] - a.c[2]};
    // Boxes are apart on an axis when the projected centre distance exceeds both projected radii
    // plus kTouchEpsilon.
    auto separated = [&](const double axis[3]) {
        double len = std::sqrt(Dot(axis, axis));
        if (len < 1e-9)
            return false; // parallel edges: the face axes decide
        const double n[3] = {axis[0] / len, axis[1] / len, axis[2] / len};
        return std::fabs(Dot(t, n)) > Radius(a, n) + Radius(b, n) + kTouchEpsilon;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.u[i]) || separated(b.u[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double* p = a.u[i];
            const double* q = b.u[j];
            const double cross[3] = {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2],
                                     p[0] * q[1] - p[1] * q[0]};
            if (separated(cross))
                return false;
        }
    return true;
}

// Widens only the x and y half sizes, along the box's own axes, so a tolerance follows a rotated
// member; a negative tolerance adds nothing.
WorldBox Grown(WorldBox b, double tolX, double tolY) {
    b.e[0] += std::max(tolX, 0.0);
    b.e[1] += std::max(tolY, 0.0);
    return b;
}

bool Touch(const WorldBox& a, const WorldBox& b, double tolX, double tolY) {
    return Overlap(Grown(a, tolX, tolY), b) || Overlap(a, Grown(b, tolX, tolY));
}

// For example 100.0004 mm gives lround(100000.4) = 100000, the key of 100.0, while 100.0006 gives
// 100001.
long SortKey(double v) { return std::lround(v / kSortResolution); }

// Smallest representative of i's set (union-find with path halving).
size_t Root(std::vector<size_t>& parent, size_t i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

bool CRangeInList::Register(const std::string& guid, double tolX, double tolY) {
    if (guid.empty())
        return false;
    for (auto& m : m_members)
        if (m.guid == guid) {
            m.tolX = tolX;
            m.tolY = tolY;
            return true;
        }
    m_members.push_back({guid, tolX, tolY});
    return true;
}

bool CRangeInList::IsRegistered(const std::string& guid) const {
    return std::any_of(m_members.begin(), m_members.end(),
                       [&](const Member& m) { return m.guid == guid; });
}

void CRangeInList::RangeInCreate() {
    // objs and live grow together, so index k of boxes, parent and m_members names the same
    // object.
    std::vector<CPO_ZR*> objs;
    std::vector<Member> live;
    for (const auto& m : m_members)
        if (CPO_ZR* o = platform::FindObjectByGuid(m.guid)) {
            objs.push_back(o);
            live.push_back(m);
        }
    m_members = std::move(live);

    const size_t n = m_members.size();
    std::vector<WorldBox> boxes;
    boxes.reserve(n);
    for (CPO_ZR* o : objs)
        boxes.push_back(BoxOf(*o));
    std::vector<size_t> parent(n);
    std::iota(parent.begin(), parent.end(), size_t{0});
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // A pair takes the larger tolerance per axis, e.g. tolX 5 and 20 gives 20.
            const double tolX = std::max(m_members[i].tolX, m_members[j].tolX);
            const double tolY = std::max(m_members[i].tolY, m_members[j].tolY);
            // The root check skips the separating-axis test for pairs already joined; chains of
            // touching members link groups whose end members are far apart.
            if (Root(parent, i) != Root(parent, j) && Touch(boxes[i], boxes[j], tolX, tolY))
                parent[Root(parent, j)] = Root(parent, i);
        }

    // Groups in the order of their first member, members in registration order.
    m_groups.clear();
    // Maps a root to its group index, -1 until first seen; scanning i upward orders groups by
    // first member.
    std::vector<long> groupOfRoot(n, -1);
    for (size_t i = 0; i < n; ++i) {
        size_t r = Root(parent, i);
        if (groupOfRoot[r] < 0) {
            groupOfRoot[r] = static_cast<long>(m_groups.size());
            m_groups.emplace_back();
        }
        m_groups[static_cast<size_t>(groupOfRoot[r])].push_back(m_members[i].guid);
    }
}

void CRangeInList::SortByGroup() {
    for (auto& group : m_groups) {
        std::vector<std::pair<std::pair<long, long>, std::string>> keyed;
        for (const auto& guid : group) {
            // A GUID whose object is gone sorts at a default-constructed point instead of being
            // dropped.
            CPO_ZR* o = platform::FindObjectByGuid(guid);
            CZrPoint p = o ? o->GetP1w() : CZrPoint();
            keyed.push_back({{SortKey(p.x()), SortKey(p.y())}, guid});
        }
        // Keys compare x first, then y; equal keys keep their previous order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < group.size(); ++i)
            group[i] = keyed[i].second;
    }
}

void CRangeInList::GetMembersOfMasterGroup(CPO_ZR* obj, CSearchLOList& list) const {
    const size_t first = list.size();
    if (obj) {
        const std::string& guid = obj->GetGUID();
        // Only the first group holding obj's GUID is appended.
        for (const auto& group : m_groups)
            if (std::find(group.begin(), group.end(), guid) != group.end()) {
                for (const auto& g : group)
                    list.AppendGuid(g);
                break;
            }
    }
    // Runs even when nothing was appended, so an injected null can be the only new entry.
    list.InjectNull(first);
}

namespace platform {
std::string GaRangeInId(const std::string& manufacturer) {
    std::string m = manufacturer;
    return "GA_RANGEIN_ID_" + ZRStringToUpper_(m);
}
} // namespace platform

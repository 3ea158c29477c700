/*
 * Implements the platform object: variables kept in persistent and temporary maps, features looked
 * up through the parent chain, placement with its matrices, and a tree of children addressed by
 * (main, index) slots. File-level counters hand out instance ids and counter-form GUIDs, and they
 * track the live objects against the host's limit. A geometry epoch is bumped and journalled on
 * every change of placement, size, contact boxes or children. A parent owns its children: AddLO
 * attaches, DetachChild unlinks without destroying, and DeleteChild and the destructor destroy
 * through each object's deleter. Removal is pushed down the tree by RefreshRemoved, so IsRemoved
 * reads one flag.
 */
#include "ZrSceneLib/CPO_ZR.h"

#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"
#include "ZrSceneLib/ZrPlacement.h"
#include "ZrSceneLib/ZrProbeIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_map>

namespace {
// Below this many children a scan is as fast as a hash and costs nothing to keep.
constexpr size_t CHILD_INDEX_FROM = 32;

// Combines the two numbers as hash(main) * 31 + hash(index), so the order matters: (main, index)
// and (index, main) are hashed differently.
struct SlotHash {
    size_t operator()(const std::pair<long, long>& s) const {
        return std::hash<long>()(s.first) * 31u + std::hash<long>()(s.second);
    }
};
} // namespace

// Slot-to-child map that mirrors m_children once a parent has more than CHILD_INDEX_FROM children.
// AddLO and DetachChild keep it in step with the list.
struct CPO_ZR::ChildIndex {
    std::unordered_map<std::pair<long, long>, CPO_ZR*, SlotHash> bySlot;
};

namespace {

// Each constructor takes the next value, so instance ids run 1, 2, 3 and so on until
// ResetObjectCounters.
long g_nextInstanceId = 1;
// The next counter GUID's number; past COUNTER_GUID_LAST when the numbers are spent. It only
// grows, so no number is given twice in a run.
long g_nextGuidNumber = 1;
// The counter-form numbers a planning holds from g_nextGuidNumber on: the counter passes over
// them. Numbers below it were given already or passed; they are dropped as the counter passes.
std::set<std::uint64_t> g_reservedGuidNumbers;
// Counts the objects constructed after the GUID counter passed COUNTER_GUID_LAST.
long g_madeWithoutGuid = 0;
// Raised at the end of a constructor that gave a GUID and lowered in every destructor; AddLO
// compares it with g_objectLimit.
long g_liveObjects = 0;
// 0 (or less) disables the check in AddLO.
long g_objectLimit = 0;
std::function<void(const CPO_ZR*)> g_objectLimitRefused;
// Starts at 1 and only grows; each change first increments it and then journals the new value.
unsigned long g_geometryEpoch = 1;
CZrMc* g_mcIntern = nullptr;

// A stored string is returned as it is; numbers are converted with Zr2String.
std::string FeatureAsString(const platform::FeatureValue& v) {
    if (auto* l = std::get_if<long>(&v))
        return Zr2String(*l);
    if (auto* d = std::get_if<double>(&v))
        return Zr2String(*d);
    return std::get<std::string>(v);
}

// A string is parsed with TextToDouble; a long converts exactly up to 2^53 in magnitude.
double FeatureAsDouble(const platform::FeatureValue& v) {
    if (auto* l = std::get_if<long>(&v))
        return static_cast<double>(*l);
    if (auto* d = std::get_if<double>(&v))
        return *d;
    return platform::TextToDouble(std::get<std::string>(v));
}

// The cast truncates toward zero, so 2.9 reads as 2 and -2.9 as -2; a string is parsed with
// TextToLong.
long FeatureAsLong(const platform::FeatureValue& v) {
    if (auto* l = std::get_if<long>(&v))
        return *l;
    if (auto* d = std::get_if<double>(&v))
        return static_cast<long>(*d);
    return platform::TextToLong(std::get<std::string>(v));
}

} // namespace

namespace platform {

// A null object is ignored. Library objects carry their own deleter; every other object is freed
// with plain delete.
void DestroyObject(CPO_ZR* obj) {
    if (!obj)
        return;
    if (auto d = obj->GetDeleter())
        d(obj);
    else
        delete obj;
}

// An empty GUID never matches, which covers objects made past the counter's range. A registered
// object that is removed, itself or through an ancestor, is reported as absent.
CPO_ZR* FindObjectByGuid(const std::string& guid) {
    if (guid.empty())
        return nullptr;
    CPO_ZR* obj = GuidRegistry::Get().Find(guid);
    return obj && !obj->IsRemoved() ? obj : nullptr;
}

// Leaves g_liveObjects and the geometry epoch alone, because the objects still alive are still
// counted.
void ResetObjectCounters() {
    g_nextInstanceId = 1;
    g_nextGuidNumber = 1;
    g_reservedGuidNumbers.clear();
    g_madeWithoutGuid = 0;
}

// Reserved numbers at or below n are dropped by the next constructor's loop.
void SetNextCounterGuidNumber(std::uint64_t n) { g_nextGuidNumber = static_cast<long>(n); }

long ObjectsMadeWithoutGuid() { return g_madeWithoutGuid; }
long LiveObjectCount() { return g_liveObjects; }

void SetObjectLimit(long limit, std::function<void(const CPO_ZR* parent)> refused) {
    g_objectLimit = limit;
    g_objectLimitRefused = std::move(refused);
}

// Only counter-form GUIDs are reserved. A number below g_nextGuidNumber needs no entry, because
// the counter never goes back.
void ReserveGuid(const std::string& guid) {
    std::uint64_t number;
    if (!CounterGuidNumber(guid, number, true))
        return;
    if (number >= static_cast<std::uint64_t>(g_nextGuidNumber))
        g_reservedGuidNumbers.insert(number);
}

} // namespace platform

CPO_ZR::CPO_ZR() : m_genLines(this) {
    m_instanceId = g_nextInstanceId++;
    // The lowest number no object holds or held: a planning's GUIDs high in the range leave
    // the numbers below them to the objects a run makes.
    while (!g_reservedGuidNumbers.empty() &&
           *g_reservedGuidNumbers.begin() <= static_cast<std::uint64_t>(g_nextGuidNumber)) {
        // Example: next = 5 and reserved = {5, 6, 9}. 5 is held, so next becomes 6 and 5 is
        // erased; 6 is held, so next becomes 7. 9 > 7 stops the loop, and the object gets 7 while
        // next becomes 8.
        if (*g_reservedGuidNumbers.begin() == static_cast<std::uint64_t>(g_nextGuidNumber))
            ++g_nextGuidNumber;
        g_reservedGuidNumbers.erase(g_reservedGuidNumbers.begin());
    }
    // Past the last number the counter would write a 13th digit, a GUID a planning may hold
    // already (only 12-digit ones are reserved); the object gets none instead.
    if (static_cast<std::uint64_t>(g_nextGuidNumber) > platform::COUNTER_GUID_LAST) {
        // The object keeps an empty m_guid and m_guidNumber 0; it is neither registered nor
        // counted in g_liveObjects.
        ++g_madeWithoutGuid;
        return;
    }
    m_guidNumber = g_nextGuidNumber++;
    m_guid = platform::CounterGuid(static_cast<std::uint64_t>(m_guidNumber));
    // Registers the GUID so that FindObjectByGuid can reach the object.
    platform::GuidRegistry::Get().Set(m_guid, this);
    ++g_liveObjects;
}

CPO_ZR::~CPO_ZR() {
    --g_liveObjects;
    platform::GuidRegistry::Get().Forget(m_guid, this);
    // Removed by VzDelete but destroyed before the host got to it (its slot was asked for again,
    // say): the pending entry must go with it, or a later object at the same address would be
    // destroyed in its place.
    if (m_removed) {
        auto& pending = platform::PendingVzDeletes();
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
    // Children go first, each through its own deleter.
    auto children = std::move(m_children);
    // A moved-from vector is valid but its contents are unspecified; clearing it leaves the parent
    // with a defined empty list while the children are destroyed.
    m_children.clear();
    m_childIndex.reset();
    for (auto& c : children) {
        if (c.obj) {
            // With m_parent cleared, the child's own destructor does not call DetachChild on this
            // half-destroyed parent. The child's removed flag is also worked out again from its
            // own flag alone.
            c.obj->m_parent = nullptr;
            RefreshRemoved(c.obj);
            platform::DestroyObject(c.obj);
        }
    }
    // An object destroyed directly, not through its parent, takes itself out of the parent's list
    // and index.
    if (m_parent) {
        m_parent->DetachChild(this);
        m_parent = nullptr;
    }
    // A destruction counts as a geometry change; it is journalled with true, where TouchGeometry
    // passes false.
    ++g_geometryEpoch;
    platform::JournalGeometryChange(g_geometryEpoch, this, true);
}

void CPO_ZR::_SetZrMcIntern(CZrMc* mc) {
    g_mcIntern = mc;
    ZR_REC("CPO_ZR::_SetZrMcIntern", "", mc ? "controller" : "null");
}

// ---- virtual operations: the platform's base behaviour

void CPO_ZR::Run() {
    // Derived base classes count through CountBaseRun instead of calling this.
    ++m_baseRunCount;
    platform::TestHooks::Get().MaybeThrow("CPO_ZR::Run");
}

bool CPO_ZR::OnMenuId(long) { return false; }

long CPO_ZR::EvaluateData4Print(CZrExportViewData&, double[4][4]) { return 0; }

long CPO_ZR::GetStatus(long) { return 0; }

// Dropping onto a matrix is handed to platform::DropAtMatrix for this object.
bool CPO_ZR::SetAlignByDrop(long mode, double m[4][4]) {
    return platform::DropAtMatrix(this, mode, m);
}

// ---- variables

namespace {

// Sets the value; true when the stored value changed (absent counts as changed).
template <class Map, class T> bool SetIfChanged(Map& vars, long i, const T& v) {
    // Compares with == before writing. The same double again reports no change, while a NaN never
    // equals itself and so always reports a change.
    if (auto* held = vars.Find(i)) {
        if (*held == v)
            return false;
        *held = v;
        return true;
    }
    // An absent index is inserted and reported as a change.
    vars[i] = v;
    return true;
}

template <class Map, class T> T LocalOr(const Map& vars, long i, const T& def) {
    const auto* held = vars.Find(i);
    return held ? *held : def;
}

} // namespace

// The trailing bool is ignored by all three setters.
bool CPO_ZR::AddLong(long i, long v, bool) { return SetIfChanged(m_longs, i, v); }
bool CPO_ZR::AddDouble(long i, double v, bool) { return SetIfChanged(m_doubles, i, v); }
// An existing entry reports what HeldText::Assign says about the change; a new index always
// reports a change.
bool CPO_ZR::AddString(long i, const std::string& v, bool) {
    if (auto* held = m_strings.Find(i))
        return held->Assign(v);
    m_strings[i].Assign(v);
    return true;
}

long CPO_ZR::GetLongLocal(long i, long def) const { return LocalOr(m_longs, i, def); }
double CPO_ZR::GetDoubleLocal(long i, double def) const { return LocalOr(m_doubles, i, def); }
std::string CPO_ZR::GetStringLocal(long i, const std::string& def) const {
    const platform::HeldText* held = m_strings.Find(i);
    return held ? held->Str() : def;
}

// Walks from this object up through its parents and returns the first value held at i, so a
// child's own value shadows an ancestor's; the trailing long is ignored.
long CPO_ZR::GetLongGlobal(long i, long def, long) const {
    for (const CPO_ZR* o = this; o; o = o->m_parent)
        if (const long* v = o->m_longs.Find(i))
            return *v;
    return def;
}

double CPO_ZR::GetDoubleGlobal(long i, double def, long) const {
    for (const CPO_ZR* o = this; o; o = o->m_parent)
        if (const double* v = o->m_doubles.Find(i))
            return *v;
    return def;
}

std::string CPO_ZR::GetStringGlobal(long i, const std::string& def, long) const {
    for (const CPO_ZR* o = this; o; o = o->m_parent)
        if (const platform::HeldText* v = o->m_strings.Find(i))
            return v->Str();
    return def;
}

// True only when an entry was actually erased.
bool CPO_ZR::DelLong(long i) { return m_longs.erase(i) != 0; }
bool CPO_ZR::DelDouble(long i) { return m_doubles.erase(i) != 0; }
bool CPO_ZR::DelString(long i) { return m_strings.erase(i) != 0; }

void CPO_ZR::DelAllValuesAndKeys() {
    m_longs.clear();
    m_doubles.clear();
    m_strings.clear();
    m_features.clear();
    m_keys.clear();
    // The key set and the mask are emptied together with the list, so none of the three still
    // names a key that is no longer held. The temporary maps and m_keyMaskBelow are left, because
    // the children keep their keys.
    m_keyIndex.reset();
    m_keyMask = 0;
    // As with DelKey, the ancestors' summaries keep their bits.
}

// Temporaries are written without any change check and report nothing.
void CPO_ZR::AddLongTemp(long i, long v) { m_longTemps[i] = v; }
void CPO_ZR::AddDoubleTemp(long i, double v) { m_doubleTemps[i] = v; }
void CPO_ZR::AddStringTemp(long i, const std::string& v) { m_stringTemps[i].Assign(v); }

long CPO_ZR::GetLongLocalTemp(long i, long def) const { return LocalOr(m_longTemps, i, def); }
double CPO_ZR::GetDoubleLocalTemp(long i, double def) const {
    return LocalOr(m_doubleTemps, i, def);
}
std::string CPO_ZR::GetStringLocalTemp(long i, const std::string& def) const {
    const platform::HeldText* held = m_stringTemps.Find(i);
    return held ? held->Str() : def;
}

// ---- features

void CPO_ZR::F_SS(std::string_view name, const std::string& v) { m_features[name] = v; }
// Setting a name again replaces both its value and its type: F_SL and then F_SD on the same name
// leaves a double.
void CPO_ZR::F_SD(std::string_view name, double v) { m_features[name] = v; }
void CPO_ZR::F_SL(std::string_view name, long v) { m_features[name] = v; }

namespace {
// The object's own feature of that name, else the nearest ancestor's; null when none has it.
const platform::FeatureValue* NearestFeature(const CPO_ZR* from, std::string_view name) {
    for (const CPO_ZR* o = from; o; o = o->GetParentLO())
        if (const auto* v = o->Features().Find(name))
            return v;
    return nullptr;
}
} // namespace

// The stored type is converted to the one asked for: a feature set by F_SS as text reads through
// TextToDouble for F_GD and through TextToLong for F_GL. The three trailing parameters are
// ignored.
std::string CPO_ZR::F_GS(std::string_view name, const std::string& def, long, bool, bool) const {
    const auto* v = NearestFeature(this, name);
    return v ? FeatureAsString(*v) : def;
}

double CPO_ZR::F_GD(std::string_view name, double def, long, bool, bool) const {
    const auto* v = NearestFeature(this, name);
    return v ? FeatureAsDouble(*v) : def;
}

long CPO_ZR::F_GL(std::string_view name, long def, long, bool, bool) const {
    const auto* v = NearestFeature(this, name);
    return v ? FeatureAsLong(*v) : def;
}

// Erases only this object's own entry; an ancestor's feature of the same name then shows through
// the getters.
void CPO_ZR::FeatureDelFeature(std::string_view name) { m_features.erase(name); }

// Unlike the getters, looks only at this object and not at its ancestors.
bool CPO_ZR::HasLocalFeature(std::string_view name) const { return m_features.count(name) != 0; }

// ---- geometry

unsigned long CPO_ZR::GeometryEpoch() { return g_geometryEpoch; }
void CPO_ZR::TouchGeometry(const CPO_ZR* changed) {
    ++g_geometryEpoch;
    platform::JournalGeometryChange(g_geometryEpoch, changed, false);
}

// The comparison is exact, so a NaN component always counts as a change and bumps the epoch.
void CPO_ZR::SetDim(double x, double y, double z) {
    // Setting the same values again is no change (likewise SetPos, SetRot): the probe index
    // stays valid.
    if (m_dim[0] == x && m_dim[1] == y && m_dim[2] == z)
        return;
    m_dim[0] = x;
    m_dim[1] = y;
    m_dim[2] = z;
    TouchGeometry(this);
}
// The single-axis setters go through SetDim, so the same no-change check applies to them.
void CPO_ZR::SetDimX(double x) { SetDim(x, m_dim[1], m_dim[2]); }
void CPO_ZR::SetDimY(double y) { SetDim(m_dim[0], y, m_dim[2]); }
void CPO_ZR::SetDimZ(double z) { SetDim(m_dim[0], m_dim[1], z); }

void CPO_ZR::SetPos(double x, double y, double z) {
    if (m_pos[0] == x && m_pos[1] == y && m_pos[2] == z)
        return;
    m_pos[0] = x;
    m_pos[1] = y;
    m_pos[2] = z;
    TouchGeometry(this);
}
void CPO_ZR::SetPosZ(double z) { SetPos(m_pos[0], m_pos[1], z); }

void CPO_ZR::SetRot(double x, double y, double z) {
    if (m_rot[0] == x && m_rot[1] == y && m_rot[2] == z)
        return;
    m_rot[0] = x;
    m_rot[1] = y;
    m_rot[2] = z;
    TouchGeometry(this);
}
void CPO_ZR::SetRotZ(double a) { SetRot(m_rot[0], m_rot[1], a); }

void CPO_ZR::SetContactBox(long key, const double box[6], bool flag) {
    auto held = std::find_if(m_contactBoxes.begin(), m_contactBoxes.end(),
                             [key](const platform::ContactBox& b) { return b.key == key; });
    // Worked out before the insertion, because afterwards held points at the new all-zero box.
    const bool moved = held == m_contactBoxes.end() || !std::equal(box, box + 6, held->box);
    // A new key's box is inserted at the end of the list. Its flag is rewritten even when the box
    // is unchanged, and that alone bumps no epoch.
    if (held == m_contactBoxes.end())
        held = m_contactBoxes.insert(held, platform::ContactBox{key, flag, {}});
    held->flag = flag; // the probes do not read it
    std::copy(box, box + 6, held->box);
    if (moved)
        TouchGeometry(this);
}

// The box runs from the origin to the dimensions. Corners 1 to 4 lie on the bottom, anticlockwise
// from the origin seen from above; 5 to 8 lie above them. With dims (2, 3, 4), corner 4 is (0, 3,
// 0) and corner 7 is (2, 3, 4). Any other n gives a default point.
CZrPoint CPO_ZR::GetCorner(int n) const {
    double x = m_dim[0], y = m_dim[1], z = m_dim[2];
    switch (n) {
    case 1:
        return {0, 0, 0};
    case 2:
        return {x, 0, 0};
    case 3:
        return {x, y, 0};
    case 4:
        return {0, y, 0};
    case 5:
        return {0, 0, z};
    case 6:
        return {x, 0, z};
    case 7:
        return {x, y, z};
    case 8:
        return {0, y, z};
    default:
        return {};
    }
}

CZrPoint CPO_ZR::GetP1() const { return GetCorner(1); }
CZrPoint CPO_ZR::GetP2() const { return GetCorner(2); }
CZrPoint CPO_ZR::GetP3() const { return GetCorner(3); }
CZrPoint CPO_ZR::GetP4() const { return GetCorner(4); }
CZrPoint CPO_ZR::GetP5() const { return GetCorner(5); }
CZrPoint CPO_ZR::GetP6() const { return GetCorner(6); }
CZrPoint CPO_ZR::GetP7() const { return GetCorner(7); }
CZrPoint CPO_ZR::GetP8() const { return GetCorner(8); }

// Uses the world matrix, meaning this object's placement composed with every ancestor's.
CZrPoint CPO_ZR::ToWorld(const double p[3]) const {
    double m[4][4];
    GetMatrixWorld(m);
    CZrPoint out;
    CZrMath3D::MatMulPunkt(m, p, out.v);
    return out;
}

CZrPoint CPO_ZR::GetP1w() const { return ToWorld(GetCorner(1)); }
CZrPoint CPO_ZR::GetP2w() const { return ToWorld(GetCorner(2)); }
CZrPoint CPO_ZR::GetP3w() const { return ToWorld(GetCorner(3)); }
CZrPoint CPO_ZR::GetP4w() const { return ToWorld(GetCorner(4)); }
CZrPoint CPO_ZR::GetP5w() const { return ToWorld(GetCorner(5)); }
CZrPoint CPO_ZR::GetP6w() const { return ToWorld(GetCorner(6)); }
CZrPoint CPO_ZR::GetP7w() const { return ToWorld(GetCorner(7)); }
CZrPoint CPO_ZR::GetP8w() const { return ToWorld(GetCorner(8)); }

namespace {
// Whether a placement turns about z only and is finite: then its matrix T * Rz * Ry * Rx has
// the plain form [Rz2 0 pos; 0 0 1 pos; 0 0 0 1].
bool TurnsAboutZOnly(const double pos[3], const double rot[3]) {
    // The x and y angles must compare equal to 0.0, which -0.0 also does; z and the position only
    // need to be finite.
    return rot[0] == 0.0 && rot[1] == 0.0 && std::isfinite(rot[2]) && std::isfinite(pos[0]) &&
           std::isfinite(pos[1]) && std::isfinite(pos[2]);
}

bool AllFinite(const double m[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(m[r][c]))
                return false;
    return true;
}
} // namespace

// In the plain case, every term the full products add besides those written out below is a
// zero: with finite factors it changes no sum, and each entry is a sum started from +0 as the
// products' are (so none is -0). The results are the products' bit for bit.
void CPO_ZR::GetMatrixLocal(double m[4][4]) const {
    double t[4][4], rz[4][4], ry[4][4], rx[4][4], a[4][4], b[4][4];
    CZrMath3D::MatRotZ(rz, m_rot[2]);
    if (TurnsAboutZOnly(m_pos, m_rot)) {
        const double plain[4][4] = {{0.0 + rz[0][0], 0.0 + rz[0][1], 0.0, 0.0 + m_pos[0]},
                                    {0.0 + rz[1][0], 0.0 + rz[1][1], 0.0, 0.0 + m_pos[1]},
                                    {0.0, 0.0, 1.0, 0.0 + m_pos[2]},
                                    {0.0, 0.0, 0.0, 1.0}};
        std::memcpy(m, plain, sizeof plain);
        return;
    }
    // The product is formed left to right, so a point is turned about x first, then about y, then
    // about z, and is moved by pos last.
    CZrMath3D::MatTranslation(t, m_pos[0], m_pos[1], m_pos[2]);
    CZrMath3D::MatRotY(ry, m_rot[1]);
    CZrMath3D::MatRotX(rx, m_rot[0]);
    CZrMath3D::MatMul(t, rz, a);
    CZrMath3D::MatMul(a, ry, b);
    CZrMath3D::MatMul(b, rx, m);
}

void CPO_ZR::GetMatrixWorld(double m[4][4]) const {
    double local[4][4];
    GetMatrixLocal(local);
    // A root's world matrix is its local one.
    if (!m_parent) {
        CZrMath3D::MatCopy(m, local);
        return;
    }
    double p[4][4];
    m_parent->GetMatrixWorld(p);
    // The shortcut drops terms that are zero. That holds only while the parent's entries are
    // finite, because 0 * inf is NaN; otherwise the full product is taken.
    if (!TurnsAboutZOnly(m_pos, m_rot) || !AllFinite(p)) {
        CZrMath3D::MatMul(p, local, m);
        return;
    }
    // parent * local with the plain local matrix, as above.
    const double(&l)[4][4] = local;
    double r[4][4];
    for (int i = 0; i < 4; ++i) {
        // The plain local matrix has l[2][2] = 1, l[3][3] = 1 and zeros in the rest of row 2 and
        // column 2. So column 2 is the parent's column 2, and the translation column adds p[i][3]
        // once.
        r[i][0] = (0.0 + p[i][0] * l[0][0]) + p[i][1] * l[1][0];
        r[i][1] = (0.0 + p[i][0] * l[0][1]) + p[i][1] * l[1][1];
        r[i][2] = 0.0 + p[i][2];
        r[i][3] = (((0.0 + p[i][0] * l[0][3]) + p[i][1] * l[1][3]) + p[i][2] * l[2][3]) + p[i][3];
    }
    std::memcpy(m, r, sizeof r);
}

void CPO_ZR::MovePOLeftRight(double d) {
    double m[4][4], axis[3], x[3] = {1, 0, 0};
    GetMatrixLocal(m);
    // The local x unit vector is taken through the local matrix, so d moves the object along its
    // own turned x direction in the parent's coordinates.
    CZrMath3D::MatMulVector(m, x, axis);
    SetPos(m_pos[0] + d * axis[0], m_pos[1] + d * axis[1], m_pos[2] + d * axis[2]);
    ZR_REC("CPO_ZR::MovePOLeftRight", "", I(false), Zr2String(d));
}

void CPO_ZR::MovePOFrontBack(double d) {
    double m[4][4], axis[3], y[3] = {0, 1, 0};
    GetMatrixLocal(m);
    CZrMath3D::MatMulVector(m, y, axis);
    SetPos(m_pos[0] + d * axis[0], m_pos[1] + d * axis[1], m_pos[2] + d * axis[2]);
    ZR_REC("CPO_ZR::MovePOFrontBack", "", I(false), Zr2String(d));
}

// Until SetP10 is called, falls back to corner 6, which is (dimX, 0, dimZ).
CZrPoint CPO_ZR::GetP10() const { return m_hasP10 ? m_p10 : GetP6(); }

void CPO_ZR::SetP10(const CZrPoint& p) {
    m_p10 = p;
    m_hasP10 = true;
}

CZrPoint CPO_ZR::GetCftPointBottom(long i) const {
    // Indices are 1-based; 0, a negative index or one past the end gives a default point.
    return (i >= 1 && i <= static_cast<long>(m_cftBottom.size())) ? m_cftBottom[i - 1] : CZrPoint();
}

CZrPoint CPO_ZR::GetCftPointTop(long i) const {
    return (i >= 1 && i <= static_cast<long>(m_cftTop.size())) ? m_cftTop[i - 1] : CZrPoint();
}

void CPO_ZR::SetCftContour(std::vector<CZrPoint> bottom, std::vector<CZrPoint> top) {
    // Each contour is cut to its first eight points.
    if (bottom.size() > 8)
        bottom.resize(8);
    if (top.size() > 8)
        top.resize(8);
    m_cftBottom = std::move(bottom);
    m_cftTop = std::move(top);
}

long CPO_ZR::GetCftPointCount() const {
    // The count is the longer list's length, so the shorter list answers default points at the
    // higher indices.
    return static_cast<long>(std::max(m_cftBottom.size(), m_cftTop.size()));
}

// ---- identity

void CPO_ZR::SetGUID(const std::string& guid) {
    // Does not touch m_guidNumber and does not reserve the number. The old GUID is forgotten for
    // this object before the new one is registered.
    auto& reg = platform::GuidRegistry::Get();
    reg.Forget(m_guid, this);
    m_guid = guid;
    reg.Set(m_guid, this);
}

// Builds the type text, '#' and the instance id, for example "Base#42"; the bool is ignored.
std::string CPO_ZR::I(bool) const { return m_typeText + "#" + std::to_string(m_instanceId); }

// ---- tree and runs

CPO_ZR* CPO_ZR::GetPOFromLO() {
    // Returns the nearest planning object, this one included, or null when the chain holds none.
    for (CPO_ZR* o = this; o; o = o->m_parent)
        if (o->IsPlanningObject())
            return o;
    return nullptr;
}

CPO_ZR* CPO_ZR::CheckIfChildIsBorn(long main, long index) const {
    // Uses the hash index once it exists and a linear scan of the list before that.
    if (m_childIndex) {
        auto it = m_childIndex->bySlot.find({main, index});
        return it == m_childIndex->bySlot.end() ? nullptr : it->second;
    }
    for (const auto& c : m_children)
        if (c.main == main && c.index == index)
            return c.obj;
    return nullptr;
}

bool CPO_ZR::GetSlot(long& main, long& index) const {
    // A root has no slot: it reports false and leaves main and index untouched.
    if (!m_parent)
        return false;
    main = m_slotMain;
    index = m_slotIndex;
    return true;
}

CPO_ZR* CPO_ZR::AddLO(CPO_ZR* child, long main, long index) {
    auto& hooks = platform::TestHooks::Get();
    ZR_REC("CPO_ZR::AddLO", hooks.addLOFails ? "null" : "ok", I(false), Zr2String(main),
           Zr2String(index));
    // A null child, or the test hook's forced failure, attaches nothing.
    if (!child || hooks.addLOFails)
        return nullptr;
    // A new object past the host's bound is refused (one moved from another parent is not new).
    if (g_objectLimit > 0 && g_liveObjects > g_objectLimit && !child->m_parent &&
        CheckIfChildIsBorn(main, index) != child) {
        if (g_objectLimitRefused)
            g_objectLimitRefused(this);
        return nullptr;
    }
    // An object already at the slot is destroyed before the new one takes it. Passing the same
    // object again returns it and changes nothing.
    if (CPO_ZR* old = CheckIfChildIsBorn(main, index)) {
        if (old == child)
            return child;
        DeleteChild(old);
    }
    // A child moved from another parent is unlinked there first, which bumps the epoch once more.
    if (child->m_parent)
        child->m_parent->DetachChild(child);
    child->m_parent = this;
    RefreshRemoved(child);
    child->m_slotMain = main;
    child->m_slotIndex = index;
    m_children.push_back({main, index, child});
    // Spreads the child's own and inherited key bits up, so that subtree searches see its keys.
    SpreadKeysUp(this, child->m_keyMask | child->m_keyMaskBelow);
    if (m_childIndex) {
        m_childIndex->bySlot[{main, index}] = child;
    } else if (m_children.size() > CHILD_INDEX_FROM) {
        m_childIndex = std::make_unique<ChildIndex>();
        for (const auto& c : m_children)
            m_childIndex->bySlot.emplace(std::make_pair(c.main, c.index), c.obj);
    }
    TouchGeometry(child);
    return child;
}

CPO_ZR* CPO_ZR::DetachChild(CPO_ZR* child) {
    // Searches by pointer, even when the index exists; the index entry is erased by the slot
    // recorded in the list. A pointer not found returns null and leaves the epoch alone.
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->obj == child) {
            if (m_childIndex)
                m_childIndex->bySlot.erase({it->main, it->index});
            m_children.erase(it);
            child->m_parent = nullptr;
            RefreshRemoved(child);
            TouchGeometry(child);
            return child;
        }
    }
    return nullptr;
}

void CPO_ZR::DeleteChild(CPO_ZR* child) {
    ZR_REC("CPO_ZR::DeleteChild", "", I(false), child ? child->I(false) : "null");
    // Destroys only an object that was actually a child of this one; any other pointer is left
    // alone.
    if (!child || !DetachChild(child))
        return;
    platform::DestroyObject(child);
}

void CPO_ZR::ChildRun(long) {
    // Only flags and counts the request; the argument is ignored, and the children are run by
    // whoever reads ChildRunRequested.
    m_childRunRequested = true;
    ++m_childRunCount;
    ZR_REC("CPO_ZR::ChildRun", "", I(false));
}

void CPO_ZR::ClearRunOutputs() {
    // Empties the red box, ERP texts, pick boxes and graphic only. The outline, generated lines,
    // tables and contact boxes are kept.
    if (!m_runOutputsHeld)
        return;
    m_redBox.clear();
    m_erpTexts.clear();
    m_pickBoxes.clear();
    m_graphic.Clear();
    m_runOutputsHeld = false;
}

void CPO_ZR::SetRemoved(bool b) {
    m_removed = b;
    RefreshRemoved(this);
}

void CPO_ZR::RefreshRemoved(CPO_ZR* top) {
    auto inChain = [](const CPO_ZR* o) {
        // Reads the parent's cached flag rather than walking further up the tree.
        return o->m_removed || (o->m_parent && o->m_parent->m_removedInChain);
    };
    // The usual case: a child attached or detached outside any removed subtree.
    if (inChain(top) == top->m_removedInChain)
        return;
    // A removed subtree may be deep: walked with a list, not by recursion.
    std::vector<CPO_ZR*> todo{top};
    while (!todo.empty()) {
        CPO_ZR* o = todo.back();
        todo.pop_back();
        const bool now = inChain(o);
        // Descent stops where a value stays the same, because everything below it is already
        // consistent.
        if (now == o->m_removedInChain)
            continue;
        o->m_removedInChain = now;
        // The journal gets one entry for each object whose value changed.
        platform::JournalRemovalChange();
        for (const auto& c : o->m_children)
            if (c.obj)
                todo.push_back(c.obj);
    }
}

void CPO_ZR::CopyGeometry2GraphicObject(CZrExportViewData& view, long) {
    CGraphicGeometry g;
    // The box keeps its default origin, takes the dimensions as its extents, and takes the world
    // matrix as its placement.
    g.box[3] = m_dim[0];
    g.box[4] = m_dim[1];
    g.box[5] = m_dim[2];
    GetMatrixWorld(g.m);
    view.m_Graphic.AddGeometry(g);
}

void CPO_ZR::HSRun(long) {
    ZR_REC("CPO_ZR::HSRun", "", I(false));
    // Passes this object to the controller's HostRecompute when a controller is available; without
    // one, only the call is recorded.
    if (CZrMc* mc = GetZrMc())
        mc->HostRecompute(this);
}

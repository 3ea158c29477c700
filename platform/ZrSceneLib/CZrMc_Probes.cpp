// The controller's touch and contact queries: rays, rectangles (with whole-face coverage) and
// volumes against the candidate boxes of the probe index.
#include "ZrSceneLib/CZrMc.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrProbeGeometry.h"
#include "ZrSceneLib/ZrProbeIndex.h"
#include "ZrSceneLib/ZrProbeMemo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

using namespace platform::probe;

// ---- exclusions

// The probing object itself, its descendants, its ancestors and removed objects are never found.
bool Excluded(const CPO_ZR* cand, const CPO_ZR* self) {
    if (self) {
        for (const CPO_ZR* o = cand; o; o = o->GetParentLO())
            if (o == self)
                return true;
        for (const CPO_ZR* o = self->GetParentLO(); o; o = o->GetParentLO())
            if (o == cand)
                return true;
    }
    return cand->IsRemoved();
}

// Per probe, what each box shape of the index gave: boxes of one shape meet a probe alike, so a
// crowd stacked at one place (or repeated parts) is worked out once.
template <class T> class ShapeMemo {
public:
    // Forgets the last probe's answers.
    void Start(std::size_t shapes) {
        if (m_stamp.size() < shapes) {
            m_stamp.resize(shapes, 0);
            m_value.resize(shapes);
        }
        if (++m_now == 0) {
            std::fill(m_stamp.begin(), m_stamp.end(), 0);
            m_now = 1;
        }
    }
    // The answer kept for the shape, and whether this probe has not worked it out yet.
    std::pair<T*, bool> Find(std::uint32_t shape) {
        const bool first = m_stamp[shape] != m_now;
        m_stamp[shape] = m_now;
        return {&m_value[shape], first};
    }

private:
    std::vector<std::uint32_t> m_stamp;
    std::vector<T> m_value;
    std::uint32_t m_now = 0;
};

struct RayShapeAnswer {
    bool meets = false;
    RayHit hit;
};

// ---- recording

std::string ObjText(const CPO_ZR* o) { return o ? o->I(false) : "null"; }

template <class Points> void Bounds(const Points& pts, double grow, double min[3], double max[3]) {
    for (int k = 0; k < 3; ++k) {
        min[k] = std::numeric_limits<double>::infinity();
        max[k] = -std::numeric_limits<double>::infinity();
    }
    for (const Vec& p : pts)
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], p[k] - grow);
            max[k] = std::max(max[k], p[k] + grow);
        }
}

} // namespace

struct CZrMc::ProbeState {
    platform::ProbeIndex index;
    // The last rectangle query: the object's placement then, the rectangle's points as given and
    // its face, and the contacts in order, each with the boxes that touched: their slots in the
    // index, copied out of it only before the index next changes.
    struct Contact {
        CPO_ZR* obj = nullptr;
        // The GUID the object had when the query ran, as the registry looks it up: its number
        // in the counter form (no text copied), else the text.
        bool guidIsNumber = false;
        std::uint64_t guidNumber = 0;
        std::string guid;
        double minU = 0;
        double minW = 0;
        long order = 0;
        std::vector<std::uint32_t> slots;
        bool copied = false;
        std::vector<platform::ProbeBox> boxes; // once copied
    };
    double rectWorld[4][4] = {};
    double rectPoints[3][3] = {};
    // The face is built only when a coverage test needs it, for a query answered from the memo.
    // A query with contacts always had one.
    bool rectFaceBuilt = false;
    Face rectFace;
    // The memo's answer to the last rectangle query, while the memo keeps it (its drop count
    // then).
    std::uint32_t rectAnswer = platform::ProbeMemo::kNone;
    unsigned long rectAnswerDrops = 0;
    // contacts[0, contactCount) are the last query's; the rest keep their buffers for the next.
    std::vector<Contact> contacts;
    std::size_t contactCount = 0;
    // The contact of each object, once a query has many.
    std::unordered_map<const CPO_ZR*, std::size_t> contactOf;
    ShapeMemo<RayShapeAnswer> rays;
    ShapeMemo<Touch> touches;
    platform::probe::CoverScratch cover;
    platform::ProbeMemo memo;
    // The last probing object's world placement: an object mostly probes several times in a row,
    // and its placement holds until the scene's geometry changes (which a destroyed object's
    // does too).
    const CPO_ZR* placedObj = nullptr;
    unsigned long placedEpoch = 0;
    double placed[4][4] = {};

    void WorldMatrix(const CPO_ZR* obj, double m[4][4]) {
        if (!obj) {
            CZrMath3D::MatIdentity(m);
            return;
        }
        const unsigned long epoch = CPO_ZR::GeometryEpoch();
        if (obj != placedObj || epoch != placedEpoch) {
            obj->GetMatrixWorld(placed);
            placedObj = obj;
            placedEpoch = epoch;
        }
        CZrMath3D::MatCopy(m, placed);
    }

    // A face with a few contacts is searched through; a crowded one through the map.
    static constexpr std::size_t kContactsSearched = 16;

    // The contact of obj in the running query, a fresh one when it has none yet.
    Contact& ContactOf(CPO_ZR* obj, bool& fresh) {
        fresh = false;
        if (contactCount <= kContactsSearched) {
            for (std::size_t i = 0; i < contactCount; ++i)
                if (contacts[i].obj == obj)
                    return contacts[i];
        } else {
            auto it = contactOf.find(obj);
            if (it != contactOf.end())
                return contacts[it->second];
        }
        fresh = true;
        if (contactCount == contacts.size())
            contacts.emplace_back();
        Contact& c = contacts[contactCount++];
        c.obj = obj;
        c.slots.clear();
        c.copied = false;
        c.boxes.clear();
        if (contactCount == kContactsSearched + 1) {
            contactOf.clear();
            for (std::size_t i = 0; i < contactCount; ++i)
                contactOf.emplace(contacts[i].obj, i);
        } else if (contactCount > kContactsSearched + 1) {
            contactOf.emplace(obj, contactCount - 1);
        }
        return c;
    }

    // Reads the GUID of c's object into c; gives the registry's change count the number read
    // holds at, or 0 when the GUID is not in the counter form.
    static std::uint64_t ReadGuid(Contact& c) {
        const std::string& guid = c.obj->GetGUID();
        c.guidIsNumber = platform::CounterGuidNumber(guid, c.guidNumber);
        if (c.guidIsNumber)
            return platform::GuidRegistry::Get().Changes();
        c.guid = guid;
        return 0;
    }

    // Takes the contacts of a rectangle query from the memo.
    void RestoreContacts(std::uint32_t rect) {
        const platform::ProbeMemo::RectAnswer& answer = memo.Rect(rect);
        const std::uint64_t guidChanges = platform::GuidRegistry::Get().Changes();
        contactCount = 0;
        for (std::uint32_t k = 0; k < answer.contactCount; ++k) {
            const std::size_t at = answer.firstContact + k;
            const platform::ProbeMemo::Contact& kept = memo.Contacts()[at];
            if (contactCount == contacts.size())
                contacts.emplace_back();
            Contact& c = contacts[contactCount++];
            c.obj = kept.obj;
            // The number kept holds while no GUID was given or taken since; else the object,
            // alive while the memo holds, is asked again.
            if (kept.guidAt != 0 && kept.guidAt == guidChanges) {
                c.guidIsNumber = true;
                c.guidNumber = kept.guidNumber;
            } else if (const std::uint64_t readAt = ReadGuid(c)) {
                memo.KeepContactGuid(at, c.guidNumber, readAt);
            }
            c.minU = kept.minU;
            c.minW = kept.minW;
            c.order = kept.order;
            const std::uint32_t* first = memo.Slots().data() + kept.firstSlot;
            c.slots.assign(first, first + kept.slotCount);
            c.copied = false;
            c.boxes.clear();
        }
    }

    // The nearest box along the ray (in obj's coordinates) that the filter wants and the
    // exclusions allow.
    platform::ProbeMemo::RayAnswer SearchRay(CPO_ZR* obj, const Vec& start, const Vec& dir,
                                             double maxLen, const std::vector<long>& filter);

    // The contacts of the rectangle p1 + s(p2 - p1) + t(p3 - p1) in obj's coordinates (its
    // placement in rectWorld), in order, and the rectangle's face.
    void SearchRect(CPO_ZR* obj, const double p1[3], const double p2[3], const double p3[3],
                    const std::vector<long>& filter);

    // Copies the last query's contact boxes out of the index, which is about to change.
    void KeepContactBoxes() {
        for (std::size_t k = 0; k < contactCount; ++k) {
            Contact& c = contacts[k];
            if (c.copied)
                continue;
            for (std::uint32_t slot : c.slots)
                c.boxes.push_back(index.Boxes()[slot]);
            c.copied = true;
        }
    }
};

CZrMc::ProbeState& CZrMc::Probes() {
    if (!m_probes)
        m_probes = std::make_shared<ProbeState>();
    ProbeState& st = *m_probes;
    const unsigned long epoch = CPO_ZR::GeometryEpoch();
    const unsigned long removals = platform::RemovalCount();
    // The memo follows the scene here only, after the index: while it holds, the index is
    // current too.
    if (!st.memo.Holds(epoch, removals)) {
        if (!st.index.Current()) {
            st.KeepContactBoxes();
            st.index.Refresh(m_topLevel);
        }
        st.memo.Follow(epoch, removals);
    }
    return st;
}

unsigned long CZrMc::TouchInfoIndexBuildCount() { return Probes().index.BuildCount(); }

unsigned long CZrMc::TouchInfoIndexUpdateCount() { return Probes().index.UpdateCount(); }

// ---- filter

void CZrMc::TouchInfoSetFilterList(const long* keys, std::size_t n) {
    m_touchFilter.clear();
    for (std::size_t i = 0; i < n && keys[i] != 0; ++i)
        m_touchFilter.push_back(keys[i]);
}

void CZrMc::TouchInfoFilterReset() { m_touchFilter.clear(); }

void CZrMc::TouchInfoFilterAddFilter(long key) {
    if (key != 0)
        m_touchFilter.push_back(key);
}

namespace {
// Inlined into the probes' loops, which ask it for every candidate box.
bool FilterWants(const std::vector<long>& filter, long tag) {
    if (filter.empty())
        return tag == FILTER_ZR_PLANUNGSOBJEKTE;
    return std::find(filter.begin(), filter.end(), tag) != filter.end();
}
} // namespace

bool CZrMc::TouchFilterWants(long tag) const { return FilterWants(m_touchFilter, tag); }

namespace {
std::string FilterText(const std::vector<long>& filter) {
    std::string s;
    for (long k : filter)
        s += (s.empty() ? "" : ",") + Zr2String(k);
    return s;
}
} // namespace

// ---- rays

platform::ProbeMemo::RayAnswer CZrMc::ProbeState::SearchRay(CPO_ZR* obj, const Vec& start,
                                                            const Vec& dir, double maxLen,
                                                            const std::vector<long>& filter) {
    double m[4][4];
    WorldMatrix(obj, m);
    Vec S = Transform(m, start), D = Rotate(m, dir);
    double len = Norm(D);
    platform::ProbeMemo::RayAnswer answer;
    RayHit bestHit;
    long bestOrder = 0;
    if (len > kTiny && std::isfinite(len) && maxLen >= 0.0) {
        D = Scale(D, 1.0 / len);
        rays.Start(index.ShapeCount());
        double qmin[3], qmax[3];
        for (int k = 0; k < 3; ++k) {
            double end = D[k] == 0.0 ? S[k] : S[k] + D[k] * maxLen;
            qmin[k] = std::min(S[k], end) - kFaceTolerance;
            qmax[k] = std::max(S[k], end) + kFaceTolerance;
        }
        // Cheapest tests first: whether the box's shape meets the ray and whether it would beat
        // the best hit so far need nothing of the owner; the filter and the exclusions only
        // matter for a box that would win.
        const auto& heads = index.Heads();
        for (std::uint32_t i : index.Near(qmin, qmax)) {
            const platform::ProbeHead& b = heads[i];
            auto [known, first] = rays.Find(b.shape);
            if (first)
                known->meets = platform::probe::RayBox(index.Boxes()[i], S, D, maxLen, known->hit);
            if (!known->meets)
                continue;
            const RayHit& h = known->hit;
            CPO_ZR* best = answer.best;
            bool better = !best || h.t < bestHit.t - kTiny;
            if (best && !better && h.t <= bestHit.t + kTiny) {
                // Equal distance: a box the ray goes into before one it only grazes.
                bool entersNew = h.exit > h.t + kFaceTolerance;
                bool entersBest = bestHit.exit > bestHit.t + kFaceTolerance;
                better = entersNew != entersBest ? entersNew : b.order < bestOrder;
            }
            if (!better || !FilterWants(filter, b.tag) || Excluded(b.obj, obj))
                continue;
            answer.best = b.obj;
            bestHit = h;
            bestOrder = b.order;
        }
    }
    if (answer.best) {
        answer.length = bestHit.t;
        for (int k = 0; k < 3; ++k)
            answer.hit[k] = S[k] + D[k] * bestHit.t;
    }
    return answer;
}

CPO_ZR* CZrMc::TouchInfoGetIntersectionLineWithPoly(CPO_ZR* obj, const double start[3],
                                                    const double dir[3], double hit[3],
                                                    double& maxLen, long, const char*) {
    // Copies first: a caller may pass the same array as start and hit point.
    const Vec startIn = V(start), dirIn = V(dir);
    const double lenIn = maxLen;
    ProbeState& st = Probes();
    const auto key = platform::ProbeMemo::MakeRayKey(obj, st.memo.FilterId(m_touchFilter),
                                                     startIn.data(), dirIn.data(), lenIn);
    platform::ProbeMemo::RayAnswer answer;
    if (const auto* known = st.memo.FindRay(key)) {
        answer = *known;
    } else {
        answer = st.SearchRay(obj, startIn, dirIn, lenIn, m_touchFilter);
        st.memo.KeepRay(key, answer);
    }
    CPO_ZR* best = answer.best;
    if (best) {
        maxLen = answer.length;
        std::copy(answer.hit, answer.hit + 3, hit);
    }
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchInfoGetIntersectionLineWithPoly", ObjText(best), ObjText(obj),
               platform::ProbePointText(startIn.data()), platform::ProbePointText(dirIn.data()),
               Zr2String(lenIn), Zr2String(maxLen), FilterText(m_touchFilter),
               best ? platform::ProbePointText(hit) : std::string());
    return best;
}

// ---- rectangles

void CZrMc::ProbeState::SearchRect(CPO_ZR* obj, const double p1[3], const double p2[3],
                                   const double p3[3], const std::vector<long>& filter) {
    Face& face = rectFace;
    rectFaceBuilt = true;
    if (!platform::probe::MakeFace(rectWorld, p1, p2, p3, face))
        return;
    std::array<Vec, 4> corners;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Pt2& q = face.target[k];
        corners[k] = Add(face.o, Add(Scale(face.u, q[0]), Scale(face.w, q[1])));
    }
    double qmin[3], qmax[3];
    Bounds(corners, kTouchDistance, qmin, qmax);
    touches.Start(index.ShapeCount());
    const auto& heads = index.Heads();
    for (std::uint32_t i : index.Near(qmin, qmax)) {
        const platform::ProbeHead& b = heads[i];
        if (!FilterWants(filter, b.tag))
            continue;
        auto [known, first] = touches.Find(b.shape);
        if (first)
            *known = platform::probe::FaceTouch(index.Boxes()[i], face);
        if (!known->touches || Excluded(b.obj, obj))
            continue;
        const double umin = known->minU, wmin = known->minW;
        // One contact per object: an object can have several boxes.
        bool fresh = false;
        Contact& c = ContactOf(b.obj, fresh);
        if (fresh) {
            c.minU = umin;
            c.minW = wmin;
            c.order = b.order;
        }
        c.minU = std::min(c.minU, umin);
        c.minW = std::min(c.minW, wmin);
        c.slots.push_back(i);
    }
    std::sort(contacts.begin(), contacts.begin() + static_cast<std::ptrdiff_t>(contactCount),
              [](const Contact& a, const Contact& b) {
                  if (a.minU != b.minU)
                      return a.minU < b.minU;
                  if (a.minW != b.minW)
                      return a.minW < b.minW;
                  return a.order < b.order;
              });
}

long CZrMc::TouchInfoGetRectangleInfo(CPO_ZR* obj, const double p1[3], const double p2[3],
                                      const double p3[3], long mode, void*, const char*) {
    ProbeState& st = Probes();
    st.contactCount = 0;
    st.WorldMatrix(obj, st.rectWorld);
    for (int k = 0; k < 3; ++k) {
        st.rectPoints[0][k] = p1[k];
        st.rectPoints[1][k] = p2[k];
        st.rectPoints[2][k] = p3[k];
    }
    const auto key =
        platform::ProbeMemo::MakeRectKey(obj, st.memo.FilterId(m_touchFilter), p1, p2, p3);
    std::uint32_t rect = st.memo.FindRect(key);
    if (rect != platform::ProbeMemo::kNone) {
        st.RestoreContacts(rect);
        st.rectFaceBuilt = false;
    } else {
        st.SearchRect(obj, p1, p2, p3, m_touchFilter);
        rect = st.memo.KeepRect(key);
        for (std::size_t k = 0; k < st.contactCount; ++k) {
            ProbeState::Contact& c = st.contacts[k];
            const std::uint64_t guidAt = ProbeState::ReadGuid(c);
            st.memo.AddContact(rect, c.obj, c.minU, c.minW, c.order, c.slots, c.guidNumber, guidAt);
        }
    }
    st.rectAnswer = rect;
    st.rectAnswerDrops = st.memo.Drops();
    long n = static_cast<long>(st.contactCount);
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchInfoGetRectangleInfo", Zr2String(n), ObjText(obj),
               platform::ProbePointText(p1), platform::ProbePointText(p2),
               platform::ProbePointText(p3), Zr2String(mode), FilterText(m_touchFilter));
    return n;
}

CPO_ZR* CZrMc::TouchInfoGetRectangleContactdata(long i, CPolyline* poly, long& l, double& a,
                                                double& b, double& c, double& d) {
    l = 0;
    a = b = c = d = 0.0;
    if (poly)
        poly->Reset();
    CPO_ZR* r = nullptr;
    if (m_probes && i >= 0 && i < static_cast<long>(m_probes->contactCount)) {
        const auto& contact = m_probes->contacts[static_cast<std::size_t>(i)];
        // Resolved through the GUID, so a contact destroyed since the query gives null.
        CPO_ZR* live = nullptr;
        if (!contact.guidIsNumber) {
            live = platform::FindObjectByGuid(contact.guid);
        } else if (CPO_ZR* named = platform::GuidRegistry::Get().FindNumber(contact.guidNumber)) {
            live = named->IsRemoved() ? nullptr : named;
        }
        r = live == contact.obj ? live : nullptr;
    }
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchInfoGetRectangleContactdata", ObjText(r), Zr2String(i));
    return r;
}

bool CZrMc::TouchInfoContactsCoverFace(long n, const double p1[3], const double p2[3],
                                       const double p3[3]) {
    if (n <= 0 || !m_probes || m_probes->contactCount == 0)
        return false;
    ProbeState& st = *m_probes;
    // The rectangle of the last query, as it mostly is, has its face (a query with contacts
    // always has one), and its answer may be in the memo.
    Face own;
    const Face* face = &st.rectFace;
    const double* points[3] = {p1, p2, p3};
    bool same = true;
    for (int j = 0; j < 3 && same; ++j)
        same = std::memcmp(points[j], st.rectPoints[j], sizeof st.rectPoints[j]) == 0;
    const std::size_t count = std::min(static_cast<std::size_t>(n), st.contactCount);
    const bool memo = same && st.rectAnswer != platform::ProbeMemo::kNone &&
                      st.rectAnswerDrops == st.memo.Drops() &&
                      st.memo.Holds(CPO_ZR::GeometryEpoch(), platform::RemovalCount());
    if (memo)
        if (const bool* covered = st.memo.Covered(st.rectAnswer, count))
            return *covered;
    if (!same) {
        if (!platform::probe::MakeFace(st.rectWorld, p1, p2, p3, own))
            return false;
        face = &own;
    } else if (!st.rectFaceBuilt) {
        platform::probe::MakeFace(st.rectWorld, p1, p2, p3, st.rectFace);
        st.rectFaceBuilt = true;
    }
    st.cover.boxes.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const ProbeState::Contact& c = st.contacts[k];
        if (c.copied) {
            for (const auto& box : c.boxes)
                st.cover.boxes.push_back(&box);
        } else {
            for (std::uint32_t slot : c.slots)
                st.cover.boxes.push_back(&st.index.Boxes()[slot]);
        }
    }
    const bool covered = platform::probe::FaceCovered(*face, st.cover);
    if (memo)
        st.memo.KeepCovered(st.rectAnswer, count, covered);
    return covered;
}

// ---- volumes

long CZrMc::TouchGetVolumeInfo(const double p5[3], const double p6[3], const double p8[3],
                               double height, long, CQsStringDataTable* table, CPO_ZR* self, double,
                               const char*, bool) {
    if (table)
        table->Clear();
    std::vector<std::pair<long, CPO_ZR*>> found;
    Vec o = V(p5), a = Sub(V(p6), o), b = Sub(V(p8), o), n = Cross(a, b);
    double la = Norm(a), lb = Norm(b), ln = Norm(n);
    if (la > kTiny && lb > kTiny && ln > kTiny * la * lb && std::isfinite(ln) &&
        std::isfinite(height) && std::fabs(height) > kVolumeTolerance) {
        platform::probe::Volume vol;
        vol.o = o;
        vol.e[0] = a;
        vol.e[1] = b;
        vol.e[2] = Scale(n, height / ln);
        vol.dir[0] = Scale(a, 1.0 / la);
        vol.dir[1] = Scale(b, 1.0 / lb);
        vol.dir[2] = Scale(n, 1.0 / ln);
        std::vector<Vec> corners;
        for (int i = 0; i < 8; ++i)
            corners.push_back(
                Add(vol.o, Add(Scale(vol.e[0], i & 1),
                               Add(Scale(vol.e[1], (i >> 1) & 1), Scale(vol.e[2], (i >> 2) & 1)))));
        double qmin[3], qmax[3];
        Bounds(corners, 0.0, qmin, qmax);
        auto& index = Probes().index;
        for (std::uint32_t i : index.Near(qmin, qmax)) {
            const platform::ProbeBox& box = index.Boxes()[i];
            if (!FilterWants(m_touchFilter, box.tag) || Excluded(box.obj, self))
                continue;
            if (std::any_of(found.begin(), found.end(),
                            [&](const auto& f) { return f.second == box.obj; }))
                continue;
            if (platform::probe::ShareVolume(vol, box))
                found.emplace_back(box.order, box.obj);
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
    }
    if (table)
        for (std::size_t r = 0; r < found.size(); ++r)
            table->SetString(0, static_cast<long>(r), found[r].second->GetGUID());
    long count = static_cast<long>(found.size());
    if (platform::TestHooks::Get().callLog)
        ZR_REC("CZrMc::TouchGetVolumeInfo", Zr2String(count), platform::ProbePointText(p5),
               platform::ProbePointText(p6), platform::ProbePointText(p8), Zr2String(height),
               ObjText(self), FilterText(m_touchFilter));
    return count;
}

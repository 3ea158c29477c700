#include "ZrSceneLib/ZrProbeIndex.h"

#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

// Grown onto every box's world bounds so that a probe's own face tolerance never falls
// between two cells.
constexpr double kBoundsMargin = 0.01;
// Cells are about as large as a typical box, with this much room, within these limits (mm).
constexpr double kCellRoom = 1.01;
constexpr double kMinCell = 100.0;
constexpr double kMaxCell = 10000.0;
// A box spanning more cells than this is looked at by every probe instead.
constexpr double kMaxCellsPerBox = 4096.0;
// Cell coordinates are kept in 21 bits each.
constexpr long long kCellBias = 1LL << 20;
// The array of cells covers the scene as built, one cell more on every side, when it needs at
// most this many cells per box (and a few more) for it; a sparser scene keeps its cells by key.
constexpr double kDenseCellsPerBox = 8.0;
constexpr double kDenseCellsExtra = 4096.0;
// Up to one box in this many may lie outside the array along each axis.
constexpr std::size_t kDenseStrayShare = 64;
// The journal keeps at most this many changes; an index further behind rebuilds.
constexpr std::size_t kJournalMax = 1 << 16;

struct GeometryChange {
    unsigned long epoch;
    const CPO_ZR* obj;
    bool destroyed;
    int topLevel; // +1 joined the top level, -1 left it, 0 neither
};

// Never freed: objects destroyed during program exit still report to it.
std::vector<GeometryChange>& Journal() {
    static auto* journal = new std::vector<GeometryChange>();
    return *journal;
}

// The cell of a coordinate in cell units (not NaN): its floor, held within the cell range.
// Within the range the floor follows from the truncation, which costs far less than std::floor
// on every probe.
long long CellOf(double v) {
    if (v < -static_cast<double>(kCellBias))
        return -kCellBias;
    if (v >= static_cast<double>(kCellBias))
        return kCellBias - 1;
    const auto t = static_cast<long long>(v);
    return v < static_cast<double>(t) ? t - 1 : t;
}

std::uint64_t CellKey(long long x, long long y, long long z) {
    return (static_cast<std::uint64_t>(x + kCellBias) << 42) |
           (static_cast<std::uint64_t>(y + kCellBias) << 21) |
           static_cast<std::uint64_t>(z + kCellBias);
}

bool Finite(const double v[3]) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

double CellCount(const long long lo[3], const long long hi[3]) {
    double cells = 1.0;
    for (int k = 0; k < 3; ++k)
        cells *= static_cast<double>(hi[k] - lo[k] + 1);
    return cells;
}

// Whether every column of m's rotation lies on a world axis, each on a different one, exactly
// (one finite entry not zero, the others zero); boxAxisOf then maps world axes to the columns.
bool AxisAligned(const double m[4][4], int boxAxisOf[3]) {
    bool taken[3] = {false, false, false};
    for (int k = 0; k < 3; ++k) {
        int row = -1;
        for (int r = 0; r < 3; ++r) {
            const double v = m[r][k];
            if (v == 0.0)
                continue;
            if (!std::isfinite(v) || row >= 0)
                return false;
            row = r;
        }
        if (row < 0 || taken[row])
            return false;
        taken[row] = true;
        boxAxisOf[row] = k;
    }
    return true;
}

// Removes one occurrence of v from an unordered list.
void EraseOne(std::vector<std::uint32_t>& list, std::uint32_t v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

// The largest float not above v, and the smallest not below it (v finite).
float FloatAtMost(double v) {
    if (v > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::max();
    if (v < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    float f = static_cast<float>(v);
    return static_cast<double>(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity())
                                      : f;
}
float FloatAtLeast(double v) { return -FloatAtMost(-v); }

} // namespace

void JournalGeometryChange(unsigned long epoch, const CPO_ZR* obj, bool destroyed) {
    auto& journal = Journal();
    if (journal.size() >= kJournalMax)
        journal.erase(journal.begin(),
                      journal.begin() + static_cast<std::ptrdiff_t>(kJournalMax / 2));
    journal.push_back({epoch, obj, destroyed, 0});
}

void JournalTopLevelChange(const CPO_ZR* obj, bool added) {
    auto& journal = Journal();
    if (obj && !journal.empty() && journal.back().obj == obj && !journal.back().destroyed &&
        journal.back().epoch == CPO_ZR::GeometryEpoch()) {
        journal.back().topLevel = added ? 1 : -1;
        return;
    }
    // Not right after the object's own change: the next probe builds the index anew.
    CPO_ZR::TouchGeometry();
}

namespace {
unsigned long g_removalCount = 0;
} // namespace

void JournalRemovalChange() { ++g_removalCount; }

unsigned long RemovalCount() { return g_removalCount; }

bool ModeratePoint(const double p[3]) {
    constexpr double kLimit = 1e100;
    return std::fabs(p[0]) < kLimit && std::fabs(p[1]) < kLimit && std::fabs(p[2]) < kLimit;
}

std::string ProbePointText(const double p[3]) {
    return Zr2String(p[0]) + "," + Zr2String(p[1]) + "," + Zr2String(p[2]);
}

bool ProbeIndex::Current() const { return m_built && m_epoch == CPO_ZR::GeometryEpoch(); }

void ProbeIndex::Refresh(const std::vector<CPO_ZR*>& topLevel) {
    unsigned long epoch = CPO_ZR::GeometryEpoch();
    if (m_built && epoch == m_epoch)
        return;
    // A grid that has grown well past its build chooses its cell size again.
    if (!m_built || !Update(m_epoch) || m_live > 2 * m_liveAtBuild + 1024)
        Build(topLevel);
    m_epoch = epoch;
}

// ---- whole builds

void ProbeIndex::Build(const std::vector<CPO_ZR*>& topLevel) {
    m_boxes.clear();
    m_heads.clear();
    m_free.clear();
    m_byObj.clear();
    m_roots.clear();
    m_everywhere.clear();
    m_dense.clear();
    for (auto& size : m_denseSize)
        size = 0;
    m_sparse.clear();
    m_occupied = 0;
    m_shapes.clear();
    m_freeShapes.clear();
    m_shapeIds = 0;
    m_haveBounds = false;
    m_live = 0;
    m_linking = false;
    double identity[4][4];
    CZrMath3D::MatIdentity(identity);
    for (CPO_ZR* o : topLevel)
        if (o) {
            m_roots.insert(o);
            Collect(o, identity);
        }

    // Cell size: a little more than the median of the boxes' largest extents, so a typical box
    // spans a cell or two. The cells start where the boxes do (but for a few far out), so that
    // furniture standing on the floor lies in one layer of cells.
    std::vector<double> extents, starts[3];
    extents.reserve(m_boxes.size());
    for (const auto& b : m_boxes)
        if (Finite(b.wmin) && Finite(b.wmax)) {
            extents.push_back(
                std::max({b.wmax[0] - b.wmin[0], b.wmax[1] - b.wmin[1], b.wmax[2] - b.wmin[2]}));
            for (int k = 0; k < 3; ++k)
                starts[k].push_back(b.wmin[k]);
        }
    m_cell = kMinCell;
    for (double& o : m_origin)
        o = 0.0;
    if (!extents.empty()) {
        auto mid = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
        std::nth_element(extents.begin(), mid, extents.end());
        m_cell = std::clamp(*mid * kCellRoom, kMinCell, kMaxCell);
        const auto stray = static_cast<std::ptrdiff_t>(extents.size() / kDenseStrayShare);
        for (int k = 0; k < 3; ++k) {
            std::nth_element(starts[k].begin(), starts[k].begin() + stray, starts[k].end());
            m_origin[k] = starts[k][static_cast<std::size_t>(stray)];
        }
    }
    m_perCell = 1.0 / m_cell;
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
        PlaceInGrid(i);
    MakeDenseGrid();
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
        Link(i);
    m_linking = true;
    m_liveAtBuild = m_live;
    m_built = true;
    ++m_builds;
}

void ProbeIndex::Collect(CPO_ZR* obj, const double parentWorld[4][4]) {
    double local[4][4], world[4][4];
    obj->GetMatrixLocal(local);
    CZrMath3D::MatMul(parentWorld, local, world);
    if (obj->GetClassId() != CLASSID_ZR_LINIENCONTAINER) {
        const double origin[3] = {0, 0, 0};
        const double dim[3] = {obj->GetDimX(), obj->GetDimY(), obj->GetDimZ()};
        if (obj->GetClassId() == CLASSID_ZR_WAND)
            AddBox(obj, FILTER_ZR_WAENDE, world, origin, dim);
        else if (obj->IsPlanningObject())
            AddBox(obj, FILTER_ZR_PLANUNGSOBJEKTE, world, origin, dim);
        for (const auto& cb : obj->GetContactBoxes())
            AddBox(obj, cb.key, world, cb.box, cb.box + 3);
    }
    for (const auto& c : obj->GetChildren())
        if (c.obj)
            Collect(c.obj, world);
}

bool PlaceProbeBox(ProbeBox& b, const double world[4][4], const double offset[3],
                   const double size[3]) {
    CZrMath3D::MatCopy(b.m, world);
    if (!CZrMath3D::MatInverse(world, b.inv))
        return false;
    for (int k = 0; k < 3; ++k) {
        b.lo[k] = std::min(offset[k], offset[k] + size[k]);
        b.hi[k] = std::max(offset[k], offset[k] + size[k]);
    }
    // World bounds of the oriented box, row by row.
    for (int r = 0; r < 3; ++r) {
        double lo = world[r][3], hi = world[r][3];
        for (int k = 0; k < 3; ++k) {
            double a = world[r][k] * b.lo[k], c = world[r][k] * b.hi[k];
            lo += std::min(a, c);
            hi += std::max(a, c);
        }
        b.wmin[r] = lo - kBoundsMargin;
        b.wmax[r] = hi + kBoundsMargin;
    }
    for (int c = 0; c < 8; ++c) {
        const double p[3] = {(c & 1) ? b.hi[0] : b.lo[0], (c & 2) ? b.hi[1] : b.lo[1],
                             (c & 4) ? b.hi[2] : b.lo[2]};
        CZrMath3D::MatMulPunkt(world, p, b.corners[c]);
    }
    b.axisAligned = AxisAligned(world, b.boxAxisOf);
    for (const auto& c : b.corners)
        b.axisAligned = b.axisAligned && ModeratePoint(c);
    return true;
}

void ProbeIndex::AddBox(CPO_ZR* obj, long tag, const double world[4][4], const double offset[3],
                        const double size[3]) {
    ProbeBox b;
    b.obj = obj;
    b.tag = tag;
    b.order = obj->GetInstanzIdent();
    if (!PlaceProbeBox(b, world, offset, size))
        return;
    b.shape = UseShape(b);
    std::uint32_t i;
    if (!m_free.empty()) {
        i = m_free.back();
        m_free.pop_back();
        m_boxes[i] = b;
    } else {
        i = static_cast<std::uint32_t>(m_boxes.size());
        m_boxes.push_back(b);
        m_heads.emplace_back();
    }
    ProbeHead& head = m_heads[i];
    head.obj = b.obj;
    head.tag = b.tag;
    head.order = b.order;
    head.shape = b.shape;
    std::copy(b.wmin, b.wmin + 3, head.wmin);
    std::copy(b.wmax, b.wmax + 3, head.wmax);
    m_byObj[obj].push_back(i);
    ++m_live;
    if (m_linking) {
        PlaceInGrid(i);
        Link(i);
    }
}

// ---- shapes

namespace {
static_assert(sizeof(double) == sizeof(std::uint64_t));
}

std::size_t ProbeIndex::ShapeKeyHash::operator()(const ShapeKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint64_t w : k)
        h = (h ^ w) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

namespace {
// A box's placement and extent, bit for bit (its inverse follows from its placement).
std::array<std::uint64_t, 22> ShapeOf(const ProbeBox& b) {
    std::array<std::uint64_t, 22> k;
    std::memcpy(k.data(), b.m, sizeof(b.m));
    std::memcpy(k.data() + 16, b.lo, sizeof(b.lo));
    std::memcpy(k.data() + 19, b.hi, sizeof(b.hi));
    return k;
}
} // namespace

std::uint32_t ProbeIndex::UseShape(const ProbeBox& b) {
    auto [it, fresh] = m_shapes.try_emplace(ShapeOf(b));
    if (fresh) {
        if (!m_freeShapes.empty()) {
            it->second.id = m_freeShapes.back();
            m_freeShapes.pop_back();
        } else {
            it->second.id = m_shapeIds++;
        }
    }
    ++it->second.boxes;
    return it->second.id;
}

void ProbeIndex::DropShape(const ProbeBox& b) {
    auto it = m_shapes.find(ShapeOf(b));
    if (it == m_shapes.end() || --it->second.boxes > 0)
        return;
    m_freeShapes.push_back(it->second.id);
    m_shapes.erase(it);
}

// ---- following changes

bool ProbeIndex::Update(unsigned long since) {
    const auto& journal = Journal();
    if (journal.empty() || journal.front().epoch > since + 1)
        return false;
    auto it = std::lower_bound(
        journal.begin(), journal.end(), since + 1,
        [](const GeometryChange& e, unsigned long epoch) { return e.epoch < epoch; });
    // The last word on each object decides: destroyed, or changed (and so alive); and the last
    // word on its place in the top level. The changes are grouped by object (kept in buffers of
    // the index: a scene being recomputed changes a few objects between every two probes), and
    // the objects then taken in the order they first changed.
    auto& words = m_words;
    words.clear();
    for (auto first = it; it != journal.end(); ++it) {
        if (!it->obj)
            return false;
        words.push_back(
            {it->obj, static_cast<std::size_t>(it - first), it->destroyed, it->topLevel});
    }
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.obj != b.obj ? std::less<>()(a.obj, b.obj) : a.first < b.first;
    });
    std::size_t objects = 0;
    for (std::size_t i = 0; i < words.size();) {
        Word last = words[i];
        std::size_t j = i + 1;
        for (; j < words.size() && words[j].obj == last.obj; ++j) {
            last.destroyed = words[j].destroyed;
            if (words[j].topLevel != 0)
                last.topLevel = words[j].topLevel;
        }
        words[objects++] = last;
        i = j;
    }
    words.resize(objects);
    if (objects > m_live / 2 + 256)
        return false; // so much changed that a whole build is cheaper
    // Still sorted by object, for the lookups below.
    auto changedObj = [&words](const CPO_ZR* obj) {
        auto w =
            std::lower_bound(words.begin(), words.end(), obj, [](const Word& a, const CPO_ZR* o) {
                return std::less<>()(a.obj, o);
            });
        return w != words.end() && w->obj == obj && !w->destroyed;
    };
    auto& order = m_wordOrder;
    order.clear();
    for (std::size_t i = 0; i < words.size(); ++i)
        order.push_back(static_cast<std::uint32_t>(i));
    std::sort(order.begin(), order.end(), [&words](std::uint32_t a, std::uint32_t b) {
        return words[a].first < words[b].first;
    });
    for (std::uint32_t w : order) {
        const Word& word = words[w];
        if (word.destroyed) {
            RemoveBoxesOf(word.obj, true);
            m_roots.erase(word.obj);
            continue;
        }
        if (word.topLevel > 0)
            m_roots.insert(word.obj);
        else if (word.topLevel < 0)
            m_roots.erase(word.obj);
    }
    double parentWorld[4][4];
    const CPO_ZR* placedParent = nullptr;
    for (std::uint32_t w : order) {
        const CPO_ZR* obj = words[w].obj;
        if (words[w].destroyed)
            continue;
        // A changed ancestor takes its whole subtree along already.
        bool covered = false;
        for (const CPO_ZR* a = obj->GetParentLO(); a && !covered; a = a->GetParentLO())
            covered = changedObj(a);
        if (covered)
            continue;
        RemoveSubtree(obj);
        if (!InScene(obj))
            continue;
        // The objects changed together are mostly parts of one parent: its placement is looked
        // up once (nothing moves while the index follows).
        const CPO_ZR* parent = obj->GetParentLO();
        if (!parent)
            CZrMath3D::MatIdentity(parentWorld);
        else if (parent != placedParent)
            parent->GetMatrixWorld(parentWorld);
        placedParent = parent;
        Collect(const_cast<CPO_ZR*>(obj), parentWorld);
    }
    ++m_updates;
    return true;
}

void ProbeIndex::RemoveBoxesOf(const CPO_ZR* obj, bool destroyed) {
    auto it = m_byObj.find(obj);
    if (it == m_byObj.end())
        return;
    for (std::uint32_t i : it->second) {
        Unlink(i);
        DropShape(m_boxes[i]);
        m_boxes[i].obj = nullptr;
        m_heads[i].obj = nullptr;
        m_free.push_back(i);
        --m_live;
    }
    // An object still alive mostly gets its boxes back at once: its list stays for them.
    if (destroyed)
        m_byObj.erase(it);
    else
        it->second.clear();
}

void ProbeIndex::RemoveSubtree(const CPO_ZR* obj) {
    RemoveBoxesOf(obj, false);
    for (const auto& c : obj->GetChildren())
        if (c.obj)
            RemoveSubtree(c.obj);
}

bool ProbeIndex::InScene(const CPO_ZR* obj) const {
    const CPO_ZR* root = obj;
    while (root->GetParentLO())
        root = root->GetParentLO();
    return m_roots.count(root) != 0;
}

// ---- the grid

inline bool ProbeIndex::CellRange(const double min[3], const double max[3], long long lo[3],
                                  long long hi[3]) const {
    for (int k = 0; k < 3; ++k) {
        if (std::isnan(min[k]) || std::isnan(max[k]) || min[k] > max[k])
            return false;
        lo[k] = CellOf((min[k] - m_origin[k]) * m_perCell);
        hi[k] = CellOf((max[k] - m_origin[k]) * m_perCell);
    }
    return true;
}

// The cells a box occupies, or whether every probe looks at it instead.
void ProbeIndex::PlaceInGrid(std::uint32_t i) {
    ProbeBox& b = m_boxes[i];
    b.everywhere = !Finite(b.wmin) || !Finite(b.wmax) || !CellRange(b.wmin, b.wmax, b.clo, b.chi) ||
                   CellCount(b.clo, b.chi) > kMaxCellsPerBox;
    m_heads[i].everywhere = b.everywhere;
}

void ProbeIndex::MakeDenseGrid() {
    std::vector<long long> starts[3], ends[3];
    for (const ProbeBox& b : m_boxes)
        if (b.obj && !b.everywhere)
            for (int k = 0; k < 3; ++k) {
                starts[k].push_back(b.clo[k]);
                ends[k].push_back(b.chi[k]);
            }
    const std::size_t n = starts[0].size();
    if (n == 0)
        return;
    const double most = kDenseCellsPerBox * static_cast<double>(m_live) + kDenseCellsExtra;
    // The cells from the stray-th lowest box to the stray-th highest along each axis, one more
    // on every side; whether the array over them is small enough.
    auto fits = [&](std::size_t stray, long long lo[3], long long hi[3]) {
        for (int k = 0; k < 3; ++k) {
            auto first = starts[k].begin() + static_cast<std::ptrdiff_t>(stray);
            std::nth_element(starts[k].begin(), first, starts[k].end());
            auto last = ends[k].end() - 1 - static_cast<std::ptrdiff_t>(stray);
            std::nth_element(ends[k].begin(), last, ends[k].end());
            lo[k] = std::max(*first - 1, -kCellBias);
            hi[k] = std::min(*last + 1, kCellBias - 1);
            if (lo[k] > hi[k])
                return false;
        }
        return CellCount(lo, hi) <= most;
    };
    // Over every box; or else without a few boxes far out (a stray part, a piece not yet
    // placed), which keep their cells by key rather than stretch the array over the empty space
    // between.
    long long lo[3], hi[3];
    if (!fits(0, lo, hi) && !fits(n / kDenseStrayShare, lo, hi))
        return;
    for (int k = 0; k < 3; ++k) {
        m_denseLo[k] = lo[k];
        m_denseSize[k] = hi[k] - lo[k] + 1;
    }
    m_dense.resize(static_cast<std::size_t>(m_denseSize[0] * m_denseSize[1] * m_denseSize[2]));
}

inline bool ProbeIndex::Dense(long long x, long long y, long long z) const {
    return static_cast<unsigned long long>(x - m_denseLo[0]) <
               static_cast<unsigned long long>(m_denseSize[0]) &&
           static_cast<unsigned long long>(y - m_denseLo[1]) <
               static_cast<unsigned long long>(m_denseSize[1]) &&
           static_cast<unsigned long long>(z - m_denseLo[2]) <
               static_cast<unsigned long long>(m_denseSize[2]);
}

inline std::size_t ProbeIndex::DenseIndex(long long x, long long y, long long z) const {
    return static_cast<std::size_t>(((x - m_denseLo[0]) * m_denseSize[1] + (y - m_denseLo[1])) *
                                        m_denseSize[2] +
                                    (z - m_denseLo[2]));
}

inline const ProbeIndex::Cell* ProbeIndex::CellAt(long long x, long long y, long long z) const {
    if (Dense(x, y, z))
        return &m_dense[DenseIndex(x, y, z)];
    auto it = m_sparse.find(CellKey(x, y, z));
    return it == m_sparse.end() ? nullptr : &it->second;
}

inline ProbeIndex::Cell& ProbeIndex::CellFor(long long x, long long y, long long z) {
    if (Dense(x, y, z))
        return m_dense[DenseIndex(x, y, z)];
    return m_sparse[CellKey(x, y, z)];
}

void ProbeIndex::Link(std::uint32_t i) {
    const ProbeBox& b = m_boxes[i];
    if (b.everywhere) {
        m_everywhere.push_back(i);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        m_bmin[k] = m_haveBounds ? std::min(m_bmin[k], b.wmin[k]) : b.wmin[k];
        m_bmax[k] = m_haveBounds ? std::max(m_bmax[k], b.wmax[k]) : b.wmax[k];
    }
    m_haveBounds = true;
    CellEntry e;
    e.slot = i;
    for (int k = 0; k < 3; ++k) {
        e.lo[k] = FloatAtMost(b.wmin[k]);
        e.hi[k] = FloatAtLeast(b.wmax[k]);
    }
    for (long long x = b.clo[0]; x <= b.chi[0]; ++x)
        for (long long y = b.clo[1]; y <= b.chi[1]; ++y)
            for (long long z = b.clo[2]; z <= b.chi[2]; ++z) {
                e.starts = (x == b.clo[0] ? 1u : 0u) | (y == b.clo[1] ? 2u : 0u) |
                           (z == b.clo[2] ? 4u : 0u);
                Cell& cell = CellFor(x, y, z);
                if (cell.empty())
                    ++m_occupied;
                cell.push_back(e);
            }
}

void ProbeIndex::Unlink(std::uint32_t i) {
    const ProbeBox& b = m_boxes[i];
    if (b.everywhere) {
        EraseOne(m_everywhere, i);
        return;
    }
    for (long long x = b.clo[0]; x <= b.chi[0]; ++x)
        for (long long y = b.clo[1]; y <= b.chi[1]; ++y)
            for (long long z = b.clo[2]; z <= b.chi[2]; ++z) {
                const bool dense = Dense(x, y, z);
                Cell* cell = nullptr;
                auto sparse = m_sparse.end();
                if (dense) {
                    cell = &m_dense[DenseIndex(x, y, z)];
                } else {
                    sparse = m_sparse.find(CellKey(x, y, z));
                    if (sparse == m_sparse.end())
                        continue;
                    cell = &sparse->second;
                }
                auto it = std::find_if(cell->begin(), cell->end(),
                                       [i](const CellEntry& e) { return e.slot == i; });
                if (it == cell->end())
                    continue;
                *it = cell->back();
                cell->pop_back();
                if (cell->empty()) {
                    --m_occupied;
                    if (!dense)
                        m_sparse.erase(sparse);
                }
            }
}

const std::vector<std::uint32_t>& ProbeIndex::Near(const double min[3], const double max[3]) {
    m_result.clear();
    auto meets = [min, max](const ProbeHead& h) {
        for (int k = 0; k < 3; ++k)
            if (h.wmax[k] < min[k] || h.wmin[k] > max[k])
                return false;
        return true;
    };
    m_result.insert(m_result.end(), m_everywhere.begin(), m_everywhere.end());
    if (m_occupied == 0)
        return m_result;
    // Cells outside the scene's bounds hold nothing: clip the query to them first.
    double qmin[3], qmax[3];
    for (int k = 0; k < 3; ++k) {
        qmin[k] = std::max(min[k], m_bmin[k]);
        qmax[k] = std::min(max[k], m_bmax[k]);
    }
    long long lo[3], hi[3];
    if (!CellRange(qmin, qmax, lo, hi))
        return m_result;
    if (CellCount(lo, hi) > static_cast<double>(m_occupied)) {
        // A query wider than the occupied grid: looking at every box is cheaper.
        for (std::uint32_t i = 0; i < m_heads.size(); ++i) {
            const ProbeHead& h = m_heads[i];
            if (h.obj && !h.everywhere && meets(h))
                m_result.push_back(i);
        }
        return m_result;
    }
    // A box reaching into several cells of the query is taken in the first of them only: the
    // cell where both its own cells and the query's start, along every axis.
    for (long long x = lo[0]; x <= hi[0]; ++x)
        for (long long y = lo[1]; y <= hi[1]; ++y)
            for (long long z = lo[2]; z <= hi[2]; ++z) {
                const Cell* cell = CellAt(x, y, z);
                if (!cell)
                    continue;
                const std::uint32_t queryStarts =
                    (x == lo[0] ? 1u : 0u) | (y == lo[1] ? 2u : 0u) | (z == lo[2] ? 4u : 0u);
                for (const CellEntry& e : *cell) {
                    if ((e.starts | queryStarts) != 7u)
                        continue;
                    // A cell holds every box reaching into it, also those that miss the query
                    // within it.
                    if (e.hi[0] < min[0] || e.lo[0] > max[0] || e.hi[1] < min[1] ||
                        e.lo[1] > max[1] || e.hi[2] < min[2] || e.lo[2] > max[2])
                        continue;
                    if (meets(m_heads[e.slot]))
                        m_result.push_back(e.slot);
                }
            }
    return m_result;
}

} // namespace platform

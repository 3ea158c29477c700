#include "ZrSceneLib/ZrProbeIndex.h"

#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Grown onto every box's world bounds so that a probe's own face tolerance never falls
// between two cells.
constexpr double kBoundsMargin = 0.01;
// Cells are about as large as a typical box, within these limits (mm).
constexpr double kMinCell = 100.0;
constexpr double kMaxCell = 10000.0;
// A box spanning more cells than this is looked at by every probe instead.
constexpr double kMaxCellsPerBox = 4096.0;
// Cell coordinates are kept in 21 bits each.
constexpr long long kCellBias = 1LL << 20;

long long ClampCell(double v) {
    if (v < -static_cast<double>(kCellBias))
        return -kCellBias;
    if (v > static_cast<double>(kCellBias - 1))
        return kCellBias - 1;
    return static_cast<long long>(v);
}

std::uint64_t CellKey(long long x, long long y, long long z) {
    return (static_cast<std::uint64_t>(x + kCellBias) << 42) |
           (static_cast<std::uint64_t>(y + kCellBias) << 21) |
           static_cast<std::uint64_t>(z + kCellBias);
}

bool Finite(const double v[3]) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

} // namespace

std::string ProbePointText(const double p[3]) {
    return Zr2String(p[0]) + "," + Zr2String(p[1]) + "," + Zr2String(p[2]);
}

void ProbeIndex::Refresh(const std::vector<CPO_ZR *> &topLevel) {
    unsigned long epoch = CPO_ZR::GeometryEpoch();
    if (m_built && epoch == m_epoch)
        return;
    Build(topLevel);
    m_epoch = epoch;
    m_built = true;
    ++m_builds;
}

void ProbeIndex::Collect(CPO_ZR *obj, const double parentWorld[4][4], std::size_t &order) {
    double local[4][4], world[4][4];
    obj->GetMatrixLocal(local);
    CZrMath3D::MatMul(parentWorld, local, world);
    std::size_t mine = order++;
    if (obj->GetClassId() != CLASSID_ZR_LINIENCONTAINER) {
        const double origin[3] = {0, 0, 0};
        const double dim[3] = {obj->GetDimX(), obj->GetDimY(), obj->GetDimZ()};
        if (obj->GetClassId() == CLASSID_ZR_WAND)
            AddBox(obj, FILTER_ZR_WAENDE, mine, world, origin, dim);
        else if (obj->IsPlanningObject())
            AddBox(obj, FILTER_ZR_PLANUNGSOBJEKTE, mine, world, origin, dim);
        for (const auto &cb : obj->GetContactBoxes())
            AddBox(obj, cb.key, mine, world, cb.box, cb.box + 3);
    }
    for (const auto &c : obj->GetChildren())
        if (c.obj)
            Collect(c.obj, world, order);
}

void ProbeIndex::AddBox(CPO_ZR *obj, long tag, std::size_t order, const double world[4][4],
                        const double offset[3], const double size[3]) {
    ProbeBox b;
    b.obj = obj;
    b.tag = tag;
    b.order = order;
    CZrMath3D::MatCopy(b.m, world);
    if (!CZrMath3D::MatInverse(world, b.inv))
        return;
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
    m_boxes.push_back(b);
}

bool ProbeIndex::CellRange(const double min[3], const double max[3], long long lo[3],
                           long long hi[3]) const {
    for (int k = 0; k < 3; ++k) {
        if (std::isnan(min[k]) || std::isnan(max[k]) || min[k] > max[k])
            return false;
        lo[k] = ClampCell(std::floor(min[k] / m_cell));
        hi[k] = ClampCell(std::floor(max[k] / m_cell));
    }
    return true;
}

void ProbeIndex::Build(const std::vector<CPO_ZR *> &topLevel) {
    m_boxes.clear();
    m_everywhere.clear();
    m_cells.clear();
    m_cellBoxes.clear();
    double identity[4][4];
    CZrMath3D::MatIdentity(identity);
    std::size_t order = 0;
    for (CPO_ZR *o : topLevel)
        if (o)
            Collect(o, identity, order);
    m_seen.assign(m_boxes.size(), 0);
    m_stamp = 0;

    // Cell size: the median of the boxes' largest extents, so a typical box spans a cell or two.
    std::vector<double> extents;
    extents.reserve(m_boxes.size());
    for (const auto &b : m_boxes)
        if (Finite(b.wmin) && Finite(b.wmax))
            extents.push_back(
                std::max({b.wmax[0] - b.wmin[0], b.wmax[1] - b.wmin[1], b.wmax[2] - b.wmin[2]}));
    m_cell = kMinCell;
    if (!extents.empty()) {
        auto mid = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
        std::nth_element(extents.begin(), mid, extents.end());
        m_cell = std::clamp(*mid, kMinCell, kMaxCell);
    }

    std::vector<std::pair<std::uint64_t, std::uint32_t>> entries;
    bool haveBounds = false;
    for (std::uint32_t i = 0; i < m_boxes.size(); ++i) {
        const ProbeBox &b = m_boxes[i];
        long long lo[3], hi[3];
        if (!Finite(b.wmin) || !Finite(b.wmax) || !CellRange(b.wmin, b.wmax, lo, hi)) {
            m_everywhere.push_back(i);
            continue;
        }
        double cells = 1.0;
        for (int k = 0; k < 3; ++k)
            cells *= static_cast<double>(hi[k] - lo[k] + 1);
        if (cells > kMaxCellsPerBox) {
            m_everywhere.push_back(i);
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            m_bmin[k] = haveBounds ? std::min(m_bmin[k], b.wmin[k]) : b.wmin[k];
            m_bmax[k] = haveBounds ? std::max(m_bmax[k], b.wmax[k]) : b.wmax[k];
        }
        haveBounds = true;
        for (long long x = lo[0]; x <= hi[0]; ++x)
            for (long long y = lo[1]; y <= hi[1]; ++y)
                for (long long z = lo[2]; z <= hi[2]; ++z)
                    entries.emplace_back(CellKey(x, y, z), i);
    }
    std::sort(entries.begin(), entries.end());
    m_cellBoxes.reserve(entries.size());
    for (std::size_t j = 0; j < entries.size();) {
        std::size_t k = j;
        auto begin = static_cast<std::uint32_t>(m_cellBoxes.size());
        while (k < entries.size() && entries[k].first == entries[j].first)
            m_cellBoxes.push_back(entries[k++].second);
        m_cells.emplace(entries[j].first,
                        std::make_pair(begin, static_cast<std::uint32_t>(m_cellBoxes.size())));
        j = k;
    }
}

const std::vector<std::uint32_t> &ProbeIndex::Near(const double min[3], const double max[3]) {
    m_result.clear();
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    auto add = [this](std::uint32_t i) {
        if (m_seen[i] != m_stamp) {
            m_seen[i] = m_stamp;
            m_result.push_back(i);
        }
    };
    for (std::uint32_t i : m_everywhere)
        add(i);
    if (!m_cells.empty()) {
        // Cells outside the scene's bounds hold nothing: clip the query to them first.
        double qmin[3], qmax[3];
        for (int k = 0; k < 3; ++k) {
            qmin[k] = std::max(min[k], m_bmin[k]);
            qmax[k] = std::min(max[k], m_bmax[k]);
        }
        long long lo[3], hi[3];
        if (CellRange(qmin, qmax, lo, hi)) {
            double cells = 1.0;
            for (int k = 0; k < 3; ++k)
                cells *= static_cast<double>(hi[k] - lo[k] + 1);
            if (cells > static_cast<double>(m_cells.size())) {
                // A query wider than the occupied grid: looking at every box is cheaper.
                for (std::uint32_t i = 0; i < m_boxes.size(); ++i)
                    add(i);
            } else {
                for (long long x = lo[0]; x <= hi[0]; ++x)
                    for (long long y = lo[1]; y <= hi[1]; ++y)
                        for (long long z = lo[2]; z <= hi[2]; ++z) {
                            auto it = m_cells.find(CellKey(x, y, z));
                            if (it == m_cells.end())
                                continue;
                            for (std::uint32_t j = it->second.first; j < it->second.second; ++j)
                                add(m_cellBoxes[j]);
                        }
            }
        }
    }
    std::sort(m_result.begin(), m_result.end());
    return m_result;
}

} // namespace platform

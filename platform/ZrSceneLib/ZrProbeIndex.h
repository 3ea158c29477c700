// The candidates of the touch and contact queries: every box a probe can meet, in world
// coordinates, bucketed in a uniform grid so that a probe looks at its neighbourhood only.
// The index is rebuilt lazily, on the first probe after the scene's geometry epoch moved
// (placement, size, contact box or tree changed); probes between two changes cost no rebuild.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CPO_ZR;

namespace platform {

// One candidate box: the oriented box [lo, hi] in its frame (the owner's world placement),
// found by the filter key `tag`: FILTER_ZR_PLANUNGSOBJEKTE for a planning object's own box,
// FILTER_ZR_WAENDE for a wall's box, otherwise the key of a contact box.
struct ProbeBox {
    CPO_ZR *obj = nullptr;
    long tag = 0;
    std::size_t order = 0; // the owner's position in scene pre-order (ties go to the earlier)
    double m[4][4] = {};   // frame -> world
    double inv[4][4] = {}; // world -> frame
    double lo[3] = {};
    double hi[3] = {};
    double wmin[3] = {}; // world bounding box
    double wmax[3] = {};
};

class ProbeIndex {
  public:
    // Rebuilds from the scene's top-level objects when the geometry epoch moved since the last
    // build. Line containers (class 30050) are never candidates; their children are.
    void Refresh(const std::vector<CPO_ZR *> &topLevel);
    const std::vector<ProbeBox> &Boxes() const { return m_boxes; }
    // Indices of the boxes whose world bounding box may meet [min, max], each once, ascending.
    const std::vector<std::uint32_t> &Near(const double min[3], const double max[3]);
    // (ours, for tests and benchmarks) how often the grid was built.
    unsigned long BuildCount() const { return m_builds; }

  private:
    void Build(const std::vector<CPO_ZR *> &topLevel);
    void Collect(CPO_ZR *obj, const double parentWorld[4][4], std::size_t &order);
    void AddBox(CPO_ZR *obj, long tag, std::size_t order, const double world[4][4],
                const double offset[3], const double size[3]);
    bool CellRange(const double min[3], const double max[3], long long lo[3],
                   long long hi[3]) const;

    bool m_built = false;
    unsigned long m_epoch = 0;
    unsigned long m_builds = 0;
    std::vector<ProbeBox> m_boxes;
    double m_cell = 1000.0;
    double m_bmin[3] = {};
    double m_bmax[3] = {};
    // Boxes too large (or not finite) for the grid: looked at by every probe.
    std::vector<std::uint32_t> m_everywhere;
    // Cell key -> [begin, end) in m_cellBoxes.
    std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_cellBoxes;
    // Per-query de-duplication.
    std::vector<std::uint32_t> m_seen;
    std::uint32_t m_stamp = 0;
    std::vector<std::uint32_t> m_result;
};

// A probe's point as the call log writes it: "x,y,z".
std::string ProbePointText(const double p[3]);

} // namespace platform

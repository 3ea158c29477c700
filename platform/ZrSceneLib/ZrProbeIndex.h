// The candidates of the touch and contact queries: every box a probe can meet, in world
// coordinates, bucketed in a uniform grid so that a probe looks at its neighbourhood only.
//
// The index follows the scene lazily. CPO_ZR journals every change of placement, size, contact
// boxes or children with the object concerned; the first probe after changes moves only the
// boxes of the changed objects and their subtrees; an object joining or leaving the top level
// brings its subtree's boxes in or takes them out. An object removed from the scene keeps its
// boxes until it is destroyed (the probes pass over it). A change not tied to one object, a journal
// that no longer reaches back far enough, or a scene that outgrew its grid rebuilds the whole
// index. Probes between two changes cost no update at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CPO_ZR;

namespace platform {

// Called by CPO_ZR for every raise of the geometry epoch: the object concerned (null when the
// change is not tied to one object) and whether it is being destroyed.
void JournalGeometryChange(unsigned long epoch, const CPO_ZR* obj, bool destroyed);
// Called by the controller right after the geometry change it records for obj when obj joins
// (added) or leaves the top level of the scene.
void JournalTopLevelChange(const CPO_ZR* obj, bool added);
// Called by CPO_ZR whenever an object's removed state, its own or inherited, changes; probes
// pass over removed objects, so what they found before may no longer hold.
void JournalRemovalChange();
// How many such changes there were so far.
unsigned long RemovalCount();

// One candidate box: the oriented box [lo, hi] in its frame (the owner's world placement),
// found by the filter key `tag`: FILTER_ZR_PLANUNGSOBJEKTE for a planning object's own box,
// FILTER_ZR_WAENDE for a wall's box, otherwise the key of a contact box.
struct ProbeBox {
    CPO_ZR* obj = nullptr; // null: a free slot
    long tag = 0;
    long order = 0; // the owner's instance id: ties go to the earlier-made object
    // Boxes with the same placement and extent, bit for bit, share this number: they meet every
    // probe alike, so a probe works out a crowd stacked at one place (or repeated parts) once.
    std::uint32_t shape = 0;
    double m[4][4] = {};   // frame -> world
    double inv[4][4] = {}; // world -> frame
    double lo[3] = {};
    double hi[3] = {};
    double wmin[3] = {}; // world bounding box
    double wmax[3] = {};
    // Its corners in world coordinates (bit 0 x, bit 1 y, bit 2 z: lo or hi), which every
    // rectangle probe meeting it looks at.
    double corners[8][3] = {};
    // Whether each of the frame's axes lies on a world axis exactly (a permutation, scaled) and
    // the corners are finite and far from overflow; then boxAxisOf names the box axis along
    // each world axis.
    bool axisAligned = false;
    int boxAxisOf[3] = {};
    bool everywhere = false; // too large (or not finite) for the grid
    long long clo[3] = {};   // the cells it occupies
    long long chi[3] = {};
};

// Places a box: the oriented box between offset and offset + size in the frame world, with what
// follows from it (inverse, world bounds, corners, alignment). False when the frame has no
// inverse. The box's owner, tag, order and shape stay as they were.
bool PlaceProbeBox(ProbeBox& b, const double world[4][4], const double offset[3],
                   const double size[3]);

// What the probes' loops look at for every candidate, kept apart from the box's geometry so
// that a crowded neighbourhood is walked through a compact array.
struct ProbeHead {
    CPO_ZR* obj = nullptr; // null: a free slot
    long tag = 0;
    long order = 0;
    std::uint32_t shape = 0;
    bool everywhere = false;
    double wmin[3] = {}; // world bounding box
    double wmax[3] = {};
};

class ProbeIndex {
public:
    // Brings the index up to the scene's geometry epoch. Line containers (class 30050) are never
    // candidates; their children are.
    void Refresh(const std::vector<CPO_ZR*>& topLevel);
    // Whether the index is up to the scene's geometry epoch: a Refresh would change nothing.
    bool Current() const;
    // The box slots; a free slot has no object.
    const std::vector<ProbeBox>& Boxes() const { return m_boxes; }
    // The same slots' heads.
    const std::vector<ProbeHead>& Heads() const { return m_heads; }
    // Slots of the boxes whose world bounding box meets [min, max] (or that are too large for
    // the grid), each once.
    const std::vector<std::uint32_t>& Near(const double min[3], const double max[3]);
    // (ours, for tests and benchmarks) how often the whole index was built, and how often it
    // followed changes piece by piece.
    unsigned long BuildCount() const { return m_builds; }
    unsigned long UpdateCount() const { return m_updates; }
    // One more than the largest shape number in use.
    std::size_t ShapeCount() const { return m_shapeIds; }

private:
    void Build(const std::vector<CPO_ZR*>& topLevel);
    bool Update(unsigned long since);
    void Collect(CPO_ZR* obj, const double parentWorld[4][4]);
    void AddBox(CPO_ZR* obj, long tag, const double world[4][4], const double offset[3],
                const double size[3]);
    void RemoveBoxesOf(const CPO_ZR* obj, bool destroyed);
    void RemoveSubtree(const CPO_ZR* obj);
    bool InScene(const CPO_ZR* obj) const;
    void PlaceInGrid(std::uint32_t i);
    void Link(std::uint32_t i);
    void Unlink(std::uint32_t i);
    std::uint32_t UseShape(const ProbeBox& b);
    void DropShape(const ProbeBox& b);
    bool CellRange(const double min[3], const double max[3], long long lo[3],
                   long long hi[3]) const;
    void MakeDenseGrid();

    // One box as a cell lists it: its slot, the axes along which the box's cells start at this
    // cell (bit 0 x, 1 y, 2 z), and its world bounds widened to the nearest floats outside, so
    // that a query passes over the boxes it misses without touching their heads.
    struct CellEntry {
        std::uint32_t slot = 0;
        std::uint32_t starts = 0;
        float lo[3] = {};
        float hi[3] = {};
    };
    using Cell = std::vector<CellEntry>;
    const Cell* CellAt(long long x, long long y, long long z) const;
    Cell& CellFor(long long x, long long y, long long z);
    bool Dense(long long x, long long y, long long z) const;
    std::size_t DenseIndex(long long x, long long y, long long z) const;

    bool m_built = false;
    bool m_linking = false; // boxes are linked into the grid as they are added
    unsigned long m_epoch = 0;
    unsigned long m_builds = 0;
    unsigned long m_updates = 0;
    std::vector<ProbeBox> m_boxes;
    std::vector<ProbeHead> m_heads;
    std::vector<std::uint32_t> m_free;
    std::size_t m_live = 0;
    std::size_t m_liveAtBuild = 0;
    std::unordered_set<const CPO_ZR*> m_roots;
    std::unordered_map<const CPO_ZR*, std::vector<std::uint32_t>> m_byObj;
    double m_cell = 1000.0;
    double m_perCell = 1.0 / 1000.0;
    double m_origin[3] = {}; // where the cells start
    bool m_haveBounds = false;
    double m_bmin[3] = {};
    double m_bmax[3] = {};
    // The shape numbers in use, with the number of boxes of each; numbers of shapes no longer
    // used are handed out again, so the numbers stay below the number of live boxes.
    using ShapeKey = std::array<std::uint64_t, 22>;
    struct ShapeKeyHash {
        std::size_t operator()(const ShapeKey& k) const;
    };
    struct ShapeUse {
        std::uint32_t id = 0;
        std::uint32_t boxes = 0;
    };
    std::unordered_map<ShapeKey, ShapeUse, ShapeKeyHash> m_shapes;
    std::vector<std::uint32_t> m_freeShapes;
    std::uint32_t m_shapeIds = 0;
    std::vector<std::uint32_t> m_everywhere;
    // The grid: the cells over the scene as built lie in one array (x, then y, then z), so that
    // a query walks through neighbouring memory; cells outside it (boxes moved or added far
    // away later, or a scene too sparse for an array) are kept by key.
    std::vector<Cell> m_dense;
    long long m_denseLo[3] = {};
    long long m_denseSize[3] = {};
    std::unordered_map<std::uint64_t, Cell> m_sparse;
    std::size_t m_occupied = 0; // cells holding a box
    std::vector<std::uint32_t> m_result;
    // What Update makes of the journal: each changed object with its last word, and the order
    // in which the objects first changed.
    struct Word {
        const CPO_ZR* obj = nullptr;
        std::size_t first = 0;
        bool destroyed = false;
        int topLevel = 0;
    };
    std::vector<Word> m_words;
    std::vector<std::uint32_t> m_wordOrder;
};

// Whether a point lies far enough from overflow that sums and products of its coordinates with
// others of the kind stay finite.
bool ModeratePoint(const double p[3]);

// A probe's point as the call log writes it: "x,y,z".
std::string ProbePointText(const double p[3]);

} // namespace platform

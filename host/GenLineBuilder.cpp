#include "GenLineBuilder.h"

#include "AssemblyExpander.h"
#include "HostNumbers.h"
#include "HostScene.h"
#include "RuleExpression.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <unordered_map>

namespace host {

namespace {

constexpr const char* kGenLines = "brakvel-host GenLineBuilder";

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Distance of p from the line through o along the unit vector u.
double DistanceFromLine(const double p[3], const double o[3], const double u[3]) {
    double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    double t = Dot(d, u);
    double q[3] = {d[0] - t * u[0], d[1] - t * u[1], d[2] - t * u[2]};
    return std::sqrt(Dot(q, q));
}

double Along(const double p[3], const double o[3], const double u[3]) {
    double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    return Dot(d, u);
}

// Lines of one group (same kind, class, key and manufacturer: see Merge) merge when their
// profiles match too, within this (mm).
constexpr double kSameProfile = 1e-9;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameBits(const double* a, const double* b, size_t n) {
    return std::memcmp(a, b, n * sizeof(double)) == 0;
}

bool SameValue(long a, long b) { return a == b; }
bool SameValue(double a, double b) { return SameBits(a, b); }
bool SameValue(const platform::HeldText& a, const platform::HeldText& b) { return a == b; }
bool SameValue(const platform::FeatureValue& a, const platform::FeatureValue& b) {
    if (a.index() != b.index())
        return false;
    if (const double* x = std::get_if<double>(&a))
        return SameBits(*x, std::get<double>(b));
    return a == b;
}

// Whether the container's entries of one kind (as of gives them) are exactly the first ones along
// the owner's chain (its own, then its ancestors'), bit for bit.
template <class Of> bool HoldsChainEntries(const CPO_ZR* container, const CPO_ZR* owner, Of of) {
    const auto& held = of(container);
    size_t wanted = 0;
    for (const CPO_ZR* o = owner; o; o = o->GetParentLO())
        for (const auto& [key, value] : of(o)) {
            bool nearer = false;
            for (const CPO_ZR* e = owner; e != o && !nearer; e = e->GetParentLO())
                nearer = of(e).count(key) != 0;
            if (nearer)
                continue;
            auto it = held.find(key);
            if (it == held.end() || !SameValue(it->second, value))
                return false;
            ++wanted;
        }
    return wanted == held.size();
}

// Whether the container's keys are those Mirror leaves: its line-container key when it has one,
// then the owner's keys in the owner's order, that key not again. An object holds each key once,
// so one walk along both lists tells (an owner may hold many thousands). The first key is not
// compared: when the container has its key anywhere but first, the rest holds it and cannot
// match the owner's keys without it.
bool MirrorsKeys(const CPO_ZR* container, const CPO_ZR* owner) {
    const std::vector<long>& held = container->GetKeys();
    const bool marked = container->IfIsKey(CLASSID_ZR_LINIENCONTAINER);
    size_t at = marked ? 1 : 0;
    for (long k : owner->GetKeys()) {
        if (marked && k == CLASSID_ZR_LINIENCONTAINER)
            continue;
        if (at == held.size() || held[at] != k)
            return false;
        ++at;
    }
    return at == held.size();
}

// Whether the container already holds what Mirror would leave in it.
bool Mirrors(const CPO_ZR* container, const CPO_ZR* owner) {
    return MirrorsKeys(container, owner) &&
           HoldsChainEntries(
               container, owner, [](const CPO_ZR* o) -> const auto& { return o->Longs(); }) &&
           HoldsChainEntries(
               container, owner, [](const CPO_ZR* o) -> const auto& { return o->Doubles(); }) &&
           HoldsChainEntries(
               container, owner, [](const CPO_ZR* o) -> const auto& { return o->Strings(); }) &&
           HoldsChainEntries(
               container, owner, [](const CPO_ZR* o) -> const auto& { return o->Features(); });
}

// Calls set(key, value) for each key of one kind along the owner's chain with the value nearest
// the owner (its own, then its ancestors'), in key order: an emptied map given them grows at its
// end only, however the maps along the chain interleave (a value set amid others would move all
// after it, and the chain's maps may hold many thousands).
template <class Of, class Set> void CopyChainEntries(const CPO_ZR* owner, Of of, Set set) {
    using Map = std::remove_cv_t<std::remove_reference_t<decltype(of(owner))>>;
    using Entry = std::pair<const typename Map::key_type*, const typename Map::mapped_type*>;
    std::vector<Entry> nearest, merged; // in key order
    for (const CPO_ZR* o = owner; o; o = o->GetParentLO()) {
        const Map& entries = of(o);
        if (entries.empty())
            continue;
        merged.clear();
        merged.reserve(nearest.size() + entries.size());
        auto held = nearest.begin();
        for (const auto& [key, value] : entries) {
            while (held != nearest.end() && *held->first < key)
                merged.push_back(*held++);
            if (held == nearest.end() || key < *held->first)
                merged.emplace_back(&key, &value); // else a nearer object holds the key
        }
        merged.insert(merged.end(), held, nearest.end());
        nearest.swap(merged);
    }
    for (const auto& [key, value] : nearest)
        set(*key, *value);
}

// The container mirrors its run's first owner: the owner's variables and features as its global
// reads see them (its own, then its ancestors'), and its keys; refreshed each step. True when the
// container did not mirror the owner yet.
bool Mirror(CPO_ZR* container, const CPO_ZR* owner) {
    if (Mirrors(container, owner))
        return false; // nothing changed since the last step
    // Everything goes at once (one by one, each deletion would move or search what is left, and
    // an owner may hold many thousands); the line-container key comes back first.
    const bool marked = container->IfIsKey(CLASSID_ZR_LINIENCONTAINER);
    container->DelAllValuesAndKeys();
    if (marked)
        container->AddKey(CLASSID_ZR_LINIENCONTAINER);
    CopyChainEntries(
        owner, [](const CPO_ZR* o) -> const auto& { return o->Longs(); },
        [container](long i, long v) { container->AddLong(i, v, true); });
    CopyChainEntries(
        owner, [](const CPO_ZR* o) -> const auto& { return o->Doubles(); },
        [container](long i, double v) { container->AddDouble(i, v, true); });
    CopyChainEntries(
        owner, [](const CPO_ZR* o) -> const auto& { return o->Strings(); },
        [container](long i, const platform::HeldText& v) {
            container->AddString(i, v.Str(), true);
        });
    CopyChainEntries(
        owner, [](const CPO_ZR* o) -> const auto& { return o->Features(); },
        [container](const std::string& name, const platform::FeatureValue& v) {
            if (auto* l = std::get_if<long>(&v))
                container->F_SL(name, *l);
            else if (auto* d = std::get_if<double>(&v))
                container->F_SD(name, *d);
            else
                container->F_SS(name, std::get<std::string>(v));
        });
    for (long k : owner->GetKeys())
        container->AddKey(k);
    return true;
}

// Direction, start, length and the contiguous stretches of an ordered run.
void FinishRun(GenLineBuilder::Run& run, const double u[3]) {
    std::copy(u, u + 3, run.u);
    std::copy(run.lines.front().a, run.lines.front().a + 3, run.p1);
    // The run ends where its farthest line ends (normally the last one's B).
    double length = 0.0;
    for (const auto& w : run.lines)
        length = std::max(length, Along(w.b, run.p1, u));
    run.length = length;
    double from = 0.0;
    for (size_t k = 0; k < run.lines.size(); ++k) {
        const bool last = k + 1 == run.lines.size();
        const double to = last ? length : std::max(from, Along(run.lines[k].b, run.p1, u));
        run.stretches.emplace_back(from, to);
        from = to;
    }
}

// What a seed's scan reads of each line, side by side: a group can hold every line of a large
// scene, and each seed scans the rest of it.
struct Ends {
    double a[3], b[3];
    double depth, height;
};

// The line starts of one merge group on a grid in plan, so that a seed need not test every later
// line of its group: a line can only join the seed's line when its start lies within the
// tolerance of that line, and so (the plan being a projection) within the tolerance of the line in
// plan. The grid only narrows the search: every line it names is tested as before, in group
// order, so the runs come out the same.
class StartGrid {
public:
    StartGrid(const std::vector<size_t>& group, const std::vector<Ends>& ends) {
        m_cells.reserve(group.size());
        for (size_t g = 0; g < group.size(); ++g) {
            const double* a = ends[group[g]].a;
            if (!OnGrid(a)) {
                m_offGrid.push_back(g);
                continue;
            }
            const long cx = Cell(a[0]), cy = Cell(a[1]);
            if (m_cells.empty()) {
                m_x0 = m_x1 = cx;
                m_y0 = m_y1 = cy;
            }
            m_x0 = std::min(m_x0, cx);
            m_x1 = std::max(m_x1, cx);
            m_y0 = std::min(m_y0, cy);
            m_y1 = std::max(m_y1, cy);
            m_cells.emplace_back(Key(cx, cy), g);
        }
        std::sort(m_cells.begin(), m_cells.end());
    }

    // The group positions from `from` on whose starts may lie on the line through p along the
    // unit vector u, ascending; false when the grid cannot narrow the search to fewer than about
    // `budget` lines (a steep line, a start off the grid, a line crossing many cells).
    bool Near(const double p[3], const double u[3], size_t from, size_t budget,
              std::vector<size_t>& out) const {
        out.clear();
        const double plan = std::hypot(u[0], u[1]);
        if (!OnGrid(p) || !(plan >= kMinPlan))
            return false;
        // Along x when the line runs more along x than along y (then each column holds a short
        // stretch of it), else along y; the band's half width measured across that axis.
        const bool alongX = std::fabs(u[0]) >= std::fabs(u[1]);
        const int along = alongX ? 0 : 1, across = 1 - along;
        const long first = alongX ? m_x0 : m_y0, last = alongX ? m_x1 : m_y1;
        const long lo = alongX ? m_y0 : m_x0, hi = alongX ? m_y1 : m_x1;
        if (m_cells.empty() ||
            static_cast<double>(last - first + 1) * kCellsPerStep > static_cast<double>(budget))
            return false;
        const double slope = u[across] / u[along];
        const double half = kBand * plan / std::fabs(u[along]);
        for (long c = first; c <= last; ++c) {
            const double from0 = static_cast<double>(c) * kCell, to0 = from0 + kCell;
            const double e0 = p[across] + (from0 - p[along]) * slope;
            const double e1 = p[across] + (to0 - p[along]) * slope;
            const long c0 = std::max(lo, Cell(std::min(e0, e1) - half));
            const long c1 = std::min(hi, Cell(std::max(e0, e1) + half));
            for (long d = c0; d <= c1; ++d) {
                const std::uint64_t key = alongX ? Key(c, d) : Key(d, c);
                auto it =
                    std::lower_bound(m_cells.begin(), m_cells.end(), std::make_pair(key, from));
                for (; it != m_cells.end() && it->first == key; ++it)
                    out.push_back(it->second);
            }
        }
        for (size_t g : m_offGrid)
            if (g >= from)
                out.push_back(g);
        std::sort(out.begin(), out.end());
        return true;
    }

private:
    // Cell size (mm): about a piece of furniture, so a line crosses a few cells.
    static constexpr double kCell = 1000.0;
    // The band searched around a seed's line: its tolerance with a wide margin for rounding.
    static constexpr double kBand = GENLINE_TOLERANCE + 1.0;
    // Lines whose plan direction is shorter than this are steep: their band in plan is wide.
    static constexpr double kMinPlan = 0.5;
    // Starts farther out than this (mm) are not placed on the grid (cell numbers stay small).
    static constexpr double kFarOut = 1e12;
    // Cells one step along the line visits at most (the band is far narrower than a cell).
    static constexpr double kCellsPerStep = 3.0;

    static bool OnGrid(const double p[3]) {
        return std::isfinite(p[0]) && std::isfinite(p[1]) && std::fabs(p[0]) < kFarOut &&
               std::fabs(p[1]) < kFarOut;
    }
    static long Cell(double v) {
        // Clamped: a band edge may lie beyond the grid's reach.
        const double c = std::floor(std::clamp(v, -2 * kFarOut, 2 * kFarOut) / kCell);
        return static_cast<long>(c);
    }
    static std::uint64_t Key(long cx, long cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
               static_cast<std::uint32_t>(cy);
    }

    // (cell, group position) of each start on the grid, sorted.
    std::vector<std::pair<std::uint64_t, size_t>> m_cells;
    std::vector<size_t> m_offGrid;
    long m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;
};

// Groups smaller than this are scanned line by line: a grid would not pay.
constexpr size_t kGridFromLines = 64;

// Writes a table of rows x cols cells (cell(row, col) gives each) as Clear and SetString would,
// unless it holds exactly those cells already: a line unchanged since the last step leaves its
// table as it is instead of making every cell anew. True when it wrote.
template <class Cell>
bool WriteTable(CQsStringDataTable* table, size_t rows, size_t cols, const Cell& cell) {
    const auto& held = table->Rows();
    bool same = held.size() == rows;
    for (size_t r = 0; same && r < rows; ++r) {
        same = held[r].size() == cols;
        for (size_t c = 0; same && c < cols; ++c)
            same = held[r][c] == cell(r, c);
    }
    if (same)
        return false;
    table->Clear();
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < cols; ++c)
            table->SetString(static_cast<long>(c), static_cast<long>(r), cell(r, c));
    return true;
}

// Places obj as SetPos, SetRot and SetDim do; true when that changed any of the values it held.
bool Place(CPO_ZR* obj, const double pos[3], const double rot[3], const double dim[3]) {
    const double held[9] = {obj->GetPosX(), obj->GetPosY(), obj->GetPosZ(),
                            obj->GetRotX(), obj->GetRotY(), obj->GetRotZ(),
                            obj->GetDimX(), obj->GetDimY(), obj->GetDimZ()};
    const bool same =
        SameBits(held, pos, 3) && SameBits(held + 3, rot, 3) && SameBits(held + 6, dim, 3);
    obj->SetPos(pos[0], pos[1], pos[2]);
    obj->SetRot(rot[0], rot[1], rot[2]);
    obj->SetDim(dim[0], dim[1], dim[2]);
    return !same;
}

std::string ManufacturerOf(const CPO_ZR* owner, const CGenLine& line) {
    std::string m = owner->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    if (m.empty())
        m = line.GetManufacturer();
    if (m.empty())
        m = owner->GetManufacturerName();
    return m;
}

} // namespace

template <class Fn> void GenLineBuilder::ForEachHolder(Fn&& fn) const {
    // Only the objects holding lines are visited, in the order of the scene.
    const std::vector<CPO_ZR*> holders =
        m_scene.OutsideLineContainersInOrder(platform::ObjectsWithGenLines());
    for (CPO_ZR* o : holders) {
        const CGenLines& lines = o->GetGenLines();
        if (lines.size() == 0 || o->IsRemoved())
            continue;
        double m[4][4];
        o->GetMatrixWorld(m);
        if (!fn(o, lines, m))
            return;
    }
}

namespace {

// Calls fn(owner, line, a, b, c) for each of lines taken, with its world points under the
// world matrix m, until fn returns false; false then.
template <class Fn>
bool ForEachLineOf(CPO_ZR* owner, const CGenLines& lines, const double m[4][4], Fn& fn) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const CGenLine& l = lines.at(i);
        // Lines with neither a class nor a key build nothing.
        if (l.m_lClassId == 0 && l.GetPolyIdGuid().empty())
            continue;
        double a[3], b[3], c[3];
        CZrMath3D::MatMulPunkt(m, l.A, a);
        CZrMath3D::MatMulPunkt(m, l.B, b);
        CZrMath3D::MatMulPunkt(m, l.C, c);
        if (!fn(owner, l, a, b, c))
            return false;
    }
    return true;
}

void AddWorldLine(std::vector<GenLineBuilder::WorldLine>& out, CPO_ZR* owner, const CGenLine& l,
                  const double a[3], const double b[3], const double c[3]) {
    GenLineBuilder::WorldLine& w = out.emplace_back();
    w.owner = owner;
    w.line = l;
    std::copy(a, a + 3, w.a);
    std::copy(b, b + 3, w.b);
    std::copy(c, c + 3, w.c);
}

} // namespace

template <class Fn> void GenLineBuilder::ForEachLine(Fn&& fn) const {
    ForEachHolder([&fn](CPO_ZR* o, const CGenLines& lines, const double m[4][4]) {
        return ForEachLineOf(o, lines, m, fn);
    });
}

std::vector<GenLineBuilder::WorldLine> GenLineBuilder::CollectLines() const {
    std::vector<WorldLine> out;
    ForEachLine([&out](CPO_ZR* o, const CGenLine& l, const double a[3], const double b[3],
                       const double c[3]) {
        AddWorldLine(out, o, l, a, b, c);
        return true;
    });
    return out;
}

bool GenLineBuilder::HoldersAre(const std::vector<HolderRead>& read) const {
    // No line is read: an object's lines are as before when their version and count are.
    size_t k = 0;
    bool same = true;
    ForEachHolder([&](CPO_ZR* o, const CGenLines& lines, const double m[4][4]) {
        same = k < read.size() && o == read[k].owner &&
               lines.Version() != CGenLines::UNKNOWN_VERSION &&
               lines.Version() == read[k].version && lines.size() == read[k].lines &&
               SameBits(&m[0][0], &read[k].world[0][0], 16);
        ++k;
        return same;
    });
    return same && k == read.size();
}

std::vector<GenLineBuilder::Run> GenLineBuilder::Merge(std::vector<WorldLine> lines) {
    std::vector<Run> runs;
    std::vector<bool> used(lines.size(), false);
    // Only lines of one kind, class, key and manufacturer can merge: each seed scans the later
    // lines of its own group (in scene order) instead of all of them.
    using GroupKey = std::tuple<long, long, std::string, std::string>;
    struct Group {
        std::vector<size_t> lines;
        std::optional<StartGrid> grid; // large groups only
    };
    std::map<GroupKey, Group> groups;
    std::vector<const Group*> groupOf(lines.size());
    std::vector<size_t> placeInGroup(lines.size());
    // Neighbours in scene order mostly share their group: the last one is kept at hand.
    const CGenLine* last = nullptr;
    std::vector<size_t>* lastGroup = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CGenLine& l = lines[i].line;
        if (!last || l.m_lKind != last->m_lKind || l.m_lClassId != last->m_lClassId ||
            l.GetPolyIdGuid() != last->GetPolyIdGuid() ||
            l.GetManufacturer() != last->GetManufacturer())
            lastGroup = &groups[{l.m_lKind, l.m_lClassId, l.GetPolyIdGuid(),
                                 platform::Catalog::Lower(l.GetManufacturer())}]
                             .lines;
        last = &l;
        placeInGroup[i] = lastGroup->size();
        lastGroup->push_back(i);
    }
    std::vector<Ends> ends(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::copy(lines[i].a, lines[i].a + 3, ends[i].a);
        std::copy(lines[i].b, lines[i].b + 3, ends[i].b);
        ends[i].depth = lines[i].line.m_dProfileDepth;
        ends[i].height = lines[i].line.m_dProfileHeight;
    }
    for (auto& [key, group] : groups) {
        if (group.lines.size() >= kGridFromLines)
            group.grid.emplace(group.lines, ends);
        for (size_t i : group.lines)
            groupOf[i] = &group;
    }
    std::vector<size_t> near;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (used[i])
            continue;
        const WorldLine& seed = lines[i];
        if (HasNoDirection(seed)) {
            // It cannot be placed along anything.
            used[i] = true;
            Pikrel_File2(__LINE__, kGenLines, "generated line of %s has no length: ignored",
                         seed.owner->I(false).c_str());
            continue;
        }
        double u[3] = {seed.b[0] - seed.a[0], seed.b[1] - seed.a[1], seed.b[2] - seed.a[2]};
        const double len = std::sqrt(Dot(u, u));
        for (double& x : u)
            x /= len;
        std::vector<size_t> members;
        const Group& group = *groupOf[i];
        auto test = [&](size_t g) {
            const size_t j = group.lines[g];
            if (used[j])
                return;
            const Ends& w = ends[j];
            double v[3] = {w.b[0] - w.a[0], w.b[1] - w.a[1], w.b[2] - w.a[2]};
            if (!(std::fabs(ends[i].depth - w.depth) <= kSameProfile &&
                  std::fabs(ends[i].height - w.height) <= kSameProfile) ||
                Dot(v, u) <= 0.0 || std::fabs(w.a[2] - seed.a[2]) > GENLINE_TOLERANCE ||
                DistanceFromLine(w.a, seed.a, u) > GENLINE_TOLERANCE ||
                DistanceFromLine(w.b, seed.a, u) > GENLINE_TOLERANCE)
                return;
            used[j] = true;
            members.push_back(j);
        };
        const size_t from = placeInGroup[i], count = group.lines.size();
        if (group.grid && group.grid->Near(seed.a, u, from, count - from, near))
            for (size_t g : near)
                test(g);
        else
            for (size_t g = from; g < count; ++g)
                test(g);
        std::stable_sort(members.begin(), members.end(), [&](size_t x, size_t y) {
            return Along(lines[x].a, seed.a, u) < Along(lines[y].a, seed.a, u);
        });
        std::vector<Run> found;
        double end = 0.0;
        // Each line goes into one run at most: it is moved there (its coordinates, which seed
        // still reads, stay where they are).
        for (size_t j : members) {
            WorldLine& w = lines[j];
            const double start = Along(w.a, seed.a, u);
            if (found.empty() || start > end + GENLINE_MAX_GAP) {
                found.emplace_back();
                end = Along(w.b, seed.a, u);
            } else {
                end = std::max(end, Along(w.b, seed.a, u));
            }
            found.back().lines.push_back(std::move(w));
        }
        for (Run& run : found) {
            FinishRun(run, u);
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

bool GenLineBuilder::HasNoDirection(const WorldLine& w) {
    const double u[3] = {w.b[0] - w.a[0], w.b[1] - w.a[1], w.b[2] - w.a[2]};
    return std::sqrt(Dot(u, u)) < 1e-9;
}

const std::vector<GenLineBuilder::Run>& GenLineBuilder::MergedRuns() {
    LastMerge& last = m_lastMerge;
    // Owners are compared by address only, never a kept pointer followed. A merge reads nothing
    // of an owner but its address, so when an object made where a destroyed owner stood holds
    // the same lines, the kept runs name it, a live object, just as a new merge would.
    if (last.kept && HoldersAre(last.holders))
        return last.runs;
    std::vector<HolderRead> read;
    std::vector<WorldLine> lines;
    auto add = [&lines](CPO_ZR* o, const CGenLine& l, const double a[3], const double b[3],
                        const double c[3]) {
        AddWorldLine(lines, o, l, a, b, c);
        return true;
    };
    ForEachHolder([&](CPO_ZR* o, const CGenLines& held, const double m[4][4]) {
        HolderRead& r = read.emplace_back();
        r.owner = o;
        r.version = held.Version();
        r.lines = held.size();
        std::copy(&m[0][0], &m[0][0] + 16, &r.world[0][0]);
        return ForEachLineOf(o, held, m, add);
    });
    last.kept = std::none_of(lines.begin(), lines.end(), HasNoDirection);
    last.holders = last.kept ? std::move(read) : std::vector<HolderRead>();
    last.runs = Merge(std::move(lines));
    return last.runs;
}

CPO_ZR* GenLineBuilder::ContainerFor(ContainerIndex& index, ContainerState& state, bool& made) {
    auto it = index.find(state.instanceId);
    made = it == index.end();
    if (!made)
        return it->second;
    CPO_ZR* c = CZrMc::CreateGenericObject(CLASSID_ZR_LINIENCONTAINER, true);
    m_scene.MarkLineContainer(c);
    m_scene.Mc().AddTopLevel(c);
    // A container past the scene's object limit stops the run as a child past it would.
    platform::CheckObjectLimit(c);
    state = ContainerState{};
    state.seenInStep = m_step;
    state.instanceId = c->GetInstanzIdent();
    index[state.instanceId] = c;
    return c;
}

void GenLineBuilder::Touched::Add(const CPO_ZR* obj) {
    // With its ancestors: a child's run may write into them.
    for (const CPO_ZR* o = obj; o; o = o->GetParentLO())
        if (!m_objects.insert(o).second)
            break; // so were the ones above it
    double m[4][4];
    obj->GetMatrixWorld(m);
    PlanBox box;
    for (int corner = 1; corner <= 8; ++corner) {
        CZrPoint local = obj->GetCorner(corner);
        double world[3];
        CZrMath3D::MatMulPunkt(m, local, world);
        for (int i = 0; i < 2; ++i) {
            box.min[i] = corner == 1 ? world[i] : std::min(box.min[i], world[i]);
            box.max[i] = corner == 1 ? world[i] : std::max(box.max[i], world[i]);
        }
    }
    m_boxes.push_back(box);
}

bool GenLineBuilder::Touched::HoldsOrIsBelow(const CPO_ZR* obj) const {
    for (const CPO_ZR* o = obj; o; o = o->GetParentLO())
        if (m_objects.count(o))
            return true;
    return false;
}

bool GenLineBuilder::Touched::PlanBox::Meets(const PlanBox& other) const {
    return min[0] <= other.max[0] && other.min[0] <= max[0] && min[1] <= other.max[1] &&
           other.min[1] <= max[1];
}

namespace {

// A run's box in plan, grown by how far what is built along it reaches beyond its lines (the
// profile) and looks for a neighbour (the gap that still joins lines).
GenLineBuilder::Touched::PlanBox RunBox(const GenLineBuilder::Run& run) {
    GenLineBuilder::Touched::PlanBox box;
    double grow = 0.0;
    bool first = true;
    for (const GenLineBuilder::WorldLine& w : run.lines) {
        for (const double* p : {w.a, w.b, w.c}) {
            for (int i = 0; i < 2; ++i) {
                box.min[i] = first ? p[i] : std::min(box.min[i], p[i]);
                box.max[i] = first ? p[i] : std::max(box.max[i], p[i]);
            }
            first = false;
        }
        grow =
            std::max({grow, std::fabs(w.line.m_dProfileDepth), std::fabs(w.line.m_dProfileHeight)});
    }
    for (int i = 0; i < 2; ++i) {
        box.min[i] -= grow + GENLINE_MAX_GAP;
        box.max[i] += grow + GENLINE_MAX_GAP;
    }
    return box;
}

} // namespace

std::vector<bool> GenLineBuilder::ReachedByDrop(const std::vector<const Run*>& runs,
                                                std::vector<bool> changed, const Touched& touched) {
    std::vector<bool>& reached = changed;
    for (std::size_t k = 0; k < runs.size(); ++k)
        for (std::size_t l = 0; !reached[k] && l < runs[k]->lines.size(); ++l)
            reached[k] = touched.HoldsOrIsBelow(runs[k]->lines[l].owner);
    // Then those near what the drop reached (one step: a container recomputed for its
    // neighbour's sake keeps its own run, and so what it builds along it).
    std::vector<Touched::PlanBox> boxes(runs.size());
    std::vector<Touched::PlanBox> near = touched.Boxes();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        boxes[k] = RunBox(*runs[k]);
        if (reached[k])
            near.push_back(boxes[k]);
    }
    for (std::size_t k = 0; k < runs.size(); ++k)
        for (std::size_t b = 0; !reached[k] && b < near.size(); ++b)
            reached[k] = boxes[k].Meets(near[b]);
    return reached;
}

void GenLineBuilder::Step(const std::function<void(CPO_ZR*)>& recompute) {
    StepOver(recompute, nullptr);
}

void GenLineBuilder::Step(const std::function<void(CPO_ZR*)>& recompute, const Touched& touched) {
    StepOver(recompute, &touched);
}

void GenLineBuilder::StepOver(const std::function<void(CPO_ZR*)>& recompute,
                              const Touched* touched) {
    // Containers read back from a result hold what the run that wrote it built; this step
    // builds from the scene as it stands now.
    for (CPO_ZR* read : m_scene.TakeReadLineContainers())
        m_scene.DestroyTopLevel(read);
    const std::vector<Run>& runs = MergedRuns();
    ContainerIndex index = IndexContainers();
    ++m_step;
    const std::vector<Containers::iterator> before = std::move(m_runStates);
    m_runStates.clear();
    std::vector<Containers::iterator> states;
    states.reserve(runs.size());
    // The containers to recompute in run order, each with its run and whether the step changed
    // what it holds.
    std::vector<long> order;
    std::vector<const Run*> built;
    std::vector<bool> changed;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        const WorldLine& first = run.lines.front();
        const auto entry = StateFor(r, first, before);
        states.push_back(entry);
        ContainerState& state = entry->second;
        if (state.seenInStep == m_step)
            continue; // two runs of one owner and kind: the first builds
        state.seenInStep = m_step;
        bool made = false;
        CPO_ZR* container = ContainerFor(index, state, made);
        // Each part is built whether or not another changed.
        const bool mirrored = Mirror(container, first.owner);
        const bool rebuilt = first.line.m_lClassId != 0 ? BuildCornice(container, run, state)
                                                        : BuildParts(container, run, state);
        order.push_back(state.instanceId);
        built.push_back(&run);
        changed.push_back(made || mirrored || rebuilt);
    }
    for (auto it = m_containers.begin(); it != m_containers.end();) {
        if (it->second.seenInStep == m_step) {
            ++it;
            continue;
        }
        auto gone = index.find(it->second.instanceId);
        if (gone != index.end()) {
            m_scene.DestroyTopLevel(gone->second);
            index.erase(gone);
        }
        it = m_containers.erase(it);
    }
    m_runStates = std::move(states); // every entry named was asked for: none was erased
    const std::vector<bool> reached =
        touched ? ReachedByDrop(built, std::move(changed), *touched) : std::vector<bool>();
    // A recompute may take objects out of the scene; the index is read again when the top level
    // changed, so only live containers are recomputed.
    size_t topLevel = m_scene.Mc().GetTopLevel().size();
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (touched && !reached[k])
            continue;
        const long id = order[k];
        if (m_scene.Mc().GetTopLevel().size() != topLevel) {
            index = IndexContainers();
            topLevel = m_scene.Mc().GetTopLevel().size();
        }
        auto c = index.find(id);
        if (c != index.end())
            recompute(c->second);
    }
}

const GenLineBuilder::RunTexts& GenLineBuilder::CorniceTexts(const Run& run, const double p2[3],
                                                             double depth, double height,
                                                             RunTexts& texts,
                                                             bool& signatureChanged) {
    signatureChanged = false;
    std::vector<double> numbers = {run.p1[0], run.p1[1],  run.p1[2], p2[0], p2[1],
                                   p2[2],     run.length, depth,     height};
    for (const auto& [from, to] : run.stretches) {
        numbers.push_back(from);
        numbers.push_back(to);
    }
    const bool sameNumbers =
        numbers.size() == texts.numbers.size() &&
        std::memcmp(numbers.data(), texts.numbers.data(), numbers.size() * sizeof(double)) == 0;
    bool sameOwners = sameNumbers && texts.owners.size() == run.lines.size();
    const std::uint64_t guidChanges = platform::GuidRegistry::Get().Changes();
    if (sameOwners && guidChanges == texts.guidChanges) {
        for (size_t k = 0; sameOwners && k < run.lines.size(); ++k)
            sameOwners = texts.ownerObjects[k] == run.lines[k].owner;
        if (sameOwners)
            return texts;
        sameOwners = true; // other objects may still have the same GUIDs
    }
    for (size_t k = 0; sameOwners && k < run.lines.size(); ++k)
        sameOwners = texts.owners[k] == run.lines[k].owner->GetGUID();
    texts.ownerObjects.clear();
    for (const WorldLine& w : run.lines)
        texts.ownerObjects.push_back(w.owner);
    texts.guidChanges = guidChanges;
    if (sameOwners)
        return texts;
    const std::string before = std::move(texts.signature);
    texts.numbers = std::move(numbers);
    texts.owners.clear();
    texts.stretches.clear();
    texts.signature.clear();
    for (size_t k = 0; k < 9; ++k)
        texts.signature += Zr2String(texts.numbers[k]) + ";";
    for (size_t k = 0; k < run.lines.size(); ++k) {
        texts.owners.push_back(run.lines[k].owner->GetGUID());
        texts.stretches.push_back(Zr2String(run.stretches[k].first));
        texts.stretches.push_back(Zr2String(run.stretches[k].second));
        texts.signature += texts.owners.back() + ":" + texts.stretches[2 * k] + "-" +
                           texts.stretches[2 * k + 1] + ";";
    }
    signatureChanged = texts.signature != before;
    return texts;
}

bool GenLineBuilder::BuildCornice(CPO_ZR* container, const Run& run, ContainerState& state) {
    const WorldLine& first = run.lines.front();
    const CPO_ZR* owner = first.owner;
    const double depth = first.line.m_dProfileDepth;
    const double height = first.line.m_dProfileHeight;
    double p2[3];
    for (int i = 0; i < 3; ++i)
        p2[i] = run.p1[i] + run.length * run.u[i];

    bool signatureChanged = false;
    const RunTexts& texts = CorniceTexts(run, p2, depth, height, state.texts, signatureChanged);
    // A cornice object is derived data: a changed line makes it anew, an unchanged one keeps it.
    // The signature is not compared again here: the texts say whether it changed.
    bool changed = signatureChanged || !state.corniceMade;
    if (changed) {
        if (CPO_ZR* old = container->CheckIfChildIsBorn(GENLINE_SLOT_MAIN, GENLINE_SLOT_INDEX))
            container->DeleteChild(old);
        state.corniceMade = true;
    }
    const std::string manufacturer = ManufacturerOf(owner, first.line);
    CPO_ZR* cornice =
        m_scene.Mc().HostCreateOrGetChildLO(GENLINE_SLOT_MAIN, GENLINE_SLOT_INDEX, container,
                                            first.line.m_lClassId, manufacturer.c_str());
    if (!cornice) {
        Pikrel_File2(__LINE__, kGenLines, "no object of class %ld for the line of %s",
                     first.line.m_lClassId, owner->I(false).c_str());
        state.corniceMade = false;
        return true;
    }
    // Its coordinates are world coordinates.
    const double origin[3] = {0.0, 0.0, 0.0}, dim[3] = {run.length, depth, height};
    changed |= Place(cornice, origin, origin, dim);
    for (int i = 0; i < 3; ++i) {
        changed |= cornice->AddDouble(VAR_ZR_GENLINE_P1_D - i, run.p1[i], true);
        changed |= cornice->AddDouble(VAR_ZR_GENLINE_P2_D - i, p2[i], true);
    }
    changed |= cornice->AddString(VAR_ZR_GENLINE_EIGNER_GUID_S, owner->GetGUID(), true);
    changed |= cornice->AddDouble(VAR_ZR_GENLINE_DY_D, depth, true);
    changed |= cornice->AddDouble(VAR_ZR_GENLINE_DZ_D, height, true);
    // Each line's owner, key and stretch (from, to as SetDouble would write them).
    changed |= WriteTable(cornice->GetTableContainerString().GetTablePointer(GENLINE_OWNER_TABLE),
                          run.lines.size(), 4, [&](size_t k, size_t column) -> const std::string& {
                              switch (column) {
                              case 0:
                                  return texts.owners[k];
                              case 1:
                                  return run.lines[k].line.GetPolyIdGuid();
                              default:
                                  return texts.stretches[2 * k + column - 2];
                              }
                          });
    return changed;
}

bool GenLineBuilder::BuildParts(CPO_ZR* container, const Run& run, ContainerState& state) {
    const WorldLine& first = run.lines.front();
    const std::string& key = first.line.GetPolyIdGuid();
    const auto& items = platform::GetCatalog().genlineItems;
    auto it = items.find(key);
    if (it == items.end() || it->second.empty()) {
        if (!state.unknownKeyTraced)
            Pikrel_File2(__LINE__, kGenLines, "no parts listed for the generated-line key '%s'",
                         key.c_str());
        state.unknownKeyTraced = true;
        return false;
    }
    // The owners of the run, first owner first, each once.
    std::vector<std::string> owners;
    for (const auto& w : run.lines)
        if (std::find(owners.begin(), owners.end(), w.owner->GetGUID()) == owners.end())
            owners.push_back(w.owner->GetGUID());
    const double angle = std::atan2(run.u[1], run.u[0]) * CZrMath3D::Rad2Deg;
    double rot[4][4];
    CZrMath3D::MatRotZ(rot, angle);
    const std::map<std::string, double> names = {{"L", run.length}, {"D", first.owner->GetDimY()}};
    bool changed = false;
    for (const auto& item : it->second) {
        const std::string context =
            "generated-line key '" + key + "' item " + std::to_string(item.seq);
        const std::string childName = item.name.empty() ? std::string(NAME_ZR_GLOBAL) : item.name;
        const CPO_ZR* held = container->CheckIfChildIsBorn(item.mainKey, item.indexKey);
        const long heldId = held ? held->GetInstanzIdent() : 0;
        CPO_ZR* part = m_scene.Mc().HostCreateOrGetChildLO(item.mainKey, item.indexKey, container,
                                                           item.classId, childName.c_str());
        if (!part) {
            Pikrel_File2(__LINE__, kGenLines, "%s: no part of class %ld under '%s'",
                         context.c_str(), item.classId, childName.c_str());
            changed |= held != nullptr; // the one there went
            continue;
        }
        changed |= part != held || part->GetInstanzIdent() != heldId;
        // An empty size rule gives the run's length, the owner's depth, 0; an empty offset 0.
        auto rule = [&](const std::string& text, const char* column, double def) {
            return RuleExpression::EvaluateOr(text, names, def, context + " " + column);
        };
        const double offset[3] = {rule(item.px, "px", 0.0), rule(item.py, "py", 0.0),
                                  rule(item.pz, "pz", 0.0)};
        double turned[3];
        CZrMath3D::MatMulVector(rot, offset, turned);
        const double dim[3] = {rule(item.dx, "dx", run.length),
                               rule(item.dy, "dy", first.owner->GetDimY()),
                               rule(item.dz, "dz", 0.0)};
        const double pos[3] = {run.p1[0] + turned[0], run.p1[1] + turned[1], run.p1[2] + turned[2]};
        const double turn[3] = {0.0, 0.0, angle};
        changed |= Place(part, pos, turn, dim);
        changed |= AssemblyExpander::ApplyValues(part, item, context);
        changed |= WriteTable(
            part->GetTableContainerString().GetTablePointer(GENLINE_PART_OWNER_TABLE),
            owners.size(), 1, [&](size_t r, size_t) -> const std::string& { return owners[r]; });
    }
    return changed;
}

} // namespace host

/*
 * Keeps each object's generated lines with a version number, keeps a shared registry of the
 * objects that hold lines, and owns the print graphics an object records. Add and assignment call
 * List, which appends the owner and remembers its place; the destructor nulls that place, and
 * ObjectsWithGenLines compacts the registry, dropping nulls and owners emptied by Reset, and
 * rewrites every place. After Reset the old lines stay past the size, so Add can recognise the
 * same lines coming back and keep the version. CGraphicObject makes its lists on first add and
 * deletes the texts and dimensions it holds by pointer.
 */
#include "ZrSceneLib/ZrGraphics.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

// Every member is zeroed or emptied, the owner pointer included; the constructor starts each line
// this way.
void CGenLine::Reset() {
    std::memset(A, 0, sizeof A);
    std::memset(B, 0, sizeof B);
    std::memset(C, 0, sizeof C);
    m_lFlag1 = m_lFlag2 = m_lFlag3 = 0;
    m_pOwner = nullptr;
    m_lKind = 0;
    m_lClassId = 0;
    std::memset(m_d, 0, sizeof m_d);
    m_dProfileDepth = 0.0;
    m_dProfileHeight = 0.0;
    m_lFlag4 = 0;
    m_PolyId.clear();
    m_GuidName.clear();
    m_Manufacturer.clear();
}

namespace {

// The owners listed by their line lists, each at the place its list knows; a null where a
// destroyed owner was.
std::vector<CPO_ZR*>& Holders() {
    // A function-local static, so it is made on first use rather than at a fixed point of static
    // initialisation.
    static std::vector<CPO_ZR*> holders;
    return holders;
}

// Compares raw bits, not values: 0.0 and -0.0 differ, and a NaN equals a NaN with the same bits.
bool SameBits(const double* a, const double* b, size_t n) {
    return std::memcmp(a, b, n * sizeof(double)) == 0;
}

// Whether two lines are alike in every member, bit for bit.
bool SameLine(const CGenLine& l, const CGenLine& m) {
    return SameBits(l.A, m.A, 3) && SameBits(l.B, m.B, 3) && SameBits(l.C, m.C, 3) &&
           l.m_lFlag1 == m.m_lFlag1 && l.m_lFlag2 == m.m_lFlag2 && l.m_lFlag3 == m.m_lFlag3 &&
           l.m_pOwner == m.m_pOwner && l.m_lKind == m.m_lKind && l.m_lClassId == m.m_lClassId &&
           SameBits(l.m_d, m.m_d, 6) && SameBits(&l.m_dProfileDepth, &m.m_dProfileDepth, 1) &&
           SameBits(&l.m_dProfileHeight, &m.m_dProfileHeight, 1) && l.m_lFlag4 == m.m_lFlag4 &&
           l.GetPolyIdGuid() == m.GetPolyIdGuid() && l.GetGuidName() == m.GetGuidName() &&
           l.GetManufacturer() == m.GetManufacturer();
}

// The empty places in Holders.
size_t g_holes = 0;

// Below this many empty places the list is not compacted before it is read.
constexpr size_t kHolesKept = 64;

} // namespace

namespace platform {

const std::vector<CPO_ZR*>& ObjectsWithGenLines() {
    // Owners gone or without lines leave the list; the others keep their order.
    auto& holders = Holders();
    // Every hole is dropped below, so the count starts over.
    g_holes = 0;
    size_t kept = 0;
    for (CPO_ZR* o : holders) {
        if (!o)
            continue;
        CGenLines& lines = o->GetGenLines();
        // An owner whose lines were reset since it was listed leaves here; its next Add lists it
        // again at the end.
        if (lines.m_size == 0) {
            lines.m_listed = CGenLines::kNotListed;
            continue;
        }
        // Compaction moves owners toward the front, so each place is rewritten for the destructor
        // to null the right slot: with [a, null, b], b moves from 2 to 1.
        lines.m_listed = kept;
        holders[kept++] = o;
    }
    holders.resize(kept);
    return holders;
}

} // namespace platform

std::uint64_t CGenLines::NextVersion() {
    // Starting at UNKNOWN_VERSION makes the first number 1, so no list is ever handed 0; fetch_add
    // alone keeps each number distinct across threads.
    static std::atomic<std::uint64_t> last{UNKNOWN_VERSION};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

CGenLines& CGenLines::operator=(const CGenLines& other) {
    if (this == &other)
        return *this;
    // Only the first m_size lines are copied; lines kept after a Reset are not.
    m_lines.assign(other.m_lines.begin(),
                   other.m_lines.begin() + static_cast<std::ptrdiff_t>(other.m_size));
    m_size = other.m_size;
    // A new number even when the lines equal other's, since two lists never share a version.
    m_version = NextVersion();
    // m_owner and m_listed are not copied, so this list's own owner is the one listed.
    List();
    return *this;
}

CGenLines::~CGenLines() {
    if (m_listed == kNotListed)
        return;
    // A null rather than an erase keeps the other owners' places right. Compaction runs when holes
    // pass both 64 and half the list: with 200 places at the 101st hole, with 100 places at the
    // 65th.
    Holders()[m_listed] = nullptr;
    // Objects made and destroyed between two reads (many, in a long run without a host) must
    // not grow the list.
    if (++g_holes > kHolesKept && g_holes > Holders().size() / 2)
        platform::ObjectsWithGenLines();
}

void CGenLines::Reset() {
    // Lines handed out for writing may be written through the references still: they go, so
    // that the kept lines are only ever written here.
    if (m_version == UNKNOWN_VERSION) {
        // Kept lines may have been changed through references and can no longer be matched, so
        // they go, and a fresh version leaves the unknown state.
        m_lines.clear();
        m_version = NextVersion();
    }
    // Otherwise the lines past m_size stay for Add to match.
    m_size = 0;
}

void CGenLines::Add(const CGenLine& l) {
    // Three lines, Reset, then the same three added: m_size goes 0, 1, 2, 3 with no copy and no
    // new version.
    if (m_size < m_lines.size() && SameLine(m_lines[m_size], l)) {
        ++m_size; // the line held here before the last Reset, added again
    } else {
        // The sequence has diverged, so kept lines from here on can no longer match by place and
        // are dropped.
        m_lines.resize(m_size);
        m_lines.push_back(l);
        ++m_size;
        // An unknown version stays unknown until Reset.
        if (m_version != UNKNOWN_VERSION)
            m_version = NextVersion();
    }
    List();
}

const CGenLine& CGenLines::at(size_t i) const {
    if (i >= m_size)
        throw std::out_of_range("CGenLines::at");
    return m_lines[i];
}

CGenLine& CGenLines::at(size_t i) {
    if (i >= m_size)
        throw std::out_of_range("CGenLines::at");
    // Set even if nothing is written, since writes through the reference cannot be seen.
    m_version = UNKNOWN_VERSION;
    return m_lines[i];
}

void CGenLines::List() {
    // Nothing is done for a copy without owner, an empty list, or an owner already listed.
    if (!m_owner || m_size == 0 || m_listed != kNotListed)
        return;
    // The size before the push is the index the owner lands at.
    m_listed = Holders().size();
    Holders().push_back(m_owner);
}

CGraphicObject::~CGraphicObject() { Clear(); }

CGraphicObject::Parts& CGraphicObject::Made() {
    // The block is made only here, so an object that never adds keeps a null pointer.
    if (!m_lists)
        m_lists = std::make_unique<Parts>();
    return *m_lists;
}

const CGraphicObject::Parts& CGraphicObject::Lists() const {
    // One shared empty set answers for every object without lists.
    static const Parts none;
    return m_lists ? *m_lists : none;
}

void CGraphicObject::Clear() {
    if (!m_lists)
        return;
    // Texts and dimensions are owned through raw pointers; those returned by AddText and
    // AddDimLinear are invalid after this.
    for (auto* t : m_lists->texts)
        delete t;
    for (auto* d : m_lists->dims)
        delete d;
    m_lists->texts.clear();
    m_lists->dims.clear();
    m_lists->infoPoints.clear();
    // The block and its vectors' capacity stay for the next graphic.
    m_lists->geometry.clear();
}

void CGraphicObject::AddText(const double p1[3], const double p2[3], const double p3[3],
                             const std::string& text, long a, long b) {
    auto* t = new CGraphicText;
    // An identity matrix with hasMatrix left false tells these texts apart from the matrix
    // overload's.
    CZrMath3D::MatIdentity(t->m);
    t->p[0] = CZrPoint(p1);
    t->p[1] = CZrPoint(p2);
    t->p[2] = CZrPoint(p3);
    t->text = text;
    t->a = a;
    t->b = b;
    Made().texts.push_back(t);
}

CGraphicText* CGraphicObject::AddText(const double m[4][4], const double a[3], const double b[3],
                                      const double c[3], const std::string& text, long x,
                                      long style) {
    auto* t = new CGraphicText;
    CZrMath3D::MatCopy(t->m, m);
    t->hasMatrix = true;
    t->p[0] = CZrPoint(a);
    t->p[1] = CZrPoint(b);
    t->p[2] = CZrPoint(c);
    t->text = text;
    t->a = x;
    t->b = style;
    Made().texts.push_back(t);
    // The text stays owned by this object until Clear or destruction.
    return t;
}

void CGraphicObject::AddInfoPoint(const double m[4][4], long type, const std::string& text,
                                  const CPolyline& poly) {
    CGraphicInfoPoint ip;
    CZrMath3D::MatCopy(ip.m, m);
    ip.type = type;
    ip.text = text;
    // The polyline's vertices are copied, so it need not outlive the call.
    ip.poly = poly.Vertices();
    Made().infoPoints.push_back(std::move(ip));
}

CGraphicDimension* CGraphicObject::AddDimLinear(const double m[4][4], const double a[3],
                                                const double b[3], const double c[3],
                                                const double d[3], const double e[3],
                                                const double f[3], const double dir[3],
                                                const std::string& text, long x, long style) {
    auto* g = new CGraphicDimension;
    CZrMath3D::MatCopy(g->m, m);
    // The array lets one loop fill p[0] to p[5] from a to f in order.
    const double* pts[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i)
        g->p[i] = CZrPoint(pts[i]);
    g->dir = CZrPoint(dir);
    g->text = text;
    g->a = x;
    g->style = style;
    Made().dims.push_back(g);
    return g;
}

#include "ZrSceneLib/ZrGraphics.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <cstring>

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

// The owners of non-empty line lists; each list knows its owner's place here, so an owner goes
// in and out in constant time.
std::vector<CPO_ZR*>& Holders() {
    static std::vector<CPO_ZR*> holders;
    return holders;
}

} // namespace

namespace platform {

const std::vector<CPO_ZR*>& ObjectsWithGenLines() { return Holders(); }

} // namespace platform

CGenLines& CGenLines::operator=(const CGenLines& other) {
    m_lines = other.m_lines;
    Relist();
    return *this;
}

CGenLines::~CGenLines() {
    m_lines.clear();
    Relist();
}

void CGenLines::Reset() {
    m_lines.clear();
    Relist();
}

void CGenLines::Add(const CGenLine& l) {
    m_lines.push_back(l);
    Relist();
}

void CGenLines::Relist() {
    if (!m_owner)
        return;
    auto& holders = Holders();
    const bool listed = m_listed != kNotListed;
    if (!m_lines.empty() && !listed) {
        m_listed = holders.size();
        holders.push_back(m_owner);
    } else if (m_lines.empty() && listed) {
        // The last holder takes the place that comes free.
        if (m_listed + 1 != holders.size()) {
            CPO_ZR* last = holders.back();
            holders[m_listed] = last;
            last->GetGenLines().m_listed = m_listed;
        }
        holders.pop_back();
        m_listed = kNotListed;
    }
}

CGraphicObject::~CGraphicObject() { Clear(); }

void CGraphicObject::Clear() {
    for (auto* t : m_texts)
        delete t;
    for (auto* d : m_dims)
        delete d;
    m_texts.clear();
    m_dims.clear();
    m_infoPoints.clear();
    m_geometry.clear();
}

void CGraphicObject::AddText(const double p1[3], const double p2[3], const double p3[3],
                             const std::string& text, long a, long b) {
    auto* t = new CGraphicText;
    CZrMath3D::MatIdentity(t->m);
    t->p[0] = CZrPoint(p1);
    t->p[1] = CZrPoint(p2);
    t->p[2] = CZrPoint(p3);
    t->text = text;
    t->a = a;
    t->b = b;
    m_texts.push_back(t);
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
    m_texts.push_back(t);
    return t;
}

void CGraphicObject::AddInfoPoint(const double m[4][4], long type, const std::string& text,
                                  const CPolyline& poly) {
    CGraphicInfoPoint ip;
    CZrMath3D::MatCopy(ip.m, m);
    ip.type = type;
    ip.text = text;
    ip.poly = poly.Vertices();
    m_infoPoints.push_back(std::move(ip));
}

CGraphicDimension* CGraphicObject::AddDimLinear(const double m[4][4], const double a[3],
                                                const double b[3], const double c[3],
                                                const double d[3], const double e[3],
                                                const double f[3], const double dir[3],
                                                const std::string& text, long x, long style) {
    auto* g = new CGraphicDimension;
    CZrMath3D::MatCopy(g->m, m);
    const double* pts[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i)
        g->p[i] = CZrPoint(pts[i]);
    g->dir = CZrPoint(dir);
    g->text = text;
    g->a = x;
    g->style = style;
    m_dims.push_back(g);
    return g;
}

// Polylines, generated lines and print graphics held by objects.
#pragma once

#include "ZrGeometry/CZrMath3D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPO_ZR;

class CPolyline {
public:
    virtual ~CPolyline() = default;
    void AddVertex(const double p[3], double = 0.0, bool = false, double = 0.0, void* = nullptr) {
        m_v.emplace_back(p);
    }
    void Reset() { m_v.clear(); }
    long GetVertexCount() const { return static_cast<long>(m_v.size()); }
    CZrPoint GetVertex(long i) const { return m_v.at(static_cast<size_t>(i)); }
    const std::vector<CZrPoint>& Vertices() const { return m_v; }

private:
    std::vector<CZrPoint> m_v;
};

// One generated line; points are in the owner's object coordinates. Public members in the
// platform's order.
class CGenLine {
public:
    CGenLine() { Reset(); }
    void Reset();
    void SetPolyIdGuid(const std::string& s) { m_PolyId = s; }
    void SetGuidName(const std::string& s) { m_GuidName = s; }
    void SetManufacturer(const std::string& s) { m_Manufacturer = s; }
    const std::string& GetPolyIdGuid() const { return m_PolyId; }
    const std::string& GetGuidName() const { return m_GuidName; }
    const std::string& GetManufacturer() const { return m_Manufacturer; }

    double A[3];
    double B[3];
    double C[3];
    long m_lFlag1;
    long m_lFlag2;
    long m_lFlag3;
    CPO_ZR* m_pOwner;
    long m_lKind;
    long m_lClassId;
    double m_d[6];
    double m_dProfileDepth;
    double m_dProfileHeight;
    long m_lFlag4;

private:
    std::string m_PolyId;
    std::string m_GuidName;
    std::string m_Manufacturer;
};

namespace platform {
// (ours) Every live object that holds at least one generated line (objects outside any scene and
// removed ones included), in the order each came to hold lines: an object whose lines are reset
// and filled again keeps its place.
const std::vector<CPO_ZR*>& ObjectsWithGenLines();
} // namespace platform

// An object's generated lines. (ours) The list an object holds keeps that object among
// platform::ObjectsWithGenLines while it holds a line, so the host finds the lines of a scene
// without visiting every object in it.
class CGenLines {
public:
    CGenLines() = default;
    // The list of owner.
    explicit CGenLines(CPO_ZR* owner) : m_owner(owner) {}
    // A copy holds the same lines but belongs to no object.
    CGenLines(const CGenLines& other)
        : m_lines(other.m_lines.begin(),
                  other.m_lines.begin() + static_cast<std::ptrdiff_t>(other.m_size)),
          m_size(other.m_size) {}
    CGenLines& operator=(const CGenLines& other);
    ~CGenLines();
    void Reset();
    void Add(const CGenLine& l);
    size_t size() const { return m_size; }
    const CGenLine& at(size_t i) const;
    // The line for writing: from this call on, Version tells nothing about the lines until the
    // next Reset.
    CGenLine& at(size_t i);

    // (ours) A number that stays the same while the lines stay the same: equal versions and
    // equal sizes at two times mean equal lines, bit for bit. A list whose lines were handed out
    // for writing has version UNKNOWN_VERSION, and a list never shares a version with another one
    // (an object made where a destroyed one stood included). An object's recompute mostly resets
    // its lines and adds the same ones again: that keeps the version.
    static constexpr std::uint64_t UNKNOWN_VERSION = 0;
    std::uint64_t Version() const { return m_version; }

private:
    friend const std::vector<CPO_ZR*>& platform::ObjectsWithGenLines();
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    static std::uint64_t NextVersion();
    // Puts the owner among the objects with lines when it holds lines and is not there yet. An
    // owner whose lines were reset stays until the list is next read (most are filled again
    // before that), and a destroyed one leaves an empty place.
    void List();

    // The lines are the first m_size; those after them are the ones a Reset left, kept so that
    // lines added again can be told apart from new ones. While the version stays, no kept line
    // is written: lines added again only count themselves back in.
    std::vector<CGenLine> m_lines;
    size_t m_size = 0;
    std::uint64_t m_version = NextVersion();
    CPO_ZR* m_owner = nullptr;
    size_t m_listed = kNotListed; // the owner's place among the objects with lines
};

class CGraphicBase {
public:
    virtual ~CGraphicBase() = default;
    void Set_DGUID(long n) { m_DGUID = n; }
    long Get_DGUID() const { return m_DGUID; }

private:
    long m_DGUID = 0;
};

class CGraphicText : public CGraphicBase {
public:
    long m_lAlign = 0;      // set by the library to 2
    double m_dHeight = 0.0; // set by the library to 3.0
    // recorded data (ours)
    double m[4][4] = {};
    CZrPoint p[3];
    std::string text;
    long a = 0;
    long b = 0;
    bool hasMatrix = false;
};

class CGraphicDimension : public CGraphicBase {
public:
    double m_d1 = 0.0, m_d2 = 0.0, m_d3 = 0.0, m_d4 = 0.0, m_d5 = 0.0;
    // recorded data (ours)
    double m[4][4] = {};
    CZrPoint p[6];
    CZrPoint dir;
    std::string text;
    long a = 0;
    long style = 0;
};

struct CGraphicInfoPoint {
    double m[4][4] = {};
    long type = 0;
    std::string text;
    std::vector<CZrPoint> poly;
};

struct CGraphicGeometry {
    double box[6] = {}; // x, y, z, dx, dy, dz in object coordinates
    double m[4][4] = {};
};

// A print graphic. Most objects never draw one, and every recompute empties the graphic of
// those that do: the lists live in a block made by the first add, so an object without a
// graphic holds one pointer, and emptying it reads nothing else.
class CGraphicObject {
public:
    CGraphicObject() = default;
    CGraphicObject(const CGraphicObject&) = delete;
    CGraphicObject& operator=(const CGraphicObject&) = delete;
    ~CGraphicObject();

    void AddText(const double p1[3], const double p2[3], const double p3[3],
                 const std::string& text, long a, long b);
    CGraphicText* AddText(const double m[4][4], const double a[3], const double b[3],
                          const double c[3], const std::string& text, long x, long style);
    void AddInfoPoint(const double m[4][4], long type, const std::string& text,
                      const class CPolyline& poly);
    CGraphicDimension* AddDimLinear(const double m[4][4], const double a[3], const double b[3],
                                    const double c[3], const double d[3], const double e[3],
                                    const double f[3], const double dir[3], const std::string& text,
                                    long x, long style);
    void AddGeometry(const CGraphicGeometry& g) { Made().geometry.push_back(g); }
    // Empties the lists; the block stays for the next recompute's graphic.
    void Clear();
    bool Empty() const {
        return !m_lists || (m_lists->texts.empty() && m_lists->infoPoints.empty() &&
                            m_lists->dims.empty() && m_lists->geometry.empty());
    }

    const std::vector<CGraphicText*>& Texts() const { return Lists().texts; }
    const std::vector<CGraphicInfoPoint>& InfoPoints() const { return Lists().infoPoints; }
    const std::vector<CGraphicDimension*>& Dimensions() const { return Lists().dims; }
    const std::vector<CGraphicGeometry>& Geometry() const { return Lists().geometry; }

private:
    struct Parts {
        std::vector<CGraphicText*> texts;
        std::vector<CGraphicInfoPoint> infoPoints;
        std::vector<CGraphicDimension*> dims;
        std::vector<CGraphicGeometry> geometry;
    };
    // The lists, made on first use.
    Parts& Made();
    // The lists to read: a shared empty set while none were made.
    const Parts& Lists() const;

    std::unique_ptr<Parts> m_lists;
};

// Print view data handed to EvaluateData4Print: the view type first, then its graphic.
class CZrExportViewData {
public:
    long m_lViewType = 0; // 10 or 50
    CGraphicObject m_Graphic;
};

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrFootprint.h"
#include "ZrSceneLib/ZrTextBlock.h"

#include <string>
#include <variant>

namespace {

template <class T> void AddArray(platform::Footprint& out, const std::vector<T>& v) {
    out.Add(v.data(), v.size() * sizeof(T));
}

// A text longer than the value's own buffer lies in a heap block (of its own for a string, shared
// by its holders for a text variable).
template <class Text> void AddText(platform::Footprint& out, const Text& s) {
    const auto [at, bytes] = platform::OutsideBlock(s);
    out.Add(at, bytes);
}

template <class Map> void AddMap(platform::Footprint& out, const Map& m) {
    m.ForEachFilledSpan([&out](const void* at, std::size_t bytes) { out.Add(at, bytes); });
}

} // namespace

void CPO_ZR::ListFootprint(platform::Footprint& out) const {
    out.Add(this, sizeof(CPO_ZR));
    AddArray(out, m_children);
    AddArray(out, m_keys);
    AddMap(out, m_longs);
    AddMap(out, m_doubles);
    AddMap(out, m_strings);
    for (const auto& [key, text] : m_strings)
        AddText(out, text);
    AddMap(out, m_features);
    for (const auto& [name, value] : m_features)
        if (const auto* text = std::get_if<std::string>(&value))
            AddText(out, *text);
    AddMap(out, m_longTemps);
    AddMap(out, m_doubleTemps);
    AddMap(out, m_stringTemps);
    AddArray(out, m_contactBoxes);
    if (m_genLines.size() != 0)
        out.Add(&m_genLines.at(0), m_genLines.size() * sizeof(CGenLine));
    AddArray(out, m_graphic.Geometry());
}

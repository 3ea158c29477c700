// Children asked for through the scene controller at their slot. Every family asks for its
// platform children here: the child itself (ChildLO), a child sized and placed (AskChild), and the
// two the range asks for most, an assembly call that the host expands from the catalogue and an
// article position. They are found again at their slot on every recompute, and a child the
// controller does not give is null, so the caller skips what it would write on it.
#pragma once

#include "BrakvelChildSlots.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <concepts>
#include <optional>
#include <string>

class CPO_ZR;

namespace brakvel_da {

// The kinds (TMP_ZR_POS_ART_L) the range's article positions carry.
inline constexpr long POS_KIND_0 = 0;
inline constexpr long POS_KIND_1 = 1;

// The child of class classId at slot under parent, created when absent; null when the
// controller cannot give it (or none is registered), so callers test before use.
CPO_ZR* ChildLO(CPO_ZR* parent, ChildSlot slot, long classId, const char* name = NAME_ZR_GLOBAL);

// The "_global" child of classId at slot, sized dx, dy, dz at (px, py, pz), rotation 0.
CPO_ZR* AskChild(CPO_ZR& parent, ChildSlot slot, long classId, double dx, double dy, double dz,
                 double px = 0.0, double py = 0.0, double pz = 0.0);
// The same with the parent's sizes at the parent's origin.
CPO_ZR* AskChild(CPO_ZR& parent, ChildSlot slot, long classId);

// The assembly call at slot building assembly (VAR_ZR_BG_S), with the sizes given or the owner's,
// at the owner's origin.
CPO_ZR* AskAssemblyCall(CPO_ZR& owner, ChildSlot slot, double dx, double dy, double dz,
                        const std::string& assembly);
CPO_ZR* AskAssemblyCall(CPO_ZR& owner, ChildSlot slot, const std::string& assembly);

// The article position at slot with the sizes given or the owner's, at the owner's origin: text,
// quantity 1 and, when kind is given, TMP_ZR_POS_ART_L = kind.
CPO_ZR* AskArticlePosition(CPO_ZR& owner, ChildSlot slot, double dx, double dy, double dz,
                           const std::string& text, std::optional<long> kind = std::nullopt);
CPO_ZR* AskArticlePosition(CPO_ZR& owner, ChildSlot slot, const std::string& text,
                           std::optional<long> kind = std::nullopt);
// A yes/no kind would turn "no" into kind 0: give the kind itself, or none.
template <std::same_as<bool> B>
CPO_ZR* AskArticlePosition(CPO_ZR&, ChildSlot, double, double, double, const std::string&,
                           B) = delete;
template <std::same_as<bool> B>
CPO_ZR* AskArticlePosition(CPO_ZR&, ChildSlot, const std::string&, B) = delete;

} // namespace brakvel_da

/*
 * Builds a part's standard assembly from its part name; an empty name counts as success with
 * nothing built.
 */
#include "BrakvelKorpus.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

namespace {
template <class Height> bool Baugruppe(CPO_ZR& part, Height height) {
    const std::string teil = part.GetStringLocal(VAR_ZR_TEIL_BG_S, "");
    if (teil.empty())
        return true;
    return AskAssemblyCall(part, AUFRUF_BG_STANDARD, part.GetDimX(), part.GetDimY(), height(),
                           teil) != nullptr;
}
} // namespace

bool KorpusBaugruppe(CPO_ZR& part, double height) {
    return Baugruppe(part, [height] { return height; });
}

bool KorpusBaugruppe(CPO_ZR& part) {
    // The height is read only when the lambda is called, after the empty-name check, so a part
    // without a name never reads it.
    return Baugruppe(part, [&part] { return part.GetDimZ(); });
}

} // namespace brakvel_da

/*
 * Both overloads share one template that reads the part's assembly name first and calls the height
 * only when an assembly call is asked for, so the own-height variant reads no size on a part
 * without an assembly.
 */
#include "BrakvelCarcassAssembly.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

namespace {
template <class Height> bool AskPartAssembly(CPO_ZR& part, Height height) {
    const std::string assembly = part.GetStringLocal(VAR_ZR_TEIL_BG_S, "");
    if (assembly.empty())
        return true;
    return AskAssemblyCall(part, AUFRUF_BG_STANDARD, part.GetDimX(), part.GetDimY(), height(),
                           assembly) != nullptr;
}
} // namespace

bool BuildPartAssembly(CPO_ZR& part, double height) {
    return AskPartAssembly(part, [height] { return height; });
}

bool BuildPartAssembly(CPO_ZR& part) {
    return AskPartAssembly(part, [&part] { return part.GetDimZ(); });
}

} // namespace brakvel_da

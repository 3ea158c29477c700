// The recompute the seven carcass parts of a wardrobe (top, plinth and back panel, hinged-door
// front, left, right and middle side) share: each builds the assembly the host named for it.
#pragma once

class CPO_ZR;

namespace brakvel_da {

// The part's assembly: when the host named one (local VAR_ZR_TEIL_BG_S), the assembly call
// AUFRUF_BG_STANDARD with the part's width and depth and the height given, at the part's origin.
// False only when the call was asked for and the scene controller gave none: the recompute then
// ends without running its children. A part without an assembly name builds nothing.
bool BuildPartAssembly(CPO_ZR& part, double height);
// The same with the part's own height, read only when the call is asked for: a part that names
// no assembly reads none of its sizes.
bool BuildPartAssembly(CPO_ZR& part);

} // namespace brakvel_da

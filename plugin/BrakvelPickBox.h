// Clickable property boxes: what the user clicks on an object to choose one of its variables.
#pragma once

class CPO_ZR;

namespace brakvel_da {

// Makes variable var pickable on the whole box of obj (0..DX, 0..DY, 0..DZ, every side).
void PickWholeBox(CPO_ZR& obj, long var);
// The same over the stretch x .. x + dx of its width, its whole depth and height.
void PickBoxAlongWidth(CPO_ZR& obj, double x, double dx, long var);

} // namespace brakvel_da

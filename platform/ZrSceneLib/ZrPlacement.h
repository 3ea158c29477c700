// Placing an object at a world matrix, and the default drop every object has. Both belong to
// the scene library so that an object's own drop needs none of the catalogue tools; the align
// tool's SetAlignByDrop_Masterpo is this same default drop.
#pragma once

class CPO_ZR;

namespace platform {
// Position and z rotation of obj from parent_world^-1 * m (m: world); x and y rotation kept.
void PlaceAtWorldMatrix(CPO_ZR* obj, const double m[4][4]);

// The default drop: places obj (when given) at the drop matrix; true. Recorded, scriptable and
// made to throw as "CClAlignAndDrop::SetAlignByDrop_Masterpo", the name the library knows it by.
bool DropAtMatrix(CPO_ZR* obj, long mode, double m[4][4]);
} // namespace platform

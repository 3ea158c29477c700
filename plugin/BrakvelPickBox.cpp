/*
 * Adds clickable boxes through the platform's box helper, so a click on the whole box, or on a
 * stretch of its width, chooses a variable.
 */
#include "BrakvelPickBox.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

// The whole box is the width stretch from 0 over the full DX.
void PickWholeBox(CPO_ZR& obj, long var) { PickBoxAlongWidth(obj, 0.0, obj.GetDimX(), var); }

void PickBoxAlongWidth(CPO_ZR& obj, double x, double dx, long var) {
    CClPolygonHelper::PPQuader11(&obj, x, 0.0, 0.0, dx, obj.GetDimY(), obj.GetDimZ(), var,
                                 QUADER_ZR_SEITEN_MASKE, false, PP_ZR_PICK_TYP, 0);
}

} // namespace brakvel_da

// The drop of one object to the right of another, as the host runs it: the object's own
// placement at the matrix given, the host's recompute of it with its children and the
// generated-line step of a drop.
#pragma once

#include "HostScene.h"
#include "RunLoop.h"

#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/ZrNumbers.h"

inline bool DropRightOf(host::HostScene& scene, host::RunLoop& loop, CPO_ZR* dropped, CPO_ZR* hit,
                        double (&m)[4][4]) {
    CZrMcHost& mc = scene.Mc();
    GetVarGlobalTemp()->AddLongTemp(GTMP_ZR_DROP_SEITE_L, DROP_ZR_SEITE_RECHTS);
    mc.SetDropState(dropped, hit, CZrPoint());
    const bool placed = loop.Drop(dropped, 1, m);
    mc.ClearDropState();
    return placed;
}

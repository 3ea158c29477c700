// (ours) The host's side of the scene controller: the operations only the host may call. The
// host (and a test standing in for it) owns a CZrMcHost and hands the plug-in the same object as
// a CZrMc through SetZrMcPointer; the plug-in sees only CZrMc's operations and never includes
// this header (the include check refuses it in plugin/ and the families).
#pragma once

#include "ZrSceneLib/CZrMc.h"

class CZrMcHost : public CZrMc {
public:
    // The child at (main, index) under parent, created when absent, for the host's own children
    // (assembly items, generated-line objects): they are not made, so no recompute sweeps them.
    using CZrMc::HostCreateOrGetChildLO;

    // ---- the scene: top-level objects are owned by the controller.
    using CZrMc::AddTopLevel;
    // Detaches a top-level object without destroying it; returns it or null.
    using CZrMc::RemoveTopLevel;
    // Destroys the scene, its fitting-master links with it.
    using CZrMc::Clear;
    // Creates an object of a library class through the factory hook (null when unknown).
    using CZrMc::CreateLibraryObject;

    // ---- hooks: the recompute (HSRun(0) and the post-drop recompute go through it) and the
    // plug-in's factory (CreateInstanceLO and DeleteInstanceLO).
    using CZrMc::HasFactory;
    using CZrMc::SetCreateInstanceHook;
    using CZrMc::SetRecomputeHook;

    // ---- the room's roofs, as the planning gives them.
    using CZrMc::SetRoofs;

    // ---- drop state, set while the host drops an object.
    using CZrMc::ClearDropState;
    using CZrMc::SetDropState;

    // ---- host state read by the tools: the company data path
    // CZrEnviromentInfo::PathCompanyDataGet answers, and the planning's fitting-master links
    // (insert -> master, null allowed) ClTools::GetFittingMasterInsertPointer reads.
    using CZrMc::LinkFittingMaster;
    using CZrMc::SetPathCompanyData;
};

/*
 * Helpers that build the test objects. Owner tags a generic planning object with manufacturer and
 * programme and gives it carcass finish 600 as "weiss". Part and Platform create or fetch a child
 * at (main, index) through the scene's CreateOrGetChildLO, under "brakvel" or "_global", and copy
 * the parent's sizes onto it. Loose hangs a part below a freshly made top-level assembly call.
 * RangeTablesAsked reads the recorded range lookups of an operation.
 */
#include "parts_scene.h"
#include "recorded_calls.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "plugin/BrakvelFinishNumbers.h"

namespace wardrobetest {

CPO_ZR* PartsScene::Owner(const std::string& prog, double dx, double dy, double dz, long classId) {
    CPO_ZR* po = Generic(classId, 0, dx, dy, dz);
    po->AddString(VAR_ZR_HERSTELLER_S, "brakvel", true);
    po->AddString(VAR_ZR_PROGRAMM_S, prog, true);
    scene.defineFinish(prog, VI_KORPUS, 600);
    // The finish is defined for the programme first, so the value set here belongs to a known
    // finish number.
    po->AddString(600, "weiss", true);
    return po;
}

CPO_ZR* PartsScene::Part(CPO_ZR* parent, long classId, long main, long index) {
    CPO_ZR* part = scene.mc().CreateOrGetChildLO(main, index, parent, classId, "brakvel", nullptr);
    // CreateOrGetChildLO may return null; sizes are copied only onto a child that came back, and
    // the null reaches the caller unchanged, so callers must check it.
    if (part)
        part->SetDim(parent->GetDimX(), parent->GetDimY(), parent->GetDimZ());
    return part;
}

CPO_ZR* PartsScene::Loose(long classId, double dx, double dy, double dz) {
    CPO_ZR* call = CZrMc::CreateGenericObject(CLASSID_ZR_BG_AUFRUF, false);
    call->SetDim(dx, dy, dz);
    scene.mc().AddTopLevel(call);
    return Part(call, classId);
}

CPO_ZR* PartsScene::Platform(CPO_ZR* parent, long main, long index, long classId) {
    CPO_ZR* child = scene.mc().CreateOrGetChildLO(main, index, parent, classId, "_global", nullptr);
    if (child)
        child->SetDim(parent->GetDimX(), parent->GetDimY(), parent->GetDimZ());
    return child;
}

std::vector<std::string> PartsScene::RangeTablesAsked(const std::string& op) {
    std::vector<std::string> tables;
    for (const auto& lookup : recorded::Of<recorded::RangeLookup>(op))
        tables.push_back(lookup.Table());
    return tables;
}

} // namespace wardrobetest

#include "C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI.h"

#include "BrakvelCarcassAssembly.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponent.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// (sliding doors, modules, module index) of the middle sides that interior accessories may not
// be fixed to: with two doors over four modules the one in module 2, with four doors over four
// modules those in modules 1 and 3.
struct MiddleSidePlace {
    long doors;
    long modules;
    long index;
};
constexpr MiddleSidePlace WITHOUT_ACCESSORY[] = {{2, 4, 2}, {4, 4, 1}, {4, 4, 3}};
} // namespace

C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI::C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI",
                   brakvel_da::ClassKey::None) {}

// Findable by the interior fittings through its contact box; tells them whether accessories may
// be fixed to it; builds its assembly.
void C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        const OwnerPo po(RunInPlanningObject());
        CClPolygonHelper::MakeContactpolyQuader11(this, 0.0, 0.0, 0.0, GetDimX(), GetDimY(),
                                                  GetDimZ(), CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI,
                                                  QUADER_ZR_SEITEN_MASKE, false, false);
        const long modules = po.LongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, -1);
        const long doors = po.LongLocal(VAR_BRAKVEL_STS_TUER_ANZAHL_L, -1);
        long index = -1;
        for (CPO_ZR* module : ModulesAbove(this))
            index = module->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, -1);

        FeatureDelFeature(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L);
        for (const MiddleSidePlace& place : WITHOUT_ACCESSORY)
            if (place.doors == doors && place.modules == modules && place.index == index)
                F_SL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, 1);

        if (!BuildPartAssembly(*this))
            return;
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

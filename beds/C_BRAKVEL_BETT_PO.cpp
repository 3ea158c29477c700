#include "C_BRAKVEL_BETT_PO.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelClassIds.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::beds;

C_BRAKVEL_BETT_PO::C_BRAKVEL_BETT_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_PO;
    SetTypeText("C_BRAKVEL_BETT_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
    AddKey(CLASSID_BRAKVEL_BETT_PO);
}

// Frame, box, options, upholstery, then the head, side and foot parts. A missing frame, box or
// option call ends the recompute before the children are run.
void C_BRAKVEL_BETT_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        ModularBed v;
        BeginModularBed(*this, v);
        const double width = GetDimX();

        if (!BuildModularBedFrame(*this, v))
            return;

        // Narrow beds offer the box only where the catalogue allows it for the article.
        if (GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETTKASTEN_KLEINER_140_JN_S,
                                                    "", v.article, BETTUNTERBAUKASTEN,
                                                    true) == SCHALTER_JA ||
            width > BREITE_DOPPELBETT)
            PickWholeBox(*this, VAR_BRAKVEL_BETTKASTEN_S);

        // The offset goes with the box: cleared first, so a removed box leaves none behind.
        FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
        if (!v.box.empty()) {
            SetPlinthOffset(*this, v.ct, v.box);
            const std::string article = BoxArticle(*this, ModularBedBoxName(*this, v), width);
            if (!BuildBoxChildren(*this, v.box, article, v.carcassFinish, std::nullopt))
                return;
        }

        if (!BuildModularBedOptions(*this, v))
            return;

        PickWholeBox(*this, VAR_BRAKVEL_BETT_POLSTER_S);
        // The head assembly carries the suffix of the upholstery chosen with it.
        const std::string head = BuildHeadUpholstery(*this, v);

        BuildHeadSidesAndFoot(*this, v, head);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

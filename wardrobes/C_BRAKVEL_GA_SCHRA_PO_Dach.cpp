// The hinged-door wardrobe under a sloped ceiling: which low points it can be cut for, the cut
// itself, the facing-material note of a type-1 roof, its row's range-in group and the roof
// features its top-board assembly reads.
#include "C_BRAKVEL_GA_SCHRA_PO.h"

#include "BrakvelKeys.h"
#include "BrakvelRoofCut.h"
#include "BrakvelSchraCodes.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
using namespace brakvel_da;

// Suffix of the roof variant of the top-board assembly.
constexpr char ROOF_ASSEMBLY_SUFFIX[] = "_roof";
// Under a type-1 roof the facing reaches this far (mm) beyond the higher roof length in both
// directions; the lower roof height adds the diagonal.
constexpr double FACING_LEG = 50.0;
// Text kind and style of the facing-material note in the plan.
constexpr long NOTE_TEXT_KIND = 5;
} // namespace

void C_BRAKVEL_GA_SCHRA_PO::CutUnderRoof(Recompute& r) {
    const double width = GetDimX();
    const double depth = GetDimY();
    const double height = GetDimZ();
    r.cut = height;

    const RoofTest roof = TestRoof(*this);
    if (roof.hit) {
        std::string suffix;
        double lowerHeight = 0.0;
        auto refuse = [this] { RedBoxAddEntry(RB_DACHSCHRAEGE_NICHT_MOEGLICH); };
        // A wardrobe can only be lowered at the back; a roof low at a side or at the front is
        // refused, once per refused bit.
        if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_8))
            refuse();
        if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_2))
            refuse();
        if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_4)) {
            if (CutForBackLowPoint(*this, roof, depth, height, r.cut)) {
                suffix = ROOF_ASSEMBLY_SUFFIX;
                if (roof.type == ROOF_ZR_TYP_1) {
                    lowerHeight =
                        std::max(roof.l1, roof.l2) + std::sqrt(2.0 * FACING_LEG * FACING_LEG);
                    const std::string text = GetZrInfoCenter()->GetTextFromManufacturerDirectory(
                        "", TXT_FLYOUT_VERBLEND_MATERIAL, SECTION_REDBOX,
                        r.articleInputs.manufacturer);
                    CZrPoint p1 = GetP1(), p2 = GetP2(), p4 = GetP4();
                    p1[2] += r.cut;
                    p2[2] += r.cut;
                    p4[2] += r.cut;
                    GetGraphicObject().AddText(p1, p2, p4, text, NOTE_TEXT_KIND, NOTE_TEXT_KIND);
                    GetClTools()->ErpVortikPutAdditonalArticleText(this, text, nullptr);
                }
            } else {
                // The roof lengths give no height the wardrobe could be cut to.
                refuse();
            }
        }
        if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_1))
            refuse();

        JoinRoofRow(*this, "C_BRAKVEL_GA_SCHRA_PO::Run", __LINE__);
        if (RunCounterGetRunCounterThisSession() > 2) {
            F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, lowerHeight);
            F_SS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, suffix);
        }
    } else {
        // Out from under the roof: the top board is no longer built as the roof variant.
        FeatureDelFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S);
        FeatureDelFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D);
    }
    r.cut = RoundCutAndCode(*this, r.articleInputs.programme, width, depth, r.cut,
                            r.articleInputs.carcass);
}

/*
 * Builds the companion-range hanging element in one pass: it sets the carcass finish and article
 * keys, runs the master recompute, orders the feature assembly, settles the ERP article and then
 * checks both sides for a "BB" neighbour before running its children. The catalogue names read at
 * the start feed both the key lookup and the programme-table search. Keys and finishes are written
 * before the master Run, and the children run last, after all checks.
 */
#include "C_BRAKVEL_BEIM_HAENGEELEMENT_PO.h"

#include "BrakvelBedNumbers.h"
#include "BrakvelChestRules.h"
#include "BrakvelClassIds.h"
#include "BrakvelCompanion.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::chests;

namespace {

// A hanging element may not hang within this distance (mm) beside a piece of kind "BB".
constexpr double BB_ABSTAND = 19.0;
// Compared as the exact Var1 string of the neighbour.
constexpr char ELEMENT_BB[] = "BB";
// Red-box entry added once for each side that has such a neighbour.
constexpr char RB_NEBEN_BB[] = "10014";

} // namespace

C_BRAKVEL_BEIM_HAENGEELEMENT_PO::C_BRAKVEL_BEIM_HAENGEELEMENT_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO;
    SetTypeText("C_BRAKVEL_BEIM_HAENGEELEMENT_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BEIM);
    AddKey(CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO);
}

// Manufacturer and programme are taken as the object holds them, not upper-cased.
void C_BRAKVEL_BEIM_HAENGEELEMENT_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_HAENGEELEMENT_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        const CatalogueNames names{GetClTools()->GetManufacturerFromLo(this, 0),
                                   GetClTools()->GetProgrammFromLo(this)};
        Finish503AsCarcass(*this);
        // When no article key can be set from the finish bits, the carcass key on bit 0 is used
        // instead.
        if (!SetArticleKeysViaFinishBits(this, names.manufacturer, names.programme))
            CarcassKeyOnBit0(*this);
        C_BRAKVEL_MASTERPO::Run();

        AskAssemblyCall(*this, AUFRUF_BG_HAENGEELEMENT, FeatureAssembly(*this));

        // Starts as the object's own article number; only the recipe check below can replace it.
        std::string article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string key = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "", SEL_PROGSCHALTER, ct, true);
        // The table's answer is the article, also when it has none.
        if (key == REZEPT_533VAR2)
            article = ArticleFromProgTable(*this, names, "", FinishValueOf(this, VI_AUSF_533),
                                           GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0));
        WriteErpArticle(*this, FinishValueOf(this, VI_KORPUS), article);

        // Without a scene controller the neighbour check is skipped entirely.
        if (CZrMc* mc = GetZrMc()) {
            for (Side side : {Side::Left, Side::Right}) {
                // The filter is set again before each side's search, so each search looks at
                // planning objects only.
                mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
                const CPO_ZR* other = NeighbourAtSide(*this, *mc, side, BB_ABSTAND);
                if (other && other->GetStringLocal(VAR_ZR_VAR1_S, "") == ELEMENT_BB)
                    RedBoxAddEntry(RB_NEBEN_BB);
            }
        }
        // Children run after the red-box entries are in place.
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

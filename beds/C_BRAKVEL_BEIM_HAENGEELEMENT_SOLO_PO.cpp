/*
 * Builds the single hanging element: it sets the carcass finish, the carcass key on bit 0 and the
 * front-2 key when defined, then runs the master recompute. After that it orders the feature
 * assembly with upper-cased catalogue names and settles the ERP article. The programme table is
 * searched only under article scheme "530Var1", and that search writes its inputs and result to
 * the journal. Children run last.
 */
#include "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO.h"

#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChestRules.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::chests;

namespace {

// Shared by the trace entry and each journal line.
constexpr char TRACE_NAME[] = "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::Run";

// The article scheme that takes the programme-table article by finish 530 in Var1.
constexpr char ARTNR_KEY_530_VAR1[] = "530Var1";

} // namespace

C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO;
    SetTypeText("C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO");
    AddKey(CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO);
}

// The programme table's article replaces the article number only when it has one; the search
// and its answer go to the journal.
void C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::Run() {
    BRAKVEL_TRACE_ENTER(TRACE_NAME);
    try {
        BRAKVEL_TRACE_BEGIN();
        Finish503AsCarcass(*this);
        CarcassKeyOnBit0(*this);
        // The front-2 key is added only when that finish is defined.
        FinishKeyIfDefined(*this, VI_FRONT_2);
        C_BRAKVEL_MASTERPO::Run();

        // Upper-cased here, after the master Run, for the programme-table search.
        const CatalogueNames names = UpperCaseNames(*this);
        AskAssemblyCall(*this, AUFRUF_BG_HAENGEELEMENT, FeatureAssembly(*this));

        std::string article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string key = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "", SEL_PROGSCHALTER, ct, true);
        // Any other scheme, including an empty answer, keeps the article number unchanged.
        if (key == ARTNR_KEY_530_VAR1) {
            const std::string front2 = FinishValueOf(this, VI_FRONT_2);
            const long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
            LogCLFStamp2(0, __LINE__, TRACE_NAME, "Ausf_FrontAbsetzung_530: [%s]", front2.c_str());
            // Cast to int to match the %d format.
            LogCLFStamp2(0, __LINE__, TRACE_NAME, "Typgruppe: [%d]", static_cast<int>(typeGroup));
            // Searched by the front-2 finish with the second finish left empty.
            const std::string found = ArticleFromProgTable(*this, names, front2, "", typeGroup);
            LogCLFStamp2(0, __LINE__, TRACE_NAME, "ArtikelNrAusProgTable: [%s]", found.c_str());
            LogCLFStamp2(0, __LINE__, TRACE_NAME, "I= (%s) \n", I(false).c_str());
            if (!found.empty())
                article = found;
        }
        // The ERP article is written with the carcass finish value.
        WriteErpArticle(*this, FinishValueOf(this, VI_KORPUS), article);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

#include "C_BRAKVEL_BEIM_SOLO_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChestRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::chests;

namespace {

// The placement log of this file is on.
constexpr AlignTableSetup PLACEMENT{"C_BRAKVEL_BEIM_SOLO_PO::SetAlignByDrop",
                                    ALIGN_ZR_MODUS_STANDARD, true};

} // namespace

C_BRAKVEL_BEIM_SOLO_PO::C_BRAKVEL_BEIM_SOLO_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_SOLO_PO;
    SetTypeText("C_BRAKVEL_BEIM_SOLO_PO");
    AddKey(CLASSID_BRAKVEL_BEIM_SOLO_PO);
}

// The ERP article number is written with the article as it stands, and again once the
// programme table has given the article of the chosen finish.
void C_BRAKVEL_BEIM_SOLO_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_SOLO_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CZrInfoCenter* ic = GetZrInfoCenter();
        Finish503AsCarcass(*this);
        FinishKeyIfDefined(*this, VI_AUSF_510);
        CarcassKeyOnBit0(*this);
        FinishKeyIfDefined(*this, VI_FRONT);
        beds::RunBedBase(*this);

        const CatalogueNames names = UpperCaseNames(*this);
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, ApTableAssembly(*this, names));
        const std::string carcassFinish = FinishValueOf(this, VI_KORPUS);
        std::string article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        WriteErpArticle(*this, carcassFinish, article);

        const std::string typeGroup = Zr2String(GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0));
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BEIM_NICHT_IN_AUSF_LIEFERBAR_S, "",
                                     typeGroup, carcassFinish, true) == SCHALTER_NEIN)
            PostNotice(*this, HINWEIS_10010);

        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string mode = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S,
                                                          "", ct, SEL_PROGSCHALTER, true);
        if (!mode.empty()) {
            // By the front finish the front picks the programme-table article, else finish 510.
            const long var1Finish = mode == MODUS_AUSF_FRONT ? VI_FRONT : VI_AUSF_510;
            // The table's answer is the article, also when it has none.
            article = ArticleFromProgTable(*this, names, FinishValueOf(this, var1Finish), "", -1);
        }
        WriteErpArticle(*this, carcassFinish, article);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_BEIM_SOLO_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}

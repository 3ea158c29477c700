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
using namespace brakvel_da::beim;

namespace {

// The placement log of this file is on.
constexpr AlignTableVorgabe kPlatzierung{"C_BRAKVEL_BEIM_SOLO_PO::SetAlignByDrop",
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
        Ausf503WieKorpus(*this);
        AusfKeyWennDefiniert(*this, VI_AUSF_510);
        KorpusKeyWennBit0(*this);
        AusfKeyWennDefiniert(*this, VI_FRONT);
        bett::BasisBett(*this);

        const Katalog k = KatalogGross(*this);
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, BgAusApTabelle(*this, k));
        const std::string w500 = AusfWertVonVI(this, VI_KORPUS);
        std::string art = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        SetzeErpArtikel(*this, w500, art);

        const std::string typGruppe = Zr2String(GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0));
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BEIM_NICHT_IN_AUSF_LIEFERBAR_S, "",
                                     typGruppe, w500, true) == SCHALTER_NEIN)
            Hinweis(*this, HINWEIS_10010);

        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string modus = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S,
                                                           "", ct, SEL_PROGSCHALTER, true);
        if (!modus.empty()) {
            // By the front finish the front picks the programme-table article, else finish 510.
            const long var1Ausf = modus == MODUS_AUSF_FRONT ? VI_FRONT : VI_AUSF_510;
            // The table's answer is the article, also when it has none.
            art = ArtikelAusProgTabelle(*this, k, AusfWertVonVI(this, var1Ausf), "", -1);
        }
        SetzeErpArtikel(*this, w500, art);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_BEIM_SOLO_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, kPlatzierung, __LINE__);
}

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
using namespace brakvel_da::beim;

namespace {

constexpr char kRun[] = "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::Run";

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
    BRAKVEL_TRACE_ENTER(kRun);
    try {
        BRAKVEL_TRACE_BEGIN();
        Ausf503WieKorpus(*this);
        KorpusKeyWennBit0(*this);
        AusfKeyWennDefiniert(*this, VI_FRONT_2);
        C_BRAKVEL_MASTERPO::Run();

        const Katalog k = KatalogGross(*this);
        AskAssemblyCall(*this, AUFRUF_BG_HAENGEELEMENT, BgAusFeature(*this));

        std::string art = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string key = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "", SEL_PROGSCHALTER, ct, true);
        if (key == ARTNR_KEY_530_VAR1) {
            const std::string w530 = AusfWertVonVI(this, VI_FRONT_2);
            const long typGruppe = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
            LogCLFStamp2(0, __LINE__, kRun, "Ausf_FrontAbsetzung_530: [%s]", w530.c_str());
            LogCLFStamp2(0, __LINE__, kRun, "Typgruppe: [%d]", static_cast<int>(typGruppe));
            const std::string gefunden = ArtikelAusProgTabelle(*this, k, w530, "", typGruppe);
            LogCLFStamp2(0, __LINE__, kRun, "ArtikelNrAusProgTable: [%s]", gefunden.c_str());
            LogCLFStamp2(0, __LINE__, kRun, "I= (%s) \n", I(false).c_str());
            if (!gefunden.empty())
                art = gefunden;
        }
        SetzeErpArtikel(*this, AusfWertVonVI(this, VI_KORPUS), art);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

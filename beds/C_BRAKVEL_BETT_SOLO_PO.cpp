#include "C_BRAKVEL_BETT_SOLO_PO.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelProgrammeCodes.h"
#include "BrakvelSingleBedSteps.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"
#include "BrakvelUtil.h"
#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string_view>

using namespace brakvel_da;
using namespace brakvel_da::bett;

namespace {

// Programmes whose box table is chosen by the foot type; FUGN names the box assembly by its
// table article, MEVR by box and foot type.
constexpr std::string_view PROGRAMME_BETTKASTEN_MIT_FUSS[] = {
    PROG_WUSN, PROG_FUGN, "DYLO", "FRUV", "HIVO", PROG_MEVR, PROG_CUVB};

} // namespace

C_BRAKVEL_BETT_SOLO_PO::C_BRAKVEL_BETT_SOLO_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_SOLO_PO;
    SetTypeText("C_BRAKVEL_BETT_SOLO_PO");
    AddKey(CLASSID_BRAKVEL_BETT_SOLO_PO);
}

// A complete bed ordered as one article: part sizes from the catalogue, frame, options, LED head
// lighting, optional upholstery with its surcharge, box and drawer.
void C_BRAKVEL_BETT_SOLO_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_SOLO_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CZrInfoCenter* ic = GetZrInfoCenter();
        EinzelBett v;
        LiesEinzelBettAusfuehrungen(*this, v);
        if (!SetzeKeysViaAusfBit(*this, v.m, v.p, v.a) &&
            (GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & 1) != 0) {
            AusfKeySetzen(this, v.k500);
            AusfKeySetzen(this, v.k534);
            AusfKeySetzen(this, v.k533);
        }
        BasisBett(*this);

        LiesEinzelBett(*this, v);
        const std::string bg = ic->ApTableGetInfoValue(v.m, v.p, v.a, "", FN_BRAKVEL_BETT_PO_BG_S,
                                                       "", AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
        const double width = GetDimX();

        // The article from the programme table, by the finish 534 (the answer is taken as it
        // comes, also when the table has none).
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTIKELSUCHE_VAR2_BETTEN_L, 0L, v.p, bg,
                                     true) != 0)
            v.a = GetArtikelTools()->GetArtikelNrFromProgTable(
                v.m, v.p, width, GetDimY(), GetDimZ(), CLASSID_BRAKVEL_BETT_SOLO_PO, "", v.w534, "",
                "", "", -1, "", nullptr, "", "", "", "", "");

        SetzeBettteilMasse(*this, v);
        if (!BaueRahmenEinzelBett(*this, v))
            return;
        AskAssemblyCall(*this, AUFRUF_BG_BETT_AUFBAU, bg);
        AddString(VAR_ZR_ERP_ARTIKELNR_S, v.w500 + v.a, true);

        if (!BaueOption2EinzelBett(*this, v))
            return;

        const std::string led = GetStringLocal(VAR_BRAKVEL_KOPFTEIL_BEL_S, "");
        if (!led.empty()) {
            const std::string art = ic->ZweiBereicheTableGetInfoValue(
                this, SUFFIX_ZWEI_BEREICHS_TABELLE, LED_KOPFTEILBEL_TABELLE, width, 1.0);
            if (!art.empty())
                AskArticlePosition(*this, AUFRUF_POS_KOPFTEIL_BEL, v.w500 + art, POS_KIND_0);
            const std::string bel = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_BG_KOPFTEIL_BELEUCHTUNG_S, "", led, v.p, true);
            if (!bel.empty() && !AskAssemblyCall(*this, AUFRUF_BG_KOPFTEIL_BEL, bel))
                return;
        }

        const std::string polsterArt = OptionalesPolsterAngebot(*this);
        if (!polsterArt.empty()) {
            const std::string polster = GetStringGlobal(VAR_BRAKVEL_BETT_POLSTER_S, "", 0);
            if (!polster.empty()) {
                AskAssemblyCall(*this, AUFRUF_BG_BETT_POLSTER, polster);
                GetBrakvelUtil()->ErzeugeAufpreis(
                    this, v.w500 + polsterArt, AUFRUF_AUFPREIS_BETT_POLSTER.main,
                    AUFRUF_AUFPREIS_BETT_POLSTER.index, 0.0, 1, false, GetGUID(), false);
            }
        }

        const std::string box = GetStringLocal(VAR_BRAKVEL_BETTKASTEN_S, "");
        const double edge = GetDoubleGlobal(VAR_BRAKVEL_BETTSEITE_OK_D, 0.0, 0);
        FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
        if (width > ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETTKASTEN_MINIMAL_MASS_D,
                                             BREITE_DOPPELBETT, v.p, "", true))
            PickBox(*this, VAR_BRAKVEL_BETTKASTEN_S);
        if (!box.empty()) {
            SetzeSockelOffset(*this, v.ct, box);
            std::string suffix;
            if (edge > 0.0)
                suffix =
                    edge > BETTSEITE_OK_HOCH ? BETTKASTEN_SUFFIX_HOCH : BETTKASTEN_SUFFIX_NIEDRIG;
            if (!v.seiteOkText.empty())
                suffix = "_" + v.seiteOkText;
            const std::string fussTyp = GetStringGlobal(VAR_ZR_VAR5_S, "", 0);
            std::string name = box + suffix;
            if (IsOneOf(v.p, PROGRAMME_BETTKASTEN_MIT_FUSS) && !fussTyp.empty())
                name = box + "_" + fussTyp;
            const std::string art = BettkastenArtikelEinzelBett(*this, name);
            std::string aufruf = box;
            if (v.p == PROG_FUGN)
                aufruf = art;
            else if (v.p == PROG_MEVR)
                aufruf = box + "_" + fussTyp;
            if (!BaueBettkasten(*this, aufruf, art, v.w500, POS_KIND_0))
                return;
            if (!ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "",
                                          BETTSCHUBKASTEN, v.w500, true)
                     .empty())
                RedBoxAddEntry(MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR);
        }

        if (!BaueSchubkastenEinzelBett(*this, v, GetStringLocal(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, ""),
                                       box))
            return;

        if (!BaueOption1EinzelBett(*this, v, edge))
            return;
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

#include "C_BRAKVEL_BETT_SOLO_PO.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelPickBox.h"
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
using namespace brakvel_da::beds;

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

// What one recompute of the bed reads once and hands from step to step.
struct C_BRAKVEL_BETT_SOLO_PO::Recompute {
    SingleBed v;          // the single bed's values
    std::string assembly; // the bed's own assembly
    double width = 0.0;
    std::string box;   // the box chosen
    double edge = 0.0; // height of the side edge
};

// A complete bed ordered as one article: part sizes from the catalogue, frame, options, LED head
// lighting, optional upholstery with its surcharge, box and drawer. A child the controller does
// not give ends the recompute.
void C_BRAKVEL_BETT_SOLO_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_SOLO_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        ReadFinishesAndKeys(r);
        RunBedBase(*this);
        ReadBed(r);
        PublishPartSizes(*this, r.v);
        if (!BuildSingleBedFrame(*this, r.v))
            return;
        AskAssemblyCall(*this, AUFRUF_BG_BETT_AUFBAU, r.assembly);
        AddString(VAR_ZR_ERP_ARTIKELNR_S, r.v.carcassFinish + r.v.article, true);
        if (!BuildSingleBedOption2(*this, r.v) || !BuildHeadLighting(r))
            return;
        BuildUpholstery(r);
        if (!BuildBox(r) ||
            !BuildSingleBedDrawer(*this, r.v, GetStringLocal(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, ""),
                                  r.box) ||
            !BuildSingleBedOption1(*this, r.v, r.edge))
            return;
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// The single bed's finishes; their keys when the article's finish bits set none and the key
// bits ask for them.
void C_BRAKVEL_BETT_SOLO_PO::ReadFinishesAndKeys(Recompute& r) {
    SingleBed& v = r.v;
    ReadSingleBedFinishes(*this, v);
    if (!SetKeysViaFinishBits(*this, v.manufacturer, v.programme, v.article) &&
        (GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & 1) != 0) {
        AddFinishKey(this, v.carcassKey);
        AddFinishKey(this, v.finish534Key);
        AddFinishKey(this, v.finish533Key);
    }
}

// The bed, its assembly, and the article from the programme table by the finish 534 (the answer
// is taken as it comes, also when the table has none).
void C_BRAKVEL_BETT_SOLO_PO::ReadBed(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    SingleBed& v = r.v;
    ReadSingleBed(*this, v);
    r.assembly =
        ic->ApTableGetInfoValue(v.manufacturer, v.programme, v.article, "", FN_BRAKVEL_BETT_PO_BG_S,
                                "", AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    r.width = GetDimX();
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTIKELSUCHE_VAR2_BETTEN_L, 0L, v.programme,
                                 r.assembly, true) != 0)
        v.article = GetArtikelTools()->GetArtikelNrFromProgTable(
            v.manufacturer, v.programme, r.width, GetDimY(), GetDimZ(),
            CLASSID_BRAKVEL_BETT_SOLO_PO, "", v.finish534, "", "", "", -1, "", nullptr, "", "", "",
            "", "");
}

// The LED head lighting: its article by width and its assembly; false when the controller
// gives no assembly call.
bool C_BRAKVEL_BETT_SOLO_PO::BuildHeadLighting(const Recompute& r) {
    const std::string led = GetStringLocal(VAR_BRAKVEL_KOPFTEIL_BEL_S, "");
    if (led.empty())
        return true;
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string article = ic->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, LED_KOPFTEILBEL_TABELLE, r.width, 1.0);
    if (!article.empty())
        AskArticlePosition(*this, AUFRUF_POS_KOPFTEIL_BEL, r.v.carcassFinish + article, POS_KIND_0);
    const std::string light = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BG_KOPFTEIL_BELEUCHTUNG_S,
                                                       "", led, r.v.programme, true);
    return light.empty() || AskAssemblyCall(*this, AUFRUF_BG_KOPFTEIL_BEL, light);
}

// The optional upholstery, where offered and chosen, with its surcharge.
void C_BRAKVEL_BETT_SOLO_PO::BuildUpholstery(const Recompute& r) {
    const std::string upholsteryArticle = OfferOptionalUpholstery(*this);
    if (upholsteryArticle.empty())
        return;
    const std::string upholstery = GetStringGlobal(VAR_BRAKVEL_BETT_POLSTER_S, "", 0);
    if (upholstery.empty())
        return;
    AskAssemblyCall(*this, AUFRUF_BG_BETT_POLSTER, upholstery);
    GetBrakvelUtil()->ErzeugeAufpreis(
        this, r.v.carcassFinish + upholsteryArticle, AUFRUF_AUFPREIS_BETT_POLSTER.main,
        AUFRUF_AUFPREIS_BETT_POLSTER.index, 0.0, 1, false, GetGUID(), false);
}

// The box: offered on wide beds; its name by the side edge (or the side's own text) or by the
// foot type, its article, its call (FUGN by the article, MEVR by box and foot type). False when
// the controller gives no box.
bool C_BRAKVEL_BETT_SOLO_PO::BuildBox(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const SingleBed& v = r.v;
    r.box = GetStringLocal(VAR_BRAKVEL_BETTKASTEN_S, "");
    r.edge = GetDoubleGlobal(VAR_BRAKVEL_BETTSEITE_OK_D, 0.0, 0);
    FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
    if (r.width > ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETTKASTEN_MINIMAL_MASS_D,
                                           BREITE_DOPPELBETT, v.programme, "", true))
        PickWholeBox(*this, VAR_BRAKVEL_BETTKASTEN_S);
    if (r.box.empty())
        return true;
    SetPlinthOffset(*this, v.ct, r.box);
    std::string suffix;
    if (r.edge > 0.0)
        suffix = r.edge > BETTSEITE_OK_HOCH ? BETTKASTEN_SUFFIX_HOCH : BETTKASTEN_SUFFIX_NIEDRIG;
    if (!v.sideEdgeText.empty())
        suffix = "_" + v.sideEdgeText;
    const std::string footType = GetStringGlobal(VAR_ZR_VAR5_S, "", 0);
    std::string name = r.box + suffix;
    if (IsOneOf(v.programme, PROGRAMME_BETTKASTEN_MIT_FUSS) && !footType.empty())
        name = r.box + "_" + footType;
    const std::string article = SingleBedBoxArticle(*this, name);
    std::string call = r.box;
    if (v.programme == PROG_FUGN)
        call = article;
    else if (v.programme == PROG_MEVR)
        call = r.box + "_" + footType;
    if (!BuildBoxChildren(*this, call, article, v.carcassFinish, POS_KIND_0))
        return false;
    if (!ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "", BETTSCHUBKASTEN,
                                  v.carcassFinish, true)
             .empty())
        RedBoxAddEntry(MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR);
    return true;
}

#include "C_BRAKVEL_BETT_BB_PO.h"

#include "BrakvelBedRules.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelIdentity.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelTrace.h"

using namespace brakvel_da::bett;

namespace {
// A head part that saves space has no room for upholstery.
constexpr char KOPFTEIL_RAUMSPAR[] = "bb_kopfteil_raumspar";
} // namespace

C_BRAKVEL_BETT_BB_PO::C_BRAKVEL_BETT_BB_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_BB_PO;
    SetTypeText("C_BRAKVEL_BETT_BB_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
    AddKey(CLASSID_BRAKVEL_BETT_BB_PO);
}

// The modular bed's parts in the BB order: frame and options first, then the box with the side
// height from the AP table (lower over a low box), upholstery and the head, side and foot parts.
void C_BRAKVEL_BETT_BB_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_BB_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        ModulBett v;
        BeginneModulBett(*this, v);
        const long typGruppe = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        const double width = GetDimX();

        if (!BaueRahmenModulBett(*this, v))
            return;

        if (!BaueOptionenModulBett(*this, v))
            return;

        FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
        if (width > BREITE_DOPPELBETT)
            PickBox(*this, VAR_BRAKVEL_BETTKASTEN_S);

        const double seite = GetZrInfoCenter()->ApTableGetInfoValue(
            v.m, v.p, Zr2String(typGruppe), "", VAR_BRAKVEL_BETTSEITE_HOEHE_D, 0.0,
            AP_ZR_WERT_SPALTE, 1, this, -1, -1);
        if (!v.bettkasten.empty()) {
            SetzeSockelOffset(*this, v.ct, v.bettkasten);
            const std::string name = BettkastenNameModulBett(*this, v);
            if (v.bettseiteOk <= BETTSEITE_OK_HOCH)
                AddDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D, seite - BB_BETTSEITE_BETTKASTEN_ABZUG,
                          true);
            const std::string article = BettkastenArtikel(*this, name, width);
            if (!BaueBettkasten(*this, v.bettkasten, article, v.w500, PosArt::Ohne))
                return;
        } else {
            AddDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D, seite, true);
        }

        if (v.kopf != KOPFTEIL_RAUMSPAR)
            PickBox(*this, VAR_BRAKVEL_BETT_POLSTER_S);
        const std::string kopf = BaueKopfteilPolster(*this, v);

        BaueKopfSeitenFuss(*this, v, kopf);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

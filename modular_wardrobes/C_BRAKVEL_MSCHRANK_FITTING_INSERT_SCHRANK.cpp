#include "C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelFittingInsert.h"
#include "BrakvelKeys.h"
#include "BrakvelModularComponentCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"
#include "BrakvelUtil.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <optional>
#include <string>

using namespace brakvel_da;

namespace {

// The object hit by a ray from the local point (x, y, z) along (dx, dy, 0) within len, among
// the contact boxes of key k; null when none.
CPO_ZR* Probe(CPO_ZR* insert, long k, double x, double y, double z, double dx, double dy,
              double len) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return nullptr;
    mc->TouchInfoSetFilter(k, 0L);
    double start[3] = {x, y, z};
    double dir[3] = {dx, dy, 0.0};
    double hit[3] = {0.0, 0.0, 0.0};
    return mc->TouchInfoGetIntersectionLineWithPoly(insert, start, dir, hit, len, 1, "");
}

// An article position of the insert at slot: the text, quantity 1, the kind when given, and the
// sizes it is priced by (the insert's, the depth given as dy).
CPO_ZR* InsertPosition(CPO_ZR& insert, AufrufSlot slot, double dy, const std::string& text,
                       std::optional<long> kind = POS_KIND_1) {
    CPO_ZR* pos = AskArticlePosition(insert, slot, insert.GetDimX(), insert.GetDimY(),
                                     insert.GetDimZ(), text, kind);
    if (pos) {
        pos->AddDoubleTemp(TMP_ZR_POS_DX_D, insert.GetDimX());
        pos->AddDoubleTemp(TMP_ZR_POS_DY_D, dy);
        pos->AddDoubleTemp(TMP_ZR_POS_DZ_D, insert.GetDimZ());
    }
    return pos;
}

} // namespace

C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK;
    SetTypeText("C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK);
}

void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CQ_FITTING_MASTER::Run();
        // An insert outside any wardrobe has no module to check and nothing to order.
        CPO_ZR* po = FittingOwner(this);
        if (!po)
            return;
        // The accessory programme an earlier recompute left on the insert is not the insert's
        // programme: read so, the next recompute would look everything up in the accessory
        // catalogue.
        RestoreOwnProgramme(this);
        CZrInfoCenter* ic = GetZrInfoCenter();
        const std::string innen = AusfWertVonVI(this, VI_KORPUS_INNEN);
        const std::string programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string article = GetStringGlobal(VAR_ZR_BG_S, "", 0);
        std::string code = GetStringGlobal(VAR_ZR_FI_CODE_S, "", 0);
        const std::string type = GetStringGlobal(VAR_ZR_FI_TYP_S, "", 0);
        const double width = GetDimX();
        const double depth = GetDimY();
        const double height = GetDimZ();
        const double p1z = GetP1w().z();
        const long lire = F_GL(FN_BRAKVEL_FI_TYPE_LIRE_L, 0, 0, false, false);
        const std::string ct = po->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const bool ohneCft = po->F_GS(ZR_CFT, "", 0, false, false).empty();
        CSearchLOList interiors;
        interiors.SearchKey(this, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG,
                            SUCHMODUS_ZR_VORFAHREN);
        CPO_ZR* interior = nullptr;
        for (long i = 0; i < interiors.GetLOCount() && !interior; ++i)
            interior = interiors.GetLO(i);
        const std::string interiorName =
            interior ? interior->GetStringGlobal(VAR_ZR_TEIL_BG_S, "", 0) : std::string();

        // May the insert stand in this module of this wardrobe?
        const std::string key =
            ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                              TABELLE_STS_BREITE, po->GetDimX(), 1.0) +
            "_" + Zr2String(GetLongGlobal(VAR_BRAKVEL_MODUL_INDEX_L, 0, 0));
        const std::string notSts = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_STS_IM_MODUL_NICHT_ERLAUBT_S, "", type, key, true);
        const std::string notDt = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_DT_IM_MODUL_NICHT_ERLAUBT_S, "", type, key, true);
        const bool forSts = po->GetClassId() != CLASSID_BRAKVEL_MSCHRANK_PO || !notDt.empty();
        if (type == FI_TYP_HOCH_NUR_LIRE && p1z > FI_HOCH_AB && lire != 1)
            RedBoxAddEntry(RB_IM_MODUL_NICHT_MOEGLICH);
        if (ct == CT_SCHRA_STS && !notSts.empty() && forSts)
            RedBoxAddEntry(RB_IM_MODUL_NICHT_MOEGLICH);
        if (ct == CT_SCHRA_DT && !notDt.empty() &&
            !po->GetStringGlobal(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "", 0).empty())
            RedBoxAddEntry(RB_IM_MODUL_NICHT_MOEGLICH_104);

        // The article's assembly: its turned, left or right form, or the interior's own call.
        std::string name = article;
        if (F_GL(FN_BRAKVEL_FI_TYPE_DREHBAR_L, 0, 0, false, false) == 1) {
            const long typeGroup = po->GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
            const bool links = IsOneOf(ct, CT_FI_DREHBAR_LINKS) ||
                               typeGroup == TYPGRUPPE_FI_DREHBAR_LINKS_1 ||
                               typeGroup == TYPGRUPPE_FI_DREHBAR_LINKS_2;
            name = article + (links ? FI_SUFFIX_LI : FI_SUFFIX_RE);
        }
        if (lire == 1) {
            name =
                article + (FittingMasterPosX(this) > FI_SCHRANK_RECHTS_AB_X ? FITTING_SUFFIX_RECHTS
                                                                            : FITTING_SUFFIX_LINKS);
            // A side the user chose wins over where the master stands.
            const std::string side = GetStringGlobal(VAR_BRAKVEL_FI_SEITE_S, "", 0);
            if (side == FI_SUFFIX_LI || side == FI_SUFFIX_RE)
                name = article + side;
        }
        if (interior) {
            const std::string call = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_BG_FITTING_AUFRUF_LIRE_S, "", code, interiorName, true);
            if (!call.empty())
                name = call;
        }

        // The accessory catalogue: inserts take the accessory article already under the
        // Soll/Ist setting, not only under the accessory programme.
        const FittingAccessory sollIst =
            FittingAccessoryInSollIst(this, manufacturer, programme, innen, code);
        AccessoryRule rule;
        rule.readOn = AccessoryRule::ReadOn::Component;
        rule.carcassFinishOn = AccessoryRule::ReadOn::Component;
        const std::optional<std::string> ownProgramme =
            HasString(VAR_ZR_PROGRAMM_S) ? std::optional(GetStringLocal(VAR_ZR_PROGRAMM_S, ""))
                                         : std::nullopt;
        const AccessoryChoice choice = ChooseAccessory(this, code, rule);
        // The rule takes the programme away when the accessory programme finds no article; an
        // insert the Soll/Ist setting orders from the accessory catalogue keeps its own.
        if (ownProgramme && choice.accessoryArticle.empty() && !sollIst.article.empty())
            AddString(VAR_ZR_PROGRAMM_S, *ownProgramme, true);
        const bool fromAccessory = !choice.accessoryArticle.empty() || !sollIst.article.empty();
        const std::string accessory =
            choice.accessoryArticle.empty() ? sollIst.article : choice.accessoryArticle;
        const std::string modelNumber =
            choice.accessoryArticle.empty() ? sollIst.modelNumber : choice.modelNumber;

        // A drawer insert is covered by a plate unless another insert stands on it.
        CClPolygonHelper::MakeContactpolyQuader11(this, 0.0, 0.0, 0.0, width, depth, height,
                                                  CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK,
                                                  QUADER_ZR_SEITEN_MASKE, false, false);
        if (CZrMc* mc = GetZrMc()) {
            mc->TouchInfoSetFilter(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK, 0L);
            const long onTop = mc->TouchInfoGetRectangleInfo(this, GetP5(), GetP6(), GetP8(),
                                                             FI_RECHTECK_MODUS, nullptr, "");
            if (IsOneOf(type, FI_SCHUBKASTEN_EINSATZ))
                F_SS(FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S,
                     onTop == 0 ? FI_MIT_DECKPLATTE : FI_OHNE_DECKPLATTE);
        }
        if (IsOneOf(name, FI_BODEN_RECHTS_WENN_TIEF) &&
            po->GetDimY() > po->F_GD(ZR_CFT_CR, 0.0, 0, false, false))
            name += FI_SUFFIX_RE;

        // A shelf exactly 540 mm deep stands further back and is made shallower; the interior
        // charges the offset.
        double callDepth = depth;
        double callY = 0.0;
        double offset = 0.0;
        const bool shelf = height > FI_BODEN_HOEHE_UEBER && height < FI_BODEN_HOEHE_UNTER;
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_FI_TIEFE_EBODEN_ANPASSEN_JN_S, SCHALTER_JA,
                                     SEL_PROGINFO, programme, true) == SCHALTER_JA &&
            shelf && depth == FI_BODEN_TIEFE_ANPASSEN && ohneCft) {
            callDepth = FI_BODEN_TIEFE_ANGEPASST;
            callY = FI_BODEN_VERSATZ;
            offset = FI_BODEN_VERSATZ;
            for (long i = 0; i < interiors.GetLOCount(); ++i)
                if (CPO_ZR* o = interiors.GetLO(i))
                    o->F_SD(FN_BRAKVEL_SOLL_AUFPREIS_EBODEN_OFFSET_DY_D, FI_BODEN_VERSATZ);
        }
        CPO_ZR* call = AskAssemblyCall(*this, AUFRUF_BG_STANDARD, width, callDepth, height, name);
        if (!call)
            return;
        call->SetPos(0.0, callY, 0.0);

        // The article, checked against the target quantities of the Soll/Ist comparison.
        bool withinTarget = false;
        if (fromAccessory) {
            const std::string text = modelNumber + accessory;
            CPO_ZR* pos = InsertPosition(*this, AUFRUF_POS_FITTING_ZUB1, depth - offset, text);
            if (!pos)
                return;
            withinTarget = GetBrakvelUtil()->IstImSollIst(pos, text);
        } else {
            const std::string lookup = interiorName == FI_INNEN_BE && code == FI_CODE_EBODEN_BE
                                           ? FI_PRAEFIX_EBODEN_BE + code
                                           : code;
            const std::string alt1 = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_FITTING_ARTNR_1_ALTERNATIV_4PROG_S, "", lookup, programme, true);
            if (!alt1.empty()) {
                code = alt1;
                po->F_SS(FN_BRAKVEL_BGAP_FI_ARTNR_1_ALTERNATIV_S, alt1);
            }
            const std::string alt2 = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_FITTING_ARTNR_2_ALTERNATIV_4PROG_S, "", code, programme, true);
            if (!alt2.empty()) {
                code = alt2;
                po->F_SS(FN_BRAKVEL_BGAP_FI_ARTNR_2_ALTERNATIV_S, alt2);
            }
            const std::string text = choice.textPrefix + code;
            CPO_ZR* pos = InsertPosition(*this, AUFRUF_POS_FITTING, depth - offset, text);
            if (!pos)
                return;
            withinTarget = GetBrakvelUtil()->IstImSollIst(pos, text);
        }

        // Extra shelves beyond the target quantity order their shortening. False when the
        // controller does not give the position.
        auto shorten = [&](const char* articleKey, const char* switchKey, double size,
                           long standardVar, AufrufSlot slot) {
            const std::string shortening =
                ic->CtpTableGetInfoValue(this, articleKey, "", SEL_PROGINFO, "", true);
            if (ic->CtpTableGetInfoValue(this, switchKey, "", SEL_PROGINFO, programme, true) !=
                    SCHALTER_ON ||
                CZrMath3D::Equal(size, GetDoubleGlobal(standardVar, 0.0, 0),
                                 FI_KUERZUNG_TOLERANZ) ||
                shortening.empty())
                return true;
            return InsertPosition(*this, slot, depth, choice.textPrefix + shortening,
                                  std::nullopt) != nullptr;
        };
        if (!withinTarget && shelf && ohneCft &&
            (!shorten(CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DY_S, CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S,
                      depth, VAR_ZR_FI_DY_STANDARD_D, AUFRUF_POS_FITTING_KUERZUNG_DY) ||
             !shorten(CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DX_S, CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S,
                      width, VAR_ZR_FI_DX_STANDARD_D, AUFRUF_POS_FITTING_KUERZUNG_DX)))
            return;

        // Not beside a middle side that takes no interior accessory.
        if (ct == CT_SCHRA_STS && ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_FI_NICHT_AN_MS_STS_S,
                                                           "", ct, type, true) == SCHALTER_JA)
            for (const double x : {0.0, width})
                if (CPO_ZR* side = Probe(this, CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, x, depth / 2,
                                         height / 2, x == 0.0 ? -1.0 : 1.0, 0.0, FI_MS_SONDE))
                    if (side->F_GL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, -1, 0, false,
                                   false) == 1)
                        RedBoxAddEntry(RB_INNEN_ZUB_AN_MS_NEIN);

        if (height > FI_WAESCHEBODEN_AB_HOEHE && p1z > FI_WAESCHEBODEN_SOCKEL)
            RedBoxAddEntry(RB_WAESCHEBODEN_NUR_AUF_SOCKELBODEN);

        // An interior mirror on the door before the insert.
        if (CPO_ZR* mirror = Probe(this, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, width / 2,
                                   depth / 2, height / 2, 0.0, -1.0, depth))
            if (height > FI_SPIEGEL_AB_HOEHE &&
                IsOneOf(mirror->GetStringGlobal(VAR_ZR_FI_CODE_S, "", 0), INNENSPIEGEL_CODES))
                RedBoxAddEntry(RB_FI_SPIEGEL);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

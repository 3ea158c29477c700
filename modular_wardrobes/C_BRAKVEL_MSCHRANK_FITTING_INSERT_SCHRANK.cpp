#include "C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelFittingInsert.h"
#include "BrakvelIdentity.h"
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
CPO_ZR* InsertPosition(CPO_ZR& insert, ChildSlot slot, double dy, const std::string& text,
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

// What one recompute of the insert reads once and hands from step to step.
struct C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::Recompute {
    CPO_ZR* wardrobe = nullptr; // the wardrobe the insert stands in
    std::string innerCarcass;   // the inner carcass finish
    std::string programme, manufacturer;
    std::string article;    // the insert's article (VAR_ZR_BG_S)
    std::string code, type; // the insert's fitting code and type
    double width = 0.0, depth = 0.0, height = 0.0;
    double bottom = 0.0; // the height of the insert's bottom in the room
    long twoSided = 0;   // 1: the insert has a left and a right form
    std::string ct;      // the wardrobe's construction type
    bool withoutCabinetForm = false;
    CSearchLOList interiors;    // the interior fittings above the insert
    CPO_ZR* interior = nullptr; // the first of them
    std::string interiorName;   // its assembly
    std::string assembly;       // the insert's assembly
    // From the accessory catalogue: the article, its model number, and the text prefix of an
    // article of the insert's own catalogue.
    bool fromAccessory = false;
    std::string accessory, modelNumber, textPrefix;
    bool shelf = false;        // a shelf by its height
    double shelfOffset = 0.0;  // how far a 540 mm shelf stands back (and is shallower)
    bool withinTarget = false; // within the target quantities of the Soll/Ist comparison
};

C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK() {
    brakvel_da::SetClassIdentity(*this, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK,
                                 "C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK");
}

// The insert's place in its module, its assembly and article (from its own or the accessory
// catalogue), the shortening of extra shelves and the checks of what stands around it. A child
// the controller does not give ends the recompute.
void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CQ_FITTING_MASTER::Run();
        // An insert outside any wardrobe has no module to check and nothing to order.
        Recompute r;
        r.wardrobe = FittingOwner(this);
        if (!r.wardrobe)
            return;
        // The accessory programme an earlier recompute left on the insert is not the insert's
        // programme: read so, the next recompute would look everything up in the accessory
        // catalogue.
        RestoreOwnProgramme(this);
        ReadInsert(r);
        CheckModule(r);
        NameAssembly(r);
        ChooseCatalogue(r);
        MarkDrawerCover(r);
        if (!BuildAssembly(r) || !OrderArticle(r) || !OrderShortenings(r))
            return;
        CheckSurroundings(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::ReadInsert(Recompute& r) {
    CPO_ZR* po = r.wardrobe;
    r.innerCarcass = FinishValueOf(this, VI_KORPUS_INNEN);
    r.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    r.manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    r.article = GetStringGlobal(VAR_ZR_BG_S, "", 0);
    r.code = GetStringGlobal(VAR_ZR_FI_CODE_S, "", 0);
    r.type = GetStringGlobal(VAR_ZR_FI_TYP_S, "", 0);
    r.width = GetDimX();
    r.depth = GetDimY();
    r.height = GetDimZ();
    r.bottom = GetP1w().z();
    r.twoSided = F_GL(FN_BRAKVEL_FI_TYPE_LIRE_L, 0, 0, false, false);
    r.ct = po->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.withoutCabinetForm = po->F_GS(ZR_CFT, "", 0, false, false).empty();
    r.interiors.SearchKey(this, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG,
                          SUCHMODUS_ZR_VORFAHREN);
    for (long i = 0; i < r.interiors.GetLOCount() && !r.interior; ++i)
        r.interior = r.interiors.GetLO(i);
    if (r.interior)
        r.interiorName = r.interior->GetStringGlobal(VAR_ZR_TEIL_BG_S, "", 0);
}

// May the insert stand in this module of this wardrobe?
void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::CheckModule(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    CPO_ZR* po = r.wardrobe;
    const std::string key =
        ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_STS_BREITE,
                                          po->GetDimX(), 1.0) +
        "_" + Zr2String(GetLongGlobal(VAR_BRAKVEL_MODUL_INDEX_L, 0, 0));
    const std::string notSts = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_STS_IM_MODUL_NICHT_ERLAUBT_S, "", r.type, key, true);
    const std::string notDt = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_DT_IM_MODUL_NICHT_ERLAUBT_S, "", r.type, key, true);
    const bool forSts = po->GetClassId() != CLASSID_BRAKVEL_MSCHRANK_PO || !notDt.empty();
    if (r.type == FI_TYP_HOCH_NUR_LIRE && r.bottom > FI_HOCH_AB && r.twoSided != 1)
        RedBoxAddEntry(RB_IM_MODUL_NICHT_MOEGLICH);
    if (r.ct == CT_SCHRA_STS && !notSts.empty() && forSts)
        RedBoxAddEntry(RB_IM_MODUL_NICHT_MOEGLICH);
    if (r.ct == CT_SCHRA_DT && !notDt.empty() &&
        !po->GetStringGlobal(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "", 0).empty())
        RedBoxAddEntry(RB_IM_MODUL_NICHT_MOEGLICH_104);
}

// The article's assembly: its turned, left or right form, or the interior's own call.
void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::NameAssembly(Recompute& r) {
    r.assembly = r.article;
    if (F_GL(FN_BRAKVEL_FI_TYPE_DREHBAR_L, 0, 0, false, false) == 1) {
        const long typeGroup = r.wardrobe->GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
        const bool left = IsOneOf(r.ct, CT_FI_DREHBAR_LINKS) ||
                          typeGroup == TYPGRUPPE_FI_DREHBAR_LINKS_1 ||
                          typeGroup == TYPGRUPPE_FI_DREHBAR_LINKS_2;
        r.assembly = r.article + (left ? FI_SUFFIX_LI : FI_SUFFIX_RE);
    }
    if (r.twoSided == 1) {
        r.assembly =
            r.article + (FittingMasterPosX(this) > FI_SCHRANK_RECHTS_AB_X ? FITTING_SUFFIX_RECHTS
                                                                          : FITTING_SUFFIX_LINKS);
        // A side the user chose wins over where the master stands.
        const std::string side = GetStringGlobal(VAR_BRAKVEL_FI_SEITE_S, "", 0);
        if (side == FI_SUFFIX_LI || side == FI_SUFFIX_RE)
            r.assembly = r.article + side;
    }
    if (r.interior) {
        const std::string call = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_BG_FITTING_AUFRUF_LIRE_S, "", r.code, r.interiorName, true);
        if (!call.empty())
            r.assembly = call;
    }
}

// The accessory catalogue: inserts take the accessory article already under the Soll/Ist
// setting, not only under the accessory programme.
void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::ChooseCatalogue(Recompute& r) {
    const FittingAccessory sollIst =
        FittingAccessoryInSollIst(this, r.manufacturer, r.programme, r.innerCarcass, r.code);
    AccessoryRule rule;
    rule.readOn = AccessoryRule::ReadOn::Component;
    rule.carcassFinishOn = AccessoryRule::ReadOn::Component;
    const std::optional<std::string> ownProgramme =
        HasString(VAR_ZR_PROGRAMM_S) ? std::optional(GetStringLocal(VAR_ZR_PROGRAMM_S, ""))
                                     : std::nullopt;
    const AccessoryChoice choice = ChooseAccessory(this, r.code, rule);
    // The rule takes the programme away when the accessory programme finds no article; an
    // insert the Soll/Ist setting orders from the accessory catalogue keeps its own.
    if (ownProgramme && choice.accessoryArticle.empty() && !sollIst.article.empty())
        AddString(VAR_ZR_PROGRAMM_S, *ownProgramme, true);
    r.fromAccessory = !choice.accessoryArticle.empty() || !sollIst.article.empty();
    r.accessory = choice.accessoryArticle.empty() ? sollIst.article : choice.accessoryArticle;
    r.modelNumber = choice.accessoryArticle.empty() ? sollIst.modelNumber : choice.modelNumber;
    r.textPrefix = choice.textPrefix;
}

// A drawer insert is covered by a plate unless another insert stands on it.
void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::MarkDrawerCover(const Recompute& r) {
    CClPolygonHelper::MakeContactpolyQuader11(this, 0.0, 0.0, 0.0, r.width, r.depth, r.height,
                                              CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK,
                                              QUADER_ZR_SEITEN_MASKE, false, false);
    if (CZrMc* mc = GetZrMc()) {
        mc->TouchInfoSetFilter(CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK, 0L);
        const long onTop = mc->TouchInfoGetRectangleInfo(this, GetP5(), GetP6(), GetP8(),
                                                         FI_RECHTECK_MODUS, nullptr, "");
        if (IsOneOf(r.type, FI_SCHUBKASTEN_EINSATZ))
            F_SS(FN_BRAKVEL_BG_CHILD_SUFFIX_SCHUBKASTEN_EINSATZ_S,
                 onTop == 0 ? FI_MIT_DECKPLATTE : FI_OHNE_DECKPLATTE);
    }
}

// The assembly call: the right form of a shelf in a wardrobe deeper than its construction form;
// a shelf exactly 540 mm deep stands further back and is made shallower, and the interior charges
// the offset. False when the controller gives no call.
bool C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::BuildAssembly(Recompute& r) {
    CPO_ZR* po = r.wardrobe;
    if (IsOneOf(r.assembly, FI_BODEN_RECHTS_WENN_TIEF) &&
        po->GetDimY() > po->F_GD(ZR_CFT_CR, 0.0, 0, false, false))
        r.assembly += FI_SUFFIX_RE;
    double callDepth = r.depth;
    r.shelf = r.height > FI_BODEN_HOEHE_UEBER && r.height < FI_BODEN_HOEHE_UNTER;
    if (GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_FI_TIEFE_EBODEN_ANPASSEN_JN_S,
                                                SCHALTER_JA, SEL_PROGINFO, r.programme,
                                                true) == SCHALTER_JA &&
        r.shelf && r.depth == FI_BODEN_TIEFE_ANPASSEN && r.withoutCabinetForm) {
        callDepth = FI_BODEN_TIEFE_ANGEPASST;
        r.shelfOffset = FI_BODEN_VERSATZ;
        for (long i = 0; i < r.interiors.GetLOCount(); ++i)
            if (CPO_ZR* o = r.interiors.GetLO(i))
                o->F_SD(FN_BRAKVEL_SOLL_AUFPREIS_EBODEN_OFFSET_DY_D, FI_BODEN_VERSATZ);
    }
    CPO_ZR* call =
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, r.width, callDepth, r.height, r.assembly);
    if (!call)
        return false;
    call->SetPos(0.0, r.shelfOffset, 0.0);
    return true;
}

// The article, from the accessory catalogue or the insert's own (with the programme's
// alternative codes), checked against the target quantities of the Soll/Ist comparison. False
// when the controller gives no position.
bool C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::OrderArticle(Recompute& r) {
    const double pricedDepth = r.depth - r.shelfOffset;
    if (r.fromAccessory) {
        const std::string text = r.modelNumber + r.accessory;
        CPO_ZR* pos = InsertPosition(*this, AUFRUF_POS_FITTING_ZUB1, pricedDepth, text);
        if (!pos)
            return false;
        r.withinTarget = GetBrakvelUtil()->IstImSollIst(pos, text);
        return true;
    }
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string lookup = r.interiorName == FI_INNEN_BE && r.code == FI_CODE_EBODEN_BE
                                   ? FI_PRAEFIX_EBODEN_BE + r.code
                                   : r.code;
    const std::string alt1 = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_FITTING_ARTNR_1_ALTERNATIV_4PROG_S, "", lookup, r.programme, true);
    if (!alt1.empty()) {
        r.code = alt1;
        r.wardrobe->F_SS(FN_BRAKVEL_BGAP_FI_ARTNR_1_ALTERNATIV_S, alt1);
    }
    const std::string alt2 = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_FITTING_ARTNR_2_ALTERNATIV_4PROG_S, "", r.code, r.programme, true);
    if (!alt2.empty()) {
        r.code = alt2;
        r.wardrobe->F_SS(FN_BRAKVEL_BGAP_FI_ARTNR_2_ALTERNATIV_S, alt2);
    }
    const std::string text = r.textPrefix + r.code;
    CPO_ZR* pos = InsertPosition(*this, AUFRUF_POS_FITTING, pricedDepth, text);
    if (!pos)
        return false;
    r.withinTarget = GetBrakvelUtil()->IstImSollIst(pos, text);
    return true;
}

// Extra shelves beyond the target quantity order their depth and width shortening. False when
// the controller does not give a position.
bool C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::OrderShortenings(const Recompute& r) {
    if (r.withinTarget || !r.shelf || !r.withoutCabinetForm)
        return true;
    return OrderShortening(r, CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DY_S,
                           CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, r.depth, VAR_ZR_FI_DY_STANDARD_D,
                           AUFRUF_POS_FITTING_KUERZUNG_DY) &&
           OrderShortening(r, CTP_BRAKVEL_KUERZUNG_ARTNR_ZUS_EBODEN_DX_S,
                           CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, r.width, VAR_ZR_FI_DX_STANDARD_D,
                           AUFRUF_POS_FITTING_KUERZUNG_DX);
}

// One shortening: its article when the programme switches it on and size is off its standard.
bool C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::OrderShortening(const Recompute& r,
                                                                const char* articleKey,
                                                                const char* switchKey, double size,
                                                                long standardVar, ChildSlot slot) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string shortening =
        ic->CtpTableGetInfoValue(this, articleKey, "", SEL_PROGINFO, "", true);
    if (ic->CtpTableGetInfoValue(this, switchKey, "", SEL_PROGINFO, r.programme, true) !=
            SCHALTER_ON ||
        CZrMath3D::Equal(size, GetDoubleGlobal(standardVar, 0.0, 0), FI_KUERZUNG_TOLERANZ) ||
        shortening.empty())
        return true;
    return InsertPosition(*this, slot, r.depth, r.textPrefix + shortening, std::nullopt) != nullptr;
}

// What stands around the insert: a middle side that takes no interior accessory, a laundry shelf
// off the plinth board, an interior mirror on the door before it.
void C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK::CheckSurroundings(const Recompute& r) {
    const double width = r.width, depth = r.depth, height = r.height;
    if (r.ct == CT_SCHRA_STS &&
        GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_FI_NICHT_AN_MS_STS_S, "", r.ct,
                                                r.type, true) == SCHALTER_JA)
        for (const double x : {0.0, width})
            if (CPO_ZR* side = Probe(this, CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, x, depth / 2,
                                     height / 2, x == 0.0 ? -1.0 : 1.0, 0.0, FI_MS_SONDE))
                if (side->F_GL(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L, -1, 0, false, false) ==
                    1)
                    RedBoxAddEntry(RB_INNEN_ZUB_AN_MS_NEIN);

    if (height > FI_WAESCHEBODEN_AB_HOEHE && r.bottom > FI_WAESCHEBODEN_SOCKEL)
        RedBoxAddEntry(RB_WAESCHEBODEN_NUR_AUF_SOCKELBODEN);

    if (CPO_ZR* mirror = Probe(this, CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT, width / 2,
                               depth / 2, height / 2, 0.0, -1.0, depth))
        if (height > FI_SPIEGEL_AB_HOEHE &&
            IsOneOf(mirror->GetStringGlobal(VAR_ZR_FI_CODE_S, "", 0), INNENSPIEGEL_CODES))
            RedBoxAddEntry(RB_FI_SPIEGEL);
}

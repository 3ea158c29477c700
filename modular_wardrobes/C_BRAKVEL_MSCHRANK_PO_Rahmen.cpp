// Modular hinged-door wardrobe: the side probes for side posts and frame, the cornice
// generated lines, the passe-partout frame or cornice strip with its article and LED count,
// spot lighting, the end-cabinet cornice and the side posts.
#include "BrakvelPickBox.h"
#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelChild.h"
#include "BrakvelClassIds.h"
#include "BrakvelConstructionType.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelKeys.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelUtil.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

namespace {
// How far (mm) the side probes look for a neighbour; an end cabinet looks less far.
constexpr double SIDE_PROBE = 126.0;
constexpr double SIDE_PROBE_END_CABINET = 40.0;
// Corner forms wider than these (mm) are walk-in corners resp. corners with a hinged door.
constexpr double WALK_IN_CORNER_FROM = 1000.0;
constexpr double CORNER_90_DOOR_FROM = 1100.0;

// The side the end cabinet's deeper end lies on: "L" when its right depth exceeds its left.
std::string EndCabinetSide(const CPO_ZR* self) {
    return self->F_GD(ZR_CFT_CR, 0.0, 0, false, false) > self->F_GD(ZR_CFT_CL, 0.0, 0, false, false)
               ? ANSCHLAG_LINKS
               : ANSCHLAG_RECHTS;
}
} // namespace

void C_BRAKVEL_MSCHRANK_PO::ProbeSidePosts(Recompute& r) {
    const double dx = GetDimX(), dy = GetDimY(), dz = GetDimZ();
    double d = SIDE_PROBE, depthLeft = 0.0, depthRight = 0.0;
    if (r.cft == CFT_6) {
        depthLeft = F_GD(ZR_CFT_CL, dy, 0, false, false);
        depthRight = F_GD(ZR_CFT_CR, dy, 0, false, false);
        d = SIDE_PROBE_END_CABINET;
    }
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;

    // The messages both sides post about what stands there.
    auto sideMessages = [&](const CPO_ZR* hit, bool endCabinetDeeper) {
        const std::string ct = ConstructionTypeOf(*hit);
        if ((!r.sidePosts.empty() || !r.sidePostExtra.empty()) && ct == CT_SCHRA_ECKE)
            RedBoxAddEntry(RB_KEIN_SEITENSTOLLEN);
        if (endCabinetDeeper && ct != CT_SCHRA_REGAL)
            RedBoxAddEntry(RB_ABSCHLUSSSCHRANK_ANBAU);
        if (r.cft == CFT_6 && hit->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_STS_PO)
            RedBoxAddEntry(RB_ABSCHLUSSSCHRANK_ANBAU);
    };
    auto probe = [&](double x, double dirX) {
        mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
        const double start[3] = {x, dy * 0.5, dz * 0.5};
        const double dir[3] = {dirX, 0.0, 0.0};
        double hit[3] = {0.0, 0.0, 0.0};
        double len = d;
        return mc->TouchInfoGetIntersectionLineWithPoly(this, start, dir, hit, len, 1, "");
    };

    std::string var1Left, var1Right;
    const CPO_ZR* hitLeft = probe(0.0, -1.0);
    if (hitLeft) {
        var1Left = hitLeft->GetStringLocal(VAR_ZR_VAR1_S, "");
        sideMessages(hitLeft, depthRight > depthLeft);
        if (hitLeft->GetStringGlobal(VAR_ZR_VAR4_S, "", 0) == VAR4_ROOF &&
            IsOneOf(r.frameType, PP_NICHT_NEBEN_ROOF_LI))
            r.frameFitsLeft = false;
    }
    if (r.var1 == VAR1_BB && var1Left != VAR1_BBE)
        RedBoxAddEntry(RB_BB_EINZELELEMENT);
    if (r.var1 == VAR1_BBE && r.hinge == ANSCHLAG_RECHTS && var1Left != VAR1_BB)
        RedBoxAddEntry(RB_BB_LI_ERFORDERLICH);

    const CPO_ZR* hitRight = probe(dx, 1.0);
    if (hitRight) {
        var1Right = hitRight->GetStringLocal(VAR_ZR_VAR1_S, "");
        sideMessages(hitRight, depthLeft > depthRight);
        if (hitRight->GetStringGlobal(VAR_ZR_VAR4_S, "", 0) == VAR4_ROOF &&
            IsOneOf(r.frameType, PP_NICHT_NEBEN_ROOF_RE))
            r.frameFitsRight = false;
    }
    if (r.var1 == VAR1_BB && var1Right != VAR1_BBE)
        RedBoxAddEntry(RB_BB_RE_ERFORDERLICH_10014);
    if (r.var1 == VAR1_BBE && r.hinge == ANSCHLAG_LINKS && var1Right != VAR1_BB)
        RedBoxAddEntry(RB_BB_RE_ERFORDERLICH);

    r.leftHit = hitLeft != nullptr;
    r.rightHit = hitRight != nullptr;
    if (!hitLeft && !hitRight && r.cft == CFT_6)
        RedBoxAddEntry(RB_ABSCHLUSSSCHRANK_EINZELN);
}

// The cornice generated lines, or the passe-partout frame or cornice strip: which one, where
// and how wide, whether it is offered and built, its article, its lights, and its children.
void C_BRAKVEL_MSCHRANK_PO::BuildCorniceAndFrame(Recompute& r) {
    ChooseCorniceOrFrame(r);
    PlaceFrameUnderRoof(r);
    OfferFrameChoice(r);
    if (!DecideFrameBuilt(r))
        return;
    NameCornerFrame(r);
    FindFrameArticle(r);
    NameLitFrame(r);
    if (r.frameType == SPOTBELEUCHTUNG)
        BuildSpotLighting(r);
    else
        BuildFrameChildren(r);
    if (r.frameHeight > 0.0)
        F_SD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, r.frameHeight);
}

// The cornice kind (546) may stand for the frame; the programmes of the generated cornice
// register its lines for the construction types that carry one. Then the frame choice (514),
// the name suffix and the frame finish (525).
void C_BRAKVEL_MSCHRANK_PO::ChooseCorniceOrFrame(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    AddKey(VAR_BRAKVEL_PP_KRANZ_TYP_S);
    if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KRANZ_PP_UEBER_AUSF_S, "", SEL_PROGINFO, "",
                                   true) == SCHALTER_JA)
        r.frameType = r.corniceKind.value;
    if (IsOneOf(r.programme, PROGRAMME_MSCHRANK_GENKRANZ)) {
        if (IsOneOf(r.ct, CT_MIT_GENKRANZ)) {
            if (r.frameType.empty())
                GetBrakvelUtil()->ErzeugeGenlinesKranz(this, GetDimZ(), r.corniceKind.value);
            if (GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1) > 0)
                DelLong(VAR_BRAKVEL_LED_ANZAHL_L);
        } else {
            r.frameType = r.corniceKind.value;
        }
    }
    r.frameKind.value = GetStringGlobal(r.frameKind.key, "", 0);
    r.frameSuffix = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_SUFFIX_S, "");
    r.frameFinish.value = GetStringGlobal(r.frameFinish.key, "", 0);
}

// A roof neighbour on either side forbids the frame. Under a sloped ceiling only the high end
// carries a short frame piece, and a lit cornice strip becomes a plain one.
void C_BRAKVEL_MSCHRANK_PO::PlaceFrameUnderRoof(Recompute& r) {
    const double dx = GetDimX();
    if (!r.frameFitsLeft || !r.frameFitsRight)
        r.frameAllowed = false;
    r.frameWidth = dx;
    r.frameX = 0.0;
    if (GetStringGlobal(VAR_ZR_VAR4_S, "", 0) == VAR4_ROOF) {
        r.frameWidth = PP_BREITE_ROOF;
        if (F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "", 0, false, false) == ANSCHLAG_LINKS)
            r.frameX = dx - PP_BREITE_ROOF;
        if (IsOneOf(r.frameType, PP_NICHT_NEBEN_ROOF_RE))
            r.frameAllowed = false;
        if (r.frameType == KRANZ_TYP_LED) {
            r.frameType = KRANZ_TYP_LEISTE;
            r.frameAllowed = true;
        }
    }
}

// The frame type is offered on the wardrobe unless the cabinet form forbids it or fixes the
// cornice.
void C_BRAKVEL_MSCHRANK_PO::OfferFrameChoice(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    r.frameOffered =
        info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ECKSCHRANK_PP_KRANZ_NICHT_ERLAUBT_S, "",
                                   r.frameType, r.cft, true) != SCHALTER_NEIN;
    r.fixedCornice = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_SCHRANK_MIT_KRANZLEISTE_FIX_JN_S,
                                                "", SEL_PROGSCHALTER, r.cft, true);
    if (r.fixedCornice.empty() && r.frameOffered)
        PickWholeBox(*this, VAR_BRAKVEL_PP_KRANZ_TYP_S);
}

// Whether a frame or cornice is built: one is chosen (a door frame beside a neighbour posts its
// message), no side posts stand there, the shelf element allows it and nothing forbade it.
bool C_BRAKVEL_MSCHRANK_PO::DecideFrameBuilt(Recompute& r) {
    if (!r.frameType.empty()) {
        r.frameBuilt = true;
        if (IsOneOf(r.frameType, PPRAHMEN_DT_TYPEN) &&
            !IsOneOf(r.programme, PROGRAMME_PP_NEBEN_NACHBAR)) {
            if (r.leftHit)
                RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
            if (r.rightHit)
                RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
        }
    }
    const std::string& choice = r.frameKind.value;
    if (!choice.empty() && choice != PP_KRANZ_OHNE) {
        r.frameType = choice;
        r.frameBuilt = true;
    }
    if (!r.sidePosts.empty())
        r.frameBuilt = false;
    if (GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_REGALELEMENT_PP_JN_S, "", r.ct,
                                                "", true) == SCHALTER_NEIN &&
        (r.frameType == PPRAHMEN || r.frameType == PPRAHMEN_LED))
        r.frameBuilt = false;
    if (!r.frameAllowed)
        r.frameBuilt = false;
    return r.frameBuilt;
}

// The frame of a corner form is named after the corner.
void C_BRAKVEL_MSCHRANK_PO::NameCornerFrame(Recompute& r) {
    const double dx = GetDimX();
    std::string corner = r.cft;
    if (r.cft == CFT_2)
        corner = dx > WALK_IN_CORNER_FROM ? ECKE_BEGEHBAR : ECKE_AUSGEBAUT;
    else if (r.cft == CFT_1)
        corner = dx > CORNER_90_DOOR_FROM ? ECKE90_GT : ECKE90_DT;
    const std::string alt = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KRANZPP_HTML_ALTERNATIV_S, "", r.frameType, corner, true);
    if (r.cft == CFT_2)
        r.frameType += alt.empty() ? std::string(PP_SUFFIX_ECKE_BEGINN) : alt;
    else if (r.cft == CFT_1 && !alt.empty())
        r.frameType += alt;
}

// The frame article from the range table named by the frame type, its depth, Var3, the name
// suffix, the end cabinet's side and the design front; a three-range table by the frame finish
// wins.
void C_BRAKVEL_MSCHRANK_PO::FindFrameArticle(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const double dy = GetDimY(), dz = GetDimZ();
    const std::string depth = info->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, r.frameType + PP_DY_SUFFIX, 1.0, dy);
    std::string table = r.frameType;
    if (IsOneOf(r.programme, PROGRAMME_PP_VAR3) && !r.var3.empty()) {
        if (r.ct == CT_SCHRA_DT_ROOF)
            r.var3 = VAR3_ROOF;
        table += "_" + r.var3;
    }
    if (!depth.empty())
        table = r.frameType + "_" + depth;
    if (!r.frameSuffix.empty())
        table = r.frameType + r.frameSuffix;
    if (r.cft == CFT_6) {
        const std::string side = EndCabinetSide(this);
        table += ABSCHRA_TEIL + side;
        if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KRANZ_PP_GRAFIK_JN_S, "",
                                       r.frameKind.value, r.cft, true) == SCHALTER_NEIN) {
            r.frameDrawn = false;
        } else {
            r.frameType += ABSCHRA_TEIL + side;
            table = r.frameType;
        }
    }
    if (r.var2 == VAR2_DESIGN)
        table += DESIGN_SUFFIX;

    r.frameArticle = info->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, table,
                                                         r.frameWidth, dz);
    const std::string three = info->DreiBereicheTableGetInfoValue(
        this, SUFFIX_DREI_BEREICHS_TABELLE, r.frameType + "_" + r.frameFinish.value, r.frameWidth,
        dy, dz);
    if (!three.empty())
        r.frameArticle = three;
}

// LED counts of a lit frame and of a lit cornice strip go into the frame's name; shortened doors
// leave no room for the lit strip's article. Then the name suffix.
void C_BRAKVEL_MSCHRANK_PO::NameLitFrame(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const double dx = GetDimX();
    r.frameArticleTaken = true;
    if (IsOneOf(r.frameType, PPRAHMEN_LED_TYPEN)) {
        std::string leds = info->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                               TABELLE_ANZAHL_LED, dx, 1.0);
        if (IsOneOf(r.programme, PROGRAMME_PP_VAR3) && !r.var3.empty())
            leds = r.var3;
        r.frameArticleTaken = !leds.empty();
        if (!leds.empty())
            r.frameType += "_" + leds;
    }
    if (r.frameType == KRANZ_TYP_LED) {
        std::string table = TABELLE_KRANZLEISTE_ANZAHL_LED;
        if (r.var2 == VAR2_DESIGN) {
            table += DESIGN_SUFFIX;
            r.frameType += DESIGN_SUFFIX;
        }
        std::string leds =
            info->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, dx, 1.0);
        if (IsOneOf(r.programme, PROGRAMME_KRANZ_LED_VAR3) && !r.var3.empty())
            leds = r.var3;
        if (F_GL(FN_BRAKVEL_ANZAHL_GEKUERZTER_TUEREN_L, -1, 0, false, false) > 0)
            r.frameArticleTaken = false;
        if (!leds.empty())
            r.frameType += "_" + leds;
        F_SS(FN_BRAKVEL_BG_PPRAHMEN_TYP_S, FN_WERT_LED);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_PPRAHMEN_TYP_S);
    }
    if (!r.frameSuffix.empty())
        r.frameType += r.frameSuffix;
}

// Spot lighting in place of a frame: one spot per module unless the article names its count.
void C_BRAKVEL_MSCHRANK_PO::BuildSpotLighting(const Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    F_SS(FN_BRAKVEL_BG_KRANZ_PP_SPOTBEL_S, r.frameType);
    const std::string spots = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KRANZ_PP_SPOTBEL_ARTNR_S,
                                                         "", r.frameType, "", true);
    long count = 1;
    CSearchLOList modules;
    modules.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, this, false, false);
    for (long i = modules.GetLOCount() - 1; i >= 0; --i) {
        if (modules.GetLO(i)) {
            count = i + 1;
            break;
        }
    }
    const long named =
        info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ANZAHL_SPOTS_L, -1L, r.article, "", true);
    if (named > 0)
        count = named;
    if (CPO_ZR* pos = AskArticlePosition(*this, AUFRUF_POS_SPOTBELEUCHTUNG, r.carcass.value + spots,
                                         POS_KIND_0))
        pos->AddLongTemp(TMP_ZR_POS_MENGE_L, count);
}

// The frame's assembly and article position (with the catalogue's alternative article, and the
// hint text of a wide wardrobe), and its finish; the side posts' extra article is offered.
void C_BRAKVEL_MSCHRANK_PO::BuildFrameChildren(Recompute& r) {
    FeatureDelFeature(FN_BRAKVEL_BG_KRANZ_PP_SPOTBEL_S);
    if (!r.frameArticleTaken)
        return;
    CZrInfoCenter* info = GetZrInfoCenter();
    const double dx = GetDimX(), dy = GetDimY(), dz = GetDimZ();
    const std::string& finish = r.frameFinish.value;
    const std::string alt = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "", r.frameArticle, finish, true);
    if (!alt.empty())
        r.frameArticle = alt;
    if (!r.frameArticle.empty()) {
        if (r.frameDrawn) {
            if (CPO_ZR* call =
                    AskAssemblyCall(*this, AUFRUF_BG_PP_KRANZ, r.frameWidth, dy, dz, r.frameType))
                call->SetPos(r.frameX, 0.0, 0.0);
        }
        if (CPO_ZR* pos = AskArticlePosition(*this, AUFRUF_POS_PP_RAHMEN,
                                             r.carcass.value + r.frameArticle, POS_KIND_0)) {
            const std::string hint = info->GetTextFromManufacturerDirectory(
                "", TXT_HINWEIS_KRANZ_PP_DX, std::string(brakvel) + SECTION_GLOBAL_SUFFIX, brakvel);
            if (dx > PP_HINWEIS_AB_BREITE)
                GetClTools()->ErpVortikPutAdditonalArticleText(pos, hint, nullptr);
        }
        AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, finish == AUSF_WIE_KORPUS ? r.carcass.value : finish,
                  true);
        r.noFrameArticle = false;
    }
    r.sidePostExtraOffered = true;
}

void C_BRAKVEL_MSCHRANK_PO::BuildEndCorniceAndSidePosts(Recompute& r) {
    if (r.cft == CFT_6 && r.fixedCornice == SCHALTER_JA) {
        const std::string b =
            IsOneOf(r.specialAssembly, BG_ABSCHLUSSSCHRANK_BEL) ? KRANZ_ABSCHRA_BEL : "";
        AskAssemblyCall(*this, AUFRUF_BG_KRANZ_ABSCHRA, KRANZ_ABSCHRA + b + EndCabinetSide(this));
    }
    if (r.noFrameArticle)
        PickWholeBox(*this, VAR_BRAKVEL_SEITENSTOLLEN_S);
    if (!r.sidePosts.empty()) {
        const std::string v = GetStringGlobal(r.carcass.key, "", 0);
        const std::string sidePostArticle = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_STOLLEN, GetDimZ(), 1.0);
        LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_PO::Run", "StollenArtikelnummer: [%s]",
                     sidePostArticle.c_str());
        AskAssemblyCall(*this, AUFRUF_BG_SEITENSTOLLEN, r.sidePosts);
        AskArticlePosition(*this, AUFRUF_POS_MSCHRANK_SEITENSTOLLEN, v + sidePostArticle,
                           POS_KIND_0);
        r.sidePostExtraOffered = true;
    }
    if (r.sidePostExtraOffered) {
        PickWholeBox(*this, VAR_BRAKVEL_STOLLEN_ZUSATZ_S);
        if (!r.sidePostExtra.empty())
            AskArticlePosition(*this, AUFRUF_POS_STOLLEN_ZUSATZ, r.carcass.value + r.sidePostExtra,
                               POS_KIND_0);
    }
}

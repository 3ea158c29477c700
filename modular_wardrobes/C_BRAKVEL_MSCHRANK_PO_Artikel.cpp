// Modular hinged-door wardrobe: the article number from the programme table, the ERP article
// number and the outline.
#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelArticleLookup.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularCodes.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelSchraCodes.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

namespace {
using namespace brakvel_da;

// ERP numbers longer than this are cut or prefixed by the length check.
constexpr std::size_t SHORT_ARTICLE_LENGTH = 3;
// The TJ programmes translate their five-character numbers by the first three characters.
constexpr std::size_t TJ_ARTICLE_LENGTH = 5;
constexpr long TRANSLATED_ARTICLE_LENGTH = 3;
constexpr long ARTICLE_99_LENGTH = 2;
// "DS": "D" followed by the number from this position on.
constexpr long DS_ARTICLE_FROM = 2;

// The Var1 of the recipes that pass finish 513 only where the wardrobe has a Var1 of its own.
std::string Var1WhereOwn(const std::string& var1, const std::string& value) {
    return var1.empty() ? std::string() : value;
}
} // namespace

// The article number from the programme table: by construction type, by the recipe the
// catalogue names for the class, and by the front columns; the last one found is the article.
void C_BRAKVEL_MSCHRANK_PO::FindArticleNumber(Recompute& r) {
    if (r.var1 == AUSF_OHNE_AUSFUEHRUNG)
        r.front.value = AUSF_OHNE_AUSFUEHRUNG;
    FindArticleByConstructionType(r);
    FindArticleByRecipe(r);
    FindArticleByFrontColumns(r);
    if (!r.articleNumber.empty())
        r.article = r.articleNumber;
}

ProgTableQuery C_BRAKVEL_MSCHRANK_PO::ArticleQuery(const Recompute& r) const {
    ProgTableQuery q;
    q.typeGroup = r.typeGroup;
    return q;
}

void C_BRAKVEL_MSCHRANK_PO::LookUpArticle(Recompute& r, const ProgTableQuery& q) {
    r.articleNumber = FindArticleInProgTable(*this, r.manufacturerUpper, r.programme,
                                             CLASSID_BRAKVEL_MSCHRANK_PO, q);
}

// The article cannot be had as chosen: the message, and no article part in the ERP number.
void C_BRAKVEL_MSCHRANK_PO::RefuseArticle(Recompute& r, const char* message) {
    RedBoxAddEntry(message);
    r.article.clear();
    r.articleNumber.clear();
}

// By construction type: the front finish, with the slope or hinge side for the programmes that
// have one, then the second front finish when there is one.
void C_BRAKVEL_MSCHRANK_PO::FindArticleByConstructionType(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const std::string byType = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S,
                                                          "", r.ct, SEL_PROGINFO, true);
    if (byType.empty())
        return;
    std::string side;
    if (!r.cft.empty() && r.hinge != ANSCHLAG_DOPPELTUER)
        side = r.hinge;
    if (r.ct == CT_SCHRA_DT_ROOF)
        side = F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "", 0, false, false);
    ProgTableQuery q = ArticleQuery(r);
    if (!IsOneOf(r.programme, PROGRAMME_ARTNR_MIT_SEITE)) {
        q.var[0] = r.front.value;
        LookUpArticle(r, q);
    } else {
        r.front.value = KzDeliveredFinish(r.programme, r.front.value);
        if (r.var1 == AUSF_SPIEGEL)
            r.front.value = AUSF_SPIEGEL;
        q.var[0] = r.front.value;
        q.hinge = side;
        LookUpArticle(r, q);
        if (r.articleNumber.empty() &&
            info->CtpTableGetInfoValue(this, CTP_BRAKVEL_GRUND_ANBAU_VELQOR_JA_NEIN_S, "",
                                       SEL_PROGINFO, r.programme, true) == SCHALTER_JA)
            RedBoxAddEntry(RB_BITTE_SCHRANK_NEU_PLANEN);
    }
    if (!r.front2.value.empty()) {
        ProgTableQuery front = ArticleQuery(r);
        front.var[0] = r.front2.value;
        LookUpArticle(r, front);
    }
}

// By the recipe the catalogue names for the class; a colour combination is checked against the
// dealer's price list.
void C_BRAKVEL_MSCHRANK_PO::FindArticleByRecipe(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const std::string recipe =
        info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "",
                                   SEL_PROGSCHALTER, SEL_KLASSE_MSCHRANK_PO, true);
    ProgTableQuery q = ArticleQuery(r);
    if (!FillRecipeQuery(r, recipe, q))
        return;
    LookUpArticle(r, q);
    if (recipe != REZEPT_530VAR1_513VAR2_545VAR3)
        return;
    // Articles of a colour combination are sold only on the price list that the catalogue names
    // for them.
    const std::string combination =
        info->ProgTableGetInfoValue(r.manufacturerUpper, r.programme, r.articleNumber, "", "",
                                    PROG_ZR_SPALTE_VERBAND, nullptr, false);
    const std::string priceList =
        info->CtpTableGetInfoValue(this, CTP_BRAKVEL_VERBAND_PRUEFEN_S, "", SEL_PROGINFO, "", true);
    const std::string dealerList = info->TulmDealerInfoGetPriceListInternalName(brakvel, "", "", 0);
    if (r.articleNumber.empty() || (combination == PROGTABLE_VERBAND && priceList != dealerList))
        RefuseArticle(r, RB_NICHT_IN_DER_FARBKOMBINATION);
}

// The variant fields a recipe searches with; false for a recipe the wardrobe does not know.
bool C_BRAKVEL_MSCHRANK_PO::FillRecipeQuery(const Recompute& r, const std::string& recipe,
                                            ProgTableQuery& q) {
    if (recipe == REZEPT_FIXVAR1_513VAR1) {
        const std::string fix = F_GS(FN_BRAKVEL_AP_VAR_1_FIX_S, "", 0, false, false);
        q.var[0] = fix.empty() ? r.front.value : fix;
        q.var[1] = r.front.value;
        q.typeGroup = -1;
    } else if (recipe == REZEPT_521VAR1_ALTERNATIV) {
        q.var[0] = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S, "", r.finish521.value, SEL_VAR1,
            true);
    } else if (recipe == REZEPT_530VAR1_513VAR2_545VAR3) {
        // Finish 545 goes in as Var2 and finish 513 as Var3, in this order.
        q.var[0] = r.front2.value;
        q.var[1] = r.front3.value;
        q.var[2] = r.front.value;
        if (r.programme == PROG_JIPO && r.var3 == AUSF_SPIEGEL) {
            q.var[0] = AUSF_WIE_KORPUS;
            q.var[2] = AUSF_SPIEGEL;
        }
    } else if (recipe == REZEPT_527VAR1_545VAR2) {
        q.var[0] = r.finish527.value;
        q.var[1] = r.front3.value;
    } else if (recipe == REZEPT_527VAR1_513VAR2) {
        q.var[0] = r.finish527.family;
        q.var[1] = r.front.family;
    } else if (recipe == REZEPT_533VAR2) {
        q.var[1] = r.finish533.family;
    } else if (recipe == REZEPT_513VAR1) {
        q.var[0] = r.front.value;
    } else if (recipe == REZEPT_513FAMVAR1) {
        q.var[0] = r.front.family;
    } else if (recipe == REZEPT_513VAR1_533VAR2) {
        q.var[0] = Var1WhereOwn(r.var1, r.front.value);
        q.var[1] = r.finish533.value;
    } else if (recipe == REZEPT_527VAR1) {
        // The catalogue's recipe of this name reads finish 521.
        q.var[0] = GetStringGlobal(r.finish521.key, "", 0);
    } else if (recipe == REZEPT_528_VAR1) {
        q.var[0] = r.slidingFront.value;
    } else if (recipe == REZEPT_513VAR1_533VAR2_535VAR3) {
        q.var[0] = Var1WhereOwn(r.var1, r.front.value);
        q.var[1] = r.finish533.value;
        q.var[2] = FinishValueOf(this, VI_AUSF_535);
    } else {
        return false;
    }
    return true;
}

// By the finishes of the front columns (the programme table's Var7 and Var8), chosen by the
// front division.
void C_BRAKVEL_MSCHRANK_PO::FindArticleByFrontColumns(Recompute& r) {
    const std::string columns = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "", r.ct, r.programme, true);
    const std::string division = F_GS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, "", 0, false, false);
    if (columns != REZEPT_513VAR7_535VAR8)
        return;
    std::string var7 = r.front.value;
    std::string var8 = FinishValueOf(this, VI_AUSF_535);
    const std::string finish550 = FinishValueOf(this, VI_AUSF_550);
    const std::string finish551 = FinishValueOf(this, VI_AUSF_551);
    if (division.empty()) {
        var8.clear();
    } else if (IsOneOf(division, FRONT_SK_KORPUS)) {
        var8 = AUSF_WIE_KORPUS;
    } else if (IsOneOf(division, FRONT_SK_SPIEGEL)) {
        var8 = r.front.value;
    } else if (IsOneOf(division, FRONT_SK_550_551)) {
        var7 = finish550;
        var8 = finish551;
    } else if (IsOneOf(division, FRONT_SK_NUR_550)) {
        var7 = finish550;
        var8 = finish550;
    }
    ProgTableQuery front = ArticleQuery(r);
    front.var[6] = var7;
    front.var[7] = var8;
    LookUpArticle(r, front);
    if (r.articleNumber.empty())
        RefuseArticle(r, RB_NICHT_IN_AUSF_LIEFERBAR);
}

void C_BRAKVEL_MSCHRANK_PO::WriteErpNumberAndOutline(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    std::string lengthCheck = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, "", r.programme, "", true);
    if (r.ct == CT_SCHRA_DT_ROOF)
        lengthCheck = LAENGE_PRUEFEN_DS;

    std::string& art = r.article;
    if (IsOneOf(r.programme, PROGRAMME_ARTNR_UEBERSETZEN) && art.size() == TJ_ARTICLE_LENGTH) {
        if (ZRSubstr(art, 0, ARTICLE_99_LENGTH, "") == ARTNR_PRAEFIX_99) {
            art = ZRSubstr(art, ARTICLE_99_LENGTH, 0, "");
        } else {
            const std::string translated = info->CtpTableGetInfoValue(
                this, CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S, "", SEL_PROGINFO,
                ZRSubstr(art, 0, TRANSLATED_ARTICLE_LENGTH, ""), true);
            if (!translated.empty())
                art = translated + ZRSubstr(art, TRANSLATED_ARTICLE_LENGTH, 0, "");
        }
    }
    if (art.size() > SHORT_ARTICLE_LENGTH && lengthCheck == LAENGE_PRUEFEN_JA)
        art = art.substr(0, SHORT_ARTICLE_LENGTH);
    if (art.size() > SHORT_ARTICLE_LENGTH && lengthCheck == LAENGE_PRUEFEN_DS)
        art = ARTNR_PRAEFIX_DS + ZRSubstr(art, DS_ARTICLE_FROM, 0, "");

    AddString(VAR_ZR_ERP_ARTIKELNR_S, art.empty() ? std::string() : r.carcass.value + art, true);
    F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, art);

    // The outline: the frame's side posts widen it, its top and its depth offset (a frame
    // standing in front of a plain cabinet form) enlarge it.
    double sideX = 0.0;
    double offsetY = 0.0;
    double top = 0.0;
    CSearchLOList frames;
    frames.SearchKeyRecursivDown(CLASSID_BRAKVEL_CL_PPRAHMEN, this, false, false);
    bool hasFrame = false;
    for (long i = 0; i < frames.GetLOCount() && !hasFrame; ++i)
        hasFrame = frames.GetLO(i) != nullptr;

    const double frameTop = F_GD(FN_BRAKVEL_PP_KRANZ_DZ_D, 0.0, 0, false, false);
    if (frameTop > 0.0)
        top = frameTop;
    const double corniceTop =
        info->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_KRANZ_DZ_D, 0.0,
                                   r.programme == PROG_GY34 ? PP_KRANZLEISTE_DT : "", "", true);
    if (corniceTop > 0.0)
        top = corniceTop;
    const double posts = F_GD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 0.0, 0, false, false);
    if (posts > 0.0)
        sideX = posts;
    const double depthOffset = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D,
                                                          0.0, SEL_PPRAHMEN, "", true);
    if (depthOffset > 0.0 && hasFrame)
        offsetY = depthOffset;
    if (!r.cft.empty())
        offsetY = 0.0;
    const double height = r.roofHeight > 0.0 ? r.roofHeight : GetDimZ();

    CPolyline& outline = GetOutlinePolyline();
    outline.Reset();
    const double from[3] = {-sideX, -offsetY, 0.0};
    const double to[3] = {GetDimX() + sideX, GetDimY(), height + top};
    outline.AddVertex(from, 0.0, false, 0.0, nullptr);
    outline.AddVertex(to, 0.0, false, 0.0, nullptr);
}

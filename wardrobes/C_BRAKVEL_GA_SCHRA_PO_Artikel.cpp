// The article number of a hinged-door wardrobe: the programme-table schemes the catalogue
// switches on per construction type, the translation and cut of the number, the ERP number.
#include "C_BRAKVEL_GA_SCHRA_PO.h"

#include "BrakvelArticleLookup.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace {
using namespace brakvel_da;

// Values of the scheme switches.
constexpr char SCHEME_BASIC_ADD_ON[] = "JA_GA";
// Front finishes and their stand-ins.
constexpr char FRONT_NONE[] = "ofront"; // no front
// Front divisions of feature FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S.
constexpr char ONE_DOOR_CARCASS[] = "1DT_ko";
constexpr char TWO_DOORS_CARCASS[] = "2DT_ko";
constexpr char ONE_DOOR_MIRROR[] = "1DT_sp";
constexpr char TWO_DOORS_MIRROR[] = "2DT_sp";
constexpr char THREE_DOORS[] = "3DT";
// Programme-table column holding an article's front kind.
constexpr long FRONT_KIND_COLUMN = 29;
// Article numbers are cut to this many characters; five characters are always cut, and a
// leading "X" is dropped first.
constexpr std::size_t ARTICLE_LENGTH = 3;
constexpr std::size_t LONG_ARTICLE_LENGTH = 5;
constexpr char ARTICLE_PREFIX = 'X';
} // namespace

// What the schemes of one article search share: the article as it stands, the type group,
// the front finish, and the finish families and markers the schemes search with.
struct C_BRAKVEL_GA_SCHRA_PO::ArticleSearch {
    explicit ArticleSearch(const ArticleInputs& inputs) : in(inputs) {}

    const ArticleInputs& in;
    std::string article;     // the article; each scheme that finds one replaces it
    long typeGroup = 0;      // the basic-or-add-on scheme may take another one
    std::string marker;      // basic or add-on unit of the row (VAR_ZR_GRUNDANBAU_S)
    std::string glassWood;   // the families of finishes 508 and 509, "_" between them
    std::string doors;       // the families of finishes 504 and 505, "_" between them
    std::string frontFinish; // the front finish the module front handed up, else empty
    std::string front;       // the front finish the schemes search with
    std::string scheme;      // the scheme the catalogue switches on for the construction type
};

// The article number from the programme table by the schemes the catalogue switches on for the
// construction type: by the front families, basic or add-on unit by front finish, an add-on
// unit left of a function wardrobe, the front columns; then translated, cut and written as the
// ERP number.
std::string C_BRAKVEL_GA_SCHRA_PO::FindArticleNumber(const ArticleInputs& in) {
    ClTools* tools = GetClTools();
    auto family = [&](long n) {
        return tools->GetAusfFamilie_VonProgproperties(this, FinishIndex(this, n), 0, false);
    };
    ArticleSearch s(in);
    s.article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    s.typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    s.marker = GetStringGlobal(VAR_ZR_GRUNDANBAU_S, "", 0);
    s.glassWood = family(VI_AUSF_508) + "_" + family(VI_AUSF_509);
    s.doors = GetStringGlobal(VAR_BRAKVEL_AUSF504_FAMILIE_S, "", 0) + "_" +
              GetStringGlobal(VAR_BRAKVEL_AUSF505_FAMILIE_S, "", 0);
    s.frontFinish = GetStringLocal(VAR_BRAKVEL_FRONT_AUSF_S, "");
    s.front = in.front;

    SearchByFrontFamilies(s);
    SearchBasicOrAddOn(s);
    SearchAddOnBesideFunctionWardrobe(s);
    SearchByFrontColumns(s);
    TranslateAndCutArticle(s);
    WriteErpNumber(s);
    return s.article;
}

std::string C_BRAKVEL_GA_SCHRA_PO::LookUpArticle(const ArticleSearch& s, const ProgTableQuery& q) {
    return FindArticleInProgTable(*this, s.in.manufacturer, s.in.programme,
                                  CLASSID_BRAKVEL_GA_SCHRA_PO, q);
}

// Scheme 1: by the front families; BOY2 and GARV function wardrobes search by the door
// families, and post a message when the combination is not delivered.
void C_BRAKVEL_GA_SCHRA_PO::SearchByFrontFamilies(ArticleSearch& s) {
    const ArticleInputs& in = s.in;
    s.scheme = GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "",
                                                       in.constrType, SEL_PROGSCHALTER, true);
    if (s.scheme.empty())
        return;
    const bool boyOrGarv = in.programme == PROG_BOY2 || in.programme == PROG_GARV;
    std::string found;
    ProgTableQuery q;
    if (in.constrType == CT_SCHRA_FUNK) {
        q.var[0] = boyOrGarv ? s.doors : s.glassWood;
        q.typeGroup = s.typeGroup;
        found = LookUpArticle(s, q);
        if (boyOrGarv && found.empty())
            RedBoxAddEntry(RB_NICHT_IN_FRONTKOMBI_LIEFERBAR);
    } else {
        q.var[0] = s.doors;
        q.var[1] = s.marker;
        q.hinge = in.hinge;
        found = LookUpArticle(s, q);
    }
    if (!found.empty())
        s.article = found;
}

// Scheme 2: basic or add-on unit by front finish. Single-door wardrobes whose hinge changes
// take another type group.
void C_BRAKVEL_GA_SCHRA_PO::SearchBasicOrAddOn(ArticleSearch& s) {
    if (s.scheme != SCHEME_BASIC_ADD_ON)
        return;
    const ArticleInputs& in = s.in;
    const std::string marker = GetStringGlobal(VAR_BRAKVEL_GRUNDANBAU_S, s.marker, 0);
    if (!s.frontFinish.empty())
        s.front = s.frontFinish;
    s.front = KzDeliveredFinish(in.programme, s.front);
    if (in.var1 == AUSF_SPIEGEL)
        s.front = AUSF_SPIEGEL;
    const long alternative = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_GA_1DT_ANSCHLAG_WECHSEL_TG_ALTERNATIV_L, 0L, in.constrType,
        in.hinge + Zr2String(s.typeGroup), true);
    if (alternative > 0)
        s.typeGroup = alternative;
    ProgTableQuery q;
    q.var[0] = s.front;
    q.typeGroup = s.typeGroup;
    q.hinge = in.hinge;
    q.marker = marker;
    const std::string found = LookUpArticle(s, q);
    if (!found.empty())
        s.article = found;
}

// Scheme 3: an ordinary wardrobe left of a function wardrobe is an add-on unit.
void C_BRAKVEL_GA_SCHRA_PO::SearchAddOnBesideFunctionWardrobe(ArticleSearch& s) {
    const ArticleInputs& in = s.in;
    if (in.rightConstrType != CT_SCHRA_FUNK || in.constrType == CT_SCHRA_FUNK)
        return;
    ProgTableQuery q;
    q.var[0] = s.doors;
    q.var[1] = GRUNDANBAU_ANBAU;
    q.hinge = in.hinge;
    const std::string found = LookUpArticle(s, q);
    if (!found.empty())
        s.article = found;
}

// Scheme 4: by the finishes of the front columns (Var7 and Var8), chosen by the front division;
// no article found is a front that cannot be had.
void C_BRAKVEL_GA_SCHRA_PO::SearchByFrontColumns(ArticleSearch& s) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const ArticleInputs& in = s.in;
    const std::string scheme2 = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "", in.constrType, in.programme, true);
    if (scheme2 != REZEPT_513VAR7_535VAR8 || s.front == FRONT_NONE)
        return;
    const std::string frontKind = info->ProgTableGetInfoValue(
        in.manufacturer, in.programme, s.article, "", "", FRONT_KIND_COLUMN, nullptr, false);
    const std::string marker = GetStringGlobal(VAR_ZR_GRUNDANBAU_S, "", 0);
    const std::string division = F_GS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, "", 0, false, false);
    std::string var7 = s.frontFinish.empty() ? FinishValueOf(this, VI_FRONT) : s.frontFinish;
    std::string var8 = division.empty() ? std::string() : FinishValueOf(this, VI_AUSF_535);
    if (division == ONE_DOOR_CARCASS || division == TWO_DOORS_CARCASS) {
        var8 = AUSF_WIE_KORPUS;
    } else if (division == ONE_DOOR_MIRROR || division == TWO_DOORS_MIRROR) {
        var8 = var7;
    } else if (division.empty() && frontKind == AUSF_SPIEGEL) {
        var7 = AUSF_SPIEGEL;
    } else if (division == THREE_DOORS) {
        var7 = FinishValueOf(this, VI_AUSF_550);
        var8 = FinishValueOf(this, VI_AUSF_551);
    }
    ProgTableQuery q;
    q.typeGroup = s.typeGroup;
    q.hinge = in.hinge;
    q.marker = marker;
    q.var[6] = var7;
    q.var[7] = var8;
    const std::string found = LookUpArticle(s, q);
    if (!found.empty()) {
        s.article = found;
    } else {
        RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
        s.article.clear();
    }
}

// Translation of five-character numbers: it must come before the cut, which leaves none. Then
// the cut to three characters.
void C_BRAKVEL_GA_SCHRA_PO::TranslateAndCutArticle(ArticleSearch& s) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const std::string& p = s.in.programme;
    std::string& article = s.article;
    if (article.size() == LONG_ARTICLE_LENGTH && IsOneOf(p, PROGRAMME_ARTNR_UEBERSETZEN)) {
        const std::string translated =
            info->CtpTableGetInfoValue(this, CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S, "", SEL_PROGINFO,
                                       article.substr(0, ARTICLE_LENGTH), true);
        if (!translated.empty())
            article = translated + article.substr(ARTICLE_LENGTH);
    }
    const std::string checkLength =
        info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, "", p, "", true);
    if (article.size() == LONG_ARTICLE_LENGTH ||
        (article.size() > ARTICLE_LENGTH && checkLength == SCHALTER_JA)) {
        if (article.front() == ARTICLE_PREFIX)
            article.erase(0, 1);
        article = article.substr(0, ARTICLE_LENGTH);
    }
}

// ERP number. An empty article leaves no stale number in the feature either: the
// deliverability check reads it.
void C_BRAKVEL_GA_SCHRA_PO::WriteErpNumber(const ArticleSearch& s) {
    if (!s.article.empty()) {
        AddString(VAR_ZR_ERP_ARTIKELNR_S, s.in.carcass + s.article, true);
        F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, s.article);
    } else {
        DelString(VAR_ZR_ERP_ARTIKELNR_S);
        F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "");
    }
}

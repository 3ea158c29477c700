// The article number of a hinged-door wardrobe: the programme-table schemes the catalogue
// switches on per construction type, the translation and cut of the number, the ERP number.
#include "C_BRAKVEL_GA_SCHRA_PO.h"

#include "BrakvelArticleLookup.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeyText.h"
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
constexpr char kSchemeBasicAddOn[] = "JA_GA";
// Front finishes and their stand-ins.
constexpr char kFrontOhne[] = "ofront"; // no front
// Front divisions of feature FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S.
constexpr char k1DtKorpus[] = "1DT_ko";
constexpr char k2DtKorpus[] = "2DT_ko";
constexpr char k1DtSpiegel[] = "1DT_sp";
constexpr char k2DtSpiegel[] = "2DT_sp";
constexpr char k3Dt[] = "3DT";
// Programme-table column holding an article's front kind.
constexpr long kSpalteFrontArt = 29;
// Article numbers are cut to this many characters; five characters are always cut, and a
// leading "X" is dropped first.
constexpr std::size_t kArtNrLaenge = 3;
constexpr std::size_t kArtNrLangLaenge = 5;
constexpr char kArtNrVorsatz = 'X';
} // namespace

std::string C_BRAKVEL_GA_SCHRA_PO::FindArticleNumber(const ArticleInputs& in) {
    CZrInfoCenter* info = GetZrInfoCenter();
    ClTools* tools = GetClTools();
    const std::string& m = in.manufacturer;
    const std::string& p = in.programme;
    const std::string& ct = in.constrType;
    const std::string& h = in.hinge;

    auto finishValue = [&](long n) { return AusfWertVonVI(this, n); };
    auto family = [&](long n) {
        return tools->GetAusfFamilie_VonProgproperties(this, AusfIndex(this, n), 0, false);
    };
    auto lookup = [&](const ProgTableQuery& q) {
        return FindArticleInProgTable(*this, m, p, CLASSID_BRAKVEL_GA_SCHRA_PO, q);
    };

    std::string article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    const std::string marker0 = GetStringGlobal(VAR_ZR_GRUNDANBAU_S, "", 0);
    const std::string famA = family(VI_AUSF_508) + "_" + family(VI_AUSF_509);
    const std::string famB = GetStringGlobal(VAR_BRAKVEL_AUSF504_FAMILIE_S, "", 0) + "_" +
                             GetStringGlobal(VAR_BRAKVEL_AUSF505_FAMILIE_S, "", 0);
    const std::string frontAusf = GetStringLocal(VAR_BRAKVEL_FRONT_AUSF_S, "");
    const bool boyOrGarv = p == PROG_BOY2 || p == PROG_GARV;
    std::string front = in.front;

    // Scheme 1: by the front families.
    const std::string scheme = info->CtpTableGetInfoValue(
        this, KeyText<CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S>(), "", ct, SEL_PROGSCHALTER, true);
    if (!scheme.empty()) {
        std::string found;
        if (ct == CT_SCHRA_FUNK) {
            ProgTableQuery q;
            q.var[0] = boyOrGarv ? famB : famA;
            q.typeGroup = typeGroup;
            found = lookup(q);
            if (boyOrGarv && found.empty())
                RedBoxAddEntry(RB_NICHT_IN_FRONTKOMBI_LIEFERBAR);
        } else {
            ProgTableQuery q;
            q.var[0] = famB;
            q.var[1] = marker0;
            q.hinge = h;
            found = lookup(q);
        }
        if (!found.empty())
            article = found;
    }

    // Scheme 2: basic or add-on unit by front finish.
    if (scheme == kSchemeBasicAddOn) {
        const std::string marker = GetStringGlobal(VAR_BRAKVEL_GRUNDANBAU_S, marker0, 0);
        if (!frontAusf.empty())
            front = frontAusf;
        front = KzDeliveredFinish(p, front);
        if (in.var1 == AUSF_SPIEGEL)
            front = AUSF_SPIEGEL;
        // Single-door wardrobes whose hinge changes take another type group.
        const long alternative = info->CtpTableGetInfoValue(
            this, KeyText<CTP_BRAKVEL_GA_1DT_ANSCHLAG_WECHSEL_TG_ALTERNATIV_L>(), 0L, ct,
            h + Zr2String(typeGroup), true);
        if (alternative > 0)
            typeGroup = alternative;
        ProgTableQuery q;
        q.var[0] = front;
        q.typeGroup = typeGroup;
        q.hinge = h;
        q.marker = marker;
        const std::string found = lookup(q);
        if (!found.empty())
            article = found;
    }

    // Scheme 3: an ordinary wardrobe left of a function wardrobe is an add-on unit.
    if (in.rightConstrType == CT_SCHRA_FUNK && ct != CT_SCHRA_FUNK) {
        ProgTableQuery q;
        q.var[0] = famB;
        q.var[1] = GRUNDANBAU_ANBAU;
        q.hinge = h;
        const std::string found = lookup(q);
        if (!found.empty())
            article = found;
    }

    // Scheme 4: by the finishes of the front columns.
    const std::string scheme2 = info->CtpTableGetInfoValue(
        this, KeyText<CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S>(), "", ct, p, true);
    if (scheme2 == REZEPT_513VAR7_535VAR8 && front != kFrontOhne) {
        const std::string col29 =
            info->ProgTableGetInfoValue(m, p, article, "", "", kSpalteFrontArt, nullptr, false);
        const std::string marker = GetStringGlobal(VAR_ZR_GRUNDANBAU_S, "", 0);
        const std::string division = F_GS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, "", 0, false, false);
        std::string var7 = frontAusf.empty() ? finishValue(VI_FRONT) : frontAusf;
        std::string var8 = division.empty() ? std::string() : finishValue(VI_AUSF_535);
        if (division == k1DtKorpus || division == k2DtKorpus) {
            var8 = AUSF_WIE_KORPUS;
        } else if (division == k1DtSpiegel || division == k2DtSpiegel) {
            var8 = var7;
        } else if (division.empty() && col29 == AUSF_SPIEGEL) {
            var7 = AUSF_SPIEGEL;
        } else if (division == k3Dt) {
            var7 = finishValue(VI_AUSF_550);
            var8 = finishValue(VI_AUSF_551);
        }
        ProgTableQuery q;
        q.typeGroup = typeGroup;
        q.hinge = h;
        q.marker = marker;
        q.var[6] = var7;
        q.var[7] = var8;
        const std::string found = lookup(q);
        if (!found.empty()) {
            article = found;
        } else {
            RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
            article.clear();
        }
    }

    // Translation of five-character numbers: it must come before the cut, which leaves none.
    if (article.size() == kArtNrLangLaenge && IsOneOf(p, PROGRAMME_ARTNR_UEBERSETZEN)) {
        const std::string translated =
            info->CtpTableGetInfoValue(this, KeyText<CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S>(), "",
                                       SEL_PROGINFO, article.substr(0, kArtNrLaenge), true);
        if (!translated.empty())
            article = translated + article.substr(kArtNrLaenge);
    }

    // Cut to three characters.
    const std::string checkLength = info->CtpTableGetInfoValue(
        this, KeyText<CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S>(), "", p, "", true);
    if (article.size() == kArtNrLangLaenge ||
        (article.size() > kArtNrLaenge && checkLength == SCHALTER_JA)) {
        if (article.front() == kArtNrVorsatz)
            article.erase(0, 1);
        article = article.substr(0, kArtNrLaenge);
    }

    // ERP number. An empty article leaves no stale number in the feature either: the
    // deliverability check reads it.
    if (!article.empty()) {
        AddString(VAR_ZR_ERP_ARTIKELNR_S, in.carcass + article, true);
        F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, article);
    } else {
        DelString(VAR_ZR_ERP_ARTIKELNR_S);
        F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "");
    }
    return article;
}

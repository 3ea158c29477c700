// The corner wardrobe's passe-partout frame or cornice and its cornice strip with their articles,
// its main assembly, the corner front finish, and the ERP article number from the programme
// table by the recipe the catalogue selects.
#include "BrakvelChild.h"
#include "C_BRAKVEL_ECKSCHRANK_PO.h"

#include "BrakvelArticleLookup.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Article numbers longer than this many characters are looked up for an alternative and cut to
// their first characters.
constexpr std::size_t SHORT_ARTICLE_LENGTH = 2;
constexpr long ARTICLE_LENGTH = 3;
// The type group of a corner wardrobe whose front family takes no part in the article search.
constexpr long TYPE_GROUP_WITHOUT_FRONT_FAMILY = 99;
} // namespace

void C_BRAKVEL_ECKSCHRANK_PO::BuildAssembliesAndArticle(const Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const double dimX = GetDimX();
    const double dimZ = GetDimZ();

    // Frame or cornice of the chosen finish.
    std::string frame = FinishValue(this, r.frameKindKey);
    const std::string frameFinish = FinishValue(this, r.frameFinishKey);
    AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, "", true);
    if (!frame.empty() && frame != PP_KRANZ_OHNE) {
        if (F_GS(ZR_CFT, "", 0, false, false) == CFT_2)
            frame += ECK_SUFFIX_ECKE_AUS;
        const std::string alternative = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_KRANZ_PP_ALTERNATIV_S, "", r.ct, frame, true);
        if (!alternative.empty())
            frame = alternative;
        std::string article = info->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, frame, dimX, dimZ);
        const std::string altArticle = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "", article, frameFinish, true);
        if (!altArticle.empty())
            article = altArticle;
        if (!article.empty()) {
            AskAssemblyCall(*this, AUFRUF_BG_PP_KRANZ, frame);
            AskArticlePosition(*this, AUFRUF_POS_ECK_PP_KRANZ, r.carcass + article);
            AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S,
                      frameFinish == AUSF_WIE_KORPUS ? r.carcass : frameFinish, true);
        }
    }

    // Cornice strip: in BOY2 and GARV from the cornice finish, elsewhere the cornice type the
    // user picks on the whole wardrobe.
    std::string strip;
    if (r.programme == PROG_BOY2 || r.programme == PROG_GARV) {
        const long corniceKey = FinishIndex(this, VI_KRANZ_TYP);
        if (corniceKey > 0)
            AddKey(corniceKey);
        const std::string cornice = FinishValue(this, corniceKey);
        if (cornice == KRANZ_TYP_LEISTE)
            strip = ECK_KRANZLEISTE_ECKSCHRANK;
        else if (cornice == KRANZ_TYP_LED)
            strip = ECK_KRANZLEISTE_ECKSCHRANK_LED;
    } else {
        strip = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");
        CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, dimX, GetDimY(), dimZ,
                                     VAR_BRAKVEL_PP_KRANZ_TYP_S, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);
    }
    if (!strip.empty()) {
        const std::string article = info->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, strip, dimX, dimZ);
        if (!article.empty()) {
            // The strip takes the frame's assembly call; both articles are charged.
            AskAssemblyCall(*this, AUFRUF_BG_PP_KRANZ, strip);
            AskArticlePosition(*this, AUFRUF_POS_ECK_KRANZLEISTE, r.carcass + article);
        }
    }

    // The corner wardrobe's own assembly.
    if (!r.assembly.empty())
        AskAssemblyCall(*this, AUFRUF_BG_ECKSCHRANK, r.assembly);

    // Corner front finish.
    const std::string frontFinish = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_BG_AUSF_ECKSCHRA_FRONT_S, "", r.article, SEL_ECKSCHRANK_FRONT_AUSF, true);
    if (!frontFinish.empty())
        AddString(VAR_BRAKVEL_ECK_FRONT_AUSF_S, frontFinish, true);

    // ERP article number: the finish value followed by the (short) article number; without one
    // from the programme table the object's own article number.
    std::string article = FindArticleNumber(r, frontFinish);
    if (article.empty())
        article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    if (article.size() > SHORT_ARTICLE_LENGTH) {
        const std::string shortNumber = ZRSubstr(article, 0, ARTICLE_LENGTH, "");
        if (!shortNumber.empty())
            article = shortNumber;
    }
    AddString(VAR_ZR_ERP_ARTIKELNR_S, r.carcass + article, true);
}

std::string C_BRAKVEL_ECKSCHRANK_PO::FindArticleNumber(const Recompute& r,
                                                       const std::string& frontFinish) {
    CZrInfoCenter* info = GetZrInfoCenter();
    // A lookup names Var1, Var2 and the hinge; the type group is the wardrobe's.
    auto lookup = [&](brakvel_da::ProgTableQuery q) {
        q.typeGroup = r.typeGroup;
        return brakvel_da::FindArticleInProgTable(*this, r.manufacturer, r.programme,
                                                  CLASSID_BRAKVEL_ECKSCHRANK_PO, q);
    };

    // General lookup by finish 512, the front or the mirror.
    std::string var1 = FinishValue(this, r.finish512Key);
    const std::string mode = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "",
                                                        r.ct, SEL_PROGSCHALTER, true);
    if (mode == MODUS_AUSF_FRONT && frontFinish != ECK_FRONT_EIGEN)
        var1 = r.front;
    const bool mirror = GetStringLocal(VAR_ZR_VAR1_S, "") == AUSF_SPIEGEL;
    if (mirror)
        var1 = AUSF_SPIEGEL;
    std::string article = r.article;
    if (!mode.empty()) {
        brakvel_da::ProgTableQuery byFinish;
        byFinish.var[0] = var1;
        const std::string found = lookup(byFinish);
        if (!found.empty())
            article = found;
    }
    if (article.size() > SHORT_ARTICLE_LENGTH) {
        const std::string alternative = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_ALTERNATIV_S, "", article, ECK_SEL_ARTNR_ALTERNATIV, true);
        if (!alternative.empty())
            article = alternative;
    }

    // The recipe the catalogue selects for the class; its answer stands even when empty.
    const std::string recipe = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "", SEL_PROGSCHALTER, ECK_SEL_KLASSE, true);
    const std::string stsFront = mirror ? std::string(AUSF_SPIEGEL) : r.slidingFront;
    const std::string front = mirror ? std::string(AUSF_SPIEGEL) : r.front;
    brakvel_da::ProgTableQuery q;
    if (recipe == REZEPT_533VAR2) {
        q.var[1] = r.finish533Family;
    } else if (recipe == REZEPT_521VAR1_ALTERNATIV) {
        q.var[0] = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S,
                                              "", r.finish521, SEL_VAR1, true);
        if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S, "",
                                       SEL_PROGINFO, r.typeGroupText, true) == SCHALTER_NEIN)
            q.var[0].clear();
    } else if (recipe == REZEPT_527VAR1_513VAR2) {
        q.var[0] = r.finish527Family;
        if (r.typeGroup != TYPE_GROUP_WITHOUT_FRONT_FAMILY)
            q.var[1] = r.frontFamily;
    } else if (recipe == REZEPT_527VAR1) {
        q.var[0] = r.finish521;
    } else if (recipe == ECK_REZEPT_528VAR1_FAM) {
        q.var[0] = r.slidingFrontFamily;
    } else if (recipe == ECK_REZEPT_528VAR1) {
        q.var[0] = stsFront;
    } else if (recipe == REZEPT_513VAR1) {
        q.var[0] = front;
    } else if (recipe == ECK_REZEPT_528VAR1_ANSCHLAG) {
        q.var[0] = stsFront;
        q.hinge = r.hinge;
    } else if (recipe == ECK_REZEPT_513VAR1_ANSCHLAG) {
        q.var[0] = front;
        q.hinge = r.hinge;
    } else {
        return article;
    }
    return lookup(q);
}

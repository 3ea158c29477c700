// Sliding-door wardrobe: carcass modules of the plain construction type, the side posts and the
// count of its sliding fronts.
#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelShorteningPlaces.h"
#include "BrakvelText.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrContainers/ZrContainers.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

using namespace brakvel_da;

namespace {

// The programme whose side posts are looked up by the frame finish.
constexpr char PROG_KRUV[] = "KRUV";
// Programmes whose module lists are kept by type group.
constexpr std::string_view PROGRAMME_MODULE_NACH_TYPGRUPPE[] = {
    "PUXA",    "PUX2",    "BLIX",    "RIZT",    "WOPF",    PROG_XELP, "VOSB",
    "BRAQ",    PROG_MEVR, "PLOJ",    PROG_VIMT, PROG_HUYT, "IMPW",    "ZOPH",
    PROG_VQ30, PROG_EW30, PROG_KZ30, PROG_RX30, "PESK",    PROG_7748, PROG_WUSN,
    "7731",    PROG_FUGN, "OKTE",    PROG_KRUV, "GREZ",    PROG_TJ30, "DUQA"};

// Interior equipment chosen per module from the parameter table.
constexpr char INNEN_MIT_ZUBEHOER[] = "MIT_ZUB";
// The side-post table of the two-range tables: by height.
constexpr char TABELLE_SEITENSTOLLEN[] = "ct_schra_sts_ss";

} // namespace

// Lays out the carcass modules left to right, starting at r.outerSide with r.middleSide between
// them. Widths and interiors come from the AP table, which is keyed by type-group text for the
// listed programmes and by apKey otherwise. The function then stores the minimum width and the
// shortening per place.
void C_BRAKVEL_MSCHRANK_STS_PO::DivideIntoModules(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string b = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_STS_S, "", r.p, SEL_PROGINFO, true);
    // The type-group text is used only when the table switch is on and a type group is set;
    // otherwise the article is used.
    const std::string apKey = b == SCHALTER_JA && r.tg > 0 ? r.tgText : r.art;

    CZrVectorDouble widths;
    CZrVectorString interiors;
    if (IsOneOf(r.p, PROGRAMME_MODULE_NACH_TYPGRUPPE)) {
        ic->ApTableGetInfoList(r.manuUp, r.p, r.tgText, "", AP_ZR_MODUL_BREITEN, widths, 1,
                               nullptr);
        ic->ApTableGetInfoList(r.manuUp, r.p, r.tgText, "", AP_ZR_MODUL_INNEN_BG, interiors, 1,
                               nullptr);
    } else {
        ic->ApTableGetInfoList(r.manuUp, r.p, apKey, "", AP_ZR_MODUL_BREITEN, widths, 0, nullptr);
        ic->ApTableGetInfoList(r.manuUp, r.p, apKey, "", AP_ZR_MODUL_INNEN_BG, interiors, 0,
                               nullptr);
    }

    // The module count follows the width list alone. The interior list may be shorter, which is
    // why it is checked against k below.
    const long n = static_cast<long>(widths.size());
    AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, n, true);
    const std::string interior = r.F(VI_AUSF_556);
    double x = r.outerSide;
    // Indices run from 1, both for the child slot and for the stored module index.
    for (long i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const double w = widths.at(k);
        CPO_ZR* m = ChildLO(this, AUFRUF_MODUL.WithIndex(i),
                            CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, brakvel);
        // A missing module advances x by its bare width plus the gap, with no shortening added.
        if (!m) {
            // The modules right of a missing one keep their places.
            x += w + r.middleSide;
            continue;
        }
        m->SetDim(w, GetDimY(), GetDimZ());
        m->SetPos(x, 0, 0);
        m->SetRot(0, 0, 0);
        m->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, i, true);
        m->AddDouble(VAR_BRAKVEL_MODUL_BREITE_D, w, true);
        // Both shortening values are cleared before WriteShorteningSides runs on this module.
        m->DelDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D);
        m->DelDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D);

        // There are three cases. The value MIT_ZUB takes a per-module value from the table, keyed
        // by type group and index. Any other non-empty finish clears the interior. No finish uses
        // the list entry if it is present and non-empty, and otherwise leaves the module
        // untouched.
        if (interior == INNEN_MIT_ZUBEHOER)
            m->AddString(VAR_BRAKVEL_MODUL_INNEN_BG_S,
                         ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_FD_INKLAUSST_MODUL_S, "",
                                                  r.tgText, Zr2String(i), true),
                         true);
        else if (!interior.empty())
            m->AddString(VAR_BRAKVEL_MODUL_INNEN_BG_S, "", true);
        else if (k < interiors.size() && !interiors.at(k).empty())
            m->AddString(VAR_BRAKVEL_MODUL_INNEN_BG_S, interiors.at(k), true);

        const long places = WriteShorteningSides(m, r.shorteningPerPlace);
        // For example, w 1000 with 2 places at 5 gives 1010, and the next module then starts at x
        // + 1010 + middleSide.
        const double width = static_cast<double>(places) * r.shorteningPerPlace + w;
        m->SetDimX(width);
        x += width + r.middleSide;
    }

    CSearchLOList all;
    const long c = CountShorteningPlaces(this, all);
    // For example, a programme width of 3000 with 4 places at a maximum of 25 each gives a minimum
    // width of 2900.
    AddDouble(VAR_ZR_DX_MIN_D, r.programmeWidth - static_cast<double>(c) * r.maxDoorShortening,
              true);
    const double d = GetDoubleLocal(VAR_ZR_DX_KUERZUNG_D, 0.0);
    // Guarding c > 0 avoids dividing by zero; with no places, the stored per-place value is left
    // as it was. For example, d 60 over 4 places gives 15.
    if (c > 0)
        AddDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, d / static_cast<double>(c), true);
}

// The side-post article is found by height in the two-range table. It can be replaced by a
// three-range lookup keyed by post name and finish, using the frame finish for KRUV and the
// carcass finish otherwise. The assembly call is made whenever a post is chosen, but a position is
// made only when an article is found.
void C_BRAKVEL_MSCHRANK_STS_PO::BuildSidePosts(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const double dx = GetDimX();
    const double dy = GetDimY();
    const double dz = GetDimZ();
    const std::string carcass = r.F(VI_KORPUS);
    const std::string s1 = GetStringLocal(VAR_BRAKVEL_STS_SEITENSTOLLEN_S, "");
    if (!s1.empty()) {
        // The two ranges are the height dz and a fixed 1.0.
        std::string art = ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                            TABELLE_SEITENSTOLLEN, dz, 1.0);
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, 0L, s1, r.p,
                                     true) == 1) {
            const std::string t = s1 + "_" + (r.p == PROG_KRUV ? r.F(VI_PP_KRANZ_AUSF) : carcass);
            const std::string byThreeRanges = ic->DreiBereicheTableGetInfoValue(
                this, SUFFIX_DREI_BEREICHS_TABELLE, t, dx, dy, dz);
            // An empty three-range result keeps the height-based article.
            if (!byThreeRanges.empty())
                art = byThreeRanges;
        }
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, dx, dy, dz, s1);
        if (!art.empty())
            AskArticlePosition(*this, AUFRUF_POS_STS_SEITENSTOLLEN, carcass + art, POS_KIND_0);
        // This is the only place that sets r.sidePosts. The extra post below depends on it, so
        // BuildSidePosts must add the extra post only after this step.
        r.sidePosts = true;
    }
    const std::string s2 = GetStringLocal(VAR_BRAKVEL_STS_STOLLEN_ZUSATZ_S, "");
    if (!s2.empty() && r.sidePosts)
        AskArticlePosition(*this, AUFRUF_POS_STOLLEN_ZUSATZ, carcass + s2, POS_KIND_0);
}

// Stores the number of sliding fronts, which BuildDampers reads as its table key.
void C_BRAKVEL_MSCHRANK_STS_PO::CountFronts() {
    CSearchLOList fronts;
    fronts.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, this, false, false);
    // The position of the last front found: a null entry before it still counts its place.
    long count = 0;
    for (long i = 0; i < fronts.GetLOCount(); ++i)
        if (fronts.GetLO(i))
            count = i + 1;
    // The count is 0 when no front is found.
    AddLong(VAR_BRAKVEL_STS_TUER_ANZAHL_L, count, true);
}

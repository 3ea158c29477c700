// Sliding-door wardrobe: glass tops on its side panels, the LED structure insert, its outline
// and its damper options.
#include "BrakvelChild.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelPickBox.h"
#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

namespace {

// Width (mm) of the pick box over each side panel.
constexpr double AUFLAGE_PICK_BREITE = 15.0;
// Wardrobes narrower than this (mm) have two doors and their own glass tops.
constexpr double AUFLAGE_2_TUEREN_BIS = 2000.0;
constexpr char AUFLAGE_3_4[] = "glasauflage_3-4_sts_";
constexpr char AUFLAGE_3_4_PAAR[] = "glasauflage_3-4_sts_paar_";
constexpr char AUFLAGE_2[] = "glasauflage_2_sts_";
constexpr char AUFLAGE_2_PAAR[] = "glasauflage_2_sts_paar_";
// Damper choices and the prefixes of their hint texts.
constexpr char MIT_KD[] = "MIT_KD";
constexpr char MIT_SE[] = "MIT_SE";
constexpr char MIT_SEM[] = "MIT_SEM";
constexpr char HINWEIS_KD[] = "Hinweistext_";
constexpr char HINWEIS_SE[] = "cpp_";

} // namespace

// Builds the glass tops over the side panels. Global values give the side panels and their depths,
// and local strings give the top chosen for each side. Each chosen top gets an assembly call sized
// to the full width. Then one article position is made: a pair article when both sides have a top,
// otherwise a single article for whichever side has one.
void C_BRAKVEL_MSCHRANK_STS_PO::BuildGlassTops(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const double dx = GetDimX();
    const double dy = GetDimY();
    const double dz = GetDimZ();
    // ReadFinish runs before r.F(VI_AUSF_511) is read below, because that finish ends the article
    // table names.
    ReadFinish(r, VI_AUSF_511, false);
    // An empty string means no panel on that side. The depths default to 0 when they are unset.
    const std::string leftSide = GetStringGlobal(VAR_BRAKVEL_STS_SEITE_LI_BG_S, "", 0);
    const std::string rightSide = GetStringGlobal(VAR_BRAKVEL_STS_SEITE_RE_BG_S, "", 0);
    const double leftDepth = GetDoubleGlobal(VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D, 0.0, 0);
    const double rightDepth = GetDoubleGlobal(VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D, 0.0, 0);
    const std::string leftTop = GetStringLocal(VAR_BRAKVEL_STS_AUFLAGE_LI_S, "");
    const std::string rightTop = GetStringLocal(VAR_BRAKVEL_STS_AUFLAGE_RE_S, "");

    // The pick boxes follow the side panels, not the tops chosen.
    if (!leftSide.empty())
        PickBoxAlongWidth(*this, 0.0, AUFLAGE_PICK_BREITE, VAR_BRAKVEL_STS_AUFLAGE_LI_S);
    // The right box starts 15 mm inside the right edge, so it ends at dx. For example, dx 2400
    // gives a box from 2385 to 2400.
    if (!rightSide.empty())
        PickBoxAlongWidth(*this, dx - AUFLAGE_PICK_BREITE, AUFLAGE_PICK_BREITE,
                          VAR_BRAKVEL_STS_AUFLAGE_RE_S);

    const std::string finish511 = r.F(VI_AUSF_511);
    // The test is strict: dx 1999 picks the AUFLAGE_2 names, while dx 2000 picks the 3-4 names.
    const bool twoDoors = dx < AUFLAGE_2_TUEREN_BIS;
    const std::string singleName = (twoDoors ? AUFLAGE_2 : AUFLAGE_3_4) + finish511;
    const std::string pairName = (twoDoors ? AUFLAGE_2_PAAR : AUFLAGE_3_4_PAAR) + finish511;
    // Each top spans the full width dx and height dz. It is placed at y = dy - depth so that it
    // ends at the rear edge dy. For example, dy 650 and depth 600 give y 50. If the call returns
    // null, nothing is placed.
    auto top = [&](const ChildSlot& slot, double depth, const std::string& assembly) {
        if (CPO_ZR* call = AskAssemblyCall(*this, slot, dx, depth, dz, assembly))
            call->SetPos(0, dy - depth, 0);
    };
    if (!leftTop.empty())
        top(AUFRUF_BG_AUFLAGE_LI, leftDepth, leftTop);
    if (!rightTop.empty())
        top(AUFRUF_BG_AUFLAGE_RE, rightDepth, rightTop);
    // Looks up the article in the two-range table named by the argument, using the depth and the
    // height dz as the two ranges.
    auto article = [&](const std::string& table, double depth) {
        return ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, depth,
                                                 dz);
    };
    // The position is made even without an article: the catalogue shows the gap.
    const std::string carcass = r.F(VI_KORPUS);
    // Only one position is made. With tops on both sides, the pair article is looked up by the
    // right depth. If neither side has a top, no position is made.
    if (!leftTop.empty() && !rightTop.empty())
        AskArticlePosition(*this, AUFRUF_POS_AUFLAGE_PAAR, carcass + article(pairName, rightDepth));
    else if (!leftTop.empty())
        AskArticlePosition(*this, AUFRUF_POS_AUFLAGE_LI, carcass + article(singleName, leftDepth));
    else if (!rightTop.empty())
        AskArticlePosition(*this, AUFRUF_POS_AUFLAGE_RE, carcass + article(singleName, rightDepth));
}

// The pick box over the whole body is made first, so the LED insert can be chosen even while none
// is set.
void C_BRAKVEL_MSCHRANK_STS_PO::BuildLedInsert(const Recompute& r) {
    PickWholeBox(*this, VAR_BRAKVEL_STRUKTUREINLAGE_LED_S);
    const std::string ledInsert = GetStringLocal(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "");
    // With no insert, the feature is removed and no position is made.
    if (ledInsert.empty()) {
        FeatureDelFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S);
        return;
    }
    F_SS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, FN_WERT_LED);
    AskArticlePosition(*this, AUFRUF_POS_STRUKTUREINLAGE_LED, r.F(VI_KORPUS) + ledInsert);
}

// Sets the outline to a box from two corners. It widens by the side-post depth on both sides and
// reaches forward by the cornice offset, but only when a frame child exists. It rises by the
// cornice height whether or not a frame exists.
void C_BRAKVEL_MSCHRANK_STS_PO::SetOutline() {
    CSearchLOList frames;
    frames.SearchKeyRecursivDown(CLASSID_BRAKVEL_CL_PPRAHMEN, this, false, false);
    bool hasFrame = false;
    // A frame counts only if its list entry is non-null.
    for (long i = 0; i < frames.GetLOCount(); ++i)
        if (frames.GetLO(i))
            hasFrame = true;
    double xs = 0.0, yf = 0.0, zt = 0.0;
    // Only positive values count; zero or negative values leave the extension at 0.
    const double dzp = F_GD(FN_BRAKVEL_PP_KRANZ_DZ_D, 0.0, 0, false, false);
    if (dzp > 0.0)
        zt = dzp;
    const double dxs = F_GD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 0.0, 0, false, false);
    if (dxs > 0.0 && hasFrame)
        xs = dxs;
    const double dyo = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, 0.0, PPRAHMEN_STS, "", true);
    if (dyo > 0.0 && hasFrame)
        yf = dyo;
    CPolyline& outline = GetOutlinePolyline();
    // The polyline is reset before adding vertices, so the outline holds exactly the two corners.
    outline.Reset();
    // For example, dims 2400×650×2200 with xs 20, yf 30 and zt 50 give corners (-20,-30,0) and
    // (2420,650,2250).
    const double a[3] = {-xs, -yf, 0.0};
    const double b[3] = {GetDimX() + xs, GetDimY(), GetDimZ() + zt};
    outline.AddVertex(a, 0.0, false, 0.0, nullptr);
    outline.AddVertex(b, 0.0, false, 0.0, nullptr);
}

// Adds a position for each damper whose table article exists and whose finish is chosen. It
// returns false as soon as one position fails, and the dampers after it are not processed.
bool C_BRAKVEL_MSCHRANK_STS_PO::BuildDampers(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    // This reads the count that CountFronts stores, so it matches the current fronts only if
    // CountFronts ran first.
    const std::string doorCount = Zr2String(GetLongLocal(VAR_BRAKVEL_STS_TUER_ANZAHL_L, 0));
    const std::string section = GetManufacturerName() + SECTION_GLOBAL_SUFFIX;
    // Each entry holds the table column for the article, the finish number, the finish value that
    // selects the damper, the hint-text prefix and the position slot.
    struct Damper {
        const char* key;
        long finish;
        const char* chosen;
        const char* hintPrefix;
        ChildSlot slot;
    };
    const Damper dampers[] = {
        {CTP_BRAKVEL_ARTNR_KOLLISIONS_DAEMPFER_S, VI_KOLLISIONS_DAEMPFER, MIT_KD, HINWEIS_KD,
         AUFRUF_POS_KOLLISIONS_DAEMPFER},
        {CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_S, VI_SELBSTEINZUG, MIT_SE, HINWEIS_SE,
         AUFRUF_POS_SELBSTEINZUG},
        {CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_MITTELTUER_S, VI_SELBSTEINZUG_MITTELTUER, MIT_SEM,
         HINWEIS_SE, AUFRUF_POS_SELBSTEINZUG_MITTELTUER},
    };
    for (const Damper& d : dampers) {
        const std::string art =
            ic->CtpTableGetInfoValue(this, d.key, "", SEL_PROGINFO, doorCount, true);
        // A damper is skipped when the table has no article for this door count, or when its
        // finish differs from its choice value.
        if (art.empty() || r.F(d.finish) != d.chosen)
            continue;
        // The hint key is the prefix followed by the article number.
        const std::string hint =
            ic->GetTextFromManufacturerDirectory("", d.hintPrefix + art, section, "");
        CPO_ZR* pos = AskArticlePosition(*this, d.slot, r.F(VI_KORPUS) + art, POS_KIND_0);
        // A damper the controller cannot give ends the recompute, as a missing position ends
        // every component's.
        if (!pos)
            return false;
        pos->AddLongTemp(TMP_ZR_POS_HINWEIS_L, 1);
        pos->AddString(VAR_ZR_HINWEIS_TEXT_S, hint, true);
    }
    return true;
}

// Sliding-door wardrobe: the passe-partout frame. Its article comes from a two-range (or
// three-range) table under a search key built from the frame type, the door count, the frame
// finish and the type; lit frames and cornice strips take their LED count into their name. In a
// planning group whose article search is active the frame spans the whole group.
#include "BrakvelChild.h"
#include "BrakvelComponentCodes.h"
#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "BrakvelModularCodes.h"
#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

namespace {

constexpr char PP_SYS_LED[] = "pprahmen_sys_led";
constexpr char PP_4STS_LED[] = "pprahmen_4sts_led";
constexpr char KRANZLEISTE_STS_LED[] = "kranzleiste_sts_led";
constexpr char TYP_2TRG[] = "2trg";
// LED-count tables by frame kind, and the suffix of the group-wide tables.
constexpr char LED_STS[] = "anzahl_led_sts";
constexpr char LED_4STS[] = "anzahl_led_4sts";
constexpr char LED_SYS_STS[] = "anzahl_sys_led_sts";
constexpr char LED_SYS[] = "anzahl_led_sys";
constexpr char LED_KRANZLEISTE[] = "kranzleiste_anzahl_led_sts";
constexpr char SUFFIX_VZ[] = "_vz";
// A group wider than this (mm) is spanned from its middle, a narrower one from its right end.
constexpr double GRUPPE_MITTIG_AB = 2000.0;

} // namespace

// What the frame's steps share: the search key of its article table, the catalogue's search
// parameter and type, the frame's size and place (the whole group's, in a group whose article
// search is active) and the article found.
struct C_BRAKVEL_MSCHRANK_STS_PO::FrameSearch {
    std::string key;   // the table name searched
    std::string param; // the catalogue's search parameter for the type and module count
    std::string type;  // the catalogue's type of the type group
    double dx = 0, dy = 0, dz = 0, x = 0;
    std::string groupSuffix; // "_vz" for the group-wide tables
    std::string article;
};

void C_BRAKVEL_MSCHRANK_STS_PO::BuildFrame(Recompute& r) {
    FrameSearch f;
    NameFrameSearch(r, f);
    SizeFrameForGroup(r, f);
    FindFrameArticle(r, f);
    NameLitFrame(r, f);
    BuildFrameChildren(r, f);
    FinishFrame(r);
}

// In a group whose article search is active and that has an article, the frame spans the
// group: from its middle when it is wide, else from its right end.
void C_BRAKVEL_MSCHRANK_STS_PO::SizeFrameForGroup(const Recompute& r, FrameSearch& f) {
    const double dx = GetDimX();
    f.dx = dx;
    f.dy = GetDimY();
    f.dz = GetDimZ();
    f.x = 0.0;
    if (GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, 0L,
                                                SEL_PROGINFO, r.p, true) != 0 &&
        !r.groupArticle.empty()) {
        // A group article implies the group parent the article came from.
        f.dx = r.parent->GetDimX();
        f.dy = r.parent->GetDimY();
        f.dz = r.parent->GetDimZ();
        f.x = f.dx > GRUPPE_MITTIG_AB ? (f.dx - dx) * -0.5 : -(f.dx - dx);
        f.groupSuffix = SUFFIX_VZ;
    }
}

// The frame's article from its two-range (or three-range) table, with the search's journal lines.
void C_BRAKVEL_MSCHRANK_STS_PO::FindFrameArticle(const Recompute& r, FrameSearch& f) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string variant = r.frameVariant.empty() ? std::string() : "_" + r.frameVariant;
    const std::string table = f.key + f.groupSuffix + variant;
    std::string& art = f.article;
    art = ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, f.dx, f.dz);
    LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_STS_PO::Run",
                 "SuchParamArtNrPPRahmen=%s, InstanzIdent=%d", table.c_str(),
                 static_cast<int>(GetInstanzIdent()));
    LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_STS_PO::Run", "ArtNrPPRahmen=%s", art.c_str());
    LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_STS_PO::Run", "PPRahmenDx=%f", f.dx);

    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, 0L, r.frameType,
                                 r.p, true) == 1) {
        std::string threeRangeTable = r.frameType + "_" + r.F(VI_PP_KRANZ_AUSF);
        if (r.p == PROG_TONQ)
            threeRangeTable += "_" + r.slidingDoorCount;
        const std::string three = ic->DreiBereicheTableGetInfoValue(
            this, SUFFIX_DREI_BEREICHS_TABELLE, threeRangeTable, f.dx, GetDimY(), GetDimZ());
        if (!three.empty())
            f.article = three;
    }
}

// The search key: the frame type, or the catalogue's parameter, with the door count, the frame
// finish (or the name suffix) and the type.
void C_BRAKVEL_MSCHRANK_STS_PO::NameFrameSearch(const Recompute& r, FrameSearch& f) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    f.key = r.frameType;
    f.param =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_ARTNR_STS_SUCH_PARAM_S, "", r.frameType,
                                 Zr2String(GetLongGlobal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0, 0)), true);
    if (!f.param.empty())
        f.key = f.param;
    const std::string doors = F_GS(FN_BRAKVEL_ANZAHL_STS_S, "", 0, false, false);
    if (!doors.empty())
        f.key = r.frameType + "_" + doors;
    else
        FeatureDelFeature(FN_BRAKVEL_ANZAHL_STS_S);
    if (!r.frameFinish.empty()) {
        f.key += "_" + r.frameFinish;
        F_SS(FN_BRAKVEL_BG_PPRAHMEN_AUSF_S, r.frameFinish);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_PPRAHMEN_AUSF_S);
    }
    if (!r.frameNameSuffix.empty())
        f.key = r.frameType + r.frameNameSuffix;
    f.type = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_STS_TYP_S, "", r.tgText, "", true);
    if (!f.type.empty())
        f.key += "_" + f.type;
}

// A lit frame or cornice strip takes its LED count into its name, then the name suffix and the
// variant.
void C_BRAKVEL_MSCHRANK_STS_PO::NameLitFrame(Recompute& r, const FrameSearch& f) {
    auto ledCount = [&](const std::string& table) {
        return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                                table + f.groupSuffix, f.dx, 1.0);
    };
    if (r.frameType == PPRAHMEN_STS_LED || r.frameType == PP_SYS_LED) {
        std::string table = LED_STS;
        if (f.param == PP_4STS_LED)
            table = LED_4STS;
        if (f.type == TYP_2TRG)
            table += std::string("_") + TYP_2TRG;
        if (r.frameType == PP_SYS_LED)
            table = LED_SYS_STS;
        std::string n = ledCount(table);
        if (!n.empty())
            r.frameType += "_" + n;
        if (r.frameType == PP_SYS_LED) {
            n = ledCount(LED_SYS);
            if (!n.empty())
                r.frameType += "_" + n;
        }
    }
    if (r.frameType == KRANZLEISTE_STS_LED) {
        const std::string n = ledCount(LED_KRANZLEISTE);
        if (!n.empty())
            r.frameType += "_" + n;
    }
    if (!r.frameNameSuffix.empty())
        r.frameType += r.frameNameSuffix;
    if (!r.frameVariant.empty())
        r.frameType += "_" + r.frameVariant;
}

// The frame's assembly and article position, with the catalogue's alternative article.
void C_BRAKVEL_MSCHRANK_STS_PO::BuildFrameChildren(const Recompute& r, FrameSearch& f) {
    const std::string alt =
        GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S,
                                                "", f.article, r.F(VI_PP_KRANZ_AUSF), true);
    if (!alt.empty())
        f.article = alt;
    if (!f.article.empty()) {
        if (CPO_ZR* frame =
                AskAssemblyCall(*this, AUFRUF_BG_STS_PP_RAHMEN, f.dx, f.dy, f.dz, r.frameType))
            frame->SetPos(f.x, 0.0, 0.0);
        AskArticlePosition(*this, AUFRUF_POS_STS_PP_RAHMEN, r.F(VI_KORPUS) + f.article, POS_KIND_0);
    }
}

// The light offset under the frame, and the message that glass tops do not go with a frame.
void C_BRAKVEL_MSCHRANK_STS_PO::FinishFrame(const Recompute& r) {
    // The key ends in _S but holds a height.
    const double lightOffsetZ = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_PP_KRANZ_DZ_S, 0.0, r.frameType, "", true);
    if (lightOffsetZ > 0.0)
        F_SD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, lightOffsetZ);
    if (!GetStringGlobal(VAR_BRAKVEL_STS_AUFLAGE_LI_S, "", 0).empty() ||
        !GetStringGlobal(VAR_BRAKVEL_STS_AUFLAGE_RE_S, "", 0).empty())
        RedBoxAddEntry(RB_NICHT_MIT_GLASAUFLAGE);
}

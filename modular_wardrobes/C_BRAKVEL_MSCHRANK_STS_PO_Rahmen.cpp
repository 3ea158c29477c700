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
// The programme whose three-range table names the door count too.
// A group wider than this (mm) is spanned from its middle, a narrower one from its right end.
constexpr double GRUPPE_MITTIG_AB = 2000.0;

} // namespace

void C_BRAKVEL_MSCHRANK_STS_PO::BuildFrame(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const double dx = GetDimX();
    const double dy = GetDimY();
    const double dz = GetDimZ();
    const std::string korpus = r.F(VI_KORPUS);
    const std::string rahmenAusf = r.F(VI_PP_KRANZ_AUSF);

    std::string search = r.pp;
    const std::string param =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_ARTNR_STS_SUCH_PARAM_S, "", r.pp,
                                 Zr2String(GetLongGlobal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0, 0)), true);
    if (!param.empty())
        search = param;
    const std::string anz = F_GS(FN_BRAKVEL_ANZAHL_STS_S, "", 0, false, false);
    if (!anz.empty())
        search = r.pp + "_" + anz;
    else
        FeatureDelFeature(FN_BRAKVEL_ANZAHL_STS_S);
    if (!r.s862.empty()) {
        search += "_" + r.s862;
        F_SS(FN_BRAKVEL_BG_PPRAHMEN_AUSF_S, r.s862);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_PPRAHMEN_AUSF_S);
    }
    if (!r.s863.empty())
        search = r.pp + r.s863;
    const std::string typ =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_STS_TYP_S, "", r.tgText, "", true);
    if (!typ.empty())
        search += "_" + typ;

    double fdx = dx, fdy = dy, fdz = dz, x0 = 0.0;
    std::string vz;
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, 0L, SEL_PROGINFO,
                                 r.p, true) != 0 &&
        !r.gArt.empty()) {
        // A group article implies the group parent the article came from.
        fdx = r.parent->GetDimX();
        fdy = r.parent->GetDimY();
        fdz = r.parent->GetDimZ();
        x0 = fdx > GRUPPE_MITTIG_AB ? (fdx - dx) * -0.5 : -(fdx - dx);
        vz = SUFFIX_VZ;
    }
    const std::string q = r.ppv.empty() ? std::string() : "_" + r.ppv;
    const std::string tbl = search + vz + q;
    std::string artPp =
        ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, tbl, fdx, fdz);
    LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_STS_PO::Run",
                 "SuchParamArtNrPPRahmen=%s, InstanzIdent=%d", tbl.c_str(),
                 static_cast<int>(GetInstanzIdent()));
    LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_STS_PO::Run", "ArtNrPPRahmen=%s", artPp.c_str());
    LogCLFStamp2(0, __LINE__, "C_BRAKVEL_MSCHRANK_STS_PO::Run", "PPRahmenDx=%f", fdx);

    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, 0L, r.pp, r.p,
                                 true) == 1) {
        std::string t3 = r.pp + "_" + rahmenAusf;
        if (r.p == PROG_TONQ)
            t3 += "_" + r.sidesNum;
        const std::string drei =
            ic->DreiBereicheTableGetInfoValue(this, SUFFIX_DREI_BEREICHS_TABELLE, t3, fdx, dy, dz);
        if (!drei.empty())
            artPp = drei;
    }

    auto ledCount = [&](const std::string& table) {
        return ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, table + vz,
                                                 fdx, 1.0);
    };
    if (r.pp == PPRAHMEN_STS_LED || r.pp == PP_SYS_LED) {
        std::string lt = LED_STS;
        if (param == PP_4STS_LED)
            lt = LED_4STS;
        if (typ == TYP_2TRG)
            lt += std::string("_") + TYP_2TRG;
        if (r.pp == PP_SYS_LED)
            lt = LED_SYS_STS;
        std::string n = ledCount(lt);
        if (!n.empty())
            r.pp += "_" + n;
        if (r.pp == PP_SYS_LED) {
            n = ledCount(LED_SYS);
            if (!n.empty())
                r.pp += "_" + n;
        }
    }
    if (r.pp == KRANZLEISTE_STS_LED) {
        const std::string n = ledCount(LED_KRANZLEISTE);
        if (!n.empty())
            r.pp += "_" + n;
    }
    if (!r.s863.empty())
        r.pp += r.s863;
    if (!r.ppv.empty())
        r.pp += "_" + r.ppv;

    const std::string alt = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "", artPp, rahmenAusf, true);
    if (!alt.empty())
        artPp = alt;
    if (!artPp.empty()) {
        if (CPO_ZR* frame = AskAssemblyCall(*this, AUFRUF_BG_STS_PP_RAHMEN, fdx, fdy, fdz, r.pp))
            frame->SetPos(x0, 0.0, 0.0);
        AskArticlePosition(*this, AUFRUF_POS_STS_PP_RAHMEN, korpus + artPp, POS_KIND_0);
    }

    // The key ends in _S but holds a height.
    const double lz =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_KRANZ_DZ_S, 0.0, r.pp, "", true);
    if (lz > 0.0)
        F_SD(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D, lz);
    if (!GetStringGlobal(VAR_BRAKVEL_STS_AUFLAGE_LI_S, "", 0).empty() ||
        !GetStringGlobal(VAR_BRAKVEL_STS_AUFLAGE_RE_S, "", 0).empty())
        RedBoxAddEntry(RB_NICHT_MIT_GLASAUFLAGE);
}

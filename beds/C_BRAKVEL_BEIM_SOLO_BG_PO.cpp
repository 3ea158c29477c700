#include "C_BRAKVEL_BEIM_SOLO_BG_PO.h"

#include "BrakvelBeim.h"
#include "BrakvelBeimArtikelNr.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClGenTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <iterator>

namespace {

constexpr char KLASSE[] = "C_BRAKVEL_BEIM_SOLO_BG_PO";

// The placement log of this file is on.
constexpr brakvel_da::AlignTableVorgabe kPlatzierung{"C_BRAKVEL_BEIM_SOLO_BG_PO::SetAlignByDrop",
                                                     ALIGN_ZR_MODUS_STANDARD, true};

constexpr char PROGRAMM_EBUF[] = "EBUF"; // the whole piece offers finish 515
constexpr char PROGRAMM_MAFU[] = "MAFU"; // no front key
constexpr char PROGRAMM_JIPO[] = "JIPO";
constexpr char PROGRAMM_SYRK[] = "SYRK"; // every piece is a chest
constexpr char PROGRAMM_XELP[] = "XELP"; // top and bottom boards follow Var1
constexpr char CT_BEIMOEBEL_LAM[] = "ct_beimoebel_lam";
constexpr char CT_NAKO_SCHWEBEND[] = "ct_nako_schebend"; // floating console
constexpr char KORPUS_234[] = "234";
// Kinds of piece (VAR_ZR_GA_TYP_S).
constexpr char GA_TYP_FRIESIERSCHREIBTISCH[] = "friesierschreibtisch";
constexpr char GA_TYP_KOMMODE[] = "kommode";
// The variant fields, and the names by which the main assembly may come from one of them.
constexpr long VAR_FELDER[] = {VAR_ZR_VAR1_S, VAR_ZR_VAR2_S, VAR_ZR_VAR3_S, VAR_ZR_VAR4_S,
                               VAR_ZR_VAR5_S};
constexpr const char* VAR_FELD_NAMEN[] = {"Var1", "Var2", "Var3", "Var4", "Var5"};
static_assert(std::size(VAR_FELDER) == std::size(VAR_FELD_NAMEN));
// A two-character AP key is written with a leading zero.
constexpr size_t AP_KEY_KURZ = 2;
constexpr char AP_KEY_FUEHRENDE_NULL[] = "0";

// Neighbours are looked for at this height, as far as the piece is wide.
constexpr double NACHBAR_HOEHE = 200.0;
// Runners carry at most this width.
constexpr char FUSS_KUFEN[] = "kufen_fuss";
constexpr double KUFEN_MAX_BREITE = 1200.0;
constexpr char VAR5_REDBOX_GRIFFLEISTE[] = "Redbox_Griffleiste";
constexpr char GRIFF_GRIFFLEISTE[] = "Griffleiste";
constexpr char PRAEFIX_FARBTON[] = "_";

constexpr char RB_BETT_AUF_ROLLEN[] = "BettAufRollenNichtKombinierbarSchwNako";
constexpr char RB_KUFE_BIS_MAX_120[] = "Kufebismax120";
constexpr char RB_TUERENKOMMODE_GRIFFLEISTE[] = "TuerenkommodenNichtMitGriffleiste";

} // namespace

C_BRAKVEL_BEIM_SOLO_BG_PO::C_BRAKVEL_BEIM_SOLO_BG_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_SOLO_BG_PO;
    SetTypeText(KLASSE);
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BEIM);
    AddKey(CLASSID_BRAKVEL_BEIM_SOLO_BG_PO);
}

void C_BRAKVEL_BEIM_SOLO_BG_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_SOLO_BG_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        using namespace brakvel_da;
        CZrInfoCenter* ic = GetZrInfoCenter();
        auto ctp = [&](const char* key, const std::string& s1, const std::string& s2) {
            return ic->CtpTableGetInfoValue(this, key, "", s1, s2, true);
        };

        // Plinth: the piece stands on it while it is no higher than the catalogue allows.
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const BeimAusf a518 = BeimAusfLesen(this, VI_AUSF_518);
        const std::string k518Text = Zr2String(a518.key);
        const std::string s1 = ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, ct, "");
        const std::string s2 = ctp(CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, SEL_PROGSCHALTER, KLASSE);
        std::string var[std::size(VAR_FELDER)];
        for (size_t i = 0; i < std::size(VAR_FELDER); ++i)
            var[i] = GetStringGlobal(VAR_FELDER[i], "", 0);
        bool aufSockel = false;
        double h = 0.0;
        if (!s1.empty() || (!s2.empty() && IfIsKey(a518.key))) {
            h = ic->CtpTableGetInfoValue(this, CTP_ZR_SOCKEL_HOEHE_D, 0.0, k518Text, a518.wert,
                                         true);
            const double zMax = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_SOCKEL_PZ_MAX_S, 0.0,
                                                         k518Text, SEL_PROGINFO, true);
            AddDouble(VAR_ZR_SOCKEL_HOEHE_D, h, true);
            if (zMax >= GetPosZ()) {
                SetPosZ(h);
                AddDouble(VAR_ZR_VERSATZ_PZ_D, h, true);
                aufSockel = true;
            } else {
                AddDouble(VAR_ZR_VERSATZ_PZ_D, 0.0, true);
            }
            if (h > 0.0)
                AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, h, true);
        }

        C_BRAKVEL_MASTERPO::Run();

        const std::string prog = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string manu = GetStringLocal(VAR_ZR_HERSTELLER_S, "");
        const long tg = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        const std::string art = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        const BeimAusf a510 = BeimAusfLesen(this, VI_AUSF_510);
        const BeimAusf a500 = BeimAusfLesen(this, VI_KORPUS);
        const long k503 = AusfIndex(this, VI_AUSF_503);
        const BeimAusf a513 = BeimAusfLesen(this, VI_FRONT);
        const BeimAusf a515 = BeimAusfLesen(this, VI_AUSF_515, true);
        if (prog == PROGRAMM_EBUF && a515.key > 0)
            CClPolygonHelper::PPQuader11(this, PP_BRAKVEL_OBJEKT_VAR, QUADER_ZR_SEITEN_MASKE, false,
                                         PP_ZR_PICK_TYP, 0);
        const BeimAusf a532 = BeimAusfLesen(this, VI_AUSF_532);
        F_SS(FN_BRAKVEL_BEIM_BG_DECKPLATTE_AUSF_S, a532.wert);
        const BeimAusf a528 = BeimAusfLesen(this, VI_FRONT_STS, true);
        const BeimAusf a534 = BeimAusfLesen(this, VI_AUSF_534);
        const BeimAusf a533 = BeimAusfLesen(this, VI_AUSF_533, true);
        const BeimAusf a538 = BeimAusfLesen(this, VI_GRIFF);
        const BeimAusf a545 = BeimAusfLesen(this, VI_FRONT_3);
        F_SS(FN_BRAKVEL_BG_FRONT3_AUSF_S, a545.wert);
        const BeimAusf a530 = BeimAusfLesen(this, VI_FRONT_2);
        F_SS(FN_BRAKVEL_BG_FRONT2_AUSF_S, a530.wert);
        const BeimAusf a548 = BeimAusfLesen(this, VI_AUSF_548);

        // Property keys: the article's finish bits, or the finishes of the piece. An undefined
        // finish (index 0) gives no key.
        if (!BeimEigenschaftsKeysUeberAusfBits(this, manu, prog)) {
            auto key = [&](long k) {
                if (k > 0)
                    AddKey(k);
            };
            key(a510.key);
            key(a500.key);
            if (prog != PROGRAMM_MAFU)
                key(a513.key);
            AusfKeySetzen(this, a515.key);
            for (long k : {a532.key, a528.key, a534.key, a533.key, a538.key, a530.key, a548.key})
                key(k);
        }

        // Delivery in the chosen finishes.
        if (!ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, art, a515.wert).empty())
            RedBoxAddEntry(RB_NICHT_IN_FRONT_AUSF_LIEFERBAR);
        if (prog == PROGRAMM_JIPO && ct == CT_BEIMOEBEL_LAM && a500.wert != KORPUS_234 &&
            ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, a530.wert, a515.wert) == SCHALTER_NEIN)
            RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);

        // Finishes the assembly reads.
        AddString(VAR_BRAKVEL_DECKPLATTE_AUSF_S,
                  a532.wert == AUSF_WIE_KORPUS ? a500.wert : a532.wert, true);
        AusfSchreiben(this, k503, a500.wert);
        if (ctp(CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, SEL_PROGINFO, prog) == SCHALTER_JA) {
            if (a528.wert == AUSF_WIE_KORPUS)
                F_SS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, PRAEFIX_FARBTON + a528.wert);
            else
                FeatureDelFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S);
        }

        // Only a dressing table keeps its plinth heights; the lift of the plinth stays.
        if (GetStringLocal(VAR_ZR_GA_TYP_S, "") != GA_TYP_FRIESIERSCHREIBTISCH) {
            AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
            AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
        }

        // Main assembly: the article, or the AP table's assembly for it (keyed by the type
        // group where the programme says so), with the assembly suffix, or a variant field.
        const std::string suffix = GetStringLocal(VAR_ZR_BG_SUFFIX_S, "");
        std::string bg = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        std::string apKey = bg;
        if (ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, prog, SEL_PROGINFO) == SCHALTER_JA ||
            ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, prog, SEL_BEIM_PROGINFO) == SCHALTER_JA) {
            const long t = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
            if (t > 0)
                apKey = Zr2String(t);
            if (apKey.size() == AP_KEY_KURZ)
                apKey = AP_KEY_FUEHRENDE_NULL + apKey;
        }
        const std::string bgAp =
            ic->ApTableGetInfoValue(manu, prog, apKey, "", FN_BRAKVEL_BEIM_PO_BG_S, "",
                                    AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
        if (!bgAp.empty())
            bg = bgAp;
        if (!suffix.empty())
            bg += suffix;
        const std::string varFeld = ctp(CTP_BAUE_BG_VIA_VAR_FELD_S, prog, SEL_PROGINFO);
        for (size_t i = 0; i < std::size(VAR_FELDER); ++i)
            if (varFeld == VAR_FELD_NAMEN[i])
                bg = var[i];
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, bg);
        const std::string breite = Zr2String(GetDimX());
        AddString(VAR_BRAKVEL_BREITE_TEXT_S, breite, true);

        // Feet under the plinth: the width-specific answer wins over the article's.
        if (aufSockel) {
            auto breiteVorArtikel = [&](const char* key, std::string wert) {
                const std::string nachArtikel = ctp(key, art, a518.wert);
                if (!nachArtikel.empty())
                    wert = nachArtikel;
                const std::string nachBreite = ctp(key, breite, a518.wert);
                if (!nachBreite.empty())
                    wert = nachBreite;
                return wert;
            };
            const std::string fuesse =
                breiteVorArtikel(CTP_BRAKVEL_BEIM_FUESSE_BG_ALTERNATIV_S, a518.wert);
            if (CPO_ZR* call = AskChild(*this, AUFRUF_BG_BEIM_FUESSE, CLASSID_ZR_BG_AUFRUF,
                                        GetDimX(), GetDimY(), h, 0.0, 0.0, -h))
                call->AddString(VAR_ZR_BG_S, fuesse, true);
            const std::string fussArtikel = breiteVorArtikel(CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S, "");
            if (!fussArtikel.empty())
                AskArticlePosition(*this, AUFRUF_POS_BEIM_FUESSE, a500.wert + fussArtikel);
        }

        // The cover-plate line over the top, built anew on every recompute.
        GetGenLines().Reset();
        const BeimAusf a553 = BeimAusfLesen(this, VI_AUSF_553);
        if (prog == PROGRAMM_SYRK)
            AddString(VAR_ZR_GA_TYP_S, GA_TYP_KOMMODE, true);
        if (a553.wert != ABDECKPLATTE_OHNE)
            ClGenTools::AddGenlineByKey(this, AbdeckplattenKey(prog, a553.wert), "");

        BeimArtikelNrEingaben in;
        in.manu = manu;
        in.prog = prog;
        in.ct = ct;
        in.tg = tg;
        in.dx = GetDimX();
        in.dy = GetDimY();
        in.dz = GetDimZ();
        in.v500 = a500.wert;
        in.v510 = a510.wert;
        in.v513 = a513.wert;
        in.v515 = a515.wert;
        in.fam515 = a515.familie;
        in.fam528 = a528.familie;
        in.v530 = a530.wert;
        in.v532 = a532.wert;
        in.v533 = a533.wert;
        in.fam533 = a533.familie;
        in.v534 = a534.wert;
        in.v538 = a538.wert;
        in.v545 = a545.wert;
        in.v548 = a548.wert;
        in.var3 = var[2];
        in.var4 = var[3];
        const std::string artikel = BeimSoloBgArtikelNr(this, art, in);
        AddString(VAR_ZR_ERP_ARTIKELNR_S, a500.wert + artikel, true);

        const std::string var1 = GetStringLocal(VAR_ZR_VAR1_S, "");
        if (prog == PROGRAMM_XELP && !var1.empty())
            F_SS(FN_BRAKVEL_BG_BEIM_OBER_UNTER_BODEN_AUSF_S, var1);

        // A console may not stand beside a bed the catalogue bars for its assembly.
        const double dx = GetDimX(), dy = GetDimY();
        const double strahlen[2][4] = {{0.0, dy * 0.5, NACHBAR_HOEHE, -1.0},
                                       {dx, dy * 0.5, NACHBAR_HOEHE, 1.0}};
        for (const auto& s : strahlen) {
            BeimFilterPlanungsobjekte();
            CPO_ZR* nachbar = BeimStrahl(this, s[0], s[1], s[2], s[3], 0.0, 0.0, dx);
            if (nachbar &&
                ctp(CTP_BRAKVEL_NAKO_AM_BETT_NICHT_ERLAUBT_S,
                    nachbar->GetStringGlobal(VAR_ZR_VAR1_S, "", 0), bgAp) == SCHALTER_NEIN)
                RedBoxAddEntry(RB_BETT_AUF_ROLLEN);
        }

        if (AusfWert(this, a518.key) == FUSS_KUFEN && GetDimX() > KUFEN_MAX_BREITE)
            RedBoxAddEntry(RB_KUFE_BIS_MAX_120);
        if (var[4] == VAR5_REDBOX_GRIFFLEISTE && a538.wert == GRIFF_GRIFFLEISTE)
            RedBoxAddEntry(RB_TUERENKOMMODE_GRIFFLEISTE);

        // Lights: the niche light, and the floor light a floating console always offers.
        const std::string nische = GetStringLocal(VAR_BRAKVEL_NAKO_BEL_NIESCHE_S, "");
        if (!nische.empty()) {
            F_SS(FN_BRAKVEL_BG_NAKO_BEL_NIESCHE_S, FN_WERT_BELEUCHTUNG);
            AskArticlePosition(*this, AUFRUF_POS_NAKO_BEL_NIESCHE, a500.wert + nische, POS_KIND_0);
        } else {
            FeatureDelFeature(FN_BRAKVEL_BG_NAKO_BEL_NIESCHE_S);
        }
        const std::string boden = GetStringLocal(VAR_BRAKVEL_NAKO_BEL_BODEN_S, "");
        if (ct == CT_NAKO_SCHWEBEND)
            CClPolygonHelper::PPQuader11(this, VAR_BRAKVEL_NAKO_BEL_BODEN_S, QUADER_ZR_SEITEN_MASKE,
                                         false, PP_ZR_PICK_TYP, 0);
        if (!boden.empty()) {
            F_SS(FN_BRAKVEL_BG_NAKO_BEL_BODEN_S, FN_WERT_BELEUCHTUNG);
            AskArticlePosition(*this, AUFRUF_POS_NAKO_BEL_BODEN, a500.wert + boden, POS_KIND_0);
        } else {
            FeatureDelFeature(FN_BRAKVEL_BG_NAKO_BEL_BODEN_S);
        }

        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_BEIM_SOLO_BG_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER(kPlatzierung.name);
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        return brakvel_da::Platziert(
            brakvel_da::AlignTablePlatzierung(this, mode, m, kPlatzierung, __LINE__));
    }
    BRAKVEL_TRACE_CATCH(false)
}

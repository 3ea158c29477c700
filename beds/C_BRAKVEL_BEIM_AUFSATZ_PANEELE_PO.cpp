#include "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO.h"

#include "BrakvelCompanion.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cmath>

namespace {

constexpr char CLASS_NAME[] = "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO";

// The placement log of this file is on.
constexpr brakvel_da::AlignTableSetup PLACEMENT{"C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::SetAlignByDrop",
                                                ALIGN_ZR_MODUS_STANDARD, true};

// The construction type of a panel top standing on a console.
constexpr char CT_NAKO_PANEEL[] = "ct_nako_paneel";

// The console below is looked for this far down; its width may differ by the tolerance.
constexpr double KONSOLE_ABSTAND = 19.0;
constexpr double KONSOLE_BREITE_TOLERANZ = 50.0;
constexpr char RB_PANEEL_PASST_NICHT[] = "PaneePasstNichtAufKonsole";

// Articles are written with their first three characters.
constexpr long ARTIKEL_LAENGE = 3;

// Schemes of the article search: the values in Var1 and Var2, and whether an empty answer
// keeps the article (and asks for the message when Var1 is set).
enum class Field { Empty, Family515, Family527, Family548, Family549, Finish533 };
struct Scheme {
    const char* name;
    Field var1, var2;
    bool emptyKeepsArticle;
};
constexpr Scheme SCHEMATA[] = {
    {"515var1", Field::Family515, Field::Empty, false},
    {"527Var1", Field::Family527, Field::Empty, false},
    {"533Var2", Field::Empty, Field::Finish533, false},
    {"548Var1_549Var2", Field::Family548, Field::Family549, true},
};

} // namespace

// What one recompute of the panel reads once and hands from step to step.
struct C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::Recompute {
    std::string article; // the article; the article search replaces it
    brakvel_da::CompanionFinish carcass, finish515, finish527, finish548, finish549, finish533;
    long finish503Key = 0;
    std::string manufacturer, programme;
    double dx = 0.0, dy = 0.0, dz = 0.0;
    std::string ct;       // construction type
    std::string assembly; // the panel's own assembly
};

C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO;
    SetTypeText(CLASS_NAME);
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BEIM);
    AddKey(CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO);
}

// The finishes and keys before the base recompute; then the panel's assembly, the console-width
// check, the LED structure insert, the options, the light, the extra article and the article
// number.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        ReadFinishes(r);
        C_BRAKVEL_MASTERPO::Run();
        r.dx = GetDimX();
        r.dy = GetDimY();
        r.dz = GetDimZ();
        BuildAssembly(r);
        CheckConsoleWidth(r);
        BuildLedInsert(r);
        BuildOptions(r);
        BuildLight(r);
        BuildFurtherArticle(r);
        FindArticle(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// The finishes, their keys (unless the article's finish bits set them) and finish 503 following
// the carcass.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::ReadFinishes(Recompute& r) {
    using namespace brakvel_da;
    ClTools* tools = GetClTools();
    r.article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    r.carcass = ReadCompanionFinish(this, VI_KORPUS);
    r.finish515 = ReadCompanionFinish(this, VI_AUSF_515, true);
    r.finish527 = ReadCompanionFinish(this, VI_AUSF_527, true);
    r.finish548 = ReadCompanionFinish(this, VI_AUSF_548, true);
    r.finish549 = ReadCompanionFinish(this, VI_AUSF_549, true);
    r.finish503Key = FinishIndex(this, VI_AUSF_503);
    r.finish533 = ReadCompanionFinish(this, VI_AUSF_533);
    r.manufacturer = tools->GetManufacturerFromLo(this, 0);
    r.programme = tools->GetProgrammFromLo(this);
    if (!SetArticleKeysViaFinishBits(this, r.manufacturer, r.programme))
        for (long k : {r.carcass.key, r.finish515.key, r.finish527.key, r.finish548.key,
                       r.finish549.key, r.finish533.key})
            if (k > 0)
                AddKey(k);
    WriteFinish(this, r.finish503Key, r.carcass.value);
}

// The panel's own assembly: its AP entry by article, else the article itself.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::BuildAssembly(Recompute& r) {
    using namespace brakvel_da;
    CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, r.dx, r.dy, r.dz,
                                 CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO, QUADER_ZR_SEITEN_MASKE,
                                 false, PP_ZR_PICK_TYP, 0);
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.assembly = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    const std::string fromAp = GetZrInfoCenter()->ApTableGetInfoValue(
        r.manufacturer, r.programme, r.assembly, "", FN_BRAKVEL_BEIM_PO_BG_S, "", AP_ZR_WERT_SPALTE,
        0, nullptr, "", -1);
    if (!fromAp.empty())
        r.assembly = fromAp;
    AskAssemblyCall(*this, AUFRUF_BG_STANDARD, r.assembly);
}

// The panel must be about as wide as the console it stands on.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::CheckConsoleWidth(const Recompute& r) {
    using namespace brakvel_da;
    if (GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_BEIM_PANEEL_AUFSATZ_DX_ZU_KONSOLE_PRUEFEN_S, "", r.assembly, "",
            true) != SCHALTER_JA)
        return;
    FilterPlanningObjects();
    const CPO_ZR* below =
        FirstHit(this, r.dx * 0.5, r.dy * 0.5, 0.0, 0.0, 0.0, -1.0, KONSOLE_ABSTAND);
    if (below && !CZrMath3D::Equal(below->GetDimX(), r.dx, KONSOLE_BREITE_TOLERANZ))
        RedBoxAddEntry(RB_PANEEL_PASST_NICHT);
}

// The article number from the programme table by the class's scheme, cut to its first three
// characters; ZOQP needs an article from the table for every panel.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::FindArticle(Recompute& r) {
    using namespace brakvel_da;
    const std::string scheme = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "", SEL_PROGSCHALTER, CLASS_NAME, true);
    auto value = [&](Field f) -> std::string {
        switch (f) {
        case Field::Family515:
            return r.finish515.family;
        case Field::Family527:
            return r.finish527.family;
        case Field::Family548:
            return r.finish548.family;
        case Field::Family549:
            return r.finish549.family;
        case Field::Finish533:
            return r.finish533.value;
        case Field::Empty:
            break;
        }
        return {};
    };
    const long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    std::string found;
    for (const Scheme& s : SCHEMATA) {
        if (scheme != s.name)
            continue;
        found = GetArtikelTools()->GetArtikelNrFromProgTable(
            r.manufacturer, r.programme, r.dx, r.dy, r.dz, CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO,
            value(s.var1), value(s.var2), "", "", "", typeGroup, "", nullptr, "", "", "", "", "");
        if (!s.emptyKeepsArticle || !found.empty())
            r.article = found;
        else if (!GetStringGlobal(VAR_ZR_VAR1_S, "", 0).empty())
            RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
    }
    if (r.programme == PROG_ZOQP && found.empty()) {
        RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
        r.article.clear();
    }
    if (static_cast<long>(r.article.size()) > ARTIKEL_LAENGE)
        r.article = ZRSubstr(r.article, 0, ARTIKEL_LAENGE, "");
    AddString(VAR_ZR_ERP_ARTIKELNR_S, r.carcass.value + r.article, true);
}

// A extra panel article takes the slots of option 1.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::BuildFurtherArticle(const Recompute& r) {
    using namespace brakvel_da;
    const std::string extra = GetStringLocal(VAR_BRAKVEL_PANEEL_ARTIKEL_S, "");
    AddKey(VAR_BRAKVEL_PANEEL_ARTIKEL_S);
    if (!extra.empty()) {
        AskAssemblyCall(*this, AUFRUF_BG_PANEEL_OPTION_1, extra);
        AskArticlePosition(*this, AUFRUF_POS_PANEEL_OPTION_1, r.carcass.value + extra, POS_KIND_0);
    }
}

// The align table's placement; placed at the drop point, onto the console it hit.
bool C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER(PLACEMENT.name);
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        using namespace brakvel_da;
        const AlignTableResult e = PlaceByAlignTable(this, mode, m, PLACEMENT, __LINE__);
        if (e != AlignTableResult::Master)
            return IsPlaced(e);
        // Placed at the drop point: where the programme allows it, onto the console it hit.
        const std::string prog = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        if (GetZrInfoCenter()->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_ANDERE_PLATZIERUNG_VON_PANEEL_L, 0L, prog, "", true) != 0) {
            CPO_ZR* console = GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(this);
            if (console && console->GetClassId() == CLASSID_BRAKVEL_BEIM_SOLO_BG_PO)
                PlaceOnConsole(console, m);
        }
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}

void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::BuildLedInsert(const Recompute& r) {
    using namespace brakvel_da;
    const std::string led = GetStringLocal(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "");
    CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, r.dx, r.dy, r.dz,
                                 VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, QUADER_ZR_SEITEN_MASKE, false,
                                 PP_ZR_PICK_TYP, 0);
    if (!led.empty()) {
        F_SS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, FN_WERT_LED);
        AskArticlePosition(*this, AUFRUF_POS_PANEEL_STRUKTUREINLAGE_LED, r.carcass.value + led,
                           POS_KIND_0);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S);
    }
}

// Panel options: each option value names the size table of its article.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::BuildOptions(const Recompute& r) {
    using namespace brakvel_da;
    auto option = [&](const std::string& value, ChildSlot call, ChildSlot position) {
        const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, value, r.dx, r.dz);
        AskAssemblyCall(*this, call, value);
        AskArticlePosition(*this, position, r.carcass.value + article, POS_KIND_0);
    };
    const std::string o1 = GetStringLocal(VAR_BRAKVEL_PANEEL_OPTION_1_S, "");
    const std::string o2 = GetStringLocal(VAR_BRAKVEL_PANEEL_OPTION_2_S, "");
    AddKey(VAR_BRAKVEL_PANEEL_OPTION_1_S);
    AddKey(VAR_BRAKVEL_PANEEL_OPTION_2_S);
    if (!o1.empty())
        option(o1, AUFRUF_BG_PANEEL_OPTION_1, AUFRUF_POS_PANEEL_OPTION_1);
    if (!o2.empty())
        option(o2, AUFRUF_BG_PANEEL_OPTION_2, AUFRUF_POS_PANEEL_OPTION_2);
}

// The panel light, offered on a panel standing on a console.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::BuildLight(const Recompute& r) {
    using namespace brakvel_da;
    const std::string light = GetStringLocal(VAR_BRAKVEL_PANEEL_BEL_S, "");
    if (r.ct == CT_NAKO_PANEEL)
        CClPolygonHelper::PPQuader11(this, VAR_BRAKVEL_PANEEL_BEL_S, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);
    if (!light.empty()) {
        F_SS(FN_BRAKVEL_BG_PANEEL_BEL_S, FN_WERT_BELEUCHTUNG);
        AskArticlePosition(*this, AUFRUF_POS_PANEEL_BEL, r.carcass.value + light, POS_KIND_0);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_PANEEL_BEL_S);
    }
}

// On the console the panel's back-left corner stands on the console's back-left top corner;
// beside it, its back stands flush with the console's back on the floor, left or right as the
// user picked. The panel takes the console's rotation, so its own width and depth are measured
// along the console's axes: the drop point's axes may be turned against them.
void C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO::PlaceOnConsole(CPO_ZR* console, double m[4][4]) {
    const std::string prog = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    const std::string consoleCt = console->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    const long onTop = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_PANEEL_AUF_NAKO_MOEGLICH_L, 0L, consoleCt, prog, true);

    // The drop matrix turned like the console, about the drop point.
    double consoleMatrix[4][4], r[4][4], t[4][4], turnedDrop[4][4];
    console->GetMatrixWorld(consoleMatrix);
    CZrMath3D::MatRotZ(r,
                       std::atan2(consoleMatrix[1][0], consoleMatrix[0][0]) * CZrMath3D::Rad2Deg);
    CZrMath3D::MatTranslation(t, m[0][3], m[1][3], m[2][3]);
    CZrMath3D::MatMul(t, r, turnedDrop);

    double q[3];
    if (onTop != 0) {
        CZrMath3D::MatMulPunktInverse(turnedDrop, console->GetP8w(), q, true);
        q[1] -= GetDimY();
    } else {
        double pick[3] = {0.0, 0.0, 0.0};
        if (CZrMc* mc = GetZrMc())
            CZrMath3D::PCopy(pick, mc->PickGetPickPointLocal());
        if (pick[0] < console->GetDimX() * 0.5) {
            CZrMath3D::MatMulPunktInverse(turnedDrop, console->GetP4w(), q, true);
            q[1] -= GetDimY();
            q[0] -= GetDimX();
        } else {
            CZrMath3D::MatMulPunktInverse(turnedDrop, console->GetP3w(), q, true);
            q[1] -= GetDimY();
        }
    }
    double position[3];
    CZrMath3D::MatMulPunkt(turnedDrop, q, position);
    SetRotZ(console->GetRotZ());
    SetPos(position);
    HSRun(0);
}

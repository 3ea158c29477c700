#include "C_BRAKVEL_BETT_BB_PO.h"

#include "BrakvelBedRules.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelClassIds.h"
#include "BrakvelHostIds.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include <algorithm>
#include <cctype>

using namespace brakvel_da;
using namespace brakvel_da::beds;

namespace {
// A head part that saves space has no room for upholstery.
constexpr char KOPFTEIL_RAUMSPAR[] = "bb_kopfteil_raumspar";

// The plan view's total-depth text: line style, fallback language, text key, kind, layout.
constexpr char LINIENSTIL_TEXT[] = "CONTINUOUS03";
constexpr char SPRACHE_STANDARD[] = "de";
constexpr char TXT_GESAMTTIEFE[] = "txt_Gesamttiefe";
constexpr long TEXT_ART = 8;
constexpr long TEXT_AUSRICHTUNG = 2;
constexpr double TEXT_HOEHE = 3.0;
constexpr double TEXT_ABSTAND_VORNE = 175.0; // the text stands this far in front of the bed
constexpr double MM_JE_CM = 10.0;

// The bed's drop: the bed align mode, its log lines always written in its own wording, no
// progress marker in its frame.
constexpr AlignTableSetup PLACEMENT{"C_BRAKVEL_BETT_BB_PO::SetAlignByDrop", ALIGN_ZR_MODUS_BB_BETT,
                                    true, AlignTableWording::BbBed, false};

// The language code as the manufacturer directory's texts are keyed: lower case.
std::string ToLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

C_BRAKVEL_BETT_BB_PO::C_BRAKVEL_BETT_BB_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_BB_PO;
    SetTypeText("C_BRAKVEL_BETT_BB_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
    AddKey(CLASSID_BRAKVEL_BETT_BB_PO);
}

// The modular bed's parts in the BB order: frame and options first, then the box with the side
// height from the AP table (lower over a low box), upholstery and the head, side and foot parts.
void C_BRAKVEL_BETT_BB_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_BB_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        ModularBed v;
        BeginModularBed(*this, v);
        const long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        const double width = GetDimX();

        if (!BuildModularBedFrame(*this, v))
            return;

        if (!BuildModularBedOptions(*this, v))
            return;

        FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
        if (width > BREITE_DOPPELBETT)
            PickWholeBox(*this, VAR_BRAKVEL_BETTKASTEN_S);

        const double sideHeight = GetZrInfoCenter()->ApTableGetInfoValue(
            v.manufacturer, v.programme, Zr2String(typeGroup), "", VAR_BRAKVEL_BETTSEITE_HOEHE_D,
            0.0, AP_ZR_WERT_SPALTE, 1, this, -1, -1);
        if (!v.box.empty()) {
            SetPlinthOffset(*this, v.ct, v.box);
            const std::string name = ModularBedBoxName(*this, v);
            if (v.sideEdge <= BETTSEITE_OK_HOCH)
                AddDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D, sideHeight - BB_BETTSEITE_BETTKASTEN_ABZUG,
                          true);
            const std::string article = BoxArticle(*this, name, width);
            if (!BuildBoxChildren(*this, v.box, article, v.carcassFinish, std::nullopt))
                return;
        } else {
            AddDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D, sideHeight, true);
        }

        if (v.head != KOPFTEIL_RAUMSPAR)
            PickWholeBox(*this, VAR_BRAKVEL_BETT_POLSTER_S);
        const std::string head = BuildHeadUpholstery(*this, v);

        BuildHeadSidesAndFoot(*this, v, head);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

long C_BRAKVEL_BETT_BB_PO::EvaluateData4Print(CZrExportViewData& view, double m[4][4]) {
    CZrMc* mc = GetZrMc();
    const double depth = GetDimY();
    CPO_ZR* behind = nullptr;
    if (mc) {
        // Is there anything behind the bed within its depth, seen from its middle?
        mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0);
        const double start[3] = {0.0, depth / 2, GetDimZ() / 2};
        const double dir[3] = {0.0, 1.0, 0.0};
        double hit[3] = {0.0, 0.0, 0.0};
        double len = depth;
        behind = mc->TouchInfoGetIntersectionLineWithPoly(this, start, dir, hit, len, 1, "");
    }
    const std::string head = F_GS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "", 0, false, false);
    const double total = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_BB_BETT_STELLTIEFE_GESAMT_D, 0.0, head, Zr2String(depth, 0), true);

    if (view.m_lViewType == VIEW_GRUNDRISS && behind) {
        const long style = mc->LineStyleGetLineStyleByName(LINIENSTIL_TEXT, NAME_ZR_GLOBAL);
        const std::string number = Zr2String(total / MM_JE_CM, 0);
        CPO_ZR* scene = mc->PointerGetScenePointer();
        const std::string language =
            ToLower(scene ? scene->GetStringLocal(VAR_ZR_SPRACHE_S, SPRACHE_STANDARD)
                          : std::string(SPRACHE_STANDARD));
        const std::string label = GetZrInfoCenter()->GetTextFromManufacturerDirectory(
            language, TXT_GESAMTTIEFE, std::string(brakvel) + SECTION_GLOBAL_SUFFIX, brakvel);
        const std::string text = label + " " + number + "cm";

        CZrPoint a = GetP1();
        a.v[0] += GetP2().v[0] / 2;
        a.v[1] -= TEXT_ABSTAND_VORNE;
        CZrPoint b = a;
        b.v[0] += 1.0;
        CZrPoint c = a;
        c.v[1] += 1.0;
        double own[4][4];
        GetMatrixWorld(own);
        if (CGraphicText* t = view.m_Graphic.AddText(own, a, b, c, text, TEXT_ART, style)) {
            t->m_lAlign = TEXT_AUSRICHTUNG;
            t->m_dHeight = TEXT_HOEHE;
        }
    }
    return CPO_CL::EvaluateData4Print(view, m);
}

bool C_BRAKVEL_BETT_BB_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}

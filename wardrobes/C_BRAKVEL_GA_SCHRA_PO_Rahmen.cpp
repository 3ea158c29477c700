// The hinged-door wardrobe's light, glass tops, passe-partout frame or cornice, side stiles,
// the property boxes the user clicks for them, and the outline polyline.
#include "BrakvelPickBox.h"
#include "C_BRAKVEL_GA_SCHRA_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelKeys.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Range table of the glass tops: this prefix followed by the finish value of 511.
constexpr char GLASS_TOP_TABLE[] = "glasauflage_";
// Frame and cornice types.
constexpr std::string_view DOOR_FRAMES[] = {"pprahmen_dt", "pprahmen_dt_led", "pprahmen_dt_65",
                                            "pprahmen_dt_65_led"};
constexpr std::string_view LED_FRAMES[] = {"pprahmen_dt_led", "pprahmen_led", "pprahmen_dt_65_led",
                                           "pprahmen32_led"};
} // namespace

void C_BRAKVEL_GA_SCHRA_PO::BuildLight() {
    CZrMc* mc = GetZrMc();
    CPO_ZR* light =
        mc ? mc->CreateOrGetChildLO(AUFRUF_BELEUCHTUNG.main, AUFRUF_BELEUCHTUNG.index, this,
                                    CLASSID_BRAKVEL_CL_BELEUCHTUNG, brakvel, nullptr)
           : nullptr;
    if (light) {
        light->SetDim(GetDimX(), GetDimY(), GetDimZ());
        light->SetPos(0.0, 0.0, 0.0);
        light->SetRot(0.0, 0.0, 0.0);
    }
}

void C_BRAKVEL_GA_SCHRA_PO::BuildGlassTops(const Recompute& r) {
    const double width = GetDimX();
    const double depth = GetDimY();
    const double height = GetDimZ();
    // A glass top is offered on a half whose side is not shared with a neighbour.
    if (GetStringGlobal(VAR_BRAKVEL_SEITE_LI_S, "", 0) == SEITE_LI)
        PickBoxAlongWidth(*this, 0.0, width / 2, VAR_BRAKVEL_GLASAUFLAGE_LI_S);
    if (GetStringGlobal(VAR_BRAKVEL_SEITE_RE_S, "", 0) == SEITE_RE)
        PickBoxAlongWidth(*this, width / 2, width / 2, VAR_BRAKVEL_GLASAUFLAGE_RE_S);

    // A glass top already chosen is built whatever the side kind has become.
    auto build = [&](const std::string& chosen, const ChildSlot& call, const ChildSlot& pos) {
        if (chosen.empty())
            return;
        AskAssemblyCall(*this, call, width, depth, height, chosen);
        const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, GLASS_TOP_TABLE + r.glassTopFinish,
            TABELLE_EINZELWERT, height);
        AskArticlePosition(*this, pos, width, depth, height, r.articleInputs.carcass + article);
    };
    build(r.glassLeft, AUFRUF_BG_AUFLAGE_LI, AUFRUF_POS_AUFLAGE_LI);
    build(r.glassRight, AUFRUF_BG_AUFLAGE_RE, AUFRUF_POS_AUFLAGE_RE);
}

// Frame or cornice, side stiles and the outline, over what the contacts beside the faces found.
void C_BRAKVEL_GA_SCHRA_PO::BuildFrameStilesAndOutline(Recompute& r) {
    ReadSideContacts(r);
    BuildFrame(r);
    BuildStiles(r);
    WriteOutline(r);
}

// The side thicknesses, and the contacts beside the faces moved out by the outer side (the
// filter is still the planning objects' from the neighbour rays). Both faces are asked with the
// same side code here.
void C_BRAKVEL_GA_SCHRA_PO::ReadSideContacts(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    r.outerSide = info->CtpTableGetInfoValue(this, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
    r.middleSide = info->CtpTableGetInfoValue(this, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    r.cabinetForm = F_GS(ZR_CFT, "", 0, false, false);
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    const double outer = r.outerSide;
    CZrPoint a = GetP4(), b = GetP8(), c = GetP1();
    a[0] -= outer;
    b[0] -= outer;
    c[0] -= outer;
    r.leftContacts =
        mc->TouchInfoGetRectangleInfo(this, a, b, c, TOUCH_ZR_SEITE_RECHTS, nullptr, "");
    a = GetP3();
    b = GetP7();
    c = GetP2();
    a[0] += outer;
    b[0] += outer;
    c[0] += outer;
    r.rightContacts =
        mc->TouchInfoGetRectangleInfo(this, a, b, c, TOUCH_ZR_SEITE_RECHTS, nullptr, "");
}

// Frame or cornice. A cornice made from the row's generated lines replaces the user's frame; a
// door frame needs free sides; an LED frame exists only for the widths the LED table covers.
void C_BRAKVEL_GA_SCHRA_PO::BuildFrame(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const double width = GetDimX();
    const double depth = GetDimY();
    const double height = GetDimZ();
    AddKey(VAR_BRAKVEL_PP_KRANZ_TYP_S);
    std::string type = r.genLines ? std::string() : GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");
    PickWholeBox(*this, VAR_BRAKVEL_PP_KRANZ_TYP_S);
    if (!type.empty() && IsOneOf(type, DOOR_FRAMES)) {
        if (r.leftHit)
            RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
        if (r.rightHit)
            RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
    }
    if (!r.frameKind.empty() && r.frameKind != PP_KRANZ_OHNE)
        type = r.frameKind;
    if (type.empty())
        return;
    if (r.cabinetForm == CFT_2)
        type += PP_SUFFIX_ECKE_BEGINN;
    std::string article = info->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                              type, width, height);
    const std::string article3 = info->DreiBereicheTableGetInfoValue(
        this, SUFFIX_DREI_BEREICHS_TABELLE, type + "_" + r.frameFinish, width, depth, height);
    if (!article3.empty())
        article = article3;
    bool build = true;
    if (IsOneOf(type, LED_FRAMES)) {
        const std::string leds = info->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_ANZAHL_LED, width, TABELLE_EINZELWERT);
        build = !leds.empty();
        if (!leds.empty())
            type += "_" + leds;
    }
    if (type == KRANZ_TYP_LED) {
        const std::string leds = info->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_KRANZLEISTE_ANZAHL_LED, width,
            TABELLE_EINZELWERT);
        if (!leds.empty())
            type += "_" + leds;
    }
    if (build) {
        AskAssemblyCall(*this, AUFRUF_BG_PP_KRANZ, width, depth, height, type);
        AskArticlePosition(*this, AUFRUF_POS_PP_KRANZ, width, depth, height,
                           r.articleInputs.carcass + article);
        r.frameOrStilesBuilt = true;
        r.frameBuilt = true;
    }
    if (!r.glassLeft.empty() || !r.glassRight.empty())
        RedBoxAddEntry(RB_NICHT_MIT_GLASAUFLAGE);
}

// Side stiles, offered where no frame was built; their extra article is offered with a frame
// or stiles.
void C_BRAKVEL_GA_SCHRA_PO::BuildStiles(Recompute& r) {
    const double width = GetDimX();
    const double depth = GetDimY();
    const double height = GetDimZ();
    if (!r.frameBuilt)
        PickWholeBox(*this, VAR_BRAKVEL_SEITENSTOLLEN_S);
    if (!r.stiles.empty()) {
        const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_STOLLEN, height, TABELLE_EINZELWERT);
        AskAssemblyCall(*this, AUFRUF_BG_SEITENSTOLLEN, width, depth, height, r.stiles);
        AskArticlePosition(*this, AUFRUF_POS_SEITENSTOLLEN, width, depth, height,
                           r.articleInputs.carcass + article);
        r.frameOrStilesBuilt = true;
    }
    if (r.frameOrStilesBuilt) {
        PickWholeBox(*this, VAR_BRAKVEL_STOLLEN_ZUSATZ_S);
        if (!r.stileExtra.empty())
            AskArticlePosition(*this, AUFRUF_POS_STOLLEN_ZUSATZ, width, depth, height,
                               r.articleInputs.carcass + r.stileExtra);
    }
}

// Outline: the wardrobe with the sides it carries, and its frame.
void C_BRAKVEL_GA_SCHRA_PO::WriteOutline(const Recompute& r) {
    const std::string& ct = r.articleInputs.constrType;
    const double outer = r.outerSide;
    const double middle = r.middleSide;
    CSearchLOList frames;
    frames.SearchKeyRecursivDown(CLASSID_BRAKVEL_CL_PPRAHMEN, this, false, false);
    const bool hasFrame = frames.GetLOCount() > 0;
    double left = 0.0;
    double right = outer;
    double top = 0.0;
    if (r.leftContacts == 0 && r.rightContacts == 0) {
        left = outer;
        right = outer;
        if (ct == CT_STS) {
            left = 0.0;
            right = 0.0;
        }
    } else if (r.leftContacts == 0 &&
               GetStringGlobal(VAR_ZR_GRUNDANBAU_S, "", 0) == GRUNDANBAU_GRUND) {
        left = outer;
        right = middle;
        if (ct == CT_STS_ECKE_RE) {
            left = 0.0;
            right = 0.0;
        }
    } else {
        left = 0.0;
        right = middle;
        if (ct == CT_STS_ECKE_LI)
            right = 0.0;
    }
    if ((r.leftContacts > 0 || r.rightContacts > 0) && r.cabinetForm == CFT_1)
        right = 0.0;
    const double stile = F_GD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 0.0, 0, false, false);
    if (stile > 0.0 && hasFrame) {
        left += stile;
        right += stile;
    }
    const double frameTop = F_GD(FN_BRAKVEL_PP_KRANZ_DZ_D, 0.0, 0, false, false);
    if (frameTop > 0.0 && hasFrame)
        top = frameTop;
    const double frameDepth = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, 0.0, SEL_PPRAHMEN, "", true);
    if (frameDepth > 0.0 && hasFrame)
        right = frameDepth;

    CPolyline& outline = GetOutlinePolyline();
    outline.Reset();
    const double from[3] = {-left, 0.0, 0.0};
    const double to[3] = {GetDimX() + right, GetDimY(), GetDimZ() + top};
    outline.AddVertex(from, 0.0, false, 0.0, nullptr);
    outline.AddVertex(to, 0.0, false, 0.0, nullptr);
}

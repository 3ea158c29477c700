// Catalogue values the shared wardrobe parts (light, passe-partout frame, handle, carcass parts)
// compare with: programme lists, frame and cornice kinds, lights, construction and cabinet-form
// types and the drawer-front code. The programme codes come from BrakvelProgrammeCodes.h; each
// value is defined once.
#pragma once

#include "BrakvelProgrammeCodes.h"
#include "BrakvelSchraCodes.h"

#include <string_view>

namespace brakvel_da {

// The programmes whose lights may stand wider than a single narrow wardrobe.
inline constexpr std::string_view PROGRAMME_LEUCHTE_EINZELN_ERLAUBT[] = {
    PROG_BOYX, PROG_BOY2, PROG_VIMT, PROG_VQ10, PROG_VQ20, PROG_VQ50, PROG_EW10, PROG_EW20,
    PROG_TROQ, PROG_KZ10, PROG_KZ20, PROG_RX10, PROG_RX20, PROG_EBUF, PROG_TJ10, PROG_TJ20};
// The programmes whose LED side-stile search parameter names the wardrobe's Var3 ...
inline constexpr std::string_view PROGRAMME_PP_LED_MIT_VAR3[] = {
    PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_KZ10, PROG_KZ20,
    PROG_HB10, PROG_HB20, PROG_RX10, PROG_RX20, PROG_TJ10, PROG_TJ20};
// ... and those whose parameter names its number of sliding doors.
inline constexpr std::string_view PROGRAMME_PP_LED_MIT_STS[] = {
    PROG_VQ30, PROG_EW30, PROG_KZ30, PROG_RX30, PROG_HB30, PROG_TJ30, PROG_PIWE};

// ---- Frame and cornice kinds (VAR_BRAKVEL_PP_KRANZ_TYP_S and the finishes 514, 546, 552).
inline constexpr char PPRAHMEN_DT[] = "pprahmen_dt";
inline constexpr char PPRAHMEN_DT_LED[] = "pprahmen_dt_led";
inline constexpr char PPRAHMEN_STS[] = "pprahmen_sts";
inline constexpr char PPRAHMEN_STS_LED[] = "pprahmen_sts_led";
// The frame kinds with side stiles beside the wardrobe.
inline constexpr std::string_view PP_RAHMEN_MIT_STOLLEN[] = {PPRAHMEN_DT, PPRAHMEN_DT_LED,
                                                             PPRAHMEN_STS, PPRAHMEN_STS_LED};
// The frame name whose cornice sizes a GY34 frame reads.
inline constexpr char PP_KRANZLEISTE_DT[] = "_kranzleiste_dt";
// The side-stile-only frame assembly.
inline constexpr char PP_TEIL_SEITENSTOLLEN[] = "_seitenstollen";
// LED side-stile choices (VAR_BRAKVEL_PP_LED_STOLLEN_S).
inline constexpr char PP_LED_STOLLEN[] = "led_stollen";
inline constexpr char PP_LED_STOLLEN_UM[] = "led_stollen_um"; // all round
// The suffix of the two-range table of LED side stiles by construction type.
inline constexpr char PP_LED_TABELLE_SUFFIX[] = "_pp_led";

// ---- Lights that need a frame or cornice to be fixed to.
inline constexpr std::string_view LEUCHTEN_NUR_MIT_PP_KRANZ[] = {"036", "173", "130"};

// ---- Construction types of the function wardrobes whose handles sit without a drawer front.
inline constexpr char CT_SCHRA_GA_2DT[] = "ct_schra_ga_2dt";
inline constexpr std::string_view CT_GRIFF_OHNE_SK[] = {CT_SCHRA_GA_1DT, CT_SCHRA_GA_2DT,
                                                        CT_SCHRA_GA_FT};
// The cabinet forms whose handles sit without a drawer front.
inline constexpr char CFT_6[] = "6";
inline constexpr std::string_view CFT_GRIFF_OHNE_SK[] = {CFT_6, CFT_1, CFT_2, CFT_2_BS};
// Drawer-front code of a front without drawer fronts.
inline constexpr char FRONT_SK_KEINE[] = "0Z";

// ---- Sliding-door counts that put the right stile of a frame flush.
inline constexpr std::string_view STS_ANZAHL_STOLLEN_RE_BUENDIG[] = {"3", "4"};

} // namespace brakvel_da

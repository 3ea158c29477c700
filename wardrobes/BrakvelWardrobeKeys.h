// Key names and catalogue texts only the wardrobes of this folder read or compare with: the
// hinged-door row, the generated cornice, the depth-offset and shelf elements, the wardrobe parts
// and the corner wardrobe. Names other families share come from plugin/BrakvelKeys.h and
// plugin/BrakvelCorniceCodes.h; each is defined once.
#pragma once

#include "BrakvelKeys.h"

// ---- Key names.
// Manufacturer keys of the per-object parameter table.
BRAKVEL_KEY_NAME(CTP_BRAKVEL_AUSF_PP_KRANZ_NICHT_ERLAUBT_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ECKSCHRANK_ABSCHLUSSEITEN_ERZEUGEN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ECKSCHRANK_GRIFF_SUFFIX_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_RE_PRUEFEN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_RE_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_GA_1DT_ANSCHLAG_WECHSEL_TG_ALTERNATIV_L);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_GRIFF_DEFAULT_POSZ_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_PP_ALTERNATIV_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_STOLLEN_DZ_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_NUR_MIT_PP_KRANZ_MOEGLICH_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_KRANZ_BELEUCHTUNG_OFFSET_PY_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_LED_BEL_SEITENSTOLLEN_ERLAUBT_JN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_LED_STOLLEN_BEL_NICHT_ERLAUBT_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_LED_STOLLEN_BEL_PQUADER_ERLAUBT_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_SCHRA_ANSCHLAGWECHSEL_ERLAUBT_L);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_BELEUCHTUNG_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S);
// Platform and assembly feature names.
BRAKVEL_KEY_NAME(FN_BG_ECKE_OFFSET_LI_D);
BRAKVEL_KEY_NAME(FN_BG_ECKE_OFFSET_RE_D);
// Manufacturer feature names (a few also name AP-table columns).
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_KEY_GRIFFFARBE_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_GA_SCHRA_PO_BG_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L);
BRAKVEL_KEY_NAME(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L);
BRAKVEL_KEY_NAME(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S);
// ---- Generated cornice: cornice types, range tables, assembly names, articles without a
// range-table entry, message keys and the dimension line style.
inline constexpr char KRANZ_TYP_PPT_LED[] = "ppt_led";
inline constexpr char KRANZ_TYP_PPT_LED_UM[] = "ppt_led_um";
inline constexpr char ZB_GEN_ANZAHL_LED[] = "gen_anzahl_led";
inline constexpr char ZB_GA_KRANZLEISTE[] = "ga_kranzleiste";
inline constexpr char ZB_GA_KRANZLEISTE_LED[] = "ga_kranzleiste_led";
inline constexpr char ZB_GA_PPT[] = "ga_ppt";
inline constexpr char ZB_GA_PPT_LED[] = "ga_ppt_led";
inline constexpr char ZB_GA_PPT_LED_UM[] = "ga_ppt_led_um";
inline constexpr char BG_GEN_PRAEFIX[] = "gen_";
inline constexpr char BG_GEN_KRANZLEISTE_LED_PRAEFIX[] = "gen_kranzleiste_led_";
inline constexpr char BG_GEN_PPT_LED_PRAEFIX[] = "gen_ppt_led_";
inline constexpr char BG_GEN_PPT_LED_UM[] = "gen_ppt_led_um";
inline constexpr char BG_KRANZ_BEL_EINE[] = "bel1";
inline constexpr char BG_KRANZ_BEL_ZWEI[] = "bel2";
inline constexpr char ARTNR_KRANZLEISTE_METER[] = "KR1";
inline constexpr char ARTNR_KRANZLEISTE_LED_METER[] = "KR2";
inline constexpr char RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR[] = "PPinDerBreiteNichtLieferbar";
inline constexpr char RB_FEHLER_IM_KRANZ[] = "FehlerImKranz";
inline constexpr char LINIENSTIL_CONTINUOUS01[] = "CONTINUOUS01";

// ---- Hinged-door element with depth offset and shelf element: programme codes, construction
// types, choices and switch values the catalogue stores as text.
// The door frame of the depth-offset element; it needs free sides.
inline constexpr char PP_RAHMEN_DT_TV[] = "pprahmen_dt_tv";
// The programme whose depth-offset elements swap the roles of their two colours.
inline constexpr char PROG_QUSM[] = "QUSM";
// Construction types: the depth-offset element's when it has none, and the shelf's that may not
// stand under a sloped ceiling.
inline constexpr char CT_SCHRA_TIEFENVERSATZ[] = "ct_schra_tiefenversatz";
inline constexpr char CT_REGAL[] = "ct_regal";
// Article scheme of the depth-offset element: colour 523 as Var1, colour 524 as Var2.
inline constexpr char ARTNR_SCHEMA_523VAR1_524VAR2[] = "523Var1_524Var2";

// ---- Wardrobe parts (light, passe-partout frame, handle, carcass parts): selectors, switch
// values and message keys.
inline constexpr char SEL_PP_KRANZ[] = "pp_kranz";
inline constexpr char SEL_SEITENSTOLLEN[] = "seitenstollen";
// LED side stiles are allowed only all round.
inline constexpr char SCHALTER_NUR_UM[] = "NUR_UM";
inline constexpr char RB_NUR_MIT_PP_UND_KRANZ[] = "NurMitPPUndKranz";
inline constexpr char RB_LEUCHTE_NICHT_EINZELN[] = "LeuchteNichtEinzeln";
inline constexpr char RB_NICHT_NEBENEINANDER[] = "NichtNebenEinander";
inline constexpr char RB_PPRAHMEN_NICHT_IN_AUSF_LIEFERBAR[] = "PPRahmenNichtInAusfuehrungLieferbar";
inline constexpr char RB_KEINE_HOEHENKUERZUNG_LED_PP[] = "KeineHoehenKuerzungBeiLedBelPP";

// ---- Corner wardrobe: selectors of its parameters, the names of its catalogue rules, the
// catalogue values it compares with, and its message and text keys.
inline constexpr char ECK_SEL_ECKSCHRANK[] = "Eckschrank";
inline constexpr char ECK_SEL_ARTNR_ALTERNATIV[] = "ArtikelNrAlternativ";
inline constexpr char ECK_SEL_KLASSE[] = "C_BRAKVEL_ECKSCHRANK_PO";
// Rules of the further-building check and of the end panels.
inline constexpr char ECK_REGEL_WEITERBAU[] = "weiterbau_lire_1";
inline constexpr char ECK_REGEL_ABSCHLUSSSEITEN[] = "abschlusseiten_lire_1";
// What may be built on at an end: hinged-door wardrobes only, or sliding-door wardrobes of two,
// of three to four, of two to four doors.
inline constexpr char ECK_WEITERBAU_DF[] = "DF";
inline constexpr char ECK_WEITERBAU_S2[] = "S2";
inline constexpr char ECK_WEITERBAU_S3_4[] = "S3-4";
inline constexpr char ECK_WEITERBAU_S2_4[] = "S2-4";
// Construction types and assemblies of the corner wardrobe and of its neighbours.
inline constexpr char ECK_CT_STS_2[] = "ct_schra_sts_2";
inline constexpr char ECK_BG_DTS[] = "eckschrank_dts";
inline constexpr char ECK_BG_STS[] = "eckschrank_sts";
inline constexpr char ECK_BG_STS_DTS[] = "eckschrank_sts_dts";
// End panels: "none" and the charged panels.
inline constexpr char ECK_ABSCHLUSS_KEINE[] = "keine";
inline constexpr char ECK_ABSCHLUSS_LI[] = "abschlusseite_eck_li";
inline constexpr char ECK_ABSCHLUSS_RE[] = "abschlusseite_eck_re";
// Finish values: a front of its own ("s").
inline constexpr char ECK_FRONT_EIGEN[] = "s";
// Frame of a cabinet form "2", which ends at the corner; the cornice strips of the corner.
inline constexpr char ECK_SUFFIX_ECKE_AUS[] = "_ecke_aus";
inline constexpr char ECK_KRANZLEISTE_ECKSCHRANK[] = "kranzleiste_eckschrank";
inline constexpr char ECK_KRANZLEISTE_ECKSCHRANK_LED[] = "kranzleiste_eckschrank_led";
// The recipes of the programme-table lookup.
inline constexpr char ECK_REZEPT_528VAR1_FAM[] = "528Var1_Fam";
inline constexpr char ECK_REZEPT_528VAR1[] = "528Var1";
inline constexpr char ECK_REZEPT_528VAR1_ANSCHLAG[] = "528_Var1_Anschlag";
inline constexpr char ECK_REZEPT_513VAR1_ANSCHLAG[] = "513Var1_Anschlag";
// Message keys of forbidden neighbours.
inline constexpr char RB_ECK_LINKS_STS_NICHT_MOEGLICH[] = "LinksSTSnichtMoeglich";
inline constexpr char RB_ECK_RECHTS_STS_NICHT_MOEGLICH[] = "RechtsSTSnichtMoeglich";
inline constexpr char RB_ECK_LI_NUR_MIT_S2[] = "LiNurMitS2";
inline constexpr char RB_ECK_LI_NUR_MIT_S3_4[] = "LiNurMitS3-4";
inline constexpr char RB_ECK_LIRE_DT_NICHT_MOEGLICH[] = "LinksUndRechtsDTnichtMoeglich";
inline constexpr char RB_ECK_LIRE_STS_NICHT_MOEGLICH[] = "LinksUndRechtsSTSnichtMoeglich";
// Directory texts (section "redbox") drawn at a free end: what may be built on there.
inline constexpr char TXT_ECK_LI_STS_200[] = "li_STS_200";
inline constexpr char TXT_ECK_LI_STS_250[] = "li_STS_250";
inline constexpr char TXT_ECK_RE_STS_150_400[] = "re_STS_150_400";

// Catalogue values of the sliding-door wardrobe and its parts: assembly names, construction types,
// catalogue values the rules compare with, and the message keys they post. Values the family
// shares come from BrakvelModularCodes.h; each value is defined once.
#pragma once

#include "BrakvelModularCodes.h"

namespace brakvel_da {

// ---- Construction types.
inline constexpr char CT_SCHRA_STS_SYS[] = "ct_schra_sts_sys"; // system carcass, one assembly

// ---- Cabinet form of an end cabinet (feature ZR_CFT).
inline constexpr char CFT_ABSCHLUSS[] = "6";

// ---- Assemblies of the side panels; the side panel's own part name of the left one.
inline constexpr char BG_STS_SEITE_LI[] = "sts_seite_li";
inline constexpr char BG_STS_SEITE_RE[] = "sts_seite_re";
inline constexpr char TEIL_STS_SEITE_LI[] = "_sts_seite_li";

// ---- Class name, the second selector of the article-search switch.
inline constexpr char SEL_KLASSE_MSCHRANK_STS_PO[] = "C_BRAKVEL_MSCHRANK_STS_PO";

// ---- Front rules.
inline constexpr char PRAEFIX_0QUER[] = "0quer";
inline constexpr char AUSF_FGWEISS[] = "fgweiss";
inline constexpr char VAR5_NUR_GLAS[] = "nurGlas";
inline constexpr char FAMILIE_DEKOR[] = "dekor";
inline constexpr char KOMBI_NUR_IN_WEISS[] = "nur_in_weiss";
inline constexpr char SEL_KON_DETAIL[] = "KonDetail";
inline constexpr char SEL_AUSF_FRONT_ABSETZUNG[] = "AusfFrontAbsetzung";
inline constexpr char STS_SEITEN_KENNUNG[] = "STS";
inline constexpr char STS_SEITEN_KENNUNG_3_4[] = "STS3_4";

// ---- Messages.
inline constexpr char RB_NICHT_IN_DEKOR_LIEFERBAR[] = "NichtInDekorLieferbar";
inline constexpr char RB_NICHT_MIT_ABSCHLUSSSCHRANK[] =
    "NichtInVerbindungMitAbschlussSchrankStellbar";
inline constexpr char RB_REGALELEMENT_NICHT_MIT_SCHWEBER[] = "RegalelementNichtMitSchweber";
inline constexpr char RB_NICHT_MIT_ECKSCHRANK[] = "NichtInVerbindungMitEckschrankStellbar";
inline constexpr char RB_SCHWEBER_AN_ECKSCHRANK[] = "SchweberAnEckschrankNichtPlanbar";
inline constexpr char RB_ECKSCHRANK_NUR_AUS_PROG[] = "EckSchrankNurAusProg_";
inline constexpr char RB_KEIN_WEITERBAU_MIT_STS[] = "KeinWeiterbauMitSTS";
inline constexpr char RB_INNENSPIEGEL_NICHT_MOEGLICH[] = "InnenSpiegelNichtMoeglich";
inline constexpr char RB_REDBOX[] = "redbox";

} // namespace brakvel_da

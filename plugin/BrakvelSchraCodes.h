// Catalogue values the hinged-door wardrobes compare with: programme lists, construction types,
// cabinet-form types, side kinds and basic/add-on markers. The programme codes come from
// BrakvelProgrammeCodes.h. Each is defined once here; code compares through these names and never
// retypes the text.
#pragma once

#include "BrakvelProgrammeCodes.h"
#include "BrakvelText.h"

#include <string>
#include <string_view>

namespace brakvel_da {

// The eleven programmes of the modular range: their wardrobes stand in rows with the modular
// hinged-door wardrobes, take the cornice type from its finish, follow the neighbour rules of
// the cornice lines and take the row-placement kind from its default.
inline constexpr std::string_view PROGRAMME_MIT_MSCHRANK[] = {
    PROG_VQ10, PROG_VQ20, PROG_TJ10, PROG_TJ20, PROG_VQ50, PROG_RX10,
    PROG_RX20, PROG_KZ10, PROG_KZ20, PROG_EW10, PROG_EW20};
// The programmes whose single-door wardrobes change their hinge, and whose roof-cut wardrobes
// take the roof codes "D51" to "D54".
inline constexpr std::string_view PROGRAMME_EINZELTUER[] = {PROG_VQ10, PROG_TJ10, PROG_RX10,
                                                            PROG_KZ10, PROG_EW10};
// The programmes whose wardrobes register a cornice generated line.
inline constexpr std::string_view PROGRAMME_GENKRANZ[] = {
    PROG_BOY2, PROG_GARV, PROG_VQ10, PROG_VQ20, PROG_VQ50, PROG_TJ10, PROG_TJ20,
    PROG_RX10, PROG_RX20, PROG_EW10, PROG_EW20, PROG_KZ10, PROG_KZ20};
// The programmes whose article-number translation table applies.
inline constexpr std::string_view PROGRAMME_ARTNR_UEBERSETZEN[] = {PROG_TJ10, PROG_TJ20};

// ---- Construction types (feature FN_ZR_PLANTYPE_CONSTR_TYPE_S).
inline constexpr char CT_SCHRA_ECKE[] = "ct_schra_ecke";       // corner wardrobe
inline constexpr char CT_SCHRA_FUNK[] = "ct_schra_funk";       // function wardrobe
inline constexpr char CT_SCHRA_DT[] = "ct_schra_dt";           // modular hinged-door wardrobe
inline constexpr char CT_SCHRA_DT_ROOF[] = "ct_schra_dt_roof"; // made for a sloped ceiling
inline constexpr char CT_SCHRA_GP[] = "ct_schra_gp";
inline constexpr char CT_SCHRA_REGAL[] = "ct_schra_regal";
inline constexpr char CT_SCHRA_1DT[] = "ct_schra_1dt";
inline constexpr char CT_SCHRA_GA_1DT[] = "ct_schra_ga_1dt";
inline constexpr char CT_SCHRA_GA_FT[] = "ct_schra_ga_ft";
inline constexpr char CT_STS[] = "ct_sts";
inline constexpr char CT_STS_ECKE_LI[] = "ct_sts_ecke_li";
inline constexpr char CT_STS_ECKE_RE[] = "ct_sts_ecke_re";

// ---- Cabinet-form types (feature ZR_CFT).
inline constexpr char CFT_1[] = "1";
inline constexpr char CFT_2[] = "2";
inline constexpr char CFT_2_BS[] = "2_BS";

// ---- Side kinds of a row wardrobe and the basic/add-on markers.
inline constexpr char SEITE_LI[] = "seite_li";
inline constexpr char SEITE_RE[] = "seite_re";
inline constexpr char SEITE_MI[] = "seite_mi"; // shared with the neighbour
inline constexpr char GRUNDANBAU_GRUND[] = "G";
inline constexpr char GRUNDANBAU_ANBAU[] = "A";

// ---- Hinge codes.
inline constexpr char ANSCHLAG_LINKS[] = "L";
inline constexpr char ANSCHLAG_RECHTS[] = "R";

// ---- Message keys of the wardrobe row.
inline constexpr char RB_HOEHENUNTERSCHIED_LINKS[] = "GrundAnbauHoehenUnterschiedLinks";
inline constexpr char RB_HOEHENUNTERSCHIED_RECHTS[] = "GrundAnbauHoehenUnterschiedRechts";
inline constexpr char RB_PASSEPARTOUT_NICHT_MOEGLICH[] = "PassepartoutNichtMoeglich";
inline constexpr char RB_NICHT_MIT_GLASAUFLAGE[] = "NichtInVerbindungMitGlasAuflage";
inline constexpr char RB_NICHT_IN_FRONTKOMBI_LIEFERBAR[] = "NichtInFrontAusfuehrungsKombiLieferbar";

} // namespace brakvel_da

// Catalogue values that several classes of the modular and sliding-door wardrobes compare with or
// build names from: the variant values both wardrobes and the fronts read, and what the carcass
// module, the interior light and the sloped-ceiling special production use (construction types,
// hinge codes, assembly name parts, range tables and message keys). Values the hinged-door
// wardrobes share come from plugin/BrakvelSchraCodes.h; each value is defined once.
#pragma once

#include "BrakvelSchraCodes.h"

#include <string_view>

namespace brakvel_da {

// ---- Programmes only this family names (the shared ones are in BrakvelProgrammeCodes.h).
inline constexpr char PROG_7748[] = "7748";
inline constexpr char PROG_GOFT[] = "GOFT";

// ---- Construction types.
inline constexpr char CT_SCHRA_STS[] = "ct_schra_sts"; // sliding-door module

// ---- Variant values both wardrobes and their fronts read.
// The wardrobe's Var3 of a sliding front of finish 537.
inline constexpr char VAR3_DT_STS_537[] = "dt_sts_537";
inline constexpr char VAR4_ROOF[] = "roof"; // a wardrobe made for the roof
// The Var1 and finish value of a front without a finish of its own.
inline constexpr char AUSF_OHNE_AUSFUEHRUNG[] = "ohne_Ausfuehrung";
// The selector of the corner-wardrobe checks in the parameter table.
inline constexpr char SEL_ECKSCHRANK[] = "eckschrank";

// ---- Carcass assemblies of a module: the last (or only) module's, the side carcass of the
// others, their sloped-ceiling forms and the prefix of a sliding-door module's.
inline constexpr char BG_KORPUS[] = "korpus";
inline constexpr char BG_KORPUS_MS_RE[] = "korpus_ms_re";
inline constexpr char BG_KORPUS_ROOF[] = "korpus_roof";
inline constexpr char BG_KORPUS_ROOF_MS_RE[] = "korpus_roof_ms_re";
inline constexpr char BG_PRAEFIX_STS[] = "sts_";
// Hinge codes of two-part fronts, whose carcasses are built per width.
inline constexpr std::string_view ANSCHLAG_KORPUS_JE_BREITE[] = {"D_R", "D_D", "GL_R", "GL_GR"};

// ---- Front assemblies by hinge code; any other code keeps the plain double door.
inline constexpr char ANSCHLAG_DOPPELTUER[] = "D";
inline constexpr char FRONT_DT_LR[] = "DT_LR";
struct FrontByHinge {
    std::string_view hinge;
    std::string_view front;
};
inline constexpr FrontByHinge FRONT_NACH_ANSCHLAG[] = {{ANSCHLAG_DOPPELTUER, FRONT_DT_LR},
                                                       {"D_R", "DT_LR_DT_R"},
                                                       {"D_D", "DT_LR_DT_LR"},
                                                       {"D21", "DT21_LR"},
                                                       {ANSCHLAG_LINKS, "DT_L"},
                                                       {ANSCHLAG_RECHTS, "DT_R"},
                                                       {"GL", "GT_L"},
                                                       {"GR", "GT_R"},
                                                       {"GL_R", "GT_L_DT_R"},
                                                       {"GL_GR", "GT_L_GT_R"}};
// The range table that names a drawer-front part by count and height.
inline constexpr char TABELLE_ANZAHL_FRONT_SK[] = "anzahl_front_sk";

// ---- Message keys of the carcass module under a sloped ceiling.
inline constexpr char RB_MODUL_MUSS_IN_DACHSCHRAEGE[] = "ModulMussInDachschraege";
inline constexpr char RB_DACHSCHRAEGEN_MINDESTHOEHE[] = "DachschraegenMindesthoeheUnterschritten";

// ---- Interior light: the range table of the articles by width, and the light codes that are
// ordered under their own code.
inline constexpr char TABELLE_INNENBEL[] = "innenbel";
inline constexpr std::string_view INNENBEL_EIGENER_CODE[] = {"264", "106", "016", "006", "160"};

// ---- Sloped-ceiling special production of the modular wardrobe.
inline constexpr char ROOF_ZUSATZ[] = "_roof";
inline constexpr char ROOF_ZUSATZ_LI[] = "_li";
inline constexpr char ROOF_ZUSATZ_RE[] = "_re";
inline constexpr char RB_KOMPLETTE_ABSCHRAEGUNG[] = "kompletteAbschraegungHoeheKuerzung";
inline constexpr char RB_DACHSCHRAEGE_UNGUELTIG[] = "DachschraegeUngueltig";
inline constexpr char RB_OBERBODEN_ZU_KLEIN[] = "OberbodenZuKlein";
inline constexpr char RB_SCHRAEGE_ZU_KLEIN[] = "SchraegeZuKlein";
inline constexpr char RB_SCHRAEGE_ZU_GROSS[] = "SchreageZuGross"; // the catalogue's spelling
inline constexpr char RB_ROOF_AN_ROOF[] = "RoofAnRoof";

} // namespace brakvel_da

/*
 * Exposes the plugin's C entry points to the host: taking over the scene controller, creating
 * objects of the plugin's classes by class id, and deleting them again. CreateInstanceLO finds the
 * id in FACTORY through FindConstructor and calls the matching Construct<T>, which allocates with
 * nothrow new. The outcome is reported as one of three BRAKVEL_CREATE codes. SetZrMcPointer passes
 * the controller on to the platform's _SetZrMc and CPO_ZR::_SetZrMcIntern. Objects handed out by
 * CreateInstanceLO come back through DeleteInstanceLO, which frees them with the delete that
 * matches that new.
 */
#include "BrakvelEntry.h"

#include "BrakvelClassIds.h"
#include "C_BRAKVEL_START_PO.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "beds/C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO.h"
#include "beds/C_BRAKVEL_BEIM_CL_ABDECKPLATTE.h"
#include "beds/C_BRAKVEL_BEIM_HAENGEELEMENT_PO.h"
#include "beds/C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO.h"
#include "beds/C_BRAKVEL_BEIM_PLANUNGSLUECKE.h"
#include "beds/C_BRAKVEL_BEIM_PO.h"
#include "beds/C_BRAKVEL_BEIM_SOLO_BG_PO.h"
#include "beds/C_BRAKVEL_BEIM_SOLO_PO.h"
#include "beds/C_BRAKVEL_BETT_BB_PO.h"
#include "beds/C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN.h"
#include "beds/C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE.h"
#include "beds/C_BRAKVEL_BETT_CL_BETTSEITE.h"
#include "beds/C_BRAKVEL_BETT_PO.h"
#include "beds/C_BRAKVEL_BETT_SOLO_BG_PO.h"
#include "beds/C_BRAKVEL_BETT_SOLO_PO.h"
#include "beds/C_BRAKVEL_CL_LATTENROST.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_FRONT.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_FRONT_STS.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_PO.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_STS_CL_SEITE.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_STS_PO.h"
#include "wardrobes/C_BRAKVEL_CL_BELEUCHTUNG.h"
#include "wardrobes/C_BRAKVEL_CL_GRIFF.h"
#include "wardrobes/C_BRAKVEL_CL_PPRAHMEN.h"
#include "wardrobes/C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO.h"
#include "wardrobes/C_BRAKVEL_ECKSCHRANK_PO.h"
#include "wardrobes/C_BRAKVEL_GA_SCHRA_PO.h"
#include "wardrobes/C_BRAKVEL_REGALELEMENT_PO.h"
#include "wardrobes/C_BRAKVEL_SCHRA_BG_GENKRANZ.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN.h"
#include "wardrobes/C_BRAKVEL_SCHRA_CL_KRANZ_BEL.h"
#include "wardrobes/C_BRAKVEL_SCHRA_GENKRANZ.h"

#include <iterator>
#include <new>

namespace {

// The controller the host handed over. Kept for the host's sake only: every use goes through
// the platform's GetZrMc().
CZrMc* g_zrMc = nullptr;

using Constructor = CPO_ZR* (*)();

// Allocation never throws; a throwing constructor releases its memory and the exception is
// handled by CreateInstanceLO.
template <class T> CPO_ZR* Construct() { return new (std::nothrow) T; }

// Pairs a class id with the function that builds an object of that class; the table is searched by
// id, not indexed.
struct FactoryEntry {
    long classId;
    Constructor construct;
};

// One concrete class per id, 8300102 to 8300149.
constexpr FactoryEntry FACTORY[] = {
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN, &Construct<C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN>},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN, &Construct<C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN>},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, &Construct<C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND>},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_FRONT_DT, &Construct<C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT>},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_LI, &Construct<C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI>},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_RE, &Construct<C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE>},
    {CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI, &Construct<C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI>},
    {CLASSID_BRAKVEL_MSCHRANK_PO, &Construct<C_BRAKVEL_MSCHRANK_PO>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, &Construct<C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_FRONT, &Construct<C_BRAKVEL_MSCHRANK_CL_FRONT>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG,
     &Construct<C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG>},
    {CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK,
     &Construct<C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK>},
    {CLASSID_BRAKVEL_BEIM_PO, &Construct<C_BRAKVEL_BEIM_PO>},
    {CLASSID_BRAKVEL_BETT_PO, &Construct<C_BRAKVEL_BETT_PO>},
    {CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO, &Construct<C_BRAKVEL_BEIM_HAENGEELEMENT_PO>},
    {CLASSID_BRAKVEL_BETT_BB_PO, &Construct<C_BRAKVEL_BETT_BB_PO>},
    {CLASSID_BRAKVEL_BETT_CL_BETTSEITE, &Construct<C_BRAKVEL_BETT_CL_BETTSEITE>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, &Construct<C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG,
     &Construct<C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL,
     &Construct<C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL>},
    {CLASSID_BRAKVEL_CL_PPRAHMEN, &Construct<C_BRAKVEL_CL_PPRAHMEN>},
    {CLASSID_BRAKVEL_MSCHRANK_STS_PO, &Construct<C_BRAKVEL_MSCHRANK_STS_PO>},
    {CLASSID_BRAKVEL_ECKSCHRANK_PO, &Construct<C_BRAKVEL_ECKSCHRANK_PO>},
    {CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO, &Construct<C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS, &Construct<C_BRAKVEL_MSCHRANK_CL_FRONT_STS>},
    {CLASSID_BRAKVEL_BETT_SOLO_PO, &Construct<C_BRAKVEL_BETT_SOLO_PO>},
    {CLASSID_BRAKVEL_BEIM_SOLO_PO, &Construct<C_BRAKVEL_BEIM_SOLO_PO>},
    {CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO, &Construct<C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO>},
    {CLASSID_BRAKVEL_GA_SCHRA_PO, &Construct<C_BRAKVEL_GA_SCHRA_PO>},
    {CLASSID_BRAKVEL_CL_BELEUCHTUNG, &Construct<C_BRAKVEL_CL_BELEUCHTUNG>},
    {CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, &Construct<C_BRAKVEL_MSCHRANK_STS_CL_SEITE>},
    {CLASSID_BRAKVEL_START_PO, &Construct<C_BRAKVEL_START_PO>},
    {CLASSID_BRAKVEL_BETT_SOLO_BG_PO, &Construct<C_BRAKVEL_BETT_SOLO_BG_PO>},
    {CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, &Construct<C_BRAKVEL_BEIM_SOLO_BG_PO>},
    {CLASSID_BRAKVEL_CL_LATTENROST, &Construct<C_BRAKVEL_CL_LATTENROST>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE,
     &Construct<C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE>},
    {CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1,
     &Construct<C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1>},
    {CLASSID_BRAKVEL_REGALELEMENT_PO, &Construct<C_BRAKVEL_REGALELEMENT_PO>},
    {CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO, &Construct<C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO>},
    {CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT,
     &Construct<C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT>},
    {CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN, &Construct<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN>},
    {CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE,
     &Construct<C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE>},
    {CLASSID_BRAKVEL_CL_GRIFF, &Construct<C_BRAKVEL_CL_GRIFF>},
    {CLASSID_BRAKVEL_SCHRA_GENKRANZ, &Construct<C_BRAKVEL_SCHRA_GENKRANZ>},
    {CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, &Construct<C_BRAKVEL_SCHRA_BG_GENKRANZ>},
    {CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE, &Construct<C_BRAKVEL_BEIM_CL_ABDECKPLATTE>},
    {CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE, &Construct<C_BRAKVEL_BEIM_PLANUNGSLUECKE>},
    {CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL, &Construct<C_BRAKVEL_SCHRA_CL_KRANZ_BEL>},
};

// Scans the table in order and returns the first entry with the id, so an id listed twice would
// always build the earlier class; an id absent from the table gives null.
Constructor FindConstructor(long classId) {
    for (const FactoryEntry& e : FACTORY)
        if (e.classId == classId)
            return e.construct;
    return nullptr;
}

} // namespace

extern "C" {

// Stores the controller and forwards it. A null controller still reaches _SetZrMc, but it is kept
// from CPO_ZR::_SetZrMcIntern, which from here only ever receives a non-null one.
void SetZrMcPointer(CZrMc* controller) {
    g_zrMc = controller;
    _SetZrMc(controller);
    if (controller)
        CPO_ZR::_SetZrMcIntern(controller);
}

// The second argument is ignored. An unknown id or a null out pointer returns
// BRAKVEL_CREATE_UNKNOWN_CLASS before anything is built, and *out is then left untouched.
long CreateInstanceLO(CPO_ZR** out, long /*second*/, long classId) {
    const Constructor construct = FindConstructor(classId);
    if (!construct || !out)
        return BRAKVEL_CREATE_UNKNOWN_CLASS;
    // Starts as null so that a throw before the assignment still leaves null to report.
    CPO_ZR* object = nullptr;
    // A failed allocation shows up as null from nothrow new, and a throwing constructor as an
    // exception; both end as a null object below.
    try {
        object = construct();
    } catch (...) {
        // The host must never see an exception; a failed constructor is a failed creation.
        object = nullptr;
    }
    *out = object;
    // Example: a known id whose construction yields an object returns BRAKVEL_CREATE_DONE with
    // *out set to it; the same id with allocation failing returns BRAKVEL_CREATE_FAILED with *out
    // null.
    return object ? BRAKVEL_CREATE_DONE : BRAKVEL_CREATE_FAILED;
}

// Frees an object made by CreateInstanceLO, matching the new in Construct. By the language rules,
// deleting null does nothing, and the object must not be used afterwards.
void DeleteInstanceLO(CPO_ZR* object) { delete object; }
}

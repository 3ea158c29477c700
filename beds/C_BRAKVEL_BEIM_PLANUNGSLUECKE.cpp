/*
 * Builds a planning gap between two consoles. Each run it clears the generated lines and either
 * registers the cover-plate line for its plate type or adds a red-box entry when that type cannot
 * span a gap. It then casts a short ray out of each side face near the top and adds a second entry
 * unless both hit a planning object. Drops are placed through the shared align table.
 */
#include "C_BRAKVEL_BEIM_PLANUNGSLUECKE.h"

#include "BrakvelCompanion.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelClassIds.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/ClGenTools.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace {

// The placement log of this file is on.
constexpr brakvel_da::AlignTableSetup PLACEMENT{"C_BRAKVEL_BEIM_PLANUNGSLUECKE::SetAlignByDrop",
                                                ALIGN_ZR_MODUS_STANDARD, true};

// Written as the GA type of every gap.
constexpr char GA_TYP_PLANUNGSLUECKE[] = "planungsluecke";
// Neighbours must touch the gap: rays 1 mm below its top, 1 mm long.
constexpr double NACHBAR_UNTER_OBERKANTE = 1.0;
// Ray length, so only a piece touching the face counts.
constexpr double NACHBAR_ABSTAND = 1.0;

constexpr char RB_ABDECKPLATTE_NUR_IN[] = "PLueckeAbdeckplatteNurIn";
constexpr char RB_ABDECKPLATTE_LI_RE[] = "PLueckeAbdeckPlatteLiRe";

} // namespace

C_BRAKVEL_BEIM_PLANUNGSLUECKE::C_BRAKVEL_BEIM_PLANUNGSLUECKE() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE;
    SetTypeText("C_BRAKVEL_BEIM_PLANUNGSLUECKE");
    AddKey(CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE);
}

void C_BRAKVEL_BEIM_PLANUNGSLUECKE::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_PLANUNGSLUECKE::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        using namespace brakvel_da;
        C_BRAKVEL_MASTERPO::Run();
        // Part of the cover-plate line key together with the plate type.
        const std::string prog = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        AddString(VAR_ZR_GA_TYP_S, GA_TYP_PLANUNGSLUECKE, true);

        // Cleared first, so a changed plate type leaves no earlier line behind.
        GetGenLines().Reset();
        const CompanionFinish plateType = ReadCompanionFinish(this, VI_AUSF_553);
        CClPolygonHelper::PPQuader11(this, PP_BRAKVEL_OBJEKT_VAR, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);
        // Plate types that cannot span a gap.
        if (plateType.value == ABDECKPLATTE_OHNE || plateType.value == ABDECKPLATTE_GLAS ||
            plateType.value == ABDECKPLATTE_HOLZ_MIT_LED)
            RedBoxAddEntry(RB_ABDECKPLATTE_NUR_IN);
        else
            ClGenTools::AddGenlineByKey(this, CoverPlateLineKey(prog, plateType.value), "");

        // A gap stands between two pieces, whatever its plate.
        const double z = GetDimZ() - NACHBAR_UNTER_OBERKANTE, y = GetDimY() * 0.5;
        // Example: a gap 600 wide, 500 deep, 800 high casts its rays at y 250, z 799, leftwards
        // from x 0 and rightwards from x 600, each 1 mm long.
        FilterPlanningObjects();
        const bool hasLeft = FirstHit(this, 0.0, y, z, -1.0, 0.0, 0.0, NACHBAR_ABSTAND) != nullptr;
        const bool hasRight =
            FirstHit(this, GetDimX(), y, z, 1.0, 0.0, 0.0, NACHBAR_ABSTAND) != nullptr;
        // One missing side is enough for the entry.
        if (!(hasLeft && hasRight))
            RedBoxAddEntry(RB_ABDECKPLATTE_LI_RE);

        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_BEIM_PLANUNGSLUECKE::SetAlignByDrop(long mode, double m[4][4]) {
    // __LINE__ is passed on for the placement log.
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}

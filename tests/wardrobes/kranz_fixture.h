// A scene for the generated cornice: wardrobes as generic planning objects of one programme,
// and a cornice object in a line container as the host makes it from a merged line.
//
//   CPO_ZR* a = Schrank(0, 900);                       // 900 wide at x = 0
//   CPO_ZR* k = Kranz(a, {{a, 4000}, {b, 4000}}, KRANZ_TYP_LEISTE);
//   scene.recompute(k);
#pragma once

#include "plugin_support.h"

#include "HostNumbers.h"

#include "BrakvelHostIds.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>
#include <vector>

namespace kranztest {

constexpr char PROGRAMM[] = "VQ10";
// A wardrobe of the row: a generic planning object (no class of the library).
constexpr long SCHRANK = 77001;
constexpr double SCHRANK_TIEFE = 600.0;
constexpr double SCHRANK_TIEFE_STANDARD = 580.0;
constexpr double SCHRANK_HOEHE = 2000.0;
// The cornice profile of the line.
constexpr double PROFIL_TIEFE = 30.0;
constexpr double PROFIL_HOEHE = 50.0;

// One row of the owner table: the wardrobe (its GUID) and the length of its stretch.
struct Zeile {
    std::string guid;
    double laenge = 0.0;
    Zeile(const CPO_ZR* schrank, double l) : guid(schrank->GetGUID()), laenge(l) {}
    Zeile(std::string g, double l) : guid(std::move(g)), laenge(l) {}
};

class KranzScene : public plugintest::PluginSceneTest {
protected:
    KranzScene() {
        scene.defineFinish(PROGRAMM, VI_KORPUS);
        scene.defineFinish(PROGRAMM, VI_KRANZ_TYP);
    }

    // A wardrobe at x along the world x axis, turned by rotz about its origin.
    fixture::ObjectBuilder Schrank(double x, double breite, double rotz = 0.0,
                                   const std::string& korpus = "eiche") {
        return scene.addGeneric(SCHRANK, true)
            .dim(breite, SCHRANK_TIEFE, SCHRANK_HOEHE)
            .pos(x, 0, 0)
            .rotz(rotz)
            .str(VAR_ZR_HERSTELLER_S, brakvel)
            .str(VAR_ZR_PROGRAMM_S, PROGRAMM)
            .dbl(VAR_ZR_DY_STANDARD_D, SCHRANK_TIEFE_STANDARD)
            .str(VI_KORPUS, korpus);
    }

    // The cornice object the host makes for the rows: the line starts on the owner's top front
    // left corner and runs along its front edge over all stretches; the line container mirrors
    // the owner's cornice type.
    CPO_ZR* Kranz(CPO_ZR* eigner, const std::vector<Zeile>& zeilen, const std::string& typ) {
        CPO_ZR* container = scene.addGeneric(CLASSID_ZR_LINIENCONTAINER, true)
                                .str(VAR_ZR_PROGRAMM_S, PROGRAMM)
                                .str(VI_KRANZ_TYP, typ);
        CPO_ZR* kranz = scene.child(container, host::GENLINE_SLOT_MAIN, host::GENLINE_SLOT_INDEX,
                                    CLASSID_BRAKVEL_SCHRA_GENKRANZ);
        double laenge = 0.0;
        for (const Zeile& z : zeilen)
            laenge += z.laenge;
        const CZrPoint p1 = eigner->GetP5w();
        const CZrPoint p5 = eigner->GetP5w();
        const CZrPoint p6 = eigner->GetP6w();
        double richtung[3];
        CZrMath3D::VecGetVector(p5, p6, richtung);
        CZrPoint p2;
        CZrMath3D::VecGoVector(p1, laenge, richtung, p2, false);
        kranz->SetDim(laenge, PROFIL_TIEFE, PROFIL_HOEHE);
        for (int i = 0; i < 3; ++i) {
            kranz->AddDouble(VAR_ZR_GENLINE_P1_D - i, p1[i], true);
            kranz->AddDouble(VAR_ZR_GENLINE_P2_D - i, p2[i], true);
        }
        kranz->AddString(VAR_ZR_GENLINE_EIGNER_GUID_S, eigner->GetGUID(), true);
        kranz->AddDouble(VAR_ZR_GENLINE_DY_D, PROFIL_TIEFE, true);
        kranz->AddDouble(VAR_ZR_GENLINE_DZ_D, PROFIL_HOEHE, true);
        CQsStringDataTable* tabelle =
            kranz->GetTableContainerString().GetTablePointer(ZR_GENLINEOWNER);
        double von = 0.0;
        for (size_t r = 0; r < zeilen.size(); ++r) {
            const long row = static_cast<long>(r);
            tabelle->SetString(GENLINEOWNER_SPALTE_GUID, row, zeilen[r].guid);
            tabelle->SetString(1, row, typ);
            tabelle->SetDouble(GENLINEOWNER_SPALTE_VON, row, von);
            tabelle->SetDouble(GENLINEOWNER_SPALTE_BIS, row, von + zeilen[r].laenge);
            von += zeilen[r].laenge;
        }
        return kranz;
    }

    // The children at main key slot.main under parent, as "index" texts in slot order.
    static std::string Indizes(const CPO_ZR* parent, const ChildSlot& slot) {
        std::string s;
        for (const auto& c : parent->GetChildren())
            if (c.obj && c.main == slot.main)
                s += (s.empty() ? "" : " ") + std::to_string(c.index);
        return s;
    }
};

} // namespace kranztest

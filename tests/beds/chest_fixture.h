// A small scene for the chest, single-piece and hanging-element tests: the bed scene (plug-in
// factory, catalogue row by row, readers) with a piece of each class, plain neighbours beside it
// and readers for its notice, messages and journal.
#pragma once

#include "bed_fixture.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chesttest {

using namespace bedtest;

inline constexpr long kAlleKlassen[] = {CLASSID_BRAKVEL_BEIM_PO, CLASSID_BRAKVEL_BEIM_SOLO_PO,
                                        CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO,
                                        CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO};

// A class of plain planning objects standing beside a piece.
inline constexpr long kNachbarKlasse = 30099;

inline std::string KlassenName(long classId) {
    switch (classId) {
    case CLASSID_BRAKVEL_BEIM_PO:
        return "Chest";
    case CLASSID_BRAKVEL_BEIM_SOLO_PO:
        return "SinglePiece";
    case CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO:
        return "HangingElement";
    default:
        return "SingleHangingElement";
    }
}

class ChestScene : public BedScene {
protected:
    // A piece of the class: 1000 x 500 x 800 at the origin, carcass "weiss", article "KOM100";
    // the finishes 500, 503, 510, 513, 530 and 533 are defined unless defineFinishes is false.
    CPO_ZR* Piece(long classId, const std::string& programme = kProgramme,
                  bool defineFinishes = true) {
        if (defineFinishes && !m_finishesDefined) {
            Finishes({VI_KORPUS, VI_AUSF_503, VI_AUSF_510, VI_FRONT, VI_FRONT_2, VI_AUSF_533},
                     programme);
            m_finishesDefined = true;
        }
        CPO_ZR* piece = Make(classId, 1000.0, 500.0, 800.0, programme);
        SetFinish(piece, VI_KORPUS, "weiss");
        piece->AddString(VAR_ZR_ARTIKELNR_S, "KOM100", true);
        return piece;
    }

    // An empty catalogue; the next piece defines its finishes again.
    void FreshCatalog() {
        platform::GetCatalog().Clear();
        m_finishesDefined = false;
    }

    // A plain planning object of the sizes given, its front-left-bottom corner at (x, y, 0).
    CPO_ZR* Neighbour(double x, double y, double w, double d, double h) {
        CPO_ZR* n = CZrMc::CreateGenericObject(kNachbarKlasse, true);
        scene.mc().AddTopLevel(n);
        n->SetDim(w, d, h);
        n->SetPos(x, y, 0.0);
        return n;
    }

    // The key the piece's notice holds, "<none>" without a notice.
    static std::string NoticeKey(CPO_ZR* piece) {
        CPO_ZR* n = At(piece, AUFRUF_HINWEIS);
        return n ? n->GetStringLocal(VAR_ZR_HINWEIS_S, "") : "<none>";
    }

private:
    bool m_finishesDefined = false;
};

} // namespace chesttest

// Corner wardrobe: the planning object that fills a room corner. Other wardrobes are built on to
// its two free ends, one beside its left side (found along -x), the other across its right end
// along the other wall (found along -y). Its recompute decides from the catalogue and from what
// stands at those ends which neighbours are allowed, which end panels are charged, which frame
// or cornice is built on it and which ERP article number it carries; its drop placement puts it
// into its row.
//
// The recompute lives in three files along its phases: the finish keys, the base recompute, the
// sloped-ceiling refusal, the corner offsets, the hinge and the front colour, with the drop
// placement (C_BRAKVEL_ECKSCHRANK_PO.cpp); the neighbours, the further-building checks and the
// end panels (_Nachbarn); the frame and cornice assemblies, the main assembly and the article
// number (_Artikel).
#pragma once

#include "BrakvelChildSlots.h"
#include "C_BRAKVEL_MASTERPO.h"

#include <string>

struct ChildSlot;

class C_BRAKVEL_ECKSCHRANK_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_ECKSCHRANK_PO();
    ~C_BRAKVEL_ECKSCHRANK_PO() override;

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;

private:
    // Values the first phase fixes and the later phases read.
    struct Recompute {
        std::string carcass;            // value of the carcass finish
        std::string front, frontFamily; // value and family of the front finish
        std::string finish533Family;    // family of finish 533
        std::string slidingFront;       // value of the sliding-door front finish
        std::string slidingFrontFamily; // and its family
        std::string finish521;          // value of finish 521
        std::string finish527Family;    // family of finish 527
        // Finish variables read where used: 511, 512, the frame kind (514) and finish (525).
        long finish511Key = 0, finish512Key = 0, frameKindKey = 0, frameFinishKey = 0;
        std::string ct;                      // construction type
        std::string assembly;                // the corner wardrobe's assembly
        std::string manufacturer, programme; // upper-cased
        std::string article;
        long typeGroup = 0;
        std::string typeGroupText;
        std::string hinge; // hinge code
    };

    // ---- first phase
    void SetFinishKeysBeforeBase(Recompute& r);
    void SetFinishKeysAfterBase(Recompute& r);
    void ReadValues(Recompute& r);
    void RefuseSlopedCeiling();
    void SetCornerOffsets(const Recompute& r);
    void ChangeHinge(Recompute& r);
    void SetFrontInCarcassColour(const Recompute& r);

    // ---- neighbours, further building and end panels
    void CheckNeighboursAndEndPanels(const Recompute& r);
    // A charged end panel: its surcharge position at slot with text, and var := value.
    void ChargeEndPanel(const ChildSlot& slot, const std::string& text, long var,
                        const char* value);

    // ---- frame and cornice, main assembly, article number
    void BuildAssembliesAndArticle(const Recompute& r);
    std::string FindArticleNumber(const Recompute& r, const std::string& frontFinish);
};

// Hinged-door wardrobe placed in a row of basic and add-on units: its recompute builds on the
// row base and decides everything of one wardrobe (finish keys, main assembly, hinge, cornice
// line, module division, sloped-ceiling cut, positions, article number, light, glass tops,
// frame or cornice, side stiles, property boxes, outline); its drop placement corrects the
// platform's row placement beside function and modular wardrobes.
//
// The operations live in several files: the recompute (C_BRAKVEL_GA_SCHRA_PO.cpp), the cut
// under a sloped ceiling (_Dach), the article number (_Artikel), the light, glass tops, frame,
// stiles and outline (_Rahmen) and the drop placement (_Drop).
#pragma once

#include "C_BRAKVEL_GA_SCHRA_MASTERPO.h"

#include <string>

namespace brakvel_da {
struct ProgTableQuery;
}

class C_BRAKVEL_GA_SCHRA_PO : public C_BRAKVEL_GA_SCHRA_MASTERPO {
public:
    C_BRAKVEL_GA_SCHRA_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;

    // What the recompute has decided when it comes to the article number, and what the
    // article-number search reads from it.
    struct ArticleInputs {
        std::string manufacturer;    // upper-cased
        std::string programme;       // upper-cased
        std::string constrType;      // feature FN_ZR_PLANTYPE_CONSTR_TYPE_S
        std::string hinge;           // hinge code of the article
        std::string front;           // value of the front finish
        std::string var1;            // global VAR_ZR_VAR1_S
        std::string carcass;         // value of the carcass finish
        std::string rightConstrType; // of the planning object met on the right, else empty
    };

    // The article number from the programme table by the schemes the catalogue switches on for
    // the construction type, cut to three characters where asked; writes the ERP article number
    // and FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S. Returns the article.
    std::string FindArticleNumber(const ArticleInputs& in);

private:
    // The steps of the article search, over what one search shares.
    struct ArticleSearch;
    std::string LookUpArticle(const ArticleSearch& s, const brakvel_da::ProgTableQuery& q);
    void SearchByFrontFamilies(ArticleSearch& s);
    void SearchBasicOrAddOn(ArticleSearch& s);
    void SearchAddOnBesideFunctionWardrobe(ArticleSearch& s);
    void SearchByFrontColumns(ArticleSearch& s);
    void TranslateAndCutArticle(ArticleSearch& s);
    void WriteErpNumber(const ArticleSearch& s);

    // Values one recompute shares between its steps.
    struct Recompute {
        ArticleInputs articleInputs;
        std::string article;                    // local VAR_ZR_ARTIKELNR_S
        long typeGroup = 0;                     // local VAR_ZR_TYPGRUPPE_L
        std::string assembly;                   // main assembly
        double cut = 0.0;                       // height left under a sloped ceiling
        bool genLines = false;                  // a cornice generated line was registered
        bool leftHit = false, rightHit = false; // planning objects beside the wardrobe
        std::string glassLeft, glassRight;      // chosen glass tops
        std::string stiles, stileExtra;         // chosen side stiles and their extra article
        // Finish values the frame steps read: frame finish (525) and kind (514), cornice type, and
        // the glass tops' finish (511).
        std::string frameFinish, frameKind, corniceType, glassTopFinish;
        // Frame, stiles and outline.
        double outerSide = 0.0, middleSide = 0.0; // side thicknesses
        std::string cabinetForm;
        long leftContacts = 0, rightContacts = 0; // objects touching the faces, moved out
        bool frameBuilt = false;                  // a frame or cornice was asked for
        bool frameOrStilesBuilt = false;          // a frame or side stiles were asked for
    };

    void SetFinishKeys(Recompute& r);
    void CutUnderRoof(Recompute& r);
    void AskDepthShortening(const Recompute& r);
    void FindNeighbourTypes(Recompute& r);
    void BuildLight();
    void BuildGlassTops(const Recompute& r);
    void BuildFrameStilesAndOutline(Recompute& r);
    void ReadSideContacts(Recompute& r);
    void BuildFrame(Recompute& r);
    void BuildStiles(Recompute& r);
    void WriteOutline(const Recompute& r);
};

// Modular hinged-door wardrobe: a wardrobe in a row, divided into carcass modules that carry
// the fronts, with a cornice or passe-partout frame, side posts, end sides, lighting and front
// options, a cut under a sloped ceiling and a special width.
//
// Its recompute is one run of twenty steps in a fixed order over a per-run context (Recompute),
// one private member per step group. The members live in several files:
//   C_BRAKVEL_MSCHRANK_PO.cpp          the run itself, the context, steps 1 to 4 (finishes,
//                                      property keys, notice, plinth, roof hints), the drop
//   C_BRAKVEL_MSCHRANK_PO_Nachbarn.cpp steps 5 to 10 (special types, neighbours, sides, end
//                                      sides, planning group)
//   C_BRAKVEL_MSCHRANK_PO_Optionen.cpp steps 11, 12, 17, 18 (options with pick boxes)
//   C_BRAKVEL_MSCHRANK_PO_Rahmen.cpp   steps 13 to 15 (side posts, cornice, frame)
//   C_BRAKVEL_MSCHRANK_PO_Module.cpp   step 16 (sloped ceiling, special width, module layout)
//                                      and the sloped-ceiling special production
//   C_BRAKVEL_MSCHRANK_PO_Artikel.cpp  steps 19 and 20 (article number, ERP number, outline)
//   C_BRAKVEL_MSCHRANK_PO_Sonderbreite.cpp  the special-width table and its dialog
#pragma once

#include "BrakvelChildSlots.h"
#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

#include <string>

struct ChildSlot;
namespace brakvel_da {
struct ProgTableQuery;
}
class CZrMc;
struct CZrPoint;

class C_BRAKVEL_MSCHRANK_PO : public C_BRAKVEL_MSCHRANK_MASTERPO {
public:
    C_BRAKVEL_MSCHRANK_PO();

    void Run() override;
    // Drop placement: the row placement, then the corrections beside the wardrobes the row
    // placement does not know, each followed by a recompute.
    bool SetAlignByDrop(long mode, double m[4][4]) override;
    // Menu 4070 opens the width-reduction dialog over the special-width table; any other id
    // is not the wardrobe's.
    bool OnMenuId(long id) override;

    // The special-width table SONDERBREITE_INFO: built from the catalogue and the current
    // modules and leaves, and, at each recompute of an open planning, built or updated and
    // applied to the wardrobe's width.
    void GenerateSonderbreiteInfoTable();
    void SonderanfertigungBreitenkuerzung();
    // The cut along a sloped ceiling that meets the wardrobe.
    void SonderanfertigungDachschraege();

private:
    // A finish of the wardrobe: its variable index (0 when the programme does not define it),
    // its value and its family.
    struct Finish {
        long key = 0;
        std::string value;
        std::string family;
    };

    // What a probe found beside the wardrobe on one side.
    struct Neighbour {
        std::string ct, cft, hinge; // construction type, cabinet form, hinge
        long typeGroup = 0;
        double width = 0.0;
        bool exposed = true;     // the side is exposed: no neighbour of half the height
        bool hingedDoor = false; // a hinged-door wardrobe stands directly beside
    };

    // Everything one recompute reads once and shares between its steps. Nothing of it outlives
    // the recompute.
    struct Recompute {
        // ---- the wardrobe's own values (step 1 and 2)
        std::string ct;  // construction type
        std::string cft; // cabinet-form type
        long typeGroup = 0;
        std::string sidePosts;         // chosen side posts
        std::string sidePostExtra;     // extra article offered with the side posts
        std::string specialAssembly;   // assembly of the special construction types
        std::string manufacturerUpper; // manufacturer, upper-cased
        std::string programme;         // as stored
        std::string article; // the article; the article-number step replaces it by the one found
        std::string hinge;   // hinge; the module layout leaves the last module's hinge entry
        std::string var1, var2, var3; // var1, var3 local; var2 global
        std::string frameType;        // frame or cornice type; the frame step may replace it
        double frameHeight = 0.0;     // height of the frame or cornice
        double outerSide = 0.0, middleSide = 0.0; // outer and middle side thickness
        double roofHeight = 0.0; // roof height of the last module (the wardrobe's height without
                                 // modules)
        // The finishes by their catalogue number: the carcass (500), the fronts (513, 530, 545),
        // the sliding front (528), frame kind and finish (514, 525; their values are read by the
        // frame step), cornice kind (546), and 503, 521, 527, 533 and 537.
        Finish carcass, finish503, front, frameKind, finish521, frameFinish, finish527,
            slidingFront, front2, finish533, finish537, front3, corniceKind;

        // ---- neighbours (step 6 to 10)
        Neighbour left, right;
        std::string leftSide, rightSide; // side assemblies: "seite_li"/"seite_re" or "seite_mi"
        bool groupHasErpNumber = false;  // the planning group received the ERP number

        // ---- side posts, cornice and frame (step 13 to 15)
        bool leftHit = false, rightHit = false;           // the side probes met an object
        bool frameFitsLeft = true, frameFitsRight = true; // a frame may stand at that side
        bool frameAllowed = true;                         // the frame may be built at all
        bool frameBuilt = false;                          // a frame or cornice is to be built
        bool frameOffered = true;              // the frame type is offered on the wardrobe
        bool frameDrawn = true;                // the frame assembly call is made
        bool frameArticleTaken = true;         // the frame article is taken
        bool noFrameArticle = true;            // no frame article made in this recompute
        bool sidePostExtraOffered = false;     // the side posts' extra article is offered
        double frameWidth = 0.0, frameX = 0.0; // width and x of the frame assembly
        std::string fixedCornice;              // cornice fixed by the cabinet form
        std::string frameChoice;               // the chosen frame or cornice (finish 514's value)
        std::string frameSuffix;               // the frame and cornice name suffix
        std::string frameFinishValue;          // finish 525's value, the frame's finish
        std::string frameTable;                // the range table that gives the frame article
        std::string frameArticle;              // the frame article found

        // ---- article number (step 19)
        std::string articleNumber; // the article number found
    };

    // Each step group answers false only where the recompute must end at once (a child whose
    // absence stops the run); the run then ends without recomputing the children.

    // ---- entry, finishes, notice, roof hints
    void ReadValues(Recompute& r);                // step 1
    void SetFinishesAndKeys(Recompute& r);        // step 2
    void PostNoticeAndPlinth(const Recompute& r); // step 3
    void WriteRoofHints(Recompute& r);            // step 4

    // ---- special types, neighbours, sides, end sides, planning group
    void BuildSpecialType(const Recompute& r); // step 5
    void FindNeighbours(Recompute& r);         // step 6
    void ReadFaceContacts(CZrMc& mc, const CZrPoint& p1, const CZrPoint& p2, const CZrPoint& p3,
                          long mode, Neighbour& side);
    void CheckCornerAndNameSides(Recompute& r); // step 7
    void BuildSides(const Recompute& r);        // step 8
    void ChargeEndSides(const Recompute& r);    // step 9
    void HandOverToGroup(Recompute& r);         // step 10

    // ---- options
    bool BuildBedBridge(const Recompute& r);                   // step 11
    bool BuildInteriorAndShelfLight(const Recompute& r);       // step 12
    void BuildLightOptions(const Recompute& r);                // step 17
    void CheckHandleAdapterAndShelfHeight(const Recompute& r); // step 18

    // ---- side posts, cornice and frame
    void ProbeSidePosts(Recompute& r);       // step 13
    void BuildCorniceAndFrame(Recompute& r); // step 14, in these steps:
    void ChooseCorniceOrFrame(Recompute& r);
    void PlaceFrameUnderRoof(Recompute& r);
    void OfferFrameChoice(Recompute& r);
    bool DecideFrameBuilt(Recompute& r);
    void NameCornerFrame(Recompute& r);
    void FindFrameArticle(Recompute& r);
    void NameLitFrame(Recompute& r);
    void BuildSpotLighting(const Recompute& r);
    void BuildFrameChildren(Recompute& r);
    void BuildEndCorniceAndSidePosts(Recompute& r); // step 15

    // ---- sloped ceiling, special width, modules
    void LayOutModules(Recompute& r); // step 16

    // ---- the special-width table: steps over one build of it
    struct SpecialWidthBuild;
    // What a module's leaves gave its row: their count, how many are fixed, their lowest width.
    struct LeafRows {
        long count = 0;
        long fixed = 0;
        double low = 0.0;
    };
    void ReadModuleWidths(SpecialWidthBuild& b);
    void WriteModuleRows(SpecialWidthBuild& b, CPO_ZR& module, long i);
    LeafRows WriteLeafRows(SpecialWidthBuild& b, CPO_ZR& module, double nominal, bool locked,
                           double& moduleMin);

    // ---- article number, ERP number, outline
    void FindArticleNumber(Recompute& r); // step 19, in these steps:
    void FindArticleByConstructionType(Recompute& r);
    void FindArticleByRecipe(Recompute& r);
    bool FillRecipeQuery(const Recompute& r, const std::string& recipe,
                         brakvel_da::ProgTableQuery& q);
    void FindArticleByFrontColumns(Recompute& r);
    brakvel_da::ProgTableQuery ArticleQuery(const Recompute& r) const;
    void LookUpArticle(Recompute& r, const brakvel_da::ProgTableQuery& q);
    void RefuseArticle(Recompute& r, const char* message);
    void WriteErpNumberAndOutline(Recompute& r); // step 20
};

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

struct AufrufSlot;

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
    struct Ausf {
        long key = 0;
        std::string wert;
        std::string fam;
    };

    // Everything one recompute reads once and shares between its steps. Nothing of it outlives
    // the recompute.
    struct Recompute {
        // ---- the wardrobe's own values (step 1 and 2)
        std::string ct;     // construction type
        std::string cft;    // cabinet-form type
        long tg = 0;        // type group
        std::string ss;     // chosen side posts
        std::string sz;     // extra article offered with the side posts
        std::string bg;     // assembly of the special construction types
        std::string manuUp; // manufacturer, upper-cased
        std::string p;      // programme as stored
        std::string art;    // article; the article-number step replaces it by the one found
        std::string hinge;  // hinge; the module layout leaves the last module's hinge entry
        std::string var1, var2, var3;  // var1, var3 local; var2 global
        std::string pp;                // frame or cornice type; the frame step may replace it
        double ppdz = 0.0;             // height of the frame or cornice
        double outer = 0.0, mid = 0.0; // outer and middle side thickness
        double h = 0.0; // roof height of the last module (the wardrobe's height without modules)
        Ausf a500, a503, a513, a514, a521, a525, a527, a528, a530, a533, a537, a545, a546;

        // ---- neighbours (step 6 to 10)
        std::string ctl, cftl, hingel; // left neighbour: construction type, form, hinge
        long tgl = 0;                  // its type group
        double wl = 0.0;               // its width
        std::string ctr, cftr, hinger; // the same on the right
        long tgr = 0;
        double wr = 0.0;
        bool expl = true, expr = true; // side exposed (no neighbour of half the height)
        bool gal = false, gar = false; // a hinged-door wardrobe stands directly beside
        std::string sidel, sider;      // side assemblies: "seite_li"/"seite_re" or "seite_mi"
        bool grp = false;              // the planning group received the ERP number

        // ---- side posts, cornice and frame (step 13 to 15)
        bool leftHit = false, rightHit = false; // the side probes met an object
        bool okl = true, okr = true;            // a frame may stand at that side
        bool frameok = true;                    // the frame may be built at all
        bool ppon = false;                      // a frame or cornice is to be built
        bool allowpick = true;                  // the frame type is offered on the wardrobe
        bool graphic = true;                    // the frame assembly call is made
        bool ledok = true;                      // the frame article is taken
        bool nopp = true;                       // no frame article made in this recompute
        bool extraok = false;                   // the side posts' extra article is offered
        double fw = 0.0, xoff = 0.0;            // width and x of the frame assembly
        std::string fix;                        // cornice fixed by the cabinet form

        // ---- article number (step 19)
        std::string an; // the article number found
    };

    // Each step group answers false only where the recompute must end at once (a child whose
    // absence stops the run); the run then ends without recomputing the children.

    // Makes variable var pickable on the wardrobe's whole box.
    void PickBox(long var);

    // ---- entry, finishes, notice, roof hints
    void ReadValues(Recompute& r);                // step 1
    void SetFinishesAndKeys(Recompute& r);        // step 2
    void PostNoticeAndPlinth(const Recompute& r); // step 3
    void WriteRoofHints(Recompute& r);            // step 4

    // ---- special types, neighbours, sides, end sides, planning group
    void BuildSpecialType(const Recompute& r);  // step 5
    void FindNeighbours(Recompute& r);          // step 6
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
    void ProbeSidePosts(Recompute& r);              // step 13
    void BuildCorniceAndFrame(Recompute& r);        // step 14
    void BuildEndCorniceAndSidePosts(Recompute& r); // step 15

    // ---- sloped ceiling, special width, modules
    void LayOutModules(Recompute& r); // step 16

    // ---- article number, ERP number, outline
    void FindArticleNumber(Recompute& r);        // step 19
    void WriteErpNumberAndOutline(Recompute& r); // step 20
};

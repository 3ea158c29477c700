// Sliding-door wardrobe: the planning object of a wardrobe whose doors slide in front of its
// carcass. Its recompute reads its finishes, sets its property keys and front features, checks
// whether it may stand in its planning group and beside its neighbours, builds its side panels
// and front division (and, for the plain construction type, its carcass modules), its side posts
// or passe-partout frame, finds its article number among the catalogue's search schemes, and adds
// glass tops, an LED structure insert, its outline and its dampers.
//
// The recompute lives in files along its phases: finishes, keys, front rules, combination
// check, neighbours, side and front assemblies and the side contact test, with the drop
// placement (C_BRAKVEL_MSCHRANK_STS_PO.cpp); modules, side posts and the front count (_Module);
// the passe-partout frame (_Rahmen); the article number (_Artikel); glass tops, LED insert,
// outline and dampers (_Auflagen).
#pragma once

#include "BrakvelChildSlots.h"
#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

#include <map>
#include <string>

struct ChildSlot;

class C_BRAKVEL_MSCHRANK_STS_PO : public C_BRAKVEL_MSCHRANK_MASTERPO {
public:
    C_BRAKVEL_MSCHRANK_STS_PO();

    void Run() override;
    // Drop placement: the row placement beside the wardrobe it hit, corrected beside a corner
    // wardrobe or a shelf wardrobe; the master placement when the row placement fails.
    bool SetAlignByDrop(long mode, double m[4][4]) override;

private:
    // A finish as the wardrobe reads it: the variable holding it (0: not defined), its value
    // and, where asked for, its family.
    struct Finish {
        long key = 0;
        std::string value;
        std::string family;
    };

    // Values one recompute reads once and its steps share; nothing of it outlives the recompute.
    struct Recompute {
        std::map<long, Finish> finishes;
        // The finish numbered n as read (an empty one when not read), its value and its family.
        const Finish& A(long n) const;
        const std::string& F(long n) const { return A(n).value; }
        const std::string& Fam(long n) const { return A(n).family; }
        Finish finish533Again; // finish 533 read a second time, after the base recompute

        std::string groupArticle;   // the planning group's article (parent of class 30012)
        CPO_ZR* parent = nullptr;   // the parent at the start of the recompute
        std::string groupArticleNr; // article number this member gives its group
        std::string manu, manuUp;   // manufacturer, and upper-cased
        std::string p;              // programme
        std::string ct, cft;        // construction type, cabinet form
        long tg = 0;                // type group
        std::string tgText;         // and its text
        std::string var1, var2, var3, var5;
        std::string art;               // article; replaced by the article number found
        bool keysDirect = false;       // the finish keys were added one by one
        std::string frontPrefix;       // working copy of finish 527, the fronts' prefix
        std::string slidingFront;      // working copy of finish 528, the sliding front
        double outerSide = 0;          // outer side thickness
        double middleSide = 0;         // middle side thickness
        double shorteningPerPlace = 0; // shortening per place of the previous recompute
        double programmeWidth = 0;     // width of the programme table
        double maxDoorShortening = 0;  // largest door shortening per place
        std::string frameType, frameVariant;
        std::string cornerCheck;      // check a corner wardrobe's programme ("JA")
        std::string slidingDoorCount; // number of sliding doors from the features
        std::string frameFinish;      // the frame's own finish
        std::string frameNameSuffix;  // appended to the frame's name
        bool sidePosts = false;       // side posts were built: no frame
    };

    // ---- finishes, keys and front rules
    void ReadFinish(Recompute& r, long n, bool withFamily);
    void ReadFinishes(Recompute& r);
    void SetPropertyKeys(Recompute& r);
    void AfterBase(Recompute& r);
    void ReadValues(Recompute& r);
    void ApplyFrontRules(Recompute& r);
    // False when the wardrobe failed its group's combination check and was removed.
    bool PassesCombinationCheck(const Recompute& r);
    void ReadBasicValues(Recompute& r);
    void CheckNeighbours(const Recompute& r);
    void BuildSidesAndFronts(Recompute& r);
    void CheckSideContacts(const Recompute& r);

    // ---- modules, side posts, front count
    void DivideIntoModules(const Recompute& r);
    void BuildSidePosts(Recompute& r);
    void CountFronts();

    // ---- passe-partout frame: steps over one frame search
    struct FrameSearch;
    void BuildFrame(Recompute& r);
    void NameFrameSearch(const Recompute& r, FrameSearch& f);
    void SizeFrameForGroup(const Recompute& r, FrameSearch& f);
    void FindFrameArticle(const Recompute& r, FrameSearch& f);
    void NameLitFrame(Recompute& r, const FrameSearch& f);
    void BuildFrameChildren(const Recompute& r, FrameSearch& f);
    void FinishFrame(const Recompute& r);

    // ---- article number: the catalogue's schemes in turn over one search
    struct ArticleSearch;
    void FindArticleNumber(Recompute& r);
    void ReadSearchFinishes(Recompute& r);
    void ReadSearchSchemes(ArticleSearch& s);
    void SearchByPreset(ArticleSearch& s);
    void PresetMiddleDoor(ArticleSearch& s);
    void SearchByKeyScheme(ArticleSearch& s);
    void SearchByTypeGroupScheme(ArticleSearch& s);
    void SearchByFrontDivision(ArticleSearch& s);
    void TakeArticleFound(const ArticleSearch& s);
    void HandArticleToGroup(const Recompute& r);
    // The mirror codes of the doors from finishes 506, 507 and 520; var2 follows the code chosen.
    void SetMirrorCodes(const Recompute& r, std::string& var2);

    // ---- glass tops, LED insert, outline, dampers; false when a damper ended the recompute
    void BuildGlassTops(Recompute& r);
    void BuildLedInsert(const Recompute& r);
    void SetOutline();
    bool BuildDampers(const Recompute& r);
};

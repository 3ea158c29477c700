// Rules the chest, the single piece and the two hanging elements share. Each piece is one
// catalogue assembly: its recompute sets its finish keys, runs the base recompute, asks for the
// assembly, finds its article number and writes the ERP article number, checks its neighbours
// and posts notices. What differs between the four pieces lives in their own files.
#pragma once

#include <string>

class CPO_ZR;
class CZrMc;

namespace brakvel_da::chests {

// ---- Notice keys the pieces leave at AUFRUF_HINWEIS for the host to show in the plan.
inline constexpr char HINWEIS_10010[] = "10010";
inline constexpr char HINWEIS_10013[] = "10013";

// ---- Carcass finishes and element kinds (Var1) the notices are decided by.
inline constexpr char AUSF_724[] = "724";
inline constexpr char AUSF_725[] = "725";

// The manufacturer and programme as the pieces ask the catalogue with them.
struct CatalogueNames {
    std::string manufacturer;
    std::string programme; // programme code
};

// The object's manufacturer and programme (as it and its ancestors hold them), upper-cased.
CatalogueNames UpperCaseNames(const CPO_ZR& obj);

// Finish 503 takes the carcass finish; written before the base recompute.
void Finish503AsCarcass(CPO_ZR& obj);

// The key of the carcass finish when bit 0 of the object's key bits asks for it.
void CarcassKeyOnBit0(CPO_ZR& obj);

// The key of finish n when the programme defines the finish.
void FinishKeyIfDefined(CPO_ZR& obj, long n);

// The assembly of a chest or single piece: the article's AP-table assembly, else the article
// itself, with the object's assembly suffix appended when it has one.
std::string ApTableAssembly(CPO_ZR& obj, const CatalogueNames& names);

// The assembly of a hanging element: the one its catalogue feature names, else its article.
std::string FeatureAssembly(CPO_ZR& obj);

// The programme-table article of the piece by its sizes, class, Var1, Var2 and type group (-1:
// any); empty when no rule matches.
std::string ArticleFromProgTable(CPO_ZR& obj, const CatalogueNames& names, const std::string& var1,
                                 const std::string& var2, long typeGroup);

// The ERP article number: the carcass finish followed by the article.
void WriteErpArticle(CPO_ZR& obj, const std::string& carcassFinish, const std::string& article);

// The notice object at AUFRUF_HINWEIS with the object's sizes, holding key; null when the
// controller gives no child.
CPO_ZR* PostNotice(CPO_ZR& obj, const char* key);

enum class Side { Left, Right };

// The first object a ray meets from the middle of the left or right face (half depth, half
// height) straight outwards within maxLen, under the controller's current filter; null when
// none.
CPO_ZR* NeighbourAtSide(CPO_ZR& obj, CZrMc& mc, Side side, double maxLen);

} // namespace brakvel_da::chests

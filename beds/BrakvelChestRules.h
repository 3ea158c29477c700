// Rules the chest, the single piece and the two hanging elements share. Each piece is one
// catalogue assembly: its recompute sets its finish keys, runs the base recompute, asks for the
// assembly, finds its article number and writes the ERP article number, checks its neighbours
// and posts notices. What differs between the four pieces lives in their own files.
#pragma once

#include <string>

class CPO_ZR;
class CZrMc;

namespace brakvel_da::beim {

// ---- Notice keys the pieces leave at AUFRUF_HINWEIS for the host to show in the plan.
inline constexpr char HINWEIS_10010[] = "10010";
inline constexpr char HINWEIS_10013[] = "10013";

// ---- Carcass finishes and element kinds (Var1) the notices are decided by.
inline constexpr char AUSF_724[] = "724";
inline constexpr char AUSF_725[] = "725";

// The manufacturer and programme as the pieces ask the catalogue with them.
struct Katalog {
    std::string m; // manufacturer
    std::string p; // programme code
};

// The object's manufacturer and programme (as it and its ancestors hold them), upper-cased.
Katalog KatalogGross(const CPO_ZR& obj);

// Finish 503 takes the carcass finish; written before the base recompute.
void Ausf503WieKorpus(CPO_ZR& obj);

// The key of the carcass finish when bit 0 of the object's key bits asks for it.
void KorpusKeyWennBit0(CPO_ZR& obj);

// The key of finish n when the programme defines the finish.
void AusfKeyWennDefiniert(CPO_ZR& obj, long n);

// The assembly of a chest or single piece: the article's AP-table assembly, else the article
// itself, with the object's assembly suffix appended when it has one.
std::string BgAusApTabelle(CPO_ZR& obj, const Katalog& k);

// The assembly of a hanging element: the one its catalogue feature names, else its article.
std::string BgAusFeature(CPO_ZR& obj);

// The programme-table article of the piece by its sizes, class, Var1, Var2 and type group (-1:
// any); empty when no rule matches.
std::string ArtikelAusProgTabelle(CPO_ZR& obj, const Katalog& k, const std::string& var1,
                                  const std::string& var2, long typGruppe);

// The ERP article number: the carcass finish followed by the article.
void SetzeErpArtikel(CPO_ZR& obj, const std::string& w500, const std::string& art);

// The notice object at AUFRUF_HINWEIS with the object's sizes, holding key; null when the
// controller gives no child.
CPO_ZR* Hinweis(CPO_ZR& obj, const char* key);

enum class Seite { Links, Rechts };

// The first object a ray meets from the middle of the left or right face (half depth, half
// height) straight outwards within maxLen, under the controller's current filter; null when
// none.
CPO_ZR* NachbarAnSeite(CPO_ZR& obj, CZrMc& mc, Seite seite, double maxLen);

} // namespace brakvel_da::beim

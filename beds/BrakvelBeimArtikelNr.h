// The article number of a console assembly from the programme table. Which finish values go
// into the search is catalogue data: a mode picks the first variant field and whether the type
// group takes part, a scheme (by construction type and by class) names the values for the
// variant fields, and further parameters swap the result for an alternative article.
#pragma once

#include <string>

class CPO_ZR;

namespace brakvel_da {

// The console assembly's class name: its type text, and the second selector of its programme
// switches in the parameter table.
inline constexpr char SEL_KLASSE_BEIM_SOLO_BG_PO[] = "C_BRAKVEL_BEIM_SOLO_BG_PO";

// What the search reads of the console (values V, families FAM of the finish numbers).
struct BeimArtikelNrEingaben {
    std::string manu, prog, ct;
    long tg = 0; // type group
    double dx = 0.0, dy = 0.0, dz = 0.0;
    std::string v500, v510, v513, v515, fam515, fam528, v530, v532, v533, fam533, v534, v538, v545,
        v548;
    std::string var3, var4; // variant fields as read at the start of the recompute
};

// art as it stands, replaced by each non-empty answer of the searches and alternatives the
// catalogue asks for. In one mode it writes string variable 515 of obj; a missing article of
// programme "ZOQP" posts its message on obj.
std::string BeimSoloBgArtikelNr(CPO_ZR* obj, std::string art, const BeimArtikelNrEingaben& in);

} // namespace brakvel_da

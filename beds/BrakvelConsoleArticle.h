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

// What the search reads of the console: the values of the finish numbers, and the families of
// three of them.
struct ConsoleArticleInputs {
    std::string manufacturer, programme, ct;
    long typeGroup = 0;
    double dx = 0.0, dy = 0.0, dz = 0.0;
    std::string carcassFinish, finish510, finish513, finish515, finish515Family, finish528Family,
        finish530, finish532, finish533, finish533Family, finish534, finish538, finish545,
        finish548;
    std::string var3, var4; // variant fields as read at the start of the recompute
};

// The article as it stands, replaced by each non-empty answer of the searches and alternatives the
// catalogue asks for. In one mode it writes string variable 515 of obj; a missing article of
// programme "ZOQP" posts its message on obj.
std::string ConsoleArticleNumber(CPO_ZR* obj, std::string article, const ConsoleArticleInputs& in);

} // namespace brakvel_da

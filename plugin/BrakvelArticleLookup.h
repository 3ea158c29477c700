// The article search in the programme table as the wardrobes run it: one query names the
// fields a recipe fills (Var1 to Var9, type group, hinge, marker), the rest stay empty; and the
// colours the KZ programmes deliver in place of the two havana finishes.
#pragma once

#include <string>

class CPO_ZR;

namespace brakvel_da {

struct ProgTableQuery {
    std::string var[9]; // Var1 to Var9
    long typeGroup = 0;
    std::string hinge;  // the 13th argument
    std::string marker; // the 15th argument
};

// The article of obj's sizes and class id for the query, empty when the programme table has
// none.
std::string FindArticleInProgTable(CPO_ZR& obj, const std::string& manufacturer,
                                   const std::string& programme, long classId,
                                   const ProgTableQuery& query);

// The finish a programme delivers for the finish chosen: the KZ programmes deliver the two
// havana finishes in kieselgrau; every other finish and programme keeps its own.
std::string KzDeliveredFinish(const std::string& programme, const std::string& finish);

} // namespace brakvel_da

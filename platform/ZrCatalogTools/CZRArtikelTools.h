// Article search over the programme's article rules.
#pragma once

#include <string>

class CZRArtikelTools {
public:
    // The article of the first matching rule (stored order), else "". A rule matches when the
    // manufacturer (case-insensitive) and programme (exact) agree; its class id is 0 or equal;
    // each of Var1..Var9, hinge and marker equals the passed text exactly ("*" matches anything,
    // an empty rule field only ""); typeGroup -1 matches any rule, otherwise the rule's type
    // group must be equal or -1; dx, dy, dz lie within the rule's optional ranges.
    std::string GetArtikelNrFromProgTable(
        const std::string& m, const std::string& p, double dx, double dy, double dz, long classId,
        const std::string& var1, const std::string& var2, const std::string& var3,
        const std::string& var4, const std::string& var5, long typeGroup, const std::string& hinge,
        void* out, const std::string& marker, const std::string& var6, const std::string& var7,
        const std::string& var8, const std::string& var9);
};

CZRArtikelTools* GetArtikelTools();

// Basic catalogue tools: property keys from an article's finish bits, surcharge positions.
#pragma once

#include <string>

class CPO_ZR;

class CZRBasicTools {
public:
    // AddKey for each property key the catalogue lists for (M, P, article) of obj.
    static void SetPropertyKeysViaAusfBit(CPO_ZR* obj, const std::string& article, bool);
    // An article position (class 30010, "_global") at slot (main, index) under parent with the
    // parent's sizes, position and rotation 0; temporaries 2000 = article, 2010 = n; double
    // 10793 = d when d != 0; string 123473 = guid. Null for a null parent.
    static CPO_ZR* ErzeugeAufpreis(CPO_ZR* parent, const std::string& article, long main,
                                   long index, double d, long n, bool f, const std::string& guid,
                                   bool);
};

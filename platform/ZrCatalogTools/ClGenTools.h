// Generated lines by key (cover plates) and the environment's paths.
#pragma once

#include <string>

class CPO_ZR;

class ClGenTools {
public:
    // Adds to obj's generated lines a line along its top face (A = P5, B = P6, C = P8), owner
    // obj, class id 0, poly id = key, manufacturer = obj's global 10499, kind 0.
    static void AddGenlineByKey(CPO_ZR* obj, const std::string& key, const std::string&);
};

class CZrEnviromentInfo {
public:
    // The company data path, a host option (default "companydata").
    static std::string PathCompanyDataGet();
};

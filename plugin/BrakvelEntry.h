// The three entry points the host calls: it hands over its scene controller once, then creates
// and destroys the library's objects by class id. None of them lets an exception out.
#pragma once

#include "BrakvelExport.h"

class CPO_ZR;
class CZrMc;

// Results of CreateInstanceLO.
constexpr long BRAKVEL_CREATE_UNKNOWN_CLASS = 0; // class id outside the table, or no out-pointer
constexpr long BRAKVEL_CREATE_DONE = 1;
constexpr long BRAKVEL_CREATE_FAILED = 2; // no memory, or the object could not be constructed

extern "C" {

// Keeps the controller and registers it with the platform; a null controller is passed to
// _SetZrMc only.
BRAKVEL_EXPORT void SetZrMcPointer(CZrMc* controller);

// Creates the object of class classId into *out. second is not read. Results: 1 created; 2 the
// object could not be had (*out = null); 0 an id outside the table (*out untouched) or a null
// out (nothing created, nothing written).
BRAKVEL_EXPORT long CreateInstanceLO(CPO_ZR** out, long second, long classId);

// Destroys an object made by CreateInstanceLO; null is ignored.
BRAKVEL_EXPORT void DeleteInstanceLO(CPO_ZR* object);
}

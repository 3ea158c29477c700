// A small scene for the companion pieces: the plug-in's factory, a programme whose finishes are
// held in the string variables of their own numbers, and one-liners for what the tests look at
// (a child at its slot, an assembly name, a position text, the journal).
#pragma once

#include "plugin_support.h"

#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelFinishNumbers.h"

#include <string>
#include <vector>

namespace beimtest {

// The finishes the companion pieces read.
inline constexpr long kFinishes[] = {
    VI_KORPUS,   VI_AUSF_503,  VI_AUSF_510, VI_FRONT,    VI_AUSF_515, VI_AUSF_518,
    VI_AUSF_527, VI_FRONT_STS, VI_FRONT_2,  VI_AUSF_532, VI_AUSF_533, VI_AUSF_534,
    VI_GRIFF,    VI_FRONT_3,   VI_AUSF_548, VI_AUSF_549, VI_AUSF_553};

class BeimTest : public plugintest::PluginSceneTest {
protected:
    // Declares every finish of kFinishes for the programme (variable index = finish number).
    void Finishes(const std::string& programme);
    // A value of finish n with its family in the programme's properties.
    void Family(const std::string& programme, long n, const std::string& value,
                const std::string& family);
    // An object of classId of the programme ("NK10" unless given), finishes declared.
    fixture::ObjectBuilder Piece(long classId, const std::string& programme = "NK10");
    // A console assembly of 500 x 400 x 600 with carcass "weiss".
    fixture::ObjectBuilder Console(const std::string& programme = "NK10");
    // A rule of the programme table: the article for the variant fields (others empty) and type
    // group (-1: any) of classId.
    void Rule(const std::string& programme, long classId, const std::vector<std::string>& vars,
              long typeGroup, const std::string& article);

    // The AP table's main assembly of an article (entry FN_BRAKVEL_BEIM_PO_BG_S).
    void ApAssembly(const std::string& programme, const std::string& article,
                    const std::string& assembly);
    // A row of a two-range table: the article for a in [aMin, aMax], b in [bMin, bMax] ("" open).
    void Range(const std::string& programme, const std::string& table, const std::string& aMin,
               const std::string& aMax, const std::string& bMin, const std::string& bMax,
               const std::string& article);
};

// A test name made of a case's description.
std::string CaseName(const char* what);

} // namespace beimtest

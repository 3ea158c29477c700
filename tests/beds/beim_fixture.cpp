/*
 * Builds scene content for the companion-piece tests. Piece declares the programme's finishes,
 * then adds an object and sets its programme; Console builds on Piece with fixed sizes and
 * strings. Rule, ApAssembly and Range each add one row to a named table of the scene. CaseName
 * turns a description into a name of letters, digits and underscores.
 */
#include "beim_fixture.h"

#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cctype>

namespace beimtest {

void BeimTest::Finishes(const std::string& programme) {
    for (long n : kFinishes)
        scene.defineFinish(programme, n);
}

void BeimTest::Family(const std::string& programme, long n, const std::string& value,
                      const std::string& family) {
    scene.defineFinishValue(programme, n, value, family);
}

fixture::ObjectBuilder BeimTest::Piece(long classId, const std::string& programme) {
    // Finishes are declared on every call, before the object is added and given its programme.
    Finishes(programme);
    fixture::ObjectBuilder b = scene.add(classId);
    Programme(b, programme);
    return b;
}

fixture::ObjectBuilder BeimTest::Console(const std::string& programme) {
    // The 600 height and 500 width are what the cover plate tests rely on for plate height and row
    // length.
    return Piece(CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, programme)
        .dim(500, 400, 600)
        .str(VI_KORPUS, "weiss")
        .str(VAR_ZR_ARTIKELNR_S, "NK-50");
}

void BeimTest::Rule(const std::string& programme, long classId,
                    const std::vector<std::string>& vars, long typeGroup,
                    const std::string& article) {
    platform::Row r = {{"manufacturer", "brakvel"},
                       {"programme", programme},
                       {"seq", "1"},
                       {"class_id", Zr2String(classId)},
                       {"type_group", Zr2String(typeGroup)},
                       {"hinge", ""},
                       {"marker", ""},
                       {"article", article}};
    // Always writes var1 to var9. Given vars {"a", "b"}, var1 is "a", var2 is "b" and var3 to var9
    // are empty; any entries past the ninth are dropped.
    for (size_t i = 0; i < 9; ++i)
        r["var" + std::to_string(i + 1)] = i < vars.size() ? vars[i] : "";
    scene.row("prog_article_rule", r);
}

void BeimTest::ApAssembly(const std::string& programme, const std::string& article,
                          const std::string& assembly) {
    // Column 5 of the entry FN_BRAKVEL_BEIM_PO_BG_S holds the assembly name.
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", programme},
                           {"article", article},
                           {"entry", FN_BRAKVEL_BEIM_PO_BG_S},
                           {"col", "5"},
                           {"value", assembly}});
}

void BeimTest::Range(const std::string& programme, const std::string& table,
                     const std::string& aMin, const std::string& aMax, const std::string& bMin,
                     const std::string& bMax, const std::string& article) {
    // Every row uses seq "1", and the bounds are passed through as strings.
    scene.row("range2", {{"programme", programme},
                         {"name", table},
                         {"seq", "1"},
                         {"a_min", aMin},
                         {"a_max", aMax},
                         {"b_min", bMin},
                         {"b_max", bMax},
                         {"value", article}});
}

std::string CaseName(const char* what) {
    std::string n = what;
    // For example, "right one 1.5 mm away" becomes "right_one_1_5_mm_away". The unsigned char cast
    // keeps isalnum defined for bytes above 127.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

} // namespace beimtest

// A stand-in plug-in for the host's tests: a few small classes behind the plug-in's three entry
// points, so the host can be run end to end without the real library. The shared library
// host_fake_plugin exports these as SetZrMcPointer, CreateInstanceLO and DeleteInstanceLO; tests
// in process install CreateInstance/DeleteInstance as the controller's factory.
#pragma once

class CPO_ZR;
class CZrMc;

namespace hostfake {

// A planning object: posts "FakeStartMessage", orders its article ("ART-" + programme, 2 pieces,
// slot 14710|1), asks for an assembly call (10|0) named by its string ASSEMBLY_VAR, answers menu
// id MENU_ID with a dialog (page: company data path + "/page.html"), prints a box in view 50.
constexpr long START = 8300133;
// A planning object registering a cornice line (kind 123, class CORNICE, profile 40 x 60) along
// its top front edge, and a keyed line when its string KEY_VAR is set.
constexpr long WARDROBE = 8300130;
// The merged cornice object: GetStatus(-100000) answers 1.
constexpr long CORNICE = 8300145;
// A part built from a key's catalogue items.
constexpr long PLATE = 8300147;
// A component that requests its children.
constexpr long PART = 8300102;
// A component whose Run throws std::runtime_error("fake failure").
constexpr long THROWER = 8300104;

constexpr long ASSEMBLY_VAR = 8300001;
constexpr long KEY_VAR = 8300002;
constexpr long MENU_ID = 4070;
constexpr double CORNICE_DEPTH = 40.0;
constexpr double CORNICE_HEIGHT = 60.0;

void SetZrMc(CZrMc* mc);
long CreateInstance(CPO_ZR** out, long second, long classId);
void DeleteInstance(CPO_ZR* obj);

} // namespace hostfake

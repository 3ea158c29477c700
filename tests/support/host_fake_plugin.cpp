/*
 * Small object classes that the controller builds through CreateInstance and frees through
 * DeleteInstance. Each class derives from Fake, which stamps its class id, type text and
 * manufacturer and adds the class id as a key. Each Run first calls its base's Run, and most of
 * them end with ChildRun(0), so children run after their parent's own work. SetZrMc hands the
 * controller to both the library and CPO_ZR.
 */
#include "host_fake_plugin.h"

#include "HostNumbers.h"

#include "ZrCatalogTools/CZRBasicTools.h"
#include "ZrCatalogTools/ClGenTools.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <new>
#include <stdexcept>

namespace hostfake {

namespace {

template <class Base> class Fake : public Base {
public:
    Fake(long classId, const char* type) {
        this->m_ClassId = classId;
        this->SetTypeText(type);
        this->SetManufacturerName("brakvel");
        this->AddString(VAR_ZR_HERSTELLER_S, "brakvel", true);
        this->AddKey(classId);
    }
};

class Start : public Fake<CPO_MASTERPO> {
public:
    Start() : Fake(START, "C_FAKE_START_PO") {}
    void Run() override {
        CPO_MASTERPO::Run();
        RedBoxAddEntry("FakeStartMessage");
        CZRBasicTools::ErzeugeAufpreis(this, "ART-" + GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0),
                                       14710, 1, 0.0, 2, false, GetGUID(), false);
        // When ASSEMBLY_VAR is empty or unset, no assembly child is asked for.
        const std::string assembly = GetStringLocal(ASSEMBLY_VAR, "");
        if (!assembly.empty()) {
            CPO_ZR* call = GetZrMc()->CreateOrGetChildLO(10, 0, this, CLASSID_ZR_BG_AUFRUF,
                                                         NAME_ZR_GLOBAL, nullptr);
            // If the child can't be made, Run returns here and ChildRun(0) is skipped.
            if (!call)
                return;
            // The call child takes the parent's full size at the parent's origin, unrotated, and
            // names its assembly through VAR_ZR_BG_S.
            call->SetDim(GetDimX(), GetDimY(), GetDimZ());
            call->SetPos(0, 0, 0);
            call->SetRot(0, 0, 0);
            call->AddString(VAR_ZR_BG_S, assembly, true);
        }
        ChildRun(0);
    }
    bool OnMenuId(long id) override {
        // Any other menu id returns false, meaning not handled here.
        if (id != MENU_ID)
            return false;
        GetVarGlobalTemp()->AddStringTemp(GTMP_ZR_HTML_PFAD_S,
                                          CZrEnviromentInfo::PathCompanyDataGet() + "/page.html");
        GetZrMc()->ShowDialog(10);
        // Marks the scene object with host::MENU_SCENE_RESULT_VAR = "shown" so a test can see that
        // the menu was answered.
        GetZrMc()->PointerGetScenePointer()->AddString(host::MENU_SCENE_RESULT_VAR, "shown", true);
        return true;
    }
    long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) override {
        // Only view type 50 is drawn here, by copying the object's geometry; any other view goes
        // to the master's own print.
        if (view.m_lViewType != 50)
            return CPO_MASTERPO::EvaluateData4Print(view, m);
        CopyGeometry2GraphicObject(view, -1);
        return 1;
    }
};

class Wardrobe : public Fake<CPO_MASTERPO> {
public:
    Wardrobe() : Fake(WARDROBE, "C_FAKE_WARDROBE_PO") {}
    void Run() override {
        CPO_MASTERPO::Run();
        // Cleared first, so repeated recomputes don't pile up lines from earlier runs.
        GetGenLines().Reset();
        CGenLine line;
        // The line runs through the corner points P5, P6 and P8, is owned by this object and
        // carries class id CORNICE.
        CZrMath3D::PCopy(line.A, GetP5());
        CZrMath3D::PCopy(line.B, GetP6());
        CZrMath3D::PCopy(line.C, GetP8());
        line.m_pOwner = this;
        line.m_lKind = 123;
        line.m_lClassId = CORNICE;
        line.m_dProfileDepth = CORNICE_DEPTH;
        line.m_dProfileHeight = CORNICE_HEIGHT;
        // The poly id comes from global string 546, or "kranzleiste" when that is unset.
        line.SetPolyIdGuid(GetStringGlobal(546, "kranzleiste", 0));
        line.SetGuidName("V");
        line.SetManufacturer("brakvel");
        GetGenLines().Add(line);
        const std::string key = GetStringLocal(KEY_VAR, "");
        if (!key.empty())
            ClGenTools::AddGenlineByKey(this, key, "");
        ChildRun(0);
    }
};

class Cornice : public Fake<CPO_CL> {
public:
    Cornice() : Fake(CORNICE, "C_FAKE_GENKRANZ") {}
    void Run() override {
        CPO_CL::Run();
        ChildRun(0);
    }
    long GetStatus(long s) override {
        // Answers 1 to host::PRINT_STATUS_QUERY and defers every other status to CPO_CL.
        return s == host::PRINT_STATUS_QUERY ? 1 : CPO_CL::GetStatus(s);
    }
};

class Plate : public Fake<CPO_CL> {
public:
    Plate() : Fake(PLATE, "C_FAKE_PLATE") {}
    void Run() override {
        CPO_CL::Run();
        ChildRun(0);
    }
};

class Part : public Fake<CPO_CL> {
public:
    Part() : Fake(PART, "C_FAKE_PART") {}
    void Run() override {
        CPO_CL::Run();
        ChildRun(0);
    }
};

class Thrower : public Fake<CPO_CL> {
public:
    Thrower() : Fake(THROWER, "C_FAKE_THROWER") {}
    // Throws before the base Run, so nothing of the object is computed.
    void Run() override { throw std::runtime_error("fake failure"); }
};

// With nothrow, a failed allocation yields nullptr, which CreateInstance reports as 2 instead of
// throwing.
template <class T> CPO_ZR* Make() { return new (std::nothrow) T; }

} // namespace

void SetZrMc(CZrMc* mc) {
    _SetZrMc(mc);
    // A null mc clears the library's pointer but leaves CPO_ZR's internal pointer as it was.
    if (mc)
        CPO_ZR::_SetZrMcIntern(mc);
}

// The second argument is ignored. The result is 0 for an unknown class id, 1 with the object in
// *out, and 2 when allocation failed (*out is then null).
long CreateInstance(CPO_ZR** out, long, long classId) {
    CPO_ZR* obj = nullptr;
    switch (classId) {
    case START:
        obj = Make<Start>();
        break;
    case WARDROBE:
        obj = Make<Wardrobe>();
        break;
    case CORNICE:
        obj = Make<Cornice>();
        break;
    case PLATE:
        obj = Make<Plate>();
        break;
    case PART:
        obj = Make<Part>();
        break;
    case THROWER:
        obj = Make<Thrower>();
        break;
    default:
        return 0;
    }
    // With no place to hand the object over, it is freed again and 0 is returned, as for an
    // unknown class.
    if (!out) {
        delete obj;
        return 0;
    }
    *out = obj;
    return obj ? 1 : 2;
}

void DeleteInstance(CPO_ZR* obj) { delete obj; }

} // namespace hostfake

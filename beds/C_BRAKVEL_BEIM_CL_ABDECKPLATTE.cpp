#include "C_BRAKVEL_BEIM_CL_ABDECKPLATTE.h"

#include "BrakvelCompanion.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelHostIds.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace {

// Glass plates have one size table per finish: the assembly name, "_" and the finish.
constexpr char TABELLE_TRENNER[] = "_";
// An end is supported when a console lies within this distance below it, looked for this far
// in from the end.
constexpr double STUETZE_EINZUG = 10.0;
constexpr double STUETZE_ABSTAND = 10.0;
// Notices at an unsupported end are this wide.
constexpr double HINWEIS_BREITE = 200.0;
// The print view with the plate's info points, and their types.
constexpr long ANSICHT_INFO = 50;
constexpr long INFOPUNKT_TYP_1 = 24;
constexpr long INFOPUNKT_TYP_2 = 4;

constexpr char RB_OBERPLATTE_NICHT_PASSEND[] = "OberplatteNichtPassend";
constexpr char HINWEIS_UNTEN_LI[] = "AbdeckPlatteUntenLi";
constexpr char HINWEIS_UNTEN_RE[] = "AbdeckPlatteUntenRe";

} // namespace

C_BRAKVEL_BEIM_CL_ABDECKPLATTE::C_BRAKVEL_BEIM_CL_ABDECKPLATTE()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE, "C_BRAKVEL_BEIM_CL_ABDECKPLATTE") {}

void C_BRAKVEL_BEIM_CL_ABDECKPLATTE::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_CL_ABDECKPLATTE::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        using namespace brakvel_da;
        BRAKVEL_TRACE_MARK();
        CPO_ZR* planningObject = RunInPlanningObject();
        const std::string carcass = FinishValueOf(this, VI_KORPUS);

        // The planning object that registered the line; without it the plate builds nothing.
        const CQsStringDataTable* ownerTable =
            GetTableContainerString().GetTablePointer(ZR_GENLINE_PART_OWNER);
        const std::string guid = ownerTable ? ownerTable->GetString(0, 0, "") : std::string();
        CZrMc* mc = GetZrMc();
        CPO_ZR* owner = mc ? mc->SearchLObyGuid(guid, -1) : nullptr;
        if (!owner)
            return;

        // The plate carries its owner's type and finish under the same variable numbers.
        const CompanionFinish plate = ReadCompanionFinish(owner, VI_AUSF_553);
        WriteFinish(this, plate.key, plate.value);
        const CompanionFinish finish = ReadCompanionFinish(owner, VI_AUSF_532);
        WriteFinish(this, finish.key, finish.value);

        const std::string assembly = BG_PRAEFIX_ABDECKPLATTE + plate.value;
        const bool glass = plate.value == ABDECKPLATTE_GLAS;
        const std::string table = glass ? assembly + TABELLE_TRENNER + finish.value : assembly;

        if (planningObject && planningObject->IfIsKey(plate.key)) {
            AskAssemblyCall(*this, AUFRUF_BG_ABDECKPLATTE, assembly);
            const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
                this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, GetDimX(), GetDimY());
            if (!article.empty()) {
                if (CPO_ZR* pos = AskArticlePosition(*this, AUFRUF_POS_ABDECKPLATTE,
                                                     (glass ? carcass : finish.value) + article)) {
                    pos->AddDoubleTemp(TMP_ZR_POS_DX_D, GetDimX());
                    pos->AddDoubleTemp(TMP_ZR_POS_DY_D, GetDimY());
                    pos->AddDoubleTemp(TMP_ZR_POS_DZ_D, GetDimZ());
                }
            } else {
                RedBoxAddEntry(RB_OBERPLATTE_NICHT_PASSEND);
            }
        }

        // Each end must rest on a console assembly.
        auto supported = [&](double x) {
            FilterPlanningObjects();
            const CPO_ZR* below =
                FirstHit(this, x, GetDimY() * 0.5, 0.0, 0.0, 0.0, -1.0, STUETZE_ABSTAND);
            return below && below->GetClassId() == CLASSID_BRAKVEL_BEIM_SOLO_BG_PO;
        };
        auto notice = [&](ChildSlot slot, double px, const char* text) {
            if (CPO_ZR* h = AskChild(*this, slot, CLASSID_ZR_HINWEISOBJEKT, HINWEIS_BREITE,
                                     GetDimY(), GetDimZ(), px))
                h->AddString(VAR_ZR_HINWEIS_S, text, true);
        };
        if (!supported(STUETZE_EINZUG))
            notice(AUFRUF_HINWEIS_ABDECKPLATTE_LI, 0.0, HINWEIS_UNTEN_LI);
        if (!supported(GetDimX() - STUETZE_EINZUG))
            notice(AUFRUF_HINWEIS_ABDECKPLATTE_RE, GetDimX() - HINWEIS_BREITE, HINWEIS_UNTEN_RE);

        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// In the info view the plate marks its box by its diagonal, twice, with two info-point types.
long C_BRAKVEL_BEIM_CL_ABDECKPLATTE::EvaluateData4Print(CZrExportViewData& view, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_CL_ABDECKPLATTE::EvaluateData4Print");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (view.m_lViewType != ANSICHT_INFO)
            return CPO_CL::EvaluateData4Print(view, m);
        double own[4][4];
        GetMatrixWorld(own);
        for (long pointType : {INFOPUNKT_TYP_1, INFOPUNKT_TYP_2}) {
            CPolyline diagonal;
            diagonal.AddVertex(GetP1(), 0.0, false, 0.0, nullptr);
            diagonal.AddVertex(GetP7(), 0.0, false, 0.0, nullptr);
            view.m_Graphic.AddInfoPoint(own, pointType, "", diagonal);
        }
        return 1;
    }
    BRAKVEL_TRACE_CATCH(CPO_CL::EvaluateData4Print(view, m))
}

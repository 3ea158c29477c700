// The platform's call log read by what each argument means: a test compares
// search.Var(2) or placement.Table() rather than args.at(7), so a failing check names what it
// compares. Each kind lists its arguments in the order the platform records them.
//
//   for (const recorded::CtpLookup& c : recorded::Of<recorded::CtpLookup>())
//       keys.push_back(c.Key());
#pragma once

#include "ZrSceneLib/TestHooks.h"

#include <string>
#include <utility>
#include <vector>

namespace recorded {

// One recorded call: its result and its arguments.
class Call {
public:
    explicit Call(platform::CallRecord record) : m_record(std::move(record)) {}
    const std::string& Result() const { return m_record.result; }
    const std::vector<std::string>& Args() const { return m_record.args; }

protected:
    const std::string& Arg(size_t i) const { return m_record.args.at(i); }

private:
    platform::CallRecord m_record;
};

// The recorded calls of a kind in call order: those of its operation, or of op for a kind that
// several operations record alike.
template <class Kind> std::vector<Kind> Of(const std::string& op = Kind::kOp) {
    std::vector<Kind> out;
    for (platform::CallRecord& r : platform::TestHooks::Get().CallsOf(op))
        out.emplace_back(std::move(r));
    return out;
}

// A parameter-table lookup: (key, selector 1, selector 2) for the object, def when none.
struct CtpLookup : Call {
    static constexpr const char* kOp = "CZrInfoCenter::CtpTableGetInfoValue";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Key() const { return Arg(1); }
    const std::string& Default() const { return Arg(2); }
    const std::string& Selector1() const { return Arg(3); }
    const std::string& Selector2() const { return Arg(4); }
    const std::string& Flag() const { return Arg(5); }
};

// A programme setting of the manufacturer, def when none.
struct ProgInfoLookup : Call {
    static constexpr const char* kOp = "CZrInfoCenter::ProgInfoGetInfoValue";
    using Call::Call;
    const std::string& Manufacturer() const { return Arg(0); }
    const std::string& Programme() const { return Arg(1); }
    const std::string& Key() const { return Arg(2); }
    const std::string& Default() const { return Arg(3); }
};

// A range-table lookup of the object: the table (suffix and name) and the values looked up.
struct RangeLookup : Call {
    static constexpr const char* kOp = "CZrInfoCenter::ZweiBereicheTableGetInfoValue";
    static constexpr const char* kThreeRanges = "CZrInfoCenter::DreiBereicheTableGetInfoValue";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Suffix() const { return Arg(1); }
    const std::string& Table() const { return Arg(2); }
    const std::string& A() const { return Arg(3); }
    const std::string& B() const { return Arg(4); }
    const std::string& C() const { return Arg(5); } // three ranges only
};

// A programme-table article search.
struct ArticleSearch : Call {
    static constexpr const char* kOp = "CZRArtikelTools::GetArtikelNrFromProgTable";
    using Call::Call;
    const std::string& Manufacturer() const { return Arg(0); }
    const std::string& Programme() const { return Arg(1); }
    const std::string& Dx() const { return Arg(2); }
    const std::string& Dy() const { return Arg(3); }
    const std::string& Dz() const { return Arg(4); }
    const std::string& ClassId() const { return Arg(5); }
    // Var1 .. Var9 (1-based, as the programme table names them).
    const std::string& Var(size_t n) const { return Arg(n <= 5 ? 5 + n : 9 + n); }
    const std::string& TypeGroup() const { return Arg(11); }
    const std::string& Hinge() const { return Arg(12); }
    const std::string& Target() const { return Arg(13); } // "ptr" or "null"
    const std::string& Marker() const { return Arg(14); }
};

// A value of the AP table: an article's entry in a column, def when none.
struct ApValueLookup : Call {
    static constexpr const char* kOp = "CZrInfoCenter::ApTableGetInfoValue";
    using Call::Call;
    const std::string& Manufacturer() const { return Arg(0); }
    const std::string& Programme() const { return Arg(1); }
    const std::string& Article() const { return Arg(2); }
    const std::string& Entry() const { return Arg(3); }
    const std::string& Default() const { return Arg(4); }
    const std::string& Column() const { return Arg(5); }
    const std::string& Flag() const { return Arg(6); }
};

// A list of the AP table: an article's entry; the result is the list's length.
struct ApListLookup : Call {
    static constexpr const char* kOp = "CZrInfoCenter::ApTableGetInfoList";
    using Call::Call;
    const std::string& Manufacturer() const { return Arg(0); }
    const std::string& Programme() const { return Arg(1); }
    const std::string& Article() const { return Arg(2); }
    const std::string& Entry() const { return Arg(3); }
    const std::string& Flag() const { return Arg(4); }
};

// A text of the manufacturer's directory.
struct ManufacturerText : Call {
    static constexpr const char* kOp = "CZrInfoCenter::GetTextFromManufacturerDirectory";
    using Call::Call;
    const std::string& Name() const { return Arg(0); }
    const std::string& Key() const { return Arg(1); }
    const std::string& Section() const { return Arg(2); }
    const std::string& Manufacturer() const { return Arg(3); }
};

// The dealer's price list asked for a manufacturer.
struct PriceList : Call {
    static constexpr const char* kOp = "CZrInfoCenter::TulmDealerInfoGetPriceListInternalName";
    using Call::Call;
    const std::string& Manufacturer() const { return Arg(0); }
};

// The finish key of finish number n of the object.
struct FinishKey : Call {
    static constexpr const char* kOp = "ClTools::GetAusfKey_Von_VI_Mit_DaModellNr";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Finish() const { return Arg(1); }
};

// A pick box made for the object's variable: a box, or "whole" for the whole object.
struct PickBoxMade : Call {
    static constexpr const char* kOp = "CClPolygonHelper::PPQuader11";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Variable() const { return Arg(1); }
};

// A child asked of the scene controller at (main, index) below the parent.
struct ChildRequest : Call {
    static constexpr const char* kOp = "CZrMc::CreateOrGetChildLO";
    using Call::Call;
    const std::string& Parent() const { return Arg(0); }
    const std::string& Main() const { return Arg(1); }
    const std::string& Index() const { return Arg(2); }
    const std::string& ClassId() const { return Arg(3); }
};

// A child attached to the object at (main, index).
struct ChildAdded : Call {
    static constexpr const char* kOp = "CPO_ZR::AddLO";
    using Call::Call;
    const std::string& Parent() const { return Arg(0); }
    const std::string& Main() const { return Arg(1); }
    const std::string& Index() const { return Arg(2); }
};

// A move of the object by a distance (MovePOLeftRight, MovePOFrontBack).
struct Move : Call {
    static constexpr const char* kSideways = "CPO_ZR::MovePOLeftRight";
    static constexpr const char* kFrontBack = "CPO_ZR::MovePOFrontBack";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Distance() const { return Arg(1); }
};

// The drop placement by the programme's align table.
struct AlignTablePlacement : Call {
    static constexpr const char* kOp = "CClAlignAndDrop::SetAlignByDropWithPositionFromAlignTable";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Mode() const { return Arg(1); }      // the host's, passed on
    const std::string& AlignMode() const { return Arg(2); } // standard 11, BB bed 12
    const std::string& Table() const { return Arg(3); }
    const std::string& Hit() const { return Arg(4); }
};

// The drop placement in a row, beside the object hit.
struct RowPlacement : Call {
    static constexpr const char* kOp = "CClAlignAndDrop::GA_SetAlignByDrop";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Mode() const { return Arg(1); }
    const std::string& OuterSide() const { return Arg(2); }
    const std::string& MiddleSide() const { return Arg(3); }
    const std::string& RowKind() const { return Arg(4); }
    const std::string& Hit() const { return Arg(5); }
    const std::string& Side() const { return Arg(6); }
};

// The object joining the roof's row (its range-in group under an id).
struct RowJoin : Call {
    static constexpr const char* kOp = "ClTools::GA_SetNewRangeInInstanz";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Flag() const { return Arg(1); }
    const std::string& Caller() const { return Arg(2); }
    const std::string& Line() const { return Arg(3); }
    const std::string& Id() const { return Arg(4); }
    const std::string& ToleranceX() const { return Arg(5); }
    const std::string& ToleranceY() const { return Arg(6); }
};

// The members of the object's row asked for; the result lists their GUIDs.
struct RowMembers : Call {
    static constexpr const char* kOp = "ClTools::GA_SetRangeIn_MemberGuids_InGuidListe";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& Count() const { return Arg(1); }
    const std::string& Id() const { return Arg(2); }
    const std::string& Flag() const { return Arg(3); }
    const std::string& Caller() const { return Arg(4); }
    const std::string& Line() const { return Arg(5); }
    const std::string& RowKind() const { return Arg(6); }
};

// A roof test over three world points with a distance (the controller's and the side-and-back
// test record alike).
struct RoofProbe : Call {
    static constexpr const char* kOp = "CZrMc::RoofWithRoofIntersection";
    static constexpr const char* kSideAndBack =
        "ClRoofTools::RoofWithRoofIntersection_SeitlichHinten";
    using Call::Call;
    const std::string& Caller() const { return Arg(0); }
    const std::string& P1() const { return Arg(1); }
    const std::string& P2() const { return Arg(2); }
    const std::string& P3() const { return Arg(3); }
    const std::string& Distance() const { return Arg(4); }
};

// A rectangle probe p1 + s(p2-p1) + t(p3-p1) in the object's coordinates.
struct RectangleProbe : Call {
    static constexpr const char* kOp = "CZrMc::TouchInfoGetRectangleInfo";
    using Call::Call;
    const std::string& Object() const { return Arg(0); }
    const std::string& P1() const { return Arg(1); }
    const std::string& P2() const { return Arg(2); }
    const std::string& P3() const { return Arg(3); }
    const std::string& Mode() const { return Arg(4); }
    const std::string& Filter() const { return Arg(5); }
};

} // namespace recorded

// Steps the single bed and the solo-range bed assembly share: the part sizes they publish for
// their components, the frame, the optional upholstery offer, the box article over the inner
// width, and options 1 and 2.
#pragma once

#include <string>

class CPO_ZR;

namespace brakvel_da::beds {

// Values of a single bed as its recompute reads them.
struct SingleBed {
    std::string manufacturer, programme;
    std::string article;
    long carcassKey = 0, finish533Key = 0, finish534Key = 0; // their finish keys
    std::string carcassFinish, finish533, finish534;
    std::string frame;    // frame assembly
    std::string mattress; // mattress: "1" orders the single frame
    std::string ct;       // construction type
    std::string var1;
    double headDepth = 0.0, footDepth = 0.0, sideHeight = 0.0, sideEdge = 0.0;
    std::string sideEdgeText; // the side edge as text when the catalogue gives one
    std::string option1, option2;
};

// Reads the manufacturer, programme, article and the finishes 500, 533 and 534 (with their
// keys), and gives finish 503 the carcass finish.
void ReadSingleBedFinishes(CPO_ZR& bed, SingleBed& v);

// Reads the frame, mattress, construction type, Var1 and the four part sizes of the catalogue
// (and the article, both options). The finishes, manufacturer and programme are read before.
void ReadSingleBed(CPO_ZR& bed, SingleBed& v);

// Publishes the part sizes for the bed's components: head depth, side edge and side height
// when the catalogue gives a head depth; foot depth when it gives one.
void PublishPartSizes(CPO_ZR& bed, const SingleBed& v);

// The frame call: "_1", "_2" above the double-bed width, "_1" again for a single mattress.
// False when the controller gives no call.
bool BuildSingleBedFrame(CPO_ZR& bed, const SingleBed& v);

// The optional upholstery on offer for the bed's width: the table article, with the
// upholstery key and pick box while there is one (the key removed otherwise).
std::string OfferOptionalUpholstery(CPO_ZR& bed);

// The article of a box table name over the bed's inner width (less the left and right offsets
// of its assembly).
std::string SingleBedBoxArticle(CPO_ZR& bed, const std::string& name);

// The drawer offer and, when a drawer is chosen, its call and position (a box other than the
// under-bed box leaves no room for the foot part's drawer); false when the controller gives no
// call.
bool BuildSingleBedDrawer(CPO_ZR& bed, const SingleBed& v, const std::string& drawer,
                          const std::string& box);

// Option 2 with its alternative article by finish 533; false when the controller gives no call.
bool BuildSingleBedOption2(CPO_ZR& bed, const SingleBed& v);
// Option 1, offered on a high bed; false when the controller gives no call.
bool BuildSingleBedOption1(CPO_ZR& bed, const SingleBed& v, double sideEdge);

} // namespace brakvel_da::beds

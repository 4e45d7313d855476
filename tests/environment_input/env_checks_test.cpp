// The checks of the environment window and the new-environment dialog, from
// a valid environment with one or two entries changed: which box is refused,
// with which message, what is cleared, which page is in front when the
// message shows and afterwards, and where the focus ends.
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "env_test_support.h"
#include "environment_input/frmNewEP.h"
#include "platform/widgets/colours.h"

namespace {
enum Forms { Both, WindowOnly, DialogOnly };

// Indexes of ValueBoxes().
enum Box : int {
    Temp = 0, Area1, Area2, Area3, Depth1, Depth2, Depth3, Depth4, Vel0, Vel1,
    VF1, VF2, VF3, VF4, VF5, VF6, VF7, VF8,
    Dens1, Dens2, Dens3, Dens4, Dens5, Dens6, OC3, OC4, OC5, Lipid0, Lipid1, Biomass, Leaf,
    TV1, TV2, TV3, TV4, TV5, TV6, TV7, TV8, TV9, TV10, TV11, TV12, TV13, Scav, VegRain
};

using Text = std::string MessageCatalogue::*;
constexpr int Any = -1;

struct CheckCase {
    const char* label;
    Forms forms;
    std::vector<std::pair<int, const char*>> changes;
    Text title;   // nullptr: every check passes
    Text prompt;
    int box;      // the refused box (highlighted); Any for none to check
    bool cleared;
    int pageAtMessage;
    int pageAfter;
    const char* focus;  // nullptr: the focus stays on OK
};

const MessageCatalogue C{};
#define T(x) &MessageCatalogue::x

// The focus is on OK when OK is pressed, and a page other than the refused
// box's is in front (page 3, or page 0 for a box of page 3), so that a page
// brought forward and a focus moved both show.
const std::vector<CheckCase> Cases = {
    {"valid baseline passes", Both, {}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"temperature -40 passes", Both, {{Temp, "-40"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"temperature 0 passes", Both, {{Temp, "0"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"empty temperature: the caller brings page 0", Both, {{Temp, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Temp, false, 3, 0, "txtTemp"},
    {"letters as temperature", Both, {{Temp, "abc"}}, T(TitleNonNumeric), T(MsgNonNumeric), Temp, true, 3, 0,
     "txtTemp"},
    {"absolute zero refused", Both, {{Temp, "-273.15"}}, T(TitleOutsideBounds), T(MsgBelowAbsoluteZero), Temp,
     true, 3, 0, "txtTemp"},
    {"just above absolute zero passes", Both, {{Temp, "-273.14"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"depth too large to convert", Both, {{Depth1, "1E+400"}}, T(TitleOutsideBounds), T(MsgExponentTooLarge),
     Depth1, true, 3, 0, "txtDepth_1"},
    {"depth beyond single precision", Both, {{Depth1, "1E+39"}}, T(TitleOutsideBounds), T(MsgExponentTooLarge),
     Depth1, true, 3, 0, "txtDepth_1"},
    {"depth below the smallest magnitude", Both, {{Depth1, "2.9E-38"}}, T(TitleOutsideBounds),
     T(MsgExponentTooLarge), Depth1, true, 3, 0, "txtDepth_1"},
    {"depths at both magnitude ends pass", Both, {{Depth1, "3E+38"}, {Depth3, "3E-38"}}, nullptr, nullptr, Any,
     false, Any, Any, nullptr},
    {"air area 0", Both, {{Area1, "0"}}, T(TitleZeroNotPermitted), T(MsgZeroNotAllowed), Area1, true, 0, 0,
     "txtArea_1"},
    {"window: empty air area keeps the focus", WindowOnly, {{Area1, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Area1, false, 0, 0, nullptr},
    {"dialog: empty air area takes the focus", DialogOnly, {{Area1, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Area1, false, 0, 0, "txtArea_1"},
    {"window: letters as air area keep the focus", WindowOnly, {{Area1, "abc"}}, T(TitleNonNumeric),
     T(MsgNonNumeric), Area1, true, 0, 0, nullptr},
    {"dialog: letters as air area take the focus", DialogOnly, {{Area1, "abc"}}, T(TitleNonNumeric),
     T(MsgNonNumeric), Area1, true, 0, 0, "txtArea_1"},
    {"window: unconvertible air area keeps the focus, page by the caller", WindowOnly, {{Area1, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Area1, true, 3, 0, nullptr},
    {"dialog: unconvertible air area takes the focus, page by the caller", DialogOnly, {{Area1, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Area1, true, 3, 0, "txtArea_1"},
    {"air area not above water area", Both, {{Area1, "1000"}, {Area2, "1000"}}, T(TitleOutsideBounds),
     T(MsgAirAreaOverWater), Area2, false, 0, 0, nullptr},
    {"areas equal in single precision", Both, {{Area1, "16777217"}, {Area2, "16777216"}}, T(TitleOutsideBounds),
     T(MsgAirAreaOverWater), Area1, false, 0, 0, nullptr},
    {"vegetation fraction 1 passes", Both, {{Area3, "1"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"vegetation fraction above 1 stays", Both, {{Area3, "1.01"}}, T(TitleOutsideBounds), T(MsgValue0To1), Area3,
     false, 0, 0, "txtArea_3"},
    {"negative vegetation fraction", Both, {{Area3, "-0.1"}}, T(TitleNegativeValue), T(MsgNegativeValue), Area3,
     true, 0, 0, "txtArea_3"},
    {"no water: water and sediment depths 0 pass", Both, {{Area2, "0"}, {Depth2, "0"}, {Depth4, "0"}}, nullptr,
     nullptr, Any, false, Any, Any, nullptr},
    {"no water: air depth 0 refused", Both, {{Area2, "0"}, {Depth1, "0"}, {Depth2, "0"}, {Depth4, "0"}}, T(TitleZeroNotPermitted),
     T(MsgZeroNotAllowed), Depth1, true, 0, 0, "txtDepth_1"},
    {"water typed now: its depth 0 refused", Both, {{Area2, "5"}, {Depth2, "0"}}, T(TitleZeroNotPermitted),
     T(MsgZeroNotAllowed), Depth2, true, 0, 0, "txtDepth_2"},
    {"velocity 0 passes", Both, {{Vel0, "0"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"negative velocity", Both, {{Vel1, "-1"}}, T(TitleNegativeValue), T(MsgNegativeValue), Vel1, true, 0, 0,
     "txtVelocity_1"},
    {"fraction above 1", Both, {{VF1, "1.5"}}, T(TitleOutsideBounds), T(MsgBetween0And1), VF1, true, 0, 0,
     "txtVolFract_1"},
    {"window: unconvertible fraction", WindowOnly, {{VF1, "1E+400"}}, T(TitleOutsideBounds), T(MsgBetween0And1),
     VF1, true, 0, 0, "txtVolFract_1"},
    {"dialog: unconvertible fraction", DialogOnly, {{VF1, "1E+400"}}, T(TitleOutsideBounds),
     T(MsgExponentTooLarge), VF1, true, 0, 0, "txtVolFract_1"},
    {"water fractions 0.5 and 0.5 pass", Both, {{VF2, "0.5"}, {VF3, "0.5"}}, nullptr, nullptr, Any, false, Any,
     Any, nullptr},
    {"water fractions over 1", Both, {{VF2, "0.6"}, {VF3, "0.5"}}, T(TitleOutsideBounds), T(MsgVolFractOver1), VF3,
     false, 0, 0, "txtVolFract_2"},
    {"soil 0.2, 0.7, 0.1 passes", Both, {{VF4, "0.2"}, {VF5, "0.7"}, {VF6, "0.1"}}, nullptr, nullptr, Any, false,
     Any, Any, nullptr},
    {"window: soil sum above 1", WindowOnly, {{VF4, "0.3"}, {VF5, "0.3"}}, T(TitleOutsideBounds),
     T(MsgVolFractAddTo1), VF6, false, 0, 0, "txtVolFract_5"},
    {"dialog: soil sum above 1", DialogOnly, {{VF4, "0.3"}, {VF5, "0.3"}}, T(TitleOutsideBounds),
     T(MsgVolFractAddTo1), VF6, false, 0, 0, "txtVolFract_4"},
    {"window: soil sum below 1", WindowOnly, {{VF4, "0.2"}, {VF5, "0.3"}, {VF6, "0.4"}}, T(TitleOutsideBounds),
     T(MsgVolFractAddTo1), VF6, false, 0, 0, "txtVolFract_5"},
    {"dialog: soil sum below 1", DialogOnly, {{VF4, "0.2"}, {VF5, "0.3"}, {VF6, "0.4"}}, T(TitleOutsideBounds),
     T(MsgVolFractAddTo1), VF6, false, 0, 0, "txtVolFract_4"},
    {"soil 1, 5E-9, 0 passes within the tolerance", Both, {{VF4, "1"}, {VF5, "5E-9"}, {VF6, "0"}}, nullptr,
     nullptr, Any, false, Any, Any, nullptr},
    // The sums pass within 1E-6 of 1 on either side: 0.5 + 0.4999995 is 5E-7 short.
    {"soil sum 5E-7 below 1 passes", Both, {{VF4, "0.2"}, {VF5, "0.3"}, {VF6, "0.4999995"}}, nullptr, nullptr,
     Any, false, Any, Any, nullptr},
    {"soil sum 5E-7 above 1 passes", Both, {{VF4, "0.2"}, {VF5, "0.3"}, {VF6, "0.5000005"}}, nullptr, nullptr,
     Any, false, Any, Any, nullptr},
    {"window: soil sum 2E-6 below 1", WindowOnly, {{VF4, "0.2"}, {VF5, "0.3"}, {VF6, "0.499998"}},
     T(TitleOutsideBounds), T(MsgVolFractAddTo1), VF6, false, 0, 0, "txtVolFract_5"},
    {"dialog: soil sum 2E-6 above 1", DialogOnly, {{VF4, "0.2"}, {VF5, "0.3"}, {VF6, "0.500002"}},
     T(TitleOutsideBounds), T(MsgVolFractAddTo1), VF6, false, 0, 0, "txtVolFract_4"},
    {"sediment sum below 1", Both, {{VF7, "0.5"}}, T(TitleOutsideBounds), T(MsgVolFractAddTo1), VF8, false, 0, 0,
     "txtVolFract_7"},
    {"sediment sum above 1", Both, {{VF7, "0.9"}}, T(TitleOutsideBounds), T(MsgVolFractAddTo1), VF8, false, 0, 0,
     "txtVolFract_7"},
    // Sediment 0.8 with 0.2 moved by 5E-7 and by 2E-6.
    {"sediment sum 5E-7 below 1 passes", Both, {{VF8, "0.1999995"}}, nullptr, nullptr, Any, false, Any, Any,
     nullptr},
    {"sediment sum 5E-7 above 1 passes", Both, {{VF8, "0.2000005"}}, nullptr, nullptr, Any, false, Any, Any,
     nullptr},
    {"sediment sum 2E-6 below 1", Both, {{VF8, "0.199998"}}, T(TitleOutsideBounds), T(MsgVolFractAddTo1), VF8,
     false, 0, 0, "txtVolFract_7"},
    {"sediment sum 2E-6 above 1", Both, {{VF8, "0.200002"}}, T(TitleOutsideBounds), T(MsgVolFractAddTo1), VF8,
     false, 0, 0, "txtVolFract_7"},
    {"density 0 brings page 1 first", Both, {{Dens1, "0"}}, T(TitleZeroNotPermitted), T(MsgZeroNotAllowed), Dens1,
     true, 1, 1, "txtDensity_1"},
    {"negative density", Both, {{Dens3, "-5"}}, T(TitleNegativeValue), T(MsgNegativeValue), Dens3, true, 1, 1,
     "txtDensity_3"},
    {"density at magnitude: page by the caller", Both, {{Dens2, "3.5E+38"}}, T(TitleOutsideBounds),
     T(MsgExponentTooLarge), Dens2, true, 3, 1, "txtDensity_2"},
    {"empty density", Both, {{Dens6, ""}}, T(TitleIncompleteField), T(MsgFieldNotCompleted), Dens6, false, 1, 1,
     "txtDensity_6"},
    {"organic carbon 1 passes, 0 passes", Both, {{OC3, "1"}, {OC4, "0"}}, nullptr, nullptr, Any, false, Any, Any,
     nullptr},
    {"organic carbon above 1", Both, {{OC5, "1.01"}}, T(TitleNotValidEntry), T(MsgOrgCarb0To1), OC5, true, 2, 2,
     "txtOrgCarb_5"},
    {"organic carbon 1E-39", Both, {{OC3, "1E-39"}}, T(TitleOutsideBounds), T(MsgExponentTooLarge), OC3, true, 3,
     2, "txtOrgCarb_3"},
    {"vegetation lipid 0 without vegetation", Both, {{Lipid1, "0"}}, T(TitleZeroNotPermitted),
     T(MsgZeroNotAllowed), Lipid1, true, 2, 2, "txtLipid_1"},
    {"fish lipid above 1", Both, {{Lipid0, "2"}}, T(TitleNotValidEntry), T(MsgLipid0To1), Lipid0, true, 2, 2,
     "txtLipid_0"},
    {"window: empty biomass shows over the page in front", WindowOnly, {{Biomass, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Biomass, false, 3, 2, "txtBiomass"},
    {"dialog: empty biomass brings page 2 first", DialogOnly, {{Biomass, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Biomass, false, 2, 2, "txtBiomass"},
    {"window: letters as biomass show over the page in front", WindowOnly, {{Biomass, "abc"}}, T(TitleNonNumeric),
     T(MsgNonNumeric), Biomass, true, 3, 2, "txtBiomass"},
    {"dialog: letters as biomass bring page 2 first", DialogOnly, {{Biomass, "abc"}}, T(TitleNonNumeric),
     T(MsgNonNumeric), Biomass, true, 2, 2, "txtBiomass"},
    {"window: unconvertible biomass shows over the page in front", WindowOnly, {{Biomass, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Biomass, true, 3, 2, "txtBiomass"},
    {"dialog: unconvertible biomass brings page 2 first", DialogOnly, {{Biomass, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Biomass, true, 2, 2, "txtBiomass"},
    {"window: biomass beyond single precision shows over the page in front", WindowOnly, {{Biomass, "1E+39"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Biomass, true, 3, 2, "txtBiomass"},
    {"dialog: biomass beyond single precision brings page 2 first", DialogOnly, {{Biomass, "1E+39"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Biomass, true, 2, 2, "txtBiomass"},
    {"window: negative biomass shows over the page in front", WindowOnly, {{Biomass, "-1"}}, T(TitleNegativeValue),
     T(MsgNegativeValue), Biomass, true, 3, 2, "txtBiomass"},
    {"dialog: negative biomass brings page 2 first", DialogOnly, {{Biomass, "-1"}}, T(TitleNegativeValue),
     T(MsgNegativeValue), Biomass, true, 2, 2, "txtBiomass"},
    {"biomass 0 without vegetation passes", Both, {{Biomass, "0"}}, nullptr, nullptr, Any, false, Any, Any,
     nullptr},
    {"biomass 0 with vegetation", Both, {{Area3, "0.5"}, {Biomass, "0"}}, T(TitleZeroNotPermitted),
     T(MsgZeroNotAllowed), Biomass, true, 3, 2, "txtBiomass"},
    {"leaf area 0.5 without vegetation passes", Both, {{Leaf, "0.5"}}, nullptr, nullptr, Any, false, Any, Any,
     nullptr},
    {"leaf area -2 without vegetation passes", Both, {{Leaf, "-2"}}, nullptr, nullptr, Any, false, Any, Any,
     nullptr},
    {"leaf area exactly 1 with vegetation passes", Both, {{Area3, "0.5"}, {Leaf, "1"}}, nullptr, nullptr, Any,
     false, Any, Any, nullptr},
    {"leaf area below 1 with vegetation", Both, {{Area3, "0.5"}, {Leaf, "0.5"}}, T(TitleOutsideBounds),
     T(MsgGreaterThanOne), Leaf, true, 3, 2, "txtLeafArea"},
    {"leaf area just below 1 with vegetation", Both, {{Area3, "0.5"}, {Leaf, "0.9999999"}}, T(TitleOutsideBounds),
     T(MsgGreaterThanOne), Leaf, true, 3, 2, "txtLeafArea"},
    {"window: empty leaf area shows over the page in front", WindowOnly, {{Leaf, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Leaf, false, 3, 2, "txtLeafArea"},
    {"dialog: empty leaf area brings page 2 first", DialogOnly, {{Leaf, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Leaf, false, 2, 2, "txtLeafArea"},
    {"window: letters as leaf area show over the page in front", WindowOnly, {{Leaf, "abc"}}, T(TitleNonNumeric),
     T(MsgNonNumeric), Leaf, true, 3, 2, "txtLeafArea"},
    {"dialog: letters as leaf area bring page 2 first", DialogOnly, {{Leaf, "abc"}}, T(TitleNonNumeric),
     T(MsgNonNumeric), Leaf, true, 2, 2, "txtLeafArea"},
    {"window: unconvertible leaf area shows over the page in front", WindowOnly, {{Leaf, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Leaf, true, 3, 2, "txtLeafArea"},
    {"dialog: unconvertible leaf area brings page 2 first", DialogOnly, {{Leaf, "1E+400"}}, T(TitleOutsideBounds),
     T(MsgExponentTooLarge), Leaf, true, 2, 2, "txtLeafArea"},
    {"window: leaf area beyond single precision shows over the page in front", WindowOnly, {{Leaf, "1E+39"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Leaf, true, 3, 2, "txtLeafArea"},
    {"dialog: leaf area beyond single precision brings page 2 first", DialogOnly, {{Leaf, "1E+39"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Leaf, true, 2, 2, "txtLeafArea"},
    {"transport velocity 0 passes", Both, {{TV2, "0"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    // A box of page 3: page 0 is in front when OK is pressed.
    {"two empty velocities: the first is reported", Both, {{TV4, ""}, {TV9, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), TV4, false, 3, 3, "txtTransVelocities_4"},
    {"negative velocity brings page 3 first", Both, {{TV13, "-0.1"}}, T(TitleNegativeValue), T(MsgNegativeValue),
     TV13, true, 3, 3, "txtTransVelocities_13"},
    {"velocity below the smallest magnitude: page by the caller", Both, {{TV5, "1E-39"}}, T(TitleOutsideBounds),
     T(MsgExponentTooLarge), TV5, true, 0, 3, "txtTransVelocities_5"},
    {"window: empty scavenging ratio shows over the page in front", WindowOnly, {{Scav, ""}},
     T(TitleIncompleteField), T(MsgFieldNotCompleted), Scav, false, 0, 3, "txtScavenging"},
    {"dialog: empty scavenging ratio brings page 3 first", DialogOnly, {{Scav, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), Scav, false, 3, 3, "txtScavenging"},
    {"window: letters as scavenging ratio show over the page in front", WindowOnly, {{Scav, "abc"}},
     T(TitleNonNumeric), T(MsgNonNumeric), Scav, true, 0, 3, "txtScavenging"},
    {"window: unconvertible scavenging ratio shows over the page in front", WindowOnly, {{Scav, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Scav, true, 0, 3, "txtScavenging"},
    {"dialog: unconvertible scavenging ratio brings page 3 first", DialogOnly, {{Scav, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Scav, true, 3, 3, "txtScavenging"},
    {"scavenging ratio beyond single precision: page by the caller", Both, {{Scav, "1E+39"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), Scav, true, 0, 3, "txtScavenging"},
    {"window: negative scavenging ratio shows over the page in front", WindowOnly, {{Scav, "-1"}},
     T(TitleNegativeValue), T(MsgNegativeValue), Scav, true, 0, 3, "txtScavenging"},
    {"dialog: negative scavenging ratio brings page 3 first", DialogOnly, {{Scav, "-1"}}, T(TitleNegativeValue),
     T(MsgNegativeValue), Scav, true, 3, 3, "txtScavenging"},
    {"rain interception 1 passes", Both, {{VegRain, "1"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"rain interception 0 passes", Both, {{VegRain, "0"}}, nullptr, nullptr, Any, false, Any, Any, nullptr},
    {"window: rain interception above 1 shows over the page in front", WindowOnly, {{VegRain, "1.01"}},
     T(TitleOutsideBounds), T(MsgValue0To1), VegRain, true, 0, 3, "txtVegRain"},
    {"dialog: rain interception above 1 brings page 3 first", DialogOnly, {{VegRain, "1.01"}}, T(TitleOutsideBounds),
     T(MsgValue0To1), VegRain, true, 3, 3, "txtVegRain"},
    {"window: negative rain interception shows over the page in front", WindowOnly, {{VegRain, "-0.5"}},
     T(TitleNegativeValue), T(MsgNegativeValue), VegRain, true, 0, 3, "txtVegRain"},
    {"dialog: negative rain interception brings page 3 first", DialogOnly, {{VegRain, "-0.5"}},
     T(TitleNegativeValue), T(MsgNegativeValue), VegRain, true, 3, 3, "txtVegRain"},
    {"window: empty rain interception shows over the page in front", WindowOnly, {{VegRain, ""}},
     T(TitleIncompleteField), T(MsgFieldNotCompleted), VegRain, false, 0, 3, "txtVegRain"},
    {"dialog: empty rain interception brings page 3 first", DialogOnly, {{VegRain, ""}}, T(TitleIncompleteField),
     T(MsgFieldNotCompleted), VegRain, false, 3, 3, "txtVegRain"},
    {"window: unconvertible rain interception shows over the page in front", WindowOnly, {{VegRain, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), VegRain, true, 0, 3, "txtVegRain"},
    {"dialog: unconvertible rain interception brings page 3 first", DialogOnly, {{VegRain, "1E+400"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), VegRain, true, 3, 3, "txtVegRain"},
    {"window: rain interception beyond single precision shows over the page in front", WindowOnly,
     {{VegRain, "1E+39"}}, T(TitleOutsideBounds), T(MsgExponentTooLarge), VegRain, true, 0, 3, "txtVegRain"},
    {"dialog: rain interception beyond single precision brings page 3 first", DialogOnly, {{VegRain, "1E+39"}},
     T(TitleOutsideBounds), T(MsgExponentTooLarge), VegRain, true, 3, 3, "txtVegRain"},
    {"only the first failing page is reported", Both, {{Dens1, "0"}, {TV1, "-1"}}, T(TitleZeroNotPermitted),
     T(MsgZeroNotAllowed), Dens1, true, 1, 1, "txtDensity_1"},
};
#undef T

// Gives the page of a box from its place in Box: everything before Dens1 is page 0, Dens1 to Dens6
// page 1, OC3 to Leaf page 2, and TV1 onwards page 3. For example, Dens3 is 20, which is at least
// Dens1 (18) and below OC3 (24), so it is page 1. A box added to Box must keep this order or its
// expected page shifts.
int PageOf(int box) { return box < Dens1 ? 0 : box < OC3 ? 1 : box < TV1 ? 2 : 3; }
// The page put in front before OK is pressed. It is page 3, or page 0 when the refused box is
// itself on page 3, so that a check bringing the box's page forward always changes the visible
// page. For example, TV4 (page 3) starts on page 0, and Temp (page 0) starts on page 3. Passing
// cases have box Any, and PageOf(-1) is 0, so they start on page 3.
int StartPage(const CheckCase& c) { return c.box != Any && PageOf(c.box) == 3 ? 0 : 3; }

// Shared driver for the tabled cases. It fills a form, presses its OK, and checks the messages,
// pages, colours, texts and focus that result, using the messages, model and helpers of
// EnvWindowTest.
class EnvChecksTest : public EnvWindowTest {
protected:
    // press performs the click on the given form. dialog selects between the two success rules:
    // the dialog reports one save message, and the window reports none.
    void Run(const CheckCase& c, EnvEntryForm& form, QPushButton* ok, const std::function<void()>& press,
             bool dialog)
    {
        // Every failure in this case carries its label and the form it ran on, because both suites
        // share labels.
        SCOPED_TRACE(std::string(c.label) + (dialog ? " (dialog)" : " (window)"));
        // Starts from the standard valid texts and overwrites only the boxes named in changes. A
        // box listed twice takes its last text.
        EnvTexts texts = StandardTexts();
        for (const auto& [box, text] : c.changes) {
            texts[box] = QString::fromUtf8(text);
        }
        FillBoxes(form, texts);
        // Sets the start page after filling, so the check, and not filling, decides which page is
        // in front afterwards.
        form.SSTab1->setCurrentIndex(StartPage(c));
        // Focus starts on OK, so a check that leaves the focus alone ends with OK's own object
        // name, which is what a null focus in the table stands for.
        ok->setFocus();
        std::vector<int> pages;
        // Records every message and, alongside it, the page in front at the moment it shows, so
        // pages[i] belongs to boxes[i]. Every message is answered with OK.
        SetMsgBoxResponder([&](const MsgBoxCall& call) {
            boxes.push_back(call);
            pages.push_back(form.SSTab1->currentIndex());
            return int(vbOK);
        });
        press();

        const MessageCatalogue& msg = Model().Messages;
        // Passing case: no input error is set. The dialog still asks exactly one question, whose
        // title must be the save-to-database one, while the window must show nothing. The streamed
        // title names an unexpected window message.
        if (c.title == nullptr) {
            EXPECT_EQ(Model().InputError, 0);
            if (dialog) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].title, msg.TitleSaveToDatabase);
            } else {
                EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].title);
            }
            return;
        }
        // Failing case: the error flag is -1 and exactly one message shows, so a second bad box in
        // the same case must not be reported as well.
        EXPECT_EQ(Model().InputError, -1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, msg.*c.title);
        EXPECT_EQ(boxes[0].prompt, msg.*c.prompt);
        // pageAtMessage Any skips only the page-at-message check. The page afterwards is always
        // compared.
        if (c.pageAtMessage != Any) {
            EXPECT_EQ(pages[0], c.pageAtMessage) << "page in front when the message showed";
        }
        EXPECT_EQ(form.SSTab1->currentIndex(), c.pageAfter);
        const auto formBoxes = form.ValueBoxes();
        // c.box indexes ValueBoxes(), so a failing case needs a real box and never Any.
        QLineEdit* refused = formBoxes[c.box];
        EXPECT_EQ(BackColour(refused), HighlightColour);
        // The refused box ends empty when the check clears it or when it was empty to begin with.
        // For example, "abc" as temperature is cleared, while 1.01 as vegetation fraction stays in
        // its box.
        EXPECT_EQ(refused->text().isEmpty(), c.cleared || texts[c.box].isEmpty());
        // Only the refused box may change. Every other box must still hold exactly the text it was
        // filled with.
        for (int i = 0; i < EnvironmentValueCount; ++i) {
            if (i != c.box) {
                EXPECT_EQ(formBoxes[i]->text(), texts[i]) << "box " << i << " was changed";
            }
        }
        // A null focus in the table means the focus is expected to stay on OK.
        EXPECT_EQ(FocusName(form), c.focus ? c.focus : ok->objectName().toStdString());
        // A refused check must not close the form.
        EXPECT_TRUE(form.isVisible());
    }
};

// The cases of the table for one form, each a test of its own.
std::vector<const CheckCase*> CasesFor(Forms form)
{
    // Keeps the cases marked for this form plus those marked Both. The pointers point into the
    // static Cases table, so they stay valid for every test run.
    std::vector<const CheckCase*> cases;
    for (const CheckCase& c : Cases) {
        if (c.forms == Both || c.forms == form) cases.push_back(&c);
    }
    return cases;
}

// Lets the test framework print a case by its label rather than by its pointer value.
void PrintTo(const CheckCase* c, std::ostream* out) { *out << c->label; }

// The label in words run together: "temperature -40 passes" is Temperature40Passes.
std::string CaseName(const ::testing::TestParamInfo<const CheckCase*>& info)
{
    // Builds a test name from letters and digits only, starting a new capitalised word after each
    // other character. For example, "window: empty air area keeps the focus" becomes
    // WindowEmptyAirAreaKeepsTheFocus. Two labels that differ only in punctuation or case would
    // produce the same name.
    std::string name;
    bool wordStart = true;
    for (const char* at = info.param->label; *at != '\0'; ++at) {
        // The cast keeps negative char values away from isalnum and toupper, for which they are
        // undefined.
        const unsigned char c = static_cast<unsigned char>(*at);
        if (std::isalnum(c) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? char(std::toupper(c)) : char(c);
        wordStart = false;
    }
    return name;
}

// The window and dialog fixtures are alike, but separate types give each form its own suite of
// named cases.
class EnvWindowChecks : public EnvChecksTest, public ::testing::WithParamInterface<const CheckCase*> {};
class EnvDialogChecks : public EnvChecksTest, public ::testing::WithParamInterface<const CheckCase*> {};

TEST_P(EnvWindowChecks, RefuseOrAcceptAsTabled)
{
    // The environment name is set first so that the name check passes and the tabled box is what
    // gets checked.
    frmEnvProp& window = OpenWindow();
    window.cboEnvName->setEditText(QStringLiteral("Test Environment"));
    // Confirmed areas as the last focus change left them: no water.
    Model().Area[Water] = 0;
    // Drops any message recorded before the press, so the counts in Run see only the press.
    boxes.clear();
    Run(*GetParam(), window, window.cmdEP_OK, [&] { window.cmdEP_OK_Click(); }, false);
}

TEST_P(EnvDialogChecks, RefuseOrAcceptAsTabled)
{
    // The dialog is used only after the window has been opened.
    OpenWindow();
    frmNewEP& dialog = Form<frmNewEP>();
    dialog.show();
    // A non-blank new name, so the dialog reaches its value checks.
    dialog.txtNewEnv->setText(QStringLiteral("Test Environment"));
    boxes.clear();
    Run(*GetParam(), dialog, dialog.cmdEP_OK, [&] { dialog.cmdEP_OK_Click(); }, true);
}

// Each suite gets only its own form's cases plus the shared ones, each named by CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, EnvWindowChecks, ::testing::ValuesIn(CasesFor(WindowOnly)), CaseName);
INSTANTIATE_TEST_SUITE_P(Cases, EnvDialogChecks, ::testing::ValuesIn(CasesFor(DialogOnly)), CaseName);

TEST_F(EnvChecksTest, NameChecks)
{
    const MessageCatalogue& msg = Model().Messages;
    // Only the window is filled, so the dialog opened later still has every value box empty.
    frmEnvProp& window = OpenWindow();
    FillBoxes(window, StandardTexts());
    // Window: blanks only are emptied and refused.
    window.cboEnvName->setEditText(QStringLiteral("   "));
    // Queues the OK answer for the one message expected from the window.
    answers.push_back(vbOK);
    window.cmdEP_OK_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, msg.TitleIncompleteField);
    // A name of blanks alone is emptied as well as refused.
    EXPECT_EQ(window.cboEnvName->currentText(), QString());
    EXPECT_EQ(Model().InputError, -1);
    EXPECT_TRUE(window.isVisible());

    // Dialog: all boxes empty reports only the name, no page changes.
    frmNewEP& dialog = Form<frmNewEP>();
    dialog.show();
    // Page 2 is put in front so that a page change caused by a value box would show. Since only
    // the name is reported, it stays on 2.
    dialog.SSTab1->setCurrentIndex(2);
    answers.push_back(vbOK);
    dialog.cmdEP_OK_Click();
    // The window's message is still in the list, so the dialog's own message is the second one.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].prompt, msg.MsgFieldNotCompleted);
    EXPECT_EQ(dialog.SSTab1->currentIndex(), 2);
    // The focus goes to the name box, which is also highlighted, even though every value box is
    // empty too.
    EXPECT_EQ(FocusName(dialog), "txtNewEnv");
    EXPECT_EQ(BackColour(dialog.txtNewEnv), HighlightColour);
}

// A message asks the user to act: it never shows under the wait pointer.
TEST_F(EnvChecksTest, CheckMessagesShowTheDefaultPointer)
{
    // Runs alongside boxes and records, for each message, whether the wait pointer was showing
    // when it appeared.
    std::vector<bool> waitingAtBox;
    SetMsgBoxResponder([&](const MsgBoxCall& call) {
        boxes.push_back(call);
        // overrideCursor is null when no override is set, which counts as not waiting.
        const QCursor* cursor = QApplication::overrideCursor();
        waitingAtBox.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
        return int(vbOK);
    });
    // WindowOk and WindowSave press the window's OK and Save, and DialogOk presses the
    // new-environment dialog's OK.
    enum class Press { WindowOk, WindowSave, DialogOk };
    struct PointerCase {
        const char* label;
        const char* name;
        // The box whose text is replaced by letters so that a value check fails. -1 leaves all
        // values valid, so only the name is refused.
        int box;  // changed to letters; -1 for none
        Press press;
    };
    const PointerCase cases[] = {
        {"OK, empty name", "", -1, Press::WindowOk},
        {"OK, name of blanks", "   ", -1, Press::WindowOk},
        {"OK, a reference name on other values, then a refused box", "Ostrel Environment", Temp, Press::WindowOk},
        {"OK, a refused box on the last page", "Test Environment", VegRain, Press::WindowOk},
        {"Save, empty name", "", -1, Press::WindowSave},
        {"Save, a refused box on the first page", "Test Environment", Area2, Press::WindowSave},
        {"new environment's OK, empty name", "", -1, Press::DialogOk},
        {"new environment's OK, a refused box", "Test Environment", VegRain, Press::DialogOk},
    };
    // The window stays open across all cases, while the dialog is loaded on demand and unloaded at
    // the end of its case, so each dialog case starts fresh.
    frmEnvProp& window = OpenWindow();
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.label);
        const bool dialog = c.press == Press::DialogOk;
        // The cast gives both branches the common base type, so one reference serves either form.
        EnvEntryForm& form = dialog ? static_cast<EnvEntryForm&>(Form<frmNewEP>()) : window;
        form.show();
        // Every case refills the standard texts, so letters left by an earlier case do not carry
        // over.
        FillBoxes(form, StandardTexts());
        if (dialog) {
            Form<frmNewEP>().txtNewEnv->setText(QString::fromUtf8(c.name));
        } else {
            window.cboEnvName->setEditText(QString::fromUtf8(c.name));
        }
        if (c.box >= 0) {
            form.ValueBoxes()[c.box]->setText(QStringLiteral("abc"));
        }
        // Cleared per case, so index 0 is always this case's message.
        boxes.clear();
        waitingAtBox.clear();
        switch (c.press) {
        case Press::WindowOk: window.cmdEP_OK_Click(); break;
        case Press::WindowSave: window.cmdSave_Click(); break;
        case Press::DialogOk: Form<frmNewEP>().cmdEP_OK_Click(); break;
        }
        // Each case ends in exactly one message, which makes waitingAtBox[0] its pointer state.
        ASSERT_EQ(boxes.size(), 1u);
        // The wait pointer must be off while the message shows. The title names the message that
        // broke this.
        EXPECT_FALSE(waitingAtBox[0]) << boxes[0].title;
        // After the press returns, the pointer must also be back to the default.
        EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
        EXPECT_TRUE(form.isVisible());
        // Unloads the dialog so the next dialog case reloads it with empty state.
        if (dialog) Unload<frmNewEP>();
    }
}
}  // namespace

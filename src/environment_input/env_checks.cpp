// The field checks of the two environment forms.
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "env_entry_form.h"
#include "model/model.h"
#include "numtext/number_text.h"

namespace {
// Fractions typed as decimals rarely add up to exactly 1 in binary.
constexpr double SumTolerance = 1E-6;
constexpr double AbsoluteZeroC = -273.15;

// Text with no leading number, empty text included, reads as 0, so the cross-field rules treat it
// like a zero entry.
double LeadingValue(const QLineEdit* box) { return LeadingNumber(BoxText(box)).value_or(0.0); }

bool IsNegative(double v) { return v < 0; }
bool IsZero(double v) { return v == 0; }
bool AboveOne(double v) { return v > 1; }
}  // namespace

// Runs the shared steps in a fixed order: empty, non-numeric, overflow, then magnitude outside
// MinMagnitude to MaxMagnitude. The box's own rules follow, and the check stops at the first
// refusal. Each refusal goes through Refuse, and pageSteps decides for each shared step whether
// the box's page comes to the front. The result is true only when every step passes.
bool EnvEntryForm::StandardCheck(const BoxCheck& check)
{
    const MessageCatalogue& msg = Model().Messages;
    const std::string text = BoxText(check.box);
    if (text.empty()) {
        Refuse(check, Empty, msg.MsgFieldNotCompleted, msg.TitleIncompleteField, check.pageSteps & Empty);
        return false;
    }
    if (!IsNumericText(text)) {
        Refuse(check, NonNumeric, msg.MsgNonNumeric, msg.TitleNonNumeric, check.pageSteps & NonNumeric);
        return false;
    }
    const std::optional<double> value = LeadingNumber(text);
    if (!value) {
        Refuse(check, Overflow, check.overflowPrompt ? *check.overflowPrompt : msg.MsgExponentTooLarge,
               msg.TitleOutsideBounds, check.pageSteps & Overflow);
        return false;
    }
    // CheckValue is stored before the range and rule tests, so a value that is later refused is
    // still left in it.
    Model().CheckValue = *value;
    const double magnitude = std::fabs(*value);
    // Zero is exempt from the magnitude bounds. Whether zero is allowed is left to the box's own
    // rules.
    if (*value != 0 && (magnitude < MinMagnitude || magnitude > MaxMagnitude)) {
        Refuse(check, Magnitude, msg.MsgExponentTooLarge, msg.TitleOutsideBounds, check.pageSteps & Magnitude);
        return false;
    }
    for (const Rule& rule : check.rules) {
        if (rule.refuses(*value)) {
            // For a rule, the rule's own bringsPage flag decides whether the page comes forward;
            // pageSteps plays no part.
            Refuse(check, OwnRule, *rule.prompt, *rule.title, rule.bringsPage);
            return false;
        }
    }
    return true;
}

// An empty box keeps its (empty) text, while a refusal at any later step clears the box.
// focusSteps picks the steps that send focus back to the box. Setting InputError to -1 is the
// signal that callers test to stop their remaining checks.
void EnvEntryForm::Refuse(const BoxCheck& check, Step step, const std::string& prompt, const std::string& title,
                          bool bringPage)
{
    if (step != Empty) {
        check.box->clear();
    }
    Highlight(check.box);
    if (bringPage) {
        SSTab1->setCurrentIndex(check.page);
    }
    CheckMessage(prompt, title);
    if (check.focusSteps & step) {
        FocusAfterCheck(check.box);
    }
    Model().InputError = -1;
}

double EnvEntryForm::WaterAreaOfDepthRule() const
{
    // The water area as typed now, not as the last focus change left the
    // model: a water area confirmed with Enter is judged by what it says.
    return LeadingValue(txtArea[2]);
}

// Vegetation counts as present when its area-fraction box reads non-zero. An empty or unreadable
// box reads as 0.
bool EnvEntryForm::VegetationPresent() const { return LeadingValue(txtArea[3]) != 0; }

// Every area refuses a negative value, and only area 1 also refuses zero. Only the window kind
// returns focus to the box, and only after a magnitude or rule refusal.
void EnvEntryForm::ErrorCheckArea(int index)
{
    const MessageCatalogue& msg = Model().Messages;
    BoxCheck check = MakeCheck(txtArea[index], PageDimensions);
    check.pageSteps = Empty | NonNumeric;
    if (kind_ == Kind::Window) {
        check.focusSteps = Magnitude | OwnRule;
    }
    check.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
    if (index == 1) {
        check.rules.push_back({IsZero, &msg.MsgZeroNotAllowed, &msg.TitleZeroNotPermitted});
    }
    // Callers read Model().InputError rather than this result.
    StandardCheck(check);
}

void EnvEntryForm::ErrorCheckAreaRatio()
{
    const MessageCatalogue& msg = Model().Messages;
    // Compared as the model will hold them: two areas that are one in single
    // precision would leave no soil.
    const float air = static_cast<float>(LeadingValue(txtArea[1]));
    const float water = static_cast<float>(LeadingValue(txtArea[2]));
    // Writing !(air > water) also refuses equal areas. For example, 1000000001 and 1000000000 both
    // become 1e9 as floats and are refused.
    if (!(air > water)) {
        Highlight(txtArea[1]);
        Highlight(txtArea[2]);
        SSTab1->setCurrentIndex(PageDimensions);
        CheckMessage(msg.MsgAirAreaOverWater, msg.TitleOutsideBounds);
        Model().InputError = -1;
        return;
    }
    const double vegetation = LeadingValue(txtArea[3]);
    // Unlike the area pair above, a vegetation fraction outside 0 to 1 sends focus back to its
    // box.
    if (vegetation < 0 || vegetation > 1) {
        Highlight(txtArea[3]);
        SSTab1->setCurrentIndex(PageDimensions);
        CheckMessage(msg.MsgValue0To1, msg.TitleOutsideBounds);
        FocusAfterCheck(txtArea[3]);
        Model().InputError = -1;
    }
}

// Checks the Dimensions page in this order: temperature, areas, area ratio, depths, velocities,
// volume fractions and their sums. It returns at the first refusal. ErrorCheckArea and
// ErrorCheckAreaRatio report only through InputError, which is why m.InputError is tested after
// them.
void EnvEntryForm::ErrorCheckTabVol()
{
    const MessageCatalogue& msg = Model().Messages;
    ModelState& m = Model();

    BoxCheck temperature = MakeCheck(txtTemp, PageDimensions);
    // Temperature refusals never switch pages themselves; RunPageChecks brings the page forward on
    // failure.
    temperature.pageSteps = 0;
    // The bound is inclusive: -273.15 is refused, while -273.14 passes.
    temperature.rules.push_back(
        {[](double v) { return v <= AbsoluteZeroC; }, &msg.MsgBelowAbsoluteZero, &msg.TitleOutsideBounds, false});
    if (!StandardCheck(temperature)) {
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        ErrorCheckArea(i);
        if (m.InputError == -1) {
            return;
        }
    }
    ErrorCheckAreaRatio();
    if (m.InputError == -1) {
        return;
    }

    // Depth boxes run Air, Water, Soil, Sediment. With no water area, the water and sediment
    // depths (2 and 4) may be zero, but the air and soil depths (1 and 3) may not.
    const bool water = WaterAreaOfDepthRule() != 0;
    for (int i = 1; i <= 4; ++i) {
        BoxCheck depth = MakeCheck(txtDepth[i], PageDimensions, Empty | NonNumeric);
        if (water || i == 1 || i == 3) {
            depth.rules.push_back({IsZero, &msg.MsgZeroNotAllowed, &msg.TitleZeroNotPermitted});
        }
        depth.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
        if (!StandardCheck(depth)) {
            return;
        }
    }
    for (int i = 0; i <= 1; ++i) {
        BoxCheck velocity = MakeCheck(txtVelocity[i], PageDimensions, Empty | NonNumeric);
        velocity.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
        if (!StandardCheck(velocity)) {
            return;
        }
    }
    for (int i = 1; i <= 8; ++i) {
        BoxCheck fraction = MakeCheck(txtVolFract[i], PageDimensions, Empty | NonNumeric | Overflow);
        // On overflow the window tells the user the value must lie between 0 and 1, while the
        // dialog says the exponent is too large.
        fraction.overflowPrompt = kind_ == Kind::Window ? &msg.MsgBetween0And1 : &msg.MsgExponentTooLarge;
        fraction.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
        fraction.rules.push_back({AboveOne, &msg.MsgBetween0And1, &msg.TitleOutsideBounds});
        if (!StandardCheck(fraction)) {
            return;
        }
    }
    VolumeFractionSums();
}

bool EnvEntryForm::VolumeFractionSums()
{
    const MessageCatalogue& msg = Model().Messages;
    auto v = [this](int i) { return LeadingValue(txtVolFract[i]); };
    auto fail = [this, &msg](std::initializer_list<int> boxes, QLineEdit* focus, const std::string& prompt) {
        SSTab1->setCurrentIndex(PageDimensions);
        focus->setFocus(Qt::OtherFocusReason);
        for (int i : boxes) {
            Highlight(txtVolFract[i]);
        }
        CheckMessage(prompt, msg.TitleOutsideBounds);
        FocusAfterCheck(focus);
        Model().InputError = -1;
        return false;
    };
    if (v(2) + v(3) > 1) {
        return fail({2, 3}, txtVolFract[2], msg.MsgVolFractOver1);
    }
    if (std::fabs((v(4) + v(5)) + v(6) - 1) > SumTolerance) {
        // For the soil sum, the window puts focus on soil water and the dialog puts it on soil
        // air.
        return fail({4, 5, 6}, kind_ == Kind::Window ? txtVolFract[5] : txtVolFract[4], msg.MsgVolFractAddTo1);
    }
    if (std::fabs(v(7) + v(8) - 1) > SumTolerance) {
        return fail({7, 8}, txtVolFract[7], msg.MsgVolFractAddTo1);
    }
    return true;
}

// Each of the six densities must be strictly positive, and checking stops at the first refused
// box.
void EnvEntryForm::ErrorCheckTabDens()
{
    const MessageCatalogue& msg = Model().Messages;
    for (int i = 1; i <= 6; ++i) {
        BoxCheck density = MakeCheck(txtDensity[i], PageDensities, Empty | NonNumeric);
        density.rules.push_back({IsZero, &msg.MsgZeroNotAllowed, &msg.TitleZeroNotPermitted});
        density.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
        if (!StandardCheck(density)) {
            return;
        }
    }
}

// Organic carbon and fish lipid must lie in 0 to 1, and vegetation lipid in 0 to 1 excluding 0.
// Biomass must be non-zero and the leaf area index at least 1, but only when the vegetation
// fraction is non-zero. For biomass and leaf area, only the dialog brings the page forward on the
// shared steps.
void EnvEntryForm::ErrorCheckTabOrgCarb()
{
    const MessageCatalogue& msg = Model().Messages;
    const bool dialog = kind_ == Kind::Dialog;
    for (int i = 3; i <= 5; ++i) {
        BoxCheck carbon = MakeCheck(txtOrgCarb[i], PageOrgCarb, Empty | NonNumeric);
        carbon.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
        carbon.rules.push_back({AboveOne, &msg.MsgOrgCarb0To1, &msg.TitleNotValidEntry});
        if (!StandardCheck(carbon)) {
            return;
        }
    }
    BoxCheck fishLipid = MakeCheck(txtLipid[0], PageOrgCarb, Empty | NonNumeric);
    fishLipid.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
    fishLipid.rules.push_back({AboveOne, &msg.MsgLipid0To1, &msg.TitleNotValidEntry});
    if (!StandardCheck(fishLipid)) {
        return;
    }
    BoxCheck vegLipid = MakeCheck(txtLipid[1], PageOrgCarb, Empty | NonNumeric);
    vegLipid.rules.push_back({IsZero, &msg.MsgZeroNotAllowed, &msg.TitleZeroNotPermitted});
    vegLipid.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
    vegLipid.rules.push_back({AboveOne, &msg.MsgLipid0To1, &msg.TitleNotValidEntry});
    if (!StandardCheck(vegLipid)) {
        return;
    }

    const bool vegetation = VegetationPresent();
    BoxCheck biomass = MakeCheck(txtBiomass, PageOrgCarb, dialog ? unsigned(Empty | NonNumeric | Overflow | Magnitude) : 0u);
    if (vegetation) {
        biomass.rules.push_back({IsZero, &msg.MsgZeroNotAllowed, &msg.TitleZeroNotPermitted, false});
    }
    biomass.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue, dialog});
    if (!StandardCheck(biomass)) {
        return;
    }
    BoxCheck leafArea = MakeCheck(txtLeafArea, PageOrgCarb, dialog ? unsigned(Empty | NonNumeric | Overflow | Magnitude) : 0u);
    if (vegetation) {
        leafArea.rules.push_back(
            {[](double v) { return v < 1; }, &msg.MsgGreaterThanOne, &msg.TitleOutsideBounds, false});
    }
    StandardCheck(leafArea);
}

// All thirteen velocities and the scavenging ratio must be non-negative, and the rain interception
// fraction must lie in 0 to 1. For the last two boxes, only the dialog brings the page forward.
void EnvEntryForm::ErrorCheckTabTransVel()
{
    const MessageCatalogue& msg = Model().Messages;
    const bool dialog = kind_ == Kind::Dialog;
    for (int k = 1; k <= 13; ++k) {
        BoxCheck velocity = MakeCheck(txtTransVelocities[k], PageTransVel, Empty | NonNumeric);
        velocity.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue});
        if (!StandardCheck(velocity)) {
            return;
        }
    }
    BoxCheck scavenging = MakeCheck(txtScavenging, PageTransVel, dialog ? unsigned(Empty | NonNumeric | Overflow) : 0u);
    scavenging.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue, dialog});
    if (!StandardCheck(scavenging)) {
        return;
    }
    BoxCheck rain = MakeCheck(txtVegRain, PageTransVel, dialog ? unsigned(Empty | NonNumeric | Overflow | Magnitude) : 0u);
    rain.rules.push_back({IsNegative, &msg.MsgNegativeValue, &msg.TitleNegativeValue, dialog});
    rain.rules.push_back({AboveOne, &msg.MsgValue0To1, &msg.TitleOutsideBounds, dialog});
    StandardCheck(rain);
}

// Runs the four page checks in tab order and stops at the first one that sets InputError to -1. It
// then brings that page forward, and only after that hands over any deferred focus, because a box
// on a hidden page cannot take focus. The result is true when every page passes.
bool EnvEntryForm::RunPageChecks()
{
    ModelState& m = Model();
    struct PageCheck {
        void (EnvEntryForm::*check)();
        int page;
    };
    const PageCheck checks[4] = {{&EnvEntryForm::ErrorCheckTabVol, PageDimensions},
                                 {&EnvEntryForm::ErrorCheckTabDens, PageDensities},
                                 {&EnvEntryForm::ErrorCheckTabOrgCarb, PageOrgCarb},
                                 {&EnvEntryForm::ErrorCheckTabTransVel, PageTransVel}};
    for (const PageCheck& page : checks) {
        (this->*page.check)();
        if (m.InputError == -1) {
            SSTab1->setCurrentIndex(page.page);
            FlushPendingFocus();
            return false;
        }
    }
    return true;
}

// What the environment window and the new-environment dialog share: the four
// pages of entry boxes under the same names, their highlight groups, the
// arrow-key handling and the field checks. Each form adds its own buttons and
// says where its arrow keys lead and where the two differ in the checks.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/form.h"
#include "records/environment_record.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// The pages of the tab control, by index.
enum EnvPage : int { PageDimensions = 0, PageDensities = 1, PageOrgCarb = 2, PageTransVel = 3 };

class EnvEntryForm : public KForm {
public:
    enum class Kind { Window, Dialog };
    explicit EnvEntryForm(Kind kind);

    // ---- The checks. Each sets InputError to -1 at its first failure,
    // after the message; a passing check changes nothing but CheckValue.
    void ErrorCheckTabVol();
    void ErrorCheckArea(int index);
    void ErrorCheckAreaRatio();
    void ErrorCheckTabDens();
    void ErrorCheckTabOrgCarb();
    void ErrorCheckTabTransVel();
    // The four page checks in order while InputError stays 0; the failing
    // page is brought to the front and its box gets the focus. True when
    // every box passed.
    bool RunPageChecks();

    // The 46 value boxes in the order of the table's fields.
    std::array<QLineEdit*, EnvironmentValueCount> ValueBoxes() const;
    // Brings the page holding the control to the front, then focuses it.
    void FocusOnPage(QWidget* control);

    QLabel* lblTitle;
    QTabWidget* SSTab1;

    // Page 0, Dimensions.
    QGroupBox* Frame1;
    QLineEdit* txtTemp;
    QGroupBox* fmAreaDepth;
    QLabel* lblAreaTitle;
    QLabel* lblDepth;
    std::array<QLineEdit*, 4> txtArea{};   // 1 air, 2 water, 3 vegetation fraction
    std::array<QLabel*, 5> lblArea{};      // 3 soil, 4 sediment
    std::array<QLineEdit*, 5> txtDepth{};  // 1 .. 4
    QGroupBox* frmWWvel;
    std::array<QLineEdit*, 2> txtVelocity{};
    QGroupBox* fmVolFract;
    std::array<QLineEdit*, 9> txtVolFract{};  // 1 .. 8

    // Page 1, Densities.
    QGroupBox* fmDensity;
    std::array<QLabel*, 2> lblAirDens{};
    std::array<QLabel*, 3> lblWaterDens{};
    std::array<QLineEdit*, 7> txtDensity{};  // 1 .. 6
    std::array<QLabel*, 2> lblNote{};        // 1
    QLabel* lblFishInfo = nullptr;

    // Page 2, Org. Carb. & Lipid.
    QGroupBox* fmOrgCarb;
    std::array<QLineEdit*, 6> txtOrgCarb{};  // 3 soil, 4 sediment, 5 suspended particles
    QGroupBox* fmLipid;
    std::array<QLineEdit*, 2> txtLipid{};
    QGroupBox* Frame2;
    QLineEdit* txtBiomass;
    QLineEdit* txtLeafArea;

    // Page 3, Transport Velocities.
    QGroupBox* fmTransVelocities;
    std::array<QLineEdit*, 14> txtTransVelocities{};  // 1 .. 13
    QLineEdit* txtScavenging;
    QLineEdit* txtVegRain;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Where Up or Down leads from a box; nullptr keeps the focus.
    virtual QWidget* ArrowTarget(QWidget* box, bool up) = 0;
    // Called when an area box loses the focus to another control of the form.
    virtual void AreaLostFocus(int /*index*/) {}
    // The arrow chain both forms share, from the first velocity box to the
    // vegetation rain box; Down from the last leads to afterLast. nullptr for
    // boxes outside the chain.
    QWidget* SharedArrowTarget(QWidget* box, bool up, QWidget* afterLast) const;
    // Tab goes through `before`, the page tabs, the boxes of the page in
    // front in the order of the Down key (the areas, then the depths), and
    // then `after`.
    void ChainTabOrder(const std::vector<QWidget*>& before, const std::vector<QWidget*>& after);
    // Watches a box for the arrow keys (the entry boxes are watched already).
    void WatchKeys(QWidget* box);

    // A check failure shows its message and remembers the box that is to
    // have the focus; the focus moves there once its page is in front.
    void FocusAfterCheck(QLineEdit* box);
    void FlushPendingFocus();

    // The message of a check, answered into MsgAnswer.
    static void CheckMessage(const std::string& prompt, const std::string& title);
    static void Highlight(QWidget* box);
    static void ClearHighlight(QWidget* box);

private:
    // Steps of the standard numeric check, as bits.
    enum Step : unsigned { Empty = 1, NonNumeric = 2, Overflow = 4, Magnitude = 8, OwnRule = 16 };
    struct Rule {
        std::function<bool(double)> refuses;
        const std::string* prompt;
        const std::string* title;
        bool bringsPage = true;
    };
    struct BoxCheck {
        QLineEdit* box = nullptr;
        int page = 0;
        unsigned pageSteps = Empty | NonNumeric;  // besides rules that bring it
        unsigned focusSteps = Empty | NonNumeric | Overflow | Magnitude | OwnRule;
        const std::string* overflowPrompt = nullptr;
        std::vector<Rule> rules;
    };
    static BoxCheck MakeCheck(QLineEdit* box, int page, unsigned pageSteps = Empty | NonNumeric)
    {
        BoxCheck check;
        check.box = box;
        check.page = page;
        check.pageSteps = pageSteps;
        return check;
    }
    // True when the box passed.
    bool StandardCheck(const BoxCheck& check);
    void Refuse(const BoxCheck& check, Step step, const std::string& prompt, const std::string& title,
                bool bringPage);
    bool VolumeFractionSums();
    bool VegetationPresent() const;
    double WaterAreaOfDepthRule() const;

    void BuildDimensions(QWidget* page);
    void BuildDensities(QWidget* page);
    void BuildOrgCarb(QWidget* page);
    void BuildTransVel(QWidget* page);
    void ConnectHighlightGroups();

    Kind kind_;
    QLineEdit* pendingFocus_ = nullptr;
    bool inAreaFocusLoss_ = false;
};

// The box's text as the checks read it.
std::string BoxText(const QLineEdit* box);

// The results window: a computed simulation as six tabbed tables for one
// emission scenario at a time (air, or water where the environment has it),
// with unit options that choose which stored table a column shows. Filled
// anew at every opening and unloaded by OK.
#pragma once

#include <QString>
#include <array>

#include "output_views/option_pair.h"
#include "platform/widgets/form.h"

class FlexGrid;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmResults : public KForm {
    Q_OBJECT
public:
    frmResults();

    void Form_Load() override;

    // The scenario switch: refills every page for the scenario and puts every
    // unit group back on element 0.
    void optLRT_click(int Index);

    // Page fills, each for the scenario and units now selected.
    void LoadTabSummary();
    void LoadTabFugacity();
    void LoadTabPhaseProp();
    void LoadTabReaction();
    void LoadTabInterTrans();
    void LoadTabDValues();

    // Unit handlers: each rewrites only its own column (or labels).
    void optsumUnits2_Click(int Index);
    void optPPunits1_Click(int Index);
    void optReactionUnits1_Click(int Index);
    void optReactionUnits2_Click(int Index);
    void optIMUnits1_Click(int Index);
    void optIMunits2_Click(int Index);

    void cmdRE_OK_Click();
    void cmdRE_Help_Click();

    QLabel* lblTitle;
    QGroupBox* fmChemName;
    QLabel* lblChemName;
    QGroupBox* fmChemType;
    QLabel* lblEnvName;
    QGroupBox* Frame2;
    OptionPair optLRT;
    QTabWidget* SSTab1;
    QPushButton* cmdRE_OK;
    QPushButton* cmdRE_Help;

    // Page 0, "Summary".
    QGroupBox* frmLRT;
    std::array<QLabel*, 3> lblLRT;
    QGroupBox* frmSticky;
    FlexGrid* grdSticky;
    QGroupBox* frmPersist;
    std::array<QLabel*, 2> lblPersist;
    QGroupBox* frmHop;
    QLabel* lblHopping;
    QGroupBox* Frame1;
    std::array<QLabel*, 3> Label1;
    QGroupBox* fmsummaryUnits2;
    OptionPair optsumUnits2;

    // Page 1, fugacity or aquivalence.
    FlexGrid* GrdFugacity;

    // Page 2, "Phase Properties".
    FlexGrid* GrdPPC;
    QGroupBox* fmPPunits1;
    OptionPair optPPunits1;

    // Page 3, "Reaction".
    FlexGrid* GrdReaction;
    QGroupBox* fmReactionUnits2;
    OptionPair optReactionUnits2;
    QGroupBox* fmReactionunits1;
    OptionPair optReactionUnits1;

    // Page 4, "Intermedia Transport".
    FlexGrid* grdIntermedia;
    QGroupBox* frIMUnits2;
    OptionPair optIMunits2;
    QGroupBox* fmIMUnits1;
    OptionPair optIMUnits1;

    // Page 5, "Individual Process D Values".
    FlexGrid* GrdIndDVal;
    QFrame* Frame3;
    QLabel* Label2;

protected:
    // The close box, where the desktop shows one, does what OK does.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSummaryPage(QWidget* page);
    void buildFugacityPage(QWidget* page);
    void buildPhasePage(QWidget* page);
    void buildReactionPage(QWidget* page);
    void buildTransportPage(QWidget* page);
    void buildDValuePage(QWidget* page);

    // The unit-dependent columns, written for an element (0 or 1) by the
    // page fill and by the unit handlers.
    void writePhaseUnitColumns(int Index);
    void writeReactionHalfLives(int Index);
    void writeReactionRates(int Index);
    void writeTransportHalfTimes(int Index, const QString& unitText);
    void writeTransportRates(int Index);
};

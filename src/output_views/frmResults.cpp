#include "output_views/frmResults.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "help/frmHelp3.h"
#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/tab_pages.h"
#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/title_strip.h"
#include "platform/text/twips.h"
#include "workflow/workflow_events.h"

using namespace output_text;

frmResults::frmResults()
{
    // No title bar: the strip serves as the title.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(9735), Twips(6705));
    setFont(FormFont(8.25));

    // OK first: it is first in the Tab order and has the focus on opening.
    cmdRE_OK = MakeButton(this, "cmdRE_OK", QStringLiteral("O&K"), {7440, 6250, 975, 375}, FormFont(9.75, true));
    cmdRE_OK->setDefault(true);
    cmdRE_Help = MakeButton(this, "cmdRE_Help", QStringLiteral("&Help"), {8640, 6250, 975, 375}, FormFont(8.25, true));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, -15, 9735, 255}, QStringLiteral("Kesmo Results "),
                                   FormFont(9.75, true));
    MakeTitleStrip(lblTitle);

    fmChemName = MakeControl<QGroupBox>(this, "fmChemName", {120, 320, 3600, 500});
    // Grown both ways inside its frame: the longest shipped name fits.
    lblChemName = MakeControl<FittedLabel>(fmChemName, "lblChemName", {60, 180, 3480, 255}, FormFont(9.75, true));
    fmChemType = MakeControl<QGroupBox>(this, "fmChemType", {6000, 360, 3600, 495});
    lblEnvName = MakeControl<FittedLabel>(fmChemType, "lblEnvName", {120, 165, 3405, 255}, FormFont(9.75, true));
    for (QLabel* name : {lblChemName, lblEnvName}) {
        name->setAlignment(Qt::AlignCenter);
        name->setTextFormat(Qt::PlainText);
    }

    Frame2 = MakeControl<QGroupBox>(this, "Frame2", {3960, 240, 1815, 855}, QStringLiteral("Emission to"),
                                    FormFont(12, true));
    optLRT[0] = MakeOption(Frame2, "optLRT", 0, QStringLiteral("Air"), {120, 360, 735, 375});
    optLRT[1] = MakeOption(Frame2, "optLRT", 1, QStringLiteral("Water"), {840, 360, 735, 375});
    for (QRadioButton* option : optLRT) {
        option->setFont(FormFont(8.25));
    }

    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", {120, 1200, 9495, 4995});
    SSTab1->setFocusPolicy(Qt::TabFocus);
    QWidget* summary = AddTabPage(SSTab1, QStringLiteral("Summary"));
    QWidget* fugacity = AddTabPage(SSTab1, QStringLiteral("   Fugacity   "));
    QWidget* phases = AddTabPage(SSTab1, QStringLiteral("Phase Properties"));
    QWidget* reaction = AddTabPage(SSTab1, QStringLiteral("Reaction"));
    QWidget* transport = AddTabPage(SSTab1, QStringLiteral("Intermedia Transport"));
    QWidget* dValues = AddTabPage(SSTab1, QStringLiteral("Individual Process D Values"));
    buildSummaryPage(summary);
    buildFugacityPage(fugacity);
    buildPhasePage(phases);
    buildReactionPage(reaction);
    buildTransportPage(transport);
    buildDValuePage(dValues);

    OnOptionClick(optLRT, this, [this](int index) { optLRT_click(index); });
    OnOptionClick(optsumUnits2, this, [this](int index) { optsumUnits2_Click(index); });
    OnOptionClick(optPPunits1, this, [this](int index) { optPPunits1_Click(index); });
    OnOptionClick(optReactionUnits1, this, [this](int index) { optReactionUnits1_Click(index); });
    OnOptionClick(optReactionUnits2, this, [this](int index) { optReactionUnits2_Click(index); });
    OnOptionClick(optIMUnits1, this, [this](int index) { optIMUnits1_Click(index); });
    OnOptionClick(optIMunits2, this, [this](int index) { optIMunits2_Click(index); });
    connect(cmdRE_OK, &QPushButton::clicked, this, &frmResults::cmdRE_OK_Click);
    connect(cmdRE_Help, &QPushButton::clicked, this, &frmResults::cmdRE_Help_Click);
}

void frmResults::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    // Nothing is selected yet, so this runs the scenario switch: every page
    // filled for the emission to air, every unit group on element 0.
    optLRT[0]->setChecked(true);
    if (Model().Area[Water] == 0) {
        // Without water the emission to water is not computed.
        optLRT[1]->setEnabled(false);
    }
    const std::string& cubed = Model().CubedSign;
    optPPunits1[0]->setText(Glyphed("mol and mol/m", cubed));
    optPPunits1[1]->setText(Glyphed("kg and g/m", cubed));
    lblChemName->setText(FromModel(Model().ChemName));
    lblEnvName->setText(FromModel(Model().EnvName));
    SSTab1->setTabText(1, IsAquivalence() ? QStringLiteral("  Aquivalence ") : QStringLiteral("   Fugacity   "));
    for (const OptionPair* group :
         {&optPPunits1, &optReactionUnits1, &optReactionUnits2, &optIMUnits1, &optIMunits2, &optsumUnits2}) {
        (*group)[0]->setChecked(true);
    }
    SSTab1->setCurrentIndex(0);
    cmdRE_OK->setFocus();
}

void frmResults::optLRT_click(int Index)
{
    if (Index == EmitToAir || Index == EmitToWater) {
        Model().ScenarioIndex = int16_t(Index);
    }
    LoadTabSummary();
    optsumUnits2_Click(0);
    LoadTabFugacity();
    LoadTabPhaseProp();
    LoadTabReaction();
    LoadTabInterTrans();
    LoadTabDValues();
    // A group that stood elsewhere runs its handler with element 0 as it is
    // selected; a group already on element 0 runs nothing.
    for (const OptionPair* group :
         {&optsumUnits2, &optPPunits1, &optReactionUnits1, &optReactionUnits2, &optIMUnits1, &optIMunits2}) {
        (*group)[0]->setChecked(true);
    }
}

void frmResults::cmdRE_OK_Click()
{
    // Leaves the emission to air in ScenarioIndex for whoever reads it next.
    optLRT[0]->setChecked(true);
    UnloadLater();
    WorkflowEvents::Report(WorkflowEvent::ResultsClosed);
}

void frmResults::cmdRE_Help_Click()
{
    // The viewer gives the strip its colour back when it closes.
    GreyTitleStrip(lblTitle);
    Model().HelpTopic = "RESULTS";
    Form<frmHelp3>().ShowModal();
    cmdRE_OK->setFocus();
}

void frmResults::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (isVisible()) {
        cmdRE_OK_Click();
    }
}

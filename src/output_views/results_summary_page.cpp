// The results window's "Summary" page: travel distances, stickiness,
// persistence, hops, and the emission totals in moles or kilograms.
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/flex_grid.h"
#include "output_views/frmResults.h"
#include "output_views/tab_pages.h"
#include "platform/text/form_font.h"

using namespace output_text;

namespace {
// A titled group box in a bold 8.25 font, placed in twips relative to the tab control rather than
// the page.
QGroupBox* MakeFrame(QWidget* page, const QTabWidget* tabs, const char* name, const QString& caption, TwipsBox box)
{
    auto* frame = new QGroupBox(caption, page);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFont(FormFont(8.25, true));
    PlaceOnTab(frame, tabs, box);
    return frame;
}

// Plain text format, so a value is shown literally and never read as rich text.
QLabel* MakeLabel(QWidget* frame, const char* name, TwipsBox box, const QFont& font)
{
    auto* label = MakeControl<QLabel>(frame, name, box, font);
    label->setTextFormat(Qt::PlainText);
    return label;
}
}  // namespace

// The transport and stickiness frames start with no title: LoadTabSummary gives them one that
// depends on the air or river-water variant. The emission labels stay empty until
// optsumUnits2_Click fills them.
void frmResults::buildSummaryPage(QWidget* page)
{
    const QFont plain = FormFont(8.25);
    const QFont bold = FormFont(9.75, true);

    frmLRT = MakeFrame(page, SSTab1, "frmLRT", QString(), {240, 840, 3495, 1695});
    lblLRT[2] = MakeLabel(frmLRT, "lblLRT(2)", {600, 480, 2160, 255}, bold);
    lblLRT[0] = MakeLabel(frmLRT, "lblLRT(0)", {840, 840, 1935, 255}, plain);
    lblLRT[1] = MakeLabel(frmLRT, "lblLRT(1)", {840, 1200, 2055, 255}, plain);

    frmSticky = MakeFrame(page, SSTab1, "frmSticky", QString(), {240, 2880, 3735, 1695});
    grdSticky = MakeGrid(frmSticky, "grdSticky", 480, 480);

    frmPersist = MakeFrame(page, SSTab1, "frmPersist", QStringLiteral("Persistence"), {3840, 840, 2775, 1695});
    lblPersist[0] = MakeLabel(frmPersist, "lblPersist(0)", {240, 480, 2295, 240}, bold);
    lblPersist[1] = MakeLabel(frmPersist, "lblPersist(1)", {240, 960, 2295, 255}, bold);

    frmHop = MakeFrame(page, SSTab1, "frmHop", QStringLiteral("Average Number of Hops"), {6720, 840, 2415, 1695});
    lblHopping = MakeLabel(frmHop, "lblHopping", {240, 720, 1935, 255}, plain);
    // The persistence and hops figures are centred in their frames; the transport labels keep the
    // default left alignment.
    for (QLabel* centred : {lblPersist[0], lblPersist[1], lblHopping}) {
        centred->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    Frame1 = MakeFrame(page, SSTab1, "Frame1", QStringLiteral("Emission"), {4080, 2880, 5055, 1695});
    Label1[0] = MakeLabel(Frame1, "Label1(0)", {240, 360, 3735, 375}, plain);
    Label1[1] = MakeLabel(Frame1, "Label1(1)", {240, 780, 3735, 375}, plain);
    Label1[2] = MakeLabel(Frame1, "Label1(2)", {240, 1200, 4335, 375}, plain);
    // The unit choice sits inside the Emission frame, at its top right beside the labels it
    // governs.
    fmsummaryUnits2 = MakeControl<QGroupBox>(Frame1, "fmsummaryUnits2", {3600, 120, 1335, 855}, plain);
    optsumUnits2[0] = MakeOption(fmsummaryUnits2, "optsumUnits2", 0, QStringLiteral("moles"), {120, 200, 975, 255});
    optsumUnits2[1] = MakeOption(fmsummaryUnits2, "optsumUnits2", 1, QStringLiteral("kilograms"), {120, 480, 1095, 255});
}

// Sets up a 4-row sticky grid whose last row is only a 100-twip spacer under the three text rows.
// The two column widths sum to the 2500 set as the grid width. It then fills every label for
// either the air or the river-water variant.
void frmResults::LoadTabSummary()
{
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;

    grdSticky->SetBackColour(palette().color(QPalette::Window));
    grdSticky->SetRows(4);
    grdSticky->SetCols(2);
    for (int row = 0; row <= 2; ++row) {
        grdSticky->SetRowHeight(row, 275);
    }
    grdSticky->SetRowHeight(3, 100);
    grdSticky->SetColWidth(0, 1500);
    grdSticky->SetColWidth(1, 1000);
    grdSticky->SetWidth(2500);

    // The variant follows the option, which the scenario switch has set to
    // the scenario it put in ScenarioIndex.
    const bool air = optLRT[0]->isChecked();
    // These three texts are common to both variants. The overall distance always goes into
    // lblLRT[2], the bold line at the top of the frame.
    const QString overall = Num(m.TravelDistance[s]) + QStringLiteral(" km (overall)");
    const QString hours = Num(m.PersistenceHours[s]) + QStringLiteral(" hours");
    const QString days = Num(m.PersistenceDays[s]) + QStringLiteral(" days");
    if (air) {
        frmLRT->setTitle(QStringLiteral("Long-Range Transport in Air"));
        // Route index 1 holds the distance over water and index 2 the distance over land.
        lblLRT[0]->setText(Num(m.TravelDistanceRoute[s][1]) + QStringLiteral(" km over water"));
        lblLRT[1]->setText(Num(m.TravelDistanceRoute[s][2]) + QStringLiteral(" km over land"));
        lblLRT[2]->setText(overall);
        frmSticky->setTitle(QStringLiteral("Stickiness with respect to Air"));
        grdSticky->SetText(0, 0, QStringLiteral("Water:"));
        grdSticky->SetText(0, 1, Num(m.Stickiness[s][Water]));
        grdSticky->SetText(1, 0, QStringLiteral("Soil:"));
        grdSticky->SetText(1, 1, Num(m.Stickiness[s][Soil]));
        grdSticky->SetText(2, 0, QStringLiteral("Vegetation:"));
        grdSticky->SetText(2, 1, Num(m.Stickiness[s][Vegetation]));
    } else {
        // The water variant blanks the route lines and the third sticky row. Without this, text
        // left by an earlier air fill would still show after a switch.
        frmLRT->setTitle(QStringLiteral("Long-Range Transport in River Water"));
        lblLRT[0]->setText(QString());
        lblLRT[1]->setText(QString());
        lblLRT[2]->setText(overall);
        frmSticky->setTitle(QStringLiteral("Stickiness with respect to Water"));
        grdSticky->SetText(0, 0, QStringLiteral("Air:"));
        grdSticky->SetText(0, 1, Num(m.Stickiness[s][Air]));
        grdSticky->SetText(1, 0, QStringLiteral("Sediment:"));
        grdSticky->SetText(1, 1, Num(m.Stickiness[s][Sediment]));
        grdSticky->SetText(2, 0, QString());
        grdSticky->SetText(2, 1, QString());
    }
    lblPersist[0]->setText(hours);
    // The hours line sizes itself to its text.
    lblPersist[0]->adjustSize();
    lblPersist[1]->setText(days);
    // The hops frame is hidden in the water variant. Its label keeps its last text, which is only
    // written when the frame is shown.
    frmHop->setVisible(air);
    if (air) {
        // The hops are computed for the emission to air only.
        lblHopping->setText(Num(m.AverageHops[EmitToAir]));
    }
}

// Rewrites all three emission labels; indices other than 0 and 1 change nothing. Input and amount
// switch between mole and kilogram arrays for the scenario. The VZ total is not per scenario, and
// its unit follows IsAquivalence alone.
void frmResults::optsumUnits2_Click(int Index)
{
    if (Index != 0 && Index != 1) {
        return;
    }
    const ModelState& m = Model();
    const int s = m.ScenarioIndex;
    const QString vzUnit = IsAquivalence() ? Glyphed(" m", m.CubedSign) : QStringLiteral(" mol/Pa");
    if (Index == 0) {
        Label1[0]->setText(QStringLiteral("Total Chemical Input  ") + Num(m.TotalInputMol[s]) + QStringLiteral(" mol/h"));
        Label1[2]->setText(QStringLiteral("Total Amount of Chemical in System  ") + Num(m.TotalAmountMol[s]) +
                           QStringLiteral(" moles"));
    } else {
        Label1[0]->setText(QStringLiteral("Total Chemical Input  ") + Num(m.TotalInputKg[s]) + QStringLiteral(" kg/h"));
        Label1[2]->setText(QStringLiteral("Total Amount of Chemical in System  ") + Num(m.TotalAmountKg[s]) +
                           QStringLiteral(" kg"));
    }
    Label1[1]->setText(QStringLiteral("Total of VZ Products  ") + Num(m.TotalVZ) + vzUnit);
}

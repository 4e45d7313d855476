/*
 * Shows the model's environment in read-only grids on three tab pages: the dimensions of each
 * compartment and phase, organic and advection parameters in small framed tables, and transport
 * velocities. The constructor creates and places every control and wires the options and buttons.
 * Form_Load writes the name and temperature, runs the three Load methods, recolours the grids and
 * checks the hours option. LoadOrgAdvect does not write the advective residence times;
 * optTime_Click writes them and also retitles their frame with the unit. OK and the close box both
 * unload the window and report its closing to the workflow.
 */
#include "output_views/frmEnvParam.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "help/frmHelp2.h"
#include "model/model.h"
#include "output_views/display_text.h"
#include "output_views/flex_grid.h"
#include "output_views/tab_pages.h"
#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/title_strip.h"
#include "platform/text/twips.h"
#include "workflow/workflow_events.h"

using namespace output_text;

namespace {
QString Lit(const char* text) { return QString::fromUtf8(text); }

// The frame's parent is the page, while PlaceOnTab is passed the tab widget together with the box.
QGroupBox* MakeFrame(QWidget* page, const QTabWidget* tabs, const char* name, const char* caption, TwipsBox box)
{
    auto* frame = new QGroupBox(Lit(caption), page);
    frame->setObjectName(QString::fromLatin1(name));
    PlaceOnTab(frame, tabs, box);
    return frame;
}

// The small tables of the organic and advection page: data rows 275 high,
// a last row of 100 that stays empty, the value column right-aligned.
void SetUpSmallGrid(FlexGrid& grid, int rows, int cols, std::initializer_list<int> widths, int width)
{
    // rows - 1 data rows at 275 twips and a last row of 100; e.g. rows = 4 gives data rows 0 to 2
    // and row 3 as the spacer.
    grid.SetRows(rows);
    grid.SetCols(cols);
    int col = 0;
    for (int w : widths) {
        grid.SetColWidth(col++, w);
    }
    for (int row = 0; row < rows - 1; ++row) {
        grid.SetRowHeight(row, 275);
    }
    grid.SetRowHeight(rows - 1, 100);
    grid.AlignRight(1);
    grid.SetWidth(width);
}

// A row of the dimensions table: a bulk compartment or one of its phases.
struct DimensionRow {
    const char* label;
    // c and p index the model's per-compartment and per-phase arrays, and p == 0 selects the bulk
    // branch of LoadEnvProp.
    int c;
    int p;                 // 0 for the bulk compartment
    bool inputFraction;    // a fraction the user gave (the others are derived)
};

// Fifteen entries in display order, written to grid rows 2 to 16. The leading spaces in the labels
// indent each phase under its bulk row.
const DimensionRow DimensionRows[] = {
    {"Air:   Bulk", Air, 0, false},
    {"       Air Vapour", Air, PhaseAir, false},
    {"       Aerosol", Air, PhaseSolid, true},
    {"Water: Bulk", Water, 0, false},
    {"       Water", Water, PhaseWater, false},
    {"       Susp. Particles", Water, PhaseSolid, true},
    {"       Fish", Water, PhaseFish, true},
    {"Soil:  Bulk", Soil, 0, false},
    {"       Air", Soil, PhaseAir, true},
    {"       Water", Soil, PhaseWater, true},
    {"       Solid", Soil, PhaseSolid, true},
    {"Sediment: Bulk", Sediment, 0, false},
    {"       Water", Sediment, PhaseWater, true},
    {"       Solid", Sediment, PhaseSolid, true},
    {"Vegetation: Bulk", Vegetation, 0, false},
};

// Label i belongs to row i + 1 of the transport grid, because LoadGrdTransVel reads
// TransportLabels[k - 1] for row k.
const char* const TransportLabels[] = {
    "Air side air-water MTC",       "Water side air-water MTC",     "Rain rate",
    "Aerosol deposition velocity",  "Soil air phase diffusion MTC", "Soil water phase diffusion MTC",
    "Soil air boundary layer MTC",  "Sediment-water MTC",           "Sediment deposition velocity",
    "Sediment resuspension velocity", "Soil water runoff rate",     "Soil solids runoff rate",
    "Leaf-air boundary layer MTC",
};
}  // namespace

frmEnvParam::frmEnvParam()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(9495), Twips(6705));
    setFont(FormFont(8.25));

    cmdEP_OK = MakeButton(this, "cmdEP_OK", QStringLiteral("O&K"), {7320, 6270, 975, 375}, FormFont(8.25, true));
    cmdEP_OK->setDefault(true);
    cmdEP_Help = MakeButton(this, "cmdEP_Help", QStringLiteral("&Help"), {8520, 6270, 975, 375}, FormFont(8.25, true));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, -15, 9510, 255}, QStringLiteral("Environmental Parameters "),
                                   FormFont(9.75, true));
    MakeTitleStrip(lblTitle);
    fmEnvName = MakeControl<QGroupBox>(this, "fmEnvName", {45, 285, 4695, 500});
    lblEnvName = MakeControl<FittedLabel>(fmEnvName, "lblEnvName", {135, 180, 4440, 255}, FormFont(9.75, true));
    // Grown to the left up to the name's frame: the widest temperatures fit.
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {4800, 285, 4650, 495});
    lblEnvTemp = MakeControl<QLabel>(Frame1, "lblEnvTemp", {120, 180, 4410, 225},
                                     QStringLiteral("Environment Temperature"), FormFont(8.25, true));
    for (QLabel* label : {lblEnvName, lblEnvTemp}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
    }

    // Three pages on one tab widget, all filled at every load.
    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", {0, 840, 9480, 5325});
    QWidget* dimensions = AddTabPage(SSTab1, QStringLiteral("Dimensions"));
    QWidget* organic = AddTabPage(SSTab1, QStringLiteral("Organic && Advection Parameters"));
    QWidget* transport = AddTabPage(SSTab1, QStringLiteral("Transport Velocities"));

    grdEnvProp = MakeGrid(dimensions, "grdEnvProp", 0, 0);
    MoveOnTab(grdEnvProp, SSTab1, 960, 450);
    grdAreaFractVeg = MakeGrid(dimensions, "grdAreaFractVeg", 0, 0);
    MoveOnTab(grdAreaFractVeg, SSTab1, 3120, 4920);
    // The load never recolours this one, so it gets the button face here.
    grdAreaFractVeg->SetBackColour(palette().color(QPalette::Button));

    frOC = MakeFrame(organic, SSTab1, "frOC", "Organic Carbon  (g/g)", {600, 720, 3615, 1455});
    // The small grids sit inside their frames at fixed twips offsets rather than being moved
    // against the tab widget.
    grdOC = MakeGrid(frOC, "grdOC", 360, 360);
    frLipid = MakeFrame(organic, SSTab1, "frLipid", "Lipid  (g/g)", {600, 2280, 3615, 1215});
    grdLipid = MakeGrid(frLipid, "grdLipid", 360, 360);
    frVeg = MakeFrame(organic, SSTab1, "frVeg", "Vegetation", {600, 3600, 3615, 1215});
    grdVeg = MakeGrid(frVeg, "grdVeg", 360, 360);
    Frame2 = MakeFrame(organic, SSTab1, "Frame2", "Velocities  (km/h)", {4920, 1320, 3615, 1215});
    grdVel = MakeGrid(Frame2, "grdVel", 480, 360);
    frResTime = MakeFrame(organic, SSTab1, "frResTime", "Advective Residence Time  (h)", {4920, 2640, 3615, 1575});
    grdResTime = MakeGrid(frResTime, "grdResTime", 480, 360);
    // Below the table's last row, which is taller than the grid was laid out for.
    frTime = MakeControl<QGroupBox>(frResTime, "frTime", {2640, 915, 855, 630});
    optTime[0] = MakeOption(frTime, "optTime", 0, QStringLiteral("hours"), {70, 120, 735, 255});
    optTime[1] = MakeOption(frTime, "optTime", 1, QStringLiteral("days"), {70, 350, 735, 255});

    grdTransVel = MakeGrid(transport, "grdTransVel", 0, 0);
    MoveOnTab(grdTransVel, SSTab1, 1800, 720);
    lblPc = MakeControl<QLabel>(transport, "lblPc", {0, 0, 5415, 255}, QStringLiteral("Label1"));
    PlaceOnTab(lblPc, SSTab1, {1800, 4320, 5415, 255});
    lblPc->setTextFormat(Qt::PlainText);
    grdScavenging = MakeGrid(transport, "grdScavenging", 0, 0);
    MoveOnTab(grdScavenging, SSTab1, 720, 4800);

    // Of all the grids, only the residence-time grid depends on this option.
    OnOptionClick(optTime, this, [this](int index) { optTime_Click(index); });
    connect(cmdEP_OK, &QPushButton::clicked, this, &frmEnvParam::cmdEP_OK_Click);
    connect(cmdEP_Help, &QPushButton::clicked, this, &frmEnvParam::cmdEP_Help_Click);
}

void frmEnvParam::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    const ModelState& m = Model();
    lblEnvName->setText(FromModel(m.EnvName));
    // Built from the Celsius value, the degree sign and C, then the Kelvin value and K.
    lblEnvTemp->setText(QStringLiteral("Temperature   ") + Plain(m.EnvTempC) + Glyphed(" ", m.DegreeSign, "C,  ") +
                        Plain(m.EnvTempK) + QStringLiteral(" K"));
    // The loads run before the recolouring below. The residence times stay blank until an option
    // click writes them.
    LoadEnvProp();
    LoadOrgAdvect();
    LoadGrdTransVel();
    const QColor back = palette().color(QPalette::Window);
    // grdAreaFractVeg keeps the button colour the constructor gave it, and grdScavenging keeps the
    // colour LoadGrdTransVel gave it; neither is in this list.
    for (FlexGrid* grid : {grdEnvProp, grdTransVel, grdOC, grdResTime, grdLipid, grdVeg, grdVel}) {
        grid->SetBackColour(back);
    }
    optTime[0]->setChecked(true);
    SSTab1->setCurrentIndex(0);
    cmdEP_OK->setFocus();
}

void frmEnvParam::LoadEnvProp()
{
    const ModelState& m = Model();
    FlexGrid& grid = *grdEnvProp;
    // Eighteen rows: heads in rows 0 and 1, DimensionRows in rows 2 to 16, and the spacer at row
    // 17. The widths sum to 1800 + 5 × 1100 + 100 = 7400 against an asked 7350, and column 6 is an
    // empty 100-twip margin.
    grid.SetRows(18);
    grid.SetCols(7);
    grid.SetColWidth(0, 1800);
    for (int col = 1; col <= 5; ++col) {
        grid.SetColWidth(col, 1100);
    }
    grid.SetColWidth(6, 100);
    for (int row = 0; row <= 16; ++row) {
        grid.SetRowHeight(row, 250);
    }
    grid.SetRowHeight(17, 100);
    for (int col = 1; col <= 5; ++col) {
        grid.AlignRight(col);
    }
    grid.SetWidth(7350);

    // Columns 3 and 4 share the Volume head; row 1 tells them apart as Fractions and as m with the
    // cubed sign.
    static const char* const heads[] = {"  Area", "  Depth", "  Volume", "  Volume", "  Density"};
    for (int col = 1; col <= 5; ++col) {
        grid.SetText(0, col, Lit(heads[col - 1]));
    }
    grid.SetText(1, 1, Glyphed("   m", m.SquaredSign));
    grid.SetText(1, 2, Lit("   m"));
    grid.SetText(1, 3, Lit("   Fractions"));
    grid.SetText(1, 4, Glyphed("   m", m.CubedSign));
    grid.SetText(1, 5, Glyphed("   kg/m", m.CubedSign));

    const QString dash = Lit("-");
    int row = 2;
    // row advances with every entry, so entry i lands in row 2 + i; e.g. the Soil bulk row, entry
    // 7, lands in row 9.
    for (const DimensionRow& data : DimensionRows) {
        grid.SetText(row, 0, Lit(data.label));
        // A bulk row has area, depth, volume and density but no fraction. A phase row has a
        // fraction, volume and density but no area or depth.
        if (data.p == 0) {
            grid.SetText(row, 1, Num(m.Area[data.c]));
            // Vegetation has no depth.
            grid.SetText(row, 2, data.c == Vegetation ? dash : Num(m.Depth[data.c]));
            grid.SetText(row, 3, dash);
            grid.SetText(row, 4, Num(m.Volume[data.c]));
            grid.SetText(row, 5, Num(m.BulkDensity[data.c]));
        } else {
            grid.SetText(row, 1, dash);
            grid.SetText(row, 2, dash);
            QString fraction = dash;
            // Only the fractions the user gave are shown; the derived ones stay a dash.
            if (data.inputFraction) {
                // Without water the particle and fish fractions mean nothing.
                const bool noWater = data.c == Water && m.Volume[Water] == 0;
                fraction = noWater ? Lit("0") : Num(m.VolumeFraction[data.c][data.p]);
            }
            grid.SetText(row, 3, fraction);
            grid.SetText(row, 4, Num(m.PhaseVolume[data.c][data.p]));
            grid.SetText(row, 5, Num(m.PhaseDensity[data.c][data.p]));
        }
        ++row;
    }

    FlexGrid& vegetation = *grdAreaFractVeg;
    // Two rows, the second a 100-twip spacer. The widths sum to 3400, the asked width.
    vegetation.SetRows(2);
    vegetation.SetCols(2);
    vegetation.SetRowHeight(0, 250);
    vegetation.SetRowHeight(1, 100);
    vegetation.SetColWidth(0, 2500);
    vegetation.SetColWidth(1, 900);
    vegetation.SetWidth(3400);
    vegetation.SetText(0, 0, Lit("Area fraction of vegetation in soil"));
    vegetation.SetText(0, 1, Num(m.VegetationAreaFraction));
}

void frmEnvParam::LoadOrgAdvect()
{
    const ModelState& m = Model();
    // grdOC has three data rows and the others two. Each asked width equals the sum of its column
    // widths, e.g. 1300 + 1000 + 700 = 3000 for grdVeg.
    SetUpSmallGrid(*grdOC, 4, 2, {1600, 1100}, 2700);
    SetUpSmallGrid(*grdResTime, 3, 2, {1500, 1200}, 2700);
    SetUpSmallGrid(*grdLipid, 3, 2, {1500, 1200}, 2700);
    SetUpSmallGrid(*grdVeg, 3, 3, {1300, 1000, 700}, 3000);
    SetUpSmallGrid(*grdVel, 3, 2, {1500, 1200}, 2700);

    grdOC->SetText(0, 0, Lit("Suspended Particles"));
    grdOC->SetText(0, 1, Num(m.OrganicCarbon[SuspendedParticles]));
    grdOC->SetText(1, 0, Lit("Soil Solids"));
    grdOC->SetText(1, 1, Num(m.OrganicCarbon[Soil]));
    grdOC->SetText(2, 0, Lit("Sediment Solids"));
    grdOC->SetText(2, 1, Num(m.OrganicCarbon[Sediment]));
    // The residence times' values come with the unit choice.
    grdResTime->SetText(0, 0, Lit("Air"));
    grdResTime->SetText(1, 0, Lit("Water"));
    grdLipid->SetText(0, 0, Lit("Fish"));
    grdLipid->SetText(0, 1, Num(m.FishLipid));
    grdLipid->SetText(1, 0, Lit("Vegetation"));
    grdLipid->SetText(1, 1, Num(m.VegetationLipid));
    grdVeg->SetText(0, 0, Lit("Biomass"));
    grdVeg->SetText(0, 1, Num(m.Biomass));
    grdVeg->SetText(0, 2, Glyphed(" kg/m", m.SquaredSign));
    grdVeg->SetText(1, 0, Lit("Leaf Area Index"));
    grdVeg->SetText(1, 1, Num(m.LeafAreaIndex));
    // The unit is m with the squared sign over m with the squared sign; the second glyph comes
    // from FromModel and is appended after the Glyphed text.
    grdVeg->SetText(1, 2, Glyphed(" m", m.SquaredSign, "/m") + FromModel(m.SquaredSign));
    grdVel->SetText(0, 0, Lit("Wind"));
    grdVel->SetText(0, 1, Num(m.Velocity[Air]));
    grdVel->SetText(1, 0, Lit("Water"));
    grdVel->SetText(1, 1, Num(m.Velocity[Water]));
}

void frmEnvParam::LoadGrdTransVel()
{
    const ModelState& m = Model();
    FlexGrid& grid = *grdTransVel;
    // Fifteen rows: heads in row 0, the velocities in rows AirSideMTC to LeafBoundaryMTC, and the
    // cuticle MTC in row 14. No row height is set, so rows keep the height SetRows gave them. The
    // widths sum to 6100 against an asked 6075.
    grid.SetRows(15);
    grid.SetCols(3);
    grid.SetColWidth(0, 2700);
    grid.SetColWidth(1, 1700);
    grid.SetColWidth(2, 1700);
    grid.AlignRight(1);
    grid.AlignRight(2);
    grid.SetWidth(6075);
    grid.SetText(0, 0, Lit("Transport Velocity Parameters"));
    grid.SetText(0, 1, Lit("m/hour"));
    grid.SetText(0, 2, Lit("m/year"));
    // The label index k - 1 lines up with the table only if the range starts at 1; with 13 labels
    // it then ends at 13, which leaves row 14 for the cuticle.
    for (int k = AirSideMTC; k <= LeafBoundaryMTC; ++k) {
        grid.SetText(k, 0, Lit(TransportLabels[k - 1]));
        grid.SetText(k, 1, Num(m.TransportVelocity[k]));
        grid.SetText(k, 2, Num(m.TransportVelocityYear[k]));
    }
    grid.SetText(14, 0, Lit("Vegetation cuticle MTC"));
    // The cuticle row has only an hourly value, so its column 2 stays empty.
    grid.SetText(14, 1, Num(m.CuticleMTC));

    // The spaces inside the literal set the gap between the caption and the value on the label.
    lblPc->setText(Lit("     Cuticle permeance                         ") + Num(m.CuticlePermeance) + Lit(" m/s"));

    FlexGrid& scavenging = *grdScavenging;
    // Coloured here because Form_Load's recolouring list leaves this grid out.
    scavenging.SetBackColour(palette().color(QPalette::Window));
    // One row and no spacer. Column 2 is an empty 700-twip gap between the two label-value pairs,
    // and the widths sum to 8000, the asked width. Only column 1 is forced right; column 4 goes
    // right only if its text is a number.
    scavenging.SetRows(1);
    scavenging.SetCols(5);
    static constexpr int widths[] = {2300, 1000, 700, 3000, 1000};
    for (int col = 0; col < 5; ++col) {
        scavenging.SetColWidth(col, widths[col]);
    }
    scavenging.AlignRight(1);
    scavenging.SetWidth(8000);
    scavenging.SetText(0, 0, Lit("Scavenging ratio (unitless)"));
    scavenging.SetText(0, 1, Num(m.ScavengingRatio));
    scavenging.SetText(0, 3, Lit("Fraction of rain intercepted by vegetation"));
    scavenging.SetText(0, 4, Num(m.RainInterception));
}

void frmEnvParam::optTime_Click(int Index)
{
    const ModelState& m = Model();
    // Index 0 writes hours and 1 writes days, each time retitling the frame to match; other
    // indices change nothing. Only the value cells are rewritten, so the row labels from
    // LoadOrgAdvect stay.
    if (Index == 0) {
        frResTime->setTitle(Lit("Advective Residence Time  (h)"));
        grdResTime->SetText(0, 1, Num(m.AdvResidenceTime[Air]));
        grdResTime->SetText(1, 1, Num(m.AdvResidenceTime[Water]));
    } else if (Index == 1) {
        frResTime->setTitle(Lit("Advective Residence Time  (d)"));
        grdResTime->SetText(0, 1, Num(m.AdvResidenceTimeDays[Air]));
        grdResTime->SetText(1, 1, Num(m.AdvResidenceTimeDays[Water]));
    }
}

void frmEnvParam::cmdEP_OK_Click()
{
    // The unload is requested before the workflow is told that the window closed.
    UnloadLater();
    WorkflowEvents::Report(WorkflowEvent::EnvParamClosed);
}

void frmEnvParam::cmdEP_Help_Click()
{
    // The viewer gives the strip its colour back when it closes.
    GreyTitleStrip(lblTitle);
    // Focus returns to OK, and the topic is set, before the modal help opens.
    cmdEP_OK->setFocus();
    Model().HelpTopic = "ENVPARA";
    Form<frmHelp2>().ShowModal();
}

void frmEnvParam::closeEvent(QCloseEvent* event)
{
    // Every close is refused here. A visible window takes the OK route instead, so the close box
    // also unloads it and reports the close; a close that arrives while the window is hidden does
    // nothing.
    event->ignore();
    if (isVisible()) {
        cmdEP_OK_Click();
    }
}

/*
 * Shows the model's chemical parameters in read-only grids. The constructor builds two tab sets in
 * the same place, three pages for a type-1 chemical and two for types 2 and 3. Form_Load shows the
 * set that matches ChemType and runs the three Load methods, each of which lays out and fills only
 * that type's grids. The loads leave the half-life column blank; writeHalfLives fills it when an
 * hours or days option is clicked, and both option pairs go through optTime_Click. OK and the
 * close box both unload the window and report its closing to the workflow.
 */
#include "output_views/frmChemPara.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "help/frmHelp3.h"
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
// Both tests read ChemType from the model on each call, so every method below branches on the
// model's current type; a type other than 1, 2 or 3 fails both and fills no grid.
bool IsType1() { return Model().ChemType == 1; }
bool IsType2Or3() { return Model().ChemType == 2 || Model().ChemType == 3; }

// Rows, columns, widths (twips) and the data rows' height; the last row is a
// thin spacer.
void SetUpGrid(FlexGrid& grid, int rows, int cols, std::initializer_list<int> widths)
{
    // Widths go to columns from 0 in list order. A column past the end of the list keeps the width
    // it already has, as column 5 of the type-1 half-life grid (six columns, five widths) does.
    grid.SetRows(rows);
    grid.SetCols(cols);
    int col = 0;
    for (int width : widths) {
        grid.SetColWidth(col++, width);
    }
    // Rows 0 to rows - 2 are data rows at 275 twips; e.g. rows = 10 gives data rows 0 to 8 and the
    // 100-twip spacer at row 9.
    for (int row = 0; row < rows - 1; ++row) {
        grid.SetRowHeight(row, 275);
    }
    grid.SetRowHeight(rows - 1, 100);
}

void AlignRight(FlexGrid& grid, std::initializer_list<int> cols)
{
    for (int col : cols) {
        grid.AlignRight(col);
    }
}

// A null QString, such as the default-constructed none, skips its cell and leaves whatever it
// held, while a string that is empty but not null is written. Cells past the end of the list are
// not touched either.
void WriteRow(FlexGrid& grid, int row, std::initializer_list<QString> cells)
{
    int col = 0;
    for (const QString& text : cells) {
        if (!text.isNull()) {
            grid.SetText(row, col, text);
        }
        ++col;
    }
}

QString Lit(const char* text) { return QString::fromUtf8(text); }

// Media of the half-life rows 3 to 10, with the labels of the type-1 grid
// (sub-compartments indented) and of the type-2/3 grid.
struct HalfLifeRow {
    int m;
    const char* type1Label;
    const char* type23Label;
};
// Eight media fill rows 3 to 10 in this order. LoadHalfLives writes the labels and rate constants,
// and writeHalfLives writes the half-lives, by walking this same table, so a row added or moved
// here stays matched in both.
const HalfLifeRow HalfLifeRows[] = {
    {Air, "Air (gaseous)", "Air (gaseous)"},
    {Aerosol, "   Aerosol", "Aerosol"},
    {Water, "Water (no susp. part.)", "Water (no susp. part.)"},
    {SuspendedParticles, "   Suspended Particles", "Suspended Particles"},
    {Fish, "   Fish", "Fish"},
    {Soil, "Soil", "Soil"},
    {Sediment, "Sediment", "Sediment"},
    {Vegetation, "Vegetation", "Vegetation"},
};
// Rows 0 to 2 hold the column heads; row 2, column 1 is the half-life unit cell.
constexpr int FirstMediumRow = 3;
}  // namespace

frmChemPara::frmChemPara()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(8700), Twips(6705));
    setFont(FormFont(8.25));

    cmdCP_OK = MakeButton(this, "cmdCP_OK", QStringLiteral("O&K"), {6360, 5940, 975, 375}, FormFont(8.25, true));
    cmdCP_OK->setDefault(true);
    cmdCP_Help = MakeButton(this, "cmdCP_Help", QStringLiteral("&Help"), {7515, 5940, 975, 375}, FormFont(8.25, true));

    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 8775, 255}, QStringLiteral("Chemical Parameters"),
                                   FormFont(9.75, true));
    MakeTitleStrip(lblTitle);
    fmChemName = MakeControl<QGroupBox>(this, "fmChemName", {75, 285, 3615, 500});
    // A name wider than the frame shows its start and "…", the whole as tip.
    lblChemName = MakeControl<FittedLabel>(fmChemName, "lblChemName", {135, 165, 3375, 255}, FormFont(9.75, true));
    lblChemName->setAlignment(Qt::AlignCenter);
    lblChemName->setTextFormat(Qt::PlainText);

    // Both tab widgets take the same box; Form_Load shows one and hides the other.
    tabType1 = MakeControl<QTabWidget>(this, "tabType1", {120, 960, 8430, 4830});
    SetTabHeight(tabType1, 520);
    QWidget* properties1 = AddTabPage(tabType1, QStringLiteral("Ch&emical Properties"));
    QWidget* partition1 = AddTabPage(tabType1, QStringLiteral("Par&tition Coefficients"));
    QWidget* halfLives1 = AddTabPage(tabType1, QStringLiteral("Half-lives"));
    grdChemProp = MakeGrid(properties1, "grdChemProp", 0, 0);
    MoveOnTab(grdChemProp, tabType1, 1320, 600);
    grdKow = MakeGrid(properties1, "grdKow", 0, 0);
    MoveOnTab(grdKow, tabType1, 1920, 3120);
    grdPartCoef = MakeGrid(partition1, "grdPartCoef", 0, 0);
    MoveOnTab(grdPartCoef, tabType1, 1560, 1440);
    grdHalfLives = MakeGrid(halfLives1, "grdHalfLives", 0, 0);
    MoveOnTab(grdHalfLives, tabType1, 600, 840);
    // Over the half-life grid's empty last rows.
    frTime = new QGroupBox(halfLives1);
    frTime->setObjectName(QStringLiteral("frTime"));
    PlaceOnTab(frTime, tabType1, {2640, 3960, 1095, 675});
    optTime[0] = MakeOption(frTime, "optTime", 0, QStringLiteral(" hours"), {120, 120, 855, 255});
    optTime[1] = MakeOption(frTime, "optTime", 1, QStringLiteral(" days"), {120, 360, 735, 255});

    tabType23 = MakeControl<QTabWidget>(this, "tabType23", {120, 960, 8430, 4830});
    SetTabHeight(tabType23, 520);
    QWidget* properties23 = AddTabPage(tabType23, QStringLiteral("Ch&emical Properties"));
    QWidget* halfLives23 = AddTabPage(tabType23, QStringLiteral("Half-lives"));
    grdChemPropT23 = MakeGrid(properties23, "grdChemPropT23", 0, 0);
    MoveOnTab(grdChemPropT23, tabType23, 1560, 840);
    grdPartCoefT23 = MakeGrid(properties23, "grdPartCoefT23", 0, 0);
    MoveOnTab(grdPartCoefT23, tabType23, 1560, 1800);
    grdHalfLivesT23 = MakeGrid(halfLives23, "grdHalfLivesT23", 0, 0);
    MoveOnTab(grdHalfLivesT23, tabType23, 1680, 900);
    fmHLtime = new QGroupBox(halfLives23);
    fmHLtime->setObjectName(QStringLiteral("fmHLtime"));
    PlaceOnTab(fmHLtime, tabType23, {7080, 3960, 1095, 675});
    optHLtime[0] = MakeOption(fmHLtime, "optHLtime", 0, QStringLiteral("hours"), {120, 120, 855, 255});
    optHLtime[1] = MakeOption(fmHLtime, "optHLtime", 1, QStringLiteral("days"), {120, 360, 735, 255});

    // Both option pairs lead to the same unit switch. writeHalfLives picks the grid from the
    // chemical type, not from which pair was clicked.
    OnOptionClick(optTime, this, [this](int index) { optTime_Click(index); });
    OnOptionClick(optHLtime, this, [this](int index) { optHLtime_Click(index); });
    connect(cmdCP_OK, &QPushButton::clicked, this, &frmChemPara::cmdCP_OK_Click);
    connect(cmdCP_Help, &QPushButton::clicked, this, &frmChemPara::cmdCP_Help_Click);
}

void frmChemPara::Form_Load()
{
    // The guard lives until Form_Load returns, across all three loads.
    HourglassGuard hourglass;
    CentreOnScreen();
    lblChemName->setText(FromModel(Model().ChemName));
    const QColor back = palette().color(QPalette::Window);
    // All seven grids take the window colour, including those of the tab set that stays hidden.
    for (FlexGrid* grid :
         {grdChemProp, grdKow, grdPartCoef, grdHalfLives, grdChemPropT23, grdPartCoefT23, grdHalfLivesT23}) {
        grid->SetBackColour(back);
    }
    // The loads leave the half-life column (column 1, rows 2 to 10) unwritten; only optTime_Click
    // fills it.
    LoadChemProps();
    LoadHalfLives();
    LoadGrdPartCoef();
    // For a type outside 1 to 3 neither branch runs, so no tab is shown or hidden and no option is
    // checked.
    if (IsType1()) {
        tabType1->show();
        tabType23->hide();
        tabType1->setCurrentIndex(0);
        optTime[0]->setChecked(true);
    } else if (IsType2Or3()) {
        tabType1->hide();
        tabType23->show();
        tabType23->setCurrentIndex(0);
        optHLtime[0]->setChecked(true);
    }
    cmdCP_OK->setFocus();
}

void frmChemPara::LoadChemProps()
{
    const ModelState& m = Model();
    const std::string& degree = m.DegreeSign;
    const std::string& cubed = m.CubedSign;
    if (IsType1()) {
        FlexGrid& props = *grdChemProp;
        // Ten rows: data rows 0 to 8 and the spacer at row 9. The five widths sum to 6000 twips
        // against an asked width of 5900.
        SetUpGrid(props, 10, 5, {2000, 1100, 900, 1100, 900});
        // Value columns 1 and 3 are forced right. The unit columns 2 and 4 follow FlexGrid's own
        // rule, so their non-numeric text sits at the left.
        AlignRight(props, {1, 3});
        props.SetWidth(5900);
        WriteRow(props, 0, {Lit("Chemical Type"), Plain(m.ChemType)});
        WriteRow(props, 1, {Lit("Molar Mass"), Plain(m.MolarMass), Lit(" g/mol")});
        WriteRow(props, 2, {Lit("Data Temperature"), Plain(m.DataTempC), Glyphed(" ", degree, "C"), Plain(m.DataTempK),
                            Lit(" K")});
        WriteRow(props, 3, {Lit("Water Solubility"), Num(m.WaterSolubility), Glyphed(" g/m", cubed),
                            Num(m.MolarSolubility), Glyphed(" mol/m", cubed)});
        WriteRow(props, 4, {Lit("Vapour Pressure"), Num(m.VapourPressure), Lit(" Pa")});
        WriteRow(props, 5, {Lit("   Melting Point"), Plain(m.MeltingPoint), Glyphed(" ", degree, "C")});
        WriteRow(props, 6, {Lit("   Fugacity Ratio"), Num(m.FugacityRatio)});
        WriteRow(props, 7, {Lit("   Sub-cooled Liquid VP"), Num(m.LiquidVapourPressure), Lit(" Pa")});
        WriteRow(props, 8, {Lit("Henry's Law Constant"), Num(m.HenryConstant), Glyphed(" Pa.m", cubed, "/mol")});

        FlexGrid& kow = *grdKow;
        // Six rows: data rows 0 to 4 and the spacer. The widths sum to 4700, the asked width. Row
        // 0 heads only columns 2 and 4, and the Log rows write nothing under Enthalpy.
        SetUpGrid(kow, 6, 5, {900, 1000, 1000, 650, 1150});
        AlignRight(kow, {1, 2, 4});
        kow.SetWidth(4700);
        const QString none;
        WriteRow(kow, 0, {none, none, Lit("Enthalpy"), none, Lit("Adjusted")});
        WriteRow(kow, 1, {Lit("Log Kow"), Num(m.LogKow), none, none, Num(m.LogKowAdjusted)});
        WriteRow(kow, 2, {Lit("Kow"), Num(m.Kow), Num(m.EnthalpyKow), Lit(" kJ/mol"), Num(m.KowAdjusted)});
        WriteRow(kow, 3, {Lit("Log Kaw"), Num(m.LogKaw), none, none, Num(m.LogKawAdjusted)});
        WriteRow(kow, 4, {Lit("Kaw"), Num(m.Kaw), Num(m.EnthalpyKaw), Lit(" kJ/mol"), Num(m.KawAdjusted)});
    } else if (IsType2Or3()) {
        FlexGrid& props = *grdChemPropT23;
        // Three rows: two data rows and the spacer. No column is forced right, so a cell goes
        // right only if it holds a number.
        SetUpGrid(props, 3, 5, {2000, 1100, 900, 1100, 900});
        props.SetWidth(5900);
        WriteRow(props, 0, {Lit("Molar Mass"), Plain(m.MolarMass), Lit("  g/mol")});
        WriteRow(props, 1, {Lit("Data Temperature"), Plain(m.DataTempC), Glyphed("  ", degree, "C"),
                            Plain(m.DataTempK), Lit("  K")});
    }
}

void frmChemPara::LoadHalfLives()
{
    const ModelState& m = Model();
    const QString none;
    if (IsType1()) {
        FlexGrid& grid = *grdHalfLives;
        // Thirteen rows: heads in rows 0 to 2, media in rows 3 to 10, row 11 empty and the spacer
        // at row 12, where frTime is placed. The widths sum to 7300, the asked width, and column 5
        // gets no width here.
        SetUpGrid(grid, 13, 6, {1800, 1100, 1500, 1200, 1700});
        AlignRight(grid, {1, 2, 3, 4});
        grid.SetWidth(7300);
        // Each head is split over rows 0 to 2, e.g. column 2 reads Reaction, Rate Constant, 1/h.
        // Column 1's unit cell in row 2 is left for writeHalfLives.
        WriteRow(grid, 0, {none, none, Lit("Reaction"), Lit("Activation"), Lit("Adjusted Reaction")});
        WriteRow(grid, 1, {none, Lit("Half-life"), Lit("Rate Constant"), Lit("Energy"), Lit("Rate Constant")});
        WriteRow(grid, 2, {none, none, Lit("1/h"), Lit("kJ/mol"), Lit("1/h")});
        int row = FirstMediumRow;
        for (const HalfLifeRow& medium : HalfLifeRows) {
            WriteRow(grid, row++, {Lit(medium.type1Label), none, Num(m.RateConst[medium.m]),
                                   Num(m.ActivationEnergy[medium.m]), Num(m.RateConstAdjusted[medium.m])});
        }
    } else if (IsType2Or3()) {
        FlexGrid& grid = *grdHalfLivesT23;
        // Four columns but three widths, so column 3 keeps its width. The widths sum to 4800
        // against an asked width of 5100.
        SetUpGrid(grid, 13, 4, {1800, 1400, 1600});
        AlignRight(grid, {1, 2});
        grid.SetWidth(5100);
        WriteRow(grid, 0, {none, none, Lit("Reaction Rate")});
        WriteRow(grid, 1, {none, Lit("Half-life"), Lit("Constant")});
        WriteRow(grid, 2, {none, none, Lit("(1/h)")});
        int row = FirstMediumRow;
        for (const HalfLifeRow& medium : HalfLifeRows) {
            // Only the adjusted rate constant is shown for types 2 and 3.
            WriteRow(grid, row++, {Lit(medium.type23Label), none, Num(m.RateConstAdjusted[medium.m])});
        }
    }
}

void frmChemPara::LoadGrdPartCoef()
{
    const ModelState& m = Model();
    const QString none;
    const QString dash = Lit("-");
    if (IsType1()) {
        FlexGrid& grid = *grdPartCoef;
        // Nine rows: type 1 fills rows 0 to 6, leaving row 7 empty and row 8 as the spacer. Column
        // 3 is an empty 200-twip margin, and the widths sum to 5200, the asked width.
        SetUpGrid(grid, 9, 4, {2300, 1400, 1400, 200});
        AlignRight(grid, {1, 2});
        grid.SetWidth(5200);
        WriteRow(grid, 0, {none, Lit("Dimensionless"), Lit("L/kg")});
        // A dash marks a column with no value for that row.
        WriteRow(grid, 1, {Lit("Organic Carbon-Water (Koc)"), dash, Num(m.Koc)});
        WriteRow(grid, 2, {Lit("Soil Solids-Water"), Num(m.KSoilWater), Num(m.KdSoil)});
        WriteRow(grid, 3, {Lit("Sediment Solids-Water"), Num(m.KSedimentWater), Num(m.KdSediment)});
        WriteRow(grid, 4, {Lit("Suspended Particles-Water"), Num(m.KParticlesWater), Num(m.KdParticles)});
        WriteRow(grid, 5, {Lit("Fish-Water (Kfw)"), Num(m.FishKow), Num(m.KdFish)});
        WriteRow(grid, 6, {Lit("Aerosol-Air"), Num(m.KAerosolAir), dash});
        return;
    }
    if (!IsType2Or3()) {
        return;
    }
    FlexGrid& grid = *grdPartCoefT23;
    SetUpGrid(grid, 9, 4, {2300, 1400, 1400, 200});
    AlignRight(grid, {1, 2});
    grid.SetWidth(5200);
    // Type 2 shows coefficients against water in two units. Any other type reaching here shows
    // only dimensionless coefficients against air and never writes column 2.
    if (m.ChemType == 2) {
        WriteRow(grid, 0, {none, Lit("Dimensionless"), Lit("L/kg")});
        WriteRow(grid, 1, {Lit("Air-Water (Kaw)"), Num(m.KAirWater), dash});
        WriteRow(grid, 2, {Lit("Soil Solids-Water"), Num(m.KSoilWater), Num(m.KdSoil)});
        WriteRow(grid, 3, {Lit("Sediment Solids-Water"), Num(m.KSedimentWater), Num(m.KdSediment)});
        WriteRow(grid, 4, {Lit("Suspended Particles-Water"), Num(m.KParticlesWater), Num(m.KdParticles)});
        WriteRow(grid, 5, {Lit("Fish-Water (Kfw)"), Num(m.KFishWater), Num(m.KdFish)});
        WriteRow(grid, 6, {Lit("Aerosol-Water"), Num(m.KAerosolWater), dash});
        WriteRow(grid, 7, {Lit("Vegetation-Water"), Num(m.KVegetationWater), dash});
    } else {
        WriteRow(grid, 0, {none, Lit("Dimensionless")});
        WriteRow(grid, 1, {Lit("Water-Air"), Num(m.KWaterAir)});
        WriteRow(grid, 2, {Lit("Soil Solids-Air"), Num(m.KSoilAir)});
        WriteRow(grid, 3, {Lit("Sediment Solids-Air"), Num(m.KSedimentAir)});
        WriteRow(grid, 4, {Lit("Suspended Particles-Air"), Num(m.KParticlesAir)});
        WriteRow(grid, 5, {Lit("Fish-Air"), Num(m.KFishAir)});
        WriteRow(grid, 6, {Lit("Aerosol-Air"), Num(m.KAerosolAir)});
        WriteRow(grid, 7, {Lit("Vegetation-Air"), Num(m.KVegetationAir)});
    }
}

void frmChemPara::LoadHours() { writeHalfLives(false); }

void frmChemPara::LoadDays() { writeHalfLives(true); }

void frmChemPara::writeHalfLives(bool days)
{
    // The grid follows the chemical type; if neither type matches there is no grid and nothing is
    // written.
    FlexGrid* grid = IsType1() ? grdHalfLives : IsType2Or3() ? grdHalfLivesT23 : nullptr;
    if (grid == nullptr) {
        return;
    }
    const ModelState& m = Model();
    // Row 2, column 1 sits under the Half-life head and takes the unit letter.
    grid->SetText(2, 1, days ? QStringLiteral("d") : QStringLiteral("h"));
    int row = FirstMediumRow;
    for (const HalfLifeRow& medium : HalfLifeRows) {
        // Walks HalfLifeRows in the same order as LoadHalfLives, so row 3 + i gets medium i's
        // value; e.g. Soil, the sixth entry, lands in row 8.
        grid->SetText(row++, 1, days ? Num(m.HalfLifeDays[medium.m]) : Num(m.HalfLife[medium.m]));
    }
}

void frmChemPara::optTime_Click(int Index)
{
    // Index 0 is hours and 1 is days; any other index changes nothing.
    if (Index == 0) {
        LoadHours();
    } else if (Index == 1) {
        LoadDays();
    }
}

void frmChemPara::optHLtime_Click(int Index) { optTime_Click(Index); }

void frmChemPara::cmdCP_OK_Click()
{
    // The unload is requested before the workflow is told that the window closed.
    UnloadLater();
    WorkflowEvents::Report(WorkflowEvent::ChemParamClosed);
}

void frmChemPara::cmdCP_Help_Click()
{
    // The viewer gives the strip its colour back when it closes.
    GreyTitleStrip(lblTitle);
    // Focus goes back to OK, and the help topic is set, before the modal help opens.
    cmdCP_OK->setFocus();
    Model().HelpTopic = "CHEMPARA";
    Form<frmHelp3>().ShowModal();
}

void frmChemPara::closeEvent(QCloseEvent* event)
{
    // Every close is refused here. A visible window takes the OK route instead, which unloads it
    // and reports the close, so both ways out behave alike. A close that arrives while the window
    // is hidden does nothing.
    event->ignore();
    if (isVisible()) {
        cmdCP_OK_Click();
    }
}

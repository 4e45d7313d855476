// Every text a user must read is whole: each output window and each print
// page, filled with long real names and numbers of every width the display
// rule gives, shows every label, caption, grid cell and printed text inside
// its box, clear of every other text and control and of the lines the
// diagram draws, and breaks a line only at a blank.
//
// On screen each widget's text is measured with its own font against its
// rectangle; on paper the printer's record of what it drew is read.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "../output_views/model_cells.h"
#include "chemical_input/frmChemProp.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "model/model_fixtures.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "platform/printer.h"
#include "reports/frmCharts.h"
#include "reports/diagram_pictures.h"
#include "reports/frmDiagram.h"
#include "reports/frmPrint.h"
#include "reports/print_pictures.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"
#include "text_fit_paper.h"
#include "text_fit_screen.h"

namespace {

// The longest shipped chemical name, a user-defined environment and a
// 60-character name.
const char* const LongChemical = "Decamethylcyclopentasiloxane (D5)";
const char* const LongEnvironment = "User defined - ZRV environment with vegetation added";
const char* const SixtyCharacters = "Regional screening run 2024 - sediment half-life times ten A";

// One value a cell can hold, and what it is called in a failure.
struct Band {
    const char* name;
    std::optional<double> value;  // none: the values of a real run
    int chemicalType = 2;
    fixtures::WaterBody water = fixtures::WaterBody::Present;
};

// Real runs of a type-2 chemical and of a type-1 chemical where there is no
// water, then the widest text of each band of the display rule.
const Band Bands[] = {
    {"a real run", std::nullopt},
    {"a type-1 run without water", std::nullopt, 1, fixtures::WaterBody::Absent},
    {"-8.89E+15", -8.888888e15},      {"-88889", -88888.8},
    {"-8.89", -8.888},                {"0", 0.0},                  {"8.89E-15", 8.888888e-15},
    {"0.0889", 0.08888},              {"0.889", 0.8888},           {"8.89", 8.888},
    {"88.9", 88.88},                  {"88889", 88888.8},          {"8.89E+15", 8.888888e15},
};

void FillModel(const Band& band)
{
    ModelState& m = Model();
    m = ModelState{};
    m.DegreeSign = "\u00B0";
    m.SquaredSign = "\u00B2";
    m.CubedSign = "\u00B3";
    m.MicroSign = "\u00B5";
    fixtures::RegionalEnvironment(m, band.water);
    if (band.chemicalType == 1) {
        fixtures::Type1Chemical(m);
    } else {
        fixtures::Type2Chemical(m);
    }
    fixtures::RunAsCompute(m);
    if (band.value) {
        // The densities stay real: the diagram divides by them.
        const auto densities = m.BulkDensity;
        model_cells::OutputCells().FillAll(m, *band.value);
        m.BulkDensity = densities;
        m.Area[Water] = 1e9;  // both emission scenarios
    }
    m.ChemName = LongChemical;
    m.EnvName = LongEnvironment;
    m.SimID = SixtyCharacters;
    m.SimComment = SixtyCharacters;
}

class TextFit : public ModelGuiTest {
protected:
    // Prints with print() on a sheet without margins; what the printer drew.
    std::vector<PrintedText> Print(const std::function<void()>& print)
    {
        QPdfWriter writer(folder.filePath(QStringLiteral("page.pdf")));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        EXPECT_TRUE(ThePrinter().Begin(writer));
        pageWidth = ThePrinter().PageSizeTwips().width();
        print();
        ThePrinter().EndDoc();
        return ThePrinter().Printed();
    }

    QTemporaryDir folder;
    double pageWidth = 0;
};

// A diagram drawing's lines in window pixels (the drawing fills the window
// from its corner, 15 twips to a pixel).
std::vector<QLineF> DrawingOnScreen(const char* tail)
{
    std::vector<QLineF> lines = PictureLines(tail);
    for (QLineF& line : lines) line = QLineF(line.p1() / 15.0, line.p2() / 15.0);
    return lines;
}


// The names, long values and filled boxes of every window that shows them.
TEST_F(TextFit, NamesAndFilledBoxesShowWholeOrFromTheirStart)
{
    for (const Band& band : Bands) {
        const std::string with = std::string(" with ") + band.name;
        FillModel(band);
        for (int scenario : {EmitToAir, EmitToWater}) {
            if (scenario == EmitToWater && Model().Area[Water] == 0) continue;
            const std::string s = scenario == EmitToAir ? " (air)" : " (water)";
            frmResults& results = Form<frmResults>();
            results.optLRT[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(results, "results" + s + with, {"lblChemName", "lblEnvName", "optLRT"});
            Unload<frmResults>();
            frmCharts& charts = Form<frmCharts>();
            charts.optLRTmedia[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(charts, "charts" + s + with, {"lblchem", "lblenv", "Frame3", "Frame4"});
            Unload<frmCharts>();
        }
        ShowAndLook(Form<frmEnvParam>(), "environment parameters" + with, {"lblEnvName", "fmEnvName"});
        Unload<frmEnvParam>();
    }

    // The confirmation dialogs, adding under a long new name.
    Form<frmMain>();  // its loading names the database
    Model().DbOpMode = "ADD_R";
    Model().DbOpNewName = std::string(SixtyCharacters);
    // The name's frame has free width to its right: the chemical dialog's
    // name fits whole there; the environment dialog's frame stops short of the
    // note beside it, and the rest of the name is shortened.
    frmDatabaseOp& chemicalDialog = Form<frmDatabaseOp>();
    ShowAndLook(chemicalDialog, "chemical confirmation", {"Label5", "Frame1"});
    EXPECT_LE(chemicalDialog.Label5->fontMetrics().horizontalAdvance(SixtyCharacters),
              chemicalDialog.Label5->contentsRect().width());
    EXPECT_LE(chemicalDialog.Frame1->geometry().right(), chemicalDialog.width() - 16);
    Unload<frmDatabaseOp>();
    frmDbOpEnv& environmentDialog = Form<frmDbOpEnv>();
    ShowAndLook(environmentDialog, "environment confirmation", {"lblEnvName", "fmEnvName"});
    EXPECT_GT(environmentDialog.fmEnvName->width(), 296) << "laid out 4440 twips wide";
    EXPECT_LT(environmentDialog.fmEnvName->geometry().right(), environmentDialog.lblInfo->x());
    Unload<frmDbOpEnv>();
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();

    // A half-life box filled with a negligible value wider than the box.
    frmChemProp& chemical = Form<frmChemProp>();
    chemical.show();
    // A stored negligible half-life read back as plain digits.
    chemical.txtT1HL[1]->setText(QStringLiteral("100000000000000000000"));
    EXPECT_TRUE(chemical.chkT1HL[1]->isChecked());
    chemical.cmdCPOK->setFocus();
    ScreenCheck("chemical window, negligible half-life", {"txtT1HL(1)"}).Look(chemical);
    Unload<frmChemProp>();
}

// The whole sweep: every control of every page and every printed text.
TEST_F(TextFit, EveryWindowAndPrintPageShowsItsTextsWholeAndApart)
{
    for (const Band& band : Bands) {
        const std::string with = std::string(" with ") + band.name;
        FillModel(band);

        for (int scenario : {EmitToAir, EmitToWater}) {
            if (scenario == EmitToWater && Model().Area[Water] == 0) continue;
            const std::string s = scenario == EmitToAir ? " (air)" : " (water)";
            frmResults& results = Form<frmResults>();
            results.optLRT[std::size_t(scenario)]->setChecked(true);
            EveryPage(results, *results.SSTab1, "results" + s + with);
            Unload<frmResults>();

            frmDiagram& diagram = Form<frmDiagram>();
            diagram.optCDT[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(diagram, "diagram" + s + with, {}, DrawingOnScreen(DiagramPicture(scenario)));
            Unload<frmDiagram>();

            frmCharts& charts = Form<frmCharts>();
            charts.optLRTmedia[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(charts, "charts" + s + with);
            Unload<frmCharts>();
        }
        frmChemPara& chemical = Form<frmChemPara>();
        EveryPage(chemical, band.chemicalType == 1 ? *chemical.tabType1 : *chemical.tabType23,
                  "chemical parameters" + with);
        Unload<frmChemPara>();
        frmEnvParam& environment = Form<frmEnvParam>();
        EveryPage(environment, *environment.SSTab1, "environment parameters" + with);
        Unload<frmEnvParam>();

        const std::vector<std::vector<QLineF>> diagramLines{PictureLines("\\Images\\Kesmodiag-emissair.svg"),
                                                            PictureLines("\\Images\\Kesmodiag-emisswater.svg")};
        Form<frmPrint>().chkDate->setChecked(true);
        ShowAndLook(Form<frmPrint>(), "print dialog" + with);
        const auto report = Print([] { Form<frmPrint>().PrintSim(); });
        CheckPaper("report" + with, report, pageWidth);
        const auto diagrams = Print([] { PrintDiagramPages(true); });
        CheckPaper("diagram pages" + with, diagrams, pageWidth, diagramLines);
        const auto charts = Print([] { PrintChartPages(true); });
        CheckPaper("chart pages" + with, charts, pageWidth);
        Unload<frmPrint>();
    }
}

}  // namespace

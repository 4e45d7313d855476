// Every text a user must read is whole: each output window and each print
// page, filled with names and comments as long as a user can type them and
// with numbers of every width the display rule gives, shows every label,
// caption, grid cell and printed text inside its box (a name or comment
// whole, or its start and "…"), clear of every other text and control and of
// the lines the diagram draws, and breaks a line only at a blank.
//
// On screen each widget's text is measured with its own font against its
// rectangle; on paper the printer's record of what it drew is read. Each
// sweep also checks that it judged every window, page and control it names.
// The sweeps are one test for each band of values and set of texts, so that
// they run side by side.
#include <QCheckBox>
#include <QComboBox>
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
#include "platform/database/data_control.h"
#include "platform/print/printer.h"
#include "reports/frmCharts.h"
#include "reports/diagram_pictures.h"
#include "reports/frmDiagram.h"
#include "reports/frmPrint.h"
#include "reports/print_pictures.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"
#include "support/shipped_database.h"
#include "text_fit_paper.h"
#include "text_fit_screen.h"

namespace {

// A phrase said again until the text has length characters.
std::string Repeated(const std::string& phrase, std::size_t length)
{
    std::string text;
    while (text.size() < length) text += phrase;
    return text.substr(0, length);
}

// The names, simulation ID and comment of one run.
struct Texts {
    const char* key;  // in the test's name
    const char* what;
    std::string chemical;
    std::string environment;
    std::string id;
    std::string comment;
};

// The longest shipped names; the lengths at which names and comments were
// first seen cut; and texts as long as a user types them, with blanks and
// without (a text without blanks cannot be wrapped).
const std::vector<Texts>& AllTexts()
{
    static const std::vector<Texts> all{
        {"LongestShipped", "the longest shipped names", "Decamethylcyclopentasiloxane (D5)",
         "User defined - ZRV environment with vegetation added",
         "Regional screening run 2024 - sediment half-life times ten A",
         "Regional screening run 2024 - sediment half-life times ten A"},
        {"Name73Comment100", "a 73-character name and a 100-character comment",
         "Persistent hexabromo-dibenzo test compound of type 1 as entered by a user",
         "User defined - ZRV environment with vegetation added", "Screening run 7",
         "Regional run with the sediment half-life times ten and the emission to water doubled for the comment"},
        {"Name138", "a 138-character name",
         "Persistent hexabromo-dibenzo test compound of type 1, as entered by a user, with its trade name and its "
         "CAS registry number 123-56-7 added",
         "User defined - ZRV environment with vegetation added", "Screening run 8", "Second try"},
        {"Long260WithBlanks", "260 characters with blanks", Repeated("Hexabromo-dibenzo test compound of type 1 ", 260),
         Repeated("User defined - ZRV environment with vegetation added ", 260),
         Repeated("Regional screening run 2024 - WWW sediment half-life ", 260),
         Repeated("Sediment half-life times ten, emission to water doubled; ", 260)},
        {"Long260WithoutBlanks", "260 characters without blanks", Repeated("HEXABROMODIBENZO-P-DIOXIN-", 260),
         Repeated("USER-DEFINED-ZRV-ENVIRONMENT-", 260), Repeated("WWW-REGIONAL-SCREENING-RUN-", 260),
         Repeated("SEDIMENT-HALF-LIFE-TIMES-TEN;", 260)},
    };
    return all;
}
const Texts& LongestWithBlanks() { return AllTexts()[3]; }

// One value a cell can hold, and what it is called in a failure.
struct Band {
    const char* key;  // in the test's name
    const char* name;
    std::optional<double> value;  // none: the values of a real run
    int chemicalType = 2;
    fixtures::WaterBody water = fixtures::WaterBody::Present;
};

// Real runs of a type-2 chemical and of a type-1 chemical where there is no
// water, then the widest text of each band of the display rule.
const Band Bands[] = {
    {"RealRun", "a real run", std::nullopt},
    {"Type1RunWithoutWater", "a type-1 run without water", std::nullopt, 1, fixtures::WaterBody::Absent},
    {"Minus8_89Eplus15", "-8.89E+15", -8.888888e15},
    {"Minus88889", "-88889", -88888.8},
    {"Minus8_89", "-8.89", -8.888},
    {"Zero", "0", 0.0},
    {"8_89Eminus15", "8.89E-15", 8.888888e-15},
    {"0_0889", "0.0889", 0.08888},
    {"0_889", "0.889", 0.8888},
    {"8_89", "8.89", 8.888},
    {"88_9", "88.9", 88.88},
    {"88889", "88889", 88888.8},
    {"8_89Eplus15", "8.89E+15", 8.888888e15},
};

// A band filled with texts.
struct Case {
    const Band* band;
    const Texts* texts;
    std::string Where() const { return std::string(" with ") + band->name + " and " + texts->what; }
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.Where(); }

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.band->key) + "_" + info.param.texts->key;
}

// Every band with the longest texts with blanks, and every set of texts with
// the two real runs.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Band& band : Bands) cases.push_back({&band, &LongestWithBlanks()});
    for (const Texts& texts : AllTexts()) {
        if (&texts == &LongestWithBlanks()) continue;
        cases.push_back({&Bands[0], &texts});
        cases.push_back({&Bands[1], &texts});
    }
    return cases;
}

void FillModel(const Case& c)
{
    const Band& band = *c.band;
    ModelState& m = Model();
    m = ModelState{};
    fixtures::Glyphs(m);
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
    m.ChemName = c.texts->chemical;
    m.EnvName = c.texts->environment;
    m.SimID = c.texts->id;
    m.SimComment = c.texts->comment;
}

QStringList NamesAndComment()
{
    const ModelState& m = Model();
    return {QString::fromStdString(m.ChemName), QString::fromStdString(m.EnvName), QString::fromStdString(m.SimID),
            QString::fromStdString(m.SimComment)};
}

std::string Joined(const QStringList& list) { return list.join(QLatin1Char('|')).toStdString(); }

QList<int> FirstPages(int count)
{
    QList<int> pages;
    for (int page = 1; page <= count; ++page) pages << page;
    return pages;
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

// One band of values with one set of texts in the model.
class TextFitRun : public TextFit, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        TextFit::SetUp();
        FillModel(GetParam());
    }
};

// Every band with the longest texts with blanks, and every set of texts with
// the two real runs.
INSTANTIATE_TEST_SUITE_P(BandsAndTexts, TextFitRun, ::testing::ValuesIn(Cases()), CaseName);

// The names and comments on every window that shows them, with what stands
// next to them.
TEST_P(TextFitRun, NamesAndCommentsShowWholeOrShortened)
{
    const std::string with = GetParam().Where();
    for (int scenario : {EmitToAir, EmitToWater}) {
        if (scenario == EmitToWater && Model().Area[Water] == 0) continue;
        const std::string s = scenario == EmitToAir ? " (air)" : " (water)";
        frmResults& results = Form<frmResults>();
        results.optLRT[std::size_t(scenario)]->setChecked(true);
        ShowAndLook(results, "results" + s + with,
                    {"fmChemName", "lblChemName", "fmChemType", "lblEnvName", "Frame2", "optLRT(0)", "optLRT(1)"});
        Unload<frmResults>();
        frmCharts& charts = Form<frmCharts>();
        charts.optLRTmedia[std::size_t(scenario)]->setChecked(true);
        ShowAndLook(charts, "charts" + s + with, {"lblchem", "lblenv", "Frame3", "Frame4"});
        Unload<frmCharts>();
        frmDiagram& diagram = Form<frmDiagram>();
        diagram.optCDT[std::size_t(scenario)]->setChecked(true);
        ShowAndLook(diagram, "diagram" + s + with, {"Label19", "Label1", "lblVersion", "lblEmis", "frlrtmedia"},
                    DrawingOnScreen(DiagramPicture(scenario)));
        Unload<frmDiagram>();
    }
    ShowAndLook(Form<frmChemPara>(), "chemical parameters" + with, {"lblTitle", "fmChemName", "lblChemName"});
    Unload<frmChemPara>();
    ShowAndLook(Form<frmEnvParam>(), "environment parameters" + with, {"lblEnvName", "fmEnvName"});
    Unload<frmEnvParam>();
    ShowAndLook(Form<frmPrint>(), "print dialog" + with, {"lblName0", "lblName1", "Frame3", "Text2", "Frame1", "Text1"});
    Unload<frmPrint>();
}

// The confirmation dialogs, adding under a long new name.
TEST_F(TextFit, ConfirmationDialogsShowANewNameWholeOrShortened)
{
    Form<frmMain>();  // its loading names the database
    Model().DbOpMode = "ADD_R";
    for (const Texts& texts : AllTexts()) {
        const std::string with = std::string(" with ") + texts.what;
        Model().DbOpNewName = texts.chemical;
        ShowAndLook(Form<frmDatabaseOp>(), "chemical confirmation" + with, {"Label5", "Frame1"});
        Unload<frmDatabaseOp>();
        Model().DbOpNewName = texts.environment;
        ShowAndLook(Form<frmDbOpEnv>(), "environment confirmation" + with, {"lblEnvName", "fmEnvName", "lblInfo"});
        Unload<frmDbOpEnv>();
    }
    // The name's frame has free width to its right: the chemical dialog's
    // name fits whole there; the environment dialog's frame stops short of the
    // note beside it, and the rest of the name is shortened.
    const char* const sixty = "Regional screening run 2024 - sediment half-life times ten A";
    Model().DbOpNewName = sixty;
    frmDatabaseOp& chemicalDialog = Form<frmDatabaseOp>();
    chemicalDialog.show();
    EXPECT_LE(chemicalDialog.Label5->fontMetrics().horizontalAdvance(sixty),
              chemicalDialog.Label5->contentsRect().width());
    EXPECT_LE(chemicalDialog.Frame1->geometry().right(), chemicalDialog.width() - 16);
    Unload<frmDatabaseOp>();
    frmDbOpEnv& environmentDialog = Form<frmDbOpEnv>();
    environmentDialog.show();
    EXPECT_GT(environmentDialog.fmEnvName->width(), 296) << "laid out 4440 twips wide";
    EXPECT_LT(environmentDialog.fmEnvName->geometry().right(), environmentDialog.lblInfo->x());
    Unload<frmDbOpEnv>();
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();
}

// A stored negligible half-life is read back whole into its box, in the
// layout of each type, and the box shows all of it.
TEST_F(TextFit, LoadedNegligibleHalfLivesShowWhole)
{
    Form<frmMain>();
    ASSERT_FALSE(UseCopyOfShippedDatabase(folder).isEmpty());
    DataControl table;
    table.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    table.SetRecordSource(QStringLiteral("Chemicals"));
    const std::pair<const char*, QVariant> type1[] = {{"ChemName", QStringLiteral("Type 1 without degradation")},
                                                      {"Type", QStringLiteral("1")}, {"MW", 78.11},
                                                      {"PropertyTemp", 25}, {"S", 1780}, {"VP", 12700},
                                                      {"LogKow", 2.13}, {"MP", 5.5}, {"DelHs", 0},
                                                      {"DelHv", 29.1}, {"AeAir", 0}, {"AeWater", 65.4},
                                                      {"AeSoil", 65.4}, {"AeSed", 65.4}, {"AeVeg", 65.4}};
    const std::pair<const char*, QVariant> type2[] = {
        {"ChemName", QStringLiteral("Type 2 without degradation")}, {"Type", QStringLiteral("2")}, {"MW", 207.2},
        {"PropertyTemp", 25}, {"Kaw", 1e-10}, {"Ksoil_wat", 1000}, {"Ksed_wat", 1000}, {"Kpart_wat", 1000},
        {"BCF_Fish", 100}, {"Kaer_wat", 1000}, {"Kveg_wat", 10}};
    const char* const halfLives[] = {"HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h"};
    for (const auto& record : {std::vector(std::begin(type1), std::end(type1)),
                               std::vector(std::begin(type2), std::end(type2))}) {
        ASSERT_TRUE(table.Refresh() && table.AddNew());
        for (const auto& [field, value] : record) ASSERT_TRUE(table.SetField(QString::fromLatin1(field), value));
        for (const char* field : halfLives) ASSERT_TRUE(table.SetField(QString::fromLatin1(field), 1e11));
        ASSERT_TRUE(table.Update()) << table.LastError().toStdString();
    }

    frmChemProp& window = Form<frmChemProp>();
    window.show();
    for (const char* name : {"Type 1 without degradation", "Type 2 without degradation"}) {
        const int index = window.cboChemName->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        window.cboChemName->setCurrentIndex(index);
        emit window.cboChemName->activated(index);
        const bool type1Layout = std::string(name).starts_with("Type 1");
        QStringList boxes;
        for (int row = 1; row <= 5; ++row) {
            const QLineEdit* box = (type1Layout ? window.txtT1HL : window.txtT23HL)[std::size_t(row)];
            // The text a load puts there: the stored value read back whole.
            EXPECT_EQ(box->text().toStdString(), "100000000000") << name << ", row " << row;
            boxes << box->objectName();
        }
        window.cmdCPOK->setFocus();
        (void)window.grab();
        ScreenCheck(std::string("chemical window, negligible half-lives of ") + name, boxes).Look(window);
    }
    Unload<frmChemProp>();
}

// The whole sweep on screen: every control of every page of every window.
TEST_P(TextFitRun, EveryWindowShowsItsTextsWholeAndApart)
{
    const Case& c = GetParam();
    const std::string with = c.Where();
    for (int scenario : {EmitToAir, EmitToWater}) {
        if (scenario == EmitToWater && Model().Area[Water] == 0) continue;
        const std::string s = scenario == EmitToAir ? " (air)" : " (water)";
        frmResults& results = Form<frmResults>();
        results.optLRT[std::size_t(scenario)]->setChecked(true);
        // A type-2 chemical's fugacity is an aquivalence.
        EXPECT_EQ(Joined(EveryPage(results, *results.SSTab1, "results" + s + with, {"lblChemName", "lblEnvName"})),
                  c.band->chemicalType == 2 ? "Summary|  Aquivalence |Phase Properties|Reaction|"
                                              "Intermedia Transport|Individual Process D Values"
                                            : "Summary|   Fugacity   |Phase Properties|Reaction|"
                                              "Intermedia Transport|Individual Process D Values");
        Unload<frmResults>();

        frmDiagram& diagram = Form<frmDiagram>();
        diagram.optCDT[std::size_t(scenario)]->setChecked(true);
        ExpectJudged("diagram" + s + with,
                     ShowAndLook(diagram, "diagram" + s + with, {}, DrawingOnScreen(DiagramPicture(scenario))),
                     {"Label1", "lblEmis", "Label8", "cmdDiag_OK"});
        Unload<frmDiagram>();

        frmCharts& charts = Form<frmCharts>();
        charts.optLRTmedia[std::size_t(scenario)]->setChecked(true);
        ExpectJudged("charts" + s + with, ShowAndLook(charts, "charts" + s + with), {"lblchem", "lblenv"});
        Unload<frmCharts>();
    }
    frmChemPara& chemical = Form<frmChemPara>();
    const bool type1 = c.band->chemicalType == 1;
    EXPECT_EQ(Joined(EveryPage(chemical, type1 ? *chemical.tabType1 : *chemical.tabType23,
                               "chemical parameters" + with, {"lblChemName"})),
              type1 ? "Ch&emical Properties|Par&tition Coefficients|Half-lives" : "Ch&emical Properties|Half-lives");
    Unload<frmChemPara>();
    frmEnvParam& environment = Form<frmEnvParam>();
    EXPECT_EQ(Joined(EveryPage(environment, *environment.SSTab1, "environment parameters" + with, {"lblEnvName"})),
              "Dimensions|Organic && Advection Parameters|Transport Velocities");
    Unload<frmEnvParam>();
    Form<frmPrint>().chkDate->setChecked(true);
    ExpectJudged("print dialog" + with, ShowAndLook(Form<frmPrint>(), "print dialog" + with),
                 {"lblName0", "lblName1", "Text1", "Text2"});
    Unload<frmPrint>();
}

// The whole sweep on paper: every text of the report, the diagram pages and
// the chart pages, printed from the print dialog with the date.
TEST_P(TextFitRun, EveryPrintedPageShowsItsTextsWholeAndApart)
{
    const std::string with = GetParam().Where();
    const bool withWater = Model().Area[Water] != 0;
    const std::vector<std::vector<QLineF>> diagramLines{PictureLines("\\Images\\Kesmodiag-emissair.svg"),
                                                        PictureLines("\\Images\\Kesmodiag-emisswater.svg")};
    frmPrint& dialog = Form<frmPrint>();
    dialog.chkDate->setChecked(true);
    dialog.show();
    const auto report = Print([] { Form<frmPrint>().PrintSim(); });
    CheckPaper("report" + with, report, pageWidth);
    EXPECT_EQ(PrintedPages(report), FirstPages(withWater ? 7 : 5)) << "report" << with;
    ExpectShownOnPage("report" + with, report, 1, NamesAndComment());
    const auto diagrams = Print([] { PrintDiagramPages(true); });
    CheckPaper("diagram pages" + with, diagrams, pageWidth, diagramLines);
    const auto charts = Print([] { PrintChartPages(true); });
    CheckPaper("chart pages" + with, charts, pageWidth);
    for (const auto& [what, printed] : {std::pair("diagram pages", &diagrams), std::pair("chart pages", &charts)}) {
        EXPECT_EQ(PrintedPages(*printed), FirstPages(withWater ? 2 : 1)) << what << with;
        for (int page : PrintedPages(*printed)) ExpectShownOnPage(what + with, *printed, page, NamesAndComment());
    }
    Unload<frmPrint>();
}

}  // namespace

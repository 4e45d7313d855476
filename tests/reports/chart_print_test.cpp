// The charts on paper: one page per emission case, each with its heading,
// the four titles and the five compartments, as text on the sheet.
#include "platform/form.h"
#include "reports/frmChartPrint.h"
#include "reports/print_pictures.h"
#include "reports/reports_fixture.h"

namespace {
using fixtures::WaterBody;

const QStringList Titles{QStringLiteral("Fugacity (Pa)"), QStringLiteral("Concentration (g/m\u00B3)"),
                         QStringLiteral("Amount (kg)"), QStringLiteral("Amount (%)")};
const QStringList Compartments{"Air", "Water", "Soil", "Sediment", "Vegetation"};

// How often a whole word stands on the page.
int WordCount(const QString& page, const QString& word)
{
    return int(page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).count(word));
}
}  // namespace

class ChartPrintTest : public ReportsTest {};

TEST_F(ChartPrintTest, WithWaterTwoPagesEachWithHeadingTitlesAndCompartments)
{
    Computed(WaterBody::Present);
    Model().SimID = "Run 7";
    Model().SimComment = "first try";
    bool printed = false;
    const QString pdf = PrintToPdf([] { return PrintChartPages(false); }, &printed);
    KeepArtefact(pdf, QStringLiteral("chart_pages.pdf"));
    EXPECT_TRUE(printed);
    ASSERT_EQ(PdfPages(pdf), 2);
    EXPECT_FALSE(IsLoaded<frmChartPrint>());
    EXPECT_EQ(Model().ScenarioIndex, 2);

    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        // Runs of blanks are the layout's, not the page's.
        const QString text = PdfPageText(pdf, page).simplified();
        for (const QString& title : Titles) {
            EXPECT_TRUE(text.contains(title)) << title.toStdString();
        }
        for (const QString& compartment : Compartments) {
            // Three category charts and the percent chart's legend, whole.
            EXPECT_GE(WordCount(text, compartment), 4) << compartment.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Naphthalene in Test region")));
        EXPECT_TRUE(text.contains(QStringLiteral("Version 3.00")));
        EXPECT_TRUE(text.contains(QStringLiteral("Simulation Identifier: Run 7")));
        EXPECT_TRUE(text.contains(QStringLiteral("Additional Comments: first try")));
        EXPECT_EQ(text.contains(QStringLiteral("Emission to Water")), page == 2);
        EXPECT_EQ(text.contains(QStringLiteral("Emission to Air")), page == 1);
        EXPECT_FALSE(text.contains(QStringLiteral("Date:")));
    }
}

TEST_F(ChartPrintTest, WithoutWaterOnePageAndTheDateOnlyWhenTicked)
{
    Computed(WaterBody::Absent);
    const QString pdf = PrintToPdf([] { return PrintChartPages(true); });
    ASSERT_EQ(PdfPages(pdf), 1);
    const QString text = PdfPageText(pdf, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Emission to Water")));
    EXPECT_FALSE(text.contains(QStringLiteral("Additional Comments")));
    EXPECT_TRUE(text.contains(QStringLiteral("Simulation Identifier:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Date: ")));
    EXPECT_TRUE(text.contains(QStringLiteral(",  Time: ")) || text.contains(QStringLiteral(", Time: ")));
    EXPECT_EQ(Model().ScenarioIndex, 1);
}

TEST_F(ChartPrintTest, BothPagesBearTheSameDateLine)
{
    Computed(WaterBody::Present);
    const QString pdf = PrintToPdf([] { return PrintChartPages(true); });
    ASSERT_EQ(PdfPages(pdf), 2);
    auto dateLine = [&](int page) {
        const QString text = PdfPageText(pdf, page);
        const int at = text.indexOf(QStringLiteral("Date: "));
        return at < 0 ? QString() : text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at).trimmed();
    };
    EXPECT_FALSE(dateLine(1).isEmpty());
    EXPECT_EQ(dateLine(1), dateLine(2));
}

TEST_F(ChartPrintTest, NothingPrintsWithoutAnOpenJob)
{
    Computed(WaterBody::Present);
    EXPECT_FALSE(PrintChartPages(false));
    EXPECT_FALSE(PrintDiagramPages(false));
    EXPECT_FALSE(IsLoaded<frmChartPrint>());
}

// The charts on paper: one page per emission case, each with its heading,
// the four titles and the five compartments, as text on the sheet.
#include <algorithm>

#include "platform/form.h"
#include "reports/frmChartPrint.h"
#include "reports/print_pictures.h"
#include "reports/reports_fixture.h"
#include "support/band_state.h"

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

// Hand-set values whose highest differs by quantity and by emission case:
// each corner holds its quantity's chart (found by its title), and the top
// of its value axis is that case's highest value rounded up. Position 5 is
// vegetation: suspended particles hold larger values that must not show.
TEST_F(ChartPrintTest, EachPageShowsItsOwnCaseWithEachQuantityInItsCorner)
{
    band_state::Fill(Model());
    const QString pdf = PrintToPdf([] { return PrintChartPages(false); });
    ASSERT_EQ(PdfPages(pdf), 2);
    const auto words = PdfWords(pdf);

    struct Corner {
        QString titleWord;
        bool left, top;
        std::array<QString, 2> axisTop;  // air page, water page
    };
    const std::array<Corner, 4> corners{{
        {QStringLiteral("(Pa)"), true, true, {QStringLiteral("0.2"), QStringLiteral("5.0E-04")}},
        {QStringLiteral("(g/m\u00B3)"), false, true, {QStringLiteral("0.1"), QStringLiteral("0.01")}},
        {QStringLiteral("(kg)"), true, false, {QStringLiteral("2.0E+05"), QStringLiteral("1.0E+06")}},
        {QStringLiteral("(%)"), false, false, {QStringLiteral("100"), QStringLiteral("25")}},
    }};
    // The page in points: its left half ends at 4800 twips, its top half at 5160.
    const auto isLeft = [](const QRectF& box) { return box.center().x() < 4800 / 20.0; };
    const auto isTop = [](const QRectF& box) { return box.center().y() < 5160 / 20.0; };
    static const QRegularExpression number(QStringLiteral("^-?[0-9.]+(E[+-][0-9]+)?$"));

    for (int page = 0; page < 2; ++page) {
        for (const Corner& corner : corners) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", " << corner.titleWord.toStdString());
            const auto title = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                return w.page == page && w.text == corner.titleWord;
            });
            ASSERT_NE(title, words.end());
            EXPECT_EQ(isLeft(title->box), corner.left);
            EXPECT_EQ(isTop(title->box), corner.top);
            // The value axis' top label: the first number below the title in its half.
            const PdfWord* axisTop = nullptr;
            for (const PdfWord& w : words) {
                if (w.page == page && number.match(w.text).hasMatch() && isLeft(w.box) == isLeft(title->box) &&
                    w.box.top() > title->box.top() && (axisTop == nullptr || w.box.top() < axisTop->box.top())) {
                    axisTop = &w;
                }
            }
            ASSERT_NE(axisTop, nullptr);
            EXPECT_EQ(axisTop->text.toStdString(), corner.axisTop[std::size_t(page)].toStdString());
        }
    }
}

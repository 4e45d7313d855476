// The charts on paper: one page per emission case, each with its heading,
// the four titles and the five compartments, as text on the sheet, and each
// bar at its compartment's value.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/model.h"
#include "platform/widgets/form.h"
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

// Hand-set results for the charts, in the order air, water, soil, sediment,
// vegetation: every bar a different share of its axis, the order different
// for each quantity and each emission case, so a bar of another
// compartment, quantity or case stands at another height. The neighbours of
// vegetation in the tables hold values of their own that must not show.
struct ChartCase {
    std::array<double, 5> fugacity, concentration, amountKg, amountPercent;
};
const std::array<ChartCase, 2> HandCharts{{
    {{9e-6, 1e-6, 5e-6, 3e-6, 7e-6}, {0.02, 0.08, 0.04, 0.06, 0.01}, {300, 900, 100, 700, 500}, {40, 10, 30, 5, 15}},
    {{2e-5, 9e-5, 4e-5, 6e-5, 8e-5},
     {0.045, 0.01, 0.03, 0.02, 0.035},
     {4000, 2000, 8000, 6000, 1000},
     {20, 35, 25, 15, 5}},
}};

void FillHandCharts(ModelState& m)
{
    m = ModelState{};
    m.CubedSign = "\u00B3";
    m.ChemType = 1;
    m.ChemName = "Chartol";
    m.EnvName = "Bar Valley";
    m.Area[Water] = 1e10f;
    const int bulk[5] = {Air, Water, Soil, Sediment, Vegetation};
    for (int s : {EmitToAir, EmitToWater}) {
        const ChartCase& values = HandCharts[std::size_t(s)];
        for (std::size_t i = 0; i < 5; ++i) {
            const int c = bulk[i];
            m.Fugacity[s][c] = values.fugacity[i];
            m.ConcG[s][c] = values.concentration[i];
            m.AmountKg[s][c] = values.amountKg[i];
            m.AmountPercent[s][c] = values.amountPercent[i];
        }
        for (int c : {SuspendedParticles, Fish, Aerosol}) {
            m.Fugacity[s][c] = 4e-6;
            m.ConcG[s][c] = 0.005;
            m.AmountKg[s][c] = 50;
            m.AmountPercent[s][c] = 2;
        }
    }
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

// Each corner holds its quantity's chart (found by its title); the top of
// its value axis is that case's highest value rounded up, and each of the
// five bars stands, above its compartment's name (or in the legend's shade
// of that name), at its compartment's value read against the value axis.
TEST_F(ChartPrintTest, EachBarShowsItsCompartmentsValueInItsCasesChart)
{
    FillHandCharts(Model());
    const QString pdf = PrintToPdf([] { return PrintChartPages(false); });
    ASSERT_EQ(PdfPages(pdf), 2);
    const auto words = PdfWords(pdf);
    const auto shapes = PdfFilledShapes(pdf);

    struct Corner {
        QString titleWord;
        bool left, top;
        std::array<QString, 2> axisTop;  // air page, water page
        std::array<double, 5> ChartCase::*values;
        bool legend;  // compartments named by the legend, not under the bars
    };
    const std::array<Corner, 4> corners{{
        {QStringLiteral("(Pa)"), true, true, {QStringLiteral("1.0E-05"), QStringLiteral("1.0E-04")},
         &ChartCase::fugacity, false},
        {QStringLiteral("(g/m\u00B3)"), false, true, {QStringLiteral("0.1"), QStringLiteral("0.05")},
         &ChartCase::concentration, false},
        {QStringLiteral("(kg)"), true, false, {QStringLiteral("1000"), QStringLiteral("10000")},
         &ChartCase::amountKg, false},
        {QStringLiteral("(%)"), false, false, {QStringLiteral("50"), QStringLiteral("50")},
         &ChartCase::amountPercent, true},
    }};
    // The page in points: its left half ends at 4800 twips, its top half at 5160.
    const auto isLeft = [](const QRectF& box) { return box.center().x() < 4800 / 20.0; };
    const auto isTop = [](const QRectF& box) { return box.center().y() < 5160 / 20.0; };
    static const QRegularExpression number(QStringLiteral("^-?[0-9.]+(E[+-][0-9]+)?$"));

    for (int page = 0; page < 2; ++page) {
        for (const Corner& corner : corners) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", " << corner.titleWord.toStdString());
            const auto inCorner = [&](int onPage, const QRectF& box) {
                return onPage == page && isLeft(box) == corner.left && isTop(box) == corner.top;
            };
            const auto title = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                return w.page == page && w.text == corner.titleWord;
            });
            ASSERT_NE(title, words.end());
            ASSERT_TRUE(inCorner(title->page, title->box));

            // The value axis: its labels are the numbers below the title, the
            // top one and the zero line's at the ends.
            const PdfWord* axisTop = nullptr;
            const PdfWord* axisZero = nullptr;
            for (const PdfWord& w : words) {
                if (inCorner(w.page, w.box) && w.box.top() > title->box.top() && number.match(w.text).hasMatch()) {
                    if (axisTop == nullptr || w.box.top() < axisTop->box.top()) axisTop = &w;
                    if (axisZero == nullptr || w.box.top() > axisZero->box.top()) axisZero = &w;
                }
            }
            ASSERT_NE(axisTop, nullptr);
            EXPECT_EQ(axisTop->text.toStdString(), corner.axisTop[std::size_t(page)].toStdString());
            ASSERT_EQ(axisZero->text.toDouble(), 0) << axisZero->text.toStdString();
            const double topY = axisTop->box.center().y();
            const double zeroY = axisZero->box.center().y();
            const double axisHigh = axisTop->text.toDouble();
            const auto valueAt = [&](double y) { return axisHigh * (zeroY - y) / (zeroY - topY); };

            // Bars stand on the zero line; the legend's marks are small.
            std::vector<PdfShape> bars, marks;
            for (const PdfShape& shape : shapes) {
                if (!inCorner(shape.page, shape.box) || shape.fill == Qt::white) continue;
                if (shape.box.width() >= 5 && std::abs(shape.box.bottom() - zeroY) < 1) {
                    bars.push_back(shape);
                } else if (shape.box.width() < 5) {
                    marks.push_back(shape);
                }
            }
            ASSERT_EQ(bars.size(), 5u);

            const auto nameOf = [&](const PdfShape& bar) -> QString {
                for (const PdfWord& w : words) {
                    if (!inCorner(w.page, w.box) || !Compartments.contains(w.text)) continue;
                    if (!corner.legend && w.box.top() > zeroY && w.box.center().x() > bar.box.left() &&
                        w.box.center().x() < bar.box.right()) {
                        return w.text;
                    }
                    if (corner.legend) {
                        for (const PdfShape& mark : marks) {
                            if (mark.fill == bar.fill && std::abs(w.box.center().y() - mark.box.center().y()) < 4 &&
                                w.box.left() > mark.box.right() && w.box.left() - mark.box.right() < 15) {
                                return w.text;
                            }
                        }
                    }
                }
                return {};
            };
            const std::array<double, 5>& expected = HandCharts[std::size_t(page)].*corner.values;
            QStringList named;
            for (const PdfShape& bar : bars) {
                const QString name = nameOf(bar);
                named << name;
                ASSERT_TRUE(Compartments.contains(name)) << "a bar without its compartment's name";
                const double want = expected[std::size_t(Compartments.indexOf(name))];
                // A hundredth of the axis: the values lie a tenth apart.
                EXPECT_NEAR(valueAt(bar.box.top()), want, axisHigh / 100) << name.toStdString();
            }
            named.sort();
            QStringList all = Compartments;
            all.sort();
            EXPECT_EQ(named, all);
        }
    }
}

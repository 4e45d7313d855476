// The charts window: every choice of case and quantity draws the model's
// values; the percent chart alone has a legend; tiny and zero values keep a
// readable axis.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include "help/frmHelp2.h"
#include "platform/widgets/colours.h"
#include "reports/frmCharts.h"
#include "reports/reports_fixture.h"
#include "reports/result_chart.h"
#include "shell/frmMain.h"

namespace {
using fixtures::WaterBody;

// The bars of a chart, in the order drawn: the one set's values, or the
// first value of each set (percent chart).
std::vector<double> Bars(const QChart& chart)
{
    // Returns an empty vector when the chart has no first series or that series is not a bar
    // series, so the comparison fails instead of dereferencing null.
    std::vector<double> bars;
    const auto* series = qobject_cast<const QBarSeries*>(chart.series().value(0));
    if (series == nullptr) {
        return bars;
    }
    const auto sets = series->barSets();
    // A single set holds all five compartments as categories. Several sets is the percent chart's
    // layout, one set per compartment, where each set's first value is its bar.
    if (sets.size() == 1) {
        for (int i = 0; i < sets[0]->count(); ++i) bars.push_back(sets[0]->at(i));
    } else {
        for (const QBarSet* set : sets) bars.push_back(set->at(0));
    }
    return bars;
}

// The chart's first vertical axis as a QValueAxis, or null when there is no vertical axis or it is
// of another kind.
const QValueAxis* ValueAxis(const QChart& chart)
{
    const auto axes = chart.axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<const QValueAxis*>(axes[0]);
}
}  // namespace

class ChartsWindowTest : public ReportsTest {};

TEST_F(ChartsWindowTest, EveryCaseAndQuantityDrawsTheModelsValues)
{
    Computed(WaterBody::Present);
    const ModelState& m = Model();
    frmCharts& w = Form<frmCharts>();
    EXPECT_EQ(w.lblchem->text(), QStringLiteral("Naphthalene"));
    EXPECT_EQ(w.lblenv->text(), QStringLiteral("Test region"));
    EXPECT_TRUE(w.optLRTmedia[0]->isChecked());
    EXPECT_TRUE(w.OptResult[0]->isChecked());

    // Pairs a pointer to a ModelState table, indexed by scenario and then compartment, with the
    // title its chart must show.
    struct Quantity {
        const ScenarioCompartmentD ModelState::*table;
        QString title;
    };
    const std::array<Quantity, 4> quantities{{{&ModelState::Fugacity, QStringLiteral("Fugacity (Pa)")},
                                              {&ModelState::ConcG, QStringLiteral("Concentration (g/m\u00B3)")},
                                              {&ModelState::AmountKg, QStringLiteral("Amount (kg)")},
                                              {&ModelState::AmountPercent, QStringLiteral("Amount (%)")}}};
    // The case radio is clicked before each quantity radio, so all eight case and quantity pairs
    // are drawn and checked against the same table row.
    for (int s : {0, 1}) {
        w.optLRTmedia[s]->click();
        for (int q = 0; q < 4; ++q) {
            w.OptResult[q]->click();
            SCOPED_TRACE(testing::Message() << "scenario " << s << ", quantity " << q);
            const bool percent = q == 3;
            // The percent chart has its own second chart view, and exactly one of the two views is
            // visible for any quantity.
            ASSERT_EQ(w.ChartL3[0]->isHidden(), percent);
            ASSERT_EQ(w.ChartL3[1]->isHidden(), !percent);
            const QChart& chart = *w.ChartL3[percent ? 1 : 0]->chart();
            EXPECT_EQ(chart.title(), quantities[q].title);
            EXPECT_EQ(chart.legend()->isVisible(), percent);
            const auto& row = (m.*quantities[q].table)[s];
            EXPECT_EQ(Bars(chart), (std::vector<double>{row[Air], row[Water], row[Soil], row[Sediment], row[Vegetation]}));
        }
    }
    // The water case was clicked last, and the form writes its choice into the model, so the index
    // is left at 1.
    EXPECT_EQ(m.ScenarioIndex, 1);
}

TEST_F(ChartsWindowTest, PercentChartNamesTheCompartmentsInItsLegend)
{
    Computed(WaterBody::Present);
    frmCharts& w = Form<frmCharts>();
    w.show();
    SaveScreenshot(w, QStringLiteral("charts_window_fugacity.png"));
    w.OptResult[3]->click();
    QStringList names;
    for (const QLegendMarker* marker : w.ChartL3[1]->chart()->legend()->markers()) {
        names << marker->label();
    }
    EXPECT_EQ(names, ChartCategories());
    EXPECT_EQ(ChartCategories(), (QStringList{"Air", "Water", "Soil", "Sediment", "Vegetation"}));
    SaveScreenshot(w, QStringLiteral("charts_window_percent.png"));
}

TEST_F(ChartsWindowTest, WaterIsOffWithoutWater)
{
    Computed(WaterBody::Absent);
    frmCharts& w = Form<frmCharts>();
    // Without a water body, the water-emission radio is disabled and the model stays on the air
    // case, index 0.
    EXPECT_FALSE(w.optLRTmedia[1]->isEnabled());
    EXPECT_EQ(Model().ScenarioIndex, 0);
}

TEST_F(ChartsWindowTest, TypeTwoFugacityChartSaysAquivalence)
{
    // Chemical type 2 renames the first chart, with units of mol/m³ instead of Pa.
    Computed(WaterBody::Present, 2);
    EXPECT_EQ(Form<frmCharts>().ChartL3[0]->chart()->title(), QStringLiteral("Aquivalence (mol/m\u00B3)"));
}

TEST_F(ChartsWindowTest, ValueAxisReachesJustAboveTheHighestBar)
{
    struct Case {
        std::array<double, 5> values;
        double high;
        QString format;
    };
    // Each row gives five bar values with the axis top and label format expected for them. 1e-12
    // stays at 1e-12, 4.2e-12 goes up to 5e-12, all zeros still get an axis up to 1, 80 goes up to
    // 100 with %g, and 1.7e6 goes up to 2e6 in E notation.
    const std::vector<Case> cases{
        {{1e-12, 3e-13, 0, 0, 2e-14}, 1e-12, "%.1E"},
        {{4.2e-12, 0, 0, 0, 0}, 5e-12, "%.1E"},
        {{0, 0, 0, 0, 0}, 1, "%g"},
        {{12.5, 80, 3, 4.5, 0}, 100, "%g"},
        {{1.7e6, 1, 0, 0, 0}, 2e6, "%.1E"},
    };
    for (const Case& c : cases) {
        const ValueAxisRange range = ValueAxisFor(c.values);
        SCOPED_TRACE(c.values[0]);
        EXPECT_EQ(range.low, 0);
        EXPECT_DOUBLE_EQ(range.high, c.high);
        EXPECT_EQ(range.labelFormat, c.format);
        EXPECT_GE(range.ticks, 3);
    }
}

TEST_F(ChartsWindowTest, TinyFugacitiesKeepTheirBarsAndAxis)
{
    Computed(WaterBody::Present);
    ModelState& m = Model();
    // The air-case fugacity row is cleared before the form is created, so its first drawing shows
    // only the two tiny values.
    m.Fugacity[0] = {};
    m.Fugacity[0][Air] = 2e-12;
    m.Fugacity[0][Soil] = 5e-13;
    frmCharts& w = Form<frmCharts>();
    const QChart& chart = *w.ChartL3[0]->chart();
    EXPECT_EQ(Bars(chart), (std::vector<double>{2e-12, 0, 5e-13, 0, 0}));
    const QValueAxis* axis = ValueAxis(chart);
    ASSERT_NE(axis, nullptr);
    // The axis top equals the highest bar, 2e-12, instead of collapsing to zero.
    EXPECT_DOUBLE_EQ(axis->max(), 2e-12);
    EXPECT_EQ(axis->min(), 0);
    w.show();
    SaveScreenshot(w, QStringLiteral("charts_window_tiny.png"));
}

TEST_F(ChartsWindowTest, OkUnloadsAndHelpRestoresTheTitleStrip)
{
    Computed(WaterBody::Present);
    frmMain& main = Form<frmMain>();
    // Charts is open to a user only after Compute.
    for (auto event : {WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted, WorkflowEvent::EnvironmentAccepted,
                       WorkflowEvent::Computed}) {
        main.Report(event);
    }
    main.show();
    // The callback runs once the charts form opens modally. The nested one closes help through its
    // Command1, after which focus must be back on cmd_OK and the title strip must have its colour
    // again.
    WhenModalOpens([] {
        frmCharts& w = Form<frmCharts>();
        WhenModalOpens([] { Form<frmHelp2>().Command1->click(); });
        w.cmd_Help->click();
        EXPECT_EQ(FocusName(w), "cmd_OK");
        EXPECT_EQ(BackColour(w.lblTitle), TitleColour);
        w.cmd_OK->click();
    });
    // This click blocks until the callback above presses OK and the charts form unloads.
    main.cmdCharts->click();
    EXPECT_FALSE(IsLoaded<frmCharts>());
    // Closing help leaves no help topic set in the model.
    EXPECT_TRUE(Model().HelpTopic.empty());
}

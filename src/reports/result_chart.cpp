/*
 * Builds the result bar charts. The five compartment values of one scenario are taken from the
 * model state for the chosen quantity, a rounded value axis is picked for them, and a QChart is
 * filled with bars, axes, a title and a legend. FillResultChart clears the series and axes the
 * chart already had, so it can be called again on the same chart. The amount-percent chart gives
 * each compartment its own bar set and legend entry; the other quantities use one set with a
 * category label under each bar.
 */
#include "reports/result_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "model/model.h"

namespace {
QFont TitleFont()
{
    // The serif face the charts' titles are set in (the Times metric twin).
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(14);
    return font;
}

// One shade per compartment, in ChartCategories order, picked by the bar's index i.
const std::array<QColor, 5> PercentShades{QColor(0x1F, 0x3A, 0x5F), QColor(0xA9, 0xCC, 0xE8),
                                         QColor(0x8C, 0x5A, 0x2B), QColor(0xF2, 0xE3, 0x9B),
                                         QColor(0x4E, 0x8A, 0x4A)};

// The step and top of an axis for a highest value of mantissa × 10^exponent.
struct RoundTop {
    double top;
    double step;
};
// Returns the first candidate whose top is at least the mantissa, for a mantissa in [1, 10). The
// tiny tolerance lets a value a rounding error above a top, such as 2.0000000001, still map to
// that top. For example, 3.7 gives top 5 and step 1, and anything above 5 gives 10 and 2.
RoundTop RoundUp(double mantissa)
{
    for (const RoundTop candidate : {RoundTop{1, 0.2}, RoundTop{2, 0.5}, RoundTop{2.5, 0.5}, RoundTop{5, 1}}) {
        if (mantissa <= candidate.top * (1 + 1e-12)) {
            return candidate;
        }
    }
    return {10, 2};
}

// Sets ticks through the reference. For example, 370 gives exponent 2 and scale 100. Its mantissa
// of 3.7 picks {5, 1}, so ticks = 5/1 + 1 = 6 and the top is 500. The value must be positive.
double Top(double highest, int& ticks)
{
    const double exponent = std::floor(std::log10(highest));
    const double scale = std::pow(10.0, exponent);
    const RoundTop round = RoundUp(highest / scale);
    ticks = int(std::lround(round.top / round.step)) + 1;
    return round.top * scale;
}
}  // namespace

const QStringList& ChartCategories()
{
    static const QStringList categories{QStringLiteral("Air"), QStringLiteral("Water"), QStringLiteral("Soil"),
                                        QStringLiteral("Sediment"), QStringLiteral("Vegetation")};
    return categories;
}

QString ChartTitle(const ModelState& m, ChartQuantity quantity)
{
    const QString cubed = QString::fromStdString(m.CubedSign);
    switch (quantity) {
    case ChartQuantity::Fugacity:
        // A type-2 chemical's table holds aquivalences.
        return m.ChemType == 2 ? QStringLiteral("Aquivalence (mol/m") + cubed + QLatin1Char(')')
                               : QStringLiteral("Fugacity (Pa)");
    case ChartQuantity::Concentration: return QStringLiteral("Concentration (g/m") + cubed + QLatin1Char(')');
    case ChartQuantity::AmountKg: return QStringLiteral("Amount (kg)");
    case ChartQuantity::AmountPercent: return QStringLiteral("Amount (%)");
    }
    return {};
}

std::array<double, 5> ChartValues(const ModelState& m, int scenario, ChartQuantity quantity)
{
    // All four tables are indexed [scenario][compartment]; AmountPercent is taken for any quantity
    // not named before it.
    const auto& table = quantity == ChartQuantity::Fugacity        ? m.Fugacity
                        : quantity == ChartQuantity::Concentration ? m.ConcG
                        : quantity == ChartQuantity::AmountKg      ? m.AmountKg
                                                                   : m.AmountPercent;
    const auto& row = table[scenario];
    return {row[Air], row[Water], row[Soil], row[Sediment], row[Vegetation]};
}

ValueAxisRange ValueAxisFor(const std::array<double, 5>& values)
{
    ValueAxisRange range;
    const double highest = *std::max_element(values.begin(), values.end());
    const double lowest = *std::min_element(values.begin(), values.end());
    range.low = std::min(0.0, lowest);
    if (highest > 0 && std::isfinite(highest)) {
        range.high = Top(highest, range.ticks);
    } else if (range.low < 0) {
        range.high = 0;
        range.low = -Top(-range.low, range.ticks);
    }
    // Scientific labels where plain ones would be all zeros or too long.
    const double span = std::max(std::abs(range.low), std::abs(range.high));
    // A span of 500 gets "%g". A span of 0.005, or of 2e5, gets "%.1E".
    range.labelFormat = span < 0.01 || span >= 1e5 ? QStringLiteral("%.1E") : QStringLiteral("%g");
    return range;
}

void FillResultChart(QChart& chart, const ModelState& m, int scenario, ChartQuantity quantity)
{
    // Qt's removeAllSeries deletes the old series. Removed axes come back to the caller, so each
    // is deleted here.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    const std::array<double, 5> values = ChartValues(m, scenario, quantity);
    const QStringList& names = ChartCategories();

    auto* series = new QBarSeries();
    auto* categories = new QBarCategoryAxis();
    const bool percent = quantity == ChartQuantity::AmountPercent;
    // Five sets of one value each, over a single blank category with its label hidden; the legend
    // names the compartments instead.
    if (percent) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto* set = new QBarSet(names[int(i)]);
            set->append(values[i]);
            // Shades that stay apart when printed in black and white.
            set->setBrush(PercentShades[i]);
            set->setPen(QPen(Qt::black, 0.5));
            series->append(set);
        }
        categories->append(QStringLiteral(" "));
        categories->setLabelsVisible(false);
    } else {
        // One unnamed set of five values, with the compartment names as categories under the bars.
        auto* set = new QBarSet(QString());
        set->setBrush(QColor(0x5B, 0x8F, 0xC7));
        set->setPen(QPen(Qt::black, 0.5));
        for (const double value : values) {
            set->append(value);
        }
        series->append(set);
        categories->append(names);
    }
    // The series and both axes must already be in the chart before attachAxis below is called.
    chart.addSeries(series);

    const ValueAxisRange range = ValueAxisFor(values);
    auto* valueAxis = new QValueAxis();
    valueAxis->setRange(range.low, range.high);
    valueAxis->setTickCount(range.ticks);
    valueAxis->setLabelFormat(range.labelFormat);
    valueAxis->setTitleFont(TitleFont());
    valueAxis->setTitleText(QString());
    valueAxis->setTitleVisible(true);
    // The category axis's default font, resized to 7.5 pt, is also used for the value labels and
    // the legend.
    QFont labelFont = categories->labelsFont();
    labelFont.setPointSizeF(7.5);
    categories->setLabelsFont(labelFont);
    // The names are short enough for their bars; never cut one short.
    categories->setTruncateLabels(false);
    valueAxis->setLabelsFont(labelFont);
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(valueAxis);

    chart.setTitle(ChartTitle(m, quantity));
    chart.setTitleFont(TitleFont());
    // Shown only for the percent chart, where each set carries a compartment name; the single set
    // of the other charts has none.
    chart.legend()->setVisible(percent);
    chart.legend()->setAlignment(Qt::AlignRight);
    chart.legend()->setFont(labelFont);
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.setBackgroundRoundness(0);
}

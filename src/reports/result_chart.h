// One bar chart of a result quantity over the five bulk compartments, for
// one emission case; the charts window and the chart print page both fill
// their charts here.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct ModelState;
class QChart;

enum class ChartQuantity { Fugacity, Concentration, AmountKg, AmountPercent };

// "Air", "Water", "Soil", "Sediment", "Vegetation".
const QStringList& ChartCategories();
QString ChartTitle(const ModelState& m, ChartQuantity quantity);
// The stored values of compartments 1, 2, 3, 4 and 8, as stored.
std::array<double, 5> ChartValues(const ModelState& m, int scenario, ChartQuantity quantity);

// Replaces the chart's series, axes and title. Fugacity, concentration and
// amount are one set of five bars named on the category axis, without a
// legend; the percent chart is five one-bar sets named by its legend.
void FillResultChart(QChart& chart, const ModelState& m, int scenario, ChartQuantity quantity);

// The value axis: from 0 (or the lowest value) to a round top above the
// highest; 0 to 1 when every value is 0.
struct ValueAxisRange {
    double low = 0;
    double high = 1;
    int ticks = 6;
    QString labelFormat;
};
ValueAxisRange ValueAxisFor(const std::array<double, 5>& values);

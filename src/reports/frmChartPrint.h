// The result charts on paper: never shown; one page per emission case with
// a heading and the four quantities as a 2 x 2 grid of charts.
#pragma once

#include <array>

#include "platform/widgets/form.h"

class QChartView;
class BlankWrapLabel;
class QPainter;

class frmChartPrint : public KForm {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 9615;
    static constexpr int HeightTwips = 9780;

    frmChartPrint();

    // Fills and prints the pages on ThePrinter(), whose job is open; false
    // when no job is open. withDate: the date line on every page.
    bool PrintPages(bool withDate);
    // The page as it stands, on a painter whose unit is the twip.
    void PaintTwips(QPainter& painter);

    BlankWrapLabel* Label19;
    BlankWrapLabel* Label1;
    BlankWrapLabel* lblVersion;
    BlankWrapLabel* lblCDT;
    std::array<BlankWrapLabel*, 2> lblPrint;
    std::array<QChartView*, 4> ChartL3;  // fugacity, concentration, amount, percent
    BlankWrapLabel* lblDate;

private:
    void FillHeader(bool withDate);
    // Gives the title the lines it needs and moves what stands below it.
    void FitHeader();
    void FillCharts(int scenario);

    int drop_ = 0;  // twips the page below the header moved down
};

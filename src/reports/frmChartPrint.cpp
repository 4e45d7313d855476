#include "reports/frmChartPrint.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/print/printer.h"
#include "product_texts.h"
#include "reports/print_page_parts.h"
#include "reports/result_chart.h"
#include "reports/twips_label.h"

namespace {
// The charts are laid out a quarter larger than on screen and shrunk onto
// the sheet, so that all five compartment names fit under the bars.
constexpr double ChartPixelsPerTwip = 1.0 / 12.0;
// The chemical-in-environment line takes the width right of the version
// line and up to three lines (longer names are shortened, each on a line of
// its own); what stands below it moves down.
constexpr TwipsBox TitleBox{3480, 0, frmChartPrint::WidthTwips - 3480 - 120, 345};
constexpr TwipsBox EmissionBox{4200, 300, 3495, 375};
constexpr int PrintLinesTop = 720;
constexpr int PrintLinesWidth = 9165;
constexpr int PrintLinePitch = 240;
constexpr TwipsBox DateBox{4800, 9480, 4335, 255};
constexpr std::array<TwipsBox, 4> ChartBoxes{
    {{240, 1200, 4455, 4200}, {4920, 1200, 4500, 4200}, {240, 5160, 4500, 4200}, {5040, 5160, 4500, 4200}}};
}  // namespace

frmChartPrint::frmChartPrint()
{
    setFixedSize(Twips(WidthTwips), Twips(HeightTwips));
    SetBackColour(this, Qt::white);

    Label19 = MakeTwipsLabel(this, "Label19", {240, 0, 1200, 360}, Qt::AlignLeft, FormFont(13.5, true));
    Label19->setText(QString::fromLatin1(ProductName));
    Label1 = MakeTwipsLabel(this, "Label1", TitleBox, Qt::AlignHCenter, FormFont(12, true));
    Label1->SetMaxLines(3);
    lblVersion = MakeTwipsLabel(this, "lblVersion", {360, 300, 3015, 255}, Qt::AlignLeft, FormFont(9.75, true));
    lblCDT = MakeTwipsLabel(this, "lblCDT", EmissionBox, Qt::AlignHCenter, FormFont(12));
    for (int i = 0; i < 2; ++i) {
        lblPrint[std::size_t(i)] = MakeTwipsLabel(this, "lblPrint", {240, PrintLinesTop + PrintLinePitch * i,
                                                                     PrintLinesWidth, 255},
                                                  Qt::AlignLeft, FormFont(9.75));
        lblPrint[std::size_t(i)]->SetMaxLines(2);
    }
    for (std::size_t i = 0; i < ChartL3.size(); ++i) {
        ChartL3[i] = MakeControl<QChartView>(this, "ChartL3", ChartBoxes[i]);
    }
    lblDate = MakeTwipsLabel(this, "lblDate", DateBox, Qt::AlignRight, FormFont(8.25));
}

void frmChartPrint::FitHeader()
{
    const int titleHeight = std::max(TitleBox.height, int(std::ceil(WrappedTwipsHeight(Label1, TitleBox.width))));
    SetLabelTwipsBox(Label1, {TitleBox.left, TitleBox.top, TitleBox.width, titleHeight});
    const int emissionTop = std::max(EmissionBox.top, titleHeight);
    SetLabelTwipsBox(lblCDT, {EmissionBox.left, emissionTop, EmissionBox.width, EmissionBox.height});
    drop_ = std::max(0, emissionTop + EmissionBox.height - PrintLinesTop);
    // The identifier and the comment lines each take the lines they need;
    // what stands below them moves down.
    int top = PrintLinesTop + drop_;
    for (BlankWrapLabel* line : lblPrint) {
        const int below = std::max(0, int(std::ceil(WrappedTwipsHeight(line, PrintLinesWidth))) - PrintLinePitch);
        SetLabelTwipsBox(line, {240, top, PrintLinesWidth, 255 + below});
        top += PrintLinePitch + below;
        drop_ += below;
    }
    SetLabelTwipsBox(lblDate, {DateBox.left, DateBox.top + drop_, DateBox.width, DateBox.height});
}

void frmChartPrint::FillHeader(bool withDate)
{
    FillPrintHeader({lblVersion, Label1, lblPrint[0], lblPrint[1], lblDate}, "Additional Comments", withDate);
    FitHeader();
}

void frmChartPrint::FillCharts(int scenario)
{
    const ModelState& m = Model();
    for (std::size_t i = 0; i < ChartL3.size(); ++i) {
        // A fresh chart per page: the last page's axes must not linger in
        // the scene that is painted.
        QChart* previous = ChartL3[i]->chart();
        ChartL3[i]->setChart(new QChart());
        delete previous;
        QChart& chart = *ChartL3[i]->chart();
        FillResultChart(chart, m, scenario, static_cast<ChartQuantity>(i));
        // The page is never shown: lay the chart out at its place's size.
        const QSizeF size = QSizeF(ChartBoxes[i].width * ChartPixelsPerTwip, ChartBoxes[i].height * ChartPixelsPerTwip);
        ChartL3[i]->resize(size.toSize());
        chart.setGeometry(QRectF(QPointF(0, 0), size));
    }
    // Charts place their axes and names on the next pass of the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmChartPrint::PaintTwips(QPainter& painter)
{
    for (const BlankWrapLabel* label : {Label19, Label1, lblVersion, lblCDT, lblPrint[0], lblPrint[1], lblDate}) {
        PaintTwipsLabel(painter, label);
    }
    for (std::size_t i = 0; i < ChartL3.size(); ++i) {
        QChart* chart = ChartL3[i]->chart();
        const TwipsBox& box = ChartBoxes[i];
        const QRectF place(box.left, box.top + drop_, box.width, box.height);
        // Painted as vectors: the sheet keeps the titles and names as text.
        chart->scene()->render(&painter, place, chart->geometry(),
                               Qt::IgnoreAspectRatio);
    }
}

bool frmChartPrint::PrintPages(bool withDate)
{
    Printer& printer = ThePrinter();
    if (!printer.IsOpen()) {
        return false;
    }
    HourglassGuard hourglass;
    FillHeader(withDate);
    ForEachPrintedScenario([&](int s) {
        lblCDT->setText(s == EmitToAir ? QStringLiteral("Emission to Air") : QStringLiteral("Emission to Water"));
        FillCharts(s);
        PrintPicturePage(printer, s == EmitToAir, {WidthTwips, double(HeightTwips + drop_)},
                         [this](QPainter& painter) { PaintTwips(painter); });
    });
    return true;
}

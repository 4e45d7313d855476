/*
 * Lays the diagram out for paper on a form that is never shown. It uses the same canvas and
 * diagram labels as the window, plus a case title, two footer lines under the drawing and a date
 * line, each added to the canvas as a paper label. PrintPages needs the printer's job to be open
 * already. It fills the header once, sizes the footer lines to their wrapped text and records the
 * total height. Then, for each printed scenario, it sets the title, picture, emission label and
 * diagram texts, and paints the canvas onto a page of that height.
 */
#include "reports/frmDiagramPrint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/text/form_font.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/picture.h"
#include "platform/print/printer.h"
#include "product_texts.h"
#include "reports/diagram_canvas.h"
#include "reports/diagram_pictures.h"
#include "reports/print_page_parts.h"
#include "reports/twips_label.h"

namespace {
// Under the drawing: the identifier and comment lines, two lines each at most.
constexpr int FooterTop = DiagramCanvas::HeightTwips + 60;
// Footer width and the height of one text line, both in twips.
constexpr int FooterWidth = 8745;
constexpr int FooterLine = 255;
}  // namespace

frmDiagramPrint::frmDiagramPrint()
{
    setWindowTitle(QStringLiteral("frmDiagPrt"));
    setFixedSize(Twips(DiagramCanvas::WidthTwips), Twips(DiagramCanvas::HeightTwips));
    SetBackColour(this, Qt::white);

    canvas = new DiagramCanvas(this);
    BuildDiagramLabels(canvas, DiagramSheet::Paper);
    // Each label is created on the canvas and added to its paper labels.
    auto make = [this](const char* name, TwipsBox box, const QFont& font) {
        BlankWrapLabel* label = MakeTwipsLabel(canvas, name, box, Qt::AlignLeft, font);
        canvas->AddPaperLabel(label);
        return label;
    };
    lblCDT = make("lblCDT", {240, 720, 1215, 975}, FormFont(12, true));
    // The identifier and comment lines stand under the drawing, across the
    // page: beside it they were crossed by the vegetation's reaction loss and
    // a long identifier ran into the comment.
    for (int i = 0; i < 2; ++i) {
        // One line tall each and stacked for now; FillHeader resizes them to their text.
        lblPrint[std::size_t(i)] = make("lblPrint", {120, FooterTop + FooterLine * i, FooterWidth, FooterLine},
                                        FormFont(8.25));
        lblPrint[std::size_t(i)]->SetMaxLines(2);
    }
    lblDate = make("lblDate", {5160, 6000, 3495, 255}, FormFont(8.25));
}

void frmDiagramPrint::FillHeader(bool withDate)
{
    // The footer lines and the date label are filled with the header; withDate decides the date
    // line.
    FillPrintHeader({lblVersion, Label1, lblPrint[0], lblPrint[1], lblDate}, "Additional Information", withDate);
    setWindowIcon(LoadIcon("\\Images\\Kesmo.ico"));
    // Each footer line takes the lines it needs, the comment under the identifier.
    int top = FooterTop;
    for (BlankWrapLabel* line : lblPrint) {
        // At least one line tall, rounded up to whole twips: a wrapped height of 400.2 becomes
        // 401, and a short 200 becomes 255.
        const int height = std::max(FooterLine, int(std::ceil(WrappedTwipsHeight(line, FooterWidth))));
        SetLabelTwipsBox(line, {120, top, FooterWidth, height});
        // The next line starts under this one: a 510-twip identifier puts the comment at FooterTop
        // + 510.
        top += height;
    }
    // The bottom of the last footer line is the page height passed to PrintPicturePage.
    pageHeight_ = top;
}

bool frmDiagramPrint::PrintPages(bool withDate)
{
    Printer& printer = ThePrinter();
    // Without an open job nothing is filled or printed.
    if (!printer.IsOpen()) {
        return false;
    }
    HourglassGuard hourglass;
    FillHeader(withDate);
    // The one canvas is refilled for each scenario before it is painted, so each page shows only
    // its own case.
    ForEachPrintedScenario([&](int s) {
        lblCDT->setText(s == EmitToAir ? QStringLiteral("CDT Emission to Air") : QStringLiteral("CDT Emission to Water"));
        canvas->SetPicture(DiagramPicture(s));
        // Only the emission label of the current case shows.
        lblEmis[0]->setHidden(s != EmitToAir);
        lblEmis[1]->setHidden(s != EmitToWater);
        FillDiagramLabels(MakeDiagramTexts(Model(), s, DiagramSheet::Paper));

        // The flag is true only on the air case's page.
        PrintPicturePage(printer, s == EmitToAir, {DiagramCanvas::WidthTwips, double(pageHeight_)},
                         [this](QPainter& painter) { canvas->PaintTwips(painter); });
    });
    return true;
}

// The process diagram on paper: never shown; prints one page per emission
// case (air, then water when there is water) under a print header.
#pragma once

#include <array>

#include "platform/widgets/form.h"
#include "reports/diagram_labels.h"

class DiagramCanvas;
class BlankWrapLabel;

class frmDiagramPrint : public KForm, public DiagramLabels {
    Q_OBJECT
public:
    frmDiagramPrint();

    // Fills and prints the pages on ThePrinter(), whose job is open; false
    // when no job is open. withDate: the date line on every page.
    bool PrintPages(bool withDate);

    DiagramCanvas* canvas;
    BlankWrapLabel* lblCDT;
    std::array<BlankWrapLabel*, 2> lblPrint;
    BlankWrapLabel* lblDate;

private:
    void FillHeader(bool withDate);

    int pageHeight_ = 0;  // twips: the drawing and the footer lines under it
};

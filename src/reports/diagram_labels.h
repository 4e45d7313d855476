// The number labels of the process diagram, shared by the window and the
// print page: built on a DiagramCanvas where each sheet places them, and
// filled from the texts of one emission case.
#pragma once

#include <QLabel>
#include <array>

#include "platform/text/fit_lines.h"
#include "reports/diagram_texts.h"

class DiagramCanvas;

class DiagramLabels {
public:
    QLabel* Label19;  // "Kesmo"
    BlankWrapLabel* Label1;  // chemical and environment
    QLabel* lblVersion;
    std::array<QLabel*, 2> lblEmis;
    std::array<QLabel*, 5> lblMedium;
    std::array<QLabel*, 5> lblConcNg;
    std::array<QLabel*, 9> lblTransRateK;
    QLabel* Label11;  // reaction in air
    QLabel* Label13;  // water
    QLabel* Label14;  // soil
    QLabel* Label17;  // sediment
    QLabel* Label18;  // vegetation
    QLabel* Label8;   // totals

protected:
    // Makes the labels on the canvas (and paints them there on paper).
    void BuildDiagramLabels(DiagramCanvas* canvas, DiagramSheet sheet);
    // Replaces every number label's text.
    void FillDiagramLabels(const DiagramTexts& texts);
};

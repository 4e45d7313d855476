// Where the main window's six containers stand for each known desktop size.
#pragma once

#include <QPoint>
#include <string>

// Left, Top in twips.
struct ContainerPositions {
    QPoint fmInputs;
    QPoint cmdRunSm;
    QPoint fmOutpt;
    QPoint fmCalc;
    QPoint Frame3;
    QPoint Frame2;
};

// The positions for a screen size text such as "1024x768" (exact match);
// any size not known keeps the design positions.
const ContainerPositions& ContainerPositionsFor(const std::string& screenSize);

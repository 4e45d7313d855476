/*
 * Maps a desktop size text to the twip positions of the main window's six containers, by a linear
 * search over four known sizes, with the design positions for any other text.
 */
#include "shell/main_window_layout.h"

#include <array>
#include <utility>

namespace {
// In the member order of ContainerPositions: fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3, Frame2.
const ContainerPositions DesignPositions{
    {120, 315}, {3375, 3045}, {4620, 315}, {7455, 370}, {7455, 1800}, {7455, 4275}};

const std::array<std::pair<const char*, ContainerPositions>, 4> KnownScreens{{
    {"800x600", {{840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}}},
    {"1024x768", {{1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}}},
    {"1152x864", {{2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}}},
    {"1280x1024", {{3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}}},
}};
}  // namespace

const ContainerPositions& ContainerPositionsFor(const std::string& screenSize)
{
    for (const auto& [size, positions] : KnownScreens) {
        // An exact text match: "1024X768" or "1024x768 " gets the design positions.
        if (screenSize == size) {
            return positions;
        }
    }
    return DesignPositions;
}

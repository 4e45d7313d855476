// The diagram's background drawings, one per emission case.
#pragma once

// scenario 0: emission to air; 1: emission to water.
inline const char* DiagramPicture(int scenario)
{
    return scenario == 0 ? "\\Images\\Kesmodiag-emissair.svg" : "\\Images\\Kesmodiag-emisswater.svg";
}

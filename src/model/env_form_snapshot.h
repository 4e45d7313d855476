// The environment window's half of the form snapshot: what its Cancel puts
// back, exactly as it was shown.
#pragma once

#include <array>
#include <string>

struct EnvFormSnapshot {
    bool taken = false;
    std::string name;
    std::array<std::string, 46> boxes{};  // in the order of the table's fields
    std::string soilArea;                 // the captions
    std::string sedimentArea;
    std::string airDensity;
    std::string waterDensity;
    bool waterDepthEnabled = true;
    bool sedimentDepthEnabled = true;
};

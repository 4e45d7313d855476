// The copy of the input windows' entries that Cancel puts back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/env_form_snapshot.h"

// The chemical window's entries, numbers at single precision. Rows 1 to 5 of
// the half-life arrays are air, water, soil, sediment, vegetation.
struct ChemFormSnapshot {
    std::string name;
    float type = 0;
    float molarMass = 0;
    float dataTemp = 0;
    std::array<float, 6> halfLives{};
    std::array<int16_t, 6> negligible{};  // 0 clear, 1 ticked
    std::array<float, 6> energies{};
    std::array<float, 4> type1Data{};
    std::array<float, 2> enthalpies{};
    std::array<float, 7> type2Data{};
    std::array<float, 7> type3Data{};
};

// The chemical window and the environment window each keep their own half;
// the halves share no field.
struct FormSnapshotRecord {
    ChemFormSnapshot Chemical;
    EnvFormSnapshot Environment;
};

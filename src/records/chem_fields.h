// The fields of a chemical record, in the order of the boxes that show them.
#pragma once

#include <array>

// The table of the property database that holds the chemicals.
inline constexpr const char* ChemicalsTable = "Chemicals";

namespace ChemField {
inline constexpr const char* Name = "ChemName";
inline constexpr const char* Type = "Type";
inline constexpr const char* MolarMass = "MW";
inline constexpr const char* DataTemp = "PropertyTemp";

// txtChemT1Data(0..3) and txtDeltaH(0..1).
inline constexpr std::array<const char*, 4> Type1Data = {"S", "VP", "LogKow", "MP"};
inline constexpr std::array<const char*, 2> Enthalpies = {"DelHs", "DelHv"};
// Rows 1 to 5 (air, water, soil, sediment, vegetation) at index 0 to 4.
inline constexpr std::array<const char*, 5> HalfLives = {"HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h"};
inline constexpr std::array<const char*, 5> Energies = {"AeAir", "AeWater", "AeSoil", "AeSed", "AeVeg"};
// txtChemT2Data(0..6) and txtChemT3Data(0..6).
inline constexpr std::array<const char*, 7> Type2Data = {"Kaw",      "Ksoil_wat", "Ksed_wat", "Kpart_wat",
                                                         "BCF_Fish", "Kaer_wat",  "Kveg_wat"};
inline constexpr std::array<const char*, 7> Type3Data = {"Kwat_air",  "Ksoil_air", "Ksed_air", "Kpart_air",
                                                         "KFish_air", "Kaer_air",  "Kveg_air"};
}  // namespace ChemField

// The compartment cells of HalfLife and ActivationEnergy for rows 1 to 5:
// the vegetation row fills cell 8, not 5.
inline constexpr std::array<int, 6> HalfLifeCell = {0, 1, 2, 3, 4, 8};

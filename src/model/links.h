// The nine intermedia links (from, to) between bulk compartments.
#pragma once

#include <array>
#include <utility>

#include "model/model_enums.h"

using Link = std::pair<int, int>;

inline constexpr std::array<Link, 9> IntermediaLinks{{
    {Air, Water}, {Air, Soil}, {Air, Vegetation}, {Water, Air}, {Water, Sediment},
    {Soil, Air}, {Soil, Water}, {Sediment, Water}, {Vegetation, Air},
}};

inline constexpr std::array<int, 5> BulkCompartments{Air, Water, Soil, Sediment, Vegetation};

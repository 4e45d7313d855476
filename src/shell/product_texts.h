// The product's name, titles and notices, shared by the splash and About.
#pragma once

#include "kesmo_version.h"

inline constexpr const char* ProductName = "Kesmo";
inline constexpr const char* ProductLongTitle = "Level III Fugacity Model\nRegional Fate of Organic Chemicals";
inline constexpr const char* RightsNotice = "Free for teaching and research";
inline constexpr const char* VersionLine = KesmoVersionLine;
inline constexpr const char* MakerName = "The Kesmo project";

// The product's name, titles and notices, shared by the splash and About.
#pragma once

inline constexpr const char* ProductName = "Kesmo";
inline constexpr const char* ProductLongTitle = "Level III Fugacity Model\nRegional Fate of Organic Chemicals";
inline constexpr const char* RightsNotice = "Free for teaching and research";
inline constexpr const char* VersionLine = "Version 3.00";
inline constexpr const char* MakerName = "The Kesmo project";

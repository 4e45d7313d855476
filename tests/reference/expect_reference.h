// The check that every test of the reference results ends with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reference/reference_results.h"

namespace reference {

// Fails with the first departures (member and index each), and their count.
inline void ExpectMatches(const ModelState& m, const json::Value& reference)
{
    const std::vector<std::string> departures = Departures(m, reference);
    const std::size_t shown = std::min<std::size_t>(departures.size(), 40);
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) text += "\n  " + departures[i];
    EXPECT_TRUE(departures.empty()) << departures.size() << " departures from the reference" << text
                                    << (shown < departures.size() ? "\n  ..." : "");
}

}  // namespace reference

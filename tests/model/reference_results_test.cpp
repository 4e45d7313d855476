// Each shipped pair computed by an independent implementation: the run as
// Compute makes it has to give every member and every display text of the
// reference file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model.h"
#include "model/model_fixtures.h"
#include "reference/expect_reference.h"

namespace {

class ReferenceRun : public testing::TestWithParam<std::string> {};

TEST_P(ReferenceRun, EveryMemberAndDisplayTextMatches)
{
    const json::Value file = json::ParseFile(GetParam());
    ModelState m{};
    reference::FillInputs(m, file);
    fixtures::RunAsCompute(m);
    reference::ExpectMatches(m, file);
}

INSTANTIATE_TEST_SUITE_P(ShippedPairs, ReferenceRun, testing::ValuesIn(reference::ResultFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return reference::ResultName(info.param);
                         });

// The comparison itself has to see a departure of one unit in the last place
// of a 32-bit member, and of a few more than allowed in a 64-bit one.
TEST(ReferenceComparison, SeesTheSmallestDepartures)
{
    const json::Value file = json::ParseFile(reference::ResultFiles().front());
    ModelState m{};
    reference::FillMembers(m, file);
    ASSERT_TRUE(reference::Departures(m, file).empty());

    ModelState moved = m;
    moved.Kow = std::nextafter(moved.Kow, 2 * moved.Kow);
    moved.AmountMol[1][3] *= 1 + 8 * std::numeric_limits<double>::epsilon();
    const std::vector<std::string> departures = reference::Departures(moved, file);
    ASSERT_EQ(departures.size(), 2u);
    EXPECT_EQ(departures[0].rfind("AmountMol[1][3]: ", 0), 0u) << departures[0];
    EXPECT_EQ(departures[1].rfind("Kow: ", 0), 0u) << departures[1];
}

TEST(ReferenceComparison, RefusesAMemberTheModelLacks)
{
    json::Value file = json::ParseFile(reference::ResultFiles().front());
    ModelState m{};
    reference::FillMembers(m, file);
    auto& members = std::get<json::Object>(std::get<json::Object>(file.data).at("members").data);
    members.emplace("NoSuchMember", json::Value{1.0});
    const std::vector<std::string> departures = reference::Departures(m, file);
    ASSERT_EQ(departures.size(), 1u);
    EXPECT_EQ(departures[0], "NoSuchMember: the model state has no such member");
}

TEST(JsonReader, ReadsDoublesExactlyNullsAndNesting)
{
    const json::Value v = json::Parse(R"({"a": [0.1, -2.5e-310, 1e+300, null], "b": {"c": ["x\u00e9\n"]}})");
    EXPECT_EQ(v["a"].array()[0].number(), 0.1);
    EXPECT_EQ(v["a"].array()[1].number(), -2.5e-310);
    EXPECT_EQ(v["a"].array()[2].number(), 1e300);
    EXPECT_TRUE(v["a"].array()[3].isNull());
    EXPECT_EQ(v["b"]["c"].array()[0].string(), "x\xC3\xA9\n");
    for (const char* bad : {"[1,]", "{\"a\" 1}", "[nan]", "[+1]", "[1] x", "\"open"}) {
        EXPECT_THROW(json::Parse(bad), json::Error) << bad;
    }
}

}  // namespace

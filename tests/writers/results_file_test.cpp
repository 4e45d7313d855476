// The results file's bytes, compared with golden files written for a model
// state full of distinct values. Set KESMO_UPDATE_GOLDEN=1 to rewrite the
// golden files after a deliberate change, and read the difference before
// committing it.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <locale>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "model/model_fixtures.h"
#include "writers/latin1_text.h"
#include "writers/results_file.h"
#include "writers/results_file_sentinels.h"

namespace {

const std::filesystem::path GoldenFolder = KESMO_RESULTS_FILE_GOLDEN_DIR;

const SaveTimestamp FixedMoment{"02/01/2025", "03:04"};

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line where the two texts part, to make a failure readable.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string el;
    std::string al;
    for (int n = 1;; ++n) {
        const bool more_e = static_cast<bool>(std::getline(e, el));
        const bool more_a = static_cast<bool>(std::getline(a, al));
        if (!more_e && !more_a) {
            return "texts differ only in their last bytes";
        }
        if (el != al || more_e != more_a) {
            return "line " + std::to_string(n) + "\n  expected: [" + (more_e ? el : "<end>") +
                   "]\n  actual:   [" + (more_a ? al : "<end>") + "]";
        }
    }
}

struct GoldenCase {
    const char* file;
    std::function<void(ModelState&)> setUp;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file; }

ModelState SentinelState()
{
    ModelState m{};
    sentinels::FillNumbers(m);
    sentinels::FillTransferHalfTimeDays(m);
    sentinels::AddSpecialValues(m);
    fixtures::Glyphs(m);
    m.SimID = "Lake run 7";
    m.ChemName = "Naphthalene (C\u2081\u2080H\u2088)";  // subscripts are not Latin-1
    m.EnvName = "R\u00E9gion Est";
    return m;
}

class ResultsFileGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ResultsFileGolden, MatchesGoldenFile)
{
    ModelState m = SentinelState();
    GetParam().setUp(m);
    const std::string actual = ResultsFileText(m, FixedMoment);

    const std::filesystem::path golden = GoldenFolder / GetParam().file;
    if (std::getenv("KESMO_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(GoldenFolder);
        std::ofstream(golden, std::ios::binary) << actual;
    }
    const std::string expected = ReadBytes(golden);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << golden;
    EXPECT_TRUE(expected == actual) << GetParam().file << ": " << FirstDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ResultsFileGolden,
    testing::Values(
        // Solid at the data temperature, comments, both scenario blocks.
        GoldenCase{"type1_solid_water_comments.csv",
                   [](ModelState& m) {
                       m.ChemType = 1;
                       m.DataTempC = 25;
                       m.MeltingPoint = 80.5f;
                       m.SimComment = "Spring \u2013 sample B, d\u00E9j\u00E0 vu";
                   }},
        // Melting point at the data temperature: no fugacity ratio lines;
        // no comments line; no water block.
        GoldenCase{"type1_liquid_no_water.csv",
                   [](ModelState& m) {
                       m.ChemType = 1;
                       m.DataTempC = 25;
                       m.MeltingPoint = 25;
                       m.Area[Water] = 0;
                   }},
        // A comma in the ID splits its cell.
        GoldenCase{"type2_water_comma_in_id.csv",
                   [](ModelState& m) {
                       m.ChemType = 2;
                       m.SimID = "Lake run 7, second try";
                   }},
        GoldenCase{"type3_water.csv", [](ModelState& m) { m.ChemType = 3; }}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        std::string name = std::filesystem::path(info.param.file).stem().string();
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(ResultsFileLines, EveryLineEndsInCrLfAndTheFileEndsWithAnEmptyLine)
{
    // Line breaks typed into the texts keep the rule too.
    ModelState m = SentinelState();
    m.SimID = "cr\ronly";
    m.SimComment = "two\nlines";
    m.ChemName = "already\r\nCR LF";
    const std::string text = ResultsFileText(m, FixedMoment);
    EXPECT_NE(text.find("\r\nSimulation ID:,cr\r\nonly\r\n"
                        "Addition Description/Comments:,two\r\nlines\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("CHEMICAL NAME:,already\r\nCR LF\r\n"), std::string::npos);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

// The aquivalence of a type-2 chemical is a concentration, not a flow.
TEST(ResultsFileFugacityTable, UnitsFollowTheChemicalType)
{
    struct Case {
        float type;
        const char* heads;
    };
    for (const Case& c : {Case{1, ",Fugacity,VZ\r\n,Pa,mol/Pa\r\n"}, Case{2, ",Aquivalence,VZ\r\n,mol/m\xB3,m\xB3\r\n"},
                          Case{3, ",Fugacity,VZ\r\n,Pa,mol/Pa\r\n"}}) {
        ModelState m = SentinelState();
        m.ChemType = c.type;
        EXPECT_NE(ResultsFileText(m, FixedMoment).find(c.heads), std::string::npos) << "type " << c.type;
    }
}

// The individual process D values of a type-2 chemical are flows of water,
// as its reaction and intermedia transport lines say.
TEST(ResultsFileDValues, UnitFollowsTheChemicalType)
{
    const std::string head = "environment selected.\r\n\r\n";
    struct Case {
        float type;
        const char* unit;
    };
    for (const Case& c : {Case{1, ",mol/Pa.h\r\n"}, Case{2, ",m\xB3/h\r\n"}, Case{3, ",mol/Pa.h\r\n"}}) {
        ModelState m = SentinelState();
        m.ChemType = c.type;
        const std::string text = ResultsFileText(m, FixedMoment);
        const std::size_t at = text.find(head);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text.substr(at + head.size(), std::string(c.unit).size()), c.unit) << "type " << c.type;
    }
}

TEST(ResultsFileLines, DecimalCommaLocaleChangesNoNumber)
{
    const ModelState m = SentinelState();
    const std::string plain = ResultsFileText(m, FixedMoment);
    const std::locale saved;
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));  // sets the C locale too
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    const std::string german = ResultsFileText(m, FixedMoment);
    std::locale::global(saved);
    EXPECT_TRUE(plain == german) << FirstDifference(plain, german);
}

struct NumberCase {
    const char* what;
    std::string actual;
    const char* expected;
};

TEST(ResultsNumberRule, BlanksAndPrecision)
{
    const NumberCase cases[] = {
        {"zero", ResultsNumber(0.0f), " 0 "},
        {"positive 32-bit", ResultsNumber(2.5f), " 2.5 "},
        {"negative: no leading blank", ResultsNumber(-1.5f), "-1.5 "},
        {"infinite value in 32 bits", ResultsNumber(1e11f), " 1E+11 "},
        {"32-bit: 7 digits", ResultsNumber(static_cast<float>(1.0 / 3)), " 0.3333333 "},
        {"64-bit: 15 digits", ResultsNumber(1.0 / 3), " 0.333333333333333 "},
        {"negative 64-bit", ResultsNumber(-0.75), "-0.75 "},
        {"VZ total before a run", ResultsNumber(std::optional<double>{}), ""},
        {"VZ total at 32 bits", ResultsNumber(std::optional<double>{0.1f}), " 0.1 "},
        {"VZ total beyond 32 bits",
         ResultsNumber(std::optional<double>{std::numeric_limits<float>::max() * 10.0}),
         " 3.40282346638529E+39 "},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(Latin1FromUtf8, OneByteForEachCharacter)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII, 1.5", "plain ASCII, 1.5"},
        {"\u00B0C m\u00B2 m\u00B3 \u00B5g", "\xB0" "C m\xB2 m\xB3 \xB5g"},
        {"\u00FF", "\xFF"},
        {"en\u2013dash", "en?dash"},
        {"emoji \U0001F600.", "emoji ?."},
        {"lone \xFF byte", "lone ? byte"},
        {"cut \xC3", "cut ?"},
        {"overlong \xE0\x80\xAF", "overlong ?"},
        {"surrogate \xED\xA0\x80", "surrogate ?"},
        // A letter and its combining accent are the one Latin-1 letter.
        {"Re\u0301gion", "R\xE9" "gion"},
        {"a\u0300A\u030Ac\u0327N\u0303o\u0302U\u0308y\u0308Y\u0301I\u0301", "\xE0\xC5\xE7\xD1\xF4\xDC\xFF\xDD\xCD"},
        // So are the signs that stand for a Latin-1 character: the Angstrom
        // and Kelvin signs, the Greek ano teleia, question mark, varia and
        // oxia; U+0341 stands for the acute, and a sign followed by a mark
        // composes as the letter it stands for would (Angstrom sign and
        // acute: Ǻ; Kelvin sign and cedilla: Ķ).
        {"\u212Bngstr\u00F6m at 300 \u212A", "\xC5ngstr\xF6m at 300 K"},
        {"\u0387 \u037E \u1FEF\u1FFD", "\xB7 ; `\xB4"},
        {"e\u0341", "\xE9"},
        {"\u212B\u0301 \u212A\u0327", "? ?"},
        // A letter that its accents make one Latin-1 lacks is one "?": A and
        // a macron is Ā, e with a dot below and an acute is ẹ and an acute
        // in whichever order they were typed, c with an acute and a cedilla
        // is ḉ (in canonical order the cedilla comes first), é and a cedilla
        // is ȩ and an acute, u and U+0344 (diaeresis and acute) is ǘ.
        {"A\u0304", "?"},
        {"e\u0301\u0323", "??"},
        {"e\u0323\u0301", "??"},
        {"c\u0301\u0327", "?"},
        {"\u00E9\u0327", "??"},
        {"u\u0344 \u0344", "? ??"},
        // A mark that composes with nothing is one more "?": on a letter that
        // takes no such accent, after a mark of the same class, after a
        // grapheme joiner, on ĕ, on nothing, and on a letter outside the
        // Latin ones, which are taken as they stand.
        {"x\u0301", "x?"},
        {"e\u0301\u0301", "\xE9?"},
        {"e\u034F\u0301", "e??"},
        {"e\u0306\u0301", "??"},
        {"\u03B1\u0301 \u0301e", "?? ?e"},
    };
    for (const auto& [utf8, latin1] : cases) {
        EXPECT_EQ(Latin1FromUtf8(utf8), latin1) << utf8;
    }
}

// The message after a save names the texts that lose characters to Latin-1
// once composed: a sign that stands for a Latin-1 letter loses nothing, a
// letter that its accent makes one Latin-1 lacks does.
TEST(TextsLosingCharacters, OnlyTextsWithCharactersLatin1LacksAfterComposition)
{
    ModelState m{};
    m.SimID = "\u212Bngstr\u00F6m";
    m.SimComment = "Re\u0301gion at 300 \u212A";
    m.ChemName = "A\u0304";
    m.EnvName = "\u0394";
    EXPECT_EQ(TextsLosingCharacters(m), (std::vector<std::string>{"the chemical name", "the environment name"}));
}

}  // namespace

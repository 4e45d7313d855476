// A real run saved through the main window and read back: the file has to
// carry the run's own balances.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/model_fixtures.h"
#include "platform/widgets/form.h"
#include "numtext/number_text.h"
#include "shell/frmMain.h"

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

double Cell(const std::string& line, std::size_t index)
{
    const std::vector<std::string> cells = Split(line, ",");
    EXPECT_LT(index, cells.size()) << line;
    return index < cells.size() ? LeadingNumber(cells[index]).value_or(-1) : -1;
}

// The lines of one scenario block, from its title to the next block's title.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& title)
{
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line.rfind("EMISSION TO ", 0) == 0) {
            inside = line == title;
        }
        if (inside) {
            block.push_back(line);
        }
    }
    return block;
}

// The first line that starts so, at or after the line "after".
const std::string* LineStartingWith(const std::vector<std::string>& lines, const std::string& start,
                                    const std::string& after = "")
{
    bool reached = after.empty();
    for (const std::string& line : lines) {
        reached = reached || line == after;
        if (reached && line.rfind(start, 0) == 0) {
            return &line;
        }
    }
    return nullptr;
}

class ResultsFileAfterRun : public testing::Test {
protected:
    void SetUp() override { Model() = ModelState{}; }
    void TearDown() override
    {
        FormRegistry::unloadAll();
        Model() = ModelState{};
    }
};

TEST_F(ResultsFileAfterRun, SharesAndBalancesHoldInTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    frmMain& main = Form<frmMain>();  // its loading sets the unit glyphs
    ModelState& m = Model();
    fixtures::RegionalEnvironment(m);
    fixtures::Type1Chemical(m);
    fixtures::RunAsCompute(m);

    const QString path = folder.filePath("run.csv");
    ASSERT_TRUE(main.SaveFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();

    EXPECT_NE(text.find("Data Temperature, 25 ,\xB0" "C,"), std::string::npos) << "degree sign as one byte";
    const std::vector<std::string> lines = Split(text, "\r\n");
    for (const char* title : {"EMISSION TO AIR", "EMISSION TO WATER"}) {
        SCOPED_TRACE(title);
        const std::vector<std::string> block = Block(lines, title);
        ASSERT_FALSE(block.empty());

        // The bulk rows of the phase table: the amount share is the fifth cell.
        double shares = 0;
        for (const char* bulk : {"Air:  Bulk,", "Water: Bulk,", "Soil: Bulk,", "Sediment: Bulk,", "Vegetation,"}) {
            const std::string* row = LineStartingWith(block, bulk, "Phase Properties,");
            ASSERT_NE(row, nullptr) << bulk;
            shares += Cell(*row, 4);
        }
        EXPECT_NEAR(shares, 100, 1e-9);

        // With water nothing leaves but by reaction.
        const std::string* input = LineStartingWith(block, "Total Chemical Input,");
        const std::string* reaction = LineStartingWith(block, " TOTAL,");
        ASSERT_TRUE(input && reaction);
        EXPECT_NEAR(Cell(*reaction, 5), Cell(*input, 1), 1e-6 * Cell(*input, 1));
        EXPECT_NEAR(Cell(*input, 1), 1000, 0.01) << "the unit emission, through 32-bit mol/h";
    }
}

}  // namespace

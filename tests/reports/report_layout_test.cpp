// Where the report's words stand on A4 and Letter (pdftotext -bbox), and
// which texts the printer drew in italics, underlined or as titles.
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/print/printer.h"
#include "platform/print/print_job.h"
#include "report_test_support.h"
#include "reports/report_frame.h"

namespace {

// Traced: 5 / 25.4 * 72 ≈ 14.17 pt of margin, so on A4 (595.28 pt wide) a word must end by about
// 581.11 pt. ColumnPt(1) is 0, and ColumnPt(116) is 115 * 10 * 904 / 2048 ≈ 507.62 pt. The checks
// below allow 0.5 pt or 0.3 pt either way.
constexpr double MarginPt = 5 / 25.4 * 72;  // the PDF's 5 mm margin
// Character column n at 10 pt, in points from the printable area's left.
double ColumnPt(int n) { return (n - 1) * 10 * 904.0 / 2048; }

// One word's box as pdftotext -bbox reports it, in points. page counts from 1 in document order,
// and text is the word as written between the tags.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

// width and height hold the size of the last page tag read. The tests compare that one size with
// the paper, so all pages are taken to share it.
struct Layout {
    double width = 0, height = 0;
    std::vector<Word> words;
};

Layout ReadBoxes(const QString& pdf)
{
    // RunTool returns an empty string when pdftotext fails or runs past its timeout, so a failed
    // read yields an empty Layout. The callers' size and find assertions then report it.
    Layout layout;
    const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
    // Both expressions are static, so they are compiled once across calls. Each matches a single
    // tag within one line, so every page and word tag must sit on its own line of pdftotext's
    // output.
    static const QRegularExpression pageTag(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression wordTag(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // page stays 0 until the first page tag, which makes the first page 1 and matches the "Page n"
    // labels the tests search on.
    int page = 0;
    for (const QString& line : html.split('\n')) {
        if (const auto p = pageTag.match(line); p.hasMatch()) {
            ++page;
            // A new page tag overwrites the size read from the page before it.
            layout.width = p.captured(1).toDouble();
            layout.height = p.captured(2).toDouble();
        } else if (const auto w = wordTag.match(line); w.hasMatch()) {
            layout.words.push_back({page, w.captured(1).toDouble(), w.captured(2).toDouble(),
                                    w.captured(3).toDouble(), w.captured(4).toDouble(), w.captured(5)});
        }
    }
    return layout;
}

class ReportLayout : public ReportTest {
protected:
    // The paper test changes the default locale. Restoring it before the base teardown keeps later
    // tests from printing on the last paper tried.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        ReportTest::TearDown();
    }
};

TEST_F(ReportLayout, EveryWordInsideThePrintableAreaOnA4AndLetter)
{
    struct Paper {
        QLocale locale;
        double width, height;
    };
    // UK English is expected to give A4 (595.28 × 841.89 pt) and US English to give Letter (612 ×
    // 792 pt). The size assertions check that the printed paper follows the default locale.
    for (const Paper& paper : {Paper{QLocale(QLocale::English, QLocale::UnitedKingdom), 595.28, 841.89},
                               Paper{QLocale(QLocale::English, QLocale::UnitedStates), 612, 792}}) {
        QLocale::setDefault(paper.locale);
        // Removing the previous PDF means a print that produces nothing leaves no earlier paper's
        // file behind to be read.
        QFile::remove(ReportPdf());
        const Layout layout = ReadBoxes(PrintReport(1, true));
        ASSERT_NEAR(layout.width, paper.width, 0.5);
        ASSERT_NEAR(layout.height, paper.height, 0.5);
        // Requiring more than 500 words stops an empty or truncated read from passing the margin
        // loop without checking anything.
        ASSERT_GT(layout.words.size(), 500u);
        for (const Word& w : layout.words) {
            // The first two checks hold the left and top edges at the margin. The next two hold
            // the right and bottom edges at the page size less the margin.
            EXPECT_GE(w.xMin, MarginPt - 0.5) << w.text.toStdString();
            EXPECT_GE(w.yMin, MarginPt - 0.5) << w.text.toStdString();
            EXPECT_LE(w.xMax, layout.width - MarginPt + 0.5) << w.text.toStdString() << " page " << w.page;
            EXPECT_LE(w.yMax, layout.height - MarginPt + 0.5) << w.text.toStdString() << " page " << w.page;
        }
        // The widest line: the page labels end inside the right margin.
        const auto label = std::find_if(layout.words.begin(), layout.words.end(),
                                        [](const Word& w) { return w.page == 2 && w.text == "Page"; });
        // The "Page" label of page 2 stands at column 116. Traced: 14.17 + 507.62 ≈ 521.79 pt from
        // the page's left edge.
        ASSERT_NE(label, layout.words.end());
        EXPECT_NEAR(label->xMin, MarginPt + ColumnPt(116), 0.5);
    }
}

TEST_F(ReportLayout, ValuesOfOneColumnShareTheirX)
{
    // In the sentinel state each printed number has a text of its own, so the first word on page 4
    // with a value's text is that very cell.
    const Layout layout = ReadBoxes(PrintReport(1, true));
    const ModelState& m = Model();
    // The concentration in µg/g (column 116) and the amount in kg (column 46)
    // of the phase-properties rows on page 4.
    const std::pair<int, std::vector<double>> columns[] = {
        {116, {m.ConcUgG[0][1], m.PhaseConcUgG[0][1][1], m.PhaseConcUgG[0][2][4], m.ConcUgG[0][8]}},
        {46, {m.AmountKg[0][1], m.PhaseAmountKg[0][1][3], m.PhaseAmountKg[0][4][3], m.AmountKg[0][8]}},
    };
    // Column 46 traced: 14.17 + 45 × 10 × 904 / 2048 ≈ 14.17 + 198.63 = 212.80 pt. The 0.3 pt
    // tolerance is tighter than the margin test's 0.5 pt.
    for (const auto& [column, values] : columns) {
        for (double value : values) {
            // FormatNum gives the text the report prints for a value, so the match is against a
            // whole word.
            const QString text = QString::fromStdString(FormatNum(value));
            const auto word = std::find_if(layout.words.begin(), layout.words.end(),
                                           [&](const Word& w) { return w.page == 4 && w.text == text; });
            ASSERT_NE(word, layout.words.end()) << text.toStdString();
            EXPECT_NEAR(word->xMin, MarginPt + ColumnPt(column), 0.3) << text.toStdString();
        }
    }
}

TEST_F(ReportLayout, AnOverlongLabelPushesItsValueToTheNextLineAtItsColumn)
{
    // The lines are printed through the report layer itself, without the dialog. Each line sets a
    // label, places a value with At(50, ...) and ends with End(). The first label is short and the
    // second runs past column 50.
    const auto printPages = [] {
        using namespace report;
        Label("Short");
        At(50, "SHORTVALUE");
        End();
        Label("An over-long label that runs on well past the fiftieth character column");
        At(50, "LONGVALUE");
        End();
        return true;
    };
    // "Sim report.pdf" is the name ReportPdf() reads back. The fixture's file responder maps the
    // proposed name into its temporary folder.
    ASSERT_EQ(PrintJob("Sim report.pdf", printPages), PrintOutcome::Printed);
    const Layout layout = ReadBoxes(ReportPdf());
    // find returns the first word with the given text. The label's first word, "An", stands for
    // the label's line.
    const auto find = [&](const QString& text) {
        return *std::find_if(layout.words.begin(), layout.words.end(), [&](const Word& w) { return w.text == text; });
    };
    const Word shortValue = find("SHORTVALUE");
    const Word label = find("An");
    const Word longValue = find("LONGVALUE");
    // Column 50 traced: 14.17 + 49 × 10 × 904 / 2048 ≈ 14.17 + 216.29 = 230.46 pt.
    EXPECT_NEAR(shortValue.xMin, MarginPt + ColumnPt(50), 0.3);
    EXPECT_NEAR(longValue.xMin, shortValue.xMin, 0.3);
    EXPECT_GE(longValue.yMin, label.yMax - 0.5);  // the next line, not the label's
    // A gap of less than 23 pt between the two tops keeps the pushed value on the line right after
    // the label, not further down the page.
    EXPECT_LT(longValue.yMin - label.yMin, 2 * 11.5);
}

// The texts drawn in a style, page by page ("page:text").
QStringList Drawn(bool (*style)(const PrintedText&))
{
    // Each printed text that passes style becomes "page:text". Duplicates are kept and the list is
    // sorted, so comparisons ignore drawing order but still count repeats.
    QStringList texts;
    for (const PrintedText& t : ThePrinter().Printed()) {
        if (style(t)) {
            texts << QStringLiteral("%1:%2").arg(t.page).arg(t.text);
        }
    }
    texts.sort();
    return texts;
}

QStringList ExpectedItalics(const ModelState& m)
{
    // N formats a value as the report's numbers are formatted. P uses DefaultText, the form these
    // inputs are printed in.
    const auto N = [](auto v) { return QString::fromStdString(FormatNum(v)); };
    const auto P = [](float v) { return QString::fromStdString(DefaultText(v)); };
    // The chemical type is drawn with a space on each side, and that text is matched as it stands.
    QStringList page1 = {"Input values are in italics.", "Run Sentinel-7", "Comment for the sentinel run",
                         "Sentinelol", "Test Valley", " " + P(m.ChemType) + " ", P(m.MolarMass) + " g/mol",
                         P(m.DataTempC) + " °C"};
    // The italic half-lives are those of compartments 1, 2, 3, 4 and 8, the bulk rows of the
    // half-life table.
    for (int k : {1, 2, 3, 4, 8}) {
        page1 << N(m.HalfLife[k]);
    }
    // Type 1 adds its physical-property inputs, with two spaces before each unit. Type 2 adds the
    // water-based partition coefficients, and every other type adds the air-based ones.
    if (m.ChemType == 1) {
        page1 << N(m.WaterSolubility) + "  g/m³" << N(m.VapourPressure) + "  Pa" << P(m.MeltingPoint) + "  °C"
              << N(m.LogKow) << P(m.EnthalpyKow) + "  kJ/mol" << P(m.EnthalpyKaw) + "  kJ/mol";
        for (int k : {1, 2, 3, 4, 8}) {
            page1 << N(m.ActivationEnergy[k]);
        }
    } else if (m.ChemType == 2) {
        page1 << N(m.KAirWater) << N(m.KdSoil) << N(m.KdSediment) << N(m.KdParticles) << N(m.KdFish)
              << N(m.KAerosolWater) << N(m.KVegetationWater);
    } else {
        page1 << N(m.KWaterAir) << N(m.KSoilAir) << N(m.KSedimentAir) << N(m.KParticlesAir) << N(m.KFishAir)
              << N(m.KAerosolAir) << N(m.KVegetationAir);
    }
    const auto& vf = m.VolumeFraction;
    const auto& pd = m.PhaseDensity;
    QStringList page2 = {P(m.EnvTempC) + " °C", N(m.Area[1]), N(m.Area[2]), N(vf[1][3]), N(vf[2][3]), N(vf[2][4]),
                         N(vf[3][1]), N(vf[3][2]), N(vf[3][3]), N(vf[4][2]), N(vf[4][3]), N(pd[1][3]),
                         N(pd[2][3]), N(pd[2][4]), N(pd[3][3]), N(pd[4][3]), N(m.BulkDensity[8]),
                         N(m.VegetationAreaFraction), N(m.OrganicCarbon[5]), N(m.OrganicCarbon[3]),
                         N(m.OrganicCarbon[4]), N(m.Velocity[1]), N(m.Velocity[2]), N(m.FishLipid),
                         N(m.VegetationLipid), N(m.Biomass), N(m.LeafAreaIndex), N(m.ScavengingRatio),
                         N(m.RainInterception)};
    // The depths and the thirteen transport velocities (indices from 1) are italic inputs on page
    // 2.
    for (int k = 1; k <= 4; ++k) {
        page2 << N(m.Depth[k]);
    }
    for (int k = 1; k <= 13; ++k) {
        page2 << N(m.TransportVelocity[k]);
    }
    QStringList all;
    for (const QString& t : page1) {
        all << "1:" + t;
    }
    for (const QString& t : page2) {
        all << "2:" + t;
    }
    // Pages 5 and 7 repeat the input half-lives in their reaction tables. Page 7 exists here
    // because the style test always prints with water.
    for (int page : {5, 7}) {
        for (int k : {1, 2, 3, 4, 8}) {
            all << QStringLiteral("%1:").arg(page) + N(m.HalfLife[k]);
        }
    }
    // Sorted in the same order as Drawn's result, so EXPECT_EQ compares the two as multisets.
    all.sort();
    return all;
}

TEST_F(ReportLayout, StylesWhereTheReportPutsThem)
{
    // Each chemical type is printed afresh from the sentinel state, and its drawn texts are
    // checked on their own.
    for (float type : {1.0f, 2.0f, 3.0f}) {
        QFile::remove(ReportPdf());
        PrintReport(type, true);
        const ModelState& m = Model();
        EXPECT_EQ(Drawn([](const PrintedText& t) { return t.italic; }), ExpectedItalics(m)) << "type " << type;

        QStringList underlined = {"1:Chemical Properties", "2:Dimensions", "2:Organic & Advection Parameters",
                                  "2:Transport Velocities", "3:Individual Process D Values"};
        QStringList titles = {"1:CHEMICAL NAME:", "1:Sentinelol", "1:ENVIRONMENT NAME:", "1:Test Valley",
                              "1:CHEMICAL PARAMETERS", "2:ENVIRONMENTAL PARAMETERS", "3:RESULTS",
                              "4:Emission to Air", "6:Emission to Water"};
        // Type 1 draws "Partition Coefficients" and "Half-lives" underlined, while types 2 and 3
        // draw them as 12-pt titles.
        if (type == 1) {
            underlined << "1:Partition Coefficients" << "1:Half-lives";
        } else {
            titles << "1:Partition Coefficients" << "1:Half-lives";
        }
        // Pages 4 and 6 open the air and water scenarios. Each carries Summary, Fugacity
        // (Aquivalence for type 2) and Phase Properties, and the page after it carries Reaction
        // and Intermedia Transport.
        for (int page : {4, 6}) {
            for (const char* heading : {"Summary", type == 2 ? "Aquivalence" : "Fugacity", "Phase Properties"}) {
                underlined << QStringLiteral("%1:%2").arg(page).arg(heading);
            }
            for (const char* heading : {"Reaction", "Intermedia Transport"}) {
                underlined << QStringLiteral("%1:%2").arg(page + 1).arg(heading);
            }
        }
        underlined.sort();
        titles.sort();
        EXPECT_EQ(Drawn([](const PrintedText& t) { return t.underline; }), underlined) << "type " << type;
        EXPECT_EQ(Drawn([](const PrintedText& t) { return t.points == 12; }), titles) << "type " << type;
        // Only the model's name is drawn at 14 pt.
        EXPECT_EQ(Drawn([](const PrintedText& t) { return t.points == 14; }), QStringList{"1:Kesmo MODEL"});
        // Nothing else strays from the body size, and the report's font stays Arial's twin.
        for (const PrintedText& t : ThePrinter().Printed()) {
            EXPECT_TRUE(t.points == 10 || t.points == 12 || t.points == 14) << t.text.toStdString();
        }
    }
    // This runs after the loop, so pdffonts reads the PDF of the last print, the type 3 one.
    const QString fonts = RunTool("pdffonts", {ReportPdf()});
    EXPECT_TRUE(fonts.contains("LiberationSans-Italic")) << fonts.toStdString();
}

}  // namespace

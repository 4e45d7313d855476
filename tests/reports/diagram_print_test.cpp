// The diagram on paper: one page per emission case, every number inside the
// box of its label, the case's own totals, and the header lines.
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "diagram_band_texts.h"
#include "platform/widgets/form.h"
#include "reports/diagram_texts.h"
#include "reports/frmDiagramPrint.h"
#include "reports/print_pictures.h"
#include "reports/twips_label.h"
#include "reports/reports_fixture.h"
#include "support/band_state.h"

namespace {
// Label boxes come in twips and PDF word boxes in points, for example 2400 twips is 120 points.
constexpr double TwipsPerPoint = 20.0;

// Distinct numbers for every label of scenario s: each prints as its own
// word ("1000", "21001", ...), so its place on the sheet can be found.
void Sentinels(ModelState& m, int s)
{
    // The base is 10000 for the air case and 20000 for the water case. For example, the amount at
    // index 2 of the water case prints as 20102. The offsets 100 to 600 keep each kind apart as
    // long as each list has fewer than 100 entries.
    const int base = 10000 * (s + 1);
    // The emission goes only into the case's own emission compartment. The word "1000" appears on
    // both pages, and pageOf tells the pages apart.
    m.EmissionKg[s][s == 0 ? Air : Water] = 1000;
    for (std::size_t i = 0; i < DiagramCompartments.size(); ++i) {
        const int c = DiagramCompartments[i];
        m.AmountKg[s][c] = base + 100 + double(i);
        // A percent of 10.5 + i prints as the word "(10.5", "(11.5" and so on, which is the word
        // checked inside the medium label.
        m.AmountPercent[s][c] = 10.5 + double(i);
        m.FugacityMicroPa[s][c] = float(base + 200 + int(i));
        m.DiagramConc[s][c] = float(base + 300 + int(i));
        m.ReactionRateKg[s][c] = base + 400 + double(i);
    }
    for (std::size_t i = 0; i < DiagramTransferLinks.size(); ++i) {
        m.TransferRateKg[s][DiagramTransferLinks[i][0]][DiagramTransferLinks[i][1]] = base + 500 + double(i);
    }
    m.TotalAmountKg[s] = base + 600;
}

struct Expected {
    QLabel* label;
    QString word;
};
}  // namespace

class DiagramPrintTest : public ReportsTest {
protected:
    // The words printed inside a box of a page, line by line from the top and
    // left to right within a line, joined by single blanks.
    static QString WordsInside(const std::vector<PdfWord>& words, int page, const QRectF& box)
    {
        std::vector<PdfWord> inside;
        for (const auto& w : words) {
            if (w.page == page && box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box)) {
                inside.push_back(w);
            }
        }
        std::sort(inside.begin(), inside.end(),
                  [](const auto& a, const auto& b) { return a.box.center().y() < b.box.center().y(); });
        // Words whose middles lie within 2 points make one line.
        std::vector<std::pair<int, double>> order;  // line, left
        int line = 0;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            if (i > 0 && inside[i].box.center().y() - inside[i - 1].box.center().y() > 2) {
                ++line;
            }
            order.push_back({line, inside[i].box.left()});
        }
        // Sorting indices by (line, left) pairs orders the words by line first and then from left
        // to right, because pairs compare their first member first.
        std::vector<std::size_t> index(inside.size());
        for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
        std::sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) { return order[a] < order[b]; });
        QStringList texts;
        for (std::size_t i : index) {
            texts << inside[i].text;
        }
        return texts.join(QLatin1Char(' '));
    }
};

TEST_F(DiagramPrintTest, EveryNumberPrintsInsideTheBoxOfItsLabel)
{
    ModelState& m = Model();
    // A nonzero water area gives the water case its own page, so two pages print.
    fixtures::Glyphs(m);
    m.Area[Water] = 1e10f;
    m.ChemName = "Chem";
    m.EnvName = "Env";
    Sentinels(m, 0);
    Sentinels(m, 1);

    // The page's label boxes, as it places them (twips).
    frmDiagramPrint& page = Form<frmDiagramPrint>();
    // boxes and pageOf run in step: entry k's word must appear on page pageOf[k].
    std::vector<std::pair<QRect, QString>> boxes;  // box, word; with the page index below
    std::vector<int> pageOf;
    for (int s = 0; s < 2; ++s) {
        const int base = 10000 * (s + 1);
        boxes.push_back({LabelTwipsBox(page.lblEmis[s]), QStringLiteral("1000")});
        pageOf.push_back(s);
        for (int i = 0; i < 5; ++i) {
            // Each medium label must hold both its amount word (offset 100) and its fugacity word
            // (offset 200), and each concentration label its offset-300 word.
            for (auto [label, offset] : {std::pair{page.lblMedium[i], 100}, std::pair{page.lblMedium[i], 200},
                                         std::pair{page.lblConcNg[i], 300}}) {
                boxes.push_back({LabelTwipsBox(label), QString::number(base + offset + i)});
                pageOf.push_back(s);
            }
            const std::array<QLabel*, 5> reactions{page.Label11, page.Label13, page.Label14, page.Label17,
                                                   page.Label18};
            boxes.push_back({LabelTwipsBox(reactions[i]), QString::number(base + 400 + i)});
            pageOf.push_back(s);
            boxes.push_back({LabelTwipsBox(page.lblMedium[i]), QStringLiteral("(") + QString::number(10.5 + i)});
            pageOf.push_back(s);
        }
        for (int i = 0; i < 9; ++i) {
            boxes.push_back({LabelTwipsBox(page.lblTransRateK[i]), QString::number(base + 500 + i)});
            pageOf.push_back(s);
        }
        boxes.push_back({LabelTwipsBox(page.Label8), QString::number(base + 600)});
        pageOf.push_back(s);
    }
    // The form measured here is unloaded, so printing loads the page afresh, and the test can
    // later expect it to be unloaded again.
    Unload<frmDiagramPrint>();

    const QString pdf = PrintToPdf([] { return PrintDiagramPages(false); });
    KeepArtefact(pdf, QStringLiteral("diagram_pages.pdf"));
    ASSERT_EQ(PdfPages(pdf), 2);
    const auto words = PdfWords(pdf);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const auto& [twips, word] = boxes[k];
        // The twips box is converted to points for comparison with the PDF word boxes.
        const QRectF box(twips.left() / TwipsPerPoint, twips.top() / TwipsPerPoint, twips.width() / TwipsPerPoint,
                         twips.height() / TwipsPerPoint);
        bool found = false;
        for (const auto& w : words) {
            // Every occurrence of the word on its page must lie in the box, not just one of them.
            if (w.page == pageOf[k] && w.text == word) {
                found = true;
                EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box))
                    << word.toStdString() << " on page " << pageOf[k] + 1 << " at " << w.box.x() << ","
                    << w.box.y() << " outside its label";
            }
        }
        // A word absent from its page fails here, as it would otherwise pass silently because no
        // box check ran.
        EXPECT_TRUE(found) << word.toStdString() << " missing from page " << pageOf[k] + 1;
    }
}

// Hand-set values across the number bands: every label of each page reads,
// inside its own box, exactly the texts written out for that page's case.
TEST_F(DiagramPrintTest, AirPageThenWaterPageWithTheirOwnTotalsAndHeader)
{
    // band_state::Fill sets the values whose printed forms are written out by hand in
    // DiagramBandTexts.
    band_state::Fill(Model());
    Model().SimID = "Run 7";
    // An empty comment must leave out the "Additional Information" line, which is checked below.
    Model().SimComment.clear();

    struct Box {
        const char* name;
        QRectF points;
        std::array<QString, 2> text;  // air page, water page
    };
    std::vector<Box> boxes;
    {
        frmDiagramPrint& page = Form<frmDiagramPrint>();
        // Expected texts are passed through simplified(), because WordsInside joins words with
        // single blanks, so line breaks and runs of blanks collapse.
        const auto add = [&](const char* name, const QLabel* label, QString air, QString water) {
            const QRect twips = LabelTwipsBox(label);
            boxes.push_back({name,
                             QRectF(twips.left() / TwipsPerPoint, twips.top() / TwipsPerPoint,
                                    twips.width() / TwipsPerPoint, twips.height() / TwipsPerPoint),
                             {air.simplified(), water.simplified()}});
        };
        const DiagramCaseTexts& air = DiagramBandTexts(0);
        const DiagramCaseTexts& water = DiagramBandTexts(1);
        // The same label box is checked on both pages, each against its own case's text.
        add("lblCDT", page.lblCDT, QStringLiteral("CDT Emission to Air"), QStringLiteral("CDT Emission to Water"));
        add("Label1", page.Label1, air.names, water.names);
        add("Label8", page.Label8, air.totalsPaper, water.totalsPaper);
        for (std::size_t i = 0; i < 2; ++i) {
            add("lblEmis", page.lblEmis[i], air.emission[i], water.emission[i]);
        }
        for (std::size_t i = 0; i < 5; ++i) {
            add("lblMedium", page.lblMedium[i], air.medium[i], water.medium[i]);
            add("lblConcNg", page.lblConcNg[i], air.concentration[i], water.concentration[i]);
        }
        for (std::size_t i = 0; i < 9; ++i) {
            add("lblTransRateK", page.lblTransRateK[i], air.transfer[i], water.transfer[i]);
        }
        const std::array<QLabel*, 5> reactions{page.Label11, page.Label13, page.Label14, page.Label17, page.Label18};
        for (std::size_t i = 0; i < 5; ++i) {
            add("reaction", reactions[i], air.reaction[i], water.reaction[i]);
        }
    }
    Unload<frmDiagramPrint>();

    // Passing true ticks the date, so each page must show a date line.
    const QString pdf = PrintToPdf([] { return PrintDiagramPages(true); });
    ASSERT_EQ(PdfPages(pdf), 2);
    // Printing both cases leaves the scenario index at 2, and the print form is unloaded
    // afterwards.
    EXPECT_EQ(Model().ScenarioIndex, 2);
    EXPECT_FALSE(IsLoaded<frmDiagramPrint>());

    const auto words = PdfWords(pdf);
    for (int s = 0; s < 2; ++s) {
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            EXPECT_EQ(WordsInside(words, s, boxes[k].points).toStdString(), boxes[k].text[std::size_t(s)].toStdString())
                << boxes[k].name << " (box " << k << ") on page " << s + 1;
        }
    }

    const QString air = PdfPageText(pdf, 1).simplified();
    const QString water = PdfPageText(pdf, 2).simplified();
    for (const QString& page : {air, water}) {
        EXPECT_TRUE(page.contains(QStringLiteral("Version 3.00")));
        EXPECT_TRUE(page.contains(QStringLiteral("Simulation Identifier: Run 7")));
        EXPECT_FALSE(page.contains(QStringLiteral("Additional Information")));
        EXPECT_TRUE(page.contains(QStringLiteral("Date: ")));
    }
    // The same moment on both pages.
    static const QRegularExpression date(QStringLiteral("Date: .*Time: \\S+( [AP]M)?"));
    EXPECT_EQ(date.match(air).captured(0), date.match(water).captured(0));
}

TEST_F(DiagramPrintTest, WithoutWaterOnePageAndNoDateUnlessTicked)
{
    // With no water body, only the air page prints, and the index stops at 1.
    Computed(fixtures::WaterBody::Absent);
    Model().SimComment = "dry";
    const QString pdf = PrintToPdf([] { return PrintDiagramPages(false); });
    ASSERT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(Model().ScenarioIndex, 1);
    const QString page = PdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("CDT Emission to Air")));
    // The diagram page labels the comment "Additional Information", not "Additional Comments" as
    // the chart page does.
    EXPECT_TRUE(page.contains(QStringLiteral("Additional Information: dry")));
    EXPECT_FALSE(page.contains(QStringLiteral("Date:")));
}

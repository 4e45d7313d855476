// The diagram on paper: one page per emission case, every number inside the
// box of its label, the case's own totals, and the header lines.
#include <QLabel>
#include <QRegularExpression>

#include "platform/form.h"
#include "reports/diagram_texts.h"
#include "reports/frmDiagramPrint.h"
#include "reports/print_pictures.h"
#include "reports/twips_label.h"
#include "reports/reports_fixture.h"

namespace {
constexpr double TwipsPerPoint = 20.0;

// Distinct numbers for every label of scenario s: each prints as its own
// word ("1000", "21001", ...), so its place on the sheet can be found.
void Sentinels(ModelState& m, int s)
{
    const int base = 10000 * (s + 1);
    m.EmissionKg[s][s == 0 ? Air : Water] = 1000;
    for (std::size_t i = 0; i < DiagramCompartments.size(); ++i) {
        const int c = DiagramCompartments[i];
        m.AmountKg[s][c] = base + 100 + double(i);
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

class DiagramPrintTest : public ReportsTest {};

TEST_F(DiagramPrintTest, EveryNumberPrintsInsideTheBoxOfItsLabel)
{
    ModelState& m = Model();
    Glyphs(m);
    m.Area[Water] = 1e10f;
    m.ChemName = "Chem";
    m.EnvName = "Env";
    Sentinels(m, 0);
    Sentinels(m, 1);

    // The page's label boxes, as it places them (twips).
    frmDiagramPrint& page = Form<frmDiagramPrint>();
    std::vector<std::pair<QRect, QString>> boxes;  // box, word; with the page index below
    std::vector<int> pageOf;
    for (int s = 0; s < 2; ++s) {
        const int base = 10000 * (s + 1);
        boxes.push_back({LabelTwipsBox(page.lblEmis[s]), QStringLiteral("1000")});
        pageOf.push_back(s);
        for (int i = 0; i < 5; ++i) {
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
    Unload<frmDiagramPrint>();

    const QString pdf = PrintToPdf([] { return PrintDiagramPages(false); });
    KeepArtefact(pdf, QStringLiteral("diagram_pages.pdf"));
    ASSERT_EQ(PdfPages(pdf), 2);
    const auto words = PdfWords(pdf);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const auto& [twips, word] = boxes[k];
        const QRectF box(twips.left() / TwipsPerPoint, twips.top() / TwipsPerPoint, twips.width() / TwipsPerPoint,
                         twips.height() / TwipsPerPoint);
        bool found = false;
        for (const auto& w : words) {
            if (w.page == pageOf[k] && w.text == word) {
                found = true;
                EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box))
                    << word.toStdString() << " on page " << pageOf[k] + 1 << " at " << w.box.x() << ","
                    << w.box.y() << " outside its label";
            }
        }
        EXPECT_TRUE(found) << word.toStdString() << " missing from page " << pageOf[k] + 1;
    }
}

TEST_F(DiagramPrintTest, AirPageThenWaterPageWithTheirOwnTotalsAndHeader)
{
    Computed(fixtures::WaterBody::Present);
    Model().SimID = "Run 7";
    const QString pdf = PrintToPdf([] { return PrintDiagramPages(true); });
    ASSERT_EQ(PdfPages(pdf), 2);
    EXPECT_EQ(Model().ScenarioIndex, 2);
    EXPECT_FALSE(IsLoaded<frmDiagramPrint>());

    const QString air = PdfPageText(pdf, 1).simplified();
    const QString water = PdfPageText(pdf, 2).simplified();
    for (const QString& page : {air, water}) {
        EXPECT_TRUE(page.contains(QStringLiteral("Version 3.00")));
        EXPECT_TRUE(page.contains(QStringLiteral("Simulation Identifier: Run 7")));
        EXPECT_FALSE(page.contains(QStringLiteral("Additional Information")));
        EXPECT_TRUE(page.contains(QStringLiteral("Date: ")));
    }
    EXPECT_TRUE(air.contains(QStringLiteral("CDT Emission to Air")));
    EXPECT_TRUE(air.contains(QStringLiteral("Average Number of Hops")));
    EXPECT_TRUE(air.contains(QStringLiteral("Long-Range Transport = ")));
    EXPECT_TRUE(water.contains(QStringLiteral("CDT Emission to Water")));
    EXPECT_TRUE(water.contains(QStringLiteral("Average River Current")));
    EXPECT_TRUE(water.contains(QStringLiteral("Long-range transport = ")));
    EXPECT_FALSE(water.contains(QStringLiteral("Hops")));

    // The same moment on both pages.
    static const QRegularExpression date(QStringLiteral("Date: .*Time: \\S+( [AP]M)?"));
    EXPECT_EQ(date.match(air).captured(0), date.match(water).captured(0));
}

TEST_F(DiagramPrintTest, WithoutWaterOnePageAndNoDateUnlessTicked)
{
    Computed(fixtures::WaterBody::Absent);
    Model().SimComment = "dry";
    const QString pdf = PrintToPdf([] { return PrintDiagramPages(false); });
    ASSERT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(Model().ScenarioIndex, 1);
    const QString page = PdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("CDT Emission to Air")));
    EXPECT_TRUE(page.contains(QStringLiteral("Additional Information: dry")));
    EXPECT_FALSE(page.contains(QStringLiteral("Date:")));
}

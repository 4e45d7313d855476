#include "reports/diagram_labels.h"

#include "platform/text/form_font.h"
#include "product_texts.h"
#include "reports/diagram_canvas.h"
#include "reports/twips_label.h"

namespace {
QString Text(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

void DiagramLabels::BuildDiagramLabels(DiagramCanvas* canvas, DiagramSheet sheet)
{
    const bool paper = sheet == DiagramSheet::Paper;
    const QFont small = FormFont(8.25);
    auto make = [&](const char* name, TwipsBox box, Qt::Alignment alignment, const QFont& font) {
        BlankWrapLabel* label = MakeTwipsLabel(canvas, name, box, alignment, font);
        canvas->AddPaperLabel(label);
        return label;
    };
    // The page moves some labels a little against the window.
    auto at = [paper](TwipsBox window, TwipsBox page) { return paper ? page : window; };

    Label19 = make("Label19", {120, 0, 1200, 360}, Qt::AlignLeft, FormFont(13.5, true));
    Label19->setText(QString::fromLatin1(ProductName));
    // The chemical-in-environment line is given two lines and the room to the
    // right edge, above the air box and the emission: longer names are
    // shortened, each on a line of its own.
    Label1 = make("Label1", {1800, 0, 7065, 465}, Qt::AlignHCenter, FormFont(9.75));
    Label1->SetMaxLines(2);
    lblVersion = make("lblVersion", at({120, 360, 1695, 255}, {240, 360, 1455, 255}), Qt::AlignLeft,
                      FormFont(9.75, true));
    lblEmis[0] = make("lblEmis", {3240, 480, 750, 255}, Qt::AlignRight, small);
    lblEmis[1] = make("lblEmis", at({4200, 4080, 750, 255}, {4200, 4080, 855, 255}), Qt::AlignRight, small);

    // Each compartment's amount, share and concentration take the width of
    // its box in the drawing and the height of a fourth line, for a wide
    // aquivalence that wraps; the concentration below moves down to match.
    const std::array<TwipsBox, 5> medium{TwipsBox{5000, 660, 1940, 780}, TwipsBox{5520, 2700, 1980, 780},
                                         TwipsBox{2540, 2400, 2080, 780}, TwipsBox{5280, 4800, 2320, 780},
                                         TwipsBox{1800, 960, 1820, 780}};
    // The air concentration stands right of the step in the air box's edge.
    const std::array<TwipsBox, 5> conc{TwipsBox{4920, 1440, 1965, 255},
                                       TwipsBox{5520, 3480, 1965, 255},
                                       at({2520, 3180, 2085, 495}, {2520, 3180, 1875, 495}),
                                       at({5280, 5580, 2205, 375}, {5400, 5580, 2205, 375}),
                                       TwipsBox{2040, 1740, 1965, 255}};
    for (std::size_t i = 0; i < medium.size(); ++i) {
        lblMedium[i] = make("lblMedium", medium[i], Qt::AlignHCenter, small);
        lblConcNg[i] = make("lblConcNg", conc[i], Qt::AlignHCenter, small);
    }

    struct Place {
        TwipsBox window;
        TwipsBox page;
        Qt::Alignment alignment;
    };
    const std::array<Place, 9> transfers{{
        {{5280, 2040, 1215, 255}, {5280, 2040, 1095, 255}, Qt::AlignRight},
        {{5160, 1800, 1335, 255}, {5160, 1800, 1335, 255}, Qt::AlignLeft},
        {{6960, 2040, 1215, 255}, {7080, 2040, 1215, 255}, Qt::AlignLeft},
        {{5160, 3840, 1095, 255}, {5160, 3840, 1095, 255}, Qt::AlignRight},
        // These two take the whole gap between the boxes they stand in.
        {{4080, 1800, 880, 255}, {4080, 1800, 880, 255}, Qt::AlignHCenter},
        {{4670, 2760, 780, 255}, {4670, 2760, 780, 255}, Qt::AlignHCenter},
        {{6840, 4200, 1095, 255}, {6720, 4200, 1095, 255}, Qt::AlignLeft},
        {{3720, 840, 1215, 255}, {3720, 840, 1215, 255}, Qt::AlignHCenter},
        {{3720, 1320, 1215, 255}, {3720, 1320, 1215, 255}, Qt::AlignHCenter},
    }};
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        lblTransRateK[i] = make("lblTransRateK", at(transfers[i].window, transfers[i].page),
                                transfers[i].alignment, small);
    }

    Label11 = make("Label11", {7440, 1200, 1005, 255}, Qt::AlignLeft, small);
    Label13 = make("Label13", {7800, 3000, 1005, 255}, Qt::AlignLeft, small);
    Label14 = make("Label14", at({2400, 3840, 1005, 255}, {2520, 3840, 1005, 255}), Qt::AlignHCenter, small);
    Label17 = make("Label17", {7800, 5160, 1005, 255}, Qt::AlignLeft, small);
    Label18 = make("Label18", at({1320, 2160, 1005, 255}, {1440, 2040, 1005, 255}), Qt::AlignLeft, small);
    Label8 = make("Label8", at({1680, 4440, 3405, 1695}, {1680, 4320, 3405, 1935}), Qt::AlignLeft, small);

    canvas->SetFrameBox(paper ? QRect(120, 3360, 1215, 2895) : QRect(120, 3360, 1335, 2895));
}

void DiagramLabels::FillDiagramLabels(const DiagramTexts& t)
{
    Label1->SetParts(Text(t.NameParts[0]), Text(t.NameParts[1]));
    lblVersion->setText(QString::fromLatin1(VersionLine));
    for (std::size_t i = 0; i < lblEmis.size(); ++i) {
        lblEmis[i]->setText(Text(t.Emission[i]));
    }
    for (std::size_t i = 0; i < lblMedium.size(); ++i) {
        lblMedium[i]->setText(Text(t.Medium[i]));
        lblConcNg[i]->setText(Text(t.Concentration[i]));
    }
    for (std::size_t i = 0; i < lblTransRateK.size(); ++i) {
        lblTransRateK[i]->setText(Text(t.Transfer[i]));
    }
    const std::array<QLabel*, 5> reactions{Label11, Label13, Label14, Label17, Label18};
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        reactions[i]->setText(Text(t.Reaction[i]));
    }
    Label8->setText(Text(t.Totals));
}

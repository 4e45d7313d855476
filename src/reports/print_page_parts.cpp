/*
 * Helpers shared by the diagram and chart print pages. They fill the header labels from the model
 * state, step the model's ScenarioIndex through the emission scenarios to print, and give the
 * factor that shrinks a page drawn in twips to the printer's sheet. ForEachPrintedScenario writes
 * the global model state before each callback, so code that reads ScenarioIndex inside the page
 * sees the scenario being printed.
 */
#include "reports/print_page_parts.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "model/model.h"
#include "platform/text/fit_lines.h"
#include "platform/print/printer.h"
#include "product_texts.h"

QString PrintedDateLine()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return QStringLiteral("Date: ") + locale.toString(now.date(), QLocale::ShortFormat) +
           QStringLiteral(",  Time: ") + locale.toString(now.time(), QLocale::ShortFormat);
}

void FillPrintHeader(const PrintHeaderLabels& labels, const std::string& commentCaption, bool withDate)
{
    const ModelState& m = Model();
    labels.version->setText(QString::fromLatin1(VersionLine));
    labels.chemicalInEnvironment->SetParts(QString::fromStdString(m.ChemName),
                                           QString::fromStdString("in  " + m.EnvName));
    labels.simulation->setText(QString::fromStdString("Simulation Identifier:  " + m.SimID));
    // With no comment the whole line is blank, caption included.
    labels.comment->setText(m.SimComment.empty() ? QString()
                                                 : QString::fromStdString(commentCaption + ":  " + m.SimComment));
    // Taken once: every page of the job bears the same moment.
    labels.date->setText(withDate ? PrintedDateLine() : QString());
    labels.date->setHidden(!withDate);
}

void ForEachPrintedScenario(const std::function<void(int)>& page)
{
    ModelState& m = Model();
    // The water scenario is printed only when the water compartment's area is non-zero. With area
    // 0, only EmitToAir runs.
    const int last = m.Area[Water] != 0 ? EmitToWater : EmitToAir;
    for (int s = EmitToAir; s <= last; ++s) {
        m.ScenarioIndex = static_cast<int16_t>(s);
        page(s);
    }
    // Left one past the last scenario printed: EmitToWater + 1 with water, EmitToAir + 1 without.
    m.ScenarioIndex = static_cast<int16_t>(last + 1);
}

double PicturePageScale(const Printer& printer, QSizeF pageTwips)
{
    const QSizeF sheet = printer.PageSizeTwips();
    // The smallest of 1 and the two ratios. For example, a sheet of 11000×15000 twips and a page
    // of 12000×14000 gives min(1, 0.917, 1.07) = 0.917, so the width decides and the page is never
    // enlarged.
    return std::min({1.0, sheet.width() / pageTwips.width(), sheet.height() / pageTwips.height()});
}

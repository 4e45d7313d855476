// The simulation report: the heading and the chemical on page 1, the
// environment on page 2, the process D values on page 3, then two pages of
// results per emission scenario (7 pages with water, 5 without).
#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QTime>

#include "model/model.h"
#include "platform/print/printer.h"
#include "product_texts.h"
#include "reports/frmPrint.h"
#include "reports/report_frame.h"

using namespace report;

void frmPrint::PrintReportHeading()
{
    Printer& printer = ThePrinter();
    printer.SetFontName(QStringLiteral("Arial"));
    Size(14);
    Italic(false);
    Underline(false);
    printer.SetCurrentY(1000);
    Line(QString::fromUtf8(ProductName) + QStringLiteral(" MODEL"));

    Size(BodyPoints);
    Line(QString::fromUtf8(VersionLine));
    Line(QStringLiteral("Released September 2003."));
    Italic(true);
    Line(QStringLiteral("Input values are in italics."));
    Italic(false);
    Empty();

    // A long identifier, comment or name is wrapped, and shortened beyond
    // its second line: page 1 keeps room for the chemical's section.
    Label(QStringLiteral("Simulation ID:  "));
    ItalicLines(Str(Model().SimID));
    if (!Model().SimComment.empty()) {
        Label(QStringLiteral("Addition Description/Comments:  "));
        ItalicLines(Str(Model().SimComment));
    }
    if (chkDate->isChecked()) {
        const QLocale locale = QLocale::system();
        Label(QStringLiteral("Date:  ") + locale.toString(QDate::currentDate(), QLocale::ShortFormat));
        At(45, QStringLiteral("Time:  ") + locale.toString(QTime::currentTime(), QLocale::ShortFormat));
        End();
    }
    Empty();

    Size(TitlePoints);
    Label(QStringLiteral("CHEMICAL NAME:"));
    At(40);
    ItalicLines(Str(Model().ChemName));
    Label(QStringLiteral("ENVIRONMENT NAME:"));
    At(40);
    ItalicLines(Str(Model().EnvName));
    Empty();
}

void frmPrint::StartPage(const QString& label)
{
    Printer& printer = ThePrinter();
    printer.NewPage();
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetCurrentY(500);
    Margin();
    At(116, label);
    End();
}

void frmPrint::PrintSim()
{
    ModelState& m = Model();
    // The page count is fixed by the water, never counted from what printed.
    const bool withWater = m.Area[Water] != 0;
    const QString pages = withWater ? QStringLiteral(" of 7") : QStringLiteral(" of 5");
    const auto pageLabel = [&pages](int page) { return QStringLiteral("Page %1").arg(page) + pages; };

    PrintReportHeading();
    PrintChem();

    StartPage(pageLabel(2));
    PrintEnvProp();
    Empty();
    PrintTransVel();

    StartPage(pageLabel(3));
    PrintIndivProcess();

    int page = 4;
    for (const EmissionScenario scenario : {EmitToAir, EmitToWater}) {
        if (scenario == EmitToWater && !withWater) {
            break;
        }
        m.ScenarioIndex = static_cast<int16_t>(scenario);
        StartPage(pageLabel(page++));
        PrintMassBalance();
        Empty(2);
        PrintFugacity();
        Empty(2);
        PrintPhaseProp();

        StartPage(pageLabel(page++));
        PrintReact();
        Empty(2);
        PrintIntermedia();
    }
    m.ScenarioIndex = EmitToAir;
}

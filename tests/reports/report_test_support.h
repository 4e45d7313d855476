// The report tests' fixture: the main window after a run, the print dialog,
// and PDF files in a temporary folder named as the dialog proposes them.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/print/document_printer.h"
#include "reports/frmPrint.h"
#include "report_sentinels.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"

class ReportTest : public ModelGuiTest {
protected:
    void SetUp() override
    {
        ModelGuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        SetPdfFileResponder([this](const QString& proposed) {
            proposals << proposed;
            return folder.filePath(QFileInfo(proposed).fileName());
        });
        frmMain& main = Form<frmMain>();
        for (WorkflowEvent event : {WorkflowEvent::IdAccepted, WorkflowEvent::ChemicalAccepted,
                                    WorkflowEvent::EnvironmentAccepted, WorkflowEvent::Computed}) {
            main.Report(event);
        }
    }
    void TearDown() override
    {
        ClearPdfFileResponder();
        ModelGuiTest::TearDown();
    }

    QString ReportPdf() const { return folder.filePath("Sim report.pdf"); }

    // Prints the report's tables through the dialog; the PDF's path.
    QString PrintReport(float chemType, bool withWater)
    {
        report_sentinels::Fill(Model(), chemType, withWater);
        frmPrint& dialog = Form<frmPrint>();
        // As the main window fills it before showing it.
        dialog.Text1->setText(QString::fromStdString(Model().SimComment));
        dialog.chkPrint[0]->setChecked(true);
        dialog.cmdPS_Print->click();
        return ReportPdf();
    }

    QTemporaryDir folder;
    QStringList proposals;
};

inline QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, laid out as printed.
inline QStringList PdfPages(const QString& pdf)
{
    QStringList pages = RunTool("pdftotext", {"-layout", pdf, "-"}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

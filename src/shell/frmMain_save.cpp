// The results file: "Save To File" asks for a name and writes the computed
// simulation there.
#include <QDir>
#include <QPushButton>
#include <cstdint>
#include <limits>

#include "model/model.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/program_folder.h"
#include "shell/frmMain.h"
#include "writers/results_file.h"
#include "shell/results_file_save.h"
#include "shell/save_dialog.h"

namespace {
const QString SaveDialogTitle = QStringLiteral("Save Simulation Data");
}

void frmMain::cmdFile_Click()
{
    ModelState& m = Model();
    const SaveDialogRequest request{
        SaveDialogTitle,
        QStringLiteral("CSV (*.csv)"),
        QStringLiteral("csv"),
        ProgramFolder(),
        QStringLiteral("Sim%1.csv").arg(m.SaveFileCount),
    };
    const QString path = ChooseSaveFile(request);
    if (path.isEmpty() || !SaveFile(path)) {
        return;
    }
    // At the top of its range the count cannot grow: the file is whole, but
    // the click ends as an unfinished save does, the focus staying here and
    // the next proposal the same name (the replace question guards it).
    if (m.SaveFileCount == std::numeric_limits<int16_t>::max()) {
        return;
    }
    ++m.SaveFileCount;
    Report(WorkflowEvent::FileSaved);
}

bool frmMain::SaveFile(const QString& path)
{
    ModelState& m = Model();
    HourglassGuard hourglass;
    const std::string text = ResultsFileText(m, SaveTimestampNow());
    // The writer steps over both scenarios and leaves the index past the
    // last; every reader of per-scenario results sets it before reading.
    m.ScenarioIndex = EmitToWater + 1;
    const FileWriteOutcome outcome = WriteFileAtomically(path, text);
    hourglass.release();
    if (!outcome.ok) {
        const QString prompt = QStringLiteral("The file could not be written:\n%1\n\n%2")
                                   .arg(QDir::toNativeSeparators(path), outcome.error);
        MsgBox(prompt.toStdString(), vbOKOnly + vbExclamation, SaveDialogTitle.toStdString());
        return false;
    }
    return true;
}

// The results file: "Save To File" asks for a name and writes the computed
// simulation there.
#include <QDir>
#include <QPushButton>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/files/program_folder.h"
#include "platform/files/whole_file.h"
#include "shell/frmMain.h"
#include "writers/results_file.h"
#include "shell/results_file_save.h"
#include "shell/save_dialog.h"

namespace {
const QString SaveDialogTitle = QStringLiteral("Save Simulation Data");

// "the simulation ID", "the simulation ID and the comment", "a, b and c".
std::string LostCharactersPrompt(const std::vector<std::string>& texts)
{
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) list += i + 1 == texts.size() ? " and " : ", ";
        list += texts[i];
    }
    return "The file was saved, but some characters of " + list +
           " cannot be written in its character set (Latin-1) and were written as \"?\".";
}
}  // namespace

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
    const FileWriteOutcome outcome = WriteFileAtomically(path, QByteArray::fromStdString(text));
    hourglass.release();
    if (!outcome.ok) {
        const QString prompt = QStringLiteral("The file could not be written:\n%1\n\n%2")
                                   .arg(QDir::toNativeSeparators(path), outcome.error);
        MsgBox(prompt.toStdString(), vbOKOnly + vbExclamation, SaveDialogTitle.toStdString());
        return false;
    }
    // The file is whole, but a spreadsheet's Latin-1 has no place for some
    // typed characters: say which texts hold "?" instead.
    const std::vector<std::string> losing = TextsLosingCharacters(m);
    if (!losing.empty()) {
        MsgBox(LostCharactersPrompt(losing), vbOKOnly + vbInformation, SaveDialogTitle.toStdString());
    }
    return true;
}

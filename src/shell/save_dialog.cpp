/*
 * Runs the save dialog as a loop: each pass asks the installed chooser, or else a modal
 * QFileDialog, for a path, adds the default suffix when the name has none, and asks before an
 * existing file is replaced. A refused replace loops back, proposing the same folder and name. The
 * chooser lives in a function-local static, so one installed holds for every later call until it
 * is cleared.
 */
#include "shell/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/widgets/modal_owner.h"
#include "platform/widgets/msgbox.h"

namespace {

SaveDialogChooser& installedChooser()
{
    static SaveDialogChooser chooser;
    return chooser;
}

QString BrowseForFile(const SaveDialogRequest& request)
{
    QFileDialog dialog(ModalOwner());
    ConfigureSaveDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // value(0) gives an empty text when nothing was selected, which callers read as Cancel.
    return dialog.selectedFiles().value(0);
}

QString Browse(const SaveDialogRequest& request)
{
    // An empty std::function tests false, so after ClearSaveDialogChooser the real browser is used
    // again.
    if (installedChooser()) {
        return installedChooser()(request);
    }
    return BrowseForFile(request);
}

bool ReplaceConfirmed(const QFileInfo& file, const QString& title)
{
    const std::string prompt = QDir::toNativeSeparators(file.filePath()).toStdString() +
                               " already exists.\nDo you want to replace it?";
    // Only OK counts; Cancel gives false.
    return MsgBox(prompt, vbOKCancel + vbExclamation, title.toStdString()) == vbOK;
}

}  // namespace

void ConfigureSaveDialog(QFileDialog& dialog, const SaveDialogRequest& request)
{
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.directory);
    dialog.setNameFilter(request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The replace question is ours, asked once the extension is on the name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(request.proposedName);
}

void SetSaveDialogChooser(SaveDialogChooser chooser) { installedChooser() = std::move(chooser); }
void ClearSaveDialogChooser() { installedChooser() = nullptr; }

QString WithDefaultSuffix(const QString& path, const QString& suffix)
{
    // Any dot in the file name counts as an extension: with "csv", "Sim3" becomes "Sim3.csv",
    // while "Sim3.txt" and "my.data" stay as they are; a dot in a folder name does not count.
    if (suffix.isEmpty() || QFileInfo(path).fileName().contains(u'.')) {
        return path;
    }
    return path + u'.' + suffix;
}

QString ChooseSaveFile(const SaveDialogRequest& request)
{
    SaveDialogRequest next = request;
    for (;;) {
        const QString chosen = Browse(next);
        if (chosen.isEmpty()) {
            return {};
        }
        const QString path = WithDefaultSuffix(chosen, request.defaultSuffix);
        const QFileInfo file(path);
        if (!file.exists() || ReplaceConfirmed(file, request.title)) {
            return path;
        }
        // The browser comes back in the chosen folder, proposing the suffixed name, so "Sim3"
        // refused returns as "Sim3.csv".
        next.directory = file.absolutePath();
        next.proposedName = file.fileName();
    }
}

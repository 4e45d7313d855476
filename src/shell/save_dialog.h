// The Save dialog of the results file. It adds the default extension to a
// name typed without one and asks before an existing file is replaced, both
// before it returns. Tests install a chooser in place of the file browser so
// that no test ever blocks.
#pragma once

#include <QString>
#include <functional>

class QFileDialog;

struct SaveDialogRequest {
    QString title;
    QString filter;         // one file type, as "CSV (*.csv)"
    QString defaultSuffix;  // without the dot
    QString directory;
    QString proposedName;   // file name only
};

// Returns the chosen full path, or an empty text when the user cancels.
using SaveDialogChooser = std::function<QString(const SaveDialogRequest&)>;

// Lets the user choose; empty for Cancel. Answering Cancel to the replace
// question brings the browser back with the chosen name.
QString ChooseSaveFile(const SaveDialogRequest& request);

// While a chooser is installed it stands in for the file browser; the
// extension and the replace question still apply.
void SetSaveDialogChooser(SaveDialogChooser chooser);
void ClearSaveDialogChooser();

// Sets up the file browser for the request (a save, one file type, the
// proposed name selected); it leaves the replace question to ChooseSaveFile.
void ConfigureSaveDialog(QFileDialog& dialog, const SaveDialogRequest& request);

// The path with ".suffix" added when its file name has no extension at all.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

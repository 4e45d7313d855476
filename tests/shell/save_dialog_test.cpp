// The Save dialog's set-up and the extension rule it applies.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/save_dialog.h"

namespace {

TEST(ConfigureSaveDialog, TheFileBrowserGetsTheRequest)
{
    QTemporaryDir folder;
    QFileDialog dialog;
    // Qt's own dialog is used instead of the platform's, so every setting can be read back from
    // the object.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The request's fields in order are title, filter, default suffix, starting folder and
    // proposed name; the checks below expect the proposed name to come back selected inside that
    // folder.
    ConfigureSaveDialog(dialog, SaveDialogRequest{"Save Simulation Data", "CSV (*.csv)", "csv",
                                                  folder.path(), "Sim3.csv"});
    EXPECT_EQ(dialog.windowTitle(), "Save Simulation Data");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"CSV (*.csv)"});
    EXPECT_EQ(dialog.selectedNameFilter(), "CSV (*.csv)");
    EXPECT_EQ(dialog.defaultSuffix(), "csv");
    EXPECT_EQ(dialog.directory(), QDir(folder.path()));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.filePath("Sim3.csv")});
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite)) << "our own question asks";
}

TEST(WithDefaultSuffix, AddsTheExtensionOnlyToANameWithoutOne)
{
    // A dot only in a folder name, as in v1.2, counts as no extension, and any other extension
    // such as .txt is kept, not replaced with csv.
    const std::pair<QString, QString> cases[] = {
        {"/tmp/run", "/tmp/run.csv"},
        {"/tmp/run.csv", "/tmp/run.csv"},
        {"/tmp/run.txt", "/tmp/run.txt"},
        {"/tmp/v1.2/run", "/tmp/v1.2/run.csv"},
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(WithDefaultSuffix(typed, "csv"), expected) << typed.toStdString();
    }
}

}  // namespace

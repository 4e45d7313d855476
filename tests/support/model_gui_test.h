// A window test that starts from a clean model state and leaves one behind.
// The results file's Save dialog fails the test unless the test installs a
// chooser of its own (SetSaveDialogChooser).
#pragma once

#include "model/model.h"
#include "shell/save_dialog.h"
#include "support/gui_test.h"

class ModelGuiTest : public GuiTest {
protected:
    void SetUp() override
    {
        Model() = ModelState{};
        GuiTest::SetUp();
        SetSaveDialogChooser([](const SaveDialogRequest& request) {
            ADD_FAILURE() << "unexpected save dialog \"" << request.title.toStdString() << "\"";
            return QString();
        });
    }

    void TearDown() override
    {
        ClearSaveDialogChooser();
        GuiTest::TearDown();
        Model() = ModelState{};
    }
};

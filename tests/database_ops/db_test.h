// The database dialogs' fixture: the chemical window on a small table, and
// helpers that answer the modal dialogs as the user would.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "chemical_input/chem_window_test.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDatabaseOp.h"
#include "platform/widgets/colours.h"

class DbTest : public ChemWindowTest {
protected:
    // Runs `inside` in the message dialog that `press` opens; `thenConfirm`
    // runs in the confirmation dialog that the message dialog may open.
    void InMessageDialog(QPushButton* press, std::function<void(frmDBMessage&)> inside,
                         std::function<void(frmDatabaseOp&)> thenConfirm = nullptr)
    {
        WhenModalOpens([inside, thenConfirm] {
            if (thenConfirm) {
                WhenModalOpens([thenConfirm] { thenConfirm(Form<frmDatabaseOp>()); });
            }
            inside(Form<frmDBMessage>());
        });
        press->click();
    }

    void InConfirmation(QPushButton* press, std::function<void(frmDatabaseOp&)> inside)
    {
        WhenModalOpens([inside] { inside(Form<frmDatabaseOp>()); });
        press->click();
    }

    static bool StripGrey(const QLabel* strip) { return BackColour(strip) == TitleGreyColour; }
};

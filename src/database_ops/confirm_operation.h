// OK of a confirmation dialog, the same for chemicals and environments: the
// write the pending mode asks for, the reload of the input window when it
// succeeded (or there was nothing to write), then the protocol ends. A
// dialog that no input window opened has no table to write to.
#pragma once

#include <string>

#include "database_ops/db_protocol.h"
#include "database_ops/input_link.h"
#include "model/model.h"
#include "platform/widgets/hourglass.h"

template <typename Dialog>
void ConfirmPendingOperation(Dialog& dialog, void (Dialog::*reload)())
{
    {
        HourglassGuard hourglass;
        const std::string& mode = Model().DbOpMode;
        bool (Dialog::*write)() = nullptr;
        if (mode == DbOp::AddRenamed || mode == DbOp::Add) {
            write = &Dialog::AddRecord;
        } else if (mode == DbOp::Change) {
            write = &Dialog::ChangeRecord;
        } else if (mode == DbOp::DeleteFromDatabase) {
            write = &Dialog::DeleteRecord;
        }
        // The hourglass stays while the write waits for another program's
        // lock; its messages are shown under the ordinary pointer.
        const bool done = write == nullptr || (dialog.inputWindow().cursor != nullptr && (dialog.*write)());
        if (done) {
            (dialog.*reload)();
        }
    }
    RestoreInputTitleStrip(dialog.inputWindow());
    dialog.UnloadLater();
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();
}

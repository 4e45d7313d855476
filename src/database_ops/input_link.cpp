/*
 * Turns the pending database mode into what OK did, decides whether the input window shows a
 * record by name again, and gives the window's title strip its colour back.
 */
#include "database_ops/input_link.h"

#include "database_ops/db_protocol.h"
#include "platform/widgets/title_strip.h"

// Every mode not matched here, an empty one included, counts as a removal from the simulation
// only.
DbOpDone DoneByMode(std::string_view mode)
{
    if (mode == DbOp::Add) {
        return DbOpDone::Added;
    }
    if (mode == DbOp::AddRenamed) {
        return DbOpDone::Renamed;
    }
    if (mode == DbOp::Change) {
        return DbOpDone::Changed;
    }
    if (mode == DbOp::DeleteFromDatabase) {
        return DbOpDone::DeletedFromDatabase;
    }
    return DbOpDone::DeletedFromSimulation;
}

bool DbOpOutcome::showsName() const
{
    return done == DbOpDone::Added || done == DbOpDone::Renamed || done == DbOpDone::Changed;
}

void RestoreInputTitleStrip(const InputWindowLink& window)
{
    // A title strip already destroyed leaves the QPointer null, and then nothing is restored.
    if (window.titleStrip) {
        RestoreTitleStrip(window.titleStrip);
    }
}

// What the database dialogs hold of the input window that opened them, and
// what they hand back to it: the dialogs never include the window itself.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>
#include <string_view>

class DataControl;

// What OK did, once it succeeded or had nothing to write.
enum class DbOpDone { Added, Renamed, Changed, DeletedFromDatabase, DeletedFromSimulation };

// The pending DbOpMode as what OK does: any mode that writes nothing removes
// the record from the simulation only.
DbOpDone DoneByMode(std::string_view mode);

struct DbOpOutcome {
    DbOpDone done = DbOpDone::DeletedFromSimulation;
    // The name the dialog showed: after an addition or a change, the record
    // the window shows again.
    QString name;

    // Whether the window shows the record of that name again rather than
    // the first record of the table.
    bool showsName() const;
};

struct InputWindowLink {
    // The window's cursor on its table.
    DataControl* cursor = nullptr;
    // The window's title strip, grey while the dialogs are up.
    QPointer<QLabel> titleStrip;
    // Opens the confirmation dialog with the window's record (the message
    // dialog goes on to it).
    std::function<void()> openConfirmation;
    // Refills the window from the table once OK has done its work.
    std::function<void(const DbOpOutcome&)> reload;
};

// Gives the input window's title strip its colour back.
void RestoreInputTitleStrip(const InputWindowLink& window);

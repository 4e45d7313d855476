// The database dialogs that Save and Delete open: the window hands them the
// environment its boxes hold and its cursor, and reloads itself from what
// they did. The title strip stays grey until the dialog that ends the
// operation gives it its colour back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDbOpEnv.h"
#include "database_ops/input_link.h"
#include "frmEnvProp.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "platform/widgets/title_strip.h"

// Each value box gives its leading number, and a box with no leading number gives 0, so an empty
// box goes to the dialogs as 0 rather than as a missing value; the name is taken as typed,
// untrimmed.
EnvironmentValues frmEnvProp::BoxesRecord() const
{
    EnvironmentValues record;
    record.name = EnvName();
    const auto boxes = ValueBoxes();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        record.values[i] = LeadingNumber(boxes[i]->text().toStdString()).value_or(0.0);
    }
    return record;
}

// The dialogs get this window's cursor and title strip, and two callbacks that reach back into
// this window: one opens the confirmation dialog, one reloads the window after the operation. The
// callbacks hold `this`, so they rely on the window staying loaded while a dialog is open.
InputWindowLink frmEnvProp::DatabaseDialogLink()
{
    InputWindowLink link;
    link.cursor = dbL3.get();
    link.titleStrip = lblTitle;
    link.openConfirmation = [this] { OpenDbOpEnv(); };
    link.reload = [this](const DbOpOutcome& outcome) { ReloadAfterDatabaseOp(outcome); };
    return link;
}

void frmEnvProp::OpenDbMessage()
{
    GreyTitleStrip(lblTitle);
    // The message dialog is handed only the caption and the link; it reaches the confirmation
    // dialog through the link's `openConfirmation`.
    frmDBMessage& dialog = Form<frmDBMessage>();
    dialog.lblPropType->setText(QStringLiteral("Environment"));
    dialog.SetInputWindow(DatabaseDialogLink());
    dialog.ShowModal();
}

void frmEnvProp::OpenDbOpEnv()
{
    GreyTitleStrip(lblTitle);
    frmDbOpEnv& dialog = Form<frmDbOpEnv>();
    // The dialog is shown only when it accepts the record and the link.
    if (dialog.SetRecord(BoxesRecord(), DatabaseDialogLink())) {
        dialog.ShowModal();
    }
}

void frmEnvProp::ReloadAfterDatabaseOp(const DbOpOutcome& outcome)
{
    DataControl& cursor = *dbL3;
    // The list and the typed text are emptied first, so a fill that fails leaves no names from
    // before the operation.
    cboEnvName->clear();
    cboEnvName->setEditText(QString());
    const QString shown = outcome.showsName() ? outcome.name : QString();
    // Kept so that a later search that succeeds lists the names again.
    namesUnread_ = !FillNameList();
    if (namesUnread_) {
        ShowNameNotLoaded(shown, cursor.LastError(), NamesListed::None, WhatWasDone(EnvironmentRecordKind, outcome));
        return;
    }
    // When the outcome names no record, the cursor stays on the first record and that record is
    // shown.
    cursor.MoveFirst();
    if (outcome.showsName() && !cursor.FindName(outcome.name, DataControl::NameMatch::Exact)) {
        ShowNameNotLoaded(shown, NoRecordNamed(EnvironmentRecordKind, shown), NamesListed::AsReadNow,
                          WhatWasDone(EnvironmentRecordKind, outcome));
        return;
    }
    if (cursor.HasCurrentRecord() && !ReadEnvironmentRecord(cursor)) {
        // The reason is taken before `Field(0)` is called, so it is the error of the failed read.
        const QString reason = cursor.LastError();
        ShowNameNotLoaded(cursor.Field(0).toString(), reason, NamesListed::AsReadNow,
                          WhatWasDone(EnvironmentRecordKind, outcome));
        return;
    }
    // With no record at all, the area cells still follow the boxes as they stand.
    if (!ShowRecordUnderCursor()) {
        AreasFromBoxes();
    }
}

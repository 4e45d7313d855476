// Save and Delete: which database dialog the environment goes to.
#include <QComboBox>

#include "frmEnvProp.h"
#include "model/model.h"
#include "platform/widgets/title_strip.h"

void frmEnvProp::cmdSave_Click()
{
    ModelState& m = Model();
    // The checks run under the default pointer: their messages ask the user
    // to act. The search shows the hourglass of its own.
    m.InputError = 0;
    if (EnvName().trimmed().isEmpty()) {
        RefuseEmptyName();
        return;
    }
    // The depths are compared and stored as the boxes show them, as OK takes
    // them: a stored record without water may keep its water and sediment
    // depths. Only leaving an area box sets them to 0.
    if (!RunPageChecks()) {
        return;
    }
    AreasFromBoxes();
    m.DbOpMode.clear();
    m.RecordKind = "Environment";
    if (!Search_DB()) {
        return;
    }
    if (m.RecordFound != -1) {
        m.DbOpMode = "ADD";
        OpenDbOpEnv();
    } else if (CompareFields()) {
        if (m.FieldsMatch == -1) {
            CheckMessage(m.Messages.MsgEnvExists, m.Messages.TitleCannotSaveEnvironment);
            m.DbOpMode.clear();
        } else {
            m.DbOpMode = "SAVE";
            OpenDbMessage();
        }
    }
    SetSaveDeleteEnabled();
}

void frmEnvProp::cmdDBDel_Click()
{
    ModelState& m = Model();
    m.DbOpMode.clear();
    m.RecordKind = "Environment";
    if (!Search_DB()) {
        return;
    }
    if (m.RecordFound != -1) {
        m.DbOpMode = "DELETE_SIM";
    } else if (!CompareFields()) {
        return;
    } else if (m.FieldsMatch == -1) {
        m.DbOpMode = "DELETE_DB";
    } else {
        m.DbOpMode = "DELETE";
        OpenDbMessage();
        SetSaveDeleteEnabled();
        return;
    }
    OpenDbOpEnv();
    SetSaveDeleteEnabled();
}

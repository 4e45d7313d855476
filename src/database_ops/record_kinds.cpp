#include "database_ops/record_kinds.h"

#include "records/chem_fields.h"
#include "chemical_input/frmChemProp.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "records/environment_record.h"
#include "environment_input/frmEnvProp.h"
#include "platform/data_control.h"
#include "platform/title_strip.h"

// ---- Chemicals: frmChemProp and frmDatabaseOp ----

namespace {
bool IsChemical(std::string_view kind) { return kind == ChemicalRecordKind; }
bool IsEnvironment(std::string_view kind) { return kind == EnvironmentRecordKind; }
}  // namespace

DataControl* RecordKindCursor(std::string_view kind)
{
    if (IsChemical(kind)) {
        return Form<frmChemProp>().dbL3.get();
    }
    if (IsEnvironment(kind)) {
        return Form<frmEnvProp>().dbL3.get();
    }
    return nullptr;
}

QString RecordKindTable(std::string_view kind)
{
    if (IsChemical(kind)) {
        return QString::fromLatin1(ChemicalsTable);
    }
    if (IsEnvironment(kind)) {
        return QString::fromLatin1(EnvironmentTable);
    }
    return {};
}

void RestoreInputTitleStrip(std::string_view kind)
{
    if (IsChemical(kind)) {
        if (IsLoaded<frmChemProp>()) {
            RestoreTitleStrip(Form<frmChemProp>().lblTitle);
        }
    } else {
        // Any other kind: the environment window's strip.
        if (IsLoaded<frmEnvProp>()) {
            RestoreTitleStrip(Form<frmEnvProp>().lblTitle);
        }
    }
}

void ShowConfirmationDialog(std::string_view kind)
{
    if (IsChemical(kind)) {
        Form<frmDatabaseOp>().ShowModal();
    } else if (IsEnvironment(kind)) {
        Form<frmDbOpEnv>().ShowModal();
    }
}

/*
 * Maps a record kind string to its table name. Any kind other than the chemical or environment
 * kind gives an empty QString.
 */
#include "database_ops/record_kinds.h"

#include "database_ops/db_protocol.h"
#include "records/chem_fields.h"
#include "records/environment_record.h"

namespace {
bool IsChemical(std::string_view kind) { return kind == ChemicalRecordKind; }
bool IsEnvironment(std::string_view kind) { return kind == EnvironmentRecordKind; }
}  // namespace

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

/*
 * Names the fields of an environment record, tells the reference environments apart by name, and
 * reads a record's numbers from a cursor. EnvironmentFieldNames fixes the order of
 * EnvironmentValues::values: slot i holds the field at index i of that list. ReadEnvironmentRecord
 * fills each slot it can, and complete() says whether every slot got a number.
 */
#include "records/environment_record.h"

#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "platform/database/record_names.h"

const std::array<const char*, EnvironmentValueCount>& EnvironmentFieldNames()
{
    // This order is the order of the values array; inserting a name here shifts every later slot.
    static const std::array<const char*, EnvironmentValueCount> names = {
        "EnvTemp",          "Area_Air",          "Area_Wat",          "Area_Veg",
        "Depth_Air",        "Depth_Wat",         "Depth_Soil",        "Depth_Sed",
        "Velocity_Air",     "Velocity_Water",    "VolFract_A_aer",    "VolFract_W_susSed",
        "VolFract_W_fish",  "VolFract_Soi_air",  "VolFract_Soi_wat",  "VolFract_Soi_solid",
        "VolFract_Sed_wat", "VolFract_Sed_solid", "Density_A_aer",    "Density_W_susSed",
        "Density_W_Fish",   "Density_Soi_solid", "Density_Sed_solid", "Density_Veg",
        "OrgCarb_Soil",     "OrgCarb_Sed",       "OrgCarb_SusSed",    "FishLipid",
        "VegLipid",         "VegBiomass",        "LeafAreaIndex",     "TransVel_1",
        "TransVel_2",       "TransVel_3",        "TransVel_4",        "TransVel_5",
        "TransVel_6",       "TransVel_7",        "TransVel_8",        "TransVel_9",
        "TransVel_10",      "TransVel_11",       "TransVel_12",       "TransVel_13",
        "Scavenging",       "VegRain"};
    return names;
}

QStringList EnvironmentRecordFields()
{
    // The name field heads the list, ahead of every value field in array order.
    QStringList names = {QString::fromLatin1(EnvironmentNameField)};
    for (const char* name : EnvironmentFieldNames()) {
        names.append(QString::fromLatin1(name));
    }
    return names;
}

const std::array<QString, 3>& ReferenceEnvironmentNames()
{
    static const std::array<QString, 3> names = {QStringLiteral("ZRV - standard environment"),
                                                 QStringLiteral("ZRV environment with vegetation added"),
                                                 QStringLiteral("Ostrel Environment")};
    return names;
}

bool IsExactReferenceName(const QString& name)
{
    // Exact, case-sensitive comparison: a name that differs only in case or surrounding blanks is
    // not exact.
    for (const QString& reference : ReferenceEnvironmentNames()) {
        if (name == reference) {
            return true;
        }
    }
    return false;
}

bool IsReferenceName(const QString& name)
{
    // Looser than IsExactReferenceName because it compares through SameTrimmedNameIgnoringCase, so
    // a name can count as a reference name without being an exact one.
    for (const QString& reference : ReferenceEnvironmentNames()) {
        if (SameTrimmedNameIgnoringCase(name, reference)) {
            return true;
        }
    }
    return false;
}

bool EnvironmentValues::complete() const
{
    // A slot left empty, whether by a missing column or a value that gave no number, makes the
    // record incomplete.
    for (const auto& value : values) {
        if (!value) {
            return false;
        }
    }
    return true;
}

namespace {
std::optional<double> NumberOf(const QVariant& stored)
{
    // A null or invalid value gives no number.
    if (!stored.isValid() || stored.isNull()) {
        return std::nullopt;
    }
    // Text must pass IsNumericText before its leading number is taken; values of other types go
    // through QVariant's own conversion to double.
    if (stored.typeId() == QMetaType::QString) {
        const std::string text = stored.toString().toStdString();
        if (!IsNumericText(text)) {
            return std::nullopt;
        }
        return LeadingNumber(text);
    }
    bool ok = false;
    // A value that does not convert to double gives no number rather than 0.
    const double number = stored.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}
}  // namespace

std::optional<EnvironmentValues> ReadEnvironmentRecord(const DataControl& cursor)
{
    // No current record, a table with no columns, or a failed read gives no record at all.
    if (!cursor.HasCurrentRecord() || cursor.FieldCount() == 0 || !cursor.ReadRecord()) {
        return std::nullopt;
    }
    EnvironmentValues record;
    const QVariant name = cursor.Field(0);
    // An invalid name value becomes an empty name.
    record.name = name.isValid() ? name.toString() : QString();
    const auto& fields = EnvironmentFieldNames();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        // A column the table lacks leaves its slot empty, and complete() then reports false.
        if (cursor.HasField(QString::fromLatin1(fields[i]))) {
            record.values[i] = NumberOf(cursor.Field(QString::fromLatin1(fields[i])));
        }
    }
    return record;
}

bool BindEnvironmentTable(DataControl& cursor)
{
    // The database path is read from the model on each call, and Refresh's result tells whether
    // the table could be read.
    cursor.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    cursor.SetRecordSource(QString::fromLatin1(EnvironmentTable));
    return cursor.Refresh();
}

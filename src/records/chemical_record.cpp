/*
 * Works out which fields a chemical of each type has, reads such a record from a cursor, and
 * builds the name–value pairs a write stores. ChemicalFieldsOfType drives all of this:
 * ReadChemicalRecord reads the type first and then the fields listed for it, and
 * StoredChemicalFields turns each field's text into a number.
 */
#include "records/chemical_record.h"

#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "records/chem_fields.h"
#include "records/field_text.h"

namespace {
// Text that begins with no number is stored as 0.
QVariant Number(const QString& text)
{
    // Stored as the number the box shows, so that it compares equal to it.
    return LeadingNumber(text.toStdString()).value_or(0);
}
}  // namespace

bool IsKnownChemicalType(const QString& type)
{
    return type == QStringLiteral("1") || type == QStringLiteral("2") || type == QStringLiteral("3");
}

QString UnknownChemicalTypeSentence(const QString& subject, const QString& type)
{
    const QString what = type.isEmpty() ? QStringLiteral("holds no type") : QStringLiteral("is of type \"%1\"").arg(type);
    return subject + QLatin1Char(' ') + what + QStringLiteral(", and this program knows only types 1, 2 and 3.");
}

QString ChemicalRecord::text(const char* field) const
{
    // Compares the names' characters, not their pointers, so two distinct strings with equal names
    // match; the first match wins.
    for (const auto& [name, value] : fields) {
        if (QLatin1String(name) == QLatin1String(field)) {
            return value;
        }
    }
    return {};
}

std::vector<const char*> ChemicalFieldsOfType(const QString& type)
{
    // Every type starts with these two, known or not.
    std::vector<const char*> names = {ChemField::MolarMass, ChemField::DataTemp};
    if (!IsKnownChemicalType(type)) {
        return names;
    }
    // Type 1 gets four data, two enthalpies, five half-lives and five energies: 18 names in all.
    if (type == QStringLiteral("1")) {
        names.insert(names.end(), ChemField::Type1Data.begin(), ChemField::Type1Data.end());
        names.insert(names.end(), ChemField::Enthalpies.begin(), ChemField::Enthalpies.end());
        names.insert(names.end(), ChemField::HalfLives.begin(), ChemField::HalfLives.end());
        names.insert(names.end(), ChemField::Energies.begin(), ChemField::Energies.end());
        return names;
    }
    // Types 2 and 3 get seven partition data and five half-lives but no energies: 14 names in all.
    const auto& data = type == QStringLiteral("2") ? ChemField::Type2Data : ChemField::Type3Data;
    names.insert(names.end(), data.begin(), data.end());
    names.insert(names.end(), ChemField::HalfLives.begin(), ChemField::HalfLives.end());
    return names;
}

QStringList ChemicalRecordFields(const QString& type)
{
    QStringList names = {QString::fromLatin1(ChemField::Name), QString::fromLatin1(ChemField::Type)};
    for (const char* name : ChemicalFieldsOfType(type)) {
        names.append(QString::fromLatin1(name));
    }
    return names;
}

std::vector<std::pair<QString, QVariant>> StoredChemicalFields(const ChemicalRecord& record)
{
    std::vector<std::pair<QString, QVariant>> fields;
    auto add = [&fields](const char* name, QVariant value) { fields.emplace_back(QString::fromLatin1(name), value); };
    add(ChemField::Name, record.name);
    add(ChemField::Type, record.type);
    // An unknown type stores name and type only, although ChemicalFieldsOfType would still list
    // molar mass and data temperature for it.
    if (!IsKnownChemicalType(record.type)) {
        return fields;
    }
    for (const char* name : ChemicalFieldsOfType(record.type)) {
        // A field the record lacks gives empty text here.
        add(name, Number(record.text(name)));
    }
    return fields;
}

std::optional<ChemicalRecord> ReadChemicalRecord(const DataControl& cursor)
{
    // Without its type no field of a chemical can be read for what it is.
    if (!cursor.HasCurrentRecord() || !cursor.ReadRecord() ||
        !cursor.HasFields({QString::fromLatin1(ChemField::Type)})) {
        return std::nullopt;
    }
    const auto text = [&cursor](const char* field) { return FieldText(cursor.Field(QString::fromLatin1(field))); };
    ChemicalRecord record;
    // The name is the cursor's first column, taken by position rather than by the ChemName field.
    record.name = FieldText(cursor.Field(0));
    record.type = text(ChemField::Type);
    // The list follows the type just read, so a row of unknown type yields molar mass and data
    // temperature only.
    for (const char* field : ChemicalFieldsOfType(record.type)) {
        record.fields.emplace_back(field, text(field));
    }
    return record;
}

bool BindChemicalTable(DataControl& cursor)
{
    // The database path is read from the model on each call, so binding again picks up a changed
    // path.
    cursor.SetDatabaseName(QString::fromStdString(Model().DatabasePath));
    cursor.SetRecordSource(QString::fromLatin1(ChemicalsTable));
    return cursor.Refresh();
}

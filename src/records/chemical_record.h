// A chemical as the chemical window's boxes hold it, the way the window hands
// it to the database dialogs, and the fields a write stores of it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class DataControl;

struct ChemicalRecord {
    QString name;
    // "1", "2" or "3"; any other caption has no data of a type.
    QString type;
    // Molar mass, data temperature, then the data, half-lives and (type 1)
    // energies of the type, in the order of the boxes, each as typed.
    std::vector<std::pair<const char*, QString>> fields;

    // The text of a field; empty when the record has no such field.
    QString text(const char* field) const;
};

// True for "1", "2" and "3", the types of chemical this program knows.
bool IsKnownChemicalType(const QString& type);

// What is said of a chemical whose type is not one of those: subject, then
// "is of type "4"" (or "holds no type"), ", and this program knows only
// types 1, 2 and 3."
QString UnknownChemicalTypeSentence(const QString& subject, const QString& type);

// The fields that follow name and type in a record of the type, in the order
// of the boxes: molar mass and data temperature for any type.
std::vector<const char*> ChemicalFieldsOfType(const QString& type);

// Every field a chemical of the type is compared and stored by: name, type
// and the fields of the type. A table must have them all to hold it.
QStringList ChemicalRecordFields(const QString& type);

// Name and type as text, every number as the value its text begins with (0
// when none): ChemName, Type, MW, PropertyTemp and the fields of the type
// only. A type that is no type stores its name and type alone.
std::vector<std::pair<QString, QVariant>> StoredChemicalFields(const ChemicalRecord& record);

// The record under the cursor as stored: name, type and the fields of its
// type, each in its default text form (empty when it holds no value). Empty
// when there is no current record, it cannot be read, or the table has no
// type field (the cursor's LastError says why).
std::optional<ChemicalRecord> ReadChemicalRecord(const DataControl& cursor);

// Binds the cursor to the chemical table of the program's database and reads
// it (Refresh).
bool BindChemicalTable(DataControl& cursor);

// The environment record: its 46 value fields in table order, the three
// reference environments, and reading one record whole from the table.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

class DataControl;

inline constexpr int EnvironmentValueCount = 46;

// Field names of the 46 values, in the order the table and the dialogs use
// (the name, field 0, is not among them).
const std::array<const char*, EnvironmentValueCount>& EnvironmentFieldNames();

inline constexpr const char* EnvironmentTable = "Environment";
inline constexpr const char* EnvironmentNameField = "EnvName";

// Every field an environment is compared and stored by: the name and the 46
// values. A table must have them all to hold it.
QStringList EnvironmentRecordFields();

// The three environments that ship with the program and may not be changed.
const std::array<QString, 3>& ReferenceEnvironmentNames();
// Spelt exactly as shipped.
bool IsExactReferenceName(const QString& name);
// Equal to a shipped name once letter case and surrounding blanks are
// ignored: "  ostrel environment" must not overwrite the shipped record.
bool IsReferenceName(const QString& name);

// One record as read from the table. A value that is missing, or that holds
// no number, is empty.
struct EnvironmentValues {
    QString name;
    std::array<std::optional<double>, EnvironmentValueCount> values{};
    bool complete() const;
};

// Reads the record under the cursor. Empty when there is no current record,
// or it cannot be read (the cursor's LastError says why).
std::optional<EnvironmentValues> ReadEnvironmentRecord(const DataControl& cursor);

// Binds the cursor to the environment table of the program's database.
bool BindEnvironmentTable(DataControl& cursor);

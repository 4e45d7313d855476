// A stored field as the windows and the database dialogs show and read it.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The default number-to-text form of a number, a text as stored, and an
// empty text for a field that holds no value.
QString FieldText(const QVariant& value);
// The field as a number (a text is read by its leading number); empty when
// the field holds no value.
std::optional<double> FieldNumber(const QVariant& value);
// True when the field holds a number, or a text that reads as one whole.
bool IsReadableNumber(const QVariant& value);

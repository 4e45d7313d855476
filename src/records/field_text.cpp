/*
 * Turns a stored field into the text shown or the number read. An invalid or null value gives an
 * empty text or no number, a string is taken as stored, and any other value is tried as a double
 * first.
 */
#include "records/field_text.h"

#include "numtext/number_text.h"

QString FieldText(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::QString) {
        return value.toString();
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? QString::fromStdString(DefaultText(number)) : value.toString();
}

std::optional<double> FieldNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::QString) {
        return LeadingNumber(value.toString().toStdString());
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    return number;
}

bool IsReadableNumber(const QVariant& value)
{
    // A string must read as a number as a whole, so a text with trailing characters fails here
    // even though FieldNumber still takes its leading number.
    if (value.isValid() && !value.isNull() && value.typeId() == QMetaType::QString) {
        return IsNumericText(value.toString().toStdString());
    }
    return FieldNumber(value).has_value();
}

// A stored field as the windows show it (text) and compare it (number).
#include <gtest/gtest.h>

#include <optional>

#include "records/field_text.h"

namespace {

TEST(FieldText, TextAsStoredNumbersInTheDefaultFormNothingAsEmpty)
{
    const struct {
        const char* what;
        QVariant stored;
        QString shown;
    } cases[] = {
        {"no value", QVariant(), QString()},
        {"a null number", QVariant(QMetaType(QMetaType::Double)), QString()},
        {"a text keeps its spelling", QVariant(QStringLiteral("1.50")), QStringLiteral("1.50")},
        {"a whole number", QVariant(25.0), QStringLiteral("25")},
        {"a fraction", QVariant(78.11), QStringLiteral("78.11")},
        // Up to 15 significant digits, no exponent below them.
        {"the negligible half-life", QVariant(1e11), QStringLiteral("100000000000")},
        {"a half", QVariant(0.5), QStringLiteral("0.5")},
        {"an integer", QVariant(qlonglong(3)), QStringLiteral("3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FieldText(c.stored), c.shown);
    }
}

TEST(FieldNumber, TheNumberATextBeginsWithAndNothingForNoValue)
{
    const struct {
        const char* what;
        QVariant stored;
        std::optional<double> number;
    } cases[] = {
        {"no value", QVariant(), std::nullopt},
        {"a null number", QVariant(QMetaType(QMetaType::Double)), std::nullopt},
        {"a number", QVariant(1e11), 1e11},
        {"a number as text", QVariant(QStringLiteral("78.11")), 78.11},
        {"a text that begins with a number", QVariant(QStringLiteral("12 L/kg")), 12.0},
        // Read as a box is read: a text that holds no number is 0, a value.
        {"a text without a number", QVariant(QStringLiteral("none")), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FieldNumber(c.stored), c.number);
    }
}

}  // namespace

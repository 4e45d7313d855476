// The value of a typed text by a reading other than the program's own, for
// the expected side of a comparison.
#pragma once

#include <QString>
#include <gtest/gtest.h>

inline double Typed(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

inline double Typed(const char* text) { return Typed(QString::fromLatin1(text)); }

// Lines broken only at blanks: never inside a number or a unit.
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "platform/blank_wrap.h"
#include "platform/form_font.h"

namespace {

TEST(WrapAtBlanks, BreaksOnlyAtBlanksAndKeepsLineFeedsAndLeadingBlanks)
{
    const QFontMetricsF metrics(FormFont(8.25));
    // Each width lets the text run on to just before its last character.
    auto upTo = [&](const char* start) { return metrics.horizontalAdvance(QString::fromUtf8(start)); };
    const struct {
        const char* text;
        qreal width;
        QStringList lines;
    } cases[] = {
        {"Aquiv. = 8.89E+15 \u00B5mol/m\u00B3", upTo("Aquiv. = 8.89E+15 \u00B5mol/m"),
         {"Aquiv. = 8.89E+15", "\u00B5mol/m\u00B3"}},
        {"-8.89E+15 kg", upTo("-8.89E+1"), {"-8.89E+15", "kg"}},
        {"   Total Mass = 88889 kg", upTo("   Total Mass = 88889 kg"), {"   Total Mass = 88889 kg"}},
        {"8.89E+15 kg\n\n   (25.0 %)", 1000, {"8.89E+15 kg", "", "   (25.0 %)"}},
        {"Conc  =  2.5  ng/L", upTo("Conc  =  2.5"), {"Conc  =  2.5", "ng/L"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrapAtBlanks(QString::fromUtf8(c.text), metrics, c.width).join(QLatin1Char('|')).toStdString(),
                  c.lines.join(QLatin1Char('|')).toStdString());
    }
}

}  // namespace

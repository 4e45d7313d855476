// Lines broken only at blanks: never inside a number or a unit.
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "platform/text/fit_lines.h"
#include "platform/text/form_font.h"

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

// Every character shown: at blanks where a line can break there, and a word
// wider than a line broken between letters, never between a letter and the
// vowel sign written after it.
TEST(WrapWithin, BreaksAWordWiderThanALineBetweenItsLetters)
{
    const QFontMetricsF metrics(FormFont(8.25));
    const QString word = QStringLiteral("HEXABROMODIBENZODIOXIN");
    QString syllables;
    while (syllables.size() < 60) syllables += QStringLiteral("\u0915\u093F");  // the syllable "ki"
    const struct {
        QString text;
        qreal width;
        QStringList whole;  // the lines before and after the broken word
        QString broken;
    } cases[] = {
        {QStringLiteral("alpha ") + word + QStringLiteral(" gamma"), metrics.horizontalAdvance(QStringLiteral("alpha beta")),
         {QStringLiteral("alpha"), QStringLiteral("gamma")}, word},
        // As wide as two syllables and a half: the half goes to the next line.
        {syllables, metrics.horizontalAdvance(syllables.left(5)), {}, syllables},
    };
    for (const auto& c : cases) {
        const QStringList lines = WrapWithin(c.text, metrics, c.width);
        ASSERT_GE(lines.size(), c.whole.size() + 2) << c.text.toStdString();
        const QStringList middle = lines.mid(c.whole.isEmpty() ? 0 : 1, lines.size() - c.whole.size());
        EXPECT_EQ(middle.join(QString()).toStdString(), c.broken.toStdString());
        if (!c.whole.isEmpty()) {
            EXPECT_EQ(lines.front().toStdString(), c.whole.front().toStdString());
            EXPECT_EQ(lines.back().toStdString(), c.whole.back().toStdString());
        }
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), c.width) << line.toStdString();
            EXPECT_NE(line.front(), QChar(0x093F)) << "a vowel sign parted from its letter";
        }
    }
}

// Text given fewer lines than it needs, or a word wider than its line: the
// lines it is given, the last a start of what is left and "…" within the
// width, so that nothing is cut unseen.
TEST(FitAtBlanks, ShortensWhatItsLinesCannotHoldWithAnEllipsis)
{
    const QFontMetricsF metrics(FormFont(8.25));
    const QString ellipsis(QChar(0x2026));
    auto upTo = [&](const char* start) { return metrics.horizontalAdvance(QString::fromUtf8(start)); };
    const struct {
        const char* text;
        qreal width;
        int maxLines;
        QStringList whole;  // the lines shown whole
        const char* rest;   // what the shortened last line starts; null: nothing shortened
    } cases[] = {
        {"alpha beta gamma", upTo("alpha beta"), 2, {"alpha beta", "gamma"}, nullptr},
        {"alpha beta gamma", upTo("alpha beta"), 0, {"alpha beta", "gamma"}, nullptr},
        {"alpha beta gamma delta epsilon", upTo("alpha beta"), 2, {"alpha beta"}, "gamma delta epsilon"},
        {"alpha beta gamma delta epsilon", upTo("alpha beta"), 1, {}, "alpha beta gamma delta epsilon"},
        // A word wider than its line cannot be wrapped: it and what follows.
        {"alpha HEXABROMODIBENZODIOXIN gamma", upTo("alpha beta"), 0, {"alpha"}, "HEXABROMODIBENZODIOXIN gamma"},
        {"HEXABROMODIBENZODIOXIN", upTo("alpha beta"), 3, {}, "HEXABROMODIBENZODIOXIN"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const FittedLines fitted = FitAtBlanks(text, metrics, c.width, c.maxLines);
        EXPECT_EQ(fitted.shortened, c.rest != nullptr) << c.text;
        const QStringList whole = fitted.lines.mid(0, c.whole.size());
        EXPECT_EQ(whole.join(QLatin1Char('|')).toStdString(), c.whole.join(QLatin1Char('|')).toStdString()) << c.text;
        if (c.rest == nullptr) {
            EXPECT_EQ(fitted.lines.size(), c.whole.size()) << c.text;
            continue;
        }
        ASSERT_EQ(fitted.lines.size(), c.whole.size() + 1) << c.text;
        const QString last = fitted.lines.back();
        EXPECT_TRUE(last.endsWith(ellipsis) && QString::fromUtf8(c.rest).startsWith(last.chopped(1)) &&
                    last.size() > 1)
            << c.text << ": " << last.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(last), c.width) << c.text;
    }
}

// A chemical in its environment: whole when it fits its lines, else each
// part on a line of its own, so the environment is never pushed out of sight.
TEST(FitTwoParts, GivesEachPartALineOfItsOwnWhenTheWholeDoesNotFit)
{
    const QFontMetricsF metrics(FormFont(8.25));
    const QString ellipsis(QChar(0x2026));
    const QString chemical = QStringLiteral("Hexabromo dibenzo test compound of type one");
    const QString fits = QStringLiteral("Benzene  in  Region");
    EXPECT_EQ(FitTwoParts(fits, 9, metrics, metrics.horizontalAdvance(fits), 2).lines, QStringList{fits});

    const QString environment = QStringLiteral("in  Region");
    const QString text = chemical + QStringLiteral("  ") + environment;
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Hexabromo dibenzo"));
    const FittedLines fitted = FitTwoParts(text, chemical.size() + 2, metrics, width, 2);
    ASSERT_EQ(fitted.lines.size(), 2);
    EXPECT_TRUE(fitted.shortened);
    EXPECT_TRUE(fitted.lines[0].endsWith(ellipsis) && chemical.startsWith(fitted.lines[0].chopped(1)))
        << fitted.lines[0].toStdString();
    EXPECT_EQ(fitted.lines[1].toStdString(), environment.toStdString());
}

// Lines taller than their room: the first and the last stay, "…" between
// them, the end given one line fewer than the start where they cannot share
// alike. Here every line stands 10 px and the box round them 5 px.
TEST(WithinHeight, KeepsTheFirstAndTheLastLinesThatFitAndAnEllipsisBetween)
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i) lines << QString::number(i);
    const auto height = [](const QStringList& shown) { return 10.0 * qreal(shown.size()) + 5; };
    const struct {
        qreal room;
        const char* shown;
    } cases[] = {
        {105, "1|2|3|4|5|6|7|8|9|10"},
        {104, "1|2|3|4|\u2026|7|8|9|10"},
        {55, "1|2|\u2026|9|10"},
        {45, "1|2|\u2026|10"},
        {25, "1|\u2026"},
        {15, "\u2026"},
        {3, "\u2026"},  // nothing fits: one line at least
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithinHeight(lines, c.room, height).join(QLatin1Char('|')).toStdString(), c.shown)
            << "in " << c.room << " px";
    }
}

}  // namespace

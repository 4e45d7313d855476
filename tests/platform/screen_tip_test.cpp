// Every tip shows its whole text within the screen, as typed: on one line
// where the screen allows, else on several, a word wider than a line broken
// inside; a text that looks like markup shows as typed. A text taller than
// the screen shows its start and its end, the tip starting on the screen.
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/screen_tip.h"
#include "support/gui_test.h"
#include "support/long_text.h"
#include "support/shown_whole.h"

namespace {

QString LongText(const char* phrase, std::size_t length)
{
    return QString::fromStdString(Repeated(phrase, length));
}

class ScreenTip : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        FitTipsToScreen();
        // Narrow: every text below is shortened, with its whole text as tip.
        label = MakeControl<FittedLabel>(&window, "lblName", {120, 120, 600, 255}, FormFont(8.25));
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TearDown() override
    {
        QToolTip::hideText();
        GuiTest::TearDown();
    }

    // The label's tip, asked for as the pointer rests on it.
    void AskForTip()
    {
        (void)window.grab();  // the label sets its tip as it paints
        const QPoint middle = label->rect().center();
        QHelpEvent ask(QEvent::ToolTip, middle, label->mapToGlobal(middle));
        QApplication::sendEvent(label, &ask);
    }

    QWidget window;
    FittedLabel* label = nullptr;
};

// A text with blanks four fifths as wide as the screen, in the tips' font.
QString MostOfTheScreen(const QWidget& window)
{
    const QFontMetricsF metrics(QToolTip::font());
    const qreal wide = 0.8 * window.screen()->geometry().width();
    QString text = QStringLiteral("Sediment");
    while (metrics.horizontalAdvance(text) < wide) text += QStringLiteral(" half-life times ten");
    return text;
}

TEST_F(ScreenTip, ShowsItsWholeTextWithinTheScreenAsTyped)
{
    const struct {
        const char* what;
        QString text;
        bool oneLine;
    } cases[] = {
        // Letters only: no place to break a line at all.
        {"260 characters without blanks", LongText("HEXABROMODIBENZOPDIOXIN", 260), false},
        {"260 characters without blanks, with hyphens", LongText("HEXABROMODIBENZO-P-DIOXIN-", 260),
         false},
        {"260 characters with blanks", LongText("Hexabromo-dibenzo test compound of type 1 ", 260),
         false},
        {"a path with a folder of 240 characters",
         QStringLiteral("/home/user/") + LongText("simulations_of_the_regional_run_", 240) +
             QStringLiteral("/Sim1.csv"),
         false},
        {"a name that looks like markup", QStringLiteral("<b>Benzene</b> &amp; <i>toluene</i>  (two  blanks)"),
         true},
        {"a word that fits the screen", QStringLiteral("HEXABROMODIBENZO-P-DIOXIN-HEXABROMODIBENZO"), true},
        {"a text that fits the screen", MostOfTheScreen(window), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        label->setText(c.text);
        AskForTip();
        EXPECT_TRUE(shown_whole::TipShowsWhole(c.text));
        const QLabel* tip = shown_whole::ShownTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(shown_whole::LabelLines(*tip).size() == 1, c.oneLine);
    }
}

// Narrower than the screen, but wider than the screen less the margins that
// the tip puts either side of its text: on one line, the tip would pass the
// edge of the screen.
QString NearlyTheScreen(const QWidget& window)
{
    const QFontMetricsF metrics(QToolTip::font());
    const int margin = 1 + window.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, &window);
    const qreal wide = window.screen()->availableGeometry().width() - 2 * margin;
    QString text = MostOfTheScreen(window);
    while (metrics.horizontalAdvance(text) <= wide) text += QLatin1Char('i');
    return text;
}

TEST_F(ScreenTip, ATextNearlyAsWideAsTheScreenIsBrokenIntoLines)
{
    const QString text = NearlyTheScreen(window);
    ASSERT_LT(QFontMetricsF(QToolTip::font()).horizontalAdvance(text), window.screen()->availableGeometry().width());
    ShowTip(label->mapToGlobal(label->rect().center()), text, label);
    EXPECT_TRUE(shown_whole::TipShowsWhole(text));
    const QLabel* tip = shown_whole::ShownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(shown_whole::LabelLines(*tip).size(), 1u);
}

// Taller than any screen the tests run on: a name of 6,000 letters without a
// blank, and a list of 400 short lines; the pointer near the top of the
// screen and near its bottom.
TEST_F(ScreenTip, ATipTallerThanTheScreenShowsTheStartAndTheEndOfItsTextOnTheScreen)
{
    QString list;
    for (int i = 1; i <= 400; ++i) list += QStringLiteral("Record %1 could not be read.\n").arg(i);
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a 6,000-character name without blanks", LongText("HEXABROMODIBENZOPDIOXIN", 6000)},
        {"400 short lines", list + QStringLiteral("Check the database file.")},
    };
    const QRect screen = window.screen()->availableGeometry();
    const QPoint pointers[] = {screen.topLeft() + QPoint(20, 5), screen.bottomLeft() + QPoint(20, -5)};
    for (const auto& c : cases) {
        for (const QPoint& at : pointers) {
            SCOPED_TRACE(std::string(c.what) + ", the pointer at " + std::to_string(at.y()));
            ShowTip(at, c.text, label);
            EXPECT_TRUE(shown_whole::TipShowsStartAndEnd(c.text));
            QToolTip::hideText();
        }
    }
}

}  // namespace

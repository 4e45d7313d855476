// Whether a tip or a message box shows its whole text within the screen: the
// box within the screen, every line within the box, and the lines, read in
// order, the text as written (broken at blanks or inside a word wider than a
// line, never losing a character, never read as markup). A text taller than
// the screen shows its start and its end so, and "…" between them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shown_whole {

inline bool Between(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n'); }

struct Reading {
    qsizetype to = 0;  // where the lines end in the text
    std::string lost;  // what a line loses or adds; empty where none does
};

// The lines, in order, read as the text from its start, with at most blanks
// and line feeds left out between them.
inline Reading ReadLines(const QString& text, const QStringList& lines)
{
    qsizetype at = 0;
    for (const QString& line : lines) {
        qsizetype from = at;
        while (text.mid(from, line.size()) != line && from < text.size() && Between(text[from])) ++from;
        if (text.mid(from, line.size()) != line) {
            return {at, "the line \"" + line.toStdString() + "\" is not the text from \"" +
                            text.mid(at, 40).toStdString() + "\" on"};
        }
        at = from + line.size();
    }
    return {at, {}};
}

// Empty when the lines, in order, are the text with at most blanks and line
// feeds left out between them; else what the lines lose or add.
inline std::string LinesLose(const QString& text, const QStringList& lines)
{
    const Reading read = ReadLines(text, lines);
    if (!read.lost.empty()) return read.lost;
    qsizetype at = read.to;
    while (at < text.size() && Between(text[at])) ++at;
    if (at < text.size()) return "the lines end before \"" + text.mid(at, 40).toStdString() + "\"";
    return {};
}

inline QString Backwards(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

// Empty when the lines are the start of the text, a line "…" for what is
// left out, and the end of the text; else what is amiss.
inline std::string LinesMissStartOrEnd(const QString& text, const QStringList& lines)
{
    const qsizetype gap = lines.indexOf(QString(QChar(0x2026)));
    if (gap <= 0 || gap + 1 >= lines.size()) return "no line \"\u2026\" between lines of the text";
    const Reading start = ReadLines(text, lines.mid(0, gap));
    if (!start.lost.empty()) return "at the start, " + start.lost;
    // The end read backwards from the text's last character.
    QStringList last;
    for (qsizetype i = lines.size() - 1; i > gap; --i) last << Backwards(lines[i]);
    const Reading end = ReadLines(Backwards(text), last);
    if (!end.lost.empty()) return "at the end, read backwards, " + end.lost;
    if (start.to + end.to >= text.size()) return "the line \"\u2026\" stands for nothing left out";
    return {};
}

struct ShownLine {
    QString text;
    qreal width = 0;  // as drawn
};

// The lines a label shows, its text read as the label reads it (plain or
// markup) and laid out as the label lays it out, at its width when it wraps.
inline std::vector<ShownLine> LabelLines(const QLabel& label)
{
    const bool markup = label.textFormat() == Qt::RichText ||
                        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    QTextOption wrap;
    wrap.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(wrap);
    if (markup) {
        document.setHtml(label.text());
    } else {
        document.setPlainText(label.text());
    }
    if (label.wordWrap()) document.setTextWidth(label.contentsRect().width() - 2 * label.margin());
    (void)document.size();  // lays the document out
    std::vector<ShownLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString piece = block.text().mid(line.textStart(), line.textLength());
            piece.remove(QChar::LineSeparator);  // a break of markup
            lines.push_back({piece, line.naturalTextWidth()});
        }
    }
    return lines;
}

// The lines the label shows, each within its room.
inline testing::AssertionResult LinesWithinTheLabel(const QLabel& label, QStringList& lines)
{
    const qreal room = label.contentsRect().width() - 2 * label.margin();
    for (const ShownLine& line : LabelLines(label)) {
        if (line.width > room) {
            return testing::AssertionFailure() << "the line \"" << line.text.left(40).toStdString() << "...\" needs "
                                               << line.width << " px, the box has " << room;
        }
        lines << line.text;
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult WithinTheScreen(const QWidget& box)
{
    const QRect screen = box.screen()->geometry();
    if (!screen.contains(box.frameGeometry())) {
        const QRect at = box.frameGeometry();
        return testing::AssertionFailure() << "the box at " << at.x() << ", " << at.y() << ", " << at.width()
                                           << " x " << at.height() << " px, leaves the screen of "
                                           << screen.width() << " x " << screen.height() << " px";
    }
    return testing::AssertionSuccess();
}

// Whether the box within the screen shows the lines of its label that
// judge (LinesLose, LinesMissStartOrEnd) finds nothing amiss with.
inline testing::AssertionResult LabelShows(const QWidget& box, const QLabel& label, const QString& text,
                                           std::string (*judge)(const QString&, const QStringList&))
{
    if (auto within = WithinTheScreen(box); !within) return within;
    QStringList lines;
    if (auto fit = LinesWithinTheLabel(label, lines); !fit) return fit;
    const std::string amiss = judge(text, lines);
    if (!amiss.empty()) return testing::AssertionFailure() << amiss;
    return testing::AssertionSuccess();
}

inline testing::AssertionResult LabelShowsWhole(const QWidget& box, const QLabel& label, const QString& text)
{
    return LabelShows(box, label, text, LinesLose);
}

// The tip up now.
inline const QLabel* ShownTip()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) return static_cast<const QLabel*>(window);
    }
    return nullptr;
}

inline testing::AssertionResult TipShowsWhole(const QString& text)
{
    const QLabel* tip = ShownTip();
    if (tip == nullptr) return testing::AssertionFailure() << "no tip is shown";
    return LabelShowsWhole(*tip, *tip, text);
}

// A text taller than the screen: its start, "…" and its end.
inline testing::AssertionResult TipShowsStartAndEnd(const QString& text)
{
    const QLabel* tip = ShownTip();
    if (tip == nullptr) return testing::AssertionFailure() << "no tip is shown";
    return LabelShows(*tip, *tip, text, LinesMissStartOrEnd);
}

// The whole box within the part of the screen that windows may take, with
// room above it for a title bar (24 px, which the window manager adds), and
// so every button of it.
inline testing::AssertionResult BoxWithinTheScreen(const QMessageBox& box)
{
    const QRect screen = box.screen()->availableGeometry();
    const QRect at = box.frameGeometry();
    if (!screen.contains(at) || at.height() + 24 > screen.height()) {
        return testing::AssertionFailure() << "the box at " << at.x() << ", " << at.y() << ", " << at.width()
                                           << " x " << at.height() << " px, with a title bar, leaves the screen's "
                                           << screen.width() << " x " << screen.height() << " px";
    }
    for (const QAbstractButton* button : box.buttons()) {
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!button->isVisible() || !screen.contains(place)) {
            return testing::AssertionFailure() << "the button " << button->text().toStdString() << " at "
                                               << place.y() << " px is off the screen of " << screen.height()
                                               << " px";
        }
    }
    return testing::AssertionSuccess();
}

inline QString PromptText(const std::string& prompt)
{
    return QString::fromStdString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// prompt as the program wrote it, lines separated by CR LF.
inline testing::AssertionResult MessageShowsWhole(const QMessageBox& box, const std::string& prompt)
{
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return testing::AssertionFailure() << "the box has no text label";
    if (auto within = BoxWithinTheScreen(box); !within) return within;
    return LabelShowsWhole(box, *label, PromptText(prompt));
}

// A prompt taller than the screen: its start, "…" and its end.
inline testing::AssertionResult MessageShowsStartAndEnd(const QMessageBox& box, const std::string& prompt)
{
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return testing::AssertionFailure() << "the box has no text label";
    if (auto within = BoxWithinTheScreen(box); !within) return within;
    return LabelShows(box, *label, PromptText(prompt), LinesMissStartOrEnd);
}

}  // namespace shown_whole

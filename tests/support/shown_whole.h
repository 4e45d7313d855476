// Whether a tip or a message box shows its whole text within the screen: the
// box within the screen, every line within the box, and the lines, read in
// order, the text as written (broken at blanks or inside a word wider than a
// line, never losing a character, never read as markup).
#pragma once

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shown_whole {

inline bool Between(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n'); }

// Empty when the lines, in order, are the text with at most blanks and line
// feeds left out between them; else what the lines lose or add.
inline std::string LinesLose(const QString& text, const QStringList& lines)
{
    qsizetype at = 0;
    for (const QString& line : lines) {
        qsizetype from = at;
        while (text.mid(from, line.size()) != line && from < text.size() && Between(text[from])) ++from;
        if (text.mid(from, line.size()) != line) {
            return "the line \"" + line.toStdString() + "\" is not the text from \"" +
                   text.mid(at, 40).toStdString() + "\" on";
        }
        at = from + line.size();
    }
    while (at < text.size() && Between(text[at])) ++at;
    if (at < text.size()) return "the lines end before \"" + text.mid(at, 40).toStdString() + "\"";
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

inline testing::AssertionResult LabelShowsWhole(const QWidget& box, const QLabel& label, const QString& text)
{
    const QRect screen = box.screen()->geometry();
    if (!screen.contains(box.frameGeometry())) {
        const QRect at = box.frameGeometry();
        return testing::AssertionFailure() << "the box at x " << at.x() << ", " << at.width() << " px wide, leaves "
                                           << "the screen of " << screen.width() << " px";
    }
    const qreal room = label.contentsRect().width() - 2 * label.margin();
    QStringList lines;
    for (const ShownLine& line : LabelLines(label)) {
        if (line.width > room) {
            return testing::AssertionFailure() << "the line \"" << line.text.left(40).toStdString() << "...\" needs "
                                               << line.width << " px, the box has " << room;
        }
        lines << line.text;
    }
    const std::string lost = LinesLose(text, lines);
    if (!lost.empty()) return testing::AssertionFailure() << lost;
    return testing::AssertionSuccess();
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

// prompt as the program wrote it, lines separated by CR LF.
inline testing::AssertionResult MessageShowsWhole(const QMessageBox& box, const std::string& prompt)
{
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return testing::AssertionFailure() << "the box has no text label";
    const QString text = QString::fromStdString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return LabelShowsWhole(box, *label, text);
}

}  // namespace shown_whole

/*
 * Judges what a user sees of one window: ScreenCheck walks every visible child of the window,
 * passes each to a measuring routine chosen by its widget type, reports what does not fit, and
 * records each text's drawn rectangle or control's box in window coordinates. After the walk Apart
 * compares every recorded rectangle with every other and with the lines of a drawing under the
 * window. Callers construct a ScreenCheck, may add drawing lines with Over, then call Look, which
 * sets the window that the coordinate mapping needs and clears earlier results. ShowAndLook and
 * EveryPage show and paint a window before judging it; WrappedLines and WordCutByBreak are also
 * used for printed pages.
 */
#include "text_fit_screen.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/widgets/command_button.h"

namespace {

// The single-character ellipsis "…" that a shortened text ends with.
const QChar Ellipsis(0x2026);

// A text that reads as a number as a whole: a value, never to be shortened.
bool IsValue(const QString& text)
{
    bool number = false;
    // "12.5" and " 3 " read as numbers; "12 mm" and an empty text do not.
    text.trimmed().toDouble(&number);
    return number;
}

// Controls built of other widgets: their parts are judged with them.
bool InsideCompound(const QWidget& widget, const QWidget& window)
{
    // Only the holders between the widget and the window are tested, so the compound control
    // itself is still judged while its inner parts are skipped.
    for (const QWidget* holder = widget.parentWidget(); holder != nullptr && holder != &window;
         holder = holder->parentWidget()) {
        if (qobject_cast<const QComboBox*>(holder) || qobject_cast<const QAbstractScrollArea*>(holder) ||
            qobject_cast<const QLineEdit*>(holder) || qobject_cast<const QAbstractSpinBox*>(holder) ||
            qobject_cast<const QTabBar*>(holder)) {
            return true;
        }
    }
    return false;
}

// Where a box of the same size, font and text puts its cursor after the last
// character, when the box is made as wide as it must be not to scroll.
int EndOfText(const QLineEdit& box, int width)
{
    // The copy has no parent and is never shown; the grab below paints it off screen.
    QLineEdit copy;
    copy.setFont(box.font());
    copy.setFrame(box.hasFrame());
    copy.setTextMargins(box.textMargins());
    copy.resize(width, box.height());
    copy.setText(box.text());
    copy.setCursorPosition(int(box.text().size()));
    (void)copy.grab();  // painting settles the scroll on the cursor
    // The cursor rectangle's x is in the copy's own coordinates, so it moves when the box scrolls
    // its text.
    return copy.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// A box shows its whole text when it need not scroll to show the end.
bool ShowsWholeText(const QLineEdit& box)
{
    // A width of the text's advance plus the box's width plus 100 px surely holds the whole text;
    // if the cursor ends at the same x at the box's own width, it did not scroll. With a 300 px
    // text in a 200 px box, the box scrolls and its cursor lands elsewhere than at 600 px.
    const int wide = box.fontMetrics().horizontalAdvance(box.text()) + box.width() + 100;
    return EndOfText(box, box.width()) == EndOfText(box, wide);
}

}  // namespace

ScreenCheck::ScreenCheck(std::string where, QStringList only) : where_(std::move(where)), only_(std::move(only)) {}

ScreenCheck& ScreenCheck::Over(std::vector<QLineF> lines)
{
    // The lines are in window pixels, the coordinates every recorded rectangle is mapped into.
    lines_ = std::move(lines);
    return *this;
}

QStringList ScreenCheck::Look(QWidget& window)
{
    // InWindow and CutByHolders rely on window_, so it is set before any control is measured;
    // clearing lets one check look again.
    window_ = &window;
    shown_.clear();
    judged_.clear();
    // findChildren returns every descendant, not only direct children.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Skipped: hidden controls, those in a window of their own, inner parts of compound
        // controls and, when only_ is given, controls it does not name.
        if (!widget->isVisibleTo(&window) || widget->window() != &window || InsideCompound(*widget, window) ||
            !Judged(*widget)) {
            continue;
        }
        // Unnamed controls are judged but not listed; each name is listed once.
        if (!widget->objectName().isEmpty() && !judged_.contains(widget->objectName())) {
            judged_ << widget->objectName();
        }
        // QPushButton must come before QAbstractButton and QTableWidget before
        // QAbstractScrollArea, since each is also the later type; Caption handles only radio
        // buttons and check boxes, so other buttons add nothing.
        if (auto* label = qobject_cast<QLabel*>(widget)) Label(*label);
        else if (auto* push = qobject_cast<QPushButton*>(widget)) Button(*push);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) Caption(*button);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget)) FrameTitle(*frame);
        else if (auto* grid = qobject_cast<QTableWidget*>(widget)) Grid(*grid);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget)) Edit(*edit);
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) Combo(*combo);
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) Tabs(*tabs);
        else if (qobject_cast<QTabWidget*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)) {
            // Tab widgets and other scroll areas are judged only for the space they take.
            Box(*widget, widget->objectName().toStdString(), widget->rect());
        }
    }
    // Overlaps can be judged only once every control has been recorded.
    Apart();
    for (const QString& name : only_) {
        // A name in only_ that no judged control bears is reported, so a renamed or hidden control
        // fails.
        if (!judged_.contains(name)) Fail("no control named " + name.toStdString() + " is shown to be judged");
    }
    return judged_;
}

bool ScreenCheck::Judged(const QWidget& w) const { return only_.isEmpty() || only_.contains(w.objectName()); }

std::string ScreenCheck::Name(const QWidget& w, const QString& text) const
{
    return w.objectName().toStdString() + " \"" + text.left(40).toStdString() + "\"";
}

void ScreenCheck::Fail(const std::string& why) const { ADD_FAILURE() << where_ << ": " << why; }

// Mapping the top-left corner is enough because parent-to-window mapping only translates.
QRect ScreenCheck::InWindow(const QWidget& w, const QRect& rect) const
{
    return QRect(w.mapTo(window_, rect.topLeft()), rect.size());
}

void ScreenCheck::CutByHolders(const QWidget& w, const std::string& what, const QRect& inWindow) const
{
    for (const QWidget* holder = w.parentWidget(); holder != nullptr && holder != window_;
         holder = holder->parentWidget()) {
        // The first holder that does not wholly show the rectangle is reported and the walk stops,
        // so one cut is reported once.
        if (!InWindow(*holder, holder->rect()).contains(inWindow)) {
            Fail(what + " is cut by " + holder->objectName().toStdString());
            return;
        }
    }
}

// A text must lie within its room and within what shows of every frame that
// holds it.
void ScreenCheck::Text(const QWidget& w, const QString& text, const QRect& needed, const QRect& room)
{
    if (!room.contains(needed)) {
        Fail(Name(w, text) + " needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
             " px, its box is " + std::to_string(room.width()) + "x" + std::to_string(room.height()));
    }
    const QRect inWindow = InWindow(w, needed);
    CutByHolders(w, Name(w, text), inWindow);
    // A text is not a box, so Apart never lets it hold another control.
    shown_.push_back({&w, Name(w, text), inWindow, false});
}

void ScreenCheck::Box(const QWidget& w, const std::string& what, const QRect& rect)
{
    const QRect inWindow = InWindow(w, rect);
    CutByHolders(w, what, inWindow);
    shown_.push_back({&w, what, inWindow, true});
}

void ScreenCheck::Label(const QLabel& label)
{
    const QString text = label.text();
    if (text.isEmpty()) {
        // An empty label without a picture is not judged at all.
        if (!label.pixmap().isNull()) Box(label, label.objectName().toStdString() + " (picture)", label.rect());
        return;
    }
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    // A label that breaks its lines itself is measured as it broke them.
    const QVariant broken = label.property("shownLines");
    QRect needed = broken.isValid()
                       ? metrics.boundingRect(room, int(label.alignment()), broken.toStringList().join(QLatin1Char('\n')))
                       : metrics.boundingRect(room, int(label.alignment()) | wrap, text);

    // A label that shortens its text says what it drew.
    const QVariant drawn = label.property("shownText");
    // A "shownText" that differs from the text means the label drew it shortened.
    if (drawn.isValid() && drawn.toString() != text) {
        const QString shown = drawn.toString();
        if (IsValue(text)) {
            Fail(Name(label, text) + " is a value shortened to \"" + shown.toStdString() + "\"");
        } else if (!shown.endsWith(Ellipsis) || !text.startsWith(shown.chopped(1))) {
            Fail(Name(label, text) + " is shortened to \"" + shown.toStdString() + "\", not its start and \"…\"");
        }
        if (label.toolTip() != text) Fail(Name(label, text) + " is shortened without its whole text as tip");
        // The shortened text is measured left-aligned, keeping only the label's vertical
        // alignment.
        needed = metrics.boundingRect(room, int(Qt::AlignLeft | (label.alignment() & Qt::AlignVertical_Mask)), shown);
    }
    if (label.wordWrap()) {
        const QStringList lines = WrappedLines(label);
        const QString cut = WordCutByBreak(text, lines);
        if (!cut.isEmpty()) Fail(Name(label, text) + " breaks a line inside \"" + cut.toStdString() + "\"");
        // Lines shortened with "…" leave some of the text out.
        const bool shortened = std::any_of(lines.begin(), lines.end(), [&text](const QString& line) {
            // A line with an ellipsis that the text itself contains is the text's own and not a
            // sign of shortening.
            return line.endsWith(Ellipsis) && !text.contains(line);
        });
        if (shortened && IsValue(text)) Fail(Name(label, text) + " is a value shortened with \"…\"");
        if (shortened && label.toolTip() != text) {
            Fail(Name(label, text) + " is shortened without its whole text as tip");
        }
    }
    Text(label, text, needed, room);
    // A label that paints its background hides whatever lies under all of it.
    if (label.autoFillBackground()) {
        // The recorded rectangle grows to the whole label, so Apart reports anything under its
        // painted background.
        shown_.back().rect = shown_.back().rect.united(InWindow(label, label.rect()));
    }
}

void ScreenCheck::Caption(const QAbstractButton& button)
{
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    // Other kinds of button have no caption measured here.
    if (!radio && qobject_cast<const QCheckBox*>(&button) == nullptr) return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect indicator = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    if (button.text().isEmpty()) {
        // A radio button or check box without text is recorded as its indicator alone.
        Box(button, button.objectName().toStdString() + " (box)", indicator);
        return;
    }
    const QRect contents = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    const QRect needed = button.fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter |
                                                                         Qt::TextShowMnemonic, button.text());
    // The caption may use the whole button, not only the style's contents rectangle.
    Text(button, button.text(), needed, button.rect());
    // The indicator is part of what must stay clear of other controls.
    shown_.back().rect = shown_.back().rect.united(InWindow(button, indicator));
}

void ScreenCheck::Button(const QPushButton& button)
{
    const std::string name = Name(button, button.text());
    if (!button.text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        // The program's buttons wrap a long caption inside a margin of their own.
        const bool wraps = qobject_cast<const CommandButton*>(&button) != nullptr;
        // 3 px are taken off each side of the contents to match the margin these buttons wrap
        // within.
        if (wraps) contents.adjust(3, 0, -3, 0);
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0);
        const QRect needed = button.fontMetrics().boundingRect(contents, flags, button.text());
        if (!contents.contains(needed)) {
            Fail(name + " needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                 " px, the button has " + std::to_string(contents.width()) + "x" +
                 std::to_string(contents.height()));
        }
    }
    // The button's whole rectangle is recorded whether or not it has a caption.
    Box(button, name, button.rect());
}

void ScreenCheck::FrameTitle(const QGroupBox& frame)
{
    if (!frame.title().isEmpty()) {
        // The title is taken to start 8 px in from the frame's left, needing its advance plus 4 px
        // and one font height.
        const QRect needed(8, 0, frame.fontMetrics().horizontalAdvance(frame.title()) + 4,
                           frame.fontMetrics().height());
        Text(frame, frame.title(), needed, frame.rect());
    }
    Box(frame, frame.objectName().toStdString() + " (frame)", frame.rect());
}

void ScreenCheck::Grid(const QTableWidget& grid)
{
    const QWidget& view = *grid.viewport();
    // Each cell text needs the focus frame margin plus a pixel on both sides: a 60 px text with a
    // margin of 3 needs 66 px, more than a 64 px cell.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            if (item == nullptr || item->text().isEmpty()) continue;
            const QRect cell = grid.visualItemRect(item);
            // A cell without a font of its own is drawn in the grid's.
            const QFontMetrics metrics(item->data(Qt::FontRole).isValid() ? item->font() : grid.font());
            const std::string name = QStringLiteral("%1 (%2,%3) \"%4\"")
                                         .arg(grid.objectName())
                                         .arg(row)
                                         .arg(column)
                                         .arg(item->text())
                                         .toStdString();
            const int width = metrics.horizontalAdvance(item->text()) + 2 * margin;
            if (width > cell.width()) {
                Fail(name + " needs " + std::to_string(width) + " px, its cell is " + std::to_string(cell.width()));
            }
            // visualItemRect is in viewport coordinates, so the cell must lie within the
            // viewport's rectangle to show whole.
            if (!view.rect().contains(cell)) Fail(name + " is cut by the grid's edge");
        }
    }
    // What the grid draws: its cells, as far as its viewport shows them.
    const QRect cells(0, 0, grid.horizontalHeader()->length(), grid.verticalHeader()->length());
    // Shifting by the viewport's position moves the drawn cells into the grid's own coordinates,
    // which Box maps from.
    const QRect drawn = cells.intersected(view.rect()).translated(view.pos());
    Box(grid, grid.objectName().toStdString() + " (grid)", drawn);
}

// A number the program put in is read whole. Any other text is typed in, and
// scrolls while the user types; else it shows whole, or its start and "…"
// with the whole text as tip.
void ScreenCheck::EntryText(const QLineEdit& edit, const std::string& name) const
{
    const QString text = edit.text();
    // A text that shows whole, or no text, needs no further check.
    if (text.isEmpty() || ShowsWholeText(edit)) return;
    if (IsValue(text)) {
        Fail(name + " shows only part of its value");
        return;
    }
    // While the box has focus the user is typing, and scrolling is allowed.
    if (edit.hasFocus()) return;
    const QVariant drawn = edit.property("shownText");
    const QString shown = drawn.toString();
    if (!drawn.isValid() || shown == text) {
        Fail(name + " shows only part of its text, without \"…\"");
    } else if (!shown.endsWith(Ellipsis) || !text.startsWith(shown.chopped(1))) {
        Fail(name + " is shortened to \"" + shown.toStdString() + "\", not its start and \"…\"");
    } else if (edit.fontMetrics().horizontalAdvance(shown) > edit.width()) {
        Fail(name + " is shortened to \"" + shown.toStdString() + "\", still wider than the box");
    }
    // The tip is checked even when the shortened form itself was reported.
    if (edit.toolTip() != text) Fail(name + " is shortened without its whole text as tip");
}

void ScreenCheck::Edit(const QLineEdit& edit)
{
    EntryText(edit, Name(edit, edit.text()));
    Box(edit, Name(edit, edit.text()), edit.rect());
}

void ScreenCheck::Combo(const QComboBox& combo)
{
    // An editable combo's inner line edit is skipped by Look as part of a compound, so its text is
    // judged here under the combo's name.
    if (const QLineEdit* edit = combo.lineEdit()) EntryText(*edit, Name(combo, edit->text()));
    Box(combo, Name(combo, combo.currentText()), combo.rect());
}

void ScreenCheck::Tabs(const QTabBar& tabs)
{
    for (int i = 0; i < tabs.count(); ++i) {
        const int width = tabs.fontMetrics().horizontalAdvance(tabs.tabText(i));
        // Only each caption's width against its tab is tested; the tab bar records no rectangle
        // for Apart.
        if (width > tabs.tabRect(i).width()) {
            Fail("tab \"" + tabs.tabText(i).toStdString() + "\" is wider than its tab");
        }
    }
}

void ScreenCheck::Apart() const
{
    // Each pair is compared once, from the earlier-recorded side.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const Shown& a = shown_[i];
        for (std::size_t j = i + 1; j < shown_.size(); ++j) {
            const Shown& b = shown_[j];
            // A frame holds its controls; its title may still be covered.
            if (a.widget == b.widget || (a.box && a.widget->isAncestorOf(b.widget)) ||
                (b.box && b.widget->isAncestorOf(a.widget))) {
                continue;
            }
            // Two frames may share an edge line; anything else may not cover
            // a single pixel of another (a caption's background over a grid's
            // last line hides it).
            const QRect overlap = a.rect.intersected(b.rect);
            // Two boxes fail only when they overlap by more than a pixel both ways; any other pair
            // fails on a single shared pixel, so a 2x1 overlap of a text and a box is reported.
            const int shared = a.box && b.box ? 1 : 0;
            if (overlap.width() > shared && overlap.height() > shared) {
                Fail(a.what + " overlaps " + b.what + " by " + std::to_string(overlap.width()) + "x" +
                     std::to_string(overlap.height()) + " px");
            }
        }
        // A control may not touch a line; a text's glyphs stand a little inside its box.
        const QRectF clear = a.box ? QRectF(a.rect) : QRectF(a.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        for (const QLineF& line : lines_) {
            // A stroke of a pixel, centred on its path.
            const QRectF stroke = QRectF(line.p1(), line.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
            if (stroke.intersects(clear)) {
                Fail(a.what + " touches the drawing's line from (" + std::to_string(int(line.x1())) + "," +
                     std::to_string(int(line.y1())) + ") to (" + std::to_string(int(line.x2())) + "," +
                     std::to_string(int(line.y2())) + ")");
                // One touching line is enough to report a control.
                break;
            }
        }
    }
}

QStringList ShowAndLook(QWidget& window, const std::string& where, const QStringList& only,
                        const std::vector<QLineF>& drawing)
{
    // Grabbing paints the window, so labels set the shortened text or lines they report before
    // being judged.
    window.show();
    (void)window.grab();
    return ScreenCheck(where, only).Over(drawing).Look(window);
}

QStringList EveryPage(QWidget& window, QTabWidget& tabs, const std::string& where, const QStringList& mustJudge)
{
    QStringList pages;
    for (int page = 0; page < tabs.count(); ++page) {
        // Each page is brought to the front so its controls are visible when the window is looked
        // at.
        tabs.setCurrentIndex(page);
        const std::string at = where + ", page \"" + tabs.tabText(page).toStdString() + "\"";
        const QStringList judged = ShowAndLook(window, at);
        ExpectJudged(at, judged, mustJudge);
        // Judged on the page: a control the page holds.
        const QWidget* shown = tabs.widget(page);
        // A page is listed when any of its descendants bears a name that was judged on that pass.
        for (const QWidget* control : shown->findChildren<const QWidget*>()) {
            if (judged.contains(control->objectName())) {
                pages << tabs.tabText(page);
                break;
            }
        }
    }
    // The first page is left in front for whatever follows.
    tabs.setCurrentIndex(0);
    return pages;
}

void ExpectJudged(const std::string& where, const QStringList& judged, const QStringList& expected)
{
    for (const QString& name : expected) {
        if (!judged.contains(name)) ADD_FAILURE() << where << ": " << name.toStdString() << " was not judged";
    }
}

QStringList WrappedLines(const QLabel& label)
{
    // A label that breaks its lines itself says where.
    const QVariant drawn = label.property("shownLines");
    if (drawn.isValid()) return drawn.toStringList();
    QStringList lines;
    // Each paragraph between line feeds is laid out on its own at the label's contents width.
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // An empty paragraph still makes one empty line, so a blank line between paragraphs keeps
        // its place.
        if (layout.lineCount() == 0) lines << QString();
    }
    return lines;
}

QString WordCutByBreak(const QString& text, const QStringList& lines)
{
    // at is where in text the next line must begin.
    qsizetype at = 0;
    bool afterShortened = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A line shortened with "…" is the start of what is left of the text;
        // the next line starts anywhere further on.
        const bool shortened = line.endsWith(Ellipsis) && text.mid(at, line.size()) != line;
        if (shortened) line.chop(1);
        // After a shortened line, the next line is searched from at onward, since the omitted text
        // may lie between.
        if (afterShortened) at = text.indexOf(line, at);
        if (at < 0 || text.mid(at, line.size()) != line) {
            return QStringLiteral("(the lines are not the text: \"%1\")").arg(lines[i]);
        }
        afterShortened = shortened;
        at += line.size();
        if (shortened) continue;
        // Once the last line or the end of the text is reached there is no break left to test.
        if (i + 1 == lines.size() || at >= text.size()) break;
        const QChar next = text[at];
        // A break is allowed before a blank or line feed, or after a line that ends in a blank.
        if (next != QLatin1Char('\n') && next != QLatin1Char(' ') && !line.endsWith(QLatin1Char(' '))) {
            static const QRegularExpression blank(QStringLiteral("\\s"));
            // For "alpha beta" broken as "alpha be" and "ta", at is 8, the blank before it is at 5
            // and none follows, so the cut word is "beta".
            const qsizetype from = text.lastIndexOf(blank, at - 1) + 1;
            qsizetype to = text.indexOf(blank, at);
            if (to < 0) to = text.size();
            return text.mid(from, to - from);
        }
        while (at < text.size() && text[at] == QLatin1Char(' ')) ++at;
        if (at < text.size() && text[at] == QLatin1Char('\n')) ++at;
    }
    return {};
}

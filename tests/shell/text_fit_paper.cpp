/*
 * Checks a printer's record of drawn texts against the page: each text must fit its box, break
 * lines only at blanks, stay apart from other texts on its page and clear of the lines of the
 * drawing under it. PictureLines turns a diagram's picture file into line segments, widening broad
 * strokes into two offset edges. A caller groups those lines by page and hands them to CheckPaper
 * with the record. PrintedPages and ExpectShownOnPage read what the record shows on each page.
 */
#include "text_fit_paper.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/files/program_folder.h"
#include "text_fit_screen.h"

// Each polyline or polygon element found on a line of the file becomes the segments between its
// consecutive points; several elements on one line are all read.
std::vector<QLineF> PictureLines(const char* tail)
{
    QFile file(ProgramPath(tail));
    // A file that fails to open only records the failure; its empty contents then yield no lines.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tail;
    const QString svg = QString::fromUtf8(file.readAll());
    // A broad stroke (an emission arrow) and the head drawn with it stand out:
    // a text closer to them than this reads as touching them.
    constexpr double Clearance = 30;
    std::vector<QLineF> lines;
    // Captures the element kind, its points attribute and, when it follows the points in the same
    // tag, the stroke width; a missing width reads as 0, a thin stroke.
    static const QRegularExpression shape(
        QStringLiteral(R"re(<(polyline|polygon) points="([^"]*)"(?:[^>]*?stroke-width="([0-9.]+)")?[^>]*>)re"));
    for (const QString& element : svg.split(QLatin1Char('\n'))) {
        // Once a broad stroke is met on a line of the file, every later shape on that line is
        // widened too, so the head drawn with an arrow gets the same clearance.
        bool broad = false;
        for (auto it = shape.globalMatch(element); it.hasNext();) {
            const auto match = it.next();
            std::vector<QPointF> points;
            for (const QString& pair : match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(QLatin1Char(','));
                // Points are blank-separated "x,y" pairs.
                points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
            }
            // Repeating the first point closes the polygon, so its last edge is checked as well.
            if (match.captured(1) == QLatin1String("polygon")) points.push_back(points.front());
            // The checks allow a thin stroke (up to 20 twips) on their own; a
            // broad one is measured by its edges, and kept clear of.
            const double width = match.captured(3).toDouble();
            broad = broad || width > 20;
            // For a width of 40 twips each edge lies 20 + 30 = 50 twips from the path; a thin
            // stroke keeps its path alone, pushed once.
            const double half = broad ? width / 2 + Clearance : 0;
            for (std::size_t i = 1; i < points.size(); ++i) {
                const QLineF path(points[i - 1], points[i]);
                // normalVector is perpendicular to the path from p1, unitVector makes it length 1,
                // and moving it to the origin leaves p2 as the bare direction; for a path from
                // (0,0) to (100,0) this gives (0,-1), scaled to (0,-50), so the edges run at y =
                // -50 and y = 50.
                const QPointF across = path.normalVector().unitVector().translated(-path.p1()).p2() * half;
                lines.push_back(path.translated(across));
                if (half > 0) lines.push_back(path.translated(-across));
            }
        }
    }
    return lines;
}

namespace {

bool Crosses(const QRectF& rect, const QLineF& line)
{
    // The line's whole bounding box, widened by 10 twips, counts as crossed; a diagonal from (0,0)
    // to (100,100) thus claims the square from (-10,-10) to (110,110).
    const QRectF box = QRectF(line.p1(), line.p2()).normalized().adjusted(-10, -10, 10, 10);
    return rect.intersects(box);
}

QRectF PrintedRect(const PrintedText& t)
{
    // Without a recorded height a text is taken as one line: 20 twips per point with 1.1 spacing,
    // so 10 points give 220 twips.
    const double height = t.height > 0 ? t.height : t.points * 20 * 1.1;
    // Shrinking by a twip on each side lets texts that only abut not count as overlapping.
    return QRectF(t.x, t.y, std::max(t.width, 2.0), height).adjusted(1, 1, -1, -1);
}

// A report line's text has the page's printable width from its start, up to
// the next text that starts further right on the same line.
QRectF ReportLineBox(const PrintedText& t, const std::vector<PrintedText>& printed, double pageWidth)
{
    double right = pageWidth;
    for (const PrintedText& other : printed) {
        // Only texts at exactly the same y on the same page count as the same line; blank texts do
        // not end the box.
        if (other.page == t.page && other.y == t.y && other.x > t.x && !other.text.trimmed().isEmpty()) {
            right = std::min(right, other.x);
        }
    }
    // The box has no bottom limit, so only its width can be exceeded.
    return QRectF(t.x, t.y, right - t.x, 1e9);
}

}  // namespace

void CheckPaper(const std::string& where, const std::vector<PrintedText>& printed, double pageWidth,
                const std::vector<std::vector<QLineF>>& linesByPage)
{
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const PrintedText& t = printed[i];
        const std::string name = "page " + std::to_string(t.page) + " \"" + t.text.left(40).toStdString() + "\"";
        const QRectF rect = PrintedRect(t);
        if (t.text.trimmed().isEmpty()) continue;
        // An empty area means the text was given no box of its own and is judged as a report line.
        const QRectF area = t.area.isEmpty() ? ReportLineBox(t, printed, pageWidth) : t.area;
        // A twip of slack on each side absorbs rounding between the recorded box and the text's
        // rectangle.
        if (!area.adjusted(-1, -1, 1, 1).contains(rect)) {
            ADD_FAILURE() << where << ": " << name << " needs " << t.width << " x " << t.height
                          << " twips, its box is " << area.width() << " x " << area.height();
        }
        if (const QString cut = WordCutByBreak(t.text, t.lines); !cut.isEmpty()) {
            ADD_FAILURE() << where << ": " << name << " breaks a line inside \"" << cut.toStdString() << "\"";
        }
        // Starting after i compares each pair of texts once, so an overlap is reported once.
        for (std::size_t j = i + 1; j < printed.size(); ++j) {
            if (printed[j].page == t.page && !printed[j].text.trimmed().isEmpty() &&
                rect.intersects(PrintedRect(printed[j]))) {
                ADD_FAILURE() << where << ": " << name << " overlaps \"" << printed[j].text.left(40).toStdString()
                              << "\"";
            }
        }
        // Pages are numbered from 1 while linesByPage starts at index 0; texts on pages past the
        // list are not checked against lines.
        if (std::size_t(t.page) <= linesByPage.size()) {
            for (const QLineF& line : linesByPage[std::size_t(t.page) - 1]) {
                if (Crosses(rect, line)) {
                    ADD_FAILURE() << where << ": " << name << " is crossed by the line from (" << line.x1() << ","
                                  << line.y1() << ") to (" << line.x2() << "," << line.y2() << ")";
                    // One crossing line is enough to report a text.
                    break;
                }
            }
        }
    }
}

// Blank texts do not make a page count as printed; each page appears once, in ascending order.
QList<int> PrintedPages(const std::vector<PrintedText>& printed)
{
    QList<int> pages;
    for (const PrintedText& t : printed) {
        if (!t.text.trimmed().isEmpty() && !pages.contains(t.page)) pages << t.page;
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

void ExpectShownOnPage(const std::string& where, const std::vector<PrintedText>& printed, int page,
                       const QStringList& texts)
{
    // What the page shows, in the order it was printed.
    QStringList shown;
    for (const PrintedText& t : printed) {
        // A wrapped text is read as its lines joined by blanks, so a phrase spanning a break still
        // matches.
        if (t.page == page) shown << (t.lines.isEmpty() ? t.text : t.lines.join(QLatin1Char(' ')));
    }
    const QString onPage = shown.join(QLatin1Char(' '));
    const QChar ellipsis(0x2026);
    for (const QString& text : texts) {
        if (onPage.contains(text)) continue;
        // The longest start of the text that stands shortened.
        qsizetype start = text.size() - 1;
        while (start > 0 && !onPage.contains(text.left(start) + ellipsis)) --start;
        // At least 8 characters must survive, so "Te…" for "Temperature" is not accepted as
        // shortened.
        if (start < 8) {
            ADD_FAILURE() << where << ", page " << page << ": \"" << text.left(40).toStdString()
                          << "\" is neither printed whole nor shortened with \"…\"";
        }
    }
}

// The program's printer: one print job at a time on a paged device (a real
// printer through QPrinter, or a PDF file through QPrinter/QPdfWriter).
// Positions are in twips from the top-left corner of the printable area.
//
// Besides the painter (for pictures), the printer prints text the way a
// report is written: a print position, a font in points, and lines made of
// items printed one after another (text, or a move to a character column).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/fit_lines.h"
#include "platform/print/printed_text.h"

class QPagedPaintDevice;

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Starts a document on the device. False, with LastError() saying why,
    // when the device cannot be opened; nothing is printed then.
    bool Begin(QPagedPaintDevice& device);
    bool IsOpen() const;
    // The painter of the current page, scaled to twips.
    QPainter& Painter();
    // The printable area in twips.
    QSizeF PageSizeTwips() const;
    // Starts the next page; the print position goes to its top-left corner.
    // False when the device refused the page; the job is then failed, and
    // EndDoc says so.
    bool NewPage();
    // Ends the document: the file is complete, the job goes to the printer.
    // False when the device failed at the end (a file not completed, a job
    // the spooler refused) or refused a page on the way.
    bool EndDoc();
    QString LastError() const { return lastError_; }

    // ---- Text (printer_text.cpp) ----
    // "Arial" is printed in its metric twin, so that text is as wide as the
    // layout expects on every machine.
    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);
    double FontSize() const { return points_; }
    bool FontItalic() const { return italic_; }
    bool FontUnderline() const { return underline_; }

    // The print position in twips; text is placed by its top.
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double twips) { x_ = twips; }
    void SetCurrentY(double twips) { y_ = twips; }

    // Prints text at the print position and leaves the position where it
    // ends, so the line goes on with the next item.
    void PrintText(const QString& text);
    // Moves right to character column n (column 1 is x = 0). A column that
    // the position has already passed is taken on the next line.
    void Tab(int column);
    // Ends the line: back to x = 0, down one line height of the current font.
    void EndLine();
    void PrintLine(const QString& text)
    {
        PrintText(text);
        EndLine();
    }

    // Where character column n begins, at the current font size.
    double ColumnX(int column) const;
    double LineHeight() const;
    double TextWidth(const QString& text) const;
    // The lines text takes in the current font within widthTwips, broken at
    // blanks, at most maxLines of them (as FitAtBlanks gives them).
    FittedLines FitLines(const QString& text, double widthTwips, int maxLines) const;

    // Notes text that a picture page drew with the painter itself, so that
    // its place is known as well as the printer's own lines.
    void NoteDrawnText(PrintedText text)
    {
        text.page = page_;
        printed_.push_back(std::move(text));
    }

    // Every piece of text drawn since Begin, in order.
    const std::vector<PrintedText>& Printed() const { return printed_; }

private:
    QFont currentFont() const;
    // The current font as the device measures it (the screen's before Begin).
    QFontMetricsF currentMetrics() const;
    // Device pixels per twip, across and down.
    double pixelsPerTwipX() const;
    double pixelsPerTwipY() const;

    std::unique_ptr<QPainter> painter_;
    QPagedPaintDevice* device_ = nullptr;
    QString lastError_;
    bool pageRefused_ = false;

    QStringList families_;
    double points_ = 10;
    bool italic_ = false;
    bool underline_ = false;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    std::vector<PrintedText> printed_;
};

// The process-wide printer that print pages paint on while a job runs.
Printer& ThePrinter();

// The program's printer: one print job at a time on a paged device (a real
// printer through QPrinter, or a PDF file through QPrinter/QPdfWriter).
// Positions are in twips from the top-left corner of the printable area.
#pragma once

#include <QPainter>
#include <QString>
#include <memory>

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
    void NewPage();
    // Ends the document: the file is complete, the job goes to the printer.
    void EndDoc();
    QString LastError() const { return lastError_; }

private:
    std::unique_ptr<QPainter> painter_;
    QPagedPaintDevice* device_ = nullptr;
    QString lastError_;
};

// The process-wide printer that print pages paint on while a job runs.
Printer& ThePrinter();

/*
 * Runs one print job at a time on a paged device. Begin opens a painter whose logical unit is one
 * twip, and resets the font, print position, page number and noted text. NewPage advances the
 * device and remembers a refused page. EndDoc ends the painter and returns false if ending failed
 * or any page was refused. ThePrinter gives every caller the same function-local instance.
 */
#include "platform/print/printer.h"

#include <QPagedPaintDevice>

namespace {
constexpr double TwipsPerInch = 1440.0;
}

Printer::Printer() { SetFontName(QStringLiteral("Arial")); }
Printer::~Printer()
{
    if (IsOpen()) {
        EndDoc();
    }
}

bool Printer::Begin(QPagedPaintDevice& device)
{
    // An open job is ended before another begins.
    if (IsOpen()) {
        EndDoc();
    }
    lastError_.clear();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device)) {
        lastError_ = QStringLiteral("The print job could not be started.");
        return false;
    }
    // A logical unit of one twip, whatever the device's resolution.
    const double scale = device.logicalDpiX() / TwipsPerInch;
    // At 1200 dpi the scale is 1200 / 1440 ≈ 0.83 device pixels per twip.
    painter->scale(scale, device.logicalDpiY() / TwipsPerInch);
    painter_ = std::move(painter);
    device_ = &device;

    // Every document starts with the same text state.
    SetFontName(QStringLiteral("Arial"));
    points_ = 10;
    italic_ = false;
    underline_ = false;
    x_ = 0;
    y_ = 0;
    page_ = 1;
    pageRefused_ = false;
    printed_.clear();
    return true;
}

bool Printer::IsOpen() const { return painter_ != nullptr && painter_->isActive(); }

QPainter& Printer::Painter() { return *painter_; }

QSizeF Printer::PageSizeTwips() const
{
    if (device_ == nullptr) {
        return {};
    }
    return {device_->width() * TwipsPerInch / device_->logicalDpiX(),
            device_->height() * TwipsPerInch / device_->logicalDpiY()};
}

bool Printer::NewPage()
{
    const bool started = device_ == nullptr || device_->newPage();
    // Stays set until EndDoc, so one refused page fails the whole job.
    pageRefused_ = pageRefused_ || !started;
    ++page_;
    x_ = 0;
    y_ = 0;
    return started;
}

bool Printer::EndDoc()
{
    const bool ended = painter_ == nullptr || painter_->end();
    painter_.reset();
    device_ = nullptr;
    const bool whole = ended && !pageRefused_;
    pageRefused_ = false;
    return whole;
}

Printer& ThePrinter()
{
    static Printer printer;
    return printer;
}

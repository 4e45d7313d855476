// A printer of the system's that refuses the print job at one point (its
// start, a page after the first, or its end), in one of the two ways a
// printer tells the program: the call's result, or the state it shows after
// the call. Print jobs go to it while a PrinterOverrideScope holds it.
#pragma once

#include <QPaintEngine>
#include <QPrinter>
#include <QtPrintSupport/qprintengine.h>

#include "platform/print/print_job.h"

enum class RefusedAt { Nowhere, Start, NextPage, End };
enum class RefusedBy { Result, State };

class RefusingPrintEngine : public QPaintEngine, public QPrintEngine {
public:
    RefusedAt at = RefusedAt::Nowhere;
    RefusedBy by = RefusedBy::Result;
    int pagesStarted = 0;

    bool begin(QPaintDevice*) override
    {
        state_ = QPrinter::Active;
        pagesStarted = 1;
        return !refuses(RefusedAt::Start);
    }
    bool newPage() override
    {
        if (refuses(RefusedAt::NextPage)) {
            return false;
        }
        ++pagesStarted;
        return true;
    }
    // Idle after the end, whatever happened before, as the print engines
    // leave it.
    bool end() override
    {
        state_ = QPrinter::Idle;
        return !refuses(RefusedAt::End);
    }
    bool abort() override
    {
        state_ = QPrinter::Aborted;
        return true;
    }
    QPrinter::PrinterState printerState() const override { return state_; }

    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
    QVariant property(PrintEnginePropertyKey key) const override
    {
        return key == PPK_PrinterName ? QVariant(QStringLiteral("Office")) : QVariant();
    }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return 850;
        case QPaintDevice::PdmHeight:
            return 1100;
        case QPaintDevice::PdmWidthMM:
            return 216;
        case QPaintDevice::PdmHeightMM:
            return 279;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 100;  // the resolutions and the number of colours
        }
    }

private:
    // A refusal by state lets the call succeed and shows the error after it.
    bool refuses(RefusedAt point)
    {
        if (at != point) {
            return false;
        }
        if (by == RefusedBy::State) {
            state_ = QPrinter::Error;
            return false;
        }
        return true;
    }

    QPrinter::PrinterState state_ = QPrinter::Idle;
};

// The engine is a base made before the printer and gone only after it.
struct RefusingPrintEngineHolder {
    RefusingPrintEngine engine;
};

class RefusingPrinter : private RefusingPrintEngineHolder, public QPrinter {
public:
    RefusingPrinter(RefusedAt at, RefusedBy by)
    {
        engine.at = at;
        engine.by = by;
        setEngines(&engine, &engine);
    }
    int PagesStarted() const { return engine.pagesStarted; }
};

class PrinterOverrideScope {
public:
    explicit PrinterOverrideScope(QPrinter& printer) { SetPrinterOverride(&printer); }
    ~PrinterOverrideScope() { ClearPrinterOverride(); }
    PrinterOverrideScope(const PrinterOverrideScope&) = delete;
    PrinterOverrideScope& operator=(const PrinterOverrideScope&) = delete;
};

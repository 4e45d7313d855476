// A print job on a printer of the system's whose job fails at its end (the
// spooler refusing the document): the failure is said, not taken for a print.
#include "platform/print_job.h"

#include <QPaintEngine>
#include <QPrinter>
#include <QtPrintSupport/qprintengine.h>
#include <gtest/gtest.h>
#include <vector>

#include "platform/msgbox.h"
#include "platform/printer.h"

namespace {

// A printer's engine that begins and draws but fails when the job ends.
class EndFailingEngine : public QPaintEngine, public QPrintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override
    {
        failed_ = true;
        return false;
    }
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
    bool newPage() override { return true; }
    bool abort() override { return true; }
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
    QPrinter::PrinterState printerState() const override { return failed_ ? QPrinter::Error : QPrinter::Idle; }

private:
    bool failed_ = false;
};

// The engine is a base made before the printer and gone only after it.
struct EndFailingEngineHolder {
    EndFailingEngine engine;
};

class EndFailingPrinter : private EndFailingEngineHolder, public QPrinter {
public:
    EndFailingPrinter() { setEngines(&engine, &engine); }
};

TEST(PrintJob, APrinterJobThatFailsAtItsEndIsReportedAndNotCountedAsPrinted)
{
    std::vector<MsgBoxCall> messages;
    SetMsgBoxResponder([&](const MsgBoxCall& call) {
        messages.push_back(call);
        return int(vbOK);
    });
    EndFailingPrinter printer;
    bool pagesPrinted = false;
    const PrintOutcome outcome = PrintOnPrinter(printer, [&] {
        pagesPrinted = true;
        ThePrinter().PrintLine(QStringLiteral("Kesmo"));
        return true;
    });
    ClearMsgBoxResponder();
    EXPECT_TRUE(pagesPrinted);
    EXPECT_EQ(outcome, PrintOutcome::Failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("\"Office\""), std::string::npos) << messages[0].prompt;
    EXPECT_NE(messages[0].prompt.find("failed"), std::string::npos) << messages[0].prompt;
    EXPECT_FALSE(ThePrinter().IsOpen());
}

}  // namespace

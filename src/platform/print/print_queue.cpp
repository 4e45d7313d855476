/*
 * Asks the CUPS scheduler over IPP whether a printer's queue takes jobs and what its state message
 * says. It also reads the reason for a refusal of the calling thread's last CUPS request. On any
 * failure, AskPrintQueue returns a default state with known false, so callers fall back to what Qt
 * reports.
 */
#include "platform/print/print_queue.h"

#include <QByteArray>
#include <cups/cups.h>
#include <memory>

namespace {
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// Every status above the last successful code counts as a refusal.
bool Refused(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }
}  // namespace

PrintQueueState AskPrintQueue(const QString& printerName)
{
    // Drops any instance part, so "office/duplex" asks about "office".
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    // The name goes into the address escaped, never as URI text.
    if (queue.isEmpty() || httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                                            ippPort(), "/printers/%s", queue.constData()) != HTTP_URI_STATUS_OK) {
        return {};
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    // cupsDoRequest takes the request and frees it.
    const IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response || Refused(ippGetStatusCode(response.get()))) {
        return {};
    }
    ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A reply without the accepting flag is treated like no answer.
    if (accepting == nullptr) {
        return {};
    }
    // The state is known; reason stays empty unless a message is present.
    PrintQueueState state{true, ippGetBoolean(accepting, 0) != 0, {}};
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)) {
        state.reason = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
    }
    return state;
}

QString LastRequestRefusal()
{
    // cupsLastError belongs to the calling thread, so this must run on the thread that ended the
    // document.
    if (!Refused(cupsLastError())) {
        return {};
    }
    return QString::fromUtf8(cupsLastErrorString()).trimmed();
}

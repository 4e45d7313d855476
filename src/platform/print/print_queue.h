// What the print system (CUPS) says of a printer's queue, which Qt does not
// hand back: whether the queue takes jobs now, and what its scheduler
// answered to the job Qt sent.
#pragma once

#include <QString>

struct PrintQueueState {
    // The scheduler answered for this queue. A printer it does not know (one
    // of another print system, or none) is watched through Qt alone.
    bool known = false;
    bool accepting = false;
    // Why the queue takes no jobs, in the scheduler's words; may be empty.
    QString reason;
};

// Asks the scheduler about the queue of the printer Qt names ("queue" or
// "queue/instance").
PrintQueueState AskPrintQueue(const QString& printerName);

// Qt sends a job to the scheduler as the last request of the thread that
// ends the document, and keeps the answer to itself: this is that answer's
// reason when the scheduler refused the request, empty when it took it.
QString LastRequestRefusal();

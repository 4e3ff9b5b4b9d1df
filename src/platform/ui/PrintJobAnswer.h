#pragma once
// What the print system (CUPS) answered to the last job handed to it from this thread.
// Qt's print engine for CUPS hands the job over when the painter ends and keeps no answer;
// libcups keeps the last request's status per thread, so it is read right after.
#include <QString>

namespace dy {

struct PrintJobAnswer {
    bool taken = true; // the scheduler took the job (a paused queue holds it: taken)
    QString reason;    // when not taken: why, in the system's words or ours
};

// The answer to the job the painter just ended on the CUPS printer `printer`.
PrintJobAnswer lastPrintJobAnswer(const QString& printer);

} // namespace dy

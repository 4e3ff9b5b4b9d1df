#pragma once
// Starting a program of the desktop (xdg-open) that shows something outside Drillyard: the
// program is started and never waited for, nor stopped when Drillyard ends, and it is told
// when the launcher ends with an error soon enough to be its answer.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace dy {

// Starts `program` (an absolute path) with `arguments`; false when it cannot start. The call
// returns at once: `failed` runs later, from the event loop, when the program ends with an
// error (a status other than 0, or a signal) within `answerTime` of its start. A program that
// runs longer took the request: xdg-open may run a file manager in the foreground until the
// coach closes it, and how that one ends then says nothing about the request.
bool startLauncher(const QString& program, const QStringList& arguments,
                   std::chrono::milliseconds answerTime, std::function<void()> failed);

} // namespace dy

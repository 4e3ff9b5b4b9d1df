#pragma once
// The switch watch's events as text, a line each: what the recorder writes as the program
// gets them from a real window manager, and what the replay reads back.
//   in|out <mode> <window> <keys>   a focus event: mode normal, grab, ungrab or while-grabbed;
//                                   window a program window's name, or root; keys where the
//                                   X focus is: program, nothing, wm or other
//   active <keys>                   the window manager's active window changed
//   answer                          the window manager answered
//   modifiers held|free             a first modifier key pressed, or every one let go
//   input <window>                  the coach's key or click
//   activated <window>              Qt activated that program window
// Program windows go by name (main, small, ...). '#' starts a comment.
#include "platform/SwitchWatch.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace dy::test {

// One event as a line; `name` names a program window.
QString switchEventLine(const SwitchEvent& event,
                        const std::function<QString(uint32_t window)>& name);

struct RecordedEvent {
    SwitchEvent event;
    QString window; // the program window's name, as recorded
};

// The events of a recording, program windows numbered by their names (main is 1); nothing
// when a line does not read.
std::optional<std::vector<RecordedEvent>> readSwitchEvents(const QString& text);

} // namespace dy::test

/*
 * Converts switch-watch events to and from one line of text each. switchEventLine writes a
 * SwitchEvent using the two word tables, and it asks the caller's name function only for window
 * numbers other than zero. readSwitchEvents parses a recording line by line into RecordedEvent
 * values. It numbers program windows in the order their names first appear, after root (0) and
 * main (1). Both directions convert between enum and word by table position, so the tables must
 * keep the enums' order. A single line that fits no form makes the whole read fail.
 */
#include "support/SwitchRecording.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <utility>

namespace dy::test {
namespace {

// Position i is the word for the enumerator with value i: writing casts the enum to an index and
// reading casts the found index back, so reordering a table or its enum silently swaps words.
constexpr std::array kModes{"normal", "grab", "ungrab", "while-grabbed"}; // FocusMode's order
constexpr std::array kKeys{"program", "nothing", "wm", "other"};          // KeysAt's order

// Exact, case-sensitive linear search; -1 when absent, e.g. indexOf(kKeys, "wm") is 2 while "WM"
// is -1.
template <std::size_t N> int indexOf(const std::array<const char*, N>& names, const QString& word) {
    for (std::size_t i = 0; i < N; ++i)
        if (word == QLatin1String(names[i])) return int(i);
    return -1;
}

} // namespace

QString switchEventLine(const SwitchEvent& event,
                        const std::function<QString(uint32_t window)>& name) {
    // Looked up for every kind, even those that never print it; the enum value indexes the table
    // unchecked.
    const QString keys = QLatin1String(kKeys[std::size_t(event.keys)]);
    // Window 0 is written as root without calling name, so the callback sees only program windows.
    const QString window = event.window ? name(event.window) : QStringLiteral("root");
    switch (event.kind) {
    case SwitchEvent::Kind::FocusIn:
    case SwitchEvent::Kind::FocusOut:
        // E.g. FocusIn, mode grab, a window named main and keys wm give "in grab main wm".
        return QStringLiteral("%1 %2 %3 %4")
            .arg(event.kind == SwitchEvent::Kind::FocusIn ? QStringLiteral("in")
                                                          : QStringLiteral("out"),
                 QLatin1String(kModes[std::size_t(event.mode)]), window, keys);
    case SwitchEvent::Kind::ActiveChanged:
        return QStringLiteral("active ") + keys;
    case SwitchEvent::Kind::Answer:
        return QStringLiteral("answer");
    case SwitchEvent::Kind::Input:
        return QStringLiteral("input ") + window;
    case SwitchEvent::Kind::Activated:
        return QStringLiteral("activated ") + window;
    case SwitchEvent::Kind::Modifiers:
        return event.held ? QStringLiteral("modifiers held") : QStringLiteral("modifiers free");
    }
    // Reached only for a kind outside the listed enumerators, giving an empty line.
    return {};
}

std::optional<std::vector<RecordedEvent>> readSwitchEvents(const QString& text) {
    std::vector<RecordedEvent> events;
    // Seeded so root always reads as 0 and main as 1, whatever order they appear in; other names
    // get 2, 3, ... by first appearance.
    QStringList names{QStringLiteral("root"), QStringLiteral("main")}; // index: the number
    // Appends an unseen name, so one name maps to one number for the whole read, e.g. "small" seen
    // first becomes 2 every time.
    const auto number = [&names](const QString& name) {
        if (!names.contains(name)) names.append(name);
        return uint32_t(names.indexOf(name));
    };
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Drops everything from the first '#' plus surrounding spaces; blank and comment-only
        // lines are skipped, including the empty piece after a final newline.
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) continue;
        // After the trim the line is non-empty, so words[0] exists.
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        RecordedEvent recorded;
        SwitchEvent& event = recorded.event;
        const QString& verb = words[0];
        // The word count is checked with the verb, so extra or missing words fall through to the
        // failing else.
        if ((verb == QLatin1String("in") || verb == QLatin1String("out")) && words.size() == 4) {
            const int mode = indexOf(kModes, words[1]);
            const int keys = indexOf(kKeys, words[3]);
            // An unknown mode or keys word rejects the whole recording, not just this line.
            if (mode < 0 || keys < 0) return std::nullopt;
            event.kind = verb == QLatin1String("in") ? SwitchEvent::Kind::FocusIn
                                                     : SwitchEvent::Kind::FocusOut;
            event.mode = FocusMode(mode);
            // A focus event on "root" numbers to 0, which switchEventLine writes back as root.
            event.window = number(words[2]);
            event.keys = KeysAt(keys);
            recorded.window = words[2];
        } else if (verb == QLatin1String("active") && words.size() == 2) {
            const int keys = indexOf(kKeys, words[1]);
            if (keys < 0) return std::nullopt;
            event.kind = SwitchEvent::Kind::ActiveChanged;
            event.keys = KeysAt(keys);
        } else if (verb == QLatin1String("modifiers") && words.size() == 2 &&
                   (words[1] == QLatin1String("held") || words[1] == QLatin1String("free"))) {
            event.kind = SwitchEvent::Kind::Modifiers;
            event.held = words[1] == QLatin1String("held");
        } else if (verb == QLatin1String("answer") && words.size() == 1) {
            event.kind = SwitchEvent::Kind::Answer;
        } else if ((verb == QLatin1String("input") || verb == QLatin1String("activated")) &&
                   words.size() == 2 && words[1] != QLatin1String("root")) {
            event.kind = verb == QLatin1String("input") ? SwitchEvent::Kind::Input
                                                        : SwitchEvent::Kind::Activated;
            event.window = number(words[1]);
            // Their text has no keys word; the keys are fixed to program.
            event.keys = KeysAt::Program;
            recorded.window = words[1];
        } else {
            // Any unreadable line discards every event read so far.
            return std::nullopt;
        }
        events.push_back(std::move(recorded));
    }
    return events;
}

} // namespace dy::test

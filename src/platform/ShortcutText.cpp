/*
 * Turns menu-table shortcut text into Qt's portable key text. platformKeys reads the modifiers and
 * the last key, then asks ctrlAltTakenByDesktop whether the resulting Ctrl+Alt combination must
 * move to Ctrl+Shift.
 */
#include "platform/ShortcutText.h"

#include <QStringList>

namespace dy {

// Case is ignored, so "esc" matches. A lone "F" or "F13" is not taken.
bool ctrlAltTakenByDesktop(const QString& key) {
    static const QStringList taken = {
        QStringLiteral("L"),    QStringLiteral("T"),      QStringLiteral("D"),
        QStringLiteral("Del"),  QStringLiteral("Delete"), QStringLiteral("Backspace"),
        QStringLiteral("Tab"),  QStringLiteral("Esc"),    QStringLiteral("Escape"),
        QStringLiteral("Left"), QStringLiteral("Right"),  QStringLiteral("Up"),
        QStringLiteral("Down"),
    };
    if (taken.contains(key, Qt::CaseInsensitive)) return true;
    // Ctrl+Alt+F1..F12 switch to the text consoles.
    if (key.size() >= 2 && key.at(0).toUpper() == QLatin1Char('F')) {
        bool ok = false;
        const int n = key.mid(1).toInt(&ok);
        return ok && n >= 1 && n <= 12;
    }
    return false;
}

QString platformKeys(const QString& shortcutText) {
    const QStringList parts = shortcutText.trimmed().split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    bool ctrl = false, alt = false, shift = false, meta = false;
    // Every part but the last is a modifier, and unknown words are ignored. Writing the same
    // modifier twice sets it once.
    for (int i = 0; i < parts.size() - 1; ++i) {
        const QString m = parts[i].trimmed().toLower();
        if (m == QLatin1String("cmd") || m == QLatin1String("command"))
            ctrl = true;
        else if (m == QLatin1String("option") || m == QLatin1String("opt") ||
                 m == QLatin1String("alt"))
            alt = true;
        else if (m == QLatin1String("shift"))
            shift = true;
        else if (m == QLatin1String("ctrl") || m == QLatin1String("control"))
            meta = true; // a written Control, apart from Cmd, has no better home than Meta
    }
    QString key = parts.last().trimmed();
    // A single letter is upper-cased so that "cmd+n" gives "Ctrl+N".
    if (key.size() == 1) key = key.toUpper();
    // For example, "Cmd+Option+L" gives "Ctrl+Shift+L". When Shift is already written, nothing
    // moves, so "Cmd+Option+Shift+L" stays "Ctrl+Alt+Shift+L".
    if (ctrl && alt && !shift && ctrlAltTakenByDesktop(key)) {
        alt = false;
        shift = true;
    }
    // Modifiers always come out in the order Ctrl, Alt, Shift, Meta, whatever order they were
    // written in.
    QStringList out;
    if (ctrl) out << QStringLiteral("Ctrl");
    if (alt) out << QStringLiteral("Alt");
    if (shift) out << QStringLiteral("Shift");
    if (meta) out << QStringLiteral("Meta");
    out << key;
    return out.join(QLatin1Char('+'));
}

} // namespace dy

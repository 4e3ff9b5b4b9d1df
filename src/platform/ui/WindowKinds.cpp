/*
 * Sorts a widget into one of the program's window kinds and looks up that kind's rules in one
 * constant table. kindOf tests in a fixed order: not a window, the main window, the later-word
 * mark, frameless, then Qt's window type and modality. rulesFor scans the table for the kind's
 * row. markAsLaterWord sets the mark kindOf reads, so it must come before the window is
 * classified.
 */
#include "platform/ui/WindowKinds.h"

#include <QWidget>
#include <array>

namespace dy {
namespace {

// Dynamic property name, set by markAsLaterWord and read by kindOf.
constexpr char kLaterWord[] = "dyLaterWord";

struct KindRow {
    WindowKind kind;
    KindRules rules;
};

// clang-format off
constexpr std::array kKinds{
    //                          handed  stays in front of          outlives  program  takes keys
    //                          back                               its window gives   when shown
    KindRow{WindowKind::None,      {false, StaysInFrontOf::Nothing, false,    false,   false}},
    KindRow{WindowKind::Main,      {false, StaysInFrontOf::Nothing, true,     true,    true}},
    KindRow{WindowKind::InFront,   {true,  StaysInFrontOf::Opener,  false,    true,    true}},
    KindRow{WindowKind::OwnWindow, {false, StaysInFrontOf::Nothing, true,     true,    true}},
    KindRow{WindowKind::Modal,     {true,  StaysInFrontOf::Opener,  false,    true,    true}},
    KindRow{WindowKind::LaterWord, {false, StaysInFrontOf::Program, true,     false,   false}},
};
// clang-format on

} // namespace

WindowKind kindOf(const QWidget* w, const QWidget* mainWindow) {
    if (!w || !w->isWindow()) return WindowKind::None;
    if (w == mainWindow) return WindowKind::Main;
    // Tested before the frameless check, so a frameless window marked as a later word is still
    // LaterWord.
    if (w->property(kLaterWord).toBool()) return WindowKind::LaterWord;
    if (w->windowFlags().testFlag(Qt::FramelessWindowHint)) return WindowKind::None;
    switch (w->windowType()) {
    case Qt::Window:
        return w->isModal() ? WindowKind::Modal : WindowKind::OwnWindow;
    case Qt::Dialog:
    case Qt::Tool:
        // A modal dialog or tool window counts as Modal; a non-modal one is InFront.
        return w->isModal() ? WindowKind::Modal : WindowKind::InFront;
    default:
        return WindowKind::None;
    }
}

const KindRules& rulesFor(WindowKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row.rules;
    // Reached only for a kind with no row; it returns the None row's rules, all false and
    // StaysInFrontOf::Nothing.
    return kKinds.front().rules;
}

void markAsLaterWord(QWidget& window) {
    window.setProperty(kLaterWord, true);
}

} // namespace dy

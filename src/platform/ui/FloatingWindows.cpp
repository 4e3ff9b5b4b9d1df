#include "platform/ui/FloatingWindows.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace dy {
namespace {
QList<QPointer<QWidget>>& hidden() {
    static QList<QPointer<QWidget>> list;
    return list;
}
} // namespace

void HideAllFloatingWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::Tool) {
            w->hide();
            hidden().append(w);
        }
    }
}

void ShowAllFloatingWindows() {
    // Back as they were: in front of their windows, the keyboard staying where it is.
    for (const QPointer<QWidget>& w : hidden()) {
        if (!w) continue;
        const bool quiet = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
        w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
    hidden().clear();
}

} // namespace dy

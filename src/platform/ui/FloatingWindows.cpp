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
    for (const QPointer<QWidget>& w : hidden())
        if (w) w->show();
    hidden().clear();
}

} // namespace dy

/*
 * Holds the helpers the roster and list windows share. refillPopup reloads a combo box with its
 * signals blocked, then makes one selection. ListToolWindow sets up a tool dialog that is parented
 * to the main window, deleted on close and deaf to Escape. The text helpers convert between
 * carriage-return text and entry lists. entriesOf undoes linesOf unless the last entry is empty.
 */
#include "windows/RosterWidgets.h"

#include "controls/PopupControls.h"
#include "mainwindow/Window1.h"
#include "platform/ui/MainScreen.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace dy {

void refillPopup(QComboBox& popup, const QStringList& rows, int select, const QVariantList& data) {
    {
        // Blocking keeps clear, addItems and the reset to -1 silent. The reset to -1 also makes
        // the later select a real change, so it raises its notice.
        const QSignalBlocker hold(popup);
        popup.clear();
        popup.addItems(rows);
        for (int r = 0; r < data.size() && r < popup.count(); ++r)
            popup.setItemData(r, data[r]);
        popup.setCurrentIndex(-1);
    }
    if (select < 0 || select >= popup.count()) return;
    // A popup of ours raises its Change when its ListIndex is set.
    if (auto* own = dynamic_cast<PopupMenu*>(&popup))
        own->setListIndex(select);
    else
        popup.setCurrentIndex(select);
}

ListToolWindow::ListToolWindow(const char* name, const char* title, int width, int height,
                               bool closeBox)
    : QDialog(Window1::existing(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowFlags())) {
    setObjectName(QString::fromLatin1(name));
    // Closing the window frees it, so callers must not keep its pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(title));
    setFixedSize(width, height);
    placeOnMainScreen(*this);
}

void ListToolWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString withoutTrailingReturns(QString text) {
    while (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// Example: "a\rb\r\r" loses its trailing returns, then splits into ["a","b"]. So linesOf(["a",""])
// reads back as ["a"].
QStringList entriesOf(const QString& text) {
    const QString t = withoutTrailingReturns(text);
    if (t.isEmpty()) return {};
    return t.split(QLatin1Char('\r'));
}

QString linesOf(const QStringList& entries) {
    QString out;
    for (const QString& e : entries)
        out += e + QLatin1Char('\r');
    return out;
}

} // namespace dy

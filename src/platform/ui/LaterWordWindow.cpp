#include "platform/ui/LaterWordWindow.h"

#include "platform/ui/MainScreen.h"
#include "platform/ui/SmallWindows.h"
#include "platform/ui/WindowKinds.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace dy {
namespace {

// Words already up at the same place would lie exactly on one another: each further one
// stands this much lower and to the right.
constexpr QPoint kAside{24, 24};

class LaterWordBox : public QMessageBox {
public:
    LaterWordBox(const QString& text, QWidget* window, std::function<void()> closed)
        : QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                      QMessageBox::Ok,
                      rulesFor(WindowKind::LaterWord).outlivesItsWindow ? nullptr : window),
          concerns_(window), closed_(std::move(closed)) {
        markAsLaterWord(*this);
        letChooseOwnFocus(*this);
        setWindowModality(Qt::NonModal);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
        // Once Qt has let the program's active window go with it.
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
            QTimer::singleShot(0, this, [this] { askForAttentionWhenLeftUnread(); });
        });
        connect(this, &QDialog::finished, this, [this] {
            if (closed_) closed_();
        });
        qApp->installEventFilter(this);
    }

    void setVisible(bool visible) override {
        // Before it goes, so that the window manager does not pick another.
        if (!visible && isVisible()) laterWordCloses(*this);
        QMessageBox::setVisible(visible);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sized now
        if (!event->spontaneous()) placeOverItsWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Once the word is on screen: the X server sends what comes after its mapping after
        // its exposure, so an earlier key still queued is no sign of the coach.
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) &&
            event->spontaneous() && watched->isWidgetType() && windowHandle() &&
            windowHandle()->isExposed())
            read_ = true;
        return QMessageBox::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> concerns_;
    std::function<void()> closed_;
    bool read_ = false; // the coach was in the program since the word showed
    QPoint placedAt_;   // where it was put as it showed

    void placeOverItsWindow() {
        QWidget* over = concerns_ ? concerns_->window() : mainScreenWindow();
        if (!over) return;
        QPoint at = centredOverOnMainScreen(over->frameGeometry(), frameGeometry().size());
        for (bool taken = true; taken;) {
            taken = false;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* word = dynamic_cast<LaterWordBox*>(top);
                    word && word != this && word->isVisible() && word->placedAt_ == at) {
                    at += kAside;
                    taken = true;
                }
        }
        placedAt_ = at;
        move(at);
    }

    void askForAttentionWhenLeftUnread() {
        if (QGuiApplication::applicationState() == Qt::ApplicationActive || read_ || !isVisible())
            return;
        QWidget* window =
            concerns_ && concerns_->isVisible() ? concerns_->window() : mainScreenWindow();
        if (window) QApplication::alert(window);
    }
};

} // namespace

void showLaterWordWindow(LaterWordPass, const QString& text, QWidget* window,
                         std::function<void()> closed) {
    (new LaterWordBox(text, window, std::move(closed)))->show();
}

bool isLaterWordWindow(const QWidget* window) {
    return kindOf(window, nullptr) == WindowKind::LaterWord;
}

} // namespace dy

#include "platform/ui/WordsInFront.h"

#include "platform/ui/WindowKinds.h"
#include "platform/ui/X11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace dy {
namespace {

// The program raises a word with a configure request (ConfigureWindow, stack mode Above, no
// sibling), the one request every window manager here carries out for a window of the
// active program: xfwm4 has no _NET_RESTACK_WINDOW, and openbox, metacity and mutter ignore a
// sibling (they raise or lower). A transient hint alone does not do: kwin keeps a non-modal
// dialog transient for the group below the window it activates, and openbox puts the group's
// transients above a modal dialog it raises; openbox keeps a modal dialog above the other
// transients of its own window, so while one is up the words are transient for that window.
class WordsInFront : public QObject, public QAbstractNativeEventFilter {
public:
    explicit WordsInFront(xcb_connection_t* connection)
        : QObject(QCoreApplication::instance()), connection_(connection), root_(rootOf(connection)),
          stacking_(atomNamed(connection, "_NET_CLIENT_LIST_STACKING")),
          active_(atomNamed(connection, "_NET_ACTIVE_WINDOW")),
          state_(atomNamed(connection, "_NET_WM_STATE")) {
        // The root's property changes, on Qt's connection (Qt selects them too).
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, root_), nullptr);
        const uint32_t mask =
            (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        QCoreApplication::instance()->installNativeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { due(); });
    }
    ~WordsInFront() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    WordsInFront(const WordsInFront&) = delete;
    WordsInFront& operator=(const WordsInFront&) = delete;

    void add(QWidget* word) {
        if (!words_.contains(word)) words_.append(word);
        hint(modalUp());
        due();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notice->window == root_ && notice->atom == stacking_) {
            due();
        } else if ((notice->window == root_ && notice->atom == active_) ||
                   (notice->window != root_ && notice->atom == state_)) {
            // The active window, or the state of a window of the program's (Qt's connection
            // hears of its own windows only); read back only while a word is up.
            if (wordUp() && changed(notice->window, notice->atom)) fresh();
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A modal dialog's Show comes before Qt maps it: the words' hint is changed first.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            watched->isWidgetType() &&
            kindOf(static_cast<QWidget*>(watched), nullptr) == WindowKind::Modal) {
            auto* modal = static_cast<QWidget*>(watched);
            hint(event->type() == QEvent::Show ? modal : modalUp());
            if (event->type() == QEvent::Hide)
                fresh();
            else
                due();
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t stacking_;
    xcb_atom_t active_;
    xcb_atom_t state_;
    QList<QPointer<QWidget>> words_;
    bool due_ = false;
    // The stackings acted on since the program's windows last changed state (a window's
    // _NET_WM_STATE, the active window, a modal dialog answered).
    std::vector<std::vector<xcb_window_t>> actedOn_;
    // The last value read of each property heard of (window, property), to tell a change from
    // the same value written again.
    std::map<std::pair<xcb_window_t, xcb_atom_t>, std::vector<uint32_t>> heard_;

    static bool up(const QWidget* w) {
        return w && w->isVisible() && !w->isMinimized() && w->windowHandle();
    }
    static xcb_window_t idOf(const QWidget* w) { return xcb_window_t(w->windowHandle()->winId()); }

    // Once the events at hand are handled: a change comes with others.
    void due() {
        if (due_) return;
        due_ = true;
        QTimer::singleShot(0, this, [this] {
            due_ = false;
            keep();
        });
    }

    // Whether a word is up; with none, what was heard of is forgotten.
    bool wordUp() {
        words_.removeAll(nullptr);
        if (words_.isEmpty()) heard_.clear();
        return !words_.isEmpty();
    }

    // The program's windows changed state: a stacking acted on before may be met again now, and
    // the window manager may carry out now what it refused then (kwin raises no word over a
    // window kept above others until that is taken off, which leaves the stacking as it was).
    void fresh() {
        actedOn_.clear();
        due();
    }

    // Whether `property` of `window` now differs from when last heard of (a window manager
    // writes the same state again as it pleases).
    bool changed(xcb_window_t window, xcb_atom_t property) {
        std::vector<uint32_t> now = propertyValues(connection_, window, property, XCB_ATOM_ANY);
        std::sort(now.begin(), now.end());
        std::vector<uint32_t>& was = heard_[{window, property}];
        if (was == now) return false;
        was = std::move(now);
        return true;
    }

    // The modal dialog up, if one is: Qt's topmost.
    static QWidget* modalUp() {
        QWidget* modal = QApplication::activeModalWidget();
        return up(modal) ? modal : nullptr;
    }

    // The window `modal` was opened from: its transient parent, else (as it shows, before
    // that is set) its parent's window or the active one; else the program's window group.
    xcb_window_t openerOf(const QWidget* modal) const {
        if (const QWindow* opener = modal->windowHandle()->transientParent())
            return xcb_window_t(opener->winId());
        const QWidget* opener =
            modal->parentWidget() ? modal->parentWidget()->window() : QApplication::activeWindow();
        if (opener && opener != modal && up(opener) &&
            kindOf(opener, nullptr) != WindowKind::LaterWord)
            return idOf(opener);
        return root_;
    }

    // Makes the words transient for the window the modal dialog up (`modal`) was opened from,
    // else for the program's window group.
    void hint(const QWidget* modal) {
        const xcb_window_t owner = modal ? openerOf(modal) : root_;
        for (const QPointer<QWidget>& word : std::as_const(words_)) {
            if (!up(word)) continue;
            const QVariant was = word->property(kHint);
            if (was.isValid() && was.toUInt() == owner) continue;
            word->setProperty(kHint, uint(owner));
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, idOf(word),
                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
        }
        xcb_flush(connection_);
    }

    void raise(xcb_window_t window) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }

    // Whether a window of the program is the active one, as the window manager has it now (Qt
    // hears of another program's window later than of its raising).
    bool programActive() const {
        const std::vector<xcb_window_t> active = rootWindows(connection_, active_);
        if (active.empty()) return QGuiApplication::applicationState() == Qt::ApplicationActive;
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() && top->isVisible() && idOf(top) == active.front()) return true;
        return false;
    }

    // Raises the words when another program window stands above one, then the modal dialogs
    // when a word stands above one; only while the program is active, so that no word comes
    // up over another program. A stacking acted on is not acted on again until one that needs
    // nothing came between or the program's windows changed state: a window manager that does
    // not follow, or answers by going back and forth, is not asked over and over.
    void keep() {
        if (!wordUp()) return; // nothing to read from the X server
        hint(modalUp());
        if (!programActive()) return;
        const std::vector<xcb_window_t> order = rootWindows(connection_, stacking_); // bottom first
        std::erase_if(heard_, [&](const auto& entry) { // windows gone from the stacking
            return entry.first.first != root_ &&
                   std::find(order.begin(), order.end(), entry.first.first) == order.end();
        });
        if (std::find(actedOn_.begin(), actedOn_.end(), order) != actedOn_.end()) return;
        const auto at = [&](const QWidget* w) {
            const auto it = std::find(order.begin(), order.end(), idOf(w));
            return it == order.end() ? -1 : int(it - order.begin());
        };
        std::vector<std::pair<int, xcb_window_t>> words, modals;
        int topOther = -1;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!up(top) || at(top) < 0) continue;
            const WindowKind kind = kindOf(top, nullptr);
            if (kind == WindowKind::LaterWord)
                words.emplace_back(at(top), idOf(top));
            else if (kind == WindowKind::Modal)
                modals.emplace_back(at(top), idOf(top));
            else if (kind != WindowKind::None)
                topOther = std::max(topOther, at(top));
        }
        if (words.empty()) return;
        std::sort(words.begin(), words.end());
        std::sort(modals.begin(), modals.end());
        const bool wordsLow = words.front().first < topOther;
        const bool modalLow = !modals.empty() && modals.front().first < words.back().first;
        if (!wordsLow && !modalLow) {
            actedOn_.clear(); // the same stacking again later is a change of its own
            return;
        }
        actedOn_.push_back(order);
        if (wordsLow)
            for (const auto& word : words)
                raise(word.second);
        for (const auto& modal : modals)
            raise(modal.second);
        xcb_flush(connection_);
    }

    static constexpr char kHint[] = "dyWordTransientFor";
};

} // namespace

void keepInFrontOfProgram(QWidget* window) {
    static QPointer<WordsInFront> words;
    xcb_connection_t* connection = qtX11Connection();
    if (!connection || !window || !window->windowHandle()) return;
    if (!words) words = new WordsInFront(connection);
    words->add(window);
}

} // namespace dy

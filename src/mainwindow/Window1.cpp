/*
 * Builds the main window as a scroll area around a fixed-size content widget, fills it with
 * members made from the layout rows, and binds their events to handlers looked up by name. The
 * first window built while none is registered becomes the sole main window and installs the shared
 * services; instance(), existing() and destroy() reach it through soleWindow. The constructor's
 * order matters: the handlers are installed before the members are created, and the content is
 * sized before any member is placed. Edge locks re-place members from their rows whenever the
 * content resizes. The MainWindowServices calls forward to the canvas, Module1 and the ui
 * services.
 */
#include "mainwindow/Window1.h"

#include "app/App.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/ControlEvents.h"
#include "controls/DrawingButtonClass.h"
#include "controls/EventGuard.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/RoundRectangle.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/LayoutBuilder.h"
#include "mainwindow/LayoutTable.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "platform/Placement.h"
#include "platform/SoleWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/MenuBinder.h"
#include "platform/ui/ScreenGone.h"
#include "platform/ui/SmallWindows.h"
#include "shapes/boxes/PrintYield.h"
#include "windows/askTextDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <vector>

namespace dy {

namespace {

// The area of the window that the layout's coordinates refer to.
class WindowContent : public QWidget {
public:
    // The content is later reparented into the scroller, which is still inside this window, so
    // window_ stays valid for the content's whole life.
    WindowContent(Window1* window) : QWidget(window), window_(window) {}

protected:
    void resizeEvent(QResizeEvent*) override {
        // Each size change of the content places the members again by their edge locks.
        guardEvent("Window1.Resized", [this] { window_->applyEdgeLocks(); });
    }
    // A press that no control took reaches the window's MouseDown.
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        guardEvent("Window1.MouseDown", [&] { return window_->Event_MouseDown(p.x(), p.y()); });
        // Accepted whatever the handler answered, so the press goes no further up to the scroller
        // or the window.
        e->accept();
    }

private:
    Window1* window_;
};

// Holds the content at its laid-out size: where the window is smaller (a short screen) the
// content scrolls. Keys go on to the window (the arrows nudge), never scroll.
class WindowScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // An ignored key event goes on to the parent widget, so the window's keyPressEvent sees the
    // arrows and QScrollArea never scrolls on them.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};

// Every row of the layout in creation order.
const std::vector<const LayoutRow*>& allRows() {
    // Built once, on first call: panels in table order, and each panel's rows in its own order,
    // which is the creation order createMembers walks.
    static const std::vector<const LayoutRow*> rows = [] {
        std::vector<const LayoutRow*> out;
        for (const LayoutPanel& p : window1Layout())
            for (const LayoutRow& r : p.rows)
                out.push_back(&r);
        return out;
    }();
    return rows;
}

// What the main window installs for the model's editors and print loops. Both reach the
// window through its accessor, so they outlive any one window harmlessly.
void installMainWindowServices() {
    // An edit in a dialog (a text box's OK) is a change the undo history must record.
    installWindowShapeEditors([] {
        // existing() rather than instance(): an edit made after the window is gone marks nothing
        // and never builds a new window.
        if (Window1* w = Window1::existing()) w->havedragged = true;
    });
    setPrintYield([] { Module1().yieldtime(10, 20); });
}

// Undo objects and timers are not widgets: they get no parent widget and no geometry.
bool isWidgetRow(const LayoutRow& r) {
    return r.cls != MemberClass::Undo && r.cls != MemberClass::Timer &&
           r.cls != MemberClass::UndoTimer;
}

} // namespace

// The handler of a name that no menu item bears: does nothing and leaves the command
// unhandled.
bool unreachableMenuHandler() {
    return false;
}

Window1& Window1::instance() {
    // The constructor registers itself in soleWindow, so the bare new is enough for the lookup
    // below to find it.
    if (!soleWindow<Window1>()) new Window1();
    return *soleWindow<Window1>();
}

Window1* Window1::existing() {
    return soleWindow<Window1>().data();
}

void Window1::destroy() {
    // Deleting null does nothing, so destroy() with no window is harmless.
    delete soleWindow<Window1>().data();
}

Window1::Window1() {
    // Only the first window while none is registered installs the shared services; windows built
    // after it skip this block.
    if (!soleWindow<Window1>()) {
        soleWindow<Window1>() = this;
        installMainWindowServices();
        keepSmallWindowsInFront(this);
        setMainScreenWindow(this);
        keepWindowsOnRemainingScreens();
        installButtonKeys();
    }
    // Set by every window, but the provider goes through instance(), so it answers the main window
    // and not necessarily this one.
    setMainWindowServicesProvider([]() -> MainWindowServices* { return &Window1::instance(); });
    setObjectName(QStringLiteral("Window1"));
    scroller_ = new WindowScroller(this);
    scroller_->setObjectName(QStringLiteral("Window1Scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content_ = new WindowContent(this);
    content_->setObjectName(QStringLiteral("Window1Content"));
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);
    installOwnHandlers();
    installHeldKeyFilter();
    installRosterHandlers();
    installPaletteHandlers();
    installStylePanelHandlers();
    installMarkerPanelHandlers();
    Layout();
    CreateControls();
    AddMenuHandlers();
    installFocusReturn();
    installNudgeRunWatch();
    // The id is kept so the destructor can take this enabler off the menu again.
    enablerId_ = Menu::instance().addEnabler([this] { Event_EnableMenuItems(); });
    applyEdgeLocks();
}

Window1::~Window1() {
    // At program end the menu may already be gone; then nothing is removed.
    if (Menu::exists()) {
        Menu::instance().removeEnabler(enablerId_);
        Menu::instance().clearMenuHandlers(MenuBar::Scope::Window);
    }
}

void Window1::Layout() {
    binder_ = new MenuBinder(Menu::instance(), this);
    setMenuBar(binder_->createMenuBar(this));
    const WindowSettings& s = kWindow1Settings;
    setWindowTitle(QString::fromUtf8(s.title));
    content_->setAutoFillBackground(true);
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, Color(s.backColor).toQColor());
    content_->setPalette(pal);
    // The layout keeps its full size; a smaller window scrolls it, never squeezes it.
    content_->setFixedSize(s.maxWidth, s.maxHeight);
    scroller_->setBackgroundRole(QPalette::Window);
    scroller_->setPalette(pal);
    const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The window can grow to the layout plus one scroll bar's width on each side, never beyond it.
    scroller_->setMaximumSize(s.maxWidth + bar, s.maxHeight + bar);
    // The layout height excludes the menu bar, so its height is added to the window's.
    resize(s.width, s.height + menuBar()->sizeHint().height());
}

void Window1::AddMenuHandlers() {
    MenuBar& bar = Menu::instance();
#define DY_BIND_MENU_HANDLER(name)                                                                 \
    bar.addMenuHandler(MenuBar::Scope::Window, QStringLiteral(#name),                              \
                       [this] { return _##name##_Action(); });
    // Expands to one addMenuHandler per listed name, each calling that name's _<name>_Action.
    DY_WINDOW1_MENU_HANDLERS(DY_BIND_MENU_HANDLER)
#undef DY_BIND_MENU_HANDLER
    for (const char* name : unreachableHandlerNames(MenuHandlerOwner::MainWindow))
        bar.addMenuHandler(MenuBar::Scope::Window, QString::fromLatin1(name),
                           unreachableMenuHandler);
}

void Window1::resetUndoHistory() {
    undos.clear();
    undocurrentposition = 1;
    // Cleared so no earlier gesture carries over into the new history's first recording.
    recordedGesture = {};
    recordChange(); // the drawing shown now: the first change can be undone back to it
}

QRect Window1::frameworkGeometry() const {
    const QWidget* view = scroller_->viewport();
    return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
}

QRect Window1::viewRect(const QWidget* member) const {
    // Relative to the viewport, so the rectangle moves as the content scrolls.
    return QRect(member->mapTo(scroller_->viewport(), QPoint(0, 0)), member->size());
}

int Window1::scrollBarExtent() const {
    return scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void Window1::CreateControls() {
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
}

void Window1::CreateControls0() {
    createMembers(nullptr, kCreationStepEnds[0]);
}
void Window1::CreateControls1() {
    // Each step starts just after the row that ended the step before and includes the row named as
    // its own end.
    createMembers(kCreationStepEnds[0], kCreationStepEnds[1]);
}
void Window1::CreateControls2() {
    createMembers(kCreationStepEnds[1], kCreationStepEnds[2]);
}
void Window1::CreateControls3() {
    createMembers(kCreationStepEnds[2], kCreationStepEnds[3]);
}

// Creates the rows after `afterName` (from the first row when null) up to `lastName`.
void Window1::createMembers(const char* afterName, const char* lastName) {
    // The row named afterName is itself skipped; creation starts with the row after it. If
    // afterName never matches, nothing is made; if lastName never matches, creation runs to the
    // last row.
    bool started = afterName == nullptr;
    for (const LayoutRow* row : allRows()) {
        if (!started) {
            started = qstrcmp(row->name, afterName) == 0;
            continue;
        }
        createMember(*row);
        if (qstrcmp(row->name, lastName) == 0) return;
    }
}

void Window1::createMember(const LayoutRow& row) {
    const QString name = QString::fromUtf8(row.name);
    QWidget* parent = content_;
    // An empty parent name means the content. Otherwise the parent is looked up among members
    // already made, so a parent's row must come before its children's.
    if (*row.parent) parent = checkedCast<QWidget>(_ControlByName(QString::fromUtf8(row.parent)));
    QObject* m = layout::makeMember(row.cls, *this, isWidgetRow(row) ? parent : nullptr);
    m->setObjectName(name);
    members_.insert(name, m);
    memberOrder_.append(name);
    rows_.insert(name, &row);
    if (auto* w = qobject_cast<QWidget*>(m)) {
        // Layout coordinates are content coordinates; the parent's offset in the content is
        // subtracted. Example: a row at left 120 inside a panel at left 100 is placed at x 20.
        const QRect pr = parent == content_ ? QRect() : windowRect(parent);
        w->setGeometry(row.left - pr.left(), row.top - pr.top(), row.width, row.height);
    }
    if (auto* surface = dynamic_cast<CanvasControl*>(m)) {
        // Where a control's picture is missing it shows the colour of what it lies on.
        auto* panel = dynamic_cast<RoundRectangle*>(parent);
        // Inside a round-rectangle panel the backdrop is the panel's fill; elsewhere it is the
        // window's background colour.
        surface->setBackColor(panel ? panel->fillColor : Color(kWindow1Settings.backColor));
    }
    layout::applyRow(*m, row);
    bindEvents(row, m);
}

QObject* Window1::_ControlByName(const QString& name) const {
    return members_.value(name);
}

#define DY_ACCESSOR(name, cls)                                                                     \
    cls* Window1::name() const {                                                                   \
        return member<cls>(QStringLiteral(#name));                                                 \
    }
DY_WINDOW1_MEMBERS(DY_ACCESSOR)
#undef DY_ACCESSOR

const LayoutRow* Window1::layoutRow(const QString& name) const {
    return rows_.value(name);
}

QRect Window1::windowRect(const QWidget* member) const {
    return QRect(member->mapTo(content_, QPoint(0, 0)), member->size());
}

void Window1::applyEdgeLocks() {
    const WindowSettings& s = kWindow1Settings;
    const int W = content_->width(), H = content_->height();
    for (const QString& name : memberOrder_) {
        const LayoutRow* row = rows_.value(name);
        auto* w = qobject_cast<QWidget*>(members_.value(name));
        if (!row || !w) continue;
        const QString locks = QString::fromLatin1(row->locks);
        QRect r(row->left, row->top, row->width, row->height);
        const bool l = locks.contains('L'), t = locks.contains('T');
        const bool rt = locks.contains('R'), b = locks.contains('B');
        // R with L stretches the width and keeps the right margin of the design width. Example:
        // s.width 1001, left 10, width 100 leaves a margin of 891; with W 1101 the width becomes
        // 1101 - 891 - 10 = 200.
        if (rt && l) r.setWidth(W - (s.width - (row->left + row->width)) - row->left);
        // R alone keeps the distance from the right edge. Example: left 900 with s.width 1001 is
        // 101 from the edge; with W 1101 the left becomes 1000.
        if (rt && !l) r.moveLeft(W - (s.width - row->left));
        if (b && t) r.setHeight(H - (s.height - (row->top + row->height)) - row->top);
        if (b && !t) r.moveTop(H - (s.height - row->top));
        QWidget* parent = w->parentWidget();
        // r is in content coordinates; it is shifted into the parent's coordinates, as
        // createMember does.
        const QRect pr = parent == content_ ? QRect() : windowRect(parent);
        w->setGeometry(r.translated(-pr.left(), -pr.top()));
    }
}

void Window1::bindEvents(const LayoutRow& row, QObject* m) {
    auto* source = dynamic_cast<EventSource*>(m);
    // Events are comma-separated; empty entries are skipped. Each binds the handler name
    // "<member>_<event>".
    for (const QString& event : QString::fromUtf8(row.events).split(',', Qt::SkipEmptyParts)) {
        const QString handler = QString::fromUtf8(row.name) + '_' + event.trimmed();
        boundHandlers_.append(handler);
        if (!handlers_.contains(handler)) {
            setHandler(handler, placeholderHandler(handler));
            placeholders_.insert(handler);
        }
        // A row that lists events must make an EventSource; rows with no events never reach this
        // check.
        if (!source) throw TypeMismatchException("a member without events");
        // The handler is looked up by name at the time of each event, so a later setHandler
        // changes what runs without binding again.
        source->bindEvent(event.trimmed(), [this, handler, m](EventArgs& args) {
            return callHandler(handler, m, args);
        });
    }
}

void Window1::setHandler(const QString& name, Handler handler) {
    placeholders_.remove(name);
    handlers_.insert(name, std::move(handler));
}

bool Window1::callHandler(const QString& name, QObject* control, EventArgs& args) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    // Copied before the call, so a handler that replaces its own entry while it runs keeps running
    // intact.
    Handler h = it.value();
    return h(control, args);
}

void Window1::openWindow() {
    if (openStarted_) return; // once, even when an Open handler failed
    openStarted_ = true;
    // Members open in creation order, and Event_Open runs only after all of them.
    for (const QString& name : memberOrder_)
        if (auto* source = dynamic_cast<EventSource*>(members_.value(name)))
            guardEvent("Window1.member Open", [&] { source->openControl(); });
    guardEvent("Window1.Open", [this] { Event_Open(); });
}

void Window1::openBeforeShowing() {
    // Set before opening so shown() is already true while Open paints.
    showing_ = true;
    openWindow();
}

void Window1::setVisible(bool visible) {
    // Set before QMainWindow::setVisible, so the Open that runs first sees the window as shown;
    // hiding clears it.
    showing_ = visible;
    if (visible) openWindow();
    QMainWindow::setVisible(visible);
}

// MainWindowServices.

void Window1::dropPendingPolygon() {
    Canvas1()->model().pendingPolygon.reset();
}
void Window1::redrawCanvas() {
    Canvas1()->redraw();
}

int Window1::dragon() const {
    // The drag state lives in Module1; the window only passes it through.
    return Module1().dragon;
}
void Window1::setDragon(int n) {
    Module1().dragon = n;
}
Color Window1::dragswatch() const {
    return Module1().dragswatch;
}
void Window1::setDragswatch(Color c) {
    Module1().dragswatch = c;
}

void Window1::showMessage(const QString& text) {
    ui().messageBox(text);
}

} // namespace dy

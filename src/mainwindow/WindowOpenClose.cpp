// The main window's Open (start-up: size, place, preferences, panels, first marker list,
// first paint) and Close (the end of the run).
#include "app/App.h"
#include "app/Module1.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/EventGuard.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowPlacement.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Folders.h"
#include "shapes/PreferencesModule.h"
#include "windows/PreferencesStorage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace dy {

// The second undo timer (timer1) is not created: UndoTimer1's change check is enough.
void Window1::Event_Open() {
    Timer4()->setEnabled(false);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The window's frame takes its share of the available width.
        QRect room = screen->availableGeometry();
        room.setWidth(room.width() - (frameGeometry().width() - width()));
        const QSize view = mainWindowViewSize(Canvas1()->height(), room, scrollBarExtent());
        resize(view.width(), view.height() + menuBar()->sizeHint().height());
        move(mainWindowPosition(screen->geometry(), screen->availableGeometry(),
                                frameGeometry().size(), frameGeometry().top()));
    }
    App* app = App::existing();
    if (app && !app->w1hasopened) {
        checkNotNil(app->timer1);
        app->timer1->setPeriod(2000);
        app->timer1->setMode(Timer::Mode::Single);
    }
    startup();
    resetUndoHistory(); // the drawing the program starts with is the first step back
    paintcolors();
    setthebackgrounfieldmenucheck();
    opened_ = true;
    if (app) app->w1hasopened = true;
    Canvas1()->refreshSurface();
    if (app) app->mainWindowOpened();
}

void Window1::startup() {
    PreferenceValues& prefs = PreferencesModule();
    drawCanvasClass& canvas = Canvas1()->model();
    canvas.fieldtype = prefs.preffieldtype;
    canvas.fieldscheme = prefs.prefieldscheme;
    fillcolor = prefs.prefFillColor;
    bordercolor = prefs.prefBorderColor;
    textcolor = prefs.prefTextColor;

    propagatelistnames();
    propagatelistitems();
    propagateroster();
    propagateteams();

    colorcanvas1()->wellcolor = fillcolor;
    Colorcanvas2()->wellcolor = bordercolor;
    Colorcanvas3()->wellcolor = textcolor;
    for (int i = 1; i <= 10; ++i)
        member<Colorwellclass>(QStringLiteral("Colorwellclass%1").arg(i))->wellcolor =
            prefs.colorwell[i];

    showPreferredFont();
}

void Window1::Event_Close() {
    Timer3()->setMode(0);
    // timer1 is never created (see Event_Open).

    // Old versions left two files in the "undo" folder; nothing writes them any more.
    const QString undo = childIgnoringCase(dataFolder(), QStringLiteral("undo"));
    for (const char* name : {"firstdegree", "seconddegree"})
        QFile::remove(childIgnoringCase(undo, QString::fromLatin1(name)));

    // Collect the other windows first: closing one changes the list.
    QList<QPointer<QWidget>> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->inherits("QMenu")) others.append(w);
    for (const QPointer<QWidget>& w : others)
        if (w) w->close();

    savepreferences();
    // Ends the program's event loop; a test's processEvents has none to end.
    QTimer::singleShot(0, qApp, [] {
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
    });
}

void Window1::closeEvent(QCloseEvent* event) {
    // The close request first: the save offer (or the answer File > Quit just got).
    bool refused = true; // a failed offer keeps the window and its drawing
    guardEvent("Window1.CancelClose", [&] { refused = Event_CancelClose(); });
    if (refused) {
        event->ignore();
        return;
    }
    event->accept();
    guardEvent("Window1.Close", [this] { Event_Close(); });
}

} // namespace dy

#pragma once
// The application object: start-up, the application-level menu handlers, documents from
// the desktop, and the end of the run. One instance, reached through App::instance().
#include "app/DataFolder.h"
#include "platform/Timer.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace dy {

class Database;
class HandOverReceipt;
class MenuItem;
class Window1;
class WhenFree;

// A timer with no action of its own; the main window's open gives it its period.
class ReleaseSplashTimer : public Timer {};

struct AppOptions {
    // How long the splash stays up; below 0 no splash is shown (tests).
    int splashMilliseconds = 2000;
    // Documents handed over on the command line, opened once the main window is open; with a
    // splash, the window is opened (not shown) and they are read while the splash shows.
    QStringList documents;
};

class App : public QObject {
public:
    // Builds the menu bar and binds the application's menu handlers. The file types and
    // the preference defaults come first (see main.cpp).
    explicit App(AppOptions options = {});
    ~App() override;

    // The application object; throws NilObjectException when there is none.
    static App& instance();
    static App* existing();

    bool quitting = false;
    bool w1hasopened = false;
    std::unique_ptr<ReleaseSplashTimer> timer1;

    static int MajorVersion();
    static int MinorVersion();
    static int BugVersion();

    // Runs the program and returns its exit status. The data folder and the database are
    // made sure of before the event loop; when the program cannot run it ends here with
    // status 1. Then the event loop runs Event_Open; finalisation follows the loop.
    int run();

    // The Open event: preferences, the splash (modal), the main window.
    void Event_Open();
    void Event_Close();
    // A document from the desktop: openDocuments with the one path.
    void Event_OpenDocument(const QString& path);
    // Documents from the desktop or a later start, held behind any held before them. Held
    // until the main window is open. While the window is opened but not yet on screen (the
    // splash shows), only a document that needs no question (no save offer due, read whole)
    // is read; the rest wait for the window on screen. On screen they wait while the
    // program is busy (heldDocumentMayOpen) and then open one by one, in order, each
    // after its own save offer. A later start's receipt hears when its last one has been
    // opened, or that one was not; documents of a start that went away are dropped unopened.
    void openDocuments(const QStringList& paths,
                       const std::shared_ptr<HandOverReceipt>& receipt = nullptr);
    // Nothing holds the program, so what comes later may act (a word that comes later shows):
    // no modal window, menu or popup is open, no press on the canvas is held, no gesture of
    // several clicks is under way (a line tool's first point, a polygon being entered) and no
    // handler is running (a dialog it shows, events it lets through while it works, a drag
    // out of a list, a held document's own question).
    bool nothingHoldsTheProgram() const;
    // A held document may open: nothing holds the program and no formation is in edit (the
    // edit ends with its editor's buttons, which the coach answers first; a document opened
    // meanwhile would end it).
    bool heldDocumentMayOpen() const;
    void Event_EnableMenuItems();

    bool _FileNew_Action();
    bool _ObjectNudgeup_Action();
    bool _HelpOpenHelp_Action();
    bool _SubmitBugReport_Action();
    bool _HelpSubmitFeatureRequest_Action();
    bool _AppleAboutDrillyard_Action();

    StartupOutcome checkforfiles();
    bool createthedatabase(Database& db);

    // Called by the main window at the end of its Open: opens the held documents.
    void mainWindowOpened();

    const AppOptions& options() const { return options_; }
    QStringList heldDocuments() const;

    // Releases the program's global objects (windows, file types, menu bar, Module1).
    void finalize();

private:
    // Opens the held documents, in order, as far as the program lets it now; the rest wait
    // until it is free.
    void openHeldDocuments();
    // The held document's save offer, then the reader; true when it was read.
    bool openDocumentNow(Window1& w, const QString& path);

    struct HeldDocument {
        QString path;
        std::shared_ptr<HandOverReceipt> receipt; // null: from the desktop or the command line
    };
    // A document taken out of the queue has been dealt with: with the last of its start's,
    // the start hears which were not opened (the offer cancelled, the file unreadable).
    void settle(const HeldDocument& done, bool opened);
    // Its start went away: it is not opened.
    static bool withdrawn(const HeldDocument& held);

    AppOptions options_;
    QList<HeldDocument> held_;
    std::unique_ptr<WhenFree> retry_;
    bool finalized_ = false;
    int enablerId_ = 0;
};

// The menu items the application reaches by name (any depth of the menu bar); each
// throws NilObjectException when the bar has no such item.
MenuItem& FileNew();
MenuItem& ViewTargets();

} // namespace dy

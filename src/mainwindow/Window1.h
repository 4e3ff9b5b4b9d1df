#pragma once
// The main window Window1: the editor's shared state as plain properties, its 95 members
// created from the layout tables and reached by name, the handlers bound to their events
// by name, and its own handlers (canvas enter and exit, the modifier-key poll). It is the
// document file's host (its title names the open document).
#include "canvas/DocumentFile.h"
#include "controls/MainWindowServices.h"
#include "mainwindow/MenuHandlerList.h"
#include "mainwindow/UndoGesture.h"
#include "mainwindow/Window1Members.h"
#include "platform/Color.h"
#include "platform/Failures.h"
#include "platform/Picture.h"
#include "platform/SlotList.h"
#include "shapes/shapeClass.h"

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QCloseEvent;
class QKeyEvent;
class QScrollArea;
class QTimer;

namespace dy {

class Graphics;
class MenuBinder;
struct EventArgs;
struct LayoutRow;
struct NewTextStyle;
// The members' classes (Window1Members.h); their accessors are defined in Window1.cpp.
#define DY_DECLARE_MEMBER_CLASS(name, cls) class cls;
DY_WINDOW1_MEMBERS(DY_DECLARE_MEMBER_CLASS)
#undef DY_DECLARE_MEMBER_CLASS

class Window1 : public QMainWindow, public MainWindowServices, public DocumentHost {
    Q_OBJECT
public:
    // The main window, created on first use (the caller shows it); the same window after.
    static Window1& instance();
    // The main window while there is one; never creates it.
    static Window1* existing();
    // Deletes the main window (program end, tests).
    static void destroy();

    // Builds a window: menu bar, settings, every member. The first window built while
    // there is no main window becomes the main window (tests build their own); it installs
    // the object editors and the print loops' pause.
    Window1();
    ~Window1() override;

    // The layout's size. The content keeps it; the window may be smaller and scroll, down
    // to a view of kLeastViewHeight.
    static constexpr int kWidth = 1001;
    static constexpr int kMinHeight = 580;
    static constexpr int kHeight = 824;
    static constexpr int kLeastViewHeight = 100;

    // Properties, in declared order.
    bool InRotation = false;
    bool Modalup = false;
    Color fillcolor;
    Color bordercolor;
    Color textcolor;
    const Color Black{0x000000u};
    const Color white{0xFFFFFFu};
    SlotList<ShapePtr> printobjectlist;
    PicturePtr ppic;
    std::int32_t lastcount = 0;
    bool havedragged = false;
    bool dontrun = false;
    QString textfont;
    QPointer<UndoTimer> timer1; // never created: one change check (UndoTimer1) is enough
    SlotList<QString> fontsizes;
    std::int32_t startclick = 0;
    std::int32_t xstart = 0;
    std::int32_t ystart = 0;
    bool tryingtodraw = false;
    SlotList<QByteArray> undos;
    std::int32_t undocurrentposition = 0;
    const std::int32_t undolimit = 30;
    UndoGesture pendingGesture;  // the gesture of changes not yet recorded
    UndoGesture recordedGesture; // the gesture the newest snapshot ends, while nothing followed
    std::int32_t specialkeysstatus = 0;

    // Members. _ControlByName answers null for a name no member bears.
    QObject* _ControlByName(const QString& name) const;
    const QStringList& memberNames() const { return memberOrder_; }
    template <typename T> T* member(const QString& name) const {
        return checkedCast<T>(_ControlByName(name));
    }
#define DY_ACCESSOR(name, cls) cls* name() const;
    DY_WINDOW1_MEMBERS(DY_ACCESSOR)
#undef DY_ACCESSOR

    // The area whose coordinates the layout uses, always at the layout's full size.
    QWidget* content() const {
        return content_;
    }
    // The window below its menu bar: a scroll area around the content, which scrolls where
    // the window is smaller than the layout.
    QScrollArea* centralArea() const {
        return scroller_;
    }
    // The window's Left, Top, Width and Height: the part of the content it shows (below the
    // menu bar, without scroll bars), in screen pixels.
    QRect frameworkGeometry() const;
    // A member's rectangle relative to frameworkGeometry's top left (moves as it scrolls).
    QRect viewRect(const QWidget* member) const;
    int scrollBarExtent() const;
    MenuBinder& menuBinder() const {
        return *binder_;
    }

    // Binds the main window's menu handlers to their item names.
    void AddMenuHandlers();
    // The menu handlers, one per bound item (MenuHandlerList.h), each in the file of its
    // command.
#define DY_MENU_HANDLER(name) bool _##name##_Action();
    DY_WINDOW1_MENU_HANDLERS(DY_MENU_HANDLER)
#undef DY_MENU_HANDLER

    // Starts the undo history afresh from the drawing shown now (a document opened, the
    // drawing cleared, the window opened): its one snapshot is the step Undo returns to.
    void resetUndoHistory();

    // The marker panel's hit test: the index of the marker list whose row (x, y) of Canvas34
    // hits, made the list in use; 0 for none.
    std::int32_t withinmarker(std::int32_t x, std::int32_t y);
    // The View > Background check marks follow the canvas's pitch.
    void setthebackgrounfieldmenucheck();
    // The roster and value-list panels, filled from the database.
    void propagateroster();
    void propagateteams();
    void propagatelistnames();
    void propagatelistitems();
    void loadplayerlist();
    // The main window's enabling rules, run before every menu and shortcut.
    void Event_EnableMenuItems();
    // A member's rectangle in window coordinates.
    QRect windowRect(const QWidget* member) const;
    // The row that created a member.
    const LayoutRow* layoutRow(const QString& name) const;

    // Construction steps (run by the constructor).
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();

    // Handlers by name ("<member>_<event>"). A bound event calls the handler registered
    // under its name at the time of the event; the window starts with its own handlers and
    // a stand-in (nothing done) for every other bound name until its handler is installed.
    using Handler = std::function<bool(QObject* control, EventArgs& args)>;
    void setHandler(const QString& name, Handler handler);
    bool hasHandler(const QString& name) const {
        return handlers_.contains(name);
    }
    bool callHandler(const QString& name, QObject* control, EventArgs& args);
    // Every handler name the layout binds, in binding order.
    const QStringList& boundHandlerNames() const {
        return boundHandlers_;
    }
    // The bound handlers that no code has installed: they still answer with the stand-in
    // (nothing done, the event's plain answer). Empty once the window is built.
    QStringList placeholderHandlerNames() const;
    static Handler placeholderHandler(const QString& name);

    // The keyboard to the drawing (not while a modal dialog is up): after a choice in a
    // side-panel popup, the font chooser or the roster list, after Custom Font Size closed,
    // and after a drop.
    void focusDrawing();

    // The window's own handlers.
    void Canvas1_MouseEnter(DrawingCanvas* canvas);
    void Canvas1_MouseExit(DrawingCanvas* canvas);
    void Timer2_Action(WindowTimer* timer);

    // Opens the window: runs the members' Open events in creation order, then Event_Open.
    // Showing the window for the first time opens it before anything is shown.
    void openWindow();
    // Opens the window ahead of its first showing (a document handed over at start-up is read
    // while the splash shows); it paints as the shown window it is about to be.
    void openBeforeShowing();
    void setVisible(bool visible) override;
    // Shown, or being shown: from the start of a show (its Open paints the canvas before Qt
    // maps the window) until the window is hidden.
    bool shown() const {
        return showing_ || isVisible();
    }
    bool hasOpened() const {
        return opened_;
    }

    // MainWindowServices.
    void dropPendingPolygon() override;
    void Clearbuttonsnfields() override;
    void redrawCanvas() override;
    void setTryingToDraw(bool on) override {
        tryingtodraw = on;
    }
    bool droplocation(int x, int y) override;
    void dropswatch() override;
    void cleardrops() override;
    void paintcolors() override;
    int dragon() const override;
    void setDragon(int n) override;
    Color dragswatch() const override;
    void setDragswatch(Color c) override;
    void showMessage(const QString& text) override;

    // DocumentHost: the window's title.
    void setWindowTitle(const QString& title) override {
        QMainWindow::setWindowTitle(title);
    }

    // Lays the members out again for the content's current size (edge locks).
    void applyEdgeLocks();

    // Window opening and closing, menu enabling, keys.
    // Carries the stored preferences into the window, its canvas and panels, fills the
    // roster and value-list panels and makes the first marker list (run by the Open).
    void startup();
    // The end of the run: timers, the undo files, the other windows, the preferences, quit.
    void Event_Close();
    // A press on the window's content that no control took, in window coordinates: closes
    // the font chooser; beside the canvas it also drops the selection and the focus.
    bool Event_MouseDown(std::int32_t x, std::int32_t y);
    // The Delete (or Backspace) and arrow keys, by their held state: Delete removes the
    // selected unlocked objects, an arrow moves them one pixel. Always false.
    bool Event_KeyDown(const QString& key);

    // Preferences.

    // Palette.
    // Installs the element palette's handlers (PaletteHandlers.cpp).
    void installPaletteHandlers();
    void DrawingElementCanvas_Open(ControlCanvas* palette);
    bool DrawingElementCanvas_MouseDown(ControlCanvas* palette, int x, int y);
    void DrawingElementCanvas_MouseDrag(ControlCanvas* palette, int x, int y);
    void DrawingElementCanvas_MouseUp(ControlCanvas* palette, int x, int y);
    void DrawingElementCanvas_MouseMove(ControlCanvas* palette, int x, int y);
    // The object kind the armed drawing tool makes (ObjectKind), -1 when none is armed.
    std::int32_t armedToolKind() const;
    // Insertions from the palette, each at its own place, the new object selected.
    void addattackerfrompalette();
    void adddefenderfrompalette();
    void addneutralfrompalette();
    void addballfrompalette();
    void addconefrompalette();
    void addflagfrompalette();
    void addkeeperfrompalette();
    void addtextfrompalette();
    void addsquarefrompalette();
    void addcirclefrompalette();
    std::int32_t goaliepic = 0; // the keeper spot (1..4) last used from the palette
    // While a palette press is held, its drag is repeated at the last point (Qt sends no
    // move events while the mouse is still), so a hold opens a choice strip.
    QTimer* paletteHoldTimer = nullptr;
    QPoint paletteHoldPoint;

    // Style panels.
    // Installs the handlers of the colour wells, sliders, strips and text panel.
    void installStylePanelHandlers();
    void installSliderHandlers();
    void installStripHandlers();
    void installTextPanelHandlers();
    // Colour pickers of the large wells; cancelled pickers change no colour.
    void selectfill();
    void selectborder();
    void selectfontcolor();
    // The fill well's colour and the fill opacity to the selected, unlocked objects;
    // Window1.bordercolor and the border opacity to the selected, unlocked boxes, lines and
    // dotted, circle-dotted and curved arrows. Both redraw the canvas.
    void changefill();
    void changeborder();
    // The text panel's state to the selected, unlocked text boxes.
    void updatetextstyles();
    void updatefontsizes();
    void updatefonts();
    void updatetextalignment();
    void Slider2_valuechanged(SliderCanvasClass* slider);
    void Slider3_valuechanged(SliderCanvasClass* slider);
    // Both opacity labels show their sliders' values.
    void showOpacityLabels();
    // One slider takes a value, repaints its thumb and shows it in its label; no event.
    void showBorderOpacity(int value);
    void showFillOpacity(int value);
    void PopupMenu1_Open(PopupMenu* popup);
    // A listed size to the selected, unlocked text boxes; "Custom..." opens the custom size
    // dialog, whose size then reaches the selection.
    void PopupMenu1_Change(PopupMenu* popup);
    // Puts the size popup back from "Custom..." on the size chosen before (the custom size
    // dialog closed without a size); no text box changes.
    void restoreChosenFontSize();
    // A size row put into the size popup (`popup`) in its place among the sizes (before
    // "Custom...") without choosing it; answers its row.
    int insertFontSizeRow(PopupMenu* popup, const QString& text);
    // The size popup's row of the preferred size, put in when missing (Open, Preferences).
    int preferredSizeRow(PopupMenu* popup);
    // The text panel shows the preferred font and size, as Preferences set them; new text
    // takes them from there. The selected text boxes keep their own.
    void showPreferredFont();
    void showPreferredTextSize();
    // What a new text box is made with: the preferred font, the size popup's size and the
    // style toggles.
    NewTextStyle newTextStyleFromPanel() const;
    void Timer4_Action(WindowTimer* timer);

    // Document commands, printing and export.
    // The close request: true refuses the close. A close that follows File > Quit takes
    // the answer Quit's offer got; any other close makes the save offer itself.
    bool Event_CancelClose();
    // Appends a print copy of every canvas object to printobjectlist (PageComposition.h).
    void createprintobjects();
    // Binds the canvas to path, writes the drawing and titles the window with the file's
    // name; a failed write leaves the binding and the title as they were.
    bool saveDrawingAs(const QString& path);
    // What File > Quit's offer decided, for the close request that follows it; valid only
    // until the events queued behind the Quit command have run.
    std::optional<bool> quitGoesOn;

    // Undo history.
    // True when the drawing changed since the last recording or step: an object count other
    // than lastcount, havedragged, or a gesture's change.
    bool changePending() const;
    // A change made by a gesture that goes on over many events (one slider drag, a run of
    // nudges): while nothing else changes in between, its recordings make one undo step.
    void markGestureChange(UndoGesture gesture);
    // A run of nudges ends once the selection is seen to be another one: their change is
    // recorded at once, and the next nudge starts a step of its own.
    void endNudgeRunIfSelectionChanged();
    // Records the drawing now, as a tick that sees a change does.
    void recordChange();
    // One step through the snapshots, older (+1, Undo) or newer (-1, Redo); beeps when there
    // is none to step to or its snapshot does not read.
    void stepHistory(int direction);

    // Rosters and label lists.
    void installRosterHandlers();
    void PopupMenu3_Change();
    bool ListBox1_CellBackgroundPaint(Graphics& g, int row, int column);
    bool ListBox1_CellTextPaint(Graphics& g, int row, int column);
    bool ListBox1_CellClick(int row, int column, int x, int y);
    bool ListBox1_DragRow(QString& dragText);
    void ListBox1_DoubleClick(int hitRow);
    void BevelButton1_Action();
    void PopupMenu4_Change();
    void PopupMenu6_Change();
    // Places a label chosen in the player (4) or item (6) popup.
    void placePopupLabel(PopupMenu* popup, bool fixedWidth);

    // Library and marker lists.
    void installMarkerPanelHandlers();
    void Canvas34_Open();
    bool Canvas34_MouseDown(int x, int y);
    void Canvas34_MouseUp(int x, int y);
    bool PopupArrow2_MouseDown();
    bool PopupArrow1_MouseDown();
    bool StaticText26_MouseDown();
    void Timer3_Action();
    // Drops the next marker of list k onto the pitch.
    void dropMarker(int k);
    // The double-click edits of list k: its dot or number colour, its name and next number.
    void recolourMarkerList(int k, bool dot);
    void renameMarkerList(int k);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void createMembers(const char* firstName, const char* lastName);
    void createMember(const LayoutRow& row);
    void bindEvents(const LayoutRow& row, QObject* member);
    void installOwnHandlers();
    // Every side-panel popup and the roster list give the focus back after a choice.
    void installFocusReturn();
    // Every mouse press, release and key press goes to endNudgeRunIfSelectionChanged before
    // it is handled (KeyCommands.cpp).
    void installNudgeRunWatch();
    void Event_Open();

    QScrollArea* scroller_ = nullptr;
    QWidget* content_ = nullptr;
    MenuBinder* binder_ = nullptr;
    int enablerId_ = 0;
    QHash<QString, QObject*> members_;
    QStringList memberOrder_;
    QHash<QString, const LayoutRow*> rows_;
    QHash<QString, Handler> handlers_;
    QStringList boundHandlers_;
    QSet<QString> placeholders_;
    bool openStarted_ = false;
    bool showing_ = false;
    bool opened_ = false;
    int chosenFontSizeRow_ = -1; // the size popup's last row that was a size
    // The size row that is there only for the preferred size (none: empty); it goes when
    // the preferred size changes.
    QString preferredSizeRow_;
};

} // namespace dy

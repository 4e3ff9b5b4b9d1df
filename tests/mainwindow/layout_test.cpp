// The main window's layout checked against the layout as the window's design gives it:
// every member with its class, parent, rectangle, caption and tooltip, then the window's
// sizes, the hidden readouts, the initial values and the event bindings.
#include "assets/Pictures.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/ControlEvents.h"
#include "controls/ControlSurface.h"
#include "controls/DrawingButtonClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/RoundRectangle.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/LayoutTable.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Timer.h"

#include <QGroupBox>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <ostream>

using namespace dy;

// PrintTo is defined at global scope, beside QRect, so googletest finds it. A failed rectangle
// check then prints position and size instead of raw bytes.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace layout_test {

// Each row describes one window member as the design gives it, and the main layout test compares
// every field against the live window.
struct Expected {
    const char* name;
    const char* cls;
    const char* parent; // "" the window
    int x, y, w, h;     // window coordinates; w 0 for non-visual members
    // caption is compared with captionOf and tooltip with toolTip(). An empty string means the
    // member shows none.
    const char* caption;
    const char* tooltip;
};

// The tooltip shared by the small swatch wells in the colour panel.
const char* kSwatchTip = "Drag a color to or from this well. Drag to or from the larger "
                         "fillcolor or bordercolor wells.";

// The rows are in creation order. The layout test compares row i with memberNames()[i], so moving
// a row fails that test even when the member is right. The rows with negative x are the readouts
// that the visibility test expects to be hidden. The five rows of width 0 are the non-widget
// members: the undo objects and the timers.
const Expected kExpected[] = {
    {"Canvas1", "drawCanvasClass", "", 195, 18, 612, 791, "", ""},
    {"EditField11", "TextField", "", -180, 116, 100, 18, "", ""},
    {"EditField10", "TextField", "", -180, 93, 100, 18, "", ""},
    {"GroupBox1", "GroupBox", "", -162, 173, 74, 80, "1st Mousedown", ""},
    {"EditField6", "TextField", "GroupBox1", -122, 230, 28, 18, "", ""},
    {"EditField5", "TextField", "GroupBox1", -122, 206, 28, 18, "", ""},
    {"EditField2", "TextField", "GroupBox1", -156, 230, 28, 18, "", ""},
    {"EditField1", "TextField", "GroupBox1", -156, 206, 28, 18, "", ""},
    {"StaticText1", "Label", "GroupBox1", -156, 186, 28, 12, "1st", ""},
    {"StaticText3", "Label", "GroupBox1", -122, 186, 28, 12, "2nd", ""},
    {"GroupBox2", "GroupBox", "", -162, 260, 74, 80, "2nd Mousedown", ""},
    {"EditField8", "TextField", "GroupBox2", -122, 317, 28, 18, "", ""},
    {"EditField7", "TextField", "GroupBox2", -122, 293, 28, 18, "", ""},
    {"EditField4", "TextField", "GroupBox2", -155, 317, 28, 18, "", ""},
    {"EditField3", "TextField", "GroupBox2", -155, 293, 28, 18, "", ""},
    {"StaticText2", "Label", "GroupBox2", -155, 274, 28, 11, "C1", ""},
    {"StaticText4", "Label", "GroupBox2", -122, 273, 28, 12, "C2", ""},
    {"GroupBox4", "GroupBox", "", -141, 347, 36, 80, "Objlist", ""},
    {"EditField12", "TextField", "GroupBox4", -137, 372, 26, 18, "", ""},
    {"EditField9", "TextField", "GroupBox4", -137, 405, 26, 18, "", ""},
    {"StaticText5", "Label", "GroupBox4", -137, 388, 26, 20, "Count", ""},
    {"StaticText12", "Label", "GroupBox4", -136, 358, 26, 12, "obji", ""},
    {"EditField15", "TextField", "", -180, 139, 100, 18, "", ""},
    {"Undo1", "Undo", "", 0, 0, 0, 0, "", ""},
    {"Timer2", "Timer", "", 0, 0, 0, 0, "", ""},
    {"UndoTimer1", "UndoTimer", "", 0, 0, 0, 0, "", ""},
    {"RoundRectangle3", "RoundRectangle", "", 8, 408, 180, 167, "", ""},
    {"StaticText17", "Label", "RoundRectangle3", 48, 412, 100, 20, "Color", ""},
    {"Colorwellclass12", "Colorwellclass", "RoundRectangle3", 152, 548, 20, 20, "",
     "White inkwell. Drag from here to larger wells to turn them white."},
    {"Colorwellclass11", "Colorwellclass", "RoundRectangle3", 152, 526, 20, 20, "",
     "Black inkwell. Drag from here to larger wells to turn them black."},
    {"Colorwellclass10", "Colorwellclass", "RoundRectangle3", 110, 548, 20, 20, "", kSwatchTip},
    {"Colorwellclass9", "Colorwellclass", "RoundRectangle3", 91, 548, 20, 20, "", kSwatchTip},
    {"Colorwellclass8", "Colorwellclass", "RoundRectangle3", 72, 548, 20, 20, "", kSwatchTip},
    {"Colorwellclass5", "Colorwellclass", "RoundRectangle3", 110, 526, 20, 20, "", kSwatchTip},
    {"Colorwellclass4", "Colorwellclass", "RoundRectangle3", 91, 526, 20, 20, "", kSwatchTip},
    {"Colorwellclass3", "Colorwellclass", "RoundRectangle3", 72, 526, 20, 20, "", kSwatchTip},
    {"Colorwellclass2", "Colorwellclass", "RoundRectangle3", 53, 526, 20, 20, "", kSwatchTip},
    {"Colorwellclass1", "Colorwellclass", "RoundRectangle3", 34, 526, 20, 20, "", kSwatchTip},
    {"colorcanvas1", "Colorwellclass", "RoundRectangle3", 20, 486, 32, 32, "",
     "Double click for Color Picker.  Drag small swatches into the well to set fill color of "
     "rectangles and ovals."},
    {"StaticText19", "Label", "RoundRectangle3", 59, 475, 109, 14, "Fill opacity 100%", ""},
    {"StaticText18", "Label", "RoundRectangle3", 59, 430, 109, 14, "Border opacity 100%", ""},
    {"Colorwellclass6", "Colorwellclass", "RoundRectangle3", 34, 548, 20, 20, "", kSwatchTip},
    {"Colorwellclass7", "Colorwellclass", "RoundRectangle3", 53, 548, 20, 20, "", kSwatchTip},
    {"Colorcanvas2", "Colorwellclass", "RoundRectangle3", 20, 442, 32, 32, "",
     "Double click for Color Picker.  Drag small swatches into the well to set the border "
     "color of rectangles and ovals."},
    {"Slider2", "SliderCanvasClass", "RoundRectangle3", 63, 444, 109, 26, "", ""},
    {"Slider3", "SliderCanvasClass", "RoundRectangle3", 63, 490, 109, 26, "", ""},
    {"RoundRectangle2", "RoundRectangle", "", 8, 196, 180, 207, "", ""},
    {"StaticText14", "Label", "RoundRectangle2", 48, 203, 100, 20, "Formatting", ""},
    {"Canvas18", "Canvas", "RoundRectangle2", 33, 227, 123, 24, "", ""},
    {"Canvas19", "Canvas", "RoundRectangle2", 33, 257, 123, 24, "", ""},
    {"Canvas20", "Canvas", "RoundRectangle2", 33, 292, 32, 32, "",
     "Lock selected drawing elements"},
    {"Canvas21", "Canvas", "RoundRectangle2", 124, 292, 32, 32, "",
     "Unlock selected drawing elements"},
    {"StaticText15", "Label", "RoundRectangle2", 64, 298, 59, 20, "Selected", ""},
    {"StaticText16", "Label", "RoundRectangle2", 64, 334, 59, 20, "All", ""},
    {"Canvas23", "Canvas", "RoundRectangle2", 33, 328, 32, 32, "", "Lock all drawing elements"},
    {"Canvas22", "Canvas", "RoundRectangle2", 124, 328, 32, 32, "", "Unlock all drawing elements"},
    {"Canvas24", "Canvas", "RoundRectangle2", 33, 369, 123, 24, "", ""},
    {"RoundRectangle4", "RoundRectangle", "", 8, 580, 180, 151, "", ""},
    {"StaticText20", "Label", "RoundRectangle4", 48, 585, 100, 20, "Text", ""},
    {"BoldButtonCanvas", "DrawingButtonClass", "RoundRectangle4", 39, 670, 33, 28, "", "Bold Text"},
    {"ItalicButtonCanvas", "DrawingButtonClass", "RoundRectangle4", 78, 670, 33, 28, "",
     "Italicize Text"},
    {"UnderlineButtonCanvas", "DrawingButtonClass", "RoundRectangle4", 117, 670, 33, 28, "",
     "Underline Text"},
    {"PopupMenu1", "PopupMenu", "RoundRectangle4", 14, 643, 77, 21, "",
     "Sets font size in text boxes.  Default is set in Preferences."},
    {"StaticText21", "Label", "RoundRectangle4", 102, 648, 35, 12, "Color:", ""},
    {"Colorcanvas3", "Colorwellclass", "RoundRectangle4", 139, 643, 20, 20, "",
     "Font color for text labels. Double click for color picker or drag swatches into the well "
     "to change the color."},
    {"ProgressWheel1", "ProgressWheel", "RoundRectangle4", 166, 591, 16, 16, "", ""},
    {"PopupMenu2", "PopupMenu", "RoundRectangle4", 14, 609, 166, 20, "",
     "Set or change font for text labels.  Default font is set in Preferences."},
    {"textAlignCanvas", "Canvas", "RoundRectangle4", 58, 704, 73, 20, "", ""},
    {"RoundRectangle5", "RoundRectangle", "", 8, 752, 180, 57, "", ""},
    {"StaticText22", "Label", "RoundRectangle5", 48, 755, 100, 20, "Field Position", ""},
    {"StaticText25", "Label", "RoundRectangle5", 126, 790, 30, 15, "Label:", ""},
    {"StaticText24", "Label", "RoundRectangle5", 126, 773, 30, 15, "Label:", ""},
    {"StaticText23", "Label", "RoundRectangle5", 41, 790, 81, 15, "Horizontal (yds)", ""},
    {"StaticText6", "Label", "RoundRectangle5", 41, 773, 66, 15, "Vertical (yds)", ""},
    {"RoundRectangle6", "RoundRectangle", "", 813, 18, 180, 147, "", ""},
    {"StaticText27", "Label", "RoundRectangle6", 853, 21, 100, 20, "Markers", ""},
    {"PopupArrow2", "PopupArrow", "RoundRectangle6", 977, 122, 10, 10, "", ""},
    {"PopupArrow1", "PopupArrow", "RoundRectangle6", 977, 135, 10, 10, "", ""},
    {"Canvas33", "Canvas", "RoundRectangle6", 820, 45, 151, 17, "", ""},
    {"StaticText26", "Label", "Canvas33", 961, 48, 10, 10, "+", ""},
    {"Canvas34", "MarkerCanvasClass", "RoundRectangle6", 820, 62, 151, 100, "", ""},
    {"Timer3", "Timer", "", 0, 0, 0, 0, "", ""},
    {"RoundRectangle7", "RoundRectangle", "", 813, 275, 180, 534, "", ""},
    {"StaticText28", "Label", "RoundRectangle7", 853, 278, 100, 20, "Rosters", ""},
    {"PopupMenu3", "PopupMenu", "RoundRectangle7", 825, 302, 156, 19, "", ""},
    {"ListBox1", "Listbox", "RoundRectangle7", 822, 360, 160, 441, "", ""},
    {"BevelButton1", "BevelButton", "RoundRectangle7", 825, 329, 156, 18, "Dim/Undim Selected", ""},
    {"RoundRectangle8", "RoundRectangle", "", 813, 170, 180, 100, "", ""},
    {"StaticText29", "Label", "RoundRectangle8", 853, 173, 100, 20, "Value LIsts", ""},
    {"PopupMenu5", "PopupMenu", "RoundRectangle8", 825, 219, 156, 20, "",
     "Selects list choice from which to place labels. List choices are editable in Edit -> "
     "Label Lists."},
    {"PopupMenu4", "PopupMenu", "RoundRectangle8", 825, 194, 156, 20, "",
     "Places a player label on the canvas.  Playerlist is editable in Edit -> Player Labels."},
    {"PopupMenu6", "PopupMenu", "RoundRectangle8", 825, 244, 156, 20, "",
     "Place selected list item on the canvas.  List items are editable in Edit -> Label Lists ."},
    {"Timer4", "Timer", "", 0, 0, 0, 0, "", ""},
    {"DrawingElementCanvas", "ControlCanvas", "", 8, 18, 180, 173, "Drawing", ""},
    {"offscreenTextAlignTextfield", "TextArea", "", 4, 836, 164, 100,
     "this is just a test field to see what the alignment does.", ""},
};

// The caption as the member shows it.
QString captionOf(QObject* m) {
    // The known member classes are tried in order and the first match gives the text. Any other
    // class, such as Colorwellclass, yields an empty string, so its caption must be "" in the
    // table.
    if (auto* l = dynamic_cast<Label*>(m)) return l->text();
    if (auto* g = dynamic_cast<QGroupBox*>(m)) return g->title();
    if (auto* b = dynamic_cast<BevelButton*>(m)) return b->text();
    if (auto* t = dynamic_cast<TextArea*>(m)) return t->toPlainText();
    // For ControlCanvas the caption is its label field, which gives "Drawing" for
    // DrawingElementCanvas.
    if (auto* c = dynamic_cast<ControlCanvas*>(m)) return c->label;
    return QString();
}

// The class each accessor returns, checked by the accessors themselves.
void checkAccessors(const Window1& w) {
    // The names are collected in the order the accessor list expands, so they can be compared with
    // the window's own member order.
    QStringList names;
// For each member, the typed accessor is called and checked against three things. Its objectName
// must equal the accessor's name. Lookup by name must return the same object. The name is then
// recorded.
#define DY_CHECK(name, cls)                                                                        \
    {                                                                                              \
        cls* m = w.name();                                                                         \
        EXPECT_EQ(m->objectName(), QStringLiteral(#name));                                         \
        EXPECT_EQ(m, w._ControlByName(QStringLiteral(#name)));                                     \
        names << QStringLiteral(#name);                                                            \
    }
    // DY_WINDOW1_MEMBERS applies DY_CHECK once per member, with the member's name and class.
    DY_WINDOW1_MEMBERS(DY_CHECK)
#undef DY_CHECK
    EXPECT_EQ(names, w.memberNames()); // the accessors stand in the layout's order
}

struct LayoutFixture : ::testing::Test {
    ScopedCanvas canvas;
    Window1* w = nullptr;
    // Each test builds its own window and deletes it afterwards, so no shown state, handler or
    // opening carries over.
    void SetUp() override { w = new Window1(); }
    void TearDown() override { delete w; }
};

TEST_F(LayoutFixture, EveryMemberAsTheLayoutGivesIt) {
    // There are two checks: the table must cover every member, and the count must be exactly 95.
    // Adding a member therefore needs both a new row and a new count.
    ASSERT_EQ(w->memberNames().size(), int(std::size(kExpected)));
    ASSERT_EQ(w->memberNames().size(), 95);
    int i = 0;
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(w->memberNames().value(i++), QString::fromUtf8(e.name)); // creation order
        QObject* m = w->_ControlByName(QString::fromUtf8(e.name));
        ASSERT_NE(m, nullptr);
        // layoutRow is the design record for the name. Its class code is turned back into a name
        // to compare with cls.
        const LayoutRow* row = w->layoutRow(e.name);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(memberClassName(row->cls), e.cls);
        auto* widget = qobject_cast<QWidget*>(m);
        // For a non-widget member qobject_cast returns null, so the rectangle, parent, caption and
        // tooltip checks are skipped.
        if (e.w == 0) {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr);
        // windowRect gives window coordinates, so a nested member such as EditField6 compares
        // directly with its table row, without adding up its parents' offsets.
        EXPECT_EQ(w->windowRect(widget), QRect(e.x, e.y, e.w, e.h));
        // An empty parent means the content widget that holds the layout, not the window object
        // itself.
        QWidget* expectedParent =
            *e.parent ? qobject_cast<QWidget*>(w->_ControlByName(e.parent)) : w->content();
        EXPECT_EQ(widget->parentWidget(), expectedParent);
        EXPECT_EQ(captionOf(m), QString::fromUtf8(e.caption));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(e.tooltip));
    }
    checkAccessors(*w);
}

TEST_F(LayoutFixture, BackdropsAreTheCataloguePictures) {
    const std::pair<const char*, PicturePtr (*)()> cases[] = {
        {"Colorwellclass12", x_rectsm20},
        {"Colorwellclass1", x_rectsm20},
        {"colorcanvas1", x_rectbg32},
        {"Colorcanvas2", x_rectbg32},
        {"Slider2", x_sliderpic},
        {"Canvas18", x_AlignUpper},
        {"Canvas19", x_AlignLower},
        {"Canvas20", x_LockedButton},
        {"Canvas22", x_UnlockButton},
        {"Canvas24", x_ForwardBackward},
        {"BoldButtonCanvas", x_BoldButton},
        {"ItalicButtonCanvas", x_ItalicButton},
        {"UnderlineButtonCanvas", x_UnderlineButton},
        {"Colorcanvas3", x_rectsm20},
        {"textAlignCanvas", x_textalignnone},
        {"Canvas33", x_markersheader}};
    // Each accessor must return the very object that the member uses, not an equal copy.
    for (auto [name, accessor] : cases) {
        auto* c = w->member<ControlSurface>(name);
        EXPECT_TRUE(c->backdrop()) << name;
        EXPECT_EQ(c->backdrop(), accessor()) << name; // the same object: state tests rely on it
    }
    // The drawing canvas and the marker canvas have no backdrop picture.
    EXPECT_FALSE(w->Canvas1()->backdrop());
    EXPECT_FALSE(w->Canvas34()->backdrop());
}

TEST_F(LayoutFixture, AccessorsCheckTheirClass) {
    // member<T> throws TypeMismatchException for a wrong class and NilObjectException for an
    // unknown name.
    EXPECT_THROW(w->member<Label>(QStringLiteral("Canvas1")), TypeMismatchException);
    EXPECT_THROW(w->member<Label>(QStringLiteral("NoSuchMember")), NilObjectException);
    // _ControlByName returns null instead of throwing, and it matches case: only Colorcanvas2
    // exists.
    EXPECT_EQ(w->_ControlByName(QStringLiteral("colorcanvas2")), nullptr); // names are exact
}

TEST_F(LayoutFixture, WindowSettings) {
    // The title starts with a space.
    EXPECT_EQ(w->windowTitle(), " Untitled");
    // The minimum and the maximum both equal the size, so the content cannot be resized.
    EXPECT_EQ(w->content()->size(), QSize(1001, 824));
    EXPECT_EQ(w->content()->palette().color(QPalette::Window), QColor(0xC4, 0xC4, 0xC4));
    EXPECT_EQ(w->content()->minimumSize(), QSize(1001, 824));
    EXPECT_EQ(w->content()->maximumSize(), QSize(1001, 824));
}

// The layout keeps its size whatever the window's: a window smaller than it scrolls, with the
// menu bar outside the scrolled part, and every panel and the whole canvas can be scrolled to.
TEST_F(LayoutFixture, ASmallWindowScrollsTheWholeLayout) {
    // The window is shown and events are processed, so the geometry read below is the one after
    // showing.
    w->show(); // the test screen is small: the window opens to fit its available area
    QApplication::processEvents();
    QScrollArea* area = w->centralArea();
    // The scroll area is the central widget and holds the content. The menu bar is outside it, so
    // scrolling never moves the menu.
    ASSERT_EQ(w->centralWidget(), area);
    EXPECT_EQ(area->widget(), w->content());
    EXPECT_FALSE(area->isAncestorOf(w->menuBar()));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The precondition is a screen shorter than 824 plus 60 pixels, so the layout cannot fit and
    // the scroll checks have something to scroll.
    ASSERT_LT(available.height(), 824 + 60);
    EXPECT_LE(w->width(), available.width());
    EXPECT_LE(w->height(), available.height());
    // The framework geometry matches the visible part of the scroll area, not the full 1001 by 824
    // content.
    EXPECT_EQ(w->frameworkGeometry().size(), area->viewport()->size());

    // menu is the height the window has beyond its scroll area. It is added back when resizing, so
    // the area itself gets exactly the view size.
    const int menu = w->height() - area->height();
    // The four views are narrower than the layout, about the layout's size, very small, and larger
    // than the layout in both directions.
    for (const QSize view :
         {QSize(800, 540), QSize(1016, 708), QSize(600, 300), QSize(1300, 1000)}) {
        SCOPED_TRACE(view.width());
        w->resize(view.width(), view.height() + menu);
        QApplication::processEvents();
        // Whatever the window's size, the content keeps 1001 by 824 and each member keeps its
        // window rectangle.
        EXPECT_EQ(w->content()->size(), QSize(1001, 824));
        EXPECT_EQ(w->windowRect(w->Canvas1()), QRect(195, 18, 612, 791));
        EXPECT_EQ(w->windowRect(w->RoundRectangle7()), QRect(813, 275, 180, 534));
        EXPECT_EQ(w->windowRect(w->ListBox1()), QRect(822, 360, 160, 441));
        EXPECT_EQ(w->windowRect(w->RoundRectangle4()), QRect(8, 580, 180, 151));
        // Scrolled down, the pitch's bottom edge and the Field Position panel show; scrolled to
        // the far corner, the roster's bottom right.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // shown is the viewport in its own coordinates. viewRect gives a member's place in those
        // coordinates after scrolling, so contains() tells whether that corner is on screen.
        const QRect shown(QPoint(0, 0), area->viewport()->size());
        EXPECT_TRUE(shown.contains(w->viewRect(w->Canvas1()).bottomLeft()));
        EXPECT_TRUE(shown.contains(w->viewRect(w->RoundRectangle5()).bottomLeft()));
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        EXPECT_TRUE(shown.contains(w->viewRect(w->Canvas1()).bottomRight()));
        EXPECT_TRUE(shown.contains(w->viewRect(w->RoundRectangle7()).bottomRight()));
        // Once both bars are back at 0, view and window coordinates agree again, so Canvas1 sits
        // at its window position (195, 18).
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
        EXPECT_EQ(w->viewRect(w->Canvas1()).topLeft(), QPoint(195, 18));
    }
}

TEST_F(LayoutFixture, HiddenReadoutsAndVisibility) {
    // These are the readouts and helpers that the design keeps hidden.
    for (const char* name : {"EditField11", "EditField10", "GroupBox1", "EditField1", "StaticText5",
                             "GroupBox4", "EditField9", "EditField15", "ProgressWheel1"})
        EXPECT_TRUE(qobject_cast<QWidget*>(w->_ControlByName(name))->isHidden()) << name;
    for (const char* name : {"Canvas1", "RoundRectangle3", "offscreenTextAlignTextfield",
                             "DrawingElementCanvas", "StaticText26"})
        EXPECT_FALSE(qobject_cast<QWidget*>(w->_ControlByName(name))->isHidden()) << name;
    // Both popup arrows start disabled, with the facing values that the design gives them.
    EXPECT_FALSE(w->PopupArrow1()->isEnabled());
    EXPECT_FALSE(w->PopupArrow2()->isEnabled());
    EXPECT_EQ(w->PopupArrow2()->facing, 2);
    EXPECT_EQ(w->PopupArrow1()->facing, 3);
}

TEST_F(LayoutFixture, InitialValues) {
    EXPECT_EQ(w->Canvas1()->model().fieldtype, 0);
    EXPECT_EQ(w->Canvas1()->model().fieldscheme, 2);
    // The window's drawing canvas works on the same model as the one held by ScopedCanvas, so the
    // canvas and w->Canvas1() affect the same drawing.
    EXPECT_EQ(&w->Canvas1()->model(), &*canvas);
    for (const QString& name : w->memberNames()) {
        auto* well = dynamic_cast<Colorwellclass*>(w->_ControlByName(name));
        if (!well) continue;
        // Every well starts white except Colorwellclass11, which is black. Only Colorcanvas2 is a
        // border well, and only it has a non-zero interior colour.
        const Color expected = name == "Colorwellclass11" ? Color(0u) : Color(0xFFFFFFu);
        EXPECT_EQ(well->wellcolor, expected) << name.toStdString();
        EXPECT_EQ(well->isbordertype, name == "Colorcanvas2") << name.toStdString();
        EXPECT_EQ(well->interiorcolor, name == "Colorcanvas2" ? Color(0xA3A3A3u) : Color(0u));
    }
    // Both opacity sliders start at their maximum of 100.
    for (SliderCanvasClass* s : {w->Slider2(), w->Slider3()}) {
        EXPECT_EQ(s->value, 100);
        EXPECT_EQ(s->maximum, 100);
    }
    for (DrawingButtonClass* b :
         {w->BoldButtonCanvas(), w->ItalicButtonCanvas(), w->UnderlineButtonCanvas()}) {
        EXPECT_EQ(b->originalstate, 0);
        EXPECT_EQ(b->currentstate, 0);
        EXPECT_EQ(b->CurrentObject, 0);
    }
    ControlCanvas* p = w->DrawingElementCanvas();
    EXPECT_EQ(p->labelalignment, 2);
    EXPECT_EQ(p->textsize, 12);
    EXPECT_EQ(p->windowbackcolor, Color(0xCACACAu));
    EXPECT_EQ(p->cornerradius, 16);
    EXPECT_TRUE(p->customcontrols.empty());
    EXPECT_EQ(w->Canvas34()->paintfrom, 0);
    EXPECT_EQ(w->PopupMenu2()->count(), 1);
    EXPECT_EQ(w->PopupMenu2()->currentText(), "Font");
    EXPECT_EQ(w->PopupMenu1()->count(), 0);
    EXPECT_EQ(w->ListBox1()->rowCount(), 0);
    EXPECT_EQ(w->ListBox1()->shownColumns(), 1);
    EXPECT_EQ(w->ListBox1()->defaultRowHeight(), 18);
    // The three timers share mode 2 and a period of 200 and are running at creation. Timer4 is
    // checked only for its period, since opening the window stops it.
    for (WindowTimer* t : {w->Timer2(), static_cast<WindowTimer*>(w->UndoTimer1()), w->Timer3()}) {
        EXPECT_EQ(t->mode(), 2);
        EXPECT_EQ(t->period(), 200);
        EXPECT_TRUE(t->isRunning());
    }
    EXPECT_EQ(w->Timer4()->period(), 100);
    EXPECT_EQ(w->Undo1()->Priority, 5);
    // Text sizes are pixel sizes.
    const std::pair<QWidget*, int> sizes[] = {
        {w->StaticText17(), 12}, {w->StaticText18(), 10}, {w->EditField11(), 9},
        {w->GroupBox1(), 10},    {w->PopupMenu2(), 12},   {w->ListBox1(), 11},
        {w->BevelButton1(), 11}, {w->StaticText26(), 12}, {w->offscreenTextAlignTextfield(), 12}};
    for (auto [widget, px] : sizes)
        EXPECT_EQ(widget->font().pixelSize(), px) << widget->objectName().toStdString();
    EXPECT_TRUE(w->offscreenTextAlignTextfield()->font().bold());
    EXPECT_EQ(w->StaticText21()->textAlign(), 0);
    EXPECT_EQ(w->StaticText25()->textAlign(), 2);
    EXPECT_EQ(w->StaticText17()->textAlign(), 1);
    EXPECT_FALSE(w->StaticText26()->transparent());
    EXPECT_TRUE(w->StaticText27()->transparent());
}

// A ubound of 0 is an empty list, as with grouplist in the key tests.
TEST_F(LayoutFixture, WindowPropertiesAtCreation) {
    EXPECT_EQ(w->undos.ubound(), 0);
    EXPECT_EQ(w->fontsizes.ubound(), 0);
    EXPECT_EQ(w->printobjectlist.ubound(), 0);
    EXPECT_EQ(w->undocurrentposition, 0);
    EXPECT_EQ(w->undolimit, 30);
    // No text font is chosen until the window opens.
    EXPECT_TRUE(w->textfont.isEmpty());
    EXPECT_EQ(w->fillcolor, Color(0u));
    EXPECT_EQ(w->white, Color(0xFFFFFFu));
    EXPECT_EQ(w->specialkeysstatus, 0);
    EXPECT_FALSE(w->timer1);
}

TEST_F(LayoutFixture, OpeningDisablesTheFontChooserTimerAndCreatesNoSecondUndoTimer) {
    // openWindow is called directly, without showing the window.
    w->openWindow();
    EXPECT_TRUE(w->hasOpened());
    // Opening stops Timer4 and leaves timer1 unset.
    EXPECT_FALSE(w->Timer4()->isRunning());
    EXPECT_FALSE(w->timer1);
    EXPECT_TRUE(w->Slider2()->mpic); // the members opened
    EXPECT_TRUE(w->DrawingElementCanvas()->bufferpic);
}

// A handler is set for seven of the members' Open events. Each one records its name, which lets
// the test check the order of the Open calls and that each comes before the window is visible and
// before the window's own opening.
TEST_F(LayoutFixture, MembersOpenInCreationOrderBeforeTheWindowShows) {
    const QStringList opens = {
        "Colorwellclass12_Open", "colorcanvas1_Open", "PopupMenu1_Open",          "Canvas34_Open",
        "PopupMenu5_Open",       "PopupMenu4_Open",   "DrawingElementCanvas_Open"};
    QStringList order;
    for (const QString& h : opens)
        w->setHandler(h, [&, h](QObject*, EventArgs&) {
            EXPECT_FALSE(w->isVisible());
            EXPECT_FALSE(w->hasOpened()); // the window's own Open comes after
            order << h;
            return false;
        });
    w->show();
    EXPECT_EQ(order, opens);
    EXPECT_TRUE(w->hasOpened());
    w->hide();
    // Hiding and showing again must not run any member's Open a second time, so the recorded list
    // keeps its length.
    w->show(); // opened once only
    EXPECT_EQ(order.size(), opens.size());
}

// Every handler the window's design binds, in binding order.
const char* const kBoundHandlers[] = {
    "Canvas1_MouseEnter",
    "Canvas1_MouseExit",
    "Timer2_Action",
    "Colorwellclass12_MouseExit",
    "Colorwellclass12_Open",
    "Colorwellclass12_KeyDown",
    "Colorwellclass11_MouseExit",
    "Colorwellclass11_Open",
    "Colorwellclass11_KeyDown",
    "Colorwellclass10_MouseExit",
    "Colorwellclass10_Open",
    "Colorwellclass10_KeyDown",
    "Colorwellclass9_MouseExit",
    "Colorwellclass9_Open",
    "Colorwellclass9_KeyDown",
    "Colorwellclass8_MouseExit",
    "Colorwellclass8_Open",
    "Colorwellclass8_KeyDown",
    "Colorwellclass5_MouseExit",
    "Colorwellclass5_Open",
    "Colorwellclass5_KeyDown",
    "Colorwellclass4_MouseExit",
    "Colorwellclass4_Open",
    "Colorwellclass4_KeyDown",
    "Colorwellclass3_MouseExit",
    "Colorwellclass3_Open",
    "Colorwellclass3_KeyDown",
    "Colorwellclass2_MouseExit",
    "Colorwellclass2_Open",
    "Colorwellclass2_KeyDown",
    "Colorwellclass1_MouseExit",
    "Colorwellclass1_Open",
    "Colorwellclass1_KeyDown",
    "colorcanvas1_MouseExit",
    "colorcanvas1_doubleclicked",
    "colorcanvas1_Open",
    "Colorwellclass6_MouseExit",
    "Colorwellclass6_Open",
    "Colorwellclass6_KeyDown",
    "Colorwellclass7_MouseExit",
    "Colorwellclass7_Open",
    "Colorwellclass7_KeyDown",
    "Colorcanvas2_MouseExit",
    "Colorcanvas2_doubleclicked",
    "Colorcanvas2_Open",
    "Slider2_valuechanged",
    "Slider3_valuechanged",
    "Canvas18_MouseDown",
    "Canvas18_MouseUp",
    "Canvas19_MouseDown",
    "Canvas19_MouseUp",
    "Canvas20_MouseDown",
    "Canvas20_MouseUp",
    "Canvas21_MouseDown",
    "Canvas21_MouseUp",
    "Canvas23_MouseDown",
    "Canvas23_MouseUp",
    "Canvas22_MouseDown",
    "Canvas22_MouseUp",
    "Canvas24_MouseDown",
    "Canvas24_MouseUp",
    "BoldButtonCanvas_MouseDown",
    "BoldButtonCanvas_MouseUp",
    "ItalicButtonCanvas_MouseDown",
    "ItalicButtonCanvas_MouseUp",
    "UnderlineButtonCanvas_MouseDown",
    "UnderlineButtonCanvas_MouseUp",
    "PopupMenu1_Open",
    "PopupMenu1_Change",
    "Colorcanvas3_Open",
    "Colorcanvas3_MouseExit",
    "Colorcanvas3_doubleclicked",
    "PopupMenu2_MouseDown",
    "PopupMenu2_MouseUp",
    "textAlignCanvas_MouseDown",
    "textAlignCanvas_MouseUp",
    "PopupArrow2_MouseDown",
    "PopupArrow1_MouseDown",
    "StaticText26_MouseDown",
    "Canvas34_MouseUp",
    "Canvas34_Open",
    "Canvas34_MouseDown",
    "Canvas34_Paint",
    "Timer3_Action",
    "PopupMenu3_Change",
    "ListBox1_CellTextPaint",
    "ListBox1_CellClick",
    "ListBox1_DragRow",
    "ListBox1_CellBackgroundPaint",
    "ListBox1_DoubleClick",
    "BevelButton1_Action",
    "PopupMenu5_Open",
    "PopupMenu5_MouseExit",
    "PopupMenu5_MouseEnter",
    "PopupMenu5_Change",
    "PopupMenu4_Open",
    "PopupMenu4_MouseExit",
    "PopupMenu4_MouseEnter",
    "PopupMenu4_Change",
    "PopupMenu6_Open",
    "PopupMenu6_MouseExit",
    "PopupMenu6_MouseEnter",
    "PopupMenu6_Change",
    "Timer4_Action",
    "DrawingElementCanvas_Open",
    "DrawingElementCanvas_MouseDown",
    "DrawingElementCanvas_MouseUp",
    "DrawingElementCanvas_MouseDrag",
    "DrawingElementCanvas_MouseMove",
};

// The window's bound handlers must be exactly the design's list, and each one must be reached by
// raising its event on its own member.
TEST_F(LayoutFixture, EveryBoundEventReachesItsHandler) {
    QSet<QString> expected, bound;
    // The sets compare the names regardless of order, and the size check catches a name bound
    // twice, which the sets would merge.
    for (const char* h : kBoundHandlers)
        expected.insert(h);
    for (const QString& h : w->boundHandlerNames())
        bound.insert(h);
    EXPECT_EQ(bound, expected);
    EXPECT_EQ(w->boundHandlerNames().size(), int(std::size(kBoundHandlers)));

    for (const QString& handler : w->boundHandlerNames()) {
        // A name is split at its first underscore. For example, "Canvas34_MouseUp" gives the
        // member "Canvas34" and the event "MouseUp". No member name in the list contains an
        // underscore.
        const qsizetype cut = handler.indexOf('_');
        const QString name = handler.left(cut), event = handler.mid(cut + 1);
        QObject* seen = nullptr;
        // Each handler is replaced with one that records which member raised it and returns true.
        // With that handler in place, raiseEvent is expected to return true.
        w->setHandler(handler, [&](QObject* c, EventArgs&) {
            seen = c;
            return true;
        });
        EventArgs args;
        // Every bound member must be an EventSource, or its event could not be raised here.
        auto* source = dynamic_cast<EventSource*>(w->_ControlByName(name));
        ASSERT_NE(source, nullptr) << handler.toStdString();
        EXPECT_TRUE(source->raiseEvent(event, args)) << handler.toStdString();
        EXPECT_EQ(seen, w->_ControlByName(name)) << handler.toStdString();
    }
    // Once every bound handler has been replaced by the test's own, none is left as a placeholder.
    EXPECT_TRUE(w->placeholderHandlerNames().isEmpty());
}

TEST_F(LayoutFixture, PlaceholdersStandForTheHandlersOfLaterParts) {
    // The list is read from a fresh window, where no handler has been replaced.
    const QStringList placeholders = w->placeholderHandlerNames();
    EXPECT_FALSE(placeholders.contains("Timer2_Action"));
    EXPECT_FALSE(placeholders.contains("Canvas1_MouseEnter"));
    // A loose bound: at least three bound handlers must be real, not placeholders.
    EXPECT_LE(placeholders.size(), int(std::size(kBoundHandlers)) - 3);
    for (const char* built : {"DrawingElementCanvas_Open",
                              "DrawingElementCanvas_MouseDown",
                              "DrawingElementCanvas_MouseDrag",
                              "DrawingElementCanvas_MouseUp",
                              "DrawingElementCanvas_MouseMove",
                              "Slider2_valuechanged",
                              "colorcanvas1_doubleclicked",
                              "Canvas18_MouseUp",
                              "PopupMenu1_Change",
                              "Timer4_Action",
                              "ListBox1_DoubleClick",
                              "PopupMenu3_Change",
                              "PopupMenu6_Change",
                              "Canvas34_Open",
                              "Canvas34_Paint",
                              "Canvas34_MouseDown",
                              "Canvas34_MouseUp",
                              "StaticText26_MouseDown",
                              "PopupArrow1_MouseDown",
                              "PopupArrow2_MouseDown",
                              "Timer3_Action"})
        EXPECT_FALSE(placeholders.contains(built)) << built;
    // The font popup's press never opens a menu of its own.
    EventArgs a;
    // PopupMenu2's MouseDown is raised with the window's own handler, not a test replacement, and
    // must report true.
    EXPECT_TRUE(w->PopupMenu2()->raiseEvent("MouseDown", a));
}

} // namespace layout_test

using namespace layout_test;

// The style panels: colour pickers, drops, sliders, toggles, sizes, fonts and alignment on
// the selection; the drop hit test; the strips' bounds; the size popup and its custom size
// dialog; the font chooser.
#include "assets/Pictures.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlEvents.h"
#include "controls/ControlSurface.h"
#include "controls/DrawingButtonClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Numbers.h"
#include "shapes/ObjectKind.h"
#include "support/WindowFixture.h"
#include "windows/Fontlist.h"
#include "windows/Window3.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace style_test {

// Fixture for the style panels. TearDown closes any font chooser and custom size dialog and
// flushes deferred deletes, so no window from one test is still there when the next test starts.
class StyleTest : public WindowFixture {
public:
    void TearDown() override {
        closeFontlists();
        if (Window3* d = Window3::existing()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowFixture::TearDown();
    }
    // One object of a kind with every style field at a value no pass writes.
    shapeClass& only(std::int32_t kind, bool selected, bool locked) {
        canvas().emptyLists();
        canvas().addObject(kind, 100, 100, 40, 40);
        shapeClass& o = last();
        o.selected = selected;
        o.locked = locked;
        o.fillclr = o.borderclr = Color(0xFEFEFEu);
        o.fillop = o.borderop = 99;
        o.bold = o.italic = o.underline = false;
        o.fontsize = 7;
        o.textfont = QStringLiteral("none");
        o.alignment = 0;
        return o;
    }
    // Makes the size popup hold a single row with the given text. The QSignalBlocker keeps the
    // popup's own change handling from running, so only updatefontsizes applies the size.
    void setSizeText(const QString& text) {
        const QSignalBlocker quiet(w->PopupMenu1());
        w->PopupMenu1()->clear();
        w->PopupMenu1()->addItem(text);
    }
};

// Runs every pass on every kind, in three states: selected and unlocked, selected and locked, and
// unselected. A pass must change the object, and record an undo step, only when the object is
// selected, unlocked and of one of the pass's kinds.
TEST_F(StyleTest, PassesChangeTheSelectedUnlockedObjectsOfTheirKinds) {
    using K = std::vector<std::int32_t>;
    const std::int32_t text = ObjectKind::text, attacker = ObjectKind::attacker,
                       rect = ObjectKind::rect, polygon = ObjectKind::polygon,
                       curved = ObjectKind::curvedArrow, keeper = ObjectKind::goalie;
    const K all = {text, attacker, rect, polygon, curved, keeper};
    struct Pass {
        const char* name;
        std::function<void(StyleTest&)> run;
        std::function<bool(const shapeClass&)> applied;
        K kinds;
    };
    const Pass passes[] = {
        {"fill picker",
         [](StyleTest& t) {
             // The fill picker takes its opacity from Slider3, so the pass checks both the colour
             // and 40.
             t.w->Slider3()->value = 40;
             t.user->queueColor(Color(0x112233u));
             t.w->selectfill();
         },
         [](const shapeClass& o) { return o.fillclr == Color(0x112233u) && o.fillop == 40; }, all},
        {"border picker",
         [](StyleTest& t) {
             t.w->Slider2()->value = 30;
             t.user->queueColor(Color(0x223344u));
             t.w->selectborder();
         },
         [](const shapeClass& o) { return o.borderclr == Color(0x223344u) && o.borderop == 30; },
         {rect}},
        {"border-well drop",
         [](StyleTest& t) {
             // Sets up what a drag onto the border well leaves behind: the dragged colour in
             // Module1().dragswatch and the border well marked ready for the drop. The opacity
             // comes from Slider2.
             t.w->Slider2()->value = 20;
             Module1().dragswatch = Color(0x334455u);
             t.w->Colorcanvas2()->readyfordrop = true;
             t.w->dropswatch();
         },
         [](const shapeClass& o) { return o.borderclr == Color(0x334455u) && o.borderop == 20; },
         {rect, curved}},
        {"text colour, picture theme",
         [](StyleTest& t) {
             t.user->queueColor(Color(0x445566u));
             t.w->selectfontcolor();
         },
         [](const shapeClass& o) {
             // Under the picture theme only text objects change, and the check accepts the colour
             // in either field.
             return o.fillclr == Color(0x445566u) || o.borderclr == Color(0x445566u);
         },
         {text}},
        {"text colour, checker theme",
         [](StyleTest& t) {
             // Player theme 2 makes the text colour reach the second kind as well, through
             // borderclr; text keeps it in fillclr. The theme is set back to 0 so the passes that
             // follow see the default.
             PreferencesModule().prefPlayerTheme = 2;
             t.user->queueColor(Color(0x445566u));
             t.w->selectfontcolor();
             PreferencesModule().prefPlayerTheme = 0;
         },
         [](const shapeClass& o) {
             return o.kindCode() == ObjectKind::text ? o.fillclr == Color(0x445566u)
                                                     : o.borderclr == Color(0x445566u);
         },
         {text, attacker}},
        {"border slider",
         [](StyleTest& t) {
             t.w->Slider2()->value = 25;
             t.w->Slider2_valuechanged(t.w->Slider2());
         },
         [](const shapeClass& o) { return o.borderop == 25; },
         {rect, polygon}},
        {"fill slider",
         [](StyleTest& t) {
             t.w->Slider3()->value = 35;
             t.w->Slider3_valuechanged(t.w->Slider3());
         },
         [](const shapeClass& o) { return o.fillop == 35; }, all},
        {"bold toggle",
         [](StyleTest& t) {
             t.w->BoldButtonCanvas()->setBackdrop(x_BoldButtonToggled());
             t.w->updatetextstyles();
         },
         [](const shapeClass& o) { return o.bold; },
         {text}},
        {"size",
         [](StyleTest& t) {
             t.setSizeText("24");
             t.w->updatefontsizes();
         },
         [](const shapeClass& o) { return o.fontsize == 24; },
         {text}},
        {"font",
         [](StyleTest& t) {
             PreferencesModule().prefFont = QStringLiteral("DejaVu Serif");
             t.w->updatefonts();
         },
         [](const shapeClass& o) { return o.textfont == QStringLiteral("DejaVu Serif"); },
         {text}},
        {"alignment",
         [](StyleTest& t) {
             t.w->textAlignCanvas()->setBackdrop(x_textalignright());
             t.w->updatetextalignment();
         },
         [](const shapeClass& o) { return o.alignment == 3; },
         {text}},
    };
    for (const Pass& p : passes) {
        for (std::int32_t kind : all) {
            // The three (selected, locked) pairs; unselected and locked is left out, since
            // unselected alone already rules out a change.
            for (auto [selected, locked] : {std::pair{true, false}, {true, true}, {false, false}}) {
                SCOPED_TRACE(testing::Message() << p.name << " kind " << kind << " selected "
                                                << selected << " locked " << locked);
                shapeClass& o = only(kind, selected, locked);
                // Clears both undo markers before each run, so the check after it sees only what
                // this run recorded.
                w->havedragged = false;
                w->pendingGesture = {};
                p.run(*this);
                bool expected = selected && !locked;
                expected =
                    expected && std::find(p.kinds.begin(), p.kinds.end(), kind) != p.kinds.end();
                EXPECT_EQ(p.applied(o), expected);
                // An applied pass must leave either havedragged set or a pending undo gesture, and
                // a pass that changes nothing must leave neither.
                EXPECT_EQ(w->havedragged || w->pendingGesture.kind != UndoGesture::None, expected);
            }
        }
    }
    // Each picker run queued one colour, so the pickers were asked even when nothing was selected
    // or the kind did not match.
    EXPECT_TRUE(user->allAnswersUsed());
}

// A second run of a pass finds its values already there: no change for the undo history.
TEST_F(StyleTest, APassThatFindsItsValuesInPlaceMarksNothing) {
    const struct {
        const char* name;
        std::int32_t kind;
        std::function<void(StyleTest&)> run;
    } passes[] = {
        {"size", ObjectKind::text,
         [](StyleTest& t) {
             t.setSizeText("24");
             t.w->updatefontsizes();
         }},
        {"font", ObjectKind::text,
         [](StyleTest& t) {
             PreferencesModule().prefFont = QStringLiteral("DejaVu Serif");
             t.w->updatefonts();
         }},
        {"style", ObjectKind::text,
         [](StyleTest& t) {
             t.w->BoldButtonCanvas()->setBackdrop(x_BoldButtonToggled());
             t.w->updatetextstyles();
         }},
        {"alignment", ObjectKind::text,
         [](StyleTest& t) {
             t.w->textAlignCanvas()->setBackdrop(x_textaligncenter());
             t.w->updatetextalignment();
         }},
        {"fill picker", ObjectKind::rect,
         [](StyleTest& t) {
             t.w->Slider3()->value = 40;
             t.user->queueColor(Color(0x112233u));
             t.w->selectfill();
         }},
        {"text colour", ObjectKind::text,
         [](StyleTest& t) {
             t.user->queueColor(Color(0x445566u));
             t.w->selectfontcolor();
         }},
    };
    for (const auto& p : passes) {
        SCOPED_TRACE(p.name);
        only(p.kind, true, false);
        w->havedragged = false;
        p.run(*this);
        EXPECT_TRUE(w->havedragged);
        w->havedragged = false;
        p.run(*this);
        EXPECT_FALSE(w->havedragged);
    }
}

// No colour is queued, so each picker is answered as cancelled. The prompts are recorded in order,
// while the object, the remembered colours and the text well keep their values, and nothing is
// marked for undo.
TEST_F(StyleTest, CancelledPickersChangeNothing) {
    shapeClass& o = only(ObjectKind::rect, true, false);
    w->fillcolor = Color(0x010101u);
    w->bordercolor = Color(0x020202u);
    w->Colorcanvas3()->wellcolor = Color(0x030303u);
    w->selectfill();
    w->selectborder();
    w->selectfontcolor();
    EXPECT_EQ(user->colorPrompts,
              (QStringList{"Select a fill color", "Select a border color", "Select a font color"}));
    EXPECT_EQ(o.fillclr, Color(0xFEFEFEu));
    EXPECT_EQ(o.borderclr, Color(0xFEFEFEu));
    EXPECT_EQ(w->fillcolor, Color(0x010101u));
    EXPECT_EQ(w->bordercolor, Color(0x020202u));
    EXPECT_EQ(w->Colorcanvas3()->wellcolor, Color(0x030303u));
    EXPECT_FALSE(w->havedragged);
}

// A double click on the fill well opens its picker. The chosen colour goes to fillcolor, the well,
// the drag swatch and the selected object, and the dubclick flag is cleared.
TEST_F(StyleTest, ADoubleClickOnAWellOpensItsPicker) {
    only(ObjectKind::rect, true, false);
    user->queueColor(Color(0x00FF00u));
    EventArgs a;
    w->colorcanvas1()->dubclick = true;
    w->colorcanvas1()->raiseEvent("doubleclicked", a);
    EXPECT_FALSE(w->colorcanvas1()->dubclick);
    EXPECT_EQ(w->fillcolor, Color(0x00FF00u));
    EXPECT_EQ(w->colorcanvas1()->wellcolor, Color(0x00FF00u));
    EXPECT_EQ(Module1().dragswatch, Color(0x00FF00u));
    EXPECT_EQ(last().fillclr, Color(0x00FF00u));
    // A swatch opens nothing; Backspace is never consumed.
    w->Colorwellclass4()->raiseEvent("doubleclicked", a);
    EXPECT_EQ(user->colorPrompts.size(), 1);
    // Character 8 is Backspace; the swatch's KeyDown handler reports it as not consumed.
    a.key = QString(QChar(8));
    EXPECT_FALSE(w->Colorwellclass4()->raiseEvent("KeyDown", a));
}

// Cases are given as window coordinates minus the source well's origin: (20, 486) for source 1 and
// (152, 526) for source 14. Window x 53 still hits Colorwellclass1 and 54 already hits
// Colorwellclass2. Drag numbers 0 and 16 find no target.
TEST_F(StyleTest, DropHitTest) {
    struct Case {
        int source; // drag number
        int x, y;   // relative to the source well
        const char* target;
    } cases[] = {
        {1, 15, 41, "Colorwellclass1"},
        {1, 53 - 20, 536 - 486, "Colorwellclass1"},
        {1, 54 - 20, 536 - 486, "Colorwellclass2"},
        {1, 34 - 20, 530 - 486, nullptr},
        {1, 160 - 20, 536 - 486, nullptr}, // the black inkwell never receives
        {1, 5, 5, "colorcanvas1"},         // back into the source well itself
        {14, 0 - 152 + 30, 500 - 526, "colorcanvas1"},
        {0, 15, 41, nullptr},
        {16, 15, 41, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " " << c.x << "," << c.y);
        Module1().dragon = c.source;
        // droplocation returns whether a target was found, and marks at most one well as ready for
        // the drop.
        EXPECT_EQ(w->droplocation(c.x, c.y), c.target != nullptr);
        int marked = 0;
        for (const char* n : {"colorcanvas1", "Colorcanvas2", "Colorcanvas3", "Colorwellclass1",
                              "Colorwellclass2", "Colorwellclass11"}) {
            if (w->member<Colorwellclass>(n)->readyfordrop) {
                ++marked;
                EXPECT_STREQ(n, c.target);
            }
        }
        EXPECT_EQ(marked, c.target ? 1 : 0);
        // Clears the marks so that each case starts with no well marked.
        w->cleardrops();
    }
}

TEST_F(StyleTest, DraggingTheBlackInkwellOntoASwatch) {
    Colorwellclass* ink = w->Colorwellclass11();
    Colorwellclass* swatch = w->Colorwellclass1();
    // A drag back to its press point does nothing.
    input->now += 100;
    ASSERT_TRUE(ink->pressAt(5, 5));
    ink->dragAt(5, 5);
    ink->releaseAt(5, 5);
    EXPECT_EQ(swatch->wellcolor, Color(0xFFFFFFu));
    // Onto swatch 1 (window 34..54, 526..546) from the inkwell at (152, 526).
    input->now += 100;
    ASSERT_TRUE(ink->pressAt(5, 5));
    // Release at (-110, 8) from the inkwell at (152, 526) is window (42, 534), inside swatch 1's
    // 34..54 × 526..546. The colour is stored in the swatch and in the colorwell preference, the
    // inkwell keeps black, and the drop mark is cleared.
    ink->dragAt(-100, 8);
    ink->releaseAt(-110, 8);
    EXPECT_EQ(swatch->wellcolor, Color(0u));
    EXPECT_EQ(PreferencesModule().colorwell[1], Color(0u));
    EXPECT_EQ(ink->wellcolor, Color(0u));
    EXPECT_FALSE(swatch->readyfordrop);
}

// The alignment strip is split into quarters at about 31 px each: x ≤ 30 left, 31–61 vertical
// centre, 62–92 right, and 93 or more distribute. Presses outside the strip clamp to the nearest
// quarter, and a release always restores the strip's resting picture.
TEST_F(StyleTest, StripQuartersAndAlignmentThirds) {
    struct Quarter {
        int x;
        PicturePtr (*pressed)();
    } quarters[] = {{30, x_AlignLeft},       {31, x_AlignCenterVert},
                    {61, x_AlignCenterVert}, {62, x_AlignRight},
                    {92, x_AlignRight},      {93, x_AlignEvenlyHorizontal},
                    {-5, x_AlignLeft},       {200, x_AlignEvenlyHorizontal}};
    ControlSurface* strip = w->Canvas18();
    for (const Quarter& q : quarters) {
        SCOPED_TRACE(q.x);
        ASSERT_TRUE(strip->pressAt(q.x, 5));
        EXPECT_TRUE(samePicture(strip->backdrop(), q.pressed()));
        strip->releaseAt(q.x, 5);
        EXPECT_TRUE(samePicture(strip->backdrop(), x_AlignUpper()));
    }
    // Canvas24 shows the half that was pressed and goes back to its resting picture on release,
    // wherever the release falls.
    ASSERT_TRUE(w->Canvas24()->pressAt(10, 5));
    EXPECT_TRUE(samePicture(w->Canvas24()->backdrop(), x_MoveForward()));
    w->Canvas24()->releaseAt(100, 5);
    EXPECT_TRUE(samePicture(w->Canvas24()->backdrop(), x_ForwardBackward()));

    // The text alignment strip is cut into thirds: x ≤ 24 gives 1, 25–48 gives 2, and 49 or more
    // gives 3. Alignment is applied only when press and release fall in the same third after
    // clamping, so 10→30 gives 0 while 60→200 gives 3.
    struct Third {
        int press, release, alignment;
    } thirds[] = {{24, 24, 1}, {25, 25, 2}, {48, 48, 2}, {49, 49, 3},
                  {80, 80, 3}, {10, 30, 0}, {60, 200, 3}};
    ControlSurface* align = w->textAlignCanvas();
    for (const Third& t : thirds) {
        SCOPED_TRACE(t.press);
        shapeClass& o = only(ObjectKind::text, true, false);
        ASSERT_TRUE(align->pressAt(t.press, 5));
        align->releaseAt(t.release, 5);
        EXPECT_EQ(o.alignment, t.alignment);
        EXPECT_TRUE(samePicture(align->backdrop(), x_textalignnone()));
    }
}

// A press on the lock strip shows it down; the release locks the selected object wherever it falls
// and records an undo step. Canvas22 unlocks every object, selected or not. The bold toggle flips
// on release even outside the button.
TEST_F(StyleTest, LockStripsAndToggles) {
    shapeClass& o = only(ObjectKind::rect, true, false);
    ASSERT_TRUE(w->Canvas20()->pressAt(5, 5));
    EXPECT_TRUE(samePicture(w->Canvas20()->backdrop(), x_LockedButtonDown()));
    w->Canvas20()->releaseAt(500, 500); // anywhere
    EXPECT_TRUE(o.locked);
    EXPECT_TRUE(w->havedragged);
    EXPECT_TRUE(samePicture(w->Canvas20()->backdrop(), x_LockedButton()));
    o.selected = false;
    w->Canvas22()->pressAt(5, 5); // unlock all
    w->Canvas22()->releaseAt(5, 5);
    EXPECT_FALSE(o.locked);

    shapeClass& t = only(ObjectKind::text, true, false);
    DrawingButtonClass* bold = w->BoldButtonCanvas();
    ASSERT_TRUE(bold->pressAt(5, 5));
    EXPECT_TRUE(samePicture(bold->backdrop(), x_BoldButtonDown()));
    bold->releaseAt(-50, 5); // outside flips all the same
    EXPECT_TRUE(samePicture(bold->backdrop(), x_BoldButtonToggled()));
    EXPECT_TRUE(t.bold);
    bold->pressAt(5, 5);
    bold->releaseAt(5, 5);
    EXPECT_TRUE(samePicture(bold->backdrop(), x_BoldButton()));
    EXPECT_FALSE(t.bold);
}

// Collects the popup's row texts in order.
QStringList rowsOf(const PopupMenu& p) {
    QStringList out;
    for (int i = 0; i < p.count(); ++i)
        out << p.itemText(i);
    return out;
}
// SlotList counts from 1, so the entries run from 1 through ubound().
QStringList entriesOf(const SlotList<QString>& l) {
    QStringList out;
    for (int i = 1; i <= l.ubound(); ++i)
        out << l[i];
    return out;
}

// When the preferred size is not among the standard sizes, it is inserted in numeric order and
// selected: 13 goes after 12, 100 before "Custom...", and 5 first. 0 leaves the list as it is and
// selects 12. fontsizes mirrors the rows, except that the last one reads "Custom".
TEST_F(StyleTest, SizePopupListsThePreferredSize) {
    const QStringList standard = {"9",  "10", "11", "12", "14", "18",
                                  "24", "36", "48", "60", "72", "Custom..."};
    struct Case {
        int pref;
        int row;         // selected
        const char* add; // inserted row text
    } cases[] = {{12, 3, nullptr}, {13, 4, "13"}, {100, 11, "100"}, {5, 0, "5"}, {0, 3, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pref);
        PreferencesModule().prefTextSize = c.pref;
        PopupMenu popup;
        w->fontsizes.clear();
        w->PopupMenu1_Open(&popup);
        QStringList rows = standard;
        if (c.add) rows.insert(c.row, QString::fromLatin1(c.add));
        EXPECT_EQ(rowsOf(popup), rows);
        EXPECT_EQ(popup.currentIndex(), c.row);
        rows.last() = QStringLiteral("Custom");
        EXPECT_EQ(entriesOf(w->fontsizes), rows);
    }
}

// Each typed size is inserted where its Val falls among the rows; the rows accumulate from case to
// case. "14pt" is kept as typed and applied as 14, while "5000" is over the limit and is refused.
TEST_F(StyleTest, CustomSizesGoInNumericOrder) {
    PreferencesModule().prefTextSize = 12;
    w->PopupMenu1_Open(w->PopupMenu1());
    struct Case {
        const char* text;
        int row; // -1: refused
    } cases[] = {{"16", 5}, {"12", 3}, {"100", 13}, {"10.5", 2}, {"14pt", 6}, {"5000", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Choosing "Custom..." opens the dialog and keeps the selection as it was.
        only(ObjectKind::text, true, false);
        // The last row is "Custom...", which opens the custom size dialog.
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
        ASSERT_NE(Window3::existing(), nullptr);
        EXPECT_TRUE(w->Modalup);
        EXPECT_EQ(selectedCount(), 1);
        EXPECT_EQ(last().fontsize, 7);
        const QStringList before = rowsOf(*w->PopupMenu1());
        user->beeps = 0;
        Window3::existing()->EditField1()->setText(QString::fromLatin1(c.text));
        Window3::existing()->PushButton1_Action();
        // A refused size beeps, leaves the rows unchanged and keeps the dialog open; Cancel
        // (PushButton2) then closes it.
        if (c.row < 0) {
            EXPECT_EQ(user->beeps, 1);
            EXPECT_EQ(rowsOf(*w->PopupMenu1()), before);
            EXPECT_TRUE(w->Modalup);
            Window3::existing()->PushButton2_Action();
            EXPECT_FALSE(w->Modalup);
            continue;
        }
        EXPECT_FALSE(w->Modalup);
        EXPECT_EQ(w->PopupMenu1()->itemText(c.row), QString::fromLatin1(c.text));
        EXPECT_EQ(w->PopupMenu1()->currentIndex(), c.row);
        EXPECT_EQ(w->fontsizes[c.row + 1], QString::fromLatin1(c.text));
        EXPECT_EQ(w->fontsizes[w->fontsizes.ubound()], QStringLiteral("Custom"));
        EXPECT_EQ(w->PopupMenu1()->itemText(w->PopupMenu1()->count() - 1),
                  QStringLiteral("Custom..."));
        EXPECT_EQ(last().fontsize, toInt32(Val(QString::fromLatin1(c.text))));
        // Flushes the closed dialog's deferred delete before the next case opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A custom size dialog closed without a size puts the popup back on the size chosen before,
// so new text never gets size 0; sizes below 1 are refused like those over the limit.
TEST_F(StyleTest, CustomSizeWithoutASizeGoesBackToTheSizeChosenBefore) {
    PreferencesModule().prefTextSize = 12;
    w->PopupMenu1_Open(w->PopupMenu1());
    PopupMenu* popup = w->PopupMenu1();
    // Row 5 of the rows built for a preferred size of 12 is "18".
    popup->setListIndex(5); // "18"
    const QStringList rows = rowsOf(*popup);
    const struct {
        const char* typed;
        bool refused; // beeps and stays open; Cancel then closes it
    } cases[] = {{nullptr, false}, {"", false},   {"  ", false}, {"0", true},
                 {"-3", true},     {"abc", true}, {"0.5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "Cancel");
        shapeClass& box = only(ObjectKind::text, true, false); // Cancel leaves it alone
        popup->setListIndex(popup->count() - 1);
        ASSERT_NE(Window3::existing(), nullptr);
        user->beeps = 0;
        if (c.typed) {
            Window3::existing()->EditField1()->setText(QString::fromLatin1(c.typed));
            Window3::existing()->PushButton1_Action();
            EXPECT_EQ(user->beeps, c.refused ? 1 : 0);
            // Blank or missing input closes the dialog quietly, while 0, negative, non-numeric and
            // fractional sizes below 1 beep and keep it open.
            EXPECT_EQ(Window3::existing() != nullptr && Window3::existing()->isVisible(),
                      c.refused);
        }
        if (Window3* d = Window3::existing(); d && d->isVisible()) d->PushButton2_Action();
        EXPECT_FALSE(w->Modalup);
        EXPECT_EQ(popup->currentText(), QStringLiteral("18"));
        EXPECT_EQ(rowsOf(*popup), rows);
        EXPECT_TRUE(box.selected);
        EXPECT_EQ(box.fontsize, 7);
        // New text from the palette takes the size the popup went back to (18), which shows that
        // it did not become 0.
        w->addtextfrompalette(); // "Aa"
        EXPECT_EQ(last().fontsize, 18);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chooser is 200 wide and 20 px per row: 10 rows give 200 and 41 rows give 820, with the
// bottom aligned to the window's bottom at 874. From 42 rows, 840 would exceed the window's 824,
// so it takes the window's full height from its top. A negative row gives a first visible row of
// 0.
TEST_F(StyleTest, ChooserPlacement) {
    const QRect window(100, 50, 1001, 824), popup(14, 609, 166, 20);
    EXPECT_EQ(fontlistGeometry(window, popup, 10), QRect(250, 50 + 824 - 200, 200, 200));
    EXPECT_EQ(fontlistGeometry(window, popup, 41), QRect(250, 50 + 824 - 820, 200, 820));
    EXPECT_EQ(fontlistGeometry(window, popup, 42), QRect(250, 50, 200, 824));
    EXPECT_EQ(fontlistFirstVisibleRow(12), 12);
    EXPECT_EQ(fontlistFirstVisibleRow(13), 1);
    EXPECT_EQ(fontlistFirstVisibleRow(-1), 0);
}

// A click on the font popup shows the progress wheel and starts Timer4. The timer does nothing
// until the window has opened; after that it creates the chooser, stops itself and hides the
// wheel. The chooser's first row is the first font family in the database.
TEST_F(StyleTest, APopupClickOpensTheChooserAndAClickedFontIsApplied) {
    EventArgs a;
    EXPECT_TRUE(w->PopupMenu2()->raiseEvent("MouseDown", a));
    w->PopupMenu2()->raiseEvent("MouseUp", a);
    EXPECT_TRUE(w->ProgressWheel1()->isVisibleTo(w->content()));
    EXPECT_TRUE(w->Timer4()->enabled());
    w->Timer4_Action(w->Timer4()); // before the window has opened: nothing
    EXPECT_EQ(Fontlist::existing(), nullptr);
    w->openWindow();
    w->Timer4()->setEnabled(true);
    w->Timer4_Action(w->Timer4());
    Fontlist* chooser = Fontlist::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(w->Timer4()->enabled());
    EXPECT_FALSE(w->ProgressWheel1()->isVisibleTo(w->content()));
    ASSERT_GT(chooser->ListBox1()->count(), 0);
    EXPECT_EQ(chooser->ListBox1()->item(0)->text(), QFontDatabase::families().value(0));
    // A second click on the popup while the chooser is open: the same chooser, the wheel
    // stops again.
    w->PopupMenu2()->raiseEvent("MouseUp", a);
    EXPECT_TRUE(w->ProgressWheel1()->isVisibleTo(w->content()));
    w->Timer4_Action(w->Timer4());
    EXPECT_EQ(Fontlist::existing(), chooser);
    EXPECT_FALSE(w->Timer4()->enabled());
    EXPECT_FALSE(w->ProgressWheel1()->isVisibleTo(w->content()));

    shapeClass& t = only(ObjectKind::text, true, false);
    const QString name = chooser->ListBox1()->item(0)->text();
    // Clicking a row sets the preferred font, makes it the popup's only row, applies it to the
    // selected text with an undo mark and starts Timer7 at 50 ms.
    chooser->ListBox1_CellClick(0);
    EXPECT_EQ(PreferencesModule().prefFont, name);
    EXPECT_EQ(rowsOf(*w->PopupMenu2()), QStringList{name});
    EXPECT_EQ(t.textfont, name);
    EXPECT_TRUE(w->havedragged);
    EXPECT_TRUE(chooser->Timer7()->isActive());
    EXPECT_EQ(chooser->Timer7()->interval(), 50);
    closeFontlists();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fontlist::existing(), nullptr);
}

} // namespace style_test

using namespace style_test;

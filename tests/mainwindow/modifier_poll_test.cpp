// The modifier-key poll and the canvas's enter and exit handlers.
#include "canvas/drawCanvasClass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace dy;

namespace modifier_poll_test {

// Counts the key reads, to check that each key is read only as far as needed.
class CountingKeys : public ManualInput {
public:
    mutable int shiftReads = 0, optionReads = 0, controlReads = 0;
    bool shift() const override { return ++shiftReads, shiftDown; }
    bool option() const override { return ++optionReads, optionDown; }
    bool control() const override { return ++controlReads, controlDown; }
};

struct PollFixture : ::testing::Test {
    ScopedCanvas canvas;
    std::shared_ptr<CountingKeys> keys = std::make_shared<CountingKeys>();
    std::shared_ptr<KeyStateProvider> old;
    Window1* w = nullptr;
    void SetUp() override {
        old = setKeyStateProvider(keys);
        w = new Window1();
        w->Timer2()->setEnabled(false); // ticks come from the test
    }
    void TearDown() override {
        delete w;
        setKeyStateProvider(old);
    }
    // One tick of the poll; answers how many redraws it made.
    int tick(bool shift, bool option, bool control) {
        keys->shiftDown = shift;
        keys->optionDown = option;
        keys->controlDown = control;
        const int before = w->Canvas1()->surfaceChanges();
        w->Timer2()->fire();
        return w->Canvas1()->surfaceChanges() - before;
    }
};

TEST_F(PollFixture, StatusAndRedrawsTable) {
    struct Step {
        bool shift, option, control;
        int status, redraws;
    };
    const Step steps[] = {
        {false, false, false, 0, 0}, // nothing held: no change, no redraw
        {true, true, false, 1, 1},   // Shift wins over Option
        {true, false, true, 1, 0},   // Shift and Control: still 1
        {false, true, false, 0, 1},  // Option alone: no hint (it gives no bunch of balls)
        {false, false, true, 2, 1},  // Control: its hint
        {false, true, true, 2, 0},   // Option with Control: still 2, no redraw
        {false, false, false, 0, 1}, // released: one redraw
        {false, false, false, 0, 0}, // and none after
        {false, false, false, 0, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(tick(s.shift, s.option, s.control), s.redraws);
        EXPECT_EQ(w->specialkeysstatus, s.status);
    }
}

TEST_F(PollFixture, KeysAreReadOnlyAsFarAsNeeded) {
    tick(true, true, true);
    EXPECT_EQ(keys->shiftReads, 1);
    EXPECT_EQ(keys->controlReads, 0);
    tick(false, true, true);
    EXPECT_EQ(keys->controlReads, 1);
    tick(false, false, false);
    EXPECT_EQ(keys->shiftReads, 3);
    EXPECT_EQ(keys->controlReads, 2);
    EXPECT_EQ(keys->optionReads, 0); // Option makes no hint: never read
}

TEST_F(PollFixture, TheCanvasReadsTheStatusWhenItPaints) {
    tick(true, false, false);
    EXPECT_EQ(w->Canvas1()->specialKeysStatus(), 1);
    EXPECT_EQ(&canvas->host(), static_cast<CanvasHost*>(w->Canvas1()));
}

TEST_F(PollFixture, CanvasEnterTakesTheFocusUnlessTheFontSizeDialogIsUp) {
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    w->PopupMenu2()->setFocusPolicy(Qt::StrongFocus);
    w->PopupMenu2()->setFocus();
    QApplication::processEvents();

    w->Modalup = true;
    w->Canvas1()->raiseEvent("MouseEnter");
    QApplication::processEvents();
    EXPECT_FALSE(w->Canvas1()->hasFocus());

    w->setCursor(Qt::CrossCursor);
    w->Canvas1()->setCursor(Qt::IBeamCursor);
    w->Canvas1()->raiseEvent("MouseExit");
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w->Canvas1()->cursor().shape(), Qt::IBeamCursor); // the canvas's own: untouched

    w->Modalup = false;
    w->Canvas1()->raiseEvent("MouseEnter");
    QApplication::processEvents();
    EXPECT_TRUE(w->Canvas1()->hasFocus());
}

} // namespace modifier_poll_test

using namespace modifier_poll_test;

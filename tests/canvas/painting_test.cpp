// The canvas's painting entry: what it paints and in which order, the painting indices,
// and a failing object.
#include "platform/Graphics.h"
#include "support/CanvasFixture.h"

using namespace dy;
using namespace dy::test;

namespace painting_test {

// Records the canvas's painting indices when it is painted; may fail on purpose.
class Recorder : public shapeClass {
public:
    explicit Recorder(std::vector<std::pair<int, int>>* log, bool fail = false)
        : log_(log), fail_(fail) {}

protected:
    void Event_paint(Graphics&) override {
        log_->push_back({currentCanvas()->obji, currentCanvas()->targi});
        if (fail_) throw OutOfBoundsException();
    }

private:
    std::vector<std::pair<int, int>>* log_;
    bool fail_;
};

class Painting : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        host().opened = true;
        host().visible = true;
    }
};

} // namespace painting_test

using namespace painting_test;

TEST_F(Painting, NothingIsPaintedBeforeTheWindowHasOpened) {
    host().opened = false;
    Picture p(100, 100);
    p.graphics().setForeColor(Color(1, 1, 1));
    p.graphics().fillRect(0, 0, 100, 100);
    canvas().candraw(p.graphics());
    EXPECT_EQ(p.pixel(50, 50), Color(1, 1, 1));
}

TEST_F(Painting, GroundOutlineWatermarkThenObjectsInStackingOrder) {
    std::vector<std::pair<int, int>> log;
    for (int i = 0; i < 3; ++i)
        canvas().objectList.append(std::make_shared<Recorder>(&log));
    canvas().objectList[2]->selected = true;
    canvas().objectList[2]->left = 40;
    canvas().objectList[2]->top = 40;
    canvas().inedit = true;
    Picture p(612, 791);
    canvas().candraw(p.graphics());
    EXPECT_EQ(log, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(p.pixel(5, 5), kWhite);             // scheme 0: white ground
    EXPECT_EQ(p.pixel(30, 30), kBlack);           // the outline
    EXPECT_EQ(p.pixel(36, 36), Color(255, 0, 0)); // handles of object 2
    bool greyText = false;
    for (int y = 200; y < 260 && !greyText; ++y)
        for (int x = 136; x < 476; ++x)
            if (p.pixel(x, y) != kWhite) greyText = true;
    EXPECT_TRUE(greyText);

    canvas().fieldscheme = 1;
    canvas().candraw(p.graphics());
    EXPECT_EQ(p.pixel(5, 5), PreferencesModule().fieldcolor);
}

TEST_F(Painting, FailingObjectIsSkippedAndReportedOnce) {
    std::vector<std::pair<int, int>> log;
    canvas().objectList.append(std::make_shared<Recorder>(&log, true));
    canvas().objectList.append(std::make_shared<Recorder>(&log, true));
    canvas().objectList.append(std::make_shared<Recorder>(&log));
    Picture p(100, 100);
    canvas().candraw(p.graphics());
    EXPECT_EQ(log.size(), 3u); // the objects after the failures are still painted
    EXPECT_EQ(host().paintFailures, QStringList{"Paint canvas Out Of Bounds"});
    EXPECT_TRUE(host().messages.isEmpty()); // no message box from inside the paint
}

TEST_F(Painting, RedrawPaintsIntoTheCanvasOwnSurface) {
    canvas().redraw(); // no surface yet: nothing happens
    EXPECT_EQ(host().surfaceChanges, 0);
    Picture surface(612, 791);
    host().surface = &surface.graphics();
    canvas().redraw();
    EXPECT_EQ(host().surfaceChanges, 1);
    EXPECT_EQ(surface.pixel(30, 30), kBlack);

    canvas().refreshpolygons(); // no rectangle or circle
    EXPECT_EQ(host().surfaceChanges, 1);
    add(ObjectKind::circle, 0, 0, 5, 5);
    canvas().refreshpolygons();
    EXPECT_EQ(host().surfaceChanges, 2);
}

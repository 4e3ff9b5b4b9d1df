// The formatting strips' quarters and the Object menu's stacking items run their canvas
// command: each gives the drawing the command gives when called on its own.
#include "app/MenuTable.h"
#include "canvas/DocumentCodec.h"
#include "controls/ControlSurface.h"
#include "platform/MenuModel.h"
#include "shapes/ObjectKind.h"
#include "support/WindowFixture.h"

#include <set>

using namespace dy;
using namespace dy::test;

namespace arrange_wiring_test {

using ArrangeWiring = WindowFixture;

// a-f from the bottom, B, D and E selected, of different places and sizes, so that each of
// the sixteen commands leaves a drawing of its own.
void buildDrawing(drawCanvasClass& c) {
    c.emptyLists();
    struct {
        int left, top, width, height;
        bool selected;
    } const objects[] = {
        {300, 400, 10, 10, false}, {10, 100, 20, 30, true},  {400, 500, 10, 10, false},
        {60, 20, 40, 10, true},    {200, 300, 30, 50, true}, {500, 600, 10, 10, false},
    };
    for (const auto& o : objects) {
        c.addObject(ObjectKind::rect, o.left, o.top, o.width, o.height);
        c.objectList[c.objectCount()]->selected = o.selected;
    }
}

TEST_F(ArrangeWiring, StripQuartersAndStackingItemsRunTheirCommands) {
    using Command = void (drawCanvasClass::*)();
    struct Case {
        const char* strip; // or null for a menu item
        int x;             // in the 123-px strip
        const char* item;
        Command command;
    } const cases[] = {
        {"Canvas18", 10, nullptr, &drawCanvasClass::alignlefts},
        {"Canvas18", 40, nullptr, &drawCanvasClass::alignvertctr},
        {"Canvas18", 70, nullptr, &drawCanvasClass::alignrights},
        {"Canvas18", 110, nullptr, &drawCanvasClass::distributehz},
        {"Canvas19", 10, nullptr, &drawCanvasClass::aligntops},
        {"Canvas19", 40, nullptr, &drawCanvasClass::alignhzctr},
        {"Canvas19", 70, nullptr, &drawCanvasClass::alignbottoms},
        {"Canvas19", 110, nullptr, &drawCanvasClass::distributevert},
        {"Canvas24", 10, nullptr, &drawCanvasClass::sendforward},
        {"Canvas24", 40, nullptr, &drawCanvasClass::sendtofront},
        {"Canvas24", 70, nullptr, &drawCanvasClass::sendbackward},
        {"Canvas24", 110, nullptr, &drawCanvasClass::sendtoback},
        {nullptr, 0, "ObjectMoveforward", &drawCanvasClass::sendforward},
        {nullptr, 0, "ObjectMovetofront", &drawCanvasClass::sendtofront},
        {nullptr, 0, "ObjectSendbackward", &drawCanvasClass::sendbackward},
        {nullptr, 0, "ObjectSendtoback", &drawCanvasClass::sendtoback},
    };
    buildDrawing(canvas());
    const QByteArray start = doc::documentBytes(canvas());
    std::set<QByteArray> stripResults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip ? QStringLiteral("%1 at %2").arg(c.strip).arg(c.x).toStdString()
                             : std::string(c.item));
        buildDrawing(canvas());
        (canvas().*c.command)();
        const QByteArray expected = doc::documentBytes(canvas());
        EXPECT_NE(expected, start);

        buildDrawing(canvas());
        w->havedragged = false;
        if (c.strip) {
            auto* strip = w->member<ControlSurface>(QString::fromLatin1(c.strip));
            ASSERT_TRUE(strip->pressAt(c.x, 5));
            strip->releaseAt(c.x, 5);
            stripResults.insert(expected);
        } else {
            Menu::instance().choose(QString::fromLatin1(c.item));
        }
        EXPECT_EQ(doc::documentBytes(canvas()), expected);
        EXPECT_TRUE(w->havedragged);
    }
    EXPECT_EQ(stripResults.size(), 12u); // no two quarters run the same command
}

TEST_F(ArrangeWiring, AReleaseInAnotherQuarterRunsNothing) {
    buildDrawing(canvas());
    const QByteArray start = doc::documentBytes(canvas());
    ControlSurface* strip = w->Canvas18();
    ASSERT_TRUE(strip->pressAt(10, 5));
    strip->releaseAt(110, 5);
    EXPECT_EQ(doc::documentBytes(canvas()), start);
}

} // namespace arrange_wiring_test

using namespace arrange_wiring_test;

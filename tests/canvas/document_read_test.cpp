// Reading documents: the round trip over every kind, the older layouts, and the values
// that the reader brings into range.
#include "canvas/DocumentCodec.h"
#include "canvas/DocumentLayout.h"
#include "canvas/drawCanvasClass.h"
#include "document_support.h"
#include "platform/Input.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"

#include <gtest/gtest.h>
#include <limits>

using namespace dy;
using namespace dy::test;

namespace document_read_test {

// The parser's reason for failing goes into the assertion's message; on failure an empty
// DocumentContent comes back, so later ASSERTs on ubound stop the test instead of reading a
// missing object.
doc::DocumentContent read(const QByteArray& bytes) {
    QString why;
    auto c = doc::parseDocument(bytes, plainMaker(), &why);
    EXPECT_TRUE(c.has_value()) << why.toStdString();
    return c ? std::move(*c) : doc::DocumentContent{};
}

// Holds Shift and Control for the life of the object.
class HeldKeys {
public:
    // The input is set before it is installed; the provider it replaces is kept so the destructor
    // can put it back and later tests see the key state they had.
    HeldKeys() : input_(std::make_shared<ManualInput>()) {
        input_->shiftDown = true;
        input_->controlDown = true;
        previous_ = setKeyStateProvider(input_);
    }
    ~HeldKeys() { setKeyStateProvider(previous_); }

private:
    std::shared_ptr<ManualInput> input_;
    std::shared_ptr<KeyStateProvider> previous_;
};

// A version of zero or less leaves out the tag and its number entirely, giving the untagged layout
// read as version 0; the background name and the two counts always follow.
Bytes header(int version, const char* background, int objects, int groups) {
    Bytes b;
    if (version > 0) b.S("Version").L(version);
    b.S(background).L(objects).L(groups);
    return b;
}

} // namespace document_read_test

using namespace document_read_test;

// The round trip writes, parses, installs and writes again; identical bytes show nothing the
// document stores is lost or changed on the way.
TEST(DocumentRead, EveryKindRoundTripsToTheSameBytes) {
    ScopedCanvas original;
    buildEveryKindDrawing(*original);
    const QByteArray first = doc::documentBytes(*original);

    ScopedCanvas reread;
    doc::installDocument(*reread, read(first));
    EXPECT_EQ(reread->objectCount(), 24);
    EXPECT_EQ(reread->grouplist.ubound(), 2);
    EXPECT_EQ(reread->markerlist.ubound(), 2);
    EXPECT_EQ(reread->fieldtype, 6);
    EXPECT_EQ(doc::documentBytes(*reread), first);

    // Each object has its kind's class again, and the fields outside the document keep
    // what a new object of the kind has.
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(reread->objectList[i]->kindCode(), original->objectList[i]->kindCode()) << i;
        // countx is outside the document, so every reread object has it empty, as a new object
        // does.
        EXPECT_EQ(reread->objectList[i]->countx.ubound(), 0);
    }
    EXPECT_EQ(reread->objectList[10]->rotatex, 200); // a line's rotation centre is not stored
    EXPECT_EQ(reread->markerlist[2]->givenname, QStringLiteral("Blåue"));
    // name is not stored either and stays 0.0, while the stored givenname keeps its non-ASCII
    // letter.
    EXPECT_EQ(reread->markerlist[2]->name, 0.0);
}

TEST(DocumentRead, HeldKeysChangeNothing) {
    ScopedCanvas original;
    buildEveryKindDrawing(*original);
    const QByteArray first = doc::documentBytes(*original);

    HeldKeys keys;
    ScopedCanvas reread;
    // Here the objects come from canvasObjectMaker of the canvas being filled, not plainMaker,
    // while Shift and Control are held.
    doc::installDocument(*reread, *doc::parseDocument(first, doc::canvasObjectMaker(*reread)));
    EXPECT_EQ(doc::documentBytes(*reread), first);
    const shapeClass& ball = *reread->objectList[9];
    ASSERT_EQ(ball.kindCode(), 8);
    // The ball keeps its stored 38 by 48 box under the held keys.
    EXPECT_EQ(ball.width, 38);
    EXPECT_EQ(ball.height, 48);
    EXPECT_FALSE(reread->objectList[1]->ghost); // a circle stores no ghost
}

TEST(DocumentRead, UntaggedDocumentIsVersionZeroWithShortTails) {
    Bytes b = header(0, "half field", 3, 0);
    // Without a tag, a defender's tail is only the three fields spelled on the next line.
    b.L(4).common();         // defender, short player tail
    b.B(true).L(1).B(false); // ghost, picref, pictureobject
    b.L(5).common();         // text box without alignment
    b.S("Hi").S("geneva").B(true).L(18).B(false).L(22).B(true).L(90).B(true);
    b.L(8).common(); // a ball follows in step
    b.B(false).L(1).B(true);
    b.L(0); // marker lists

    const doc::DocumentContent c = read(b.data);
    EXPECT_EQ(c.version, 0);
    // "half field" reads back as fieldtype 1, the value the writer turns into that name.
    EXPECT_EQ(c.fieldtype, 1);
    ASSERT_EQ(c.objects.ubound(), 3);
    const shapeClass& defender = *c.objects[1];
    EXPECT_TRUE(defender.ghost);
    EXPECT_EQ(defender.picref, 1);
    EXPECT_FALSE(defender.pictureobject);
    EXPECT_EQ(defender.text, QString()); // the long form's fields keep a new object's values
    EXPECT_EQ(defender.fontsize, 0);
    EXPECT_EQ(defender.rotatex, 0);
    const shapeClass& text = *c.objects[2];
    EXPECT_EQ(text.text, "Hi");
    EXPECT_EQ(text.textfont, "geneva");
    EXPECT_EQ(text.fontsize, 18);
    EXPECT_EQ(text.wrapwidth, 90);
    EXPECT_EQ(text.alignment, 0);
    // 200 is not among the bytes given for the text box, so it comes from the object the maker
    // builds.
    EXPECT_EQ(text.rotatex, 200);
    EXPECT_EQ(c.objects[3]->kindCode(), 8);
    EXPECT_EQ(c.objects[3]->picref, 1);
}

TEST(DocumentRead, VersionGatesOfPlayerAndTextBoxTails) {
    struct Case {
        int version;
        bool longPlayer;
        bool alignment;
    };
    // 201 and 202 bracket where the long player tail starts, 207 and 208 where the text box's
    // alignment starts, and 999 shows later versions keep both.
    for (const Case k : {Case{201, false, false}, Case{202, true, false}, Case{207, true, false},
                         Case{208, true, true}, Case{999, true, true}}) {
        SCOPED_TRACE(k.version);
        Bytes b = header(k.version, "penalty area", 2, 0);
        b.L(19).common().B(false).L(0).B(true); // neutral player
        if (k.longPlayer) b.S("9").S("Arial").B(true).L(16).B(true).B(false).L(7).L(8).D(0.75);
        b.L(5).common().S("T").S("system").B(false).L(12).B(false).L(0).B(false).L(0).B(true);
        // The reader must take exactly the fields its version gates in; one too many or too few
        // would shift the final marker-list count.
        if (k.alignment) b.L(3);
        b.L(0);
        const doc::DocumentContent c = read(b.data);
        ASSERT_EQ(c.objects.ubound(), 2);
        EXPECT_EQ(c.objects[1]->text, k.longPlayer ? "9" : "");
        // Below 202 the long fields are not read, so text and rotatradians keep a new object's
        // empty and zero values.
        EXPECT_EQ(c.objects[1]->rotatradians, k.longPlayer ? 0.75 : 0.0);
        EXPECT_EQ(c.objects[2]->alignment, k.alignment ? 3 : 0);
    }
}

TEST(DocumentRead, HeaderAndCommonPartRules) {
    Bytes b;
    // The tag in capitals is still accepted, and "Quad - Lower Left" is the background read as
    // fieldtype 6.
    b.S("VERSION").L(300).S("Quad - Lower Left").L(2).L(0);
    b.L(255).common(1, 2, 3, 4); // a plain object: nothing follows its common part
    // Spelled field by field to put values common() would not: a line size of 25, a selected byte
    // of 2 and a negative count of group ids.
    b.L(23)
        .L(0)
        .L(0)
        .L(0)
        .L(0) // an unknown code reads no tail either
        .L(25)
        .C(0, 0, 0)
        .L(0)
        .L(0)
        .C(0, 0, 0)
        .L(0)
        .B(false)
        .L(0)
        .L(0)
        .L(0)
        .L(0)
        .byte(2)
        .L(-3); // selected byte 2, negative id count: no ids
    b.L(0);
    const doc::DocumentContent c = read(b.data);
    EXPECT_EQ(c.fieldtype, 6);
    ASSERT_EQ(c.objects.ubound(), 2);
    EXPECT_EQ(c.objects[1]->kindCode(), 255);
    EXPECT_EQ(c.objects[1]->getLineSize(), 3);
    EXPECT_TRUE(c.objects[1]->selected);
    // The unknown code 23 comes back as the plain kind 255.
    EXPECT_EQ(c.objects[2]->kindCode(), 255);
    EXPECT_EQ(c.objects[2]->getLineSize(), 1); // 25 is ignored
    EXPECT_FALSE(c.objects[2]->selected);
    // With a negative count no ids are read and no bytes taken for them, so the marker-list count
    // after it is still found.
    EXPECT_EQ(c.objects[2]->grouplist.ubound(), 0);
}

TEST(DocumentRead, FieldPlayersTakeTheBoxOfTheThemeInUse) {
    // Saved under the checkers theme; a goalkeeper keeps its box under either theme.
    ScopedCanvas saved;
    for (int kind :
         {ObjectKind::attacker, ObjectKind::defender, ObjectKind::neutral, ObjectKind::goalie})
        saved->addObject(kind, 50, 60, 24, 24);
    const QByteArray bytes = doc::documentBytes(*saved);
    // Under theme 0 the field players come back 10 wide and under theme 2 they keep 24; i < 4
    // picks the three field players, the goalkeeper staying 24 by 24.
    for (auto [theme, player] : {std::pair{0, QRect(50, 60, 10, 24)}, {2, QRect(50, 60, 24, 24)}}) {
        SCOPED_TRACE(theme);
        // The theme lives in shared preferences, so it is set before reading, and
        // resetPreferenceDefaults below restores it for later tests.
        PreferencesModule().prefPlayerTheme = theme;
        ScopedCanvas reread;
        doc::installDocument(*reread, read(bytes));
        for (int i = 1; i <= 4; ++i) {
            const shapeClass& o = *reread->objectList[i];
            EXPECT_EQ(QRect(o.left, o.top, o.width, o.height),
                      i < 4 ? player : QRect(50, 60, 24, 24))
                << i;
        }
    }
    resetPreferenceDefaults();
}

TEST(DocumentRead, UnknownBackgroundKeepsTheCanvasBackground) {
    // An empty background name matches none, so installing leaves the canvas's fieldtype as it
    // was.
    Bytes b = header(300, "", 0, 0);
    b.L(0);
    ScopedCanvas canvas;
    canvas->fieldtype = 5;
    doc::installDocument(*canvas, read(b.data));
    EXPECT_EQ(canvas->fieldtype, 5);
}

TEST(DocumentRead, ValuesThatPaintingCannotTakeAreBroughtIntoRange) {
    Bytes d = header(300, "none", 3, 1);
    // A dribble line: a huge box, colour components and opacities out of range, interval 0
    // and endgap -4, a group id with a record (7) and one without (8).
    d.L(21).L(99999999).L(-99999999).L(2147483647).L(-2147483647 - 1);
    // Line size 1, border colour, border opacity 250, border width -3, fill colour, fill opacity
    // 101, not locked.
    d.L(1).C(300, -4, 7).L(250).L(-3).C(0, 0, 0).L(101).B(false);
    d.L(50000).L(0).L(0).L(0).byte(0).L(2).D(7.0).D(8.0);
    // The path tail: seven zeros, endgap -4, interval 0, order 2, orderchanged, parametric, 1000
    // segments.
    d.L(0).L(0).L(0).L(0).L(0).L(0).L(0).L(-4).L(0).L(2).B(false).B(true).L(1000);
    // A curved arrow whose endgap lies below its interval.
    d.L(16).common().L(0).L(0).L(0).L(0).L(0).L(0).L(0).L(3).L(8).L(2).B(false).B(true).L(1000);
    // A circle turned by NaN.
    d.L(0).common().B(true).L(0).L(0).D(std::numeric_limits<double>::quiet_NaN());
    // The one group record: its id as a double first, then four whole numbers and two flags.
    d.D(7.0).L(0).L(0).L(0).L(0).B(false).B(false); // the group
    d.L(0);

    const doc::DocumentContent c = read(d.data);
    ASSERT_EQ(c.objects.ubound(), 3);
    const shapeClass& dribble = *c.objects[1];
    // Each box value lands on the nearer end of its limit: the positive ones on hi, the negative
    // ones on lo.
    EXPECT_EQ(dribble.left, doc::kCoordinateLimit.hi);
    EXPECT_EQ(dribble.top, doc::kCoordinateLimit.lo);
    EXPECT_EQ(dribble.width, doc::kSizeLimit.hi);
    EXPECT_EQ(dribble.height, doc::kSizeLimit.lo);
    // Each component is held to 0..255 on its own: 300 becomes 255, -4 becomes 0, 7 stays.
    EXPECT_EQ(dribble.borderclr, Color(255, 0, 7));
    // Opacities are held to at most 100, and the negative border width rises to 0.
    EXPECT_EQ(dribble.borderop, 100.0);
    EXPECT_EQ(dribble.borderwdth, 0.0);
    EXPECT_EQ(dribble.fillop, 100.0);
    EXPECT_EQ(dribble.x1, doc::kCoordinateLimit.hi);
    // An interval of 0 rises to 1, and the endgap of -4 rises to it as well.
    EXPECT_EQ(dribble.interval, 1);
    EXPECT_EQ(dribble.endgap, 1);
    ASSERT_EQ(dribble.grouplist.ubound(), 1);
    // Only id 7 has a group record, so id 8 is dropped.
    EXPECT_EQ(dribble.grouplist[1], 7.0);
    EXPECT_EQ(c.objects[2]->interval, 8);
    // The curved arrow's endgap of 3 lies below its interval of 8 and is raised to 8.
    EXPECT_EQ(c.objects[2]->endgap, 8);
    EXPECT_EQ(c.objects[3]->rotatradians, 0.0);
}

TEST(DocumentRead, BytesAfterTheLastMarkerListAreIgnored) {
    Bytes b = header(300, "full field", 0, 0);
    // A marker list is its count, dot colour, name and text colour; reading stops after as many
    // lists as the count gives.
    b.L(1).L(4).C(1, 2, 3).S("Reds").C(4, 5, 6);
    // read() expects the parse to succeed, so these trailing bytes must not be taken for an error.
    b.data += "trailing bytes";
    const doc::DocumentContent c = read(b.data);
    ASSERT_EQ(c.markerLists.ubound(), 1);
    EXPECT_EQ(c.markerLists[1]->count, 4);
    EXPECT_EQ(c.markerLists[1]->dotcolor, Color(1, 2, 3));
    EXPECT_EQ(c.markerLists[1]->givenname, "Reds");
    EXPECT_EQ(c.markerLists[1]->textcolor, Color(4, 5, 6));
}

namespace document_read_test {

constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

// One object of a kind in a current document: the common part, then its tail as `tail`
// spells it with the value under test.
QByteArray oneObject(int kind, void (*tail)(Bytes&, std::int32_t), std::int32_t value) {
    // Version 300, background "none", one object and no group, then the object and a zero
    // marker-list count.
    Bytes b = header(300, "none", 1, 0);
    b.L(kind).common();
    tail(b, value);
    b.L(0);
    return b.data;
}

// A shape tail: polyobject set, the centre from v, and a zero angle.
void shapeCentreX(Bytes& b, std::int32_t v) {
    b.B(true).L(v).L(0).D(0);
}
void shapeCentreY(Bytes& b, std::int32_t v) {
    b.B(true).L(0).L(v).D(0);
}
// A long player tail with the value as its rotation centre's x.
void playerCentreX(Bytes& b, std::int32_t v) {
    b.B(false).L(0).B(true).S("9").S("system").B(false).L(12).B(false).B(false).L(v).L(0).D(0);
}
void playerPicref(Bytes& b, std::int32_t v) {
    b.B(false).L(v).B(true).S("9").S("system").B(false).L(12).B(false).B(false).L(0).L(0).D(0);
}
// A text-box tail with the value as wrapwidth and alignment 0.
void textWrapWidth(Bytes& b, std::int32_t v) {
    b.S("Hi").S("system").B(false).L(12).B(false).L(0).B(false).L(v).B(true).L(0);
}
void textStringHeight(Bytes& b, std::int32_t v) {
    b.S("Hi").S("system").B(false).L(12).B(false).L(v).B(false).L(100).B(true).L(0);
}
// A path tail with endgap 9 and interval 5 unless the value replaces one of them.
void pathTail(Bytes& b, std::int32_t endgap, std::int32_t interval, std::int32_t segments) {
    // The reader's layout: seven zeros, endgap, interval, order 2, orderchanged false, parametric
    // true, segments.
    b.L(0).L(0).L(0).L(0).L(0).L(0).L(0).L(endgap).L(interval).L(2).B(false).B(true).L(segments);
}
void pathEndgap(Bytes& b, std::int32_t v) {
    pathTail(b, v, 5, 1000);
}
void pathInterval(Bytes& b, std::int32_t v) {
    pathTail(b, 9, v, 1000);
}
void pathSegments(Bytes& b, std::int32_t v) {
    pathTail(b, 9, 5, v);
}
// A figure tail: ghost false, picref v, pictureobject true.
void figurePicref(Bytes& b, std::int32_t v) {
    b.B(false).L(v).B(true);
}

} // namespace document_read_test

TEST(DocumentRead, OutOfRangeFieldsAreBroughtIntoTheRangeTheProgramWorksIn) {
    using Get = std::int32_t (*)(const shapeClass&);
    const Get rotatex = [](const shapeClass& o) { return o.rotatex; };
    const Get rotatey = [](const shapeClass& o) { return o.rotatey; };
    const Get wrapwidth = [](const shapeClass& o) { return o.wrapwidth; };
    const Get stringheight = [](const shapeClass& o) { return o.stringheight; };
    const Get endgap = [](const shapeClass& o) { return o.endgap; };
    const Get interval = [](const shapeClass& o) { return o.interval; };
    const Get segments = [](const shapeClass& o) { return o.segments; };
    const Get picref = [](const shapeClass& o) { return o.picref; };
    // Centres are held within ±10000, wrap width within ±1000000, string height up to 2000, endgap
    // and interval up to 100000 with interval at least 1, segments from 0 to 1000; a picref the
    // kind cannot use becomes 0 rather than being clamped, while goalkeeper picture 4 stays.
    const struct {
        const char* what;
        int kind;
        void (*tail)(Bytes&, std::int32_t);
        Get field;
        std::int32_t value;
        std::int32_t expected;
    } cases[] = {
        {"rectangle centre x", ObjectKind::rect, shapeCentreX, rotatex, kHuge, 10000},
        {"circle centre y", ObjectKind::circle, shapeCentreY, rotatey, kLeast, -10000},
        {"player centre x", ObjectKind::attacker, playerCentreX, rotatex, kLeast, -10000},
        {"wrap width", ObjectKind::text, textWrapWidth, wrapwidth, kHuge, 1000000},
        {"negative wrap width", ObjectKind::text, textWrapWidth, wrapwidth, kLeast, -1000000},
        {"string height", ObjectKind::text, textStringHeight, stringheight, kHuge, 2000},
        {"end gap", ObjectKind::dotArrow, pathEndgap, endgap, kHuge, 100000},
        {"interval", ObjectKind::curvedLine, pathInterval, interval, kHuge, 100000},
        {"end gap follows a huge interval", ObjectKind::curvedLine, pathInterval, endgap, kHuge,
         100000},
        {"negative interval", ObjectKind::footprint, pathInterval, interval, kLeast, 1},
        {"segments", ObjectKind::shot, pathSegments, segments, kHuge, 1000},
        {"negative segments", ObjectKind::dribble, pathSegments, segments, kLeast, 0},
        {"goalkeeper picture", ObjectKind::goalie, figurePicref, picref, kHuge, 0},
        {"ball picture", ObjectKind::ball, figurePicref, picref, -1, 0},
        {"player picture", ObjectKind::defender, playerPicref, picref, 5, 0},
        // What the program makes stays as it is.
        {"last goalkeeper picture", ObjectKind::goalie, figurePicref, picref, 4, 4},
        {"a long dropped line", ObjectKind::text, textWrapWidth, wrapwidth, 24000, 24000},
        {"footprint interval", ObjectKind::footprint, pathInterval, interval, 14, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const doc::DocumentContent content = read(oneObject(c.kind, c.tail, c.value));
        ASSERT_EQ(content.objects.ubound(), 1);
        ASSERT_EQ(content.objects[1]->kindCode(), c.kind);
        // The field checked may differ from the one written: for "end gap follows a huge interval"
        // the interval is stored huge and endgap 9 comes back as 100000, raised with the clamped
        // interval.
        EXPECT_EQ(c.field(*content.objects[1]), c.expected);
    }
}

TEST(DocumentRead, MarkerCountsStayWithinTheirReach) {
    // Counts past kMarkerCountReach on either side land on it, while 12 and -10, within reach,
    // stay as stored.
    for (auto [stored, expected] : {std::pair{kHuge, kMarkerCountReach},
                                    {kLeast, -kMarkerCountReach},
                                    {12, 12},
                                    {-10, -10}}) {
        Bytes b = header(300, "full field", 0, 0);
        b.L(1).L(stored).C(1, 2, 3).S("Reds").C(4, 5, 6);
        const doc::DocumentContent c = read(b.data);
        ASSERT_EQ(c.markerLists.ubound(), 1);
        EXPECT_EQ(c.markerLists[1]->count, expected) << stored;
    }
}

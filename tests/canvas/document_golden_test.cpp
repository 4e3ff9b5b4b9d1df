// The writer's bytes against documents spelled out by hand from the format table.
#include "canvas/DocumentCodec.h"
#include "canvas/ObjectFactory.h"
#include "canvas/drawCanvasClass.h"
#include "document_support.h"

#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace document_golden_test {

// Hex with spaces for readability.
QByteArray hex(const char* spaced) {
    // Spaces are taken out before decoding, so a constant can group its bytes field by field.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// "Version", 300, "half field", one object, no group.
const char* kHeaderOneObject = "00000007 56657273696f6e 0000012c 0000000a 68616c66206669656c64"
                               " 00000001 00000000";
// The common part of fillCommon() after the kind.
const char* kCommon = "0000000a 00000014 0000001e 00000028"  // left top width height
                      " 00000003"                            // line size
                      " 00000011 00000022 00000033"          // borderclr
                      " 00000050 00000002"                   // borderop 80.9, borderwdth 2.5
                      " 000000a0 000000b0 000000c0"          // fillclr
                      " 00000014 01"                         // fillop, locked
                      " ffffffff 00000002 00000003 00000004" // x1 x2 y1 y2
                      " 01 00000000";                        // selected, no group ids
// No marker lists: the count that closes each document here.
const char* kNoMarkerLists = "00000000";

// fieldtype 1 makes the header hold "half field", as kHeaderOneObject spells it; the object is the
// only entry of a fresh canvas.
QByteArray oneObjectDocument(const ShapePtr& o) {
    ScopedCanvas canvas;
    canvas->fieldtype = 1;
    canvas->objectList.append(o);
    return doc::documentBytes(*canvas);
}

// fillCommon comes after init, so nothing init sets can replace the common values that kCommon
// expects.
ShapePtr objectOfKind(int kind) {
    ShapePtr o = createObjectOfKind(kind);
    o->init();
    fillCommon(*o);
    return o;
}

// kindHex is the kind code as written before the common part, and tailHex the bytes the kind
// writes after it; an empty tailHex means nothing follows.
struct TailCase {
    const char* name;
    int kind;
    // fill sets only the fields of the kind's tail; the common ones come from fillCommon.
    void (*fill)(shapeClass&);
    const char* kindHex;
    const char* tailHex;
};

// One case for each tail layout; kinds 2, 9 and 255 check that no tail bytes follow the common
// part.
const TailCase kTailCases[] = {
    {"circle: shape tail", 0,
     [](shapeClass& o) {
         o.polyobject = true;
         o.rotatex = 200;
         o.rotatey = 250;
         o.rotatradians = 0.5;
     },
     "00000000", "01 000000c8 000000fa 3fe0000000000000"},
    {"straight arrow: no tail", 2, [](shapeClass&) {}, "00000002", ""},
    {"polygon: polygon tail", 3, [](shapeClass& o) { o.text = "1,2 3,4"; }, "00000003",
     "00000007 312c3220332c34"},
    {"defender: player tail", 4,
     [](shapeClass& o) {
         o.ghost = true;
         o.picref = 2;
         o.pictureobject = true;
         // A character outside ASCII makes the expected bytes pin down how the writer encodes text
         // and what its length counts.
         o.text = QStringLiteral("Zoë");
         o.textfont = "Arial";
         o.bold = true;
         o.fontsize = 14;
         o.italic = false;
         o.underline = true;
         o.rotatex = 5;
         o.rotatey = 6;
         o.rotatradians = -1.0;
     },
     "00000004",
     "01 00000002 01 00000004 5a6fc3ab 00000005 417269616c 01 0000000e 00 01"
     " 00000005 00000006 bff0000000000000"},
    {"text box: text-box tail", 5,
     [](shapeClass& o) {
         o.text = "Hi";
         o.textfont = "system";
         o.bold = false;
         o.fontsize = 12;
         o.italic = true;
         o.stringheight = 15;
         o.underline = false;
         o.wrapwidth = 100;
         o.pictureobject = true;
         o.alignment = 2;
     },
     "00000005",
     "00000002 4869 00000006 73797374656d 00 0000000c 01 0000000f 00 00000064 01 00000002"},
    {"dotted arrow: path tail", 6,
     [](shapeClass& o) {
         o.c0x = 10;
         o.c0y = 11;
         o.c1x = 12;
         o.c1y = 13;
         o.cot = 7;
         o.cotx = 50;
         o.coty = 60;
         o.endgap = 9;
         o.interval = 5;
         o.order = 2;
         o.orderchanged = false;
         o.parametric = true;
         o.segments = 1000;
     },
     "00000006",
     "0000000a 0000000b 0000000c 0000000d 00000007 00000032 0000003c 00000009 00000005"
     " 00000002 00 01 000003e8"},
    {"ball: figure tail", 8,
     [](shapeClass& o) {
         o.ghost = false;
         o.picref = 1;
         o.pictureobject = true;
     },
     "00000008", "00 00000001 01"},
    {"line: no tail", 9, [](shapeClass&) {}, "00000009", ""},
    {"marker: marker tail", 17,
     [](shapeClass& o) {
         o.text = "7";
         o.markerlistname = "Markers 1";
         o.pictureobject = true;
     },
     "00000011", "00000001 37 00000009 4d61726b6572732031 01"},
    {"plain object: kind 255, no tail", 255, [](shapeClass&) {}, "000000ff", ""},
};

} // namespace document_golden_test

using namespace document_golden_test;

// toHex on both sides makes a failure print readable hex rather than raw bytes.
TEST(DocumentGolden, EmptyDrawing) {
    ScopedCanvas canvas;
    canvas->fieldtype = 0;
    EXPECT_EQ(doc::documentBytes(*canvas).toHex(),
              hex("00000007 56657273696f6e"        // the tag
                  " 0000012c"                      // version 300
                  " 0000000a 66756c6c206669656c64" // "full field"
                  " 00000000 00000000"             // objects, groups
                  " 00000000")                     // marker lists
                  .toHex());
}

TEST(DocumentGolden, BackgroundOutsideTheNineIsAnEmptyStr) {
    ScopedCanvas canvas;
    // fieldtype 9 has no name in the writer's list, and the header still carries the object, group
    // and marker-list counts after the empty string.
    canvas->fieldtype = 9;
    EXPECT_EQ(doc::documentBytes(*canvas).toHex(),
              hex("00000007 56657273696f6e 0000012c 00000000 00000000 00000000 00000000").toHex());
}

TEST(DocumentGolden, OneRecordOfEachTail) {
    for (const TailCase& c : kTailCases) {
        SCOPED_TRACE(c.name);
        ShapePtr o = objectOfKind(c.kind);
        // fill runs after objectOfKind, so a tail field it sets overrides whatever init or
        // fillCommon gave it.
        c.fill(*o);
        // The expected document is assembled in the order the writer emits: header, kind, common
        // part, tail, then the empty marker-list count.
        const QByteArray expected = hex(kHeaderOneObject) + hex(c.kindHex) + hex(kCommon) +
                                    hex(c.tailHex) + hex(kNoMarkerLists);
        // Spaced hex makes a mismatch readable byte by byte.
        EXPECT_EQ(oneObjectDocument(o).toHex(' '), expected.toHex(' '));
    }
}

TEST(DocumentGolden, GroupedObjectGroupRecordAndMarkerList) {
    ScopedCanvas canvas;
    // fieldtype 8 is the background the header names "none".
    canvas->fieldtype = 8;
    ShapePtr line = objectOfKind(9);
    // Two group ids, so the selected byte is followed by a count of two and both ids as doubles,
    // where kCommon has a zero count.
    line->grouplist.append(1.5);
    line->grouplist.append(2.0);
    canvas->objectList.append(line);
    auto group = std::make_shared<Groupclass>();
    *group = Groupclass{1, 2, 3, 4, 1.5, true, false};
    canvas->grouplist.append(group);
    auto list = std::make_shared<Markerthreadclass>();
    list->count = 3;
    // Each Color takes three four-byte fields after the count, with the name between the dot
    // colour and the text colour.
    list->dotcolor = Color(0xFF0000);
    list->givenname = "Reds";
    list->textcolor = Color(0xFFFFFF);
    canvas->markerlist.append(list);

    const QByteArray expected =
        hex("00000007 56657273696f6e 0000012c 00000004 6e6f6e65" // "none"
            " 00000001 00000001"                                 // one object, one group
            " 00000009"                                          // line
            " 0000000a 00000014 0000001e 00000028 00000003 00000011 00000022 00000033"
            " 00000050 00000002 000000a0 000000b0 000000c0 00000014 01"
            " ffffffff 00000002 00000003 00000004 01"
            " 00000002 3ff8000000000000 4000000000000000"                 // inner 1.5, outer 2.0
            " 3ff8000000000000 00000001 00000002 00000003 00000004 01 00" // group
            " 00000001"                                                   // one list
            " 00000003 000000ff 00000000 00000000 00000004 52656473 000000ff 000000ff 000000ff");
    EXPECT_EQ(doc::documentBytes(*canvas).toHex(' '), expected.toHex(' '));
}

/*
 * Builds the fixtures the document tests compare against: a byte run spelled out by hand for the
 * fields every object shares, the same values set on a shape, a drawing with one object per kind
 * code plus groups and marker threads, and an object maker with empty factory inputs.
 * Bytes::common() and fillCommon() must agree field for field, so a test can read the bytes and
 * compare the result with a filled shape.
 */
#include "document_support.h"

#include "canvas/ObjectFactory.h"

namespace dy::test {

// Writes the box, line size, border colour, two border values, fill colour and opacity, lock flag,
// the four end points, the selected byte and a zero group count. Each int is four big-endian bytes
// and each colour is three ints, so the run is 16+4+12+4+4+12+4+1+16+1+4 = 78 bytes long.
Bytes& Bytes::common(int left, int top, int width, int height) {
    L(left).L(top).L(width).L(height);
    L(3);                 // line size
    C(0x11, 0x22, 0x33);  // borderclr
    L(80);                // borderop 80.9
    L(2);                 // borderwdth 2.5
    C(0xA0, 0xB0, 0xC0);  // fillclr
    L(20);                // fillop
    B(true);              // locked
    L(-1).L(2).L(3).L(4); // x1 x2 y1 y2
    byte(1);              // selected
    L(0);                 // no group ids
    return *this;
}

// The box 10,20,30,40 equals the defaults of Bytes::common(), which a test relies on when it calls
// common() with no arguments.
void fillCommon(shapeClass& o) {
    o.left = 10;
    o.top = 20;
    o.width = 30;
    o.height = 40;
    o.setLineSize(3);
    o.borderclr = Color(0x112233);
    o.borderop = 80.9;
    o.borderwdth = 2.5;
    o.fillclr = Color(0xA0B0C0);
    o.fillop = 20.0;
    o.locked = true;
    o.x1 = -1;
    o.x2 = 2;
    o.y1 = 3;
    o.y2 = 4;
    o.selected = true;
}

void buildEveryKindDrawing(drawCanvasClass& canvas) {
    canvas.fieldtype = 6;
    // Runs 24 times, kinds 0 to 23; the last pass stores code 255 instead of 23, so the drawing
    // also holds an object with that code.
    for (int kind = 0; kind <= 23; ++kind) {
        const int code = kind == 23 ? 255 : kind;
        // Field players have the box of the men theme, which the reader gives them.
        const bool fieldPlayer = code == ObjectKind::attacker || code == ObjectKind::defender ||
                                 code == ObjectKind::neutral;
        // Every object gets its own place and size: kind k goes at (5+k, 7+k), so k=2 is placed at
        // 7,9 and, if it is not a field player, sized 32 by 42.
        canvas.addObject(code, 5 + kind, 7 + kind, fieldPlayer ? 10 : 30 + kind,
                         fieldPlayer ? 24 : 40 + kind);
        // objectList is read from index 1 to objectCount(), so this is the object addObject just
        // appended.
        shapeClass& o = *canvas.objectList[canvas.objectCount()];
        // Every field a document may hold, set to a value particular to this object.
        o.setLineSize(1 + kind % 24);
        o.borderclr = Color(kind * 10, 255 - kind, 3);
        o.borderop = 50 + kind;
        o.borderwdth = kind % 5;
        o.fillclr = Color(1, kind, 200);
        o.fillop = 90 - kind;
        o.locked = kind % 2 == 0;
        o.x1 = 100 + kind;
        o.x2 = -200 - kind;
        o.y1 = 300 + kind;
        o.y2 = 400 + kind;
        o.selected = kind % 3 == 0;
        o.polyobject = kind % 2 == 1;
        o.rotatex = 11 * kind;
        o.rotatey = 13 * kind;
        o.rotatradians = 0.25 * kind - 1.0;
        o.text = QStringLiteral("Ünïcode %1 — label").arg(kind);
        o.textfont = QStringLiteral("Font%1").arg(kind);
        o.bold = kind % 2 == 0;
        o.italic = kind % 3 == 1;
        o.underline = kind % 4 == 2;
        o.fontsize = 9 + kind;
        o.stringheight = 15 + kind;
        o.wrapwidth = 100 + kind;
        o.pictureobject = kind % 2 == 0;
        o.alignment = kind % 4;
        o.ghost = kind % 2 == 1;
        o.picref = kind % 5;
        o.c0x = 1 + kind;
        o.c0y = 2 + kind;
        o.c1x = 3 + kind;
        o.c1y = 4 + kind;
        o.cot = 5 + kind;
        o.cotx = 6 + kind;
        o.coty = 7 + kind;
        o.endgap = 20 + kind;
        o.interval = 10 + kind;
        o.order = 2 + kind;
        o.orderchanged = kind % 2 == 0;
        o.parametric = kind % 2 == 1;
        o.segments = 1000 - kind;
        o.markerlistname = QStringLiteral("Markers %1").arg(kind);
    }
    auto inner = std::make_shared<Groupclass>();
    *inner = Groupclass{1, 2, 3, 4, 1234.5, true, false};
    auto outer = std::make_shared<Groupclass>();
    *outer = Groupclass{-5, 6, 700, 800, 98765.25, false, true};
    // Objects name their groups by the values 1234.5 and 98765.25: objects 2 and 3 belong to both
    // groups and object 9 only to the second.
    canvas.grouplist.append(inner);
    canvas.grouplist.append(outer);
    canvas.objectList[2]->grouplist.append(1234.5);
    canvas.objectList[2]->grouplist.append(98765.25);
    canvas.objectList[3]->grouplist.append(1234.5);
    canvas.objectList[3]->grouplist.append(98765.25);
    canvas.objectList[9]->grouplist.append(98765.25);

    auto reds = std::make_shared<Markerthreadclass>();
    reds->dotcolor = Color(0xFF0000);
    reds->textcolor = Color(0xFFFFFF);
    reds->givenname = QStringLiteral("Reds");
    reds->count = 3;
    auto blues = std::make_shared<Markerthreadclass>();
    blues->dotcolor = Color(0x0000FF);
    blues->textcolor = Color(0x000000);
    blues->givenname = QStringLiteral("Blåue");
    blues->count = 12;
    canvas.markerlist.append(reds);
    canvas.markerlist.append(blues);
}

// Each object is built by makeObject with default FactoryInputs, so the result depends only on the
// five numbers passed in.
doc::ObjectMaker plainMaker() {
    return [](std::int32_t kind, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height) {
        return makeObject(kind, left, top, width, height, FactoryInputs{});
    };
}

} // namespace dy::test

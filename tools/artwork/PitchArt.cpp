// The nine pitch pictures, one per pitch type, on the striped ground at canvas size.
// They copy the canvas markings at scale 1; once the program's own pitch painting exists,
// it should render them instead.
#include "Groups.h"

namespace art {

namespace {

// Rect and Frame draw an outline in the box a,b,c,d; Oval draws an ellipse in that box; Line joins
// a,b to c,d; Ground repaints the striped ground in the box. Frame is the only op drawn in black.
enum class Op { Rect, Oval, Line, Ground, Frame };
struct Mark {
    Op op;
    int a, b, c, d; // x, y, w, h; a line: x1, y1, x2, y2
};
// The name becomes the rule name in addPitchArt.
struct Pitch {
    const char* name;
    std::vector<Mark> marks; // in drawing order
};

// Lives for the whole program, which the lambdas in addPitchArt rely on because they capture its
// elements by reference.
const std::vector<Pitch> kPitches = {
    {"fullfield",
     {{Op::Rect, 99, 113, 415, 565},
      {Op::Oval, 254, 123, 104, 104},
      {Op::Oval, 254, 565, 104, 104},
      {Op::Ground, 184, 113, 243, 93},
      {Op::Ground, 184, 585, 243, 93},
      {Op::Rect, 184, 113, 243, 93},
      {Op::Rect, 184, 585, 243, 93},
      {Op::Rect, 234, 113, 143, 31},
      {Op::Rect, 234, 647, 143, 31},
      {Op::Line, 264, 99, 264, 113},
      {Op::Line, 264, 99, 348, 99},
      {Op::Line, 348, 99, 348, 113},
      {Op::Line, 264, 692, 264, 678},
      {Op::Line, 264, 692, 348, 692},
      {Op::Line, 348, 692, 348, 678},
      {Op::Line, 99, 396, 513, 396},
      {Op::Oval, 254, 344, 104, 104},
      {Op::Line, 303, 173, 309, 173},
      {Op::Line, 303, 619, 309, 619}}},
    {"halffield",
     {{Op::Rect, 99, 113, 415, 286},
      {Op::Oval, 254, 123, 104, 104},
      {Op::Oval, 254, 344, 104, 104},
      {Op::Ground, 184, 113, 243, 93},
      {Op::Ground, 184, 399, 243, 60},
      {Op::Rect, 184, 113, 243, 93},
      {Op::Rect, 234, 113, 143, 31},
      {Op::Line, 264, 99, 264, 113},
      {Op::Line, 264, 99, 348, 99},
      {Op::Line, 348, 99, 348, 113},
      {Op::Line, 303, 173, 309, 173}}},
    {"PenaltyBox",
     {{Op::Frame, 85, 116, 442, 351},
      {Op::Oval, 234, 169, 145, 145},
      {Op::Ground, 156, 146, 300, 137},
      {Op::Line, 88, 146, 524, 146},
      {Op::Rect, 129, 146, 357, 138},
      {Op::Rect, 202, 146, 211, 49},
      {Op::Line, 244, 128, 244, 146},
      {Op::Line, 244, 128, 368, 128},
      {Op::Line, 368, 128, 368, 146},
      {Op::Line, 301, 238, 311, 238}}},
    {"PenaltyBoxvert",
     {{Op::Frame, 74, 125, 344, 542},
      {Op::Oval, 130, 304, 186, 186},
      {Op::Ground, 116, 186, 163, 420},
      {Op::Line, 110, 127, 110, 665},
      {Op::Rect, 110, 176, 170, 440},
      {Op::Rect, 110, 267, 59, 258},
      {Op::Line, 88, 321, 110, 321},
      {Op::Line, 88, 321, 88, 471},
      {Op::Line, 88, 471, 110, 471},
      {Op::Line, 223, 390, 223, 402}}},
    {"quadsUL",
     {{Op::Line, 102, 156, 102, 662},
      {Op::Line, 102, 156, 523, 156},
      {Op::Oval, 397, 174, 198, 198},
      {Op::Oval, 397, 545, 198, 198},
      {Op::Ground, 266, 157, 345, 175},
      {Op::Ground, 266, 645, 345, 145},
      {Op::Ground, 524, 146, 87, 500},
      {Op::Rect, 360, 156, 165, 60},
      {Op::Rect, 265, 156, 260, 177},
      {Op::Line, 417, 142, 417, 156},
      {Op::Line, 417, 142, 523, 142},
      {Op::Line, 102, 644, 523, 644},
      {Op::Line, 491, 273, 501, 273},
      {Op::Frame, 70, 128, 455, 538}}},
    {"quadsUR",
     {{Op::Line, 508, 156, 508, 637},
      {Op::Line, 102, 156, 508, 156},
      {Op::Oval, 46, 168, 190, 190},
      {Op::Oval, 45, 521, 190, 190},
      {Op::Ground, 43, 157, 314, 163},
      {Op::Ground, 43, 612, 314, 163},
      {Op::Ground, 43, 146, 43, 500},
      {Op::Rect, 86, 156, 182, 55},
      {Op::Rect, 86, 156, 271, 165},
      {Op::Line, 214, 142, 214, 156},
      {Op::Line, 86, 142, 214, 142},
      {Op::Line, 86, 611, 508, 611},
      {Op::Line, 136, 263, 146, 263},
      {Op::Frame, 86, 126, 454, 513}}},
    {"quadsLL",
     {{Op::Line, 115, 148, 115, 634},
      {Op::Line, 115, 171, 526, 171},
      {Op::Oval, 399, 82, 184, 184},
      {Op::Oval, 399, 431, 184, 184},
      {Op::Ground, 272, 466, 339, 175},
      {Op::Ground, 272, 48, 339, 100},
      {Op::Ground, 527, 146, 84, 500},
      {Op::Rect, 362, 580, 165, 55},
      {Op::Rect, 271, 465, 256, 170},
      {Op::Line, 417, 634, 417, 648},
      {Op::Line, 417, 648, 526, 648},
      {Op::Line, 115, 634, 526, 634},
      {Op::Line, 486, 523, 496, 523},
      {Op::Frame, 84, 148, 443, 516}}},
    {"quadsLR",
     {{Op::Line, 496, 149, 496, 633},
      {Op::Line, 86, 633, 496, 633},
      {Op::Oval, 26, 76, 190, 190},
      {Op::Oval, 26, 429, 190, 190},
      {Op::Ground, 2, 466, 273, 163},
      {Op::Ground, 2, 48, 273, 100},
      {Op::Ground, 2, 146, 84, 500},
      {Op::Rect, 86, 579, 165, 55},
      {Op::Rect, 86, 465, 255, 169},
      {Op::Line, 196, 633, 196, 649},
      {Op::Line, 86, 649, 196, 649},
      {Op::Line, 86, 171, 496, 171},
      {Op::Line, 126, 524, 116, 524},
      {Op::Frame, 86, 148, 444, 514}}},
};

constexpr int kWidth = 612, kHeight = 791;
// The band index is y / 71, so rows 0 to 70 are band 0 and rows 781 to 790 fall into a twelfth,
// partial band 11. The test band <= 9 keeps that band dark even though its index is odd. For
// example, y=100 gives band 1 (light), y=750 gives band 10 (dark) and y=785 gives band 11 (dark).
constexpr int kBand = 71; // eleven bands on the canvas, light ones at the odd indices

// The striped ground inside a rectangle.
void stripes(QPainter& p, const QRect& r) {
    // The band comes from the absolute row, not from the row inside r, so a Ground rectangle lines
    // up seamlessly with the stripes around it.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int band = y / kBand;
        const bool light = band % 2 == 1 && band <= 9;
        p.fillRect(QRect(r.left(), y, r.width(), 1), light ? kPitchLight : kPitchGreen);
    }
}

// Fills the whole canvas with stripes, then paints the marks strictly in list order. A Ground mark
// therefore erases whatever earlier marks lie under it. For example, in "fullfield" the oval at
// 254,123 (rows 123 to 226) is partly covered by the Ground at 184,113,243,93 (rows 113 to 205),
// so only its rows 206 to 226 stay visible before the box outline is drawn on top.
QImage pitch(const Pitch& pitch) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    stripes(p, img.rect());
    for (const Mark& m : pitch.marks) {
        // Width 0 is Qt's cosmetic pen, one device pixel wide.
        p.setPen(QPen(m.op == Op::Frame ? Qt::black : Qt::white, 0));
        p.setBrush(Qt::NoBrush);
        switch (m.op) {
        case Op::Rect:
        case Op::Frame:
            // Qt's outlined drawRect covers width+1 pixels, so the minus 1 makes the outline
            // exactly c by d. For example, the "fullfield" Rect at 99,113,415 spans x 99 to 513,
            // matching its line from 99,396 to 513,396.
            p.drawRect(m.a, m.b, m.c - 1, m.d - 1);
            break;
        case Op::Oval:
            p.drawEllipse(m.a, m.b, m.c - 1, m.d - 1);
            break;
        case Op::Line:
            p.drawLine(m.a, m.b, m.c, m.d);
            break;
        case Op::Ground:
            stripes(p, QRect(m.a, m.b, m.c, m.d));
            break;
        }
    }
    return img;
}

} // namespace

// Registers one opaque rule per pitch, plus "Whitebg", a plain white canvas of the same size. No
// picture is rendered here; each lambda renders its pitch only when the rule calls it.
void addPitchArt(Rules& r) {
    for (const Pitch& p : kPitches)
        r.push_back({p.name, [&p] { return pitch(p); }, Output::Opaque});
    r.push_back({"Whitebg",
                 [] {
                     QImage img(kWidth, kHeight, QImage::Format_RGB32);
                     img.fill(Qt::white);
                     return img;
                 },
                 Output::Opaque});
}

} // namespace art

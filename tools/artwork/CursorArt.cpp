// The cursor store: one 32 x 32 picture per cursor id and the table of ids, files and
// hot spots that the program reads.
#include "Groups.h"

#include "assets/AssetFiles.h"
#include "assets/CursorCatalogue.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>

namespace art {

namespace {

// This near-black is used for the black cursors and for every arrow, bar and clock outline.
const QColor kBlack(0x10, 0x10, 0x10);

// A stroke with a contrasting halo, so the cursor shows on every ground.
void halo(QPainter& p, const QPainterPath& path, const QColor& ink, const QColor& rim, double w,
          const QBrush& fill = Qt::NoBrush) {
    // The rim is drawn first with a pen 2 units wider, then the ink is drawn on top, so about one
    // unit of rim shows on each side. When a fill is asked for, the rim pass fills too, so the rim
    // only shows outside the filled shape.
    p.setPen(QPen(rim, w + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill.style() == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(rim));
    p.drawPath(path);
    p.setPen(QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Four arms run from gap to 13 units out from (15.5, 15.5), the centre of pixel 15, which matches
// the hot spot (15, 15). With gap 3, the right arm runs from x 18.5 to 28.5.
QPainterPath cross(double gap) {
    QPainterPath c;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        c.moveTo(15.5 + dx * gap, 15.5 + dy * gap);
        c.lineTo(15.5 + dx * 13, 15.5 + dy * 13);
    }
    return c;
}

void crosshairs(QPainter& p, bool white) {
    // The white variant swaps ink and rim, so either form keeps a contrasting halo.
    const QColor ink = white ? QColor(Qt::white) : kBlack, rim = white ? kBlack : QColor(Qt::white);
    halo(p, cross(3), ink, rim, 1.2);
    QPainterPath dot;
    dot.addEllipse(QPointF(15.5, 15.5), 0.9, 0.9);
    halo(p, dot, ink, rim, 0.8, ink);
}

void closePolygon(QPainter& p, bool white) {
    const QColor ink = white ? QColor(Qt::white) : kBlack, rim = white ? kBlack : QColor(Qt::white);
    // A gap of 7 starts the arms outside the ring of radius 5 drawn next, leaving it a clear
    // circle.
    halo(p, cross(7), ink, rim, 1.2);
    QPainterPath ring;
    ring.addEllipse(QPointF(15.5, 15.5), 5, 5);
    halo(p, ring, ink, rim, 1.6);
}

// Arrow heads at the chosen ends of a path, pointing outwards.
void arrow(QPainter& p, const QPainterPath& path, bool atStart, bool atEnd, double size = 4.5) {
    QPainterPath heads;
    for (double t : {0.0, 1.0}) {
        if ((t == 0 && !atStart) || (t == 1 && !atEnd)) continue;
        const QPointF tip = path.pointAtPercent(t);
        // angleAtPercent counts degrees anticlockwise with y up, hence the minus on sin to get a
        // screen direction. At the start the tangent points into the path, so it is flipped to
        // point outwards.
        const double a = path.angleAtPercent(t) * M_PI / 180;
        QPointF u(std::cos(a), -std::sin(a));
        if (t == 0) u = -u;
        const QPointF n(-u.y(), u.x());
        // The tip is pushed 1.5 past the path's end, and the base sits size behind it with
        // half-width size * 0.9. At size 4.5 that is 4.5 back and 4.05 to each side.
        heads.addPolygon(QPolygonF(
            {tip + u * 1.5, tip - u * size + n * size * 0.9, tip - u * size - n * size * 0.9}));
        heads.closeSubpath();
    }
    // The shaft is drawn before the heads, so the filled heads cover the shaft's round cap at each
    // end.
    halo(p, path, kBlack, Qt::white, 1.6);
    halo(p, heads, kBlack, Qt::white, 0.8, kBlack);
}

// A splitter bar with arrows out to both sides.
void resizer(QPainter& p, bool vertical) {
    // The rotation about the centre (16, 16) lets the vertical form reuse the horizontal drawing.
    // The turn stays on the painter, which painted discards after each image.
    p.translate(16, 16);
    if (vertical) p.rotate(90);
    p.translate(-16, -16);
    QPainterPath bar;
    bar.moveTo(14.5, 7);
    bar.lineTo(14.5, 25);
    bar.moveTo(17.5, 7);
    bar.lineTo(17.5, 25);
    halo(p, bar, kBlack, Qt::white, 1.2);
    for (int side : {-1, 1}) {
        QPainterPath shaft;
        shaft.moveTo(16 + side * 4, 16);
        shaft.lineTo(16 + side * 12.5, 16);
        // Each shaft runs from 4 to 12.5 units out from the centre, with a head only at its outer
        // end.
        arrow(p, shaft, false, true);
    }
}

// A curved arrow around the object, for the rotation region in direction `deg`
// (0 right, 90 below): the arc bends round the object, which lies behind the cursor.
void rotate(QPainter& p, double deg) {
    const double a = deg * M_PI / 180;
    const QPointF dir(std::cos(a), std::sin(a));
    const double r = 20, sweep = 40;
    // dir points towards the region in screen coordinates, with y down. The circle's centre lies r
    // behind the hot spot, so the arc passes through (16, 16). For deg 0, the centre is (-4, 16)
    // and the box is (-24, -4, 40, 40).
    const QPointF centre = QPointF(16, 16) - dir * r;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    // Qt arc angles run anticlockwise with y up, so -deg is the screen direction dir. Starting 40
    // degrees before it and sweeping 80 centres the arc on the point centre + r * dir, which is
    // the hot spot.
    arc.arcMoveTo(box, -deg - sweep);
    arc.arcTo(box, -deg - sweep, 2 * sweep);
    // Centre the arc's bulge on the hot spot's side.
    arc.translate(dir * 3);
    arrow(p, arc, true, true, 5);
}

void clock(QPainter& p, int step) {
    QPainterPath face;
    face.addEllipse(QPointF(16, 16), 11, 11);
    p.setPen(QPen(kBlack, 2));
    p.setBrush(Qt::white);
    p.drawPath(face);
    p.setPen(QPen(kBlack, 1));
    // Only i = 0, 3, 6 and 9 are drawn, giving four ticks at the quarter positions from radius 8
    // to 10.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(16 + std::sin(a) * 8, 16 - std::cos(a) * 8),
                   QPointF(16 + std::sin(a) * 10, 16 - std::cos(a) * 10));
    }
    // Step 0 points straight up and step 2 points right; the red hand is 8 long, and the black
    // hand stays fixed, pointing up 5.
    const double a = step * M_PI / 4; // eight positions of the hand
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16 + std::sin(a) * 8, 16 - std::cos(a) * 8));
    p.setPen(QPen(kBlack, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16, 11));
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(16, 16), 1.2, 1.2);
}

QPainterPath finger(double x, double top, double bottom, double w) {
    QPainterPath f;
    // A corner radius of half the width makes both ends of the finger fully round.
    f.addRoundedRect(QRectF(x, top, w, bottom - top), w / 2, w / 2);
    return f;
}

// A hand, palm towards the viewer: open for grabbing, or with the index finger out.
void hand(QPainter& p, bool pointing) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(9, 14, 15, 13), 5, 5);
    if (pointing) {
        // The index finger's top centre, at about (12.1, 2), lies on the hot spot (12, 2) given
        // for handpointer.
        shape = shape.united(finger(10, 2, 18, 4.2));
        for (int i = 0; i < 3; ++i)
            shape = shape.united(finger(14 + i * 3.4, 11, 18, 3.6));
        shape = shape.united(finger(4.5, 16, 20, 6).translated(0, 0));
    } else {
        for (int i = 0; i < 4; ++i)
            shape = shape.united(finger(9 + i * 3.8, 6 - (i == 1 || i == 2 ? 1 : 0), 18, 3.6));
        QTransform t;
        t.translate(8, 20);
        t.rotate(-35);
        // The thumb is built at the origin, then rotated -35 degrees and moved to (8, 20) by the
        // transform.
        shape = shape.united(t.map(finger(-2, -2, 6, 4)));
    }
    // The hand is filled white and outlined black, with a white halo beyond the outline.
    halo(p, shape, kBlack, Qt::white, 1.2, Qt::white);
}

void paperclip(QPainter& p) {
    QPainterPath clip;
    clip.moveTo(12, 24);
    clip.lineTo(12, 8);
    clip.arcTo(QRectF(12, 3, 8, 8), 180, -180);
    clip.lineTo(20, 26);
    clip.arcTo(QRectF(9, 21, 11, 10), 0, -180);
    clip.lineTo(9, 10);
    p.translate(16, 16);
    p.rotate(35);
    p.translate(-16, -16);
    halo(p, clip, QColor(0x50, 0x58, 0x60), Qt::white, 1.6);
}

// A null name marks a clock frame; writeCursors matches those by position, not by name.
struct CursorArt {
    const char* name;
    QPoint hotSpot;
    std::function<void(QPainter&)> draw;
};

std::vector<CursorArt> cursorArt() {
    std::vector<CursorArt> list = {
        {"crosshairs", {15, 15}, [](QPainter& p) { crosshairs(p, false); }},
        {"whitecrosshairs", {15, 15}, [](QPainter& p) { crosshairs(p, true); }},
        {"hand", {16, 16}, [](QPainter& p) { hand(p, false); }},
        {"handpointer", {12, 2}, [](QPainter& p) { hand(p, true); }},
        {"paperclip", {12, 4}, paperclip},
        {"resizerhor", {16, 16}, [](QPainter& p) { resizer(p, false); }},
        {"resizervert", {16, 16}, [](QPainter& p) { resizer(p, true); }},
        {"RotateLEFT", {16, 16}, [](QPainter& p) { rotate(p, 180); }},
        {"RotateBOTTOM", {16, 16}, [](QPainter& p) { rotate(p, 90); }},
        {"RotateLL", {16, 16}, [](QPainter& p) { rotate(p, 135); }},
        {"RotateLR", {16, 16}, [](QPainter& p) { rotate(p, 45); }},
        {"RotateRIGHT", {16, 16}, [](QPainter& p) { rotate(p, 0); }},
        {"RotateTOP", {16, 16}, [](QPainter& p) { rotate(p, -90); }},
        {"RotateUL", {16, 16}, [](QPainter& p) { rotate(p, -135); }},
        {"RotateUR", {16, 16}, [](QPainter& p) { rotate(p, -45); }},
        {"closepolygon", {15, 15}, [](QPainter& p) { closePolygon(p, false); }},
        {"closepolygonwhite", {15, 15}, [](QPainter& p) { closePolygon(p, true); }},
    };
    // The eight clock frames go last, with the hand at steps 0 to 7; writeCursors counts back
    // eight from the end to reach them.
    for (int i = 0; i < 8; ++i)
        list.push_back({nullptr, {16, 16}, [i](QPainter& p) { clock(p, i); }});
    return list;
}

} // namespace

// For each catalogue item in order, it draws the matching art at 32 x 32, saves it as name.png and
// writes one "id file hot-x hot-y" line to the table. It returns false at the first folder, table,
// missing-art or save failure.
bool writeCursors(const QString& resources) {
    const QDir dir(QDir(resources).filePath(dy::kCursorFolder));
    if (!QDir().mkpath(dir.path())) return false;
    const std::vector<CursorArt> art = cursorArt();
    QFile table(dir.filePath(dy::kCursorTable));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&table);
    out << "# id file hot-x hot-y\n";
    int clocks = 0;
    for (const dy::CursorItem& item : dy::kCursorCatalogue) {
        const std::string name = item.name;
        const CursorArt* found = nullptr;
        // Items whose names begin with "Cursor" take the clock frames in catalogue order: the n-th
        // such item, counting from zero, gets clock step n.
        if (name.rfind("Cursor", 0) == 0) {
            found = &art[art.size() - 8 + static_cast<std::size_t>(clocks++)]; // the clocks
        } else {
            for (const CursorArt& a : art)
                if (a.name && name == a.name) found = &a;
        }
        if (!found) return false;
        const QImage img = painted(32, 32, found->draw).convertToFormat(QImage::Format_ARGB32);
        const QString file = QString::fromStdString(name) + ".png";
        if (!img.save(dir.filePath(file))) return false;
        // The table keys each file by the catalogue's resourceId, not by its name.
        out << item.resourceId << ' ' << file << ' ' << found->hotSpot.x() << ' '
            << found->hotSpot.y() << '\n';
    }
    return true;
}

} // namespace art

/*
 * Draws the football figures for the artwork: fixed kit colour sets, pixel-art screen sprites of
 * players and keepers, and vector paintings of a player, a keeper, a ball and a flag, plus cone,
 * footprint and bib outlines. Screen sprites come from letter rows, where the standing and keeper
 * rows are left halves widened by mirrored and the running rows are full. The vector painters
 * build QPainterPaths and draw each through part or a local fill that adds the ink outline. Legs,
 * shorts, arms, neck, torso and head are painted in that order, so later parts cover the joins of
 * earlier ones.
 */
#include "Figures.h"

#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

const QColor kSkin(0xf0, 0xc0, 0x8c);
const QColor kHair(0x4a, 0x33, 0x22);
const QColor kBoot(0x22, 0x22, 0x22);

// The letters are k ink, h hair, s skin, A shirt, B shorts, C socks, D boots, G gloves and w
// white. Any other letter but '.' makes pixelArt throw.
Palette palette(const Kit& kit) {
    return {{'k', kInk},      {'h', kHair}, {'s', kSkin},      {'A', kit.shirt}, {'B', kit.shorts},
            {'C', kit.socks}, {'D', kBoot}, {'G', kit.gloves}, {'w', Qt::white}};
}

// clang-format off
// Left halves of the 10-pixel players; the right halves mirror them.
const std::vector<std::string> kStanding = {
    "...kk",
    "..khh",
    "..khs",
    "..kss",
    "...ks",
    ".kkAA",
    "kAAAA",
    "kAAAA",
    "kAkAA",
    "kAkAA",
    "kskAA",
    ".kkAA",
    "..kBB",
    "..kBB",
    "..kBk",
    "..ksk",
    "..ksk",
    "..ksk",
    "..kCk",
    "..kCk",
    "..kCk",
    ".kDDk",
    ".kDDk",
    ".kkkk",
};
// The attacker runs: one hand forward, one knee up. Full rows, not mirrored.
const std::vector<std::string> kRunning = {
    "...kkkk...",
    "..khhhhk..",
    "..khsshk..",
    "..kssssk..",
    "...kssk...",
    ".kkAAAAkk.",
    "kAAAAAAAAk",
    "kAAAAAAAAk",
    "kskAAAAkAk",
    ".kkAAAAkAk",
    "..kAAAAksk",
    "..kAAAAkk.",
    "..kBBBBk..",
    "..kBBBBk..",
    "..kBkkBk..",
    "..kskksk..",
    "..kskkCk..",
    "..kskkCk..",
    "..kCkDDDk.",
    "..kCkkkkk.",
    "..kCk.....",
    ".kDDk.....",
    ".kDDk.....",
    ".kkkk.....",
};
// Left half and middle column of the 23-pixel goalkeeper, arms up and out.
const std::vector<std::string> kKeeper = {
    ".........kkk",
    "........khhh",
    ".kkk....khss",
    "kGGGk...ksss",
    "kGGGk...ksss",
    "kGGGk....kss",
    ".kAAk....kss",
    "..kAAk.kkAAA",
    "...kAAkAAAAA",
    "....kAAAAAAA",
    ".....kAAAAAA",
    ".....kAAAAAA",
    ".....kAAAAAA",
    ".....kAAAAAA",
    ".....kAAAAAA",
    ".....kAAAAAA",
    ".....kAAAAAA",
    ".....kBBBBBB",
    ".....kBBBBBB",
    ".....kBBBBBB",
    ".....kBBBkkk",
    "......kssk..",
    "......kssk..",
    "......kssk..",
    "......kCCk..",
    "......kCCk..",
    "......kCCk..",
    ".....kDDDk..",
    ".....kDDDk..",
    ".....kkkkk..",
};
// clang-format on

void part(QPainter& p, const QPainterPath& path, const QColor& fill) {
    // Every vector part shares this 1.4-wide round-jointed outline.
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

// This reflects the path across the vertical line x = axis, mapping x to 2 * axis - x. About 20, x
// 11 maps to 29.
QPainterPath mirror(const QPainterPath& path, double axis) {
    QTransform t;
    t.translate(2 * axis, 0);
    t.scale(-1, 1);
    return t.map(path);
}

// The torso spans x 6.5 to 33.5 and y 15.5 to 45 in the 40-wide player box; bibOutline reuses it.
QPainterPath torsoPath() {
    QPainterPath t;
    t.moveTo(11, 15.5);
    t.lineTo(29, 15.5);
    t.quadTo(33, 16, 33.5, 20);
    t.lineTo(31, 45);
    t.lineTo(9, 45);
    t.lineTo(6.5, 20);
    t.quadTo(7, 16, 11, 15.5);
    t.closeSubpath();
    return t;
}

void head(QPainter& p, QPointF c, double rx, double ry) {
    QPainterPath face;
    face.addEllipse(c, rx, ry);
    part(p, face, kSkin);
    // Hair: the top of the head.
    QPainterPath cap;
    cap.addEllipse(c, rx, ry);
    QPainterPath top;
    // The rectangle covers the top 0.85 * ry of the head from one unit above it, so intersecting
    // it with the ellipse leaves a hair cap. The outline is redrawn afterwards because the cap
    // covers the face's outline.
    top.addRect(QRectF(c.x() - rx - 1, c.y() - ry - 1, 2 * rx + 2, ry * 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(kHair);
    p.drawPath(cap.intersected(top));
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx, ry);
}

} // namespace

const Kit& attackerKit() {
    // As a function-local static, each kit is built on the first call and the returned reference
    // stays valid afterwards.
    static const Kit k{QColor(0xe0, 0x26, 0x2b), QColor(0xf6, 0xf6, 0xf6), QColor(0xe0, 0x26, 0x2b),
                       Qt::white};
    return k;
}
const Kit& defenderKit() {
    static const Kit k{QColor(0x1f, 0x5f, 0xd6), QColor(0x0e, 0x2a, 0x66), QColor(0x1f, 0x5f, 0xd6),
                       Qt::white};
    return k;
}
const Kit& neutralKit() {
    static const Kit k{QColor(0xe6, 0xe6, 0xe6), QColor(0x3a, 0x3a, 0x3a), QColor(0xe6, 0xe6, 0xe6),
                       Qt::white};
    return k;
}
const Kit& keeperKitA() {
    static const Kit k{QColor(0xf7, 0xc8, 0x1e), QColor(0x22, 0x22, 0x22), QColor(0xf7, 0xc8, 0x1e),
                       QColor(0xf4, 0xf4, 0xf4)};
    return k;
}
const Kit& keeperKitB() {
    static const Kit k{QColor(0xff, 0x80, 0x1f), QColor(0x2b, 0x2b, 0x2b), QColor(0xff, 0x80, 0x1f),
                       QColor(0xf4, 0xf4, 0xf4)};
    return k;
}

QImage screenPlayer(const Kit& kit, Pose pose) {
    // Any pose other than Standing uses the full running rows; standing halves of 5 mirror to
    // width 10.
    return pixelArt(pose == Pose::Standing ? mirrored(kStanding, 10) : kRunning, palette(kit));
}

QImage screenKeeper(const Kit& kit) {
    // The keeper's 12-letter halves mirror to rows 23 wide, giving a 23 x 30 sprite.
    return pixelArt(mirrored(kKeeper, 23), palette(kit));
}

void paintPlayer(QPainter& p, const Kit& kit, Pose pose) {
    smooth(p);
    const bool running = pose == Pose::Striding;
    auto leg = [&](const QPainterPath& shape, const QRectF& bootBox, double sockTop) {
        part(p, shape, kSkin);
        // The socks are the part of the leg below sockTop, cut out by intersecting with a box
        // reaching down to y 96; the boot is then drawn over the foot.
        part(p, shape.intersected(polygon({{0, sockTop}, {40, sockTop}, {40, 96}, {0, 96}})),
             kit.socks);
        QPainterPath boot;
        boot.addRoundedRect(bootBox, 3, 3);
        part(p, boot, kBoot);
    };
    const QPainterPath standingLeg = polygon({{11, 56}, {18, 56}, {17.5, 86}, {12, 86}});
    leg(standingLeg, QRectF(9.5, 84.5, 9.5, 10.5), 71);
    // The left leg is always the standing one. The right leg is either its mirror about x 20 or a
    // raised leg ending at y 73.
    if (running) // the right knee is up: a shorter leg, the boot higher
        leg(polygon({{22, 56}, {29, 56}, {28.5, 73}, {23, 73}}), QRectF(21.5, 71.5, 9.5, 9.5), 63);
    else
        leg(mirror(standingLeg, 20), QRectF(21, 84.5, 9.5, 10.5), 71);
    // Shorts, split between the legs.
    part(p, polygon({{9, 44}, {31, 44}, {32, 58}, {21.5, 58}, {20, 52}, {18.5, 58}, {8, 58}}),
         kit.shorts);
    // Arms: sleeve, forearm and hand.
    const QPainterPath upperCut = polygon({{0, 0}, {40, 0}, {40, 29}, {0, 29}});
    auto arm = [&](const QPainterPath& shape, QPointF hand) {
        part(p, shape, kSkin);
        // The sleeve is the part of the arm above y 29, coloured as the shirt.
        part(p, shape.intersected(upperCut), kit.shirt);
        QPainterPath h;
        h.addEllipse(hand, 2.7, 2.7);
        part(p, h, kSkin);
    };
    const QPainterPath hangingArm = polygon({{6.6, 18.5}, {10.5, 19}, {8, 40}, {3.6, 40}});
    // When running, only the left upper arm is drawn here; the forearm and hand come after the
    // torso so they lie across the body.
    if (running) { // the left upper arm; its forearm swings across the body below
        const QPainterPath upper = polygon({{6.6, 18.5}, {10.6, 19}, {9.0, 31.5}, {4.4, 30.8}});
        part(p, upper, kSkin);
        part(p, upper.intersected(upperCut), kit.shirt);
    } else {
        arm(hangingArm, QPointF(5.8, 41.8));
    }
    arm(mirror(hangingArm, 20), QPointF(34.2, 41.8));
    // Neck, shirt with a collar, head.
    QPainterPath neck;
    neck.addRect(QRectF(17, 11.5, 6, 6));
    part(p, neck, kSkin);
    part(p, torsoPath(), kit.shirt);
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kSkin);
    // This skin-coloured triangle over the torso's top forms the open collar.
    p.drawPolygon(QPolygonF({{16.5, 15.6}, {23.5, 15.6}, {20, 20.5}}));
    if (running) {
        part(p, polygon({{4.6, 29.2}, {8.9, 32.2}, {14.2, 27.6}, {11.2, 24.8}}), kSkin);
        QPainterPath hand;
        hand.addEllipse(QPointF(13.4, 25.4), 2.7, 2.7);
        part(p, hand, kSkin);
    }
    head(p, QPointF(20, 8), 6.2, 6.8);
}

QPainterPath bibOutline() {
    // The torso is shifted by -kBibX, -kBibY into the bib's own coordinates, cut to the kBibSize
    // square, and the neck triangle is removed.
    QPainterPath t = torsoPath().translated(-kBibX, -kBibY);
    QPainterPath box;
    box.addRect(QRectF(0, 0, kBibSize, kBibSize));
    QPainterPath neck;
    neck.addPolygon(QPolygonF({{8.5, -1}, {17.5, -1}, {13, 6.5}}));
    return t.intersected(box).subtracted(neck);
}

void paintKeeper(QPainter& p, const Kit& kit) {
    smooth(p);
    p.save();
    // The pen width 0.35 becomes 1.4 pixels after this scale, matching part in paintPlayer.
    p.scale(4, 4); // designed in the 23 x 30 screen box
    auto pen = [&] { p.setPen(QPen(kInk, 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
    auto fill = [&](const QPainterPath& path, const QColor& c) {
        pen();
        p.setBrush(c);
        p.drawPath(path);
    };
    for (int s = 0; s < 2; ++s) {
        // When s is 1, each piece is mirrored about x 11.5, the middle of the 23-wide box.
        auto m = [&](const QPainterPath& path) { return s ? mirror(path, 11.5) : path; };
        QPainterPath leg = polygon({{7.2, 20.3}, {10.6, 20.3}, {10.4, 27.2}, {7.4, 27.2}});
        fill(m(leg), kSkin);
        fill(m(leg.intersected(polygon({{0, 23.6}, {23, 23.6}, {23, 30}, {0, 30}}))), kit.socks);
        QPainterPath boot;
        boot.addRoundedRect(QRectF(6.4, 26.8, 4.6, 2.8), 0.9, 0.9);
        fill(m(boot), QColor(0x22, 0x22, 0x22));
    }
    QPainterPath shorts = polygon(
        {{6.2, 16.6}, {16.8, 16.6}, {17, 21}, {12.2, 21}, {11.5, 19.4}, {10.8, 21}, {6, 21}});
    fill(shorts, kit.shorts);
    for (int s = 0; s < 2; ++s) {
        auto m = [&](const QPainterPath& path) { return s ? mirror(path, 11.5) : path; };
        QPainterPath reach(QPointF(7.2, 9.0));
        reach.lineTo(QPointF(2.4, 4.6));
        QPainterPathStroker stroker;
        stroker.setWidth(2.3);
        stroker.setCapStyle(Qt::RoundCap);
        // The arm is a stroke 2.3 wide from the shoulder at (7.2, 9) to (2.4, 4.6). Winding fill
        // with simplified merges it into one outline, so no inner lines are drawn.
        QPainterPath arm = stroker.createStroke(reach);
        arm.setFillRule(Qt::WindingFill);
        fill(m(arm.simplified()), kit.shirt);
        QPainterPath glove;
        glove.addRoundedRect(QRectF(0.4, 1.6, 3.4, 3.8), 1.2, 1.2);
        fill(m(glove), kit.gloves);
    }
    QPainterPath torso;
    torso.moveTo(8.3, 6.9);
    torso.lineTo(14.7, 6.9);
    torso.quadTo(17.2, 7.2, 17.6, 9.6);
    torso.lineTo(16.9, 17);
    torso.lineTo(6.1, 17);
    torso.lineTo(5.4, 9.6);
    torso.quadTo(5.8, 7.2, 8.3, 6.9);
    torso.closeSubpath();
    QPainterPath neck;
    neck.addRect(QRectF(10.3, 5.0, 2.4, 2.4));
    fill(neck, kSkin);
    fill(torso, kit.shirt);
    // A darker band across the chest reads as a keeper's jersey.
    p.setPen(Qt::NoPen);
    p.setBrush(kit.shirt.darker(125));
    // The band from y 10.6 to 12.2 is filled without a pen, so the torso outline is stroked again
    // afterwards to sit on top of it.
    p.drawPath(torso.intersected(polygon({{0, 10.6}, {23, 10.6}, {23, 12.2}, {0, 12.2}})));
    pen();
    p.setBrush(Qt::NoBrush);
    p.drawPath(torso);
    // Restoring removes the scale, so the head is drawn in pixels with an unscaled 1.4 pen. Its
    // centre (46, 13) is the scaled point (11.5, 3.25).
    p.restore();
    p.save();
    head(p, QPointF(46, 13), 10.4, 11.2);
    p.restore();
}

void paintBall(QPainter& p, QPointF c, double r, double line) {
    smooth(p);
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(disc);
    // Patches: a pentagon in the middle, five more cut by the rim.
    auto pentagon = [&](QPointF at, double size, double turn) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            // Subtracting pi / 2 puts the first vertex straight up; turn rotates the whole
            // pentagon.
            const double a = turn + i * 2 * M_PI / 5 - M_PI / 2;
            poly << at + QPointF(std::cos(a), std::sin(a)) * size;
        }
        return poly;
    };
    p.save();
    // Clipping to the disc cuts the outer patches, which are centred at 1.02 r, at the ball's
    // edge.
    p.setClipPath(disc);
    p.setBrush(kInk);
    p.drawPolygon(pentagon(c, r * 0.36, 0));
    p.setPen(QPen(kInk, std::max(line * 0.6, 0.5)));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        const QPointF dir(std::cos(a), std::sin(a));
        // Each seam runs from the central patch at 0.36 r to 0.72 r. The outer patch is turned by
        // pi / 5 so that a corner faces the centre, and the pen is dropped for its fill and then
        // restored for the next seam.
        p.drawLine(c + dir * r * 0.36, c + dir * r * 0.72);
        p.setPen(Qt::NoPen);
        p.drawPolygon(pentagon(c + dir * r * 1.02, r * 0.34, M_PI / 5));
        p.setPen(QPen(kInk, std::max(line * 0.6, 0.5)));
    }
    p.restore();
    p.setPen(QPen(kInk, line));
    p.setBrush(Qt::NoBrush);
    // Shrinking the radius by half the line width keeps the rim stroke inside the disc.
    p.drawEllipse(c, r - line / 2, r - line / 2);
}

void paintFlag(QPainter& p, const QRectF& box, const QColor& pole, const QColor& cloth,
               const QColor& edge) {
    smooth(p);
    const double w = box.width(), h = box.height();
    // The pole is 18 % of the width but at least 1.5 wide; a box 20 wide gives a pole 3.6 wide.
    const double poleW = std::max(1.5, w * 0.18);
    QPainterPath flag;
    // The pennant is a triangle from the pole at 5 % and 44 % of the height to a tip near the
    // right edge at 22 %.
    flag.moveTo(box.left() + poleW * 0.9, box.top() + h * 0.05);
    flag.lineTo(box.right() - w * 0.04, box.top() + h * 0.22);
    flag.lineTo(box.left() + poleW * 0.9, box.top() + h * 0.44);
    flag.closeSubpath();
    p.setPen(QPen(edge, std::max(0.8, w * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cloth);
    p.drawPath(flag);
    p.setPen(QPen(edge, std::max(0.8, w * 0.05)));
    p.setBrush(pole);
    p.drawRoundedRect(QRectF(box.left() + w * 0.06, box.top() + h * 0.01, poleW, h * 0.97),
                      poleW / 3, poleW / 3);
}

QPainterPath coneOutline(const QRectF& b) {
    QPainterPath path;
    const double w = b.width(), h = b.height();
    // The cone body narrows from 16–84 % of the width at 80 % of the height to a flat top at 42–58
    // %. Below it, a base plate fills the full width over the bottom 20 %.
    path.moveTo(b.left() + w * 0.42, b.top());
    path.lineTo(b.left() + w * 0.58, b.top());
    path.lineTo(b.left() + w * 0.84, b.top() + h * 0.8);
    path.lineTo(b.right(), b.top() + h * 0.8);
    path.lineTo(b.right(), b.bottom());
    path.lineTo(b.left(), b.bottom());
    path.lineTo(b.left(), b.top() + h * 0.8);
    path.lineTo(b.left() + w * 0.16, b.top() + h * 0.8);
    path.closeSubpath();
    return path;
}

QPainterPath footprintOutline(const QRectF& b) {
    const double w = b.width(), h = b.height();
    auto at = [&](double x, double y) { return QPointF(b.left() + x * w, b.top() + y * h); };
    // The sole: widest across the ball of the foot, narrow at the arch.
    QPainterPath sole(at(0.5, 0));
    sole.cubicTo(at(0.86, 0), at(1.0, 0.12), at(0.97, 0.3));
    sole.cubicTo(at(0.94, 0.45), at(0.8, 0.5), at(0.78, 0.6));
    sole.lineTo(at(0.22, 0.6));
    sole.cubicTo(at(0.2, 0.5), at(0.06, 0.45), at(0.03, 0.3));
    sole.cubicTo(at(0, 0.12), at(0.14, 0), at(0.5, 0));
    sole.closeSubpath();
    QPainterPath heel;
    // The heel starts at 67 % of the height, below the sole's end at 60 %, so the union keeps two
    // separate shapes in one path.
    heel.addRoundedRect(QRectF(at(0.2, 0.67), at(0.8, 1.0)), 0.3 * w, 0.14 * h);
    return sole.united(heel);
}

} // namespace art

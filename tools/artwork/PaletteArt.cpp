// The drawing palette: one 32 x 32 picture per tool and look (at rest, pressed, armed),
// and the two choice strips.
#include "Buttons.h"
#include "Figures.h"
#include "Groups.h"

#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

using Icon = void (*)(QPainter&, const QColor& ink);

// Draws a filled triangular arrowhead whose point is at tip, aimed along from→tip. u is the unit
// direction and n its perpendicular. The base lies size back from the tip and spreads 0.55·size to
// each side, so size 7 gives a head 7 long and 7.7 wide. from must differ from tip, or len is
// zero. The painter is left with no pen and an ink brush.
void head(QPainter& p, QPointF tip, QPointF from, double size, const QColor& ink) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(
        QPolygonF({tip, tip - u * size + n * size * 0.55, tip - u * size - n * size * 0.55}));
}

// The shared stroke of the arrow icons in the 32 x 32 cell, running from (6,25) to (25,10). It has
// one moveTo and one cubicTo, so element 3 is its end point, which curvedArrow and pressure move
// with setElementPositionAt.
QPainterPath curve() {
    QPainterPath path(QPointF(6, 25));
    path.cubicTo(QPointF(8, 9), QPointF(20, 6), QPointF(25, 10));
    return path;
}

// Centres the image in the 32 x 32 cell. A 10 x 24 player lands at (11,4); a 23 x 30 keeper lands
// at (4.5,1), which is off the pixel grid.
void pixelFigure(QPainter& p, const QImage& img) {
    p.drawImage(QPointF((32 - img.width()) / 2.0, (32 - img.height()) / 2.0), img);
}

// The ink argument is ignored: the pixel figures keep their kit colours in every look.
void attacker(QPainter& p, const QColor&) {
    pixelFigure(p, screenPlayer(attackerKit(), Pose::Striding));
}
void defender(QPainter& p, const QColor&) {
    pixelFigure(p, screenPlayer(defenderKit(), Pose::Standing));
}
void keeper(QPainter& p, const QColor&) {
    pixelFigure(p, screenKeeper(keeperKitA()));
}
void neutral(QPainter& p, const QColor&) {
    QImage img = screenPlayer(neutralKit(), Pose::Standing);
    QPainter q(&img);
    // Painted onto the returned screen image before centring, so the bib's coordinates are
    // relative to the 10 x 24 figure.
    q.fillRect(QRect(3, 5, 4, 5), QColor(0xff, 0xd4, 0x00)); // the bib
    q.end();
    pixelFigure(p, img);
}
void ball(QPainter& p, const QColor&) {
    paintBall(p, QPointF(16, 16), 7.5, 1.1);
}
void cone(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(252, 65, 40));
    p.drawPath(coneOutline(QRectF(8.5, 7.5, 15, 17)));
}
void flag(QPainter& p, const QColor&) {
    paintFlag(p, QRectF(10, 6, 13, 21), QColor(0x30, 0x30, 0x30), QColor(0xe5, 0x2d, 0x27), kInk);
}
void curvedArrow(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath c = curve();
    // Pulls the stroke's end back to (22.5,8.6), near the base of the arrowhead, so the
    // round-capped line does not poke out past the head's point at (27,11.5).
    c.setElementPositionAt(3, 22.5, 8.6);
    p.drawPath(c);
    head(p, QPointF(27, 11.5), QPointF(22, 8), 7, ink);
}
void dottedArrow(QPainter& p, const QColor& ink) {
    const QPainterPath c = curve();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // t takes the values 0, 0.13 … 0.78, giving seven dots over the first 80% of the curve and
    // leaving the rest for the head.
    for (double t = 0; t < 0.8; t += 0.13)
        p.drawEllipse(c.pointAtPercent(t), 1.4, 1.4);
    head(p, QPointF(27, 11.5), QPointF(22, 8), 7, ink);
}
void dribble(QPainter& p, const QColor& ink) {
    // A zig-zag along the path, a corner every few pixels, a dot on each corner.
    const QPainterPath c = curve();
    // Eight segments give nine corners over the first 80% of the curve. angleAtPercent is in
    // degrees, counter-clockwise, so in y-down coordinates the tangent is (cos a, −sin a) and
    // (−sin a, −cos a) is its normal. Corner 0 stays on the curve; after that, odd corners move
    // +2.2 and even corners −2.2 along the normal.
    const int n = 8;
    QPolygonF corners;
    for (int i = 0; i <= n; ++i) {
        const double t = 0.8 * i / n;
        const double a = c.angleAtPercent(t) * M_PI / 180;
        const QPointF normal(-std::sin(a), -std::cos(a));
        corners << c.pointAtPercent(t) + normal * (i == 0 ? 0 : i % 2 ? 2.2 : -2.2);
    }
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(corners);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (QPointF corner : corners)
        p.drawEllipse(corner, 1, 1);
    head(p, QPointF(27, 11.5), QPointF(22, 8), 7, ink);
}
void shot(QPainter& p, const QColor& ink) {
    const QPainterPath c = curve();
    // Balls at t = 0.1, 0.38 and 0.66 with opacity 0.5, 0.75 and 1, so the fully opaque ball sits
    // nearest the head. Opacity goes back to 1 before the head is drawn.
    for (int i = 0; i < 3; ++i) { // fading towards the start of the shot
        p.setOpacity(0.5 + 0.25 * i);
        paintBall(p, c.pointAtPercent(0.1 + 0.28 * i), 3.8, 0.8);
    }
    p.setOpacity(1);
    head(p, QPointF(27, 11.5), QPointF(22, 8), 7, ink);
}
void pressure(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath c = curve();
    // The stroke now ends at (25.5,11.5), which is the midpoint of the end bar from (29,7.5) to
    // (22,15.5), so the bar crosses the line's end.
    c.setElementPositionAt(3, 25.5, 11.5);
    p.drawPath(c);
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 7.5), QPointF(22, 15.5)); // the end bar
}
void line(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 25), QPointF(25, 7));
}
void curvedLine(QPainter& p, const QColor& ink) {
    QPainterPath s(QPointF(6, 24));
    s.cubicTo(QPointF(10, 4), QPointF(22, 28), QPointF(26, 8));
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}
void square(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(0x1f, 0x5f, 0xd6, 60));
    p.drawRect(QRectF(8, 8, 16, 16));
}
void circle(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(0x1f, 0x5f, 0xd6, 60));
    p.drawEllipse(QRectF(7.5, 7.5, 17, 17));
}
void polygon(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x1f, 0x5f, 0xd6, 60));
    const QPolygonF poly({{9, 11}, {19, 6}, {26, 15}, {21, 26}, {8, 22}});
    p.drawPolygon(poly);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    for (QPointF v : poly)
        p.drawRect(QRectF(v - QPointF(1.5, 1.5), QSizeF(3, 3)));
}
void pointer(QPainter& p, const QColor& ink) {
    const QPolygonF arrow(
        {{11, 6}, {11, 24}, {15.5, 19.5}, {19, 27}, {22, 25.6}, {18.5, 18.3}, {24.5, 18.3}});
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPolygon(arrow);
}
void text(QPainter& p, const QColor& ink) {
    p.setPen(ink);
    p.setFont(font(kSans, 19, true));
    p.drawText(QRectF(0, 1, 32, 30), Qt::AlignCenter, "Aa");
}

// Names of the button pictures for one palette tool. Every tool gets an up and a down picture;
// only tools with an armed name get a third.
struct Tool {
    const char* up;
    const char* down;
    const char* armed; // null for the one-shot buttons
    Icon icon;
};

// Nineteen tools, eight of them with an armed picture: addPaletteArt adds 46 rules from this
// table, then two for the strips.
const Tool kTools[] = {
    {"AttackerButton", "AttackerButtonDown", nullptr, attacker},
    {"BallButton", "BallButtonDown", nullptr, ball},
    {"CurvedArrowButton", "CurvedArrowButtonDown", "CurvedArrowToggled", curvedArrow},
    {"SelectionArrow", "SelectionArrowDown", nullptr, pointer},
    {"DefenderButton", "DefenderButtonDown", nullptr, defender},
    {"ConeButton", "ConeButtonDown", nullptr, cone},
    {"DottedArrowButton", "DottedArrowButtonDown", "DottedArrowToggled", dottedArrow},
    {"SquareButton", "SquareButtonDown", nullptr, square},
    {"CircleButton", "CircleButtonDown", nullptr, circle},
    {"PolygonButton", "PolygonButtonDown", "PolygonToggled", polygon},
    {"KeeperButton", "KeeperButtonDown", nullptr, keeper},
    {"FlagButton", "FlagButtonDown", nullptr, flag},
    {"DribbleButton", "DribbleButtonDown", "DribbleToggled", dribble},
    {"LineButton", "LineButtonDown", "LineToggled", line},
    {"CurvedLineButton", "CurvedLineButtonDown", "CurvedLineToggled", curvedLine},
    {"NeutralButton", "NeutralButtonDown", nullptr, neutral},
    {"TextButton", "TextButtonDown", nullptr, text},
    {"ShotButton", "ShotButtonDown", "ShotToggled", shot},
    {"PressureButton", "PressureButtonDown", "PressureToggled", pressure},
};

// Choice strips: their tools stacked in 32-pixel bands, top to bottom.
struct Strip {
    const char* name;
    std::vector<Icon> icons;
};
// Each icon function here is also used by a single button in kTools, so a strip band and its
// button share one drawing.
const Strip kStrips[] = {
    {"PolygonChoiceButton", {square, circle, polygon}},
    {"LinechoiceButton", {line, curvedLine}},
};

// buttonFace paints the background for the look and returns a shift. The icon is drawn translated
// by that shift and inked with the look's ink colour.
QImage button(Icon icon, Look look) {
    return painted(32, 32, [=](QPainter& p) {
        const QPointF shift = buttonFace(p, QRectF(0, 0, 32, 32), look);
        p.translate(shift);
        icon(p, iconInk(look));
    });
}

// One 32-pixel band per icon, so a strip of n icons is 32·n high. Each band is wrapped in
// save/restore so the translations do not add up. Every band uses the Up look, and the shift
// returned by buttonFace is not applied.
QImage strip(const Strip& s) {
    const int n = static_cast<int>(s.icons.size());
    return painted(32, 32 * n, [&](QPainter& p) {
        for (int i = 0; i < n; ++i) {
            p.save();
            buttonFace(p, QRectF(0, 32 * i, 32, 32), Look::Up, 3);
            p.translate(0, 32 * i);
            s.icons[static_cast<std::size_t>(i)](p, iconInk(Look::Up));
            p.restore();
        }
    });
}

} // namespace

// The lambdas hold references into kTools and kStrips, which are namespace-scope arrays with
// static storage, so the rules stay valid when they are run after this function returns.
void addPaletteArt(Rules& r) {
    for (const Tool& t : kTools) {
        r.push_back({t.up, [&t] { return button(t.icon, Look::Up); }, Output::Alpha});
        r.push_back({t.down, [&t] { return button(t.icon, Look::Down); }, Output::Alpha});
        if (t.armed)
            r.push_back({t.armed, [&t] { return button(t.icon, Look::Armed); }, Output::Alpha});
    }
    for (const Strip& s : kStrips)
        r.push_back({s.name, [&s] { return strip(s); }, Output::Alpha});
}

} // namespace art

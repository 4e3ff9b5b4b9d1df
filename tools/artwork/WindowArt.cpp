// Window pictures: the splash, the About backdrop, the application icon, the help banner,
// the marker header, the splitter grip, the target sample and the modifier-key hints.
#include "Figures.h"
#include "Groups.h"

#include <QPainterPath>
#include <cmath>
#include <stdexcept>

namespace art {

namespace {

// Bands of height band are stacked from the top while a band still starts above the bottom, so the
// last one may run past the bottom edge; even bands use kPitchGreen and odd ones kPitchLight. For
// example, 296 / 37 gives exactly 8 bands, while a height of 65 with bands of 22 gives bands at 0,
// 22 and 44, and the last one reaches 66.
void stripedGround(QPainter& p, const QRectF& r, double band) {
    for (int i = 0; r.top() + i * band < r.bottom(); ++i)
        p.fillRect(QRectF(r.left(), r.top() + i * band, r.width(), band),
                   i % 2 ? kPitchLight : kPitchGreen);
}

// A curved arrow with a filled head, in the given colour.
void curvedArrow(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, double width,
                 const QColor& colour) {
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    // The head follows the curve's end tangent, which for a cubic runs from the last control point
    // c2 to the end point.
    const QPointF d = to - c2;
    const double len = std::hypot(d.x(), d.y());
    // u is the unit tangent and n is u turned a quarter turn, used to spread the head sideways.
    const QPointF u = d / len, n(-u.y(), u.x());
    // With width 3, head is 9.6: the tip lies 4.8 past the end point and the base lies 9.6 behind
    // it, with its corners 5.76 to each side.
    const double head = width * 3.2;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // No brush while stroking, so the open curve is not filled as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The head is filled without a pen, so its outline stays the exact triangle.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(
        {to + u * head * 0.5, to - u * head + n * head * 0.6, to - u * head - n * head * 0.6}));
}

// The player is drawn in its own coordinates with its origin at `at`; restore undoes the translate
// and scale so later drawing is unaffected.
void figure(QPainter& p, QPointF at, double scale, const Kit& kit, Pose pose) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    paintPlayer(p, kit, pose);
    p.restore();
}

QImage splash() {
    return painted(477, 360, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 477, 360), Qt::white);
        const QRectF field(0, 0, 477, 296);
        // This striped field covers only the top 296 rows; the rest of the picture stays white for
        // the title area below.
        stripedGround(p, field, 37);
        // Markings of a half pitch, seen from the halfway line.
        p.setPen(QPen(QColor(255, 255, 255, 210), 2.5));
        p.setBrush(Qt::NoBrush);
        // Both boxes start at y = -2, so their top edges fall outside the picture and only the
        // sides and bottom show.
        p.drawRect(QRectF(150, -2, 300, 92));
        p.drawRect(QRectF(235, -2, 130, 34));
        // Arc angles are in sixteenths of a degree: a 140° span from 200° is centred on 270°, the
        // bottom of the circle, below the penalty box.
        p.drawArc(QRectF(255, 48, 90, 90), 200 * 16, 140 * 16);
        // The centre circle, centred at (115, 325), reaches below the field, where its white line
        // on the white strip does not show.
        p.drawEllipse(QRectF(40, 250, 150, 150));
        // A small move: two attackers, a defender, a pass and a run.
        figure(p, QPointF(330, 170), 0.9, attackerKit(), Pose::Striding);
        figure(p, QPointF(410, 120), 0.9, attackerKit(), Pose::Striding);
        figure(p, QPointF(372, 112), 0.9, defenderKit(), Pose::Standing);
        paintBall(p, QPointF(362, 262), 7, 1.2);
        curvedArrow(p, QPointF(370, 250), QPointF(410, 250), QPointF(440, 230), QPointF(432, 214),
                    3, Qt::white);
        // Title.
        p.setFont(font(kSans, 58, true));
        // A translucent copy 3 px lower and to the right is drawn first, as a shadow under the
        // white title.
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(QPointF(27, 93), "Drillyard");
        p.setPen(Qt::white);
        p.drawText(QPointF(24, 90), "Drillyard");
        p.setFont(font(kSans, 17, true));
        p.drawText(QPointF(28, 122), "Drills and tactics");
        p.drawText(QPointF(28, 144), "for football coaches");
        // The green rule is drawn last, over the field's lower edge and any line that crosses it.
        p.fillRect(QRectF(0, 296, 477, 4), QColor(0x0b, 0x8a, 0x3f));
    });
}

// Light marble squares under the About window's black text.
QImage marbleChessboard() {
    return painted(315, 300, [](QPainter& p) {
        // 9 columns of 35 fill the 315 width exactly, and the rows continue while they start above
        // 300, so the ninth row is clipped at the bottom.
        const int n = 9, side = 35;
        for (int r = 0; r * side < 300; ++r)
            for (int c = 0; c < n; ++c)
                p.fillRect(QRect(c * side, r * side, side, side),
                           (r + c) % 2 ? QColor(0xe8, 0xe5, 0xde) : QColor(0xf7, 0xf5, 0xf1));
        // Veins: smooth curves from a fixed sequence, so the picture never changes.
        quint32 seed = 20240531u;
        // A linear congruential step that wraps modulo 2^32; bits 8 to 23 give a 16-bit value that
        // is scaled into [lo, hi]. Each vein depends on every earlier call, so adding or moving a
        // call changes all the veins after it.
        auto rnd = [&seed](double lo, double hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * ((seed >> 8) & 0xffff) / 65535.0;
        };
        for (int i = 0; i < 14; ++i) {
            // Veins may start up to 20 px outside the picture, and each of the three segments is
            // placed relative to the point where the previous one ended.
            QPainterPath vein(QPointF(rnd(-20, 330), rnd(-20, 320)));
            for (int k = 0; k < 3; ++k)
                vein.cubicTo(vein.currentPosition() + QPointF(rnd(-60, 60), rnd(-60, 60)),
                             vein.currentPosition() + QPointF(rnd(-60, 60), rnd(-60, 60)),
                             vein.currentPosition() + QPointF(rnd(-70, 70), rnd(-70, 70)));
            // Low alpha (18 to 40) and thin pens keep the veins faint under the text.
            p.setPen(QPen(QColor(160, 150, 140, static_cast<int>(rnd(18, 40))), rnd(0.6, 1.6)));
            p.drawPath(vein);
        }
    });
}

// A 120 px rounded square inset 4 px in the 128 px icon; it both cuts out and outlines the icon,
// so the two always match.
QPainterPath iconShape() {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    return shape;
}

QImage icon() {
    return painted(128, 128, [](QPainter& p) {
        stripedGround(p, QRectF(0, 0, 128, 128), 16);
        p.setPen(QPen(Qt::white, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(24, 2, 80, 30));
        p.drawArc(QRectF(46, 14, 36, 36), 200 * 16, 140 * 16);
        figure(p, QPointF(26, 44), 0.62, attackerKit(), Pose::Striding);
        figure(p, QPointF(76, 36), 0.62, defenderKit(), Pose::Standing);
        curvedArrow(p, QPointF(44, 104), QPointF(70, 116), QPointF(104, 104), QPointF(104, 84), 3.5,
                    Qt::white);
        // Keep the rounded square only.
        QPainterPath outside;
        // The outer rectangle is larger than the picture, so that subtracting the shape from it
        // leaves every pixel outside the rounded square, edges included.
        outside.addRect(QRectF(-1, -1, 130, 130));
        // Clear mode makes every covered pixel transparent, whatever the brush; the black only
        // gives fillPath a brush.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(outside.subtracted(iconShape()), Qt::black);
        // Normal blending is restored before the border is drawn, so that the outline paints
        // instead of erasing.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(QPen(QColor(0x0b, 0x6e, 0x34), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(iconShape());
    });
}

QImage helpBanner() {
    return painted(100, 47, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 47);
        g.setColorAt(0, QColor(0x1e, 0xc8, 0x66));
        g.setColorAt(1, QColor(0x0e, 0x95, 0x47));
        p.fillRect(QRect(0, 0, 100, 47), g);
        p.setPen(QPen(Qt::white, 2.5));
        p.setBrush(QColor(255, 255, 255, 40));
        // The disc is centred at (22, 23.5), the same centre as the rectangle for the "?", so the
        // mark sits inside the ring.
        p.drawEllipse(QPointF(22, 23.5), 14, 14);
        p.setFont(font(kSans, 22, true));
        p.drawText(QRectF(8, 9, 28, 30), Qt::AlignCenter, "?");
        p.setFont(font(kSans, 21, true));
        p.drawText(QPointF(42, 31), "Help");
    });
}

// A 4 x 4 embossed dot.
QImage dimple() {
    static const Palette grey = {{'a', QColor(0x5a, 0x5a, 0x5a)},
                                 {'b', QColor(0x8c, 0x8c, 0x8c)},
                                 {'c', QColor(0xd8, 0xd8, 0xd8)},
                                 {'d', QColor(0xf4, 0xf4, 0xf4)}};
    // Four rows of four letters make the 4 x 4 dot, with each letter picking one grey: the dark a
    // pixels are off centre and the light d pixels are at the corners.
    return pixelArt({"dbbd", "baac", "bacc", "dccd"}, grey);
}

QImage markersHeader() {
    return painted(151, 17, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 17);
        g.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
        g.setColorAt(1, QColor(0xd9, 0xd9, 0xd9));
        p.fillRect(QRect(0, 0, 151, 17), g);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        // The bottom row carries a darker line as a separator under the header.
        p.drawLine(0, 16, 150, 16);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.setFont(font(kSans, 11, true));
        p.drawText(QRect(22, 0, 120, 17), Qt::AlignVCenter | Qt::AlignLeft, "Markers");
        p.setBrush(QColor(0xe5, 0x2d, 0x27));
        p.setPen(Qt::NoPen);
        // A red disc numbered 1 sits left of the label, whose text starts at x = 22, clear of the
        // disc.
        p.drawEllipse(QRectF(5, 3, 11, 11));
        p.setPen(Qt::white);
        p.setFont(font(kSans, 8, true));
        p.drawText(QRectF(5, 3, 11, 11), Qt::AlignCenter, "1");
    });
}

// The grey centre target of a big object, over a piece of a drawing.
QImage targetSample() {
    // This picture is painted directly on an opaque image that is never cleared; the striped
    // ground covers it, because its last band reaches 66 on a height of 65.
    QImage img(71, 65, QImage::Format_RGB32);
    QPainter p(&img);
    stripedGround(p, QRectF(0, 0, 71, 65), 22);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x1f, 0x5f, 0xd6), 2));
    p.setBrush(QColor(0x1f, 0x5f, 0xd6, 50));
    p.drawRect(QRectF(10, 9, 51, 47));
    // Antialiasing is on only for the blue box. The target uses pen width 0, a one-pixel cosmetic
    // pen, so it stays crisp.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cx = 35, cy = 32;
    p.setPen(QPen(QColor(200, 200, 200), 0));
    p.setBrush(Qt::NoBrush);
    // The circle spans 12 to 57; ticks run from radius 23 out to 29 on all four sides, and a 7 px
    // cross marks the centre.
    p.drawEllipse(cx - 23, cy - 23, 45, 45);
    p.drawLine(cx - 29, cy, cx - 23, cy);
    p.drawLine(cx + 23, cy, cx + 29, cy);
    p.drawLine(cx, cy - 29, cx, cy - 23);
    p.drawLine(cx, cy + 23, cx, cy + 29);
    p.drawLine(cx - 3, cy, cx + 3, cy);
    p.drawLine(cx, cy - 3, cx, cy + 3);
    return img;
}

// The hint width is fixed, so keyHint throws rather than draw text that would run past it.
constexpr int kHintWidth = 256;

// A modifier-key hint: key caps and what the key does. `dark` is the version for the
// white pitch; both versions share one outline, so they share one mask.
QImage keyHint(const QStringList& keys, const QString& text, bool dark) {
    return painted(kHintWidth, 30, [&](QPainter& p) {
        const QColor cap = dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(Qt::white);
        const QColor capText = dark ? QColor(Qt::white) : QColor(0x1c, 0x1c, 0x1c);
        const QColor words = dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(Qt::white);
        double x = 1;
        p.setFont(font(kSans, 12, true));
        for (const QString& key : keys) {
            // Each cap is as wide as its label plus 8 px on each side, and the next item starts 5
            // px after it.
            const double w = p.fontMetrics().horizontalAdvance(key) + 16;
            p.setPen(Qt::NoPen);
            p.setBrush(cap);
            p.drawRoundedRect(QRectF(x, 3, w, 24), 5, 5);
            p.setPen(capText);
            // The label box is 2 px shorter than the cap, which sets the key text 1 px above the
            // cap's centre.
            p.drawText(QRectF(x, 3, w, 22), Qt::AlignCenter, key);
            x += w + 5;
        }
        p.setPen(words);
        p.setFont(font(kSans, 13, true));
        // Too long a text raises an exception, which main catches and reports as a failure.
        if (x + 3 + p.fontMetrics().horizontalAdvance(text) > kHintWidth)
            throw std::runtime_error("the key hint text does not fit");
        p.drawText(QRectF(x + 3, 0, kHintWidth - x - 3, 30), Qt::AlignVCenter | Qt::AlignLeft,
                   text);
    });
}

// The light, dark and mask rules share these keys and texts, so all three draw the same outline.
const QStringList kShiftKeys = {"Shift"};
const QString kShiftText = QStringLiteral("ghost figures, straight moves");
const QStringList kControlKeys = {"Ctrl"};
const QString kControlText = QStringLiteral("a bunch of balls");

} // namespace

void addWindowArt(Rules& r) {
    r.push_back({"splash2", splash, Output::Opaque});
    r.push_back({"marbleschessboard", marbleChessboard, Output::Opaque});
    // The same icon drawing feeds two rules, and the output kind makes one the colour picture and
    // the other its mask.
    r.push_back({"modalicon", icon, Output::Colour});
    r.push_back({"modaliconmask", icon, Output::Mask});
    r.push_back({"helpbanner", helpBanner, Output::Opaque});
    r.push_back({"dimple", dimple, Output::Opaque});
    r.push_back({"markersheader", markersHeader, Output::Opaque});
    r.push_back({"targetsample", targetSample, Output::Opaque});
    r.push_back(
        {"ShiftKeyPic", [] { return keyHint(kShiftKeys, kShiftText, false); }, Output::Colour});
    r.push_back(
        {"ShiftKeyPicDark", [] { return keyHint(kShiftKeys, kShiftText, true); }, Output::Colour});
    r.push_back(
        {"ShiftKeyMask", [] { return keyHint(kShiftKeys, kShiftText, false); }, Output::Mask});
    r.push_back({"controlkeypic", [] { return keyHint(kControlKeys, kControlText, false); },
                 Output::Colour});
    r.push_back({"controlkeypicdark", [] { return keyHint(kControlKeys, kControlText, true); },
                 Output::Colour});
    r.push_back({"controlkeymask", [] { return keyHint(kControlKeys, kControlText, false); },
                 Output::Mask});
}

} // namespace art

// The shot line: ball pictures on every second path sample, each more transparent the
// farther it lies from P2, and a head.
//
// The ball is the set's ball picture drawn through its own mask onto white, shown through
// the set's mask picture. A ball at fade t shows each mask value v as if it were
// v + t (255 - v) 3/4, that is with its opacity times 1 - 3t/4: the shown ball is prepared
// once (and kept while its pictures do not change) and drawn at that opacity.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/MovementLines.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathMarks.h"
#include "shapes/arrows/PathPainters.h"

#include <QPainter>
#include <algorithm>

namespace dy {

namespace {

// The ball as it shows at full strength: colour from the ball drawn onto white through its
// own mask, alpha from the set's mask picture (white outside it hides).
QImage shownBall(const Picture& ball, const Picture* mask) {
    QImage copy(ball.width(), ball.height(), QImage::Format_RGB32);
    copy.fill(Qt::white);
    {
        QPainter p(&copy);
        p.drawImage(0, 0, ball.composed());
    }
    QImage out(copy.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < copy.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            const int v =
                mask ? (x < mask->width() && y < mask->height() ? mask->pixel(x, y).red() : 255)
                     : 0;
            dst[x] = qPremultiply(qRgba(qRed(src[x]), qGreen(src[x]), qBlue(src[x]), 255 - v));
        }
    }
    return out;
}

// The prepared ball of each set, rebuilt when its pictures change. It holds on to the
// pictures, so a picture it compares with is never a new one at an old address.
struct PreparedBall {
    PicturePtr ball;
    std::uint64_t ballRevision = 0;
    std::uint64_t ballMaskRevision = 0;
    PicturePtr mask;
    std::uint64_t maskRevision = 0;
    QImage image;
};

std::uint64_t ownMaskRevision(const Picture& p) {
    return p.hasMask() ? p.maskPtr()->revision() : 0;
}

QImage preparedBall(bool print, const PicturePtr& ball, const PicturePtr& mask) {
    static PreparedBall sets[2];
    PreparedBall& s = sets[print ? 1 : 0];
    if (s.ball != ball || s.ballRevision != ball->revision() ||
        s.ballMaskRevision != ownMaskRevision(*ball) || s.mask != mask ||
        s.maskRevision != (mask ? mask->revision() : 0) || s.image.isNull()) {
        s.image = shownBall(*ball, mask.get());
        s.ball = ball;
        s.ballRevision = ball->revision();
        s.ballMaskRevision = ownMaskRevision(*ball);
        s.mask = mask;
        s.maskRevision = mask ? mask->revision() : 0;
    }
    return s.image;
}

} // namespace

double shotBallOpacity(std::int32_t j, std::int32_t n) {
    const double t = n > 0 ? double(j) / n : 0;
    return 1 - 0.75 * t;
}

std::vector<ShotBall> shotLineBalls(const shapeClass& o) {
    // Every odd sample but the first two counted ones; samples on the left or top edge are
    // not counted and carry none. The fade counts all samples.
    std::vector<ShotBall> balls;
    const int n = o.countx.ubound();
    int counted = 0;
    for (int j = 1; j <= n; ++j) {
        const std::int32_t x = o.countx[j], y = o.county[j];
        if (x == 0 || y == 0) continue;
        if (counted > 1 && j % 2 == 1) balls.push_back({j, QPoint(x, y), shotBallOpacity(j, n)});
        ++counted;
    }
    return balls;
}

void paintShotLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    const bool print = ctx.printCopy(o);
    const PicturePtr ball = pathPictures().shotBall(print);
    if (!ball) throw NilObjectException();
    PicturePtr mask = pathPictures().shotBallMask(print);
    if (!mask) mask = ball->maskPtr(); // the ball's own mask stands in
    const QImage image = preparedBall(print, ball, mask);

    if (o.countx.ubound() == 0)
        o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, o.endgap, o.interval,
                         currentPaintIndex());
    // Only the balls that can show are drawn: within half the ball's larger side.
    const QRect reach = markReach(g, ctx, std::max(image.width(), image.height()) / 2 + 2);
    const auto& kept = keptMarks<std::vector<ShotBall>>(o, reach, 1, [&](auto& visible, double&) {
        for (const ShotBall& b : shotLineBalls(o))
            if (inReach(reach, b.at)) visible.push_back(b);
    });
    const double base = g.opacity();
    g.withPainter([&](QPainter& p) {
        for (const ShotBall& b : kept.marks) {
            p.setOpacity(base * b.opacity);
            p.drawImage(QPoint(toInt32(b.at.x() - image.width() / 2.0),
                               toInt32(b.at.y() - image.height() / 2.0)),
                        image);
        }
    });
    double angle = 0;
    drawArrowHead(g, HeadKind::shot, o, o.fillclr, o.fillop, ctx, angle);
}

void shotClass::Event_paint(Graphics& g) {
    paintShotLine(*this, g, PathPaintContext::current());
}

} // namespace dy

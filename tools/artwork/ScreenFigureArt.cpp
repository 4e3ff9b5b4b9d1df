// Figures at their screen size: players, goalkeepers, balls, flags, cone and marker
// shapes, footprints and the shot balls.
#include "Figures.h"
#include "Groups.h"

#include <QPainterPath>

namespace art {

QImage ballSprite(int size) {
    return painted(size, size, [size](QPainter& p) {
        const double r = size / 2.0;
        // The radius is half the size. The line width scales as size/18 from 16 upward and is
        // fixed at 0.9 below that. For example, size 10 gives 0.9, 32 gives about 1.78 and 40
        // gives about 2.22.
        paintBall(p, QPointF(r, r), r, size >= 16 ? size / 18.0 : 0.9);
    });
}

// Five balls: two behind, three in front.
QImage ballBunchSprite(double scale) {
    // The layout is designed in a 29 by 16 unit box: the outer balls touch the edges exactly (4.5
    // - 4.5 = 0 and 24.5 + 4.5 = 29). Scale 4 gives 116 by 64 pixels.
    const int w = qRound(29 * scale), h = qRound(16 * scale);
    return painted(w, h, [scale](QPainter& p) {
        const double r = 4.5 * scale, line = scale > 1 ? 0.55 * scale : 0.9;
        // The back row at y 4.5 comes first in the list, so the front row paints over it.
        for (QPointF c : {QPointF(9.5, 4.5), QPointF(19.5, 4.5), QPointF(4.5, 11.5),
                          QPointF(14.5, 11.5), QPointF(24.5, 11.5)})
            paintBall(p, c * scale, r, line);
    });
}

QImage flagSprite(double scale, bool white) {
    // The white variant turns the pole white and darkens the last colour passed to paintFlag. The
    // red colour argument is the same for both variants.
    return painted(qRound(10 * scale), qRound(16 * scale), [=](QPainter& p) {
        const QColor pole = white ? QColor(Qt::white) : QColor(0x30, 0x30, 0x30);
        paintFlag(p, QRectF(0, 0, 10 * scale, 16 * scale), pole, QColor(0xe5, 0x2d, 0x27),
                  white ? QColor(0x20, 0x20, 0x20) : kInk);
    });
}

namespace {

QImage footprint(int step) {
    return painted(24, 44, [step](QPainter& p) {
        // Step 100 is full strength; step 10 the faintest, like the trail's head.
        const int v = qRound((100 - step) / 100.0 * 255);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(v, v, v));
        p.drawPath(footprintOutline(QRectF(0, 0, 24, 44)));
    });
}

} // namespace

// As in the print figures, the rules for one figure share a lambda so that its colour picture and
// masks match.
void addScreenFigureArt(Rules& r) {
    auto defender = [] { return screenPlayer(defenderKit(), Pose::Standing); };
    auto neutral = [] { return screenPlayer(neutralKit(), Pose::Standing); };
    auto attacker = [] { return screenPlayer(attackerKit(), Pose::Striding); };
    auto keeperA = [] { return screenKeeper(keeperKitA()); };
    auto keeperB = [] { return screenKeeper(keeperKitB()); };
    r.push_back({"Starplayer1", defender, Output::Colour});
    r.push_back({"Starplayerghost", defender, Output::Colour});
    r.push_back({"Starplayer1Mask", defender, Output::Mask});
    r.push_back({"StarplayerGhostMask", defender, Output::GhostMask});
    r.push_back({"Neutralplayer", neutral, Output::Colour});
    r.push_back({"neutralghost", neutral, Output::Colour});
    r.push_back({"attacker", attacker, Output::Colour});
    r.push_back({"attackermask", attacker, Output::Mask});
    r.push_back({"attackerghost", attacker, Output::Colour});
    r.push_back({"attackerghostmask", attacker, Output::GhostMask});
    r.push_back({"goalie1a", keeperA, Output::Colour});
    r.push_back({"goalie1aghost", keeperA, Output::Colour});
    r.push_back({"goalie1b", keeperB, Output::Colour});
    r.push_back({"goalie1bghost", keeperB, Output::Colour});
    r.push_back({"goalie1aMask", keeperA, Output::Mask});
    r.push_back({"goalie1aGhostMask", keeperA, Output::GhostMask});
    r.push_back({"GAMEBALL", [] { return ballSprite(10); }, Output::Colour});
    r.push_back({"gameballmask", [] { return ballSprite(10); }, Output::Mask});
    r.push_back({"GAMEBALLghost", [] { return ballSprite(10); }, Output::Colour});
    r.push_back({"gameballghostmask", [] { return ballSprite(10); }, Output::GhostMask});
    r.push_back({"ballbunch", [] { return ballBunchSprite(1); }, Output::Colour});
    r.push_back({"ballbunchmask", [] { return ballBunchSprite(1); }, Output::Mask});
    r.push_back({"ballbunchghost", [] { return ballBunchSprite(1); }, Output::Colour});
    r.push_back({"ballbunchghostmask", [] { return ballBunchSprite(1); }, Output::GhostMask});
    r.push_back({"Flag", [] { return flagSprite(1, false); }, Output::Colour});
    r.push_back({"FlagWhite", [] { return flagSprite(1, true); }, Output::Colour});
    r.push_back({"flagmask", [] { return flagSprite(1, false); }, Output::Mask});
    r.push_back({"conemask",
                 [] {
                     return painted(10, 10, [](QPainter& p) {
                         p.setPen(Qt::NoPen);
                         p.setBrush(Qt::black);
                         p.drawPath(coneOutline(QRectF(0, 0, 10, 10)));
                     });
                 },
                 Output::Mask});
    r.push_back({"markermask",
                 [] {
                     return painted(16, 16, [](QPainter& p) {
                         p.setPen(Qt::NoPen);
                         p.setBrush(Qt::black);
                         p.drawEllipse(QRectF(0, 0, 16, 16));
                     });
                 },
                 Output::Mask});
    // Ten rules, "footprint10" to "footprint100". Each lambda captures its own copy of step.
    for (int step = 10; step <= 100; step += 10)
        r.push_back({"footprint" + std::to_string(step), [step] { return footprint(step); },
                     Output::Colour});
    // The mask uses the full-strength step 100 print, so every footprint shares one fully opaque
    // outline.
    r.push_back({"footprintMask", [] { return footprint(100); }, Output::Mask});
    r.push_back({"shotballdraw", [] { return ballSprite(8); }, Output::Colour});
    r.push_back({"shotballdrawmask", [] { return ballSprite(8); }, Output::Mask});
    r.push_back({"shotballprint", [] { return ballSprite(32); }, Output::Colour});
    r.push_back({"shotballprintmask", [] { return ballSprite(32); }, Output::Mask});
}

} // namespace art

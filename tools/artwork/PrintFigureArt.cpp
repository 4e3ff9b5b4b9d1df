// Figures for printing at 300 dpi: four times their screen box, drawn as vectors.
#include "Figures.h"
#include "Groups.h"

#include <QPainterPath>

namespace art {

namespace {

// Draws a player figure of the given kit and pose through paintPlayer into a 40 by 96 picture
// built by painted.
QImage player(const Kit& kit, Pose pose) {
    return painted(40, 96, [&](QPainter& p) { paintPlayer(p, kit, pose); });
}

// Same for the goalkeeper, in a 92 by 120 picture.
QImage keeper(const Kit& kit) {
    return painted(92, 120, [&](QPainter& p) { paintKeeper(p, kit); });
}

// The bib's shading map: white leaves the bib colour, darker greys shade it.
QImage bibMap() {
    // The gradient colours are opaque, so the gradient completely covers the white fill beneath
    // it. The result is grey at both side edges, rising to white in the middle. neutralPrint in
    // Sheets.cpp multiplies the bib colour by each pixel's red value divided by 255. A white pixel
    // keeps the full colour, while an edge value of 150 keeps 150/255 of it.
    return painted(kBibSize, kBibSize, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, kBibSize, kBibSize), Qt::white);
        QLinearGradient side(0, 0, kBibSize, 0);
        side.setColorAt(0, QColor(150, 150, 150));
        side.setColorAt(0.22, QColor(235, 235, 235));
        side.setColorAt(0.5, Qt::white);
        side.setColorAt(0.78, QColor(235, 235, 235));
        side.setColorAt(1, QColor(150, 150, 150));
        p.fillRect(QRectF(0, 0, kBibSize, kBibSize), side);
        // Folds and the hem.
        p.setPen(QPen(QColor(205, 205, 205), 1.2));
        p.drawLine(QPointF(9, 9), QPointF(8, 22));
        p.drawLine(QPointF(17, 9), QPointF(18, 22));
        p.setPen(QPen(QColor(110, 110, 110), 1.6));
        // The outline is drawn last, so the hem stays visible over both the gradient and the fold
        // lines.
        p.drawPath(bibOutline());
    });
}

QImage bibShape() {
    // A black filled shape with no pen, registered as "BibMask". withMask turns black into full
    // opacity, so only the bib's interior shows.
    return painted(kBibSize, kBibSize, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(bibOutline());
    });
}

} // namespace

// Each lambda is one drawing reused by several rules that differ only in Output. This means a
// colour picture and its Mask and GhostMask all come from the same rendering. Names ending in
// "ghost" with Output::Colour, and "Starplayerlarge", reuse the plain colour drawing unchanged.
void addPrintFigureArt(Rules& r) {
    // The striding figure.
    auto attacker = [] { return player(attackerKit(), Pose::Striding); };
    auto defender = [] { return player(defenderKit(), Pose::Standing); };
    auto neutral = [] { return player(neutralKit(), Pose::Standing); };
    auto keeperA = [] { return keeper(keeperKitA()); };
    auto keeperB = [] { return keeper(keeperKitB()); };
    auto ball = [] { return ballSprite(40); };
    auto bunch = [] { return ballBunchSprite(4); };
    r.push_back({"attackerPrint96", attacker, Output::Colour});
    r.push_back({"attackerPrint96Mask", attacker, Output::Mask});
    r.push_back({"attackerPrint96GhostMask", attacker, Output::GhostMask});
    r.push_back({"Starplayerprint", defender, Output::Colour});
    r.push_back({"StarplayerPrintMask", defender, Output::Mask});
    r.push_back({"Starplayerlarge", defender, Output::Colour});
    r.push_back({"StarplayerLargePrintMask", defender, Output::GhostMask});
    r.push_back({"Neutralplayerprint72", neutral, Output::Colour});
    r.push_back({"Neutralplayerprint72Mask", neutral, Output::Mask});
    r.push_back({"Neutralplayerprint72GhostMask", neutral, Output::GhostMask});
    r.push_back({"Bibmap", bibMap, Output::Opaque});
    r.push_back({"BibMask", bibShape, Output::Mask});
    r.push_back({"goalie1aprint72", keeperA, Output::Colour});
    r.push_back({"goalie1aprint72Mask", keeperA, Output::Mask});
    r.push_back({"goalieghost1aprint", keeperA, Output::Colour});
    r.push_back({"goalie1aprint72GhostMask", keeperA, Output::GhostMask});
    r.push_back({"goalie1bprint72", keeperB, Output::Colour});
    r.push_back({"goalie1bprint72Mask", keeperB, Output::Mask});
    r.push_back({"goalie1bghostprint", keeperB, Output::Colour});
    r.push_back({"goalie1bprint72GhostMask", keeperB, Output::GhostMask});
    r.push_back({"ballprint72", ball, Output::Colour});
    r.push_back({"ballprint72mask", ball, Output::Mask});
    r.push_back({"ballprint72ghost", ball, Output::Colour});
    r.push_back({"ballprint72ghostmask", ball, Output::GhostMask});
    r.push_back({"ballbunchprint", bunch, Output::Colour});
    r.push_back({"ballbunchprintmask", bunch, Output::Mask});
    r.push_back({"ballbunchprintghost", bunch, Output::Colour});
    r.push_back({"ballbunchprintghostmask", bunch, Output::GhostMask});
    r.push_back({"flagprint72", [] { return flagSprite(4, false); }, Output::Colour});
    r.push_back({"flagprint72white", [] { return flagSprite(4, true); }, Output::Colour});
    r.push_back({"flagprint72Mask", [] { return flagSprite(4, false); }, Output::Mask});
    // Drawn without a mask item: its own alpha channel keeps the ground around it.
    r.push_back({"flagprint", [] { return flagSprite(4, false); }, Output::Alpha});
}

} // namespace art

#pragma once
// The figure designs, shared by the figure pictures, the palette icons and the app icon:
// kits, the pixel-art screen players, and vector players, keeper, ball, flag, cone and
// footprint drawn at any scale.
#include "Art.h"

namespace art {

struct Kit {
    QColor shirt;
    QColor shorts;
    QColor socks;
    QColor gloves;
};

const Kit& attackerKit(); // red shirt, white shorts
const Kit& defenderKit(); // blue shirt, navy shorts
const Kit& neutralKit();  // light shirt under the bib, dark shorts
const Kit& keeperKitA();  // yellow
const Kit& keeperKitB();  // orange

// Standing: the defender's and the neutral player's outline; Striding: the attacker's.
enum class Pose { Standing, Striding };

// Pixel art at the screen sizes: players 10 x 24, goalkeepers 23 x 30.
QImage screenPlayer(const Kit& kit, Pose pose);
QImage screenKeeper(const Kit& kit);

// Vector figures in their print boxes, scaled by the painter: a player fills 40 x 96,
// a goalkeeper 92 x 120.
void paintPlayer(QPainter& p, const Kit& kit, Pose pose);
void paintKeeper(QPainter& p, const Kit& kit);
// The bib of the neutral print figure: its place in the 40 x 96 figure and its outline.
inline constexpr int kBibX = 7, kBibY = 15, kBibSize = 26;
QPainterPath bibOutline(); // in bib coordinates (0..26)

// Sprites shared by the screen and print pictures: a ball `size` pixels across, the ball
// bunch and the flag at a scale of their 29 x 16 and 10 x 16 screen boxes.
QImage ballSprite(int size);
QImage ballBunchSprite(double scale);
QImage flagSprite(double scale, bool white);

// A ball centred on c; `line` is the outline width.
void paintBall(QPainter& p, QPointF c, double radius, double line);
// A flag with its pole along the left edge of box.
void paintFlag(QPainter& p, const QRectF& box, const QColor& pole, const QColor& cloth,
               const QColor& edge);
// A training cone standing on the bottom edge of box.
QPainterPath coneOutline(const QRectF& box);
// A shoe print, toes up, filling box.
QPainterPath footprintOutline(const QRectF& box);

} // namespace art

#pragma once
// The choices every figure paint makes afresh: which look (theme, print road, ghost),
// which picture variant, and the print sizes.
#include "platform/Color.h"
#include "platform/Numbers.h"

#include <QSize>

namespace dy {

// What a paint needs to know of the picture it paints into.
struct PaintRoad {
    bool print = false; // a print copy painted while printing is on
    double multX = 1.0; // page pixels per canvas pixel
    double multY = 1.0;
    int fieldScheme = 0; // 0 white, 1 green, 2 striped

    // Pictures drawn for the 300 dpi page are used at their own size only at scale 4.
    bool atScale4() const { return multX == 4.0; }
    int scaledX(double k) const { return toInt32(k * multX); }
    int scaledY(double k) const { return toInt32(k * multY); }
};

// The player theme: 2 is the checkers theme, any other value the men theme.
constexpr bool isCheckersTheme(int playerTheme) {
    return playerTheme == 2;
}

enum class PlayerLook {
    SolidChecker,
    GhostChecker,
    ScreenPicture,
    ScreenGhostPicture,
    PrintPicture,
    PrintGhostPicture,
};

// The look of an attacker, defender or neutral player.
PlayerLook playerLook(int playerTheme, bool printRoad, bool ghost);

// Checker outline: dark grey on the white pitch, white on the green and striped ones.
Color checkerOutlineColor(int fieldScheme);

inline const Color kAttackerCheckerColor{190, 43, 49};
inline const Color kDefenderCheckerColor{30, 30, 187};
inline const Color kCheckerGhostMaskColor{129, 129, 129};
constexpr int kCheckerLabelSize = 12;

// The goalkeeper's design, 1 to 4 (1 and 3 solid, 2 and 4 ghost); any other value is
// design 1, on screen and in print.
int goalieDesign(int picref);
bool goalieDesignIsGhost(int design);

// Where a print picture drawn for scale 4 goes: its own size at scale 4 (when
// ownSizeAt4), otherwise scaled into the box k x scale.
QSize printPictureSize(const PaintRoad& road, QSize pictureSize, double boxW, double boxH,
                       bool ownSizeAt4);

enum class BallRoad { Screen, PrintAt4, PrintScaled };
BallRoad ballRoad(const PaintRoad& road);
constexpr bool isBallBunch(int picref) {
    return picref == 1;
}

} // namespace dy

/*
 * Pure decisions from plain values, with no state of their own: a player's look, the checker
 * outline colour, the goalkeeper design, print picture sizes and the ball road.
 */
#include "shapes/figures/FigureRules.h"

namespace dy {

PlayerLook playerLook(int playerTheme, bool printRoad, bool ghost) {
    // The checkers theme wins over the print road: a print copy of a checker player is still a
    // checker, and only ghost changes it.
    if (isCheckersTheme(playerTheme))
        return ghost ? PlayerLook::GhostChecker : PlayerLook::SolidChecker;
    if (printRoad) return ghost ? PlayerLook::PrintGhostPicture : PlayerLook::PrintPicture;
    return ghost ? PlayerLook::ScreenGhostPicture : PlayerLook::ScreenPicture;
}

Color checkerOutlineColor(int fieldScheme) {
    // Scheme 0 and any negative value give dark grey; 1 and above give white.
    return fieldScheme < 1 ? Color(0x2F2F2F) : Color(0xFFFFFF);
}

int goalieDesign(int picref) {
    // Example: picref 0 or 7 gives design 1, and picref 3 stays 3.
    return picref >= 1 && picref <= 4 ? picref : 1;
}

bool goalieDesignIsGhost(int design) {
    return design == 2 || design == 4;
}

QSize printPictureSize(const PaintRoad& road, QSize pictureSize, double boxW, double boxH,
                       bool ownSizeAt4) {
    // Example: a 40 x 96 picture with ownSizeAt4 at multX 4 stays 40 x 96; at multX 3 with box 10
    // x 24 and multY 3 it becomes 30 x 72.
    if (ownSizeAt4 && road.atScale4()) return pictureSize;
    return QSize(road.scaledX(boxW), road.scaledY(boxH));
}

BallRoad ballRoad(const PaintRoad& road) {
    if (!road.print) return BallRoad::Screen;
    return road.atScale4() ? BallRoad::PrintAt4 : BallRoad::PrintScaled;
}

} // namespace dy

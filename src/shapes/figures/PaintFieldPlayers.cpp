// The field players: attacker, defender and neutral player, as checker pieces or as
// player pictures, solid and ghost, on screen and on print copies.
#include "platform/Graphics.h"
#include "shapes/Figures.h"
#include "shapes/PreferencesModule.h"
#include "shapes/ShapeEditors.h"
#include "shapes/figures/FieldPlayerPictures.h"
#include "shapes/figures/FigurePaint.h"

namespace dy {

namespace {

// The attacker's pentagon puts its label 2 further on, and the disc bodies of defender and neutral
// player put it 2 back.
constexpr double kAttackerLabelOffset = 2;
constexpr double kDiscLabelOffset = -2;

// Paints the checker and returns true for the two checker looks, so the caller stops there. For
// any picture look it paints nothing and returns false, and the caller draws its picture instead.
bool paintChecker(Graphics& g, const shapeClass& object, const PaintRoad& road, PlayerLook look,
                  CheckerPiece::Body body, Color fill, double labelOffset) {
    if (look != PlayerLook::SolidChecker && look != PlayerLook::GhostChecker) return false;
    const CheckerPiece piece = checkerPieceFor(object, road, body, fill, labelOffset);
    if (look == PlayerLook::SolidChecker)
        paintSolidChecker(g, piece);
    else
        paintGhostChecker(g, piece);
    return true;
}

// The label editor on a field player, in the checkers theme only, with its label filled in.
void editPlayerLabel(shapeClass& object) {
    if (!isCheckersTheme(PreferencesModule().prefPlayerTheme)) return;
    shapeEditors().editLabel(object, object.text, int(object.text.size()));
}

} // namespace

// --- Attacker ---------------------------------------------------------------------------

void Attackclass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    // The theme is read from the preferences on every paint, so the look follows the current
    // preference and is not kept on the object.
    const PlayerLook look = playerLook(PreferencesModule().prefPlayerTheme, road.print, ghost);
    if (paintChecker(g, *this, road, look, CheckerPiece::Body::Pentagon, kAttackerCheckerColor,
                     kAttackerLabelOffset))
        return;
    // The picture is kept in the object's image field; if it cannot be loaded, nothing is drawn.
    image = attackerPicture(look);
    if (!image) return;
    // Screen pictures are stretched into a fixed 10 x 24 box, whatever the object's width and
    // height.
    if (look == PlayerLook::ScreenPicture || look == PlayerLook::ScreenGhostPicture) {
        g.drawPicture(image.get(), left, top, 10, 24);
        return;
    }
    // Only the solid print picture keeps its own size at scale 4. The ghost print picture is
    // fitted into 10 x 24 times the scale.
    const bool ownSizeAt4 = look == PlayerLook::PrintPicture;
    const QSize size =
        printPictureSize(road, QSize(image->width(), image->height()), 10, 24, ownSizeAt4);
    g.drawPicture(image.get(), left, top, size.width(), size.height());
}

void Attackclass::Event_doubleClick() {
    editPlayerLabel(*this);
}

// --- Defender ---------------------------------------------------------------------------

void defendClass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    const PlayerLook look = playerLook(PreferencesModule().prefPlayerTheme, road.print, ghost);
    if (paintChecker(g, *this, road, look, CheckerPiece::Body::Disc, kDefenderCheckerColor,
                     kDiscLabelOffset))
        return;
    const PicturePtr picture = defenderPicture(look);
    if (!picture) return;
    if (look == PlayerLook::ScreenPicture || look == PlayerLook::ScreenGhostPicture) {
        // Unlike the attacker and the neutral player, the defender's screen picture is drawn at
        // its own size.
        g.drawPicture(picture.get(), left, top);
        return;
    }
    // As for the attacker: only the solid print picture keeps its own size at scale 4.
    const QSize size = printPictureSize(road, QSize(picture->width(), picture->height()), 10, 24,
                                        look == PlayerLook::PrintPicture);
    g.drawPicture(picture.get(), left, top, size.width(), size.height());
}

void defendClass::Event_doubleClick() {
    editPlayerLabel(*this);
}

// --- Neutral player ---------------------------------------------------------------------

void neutralClass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    const PlayerLook look = playerLook(PreferencesModule().prefPlayerTheme, road.print, ghost);
    // The neutral checker takes the object's own fill colour rather than a fixed theme colour.
    if (paintChecker(g, *this, road, look, CheckerPiece::Body::Disc, fillclr, kDiscLabelOffset))
        return;
    // The figure is made from fillclr on each paint and is not kept on the object.
    const PicturePtr figure = neutralFigure(look, fillclr);
    if (!figure) return;
    if (look == PlayerLook::ScreenPicture || look == PlayerLook::ScreenGhostPicture) {
        g.drawPicture(figure.get(), left, top, 10, 24);
        return;
    }
    // Passing true lets the ghost print figure keep its own size at scale 4 too, unlike the
    // attacker and the defender.
    const QSize size =
        printPictureSize(road, QSize(figure->width(), figure->height()), 10, 24, true);
    g.drawPicture(figure.get(), left, top, size.width(), size.height());
}

// All three field players share this theme check, so a double click does nothing in the men theme.
void neutralClass::Event_doubleClick() {
    editPlayerLabel(*this);
}

} // namespace dy

#pragma once
// The boxes of the field players under a player theme: men are 10 x 24, checkers a square
// of PreferencesModule().checkersize.
namespace dy {

class drawCanvasClass;

// Gives every attacker, defender and neutral player of the canvas the box of the theme at
// its top left corner; every other object and the players' other fields stay as they are.
// The records of groups with a resized player are fitted to their members again.
void resizePlayersForTheme(drawCanvasClass& canvas, bool checkers);

// The same under the theme chosen now (PreferencesModule().prefPlayerTheme): for players
// that enter the canvas from a document, an undo snapshot or a formation.
void fitPlayersToTheme(drawCanvasClass& canvas);

struct PlayerBox {
    int width, height;
};
// The box of a field player under the theme chosen now.
PlayerBox themePlayerBox();

} // namespace dy

/*
 * Maps a goalkeeper design, ball road and flag road to resource pictures; a design other than 2, 3
 * or 4 falls to the default pictures.
 */
#include "shapes/figures/EquipmentPictures.h"

#include "assets/Pictures.h"

namespace dy {

PicturePtr goalieScreenPicture(int design) {
    // Designs 2 and 4 give the ghost variants of the a and b goalkeepers, and 3 gives the solid b.
    switch (design) {
    case 2:
        return x_goalie1aghost();
    case 3:
        return x_goalie1b();
    case 4:
        return x_goalie1bghost();
    default:
        return x_goalie1a();
    }
}

PicturePtr goaliePrintPicture(int design) {
    switch (design) {
    case 2:
        return x_goalieghost1aprint();
    case 3:
        return x_goalie1bprint72();
    case 4:
        return x_goalie1bghostprint();
    default:
        return x_goalie1aprint72();
    }
}

// The masks use the same design numbers as goaliePrintPicture, so a print picture and its mask
// must be fetched with one design.
PicturePtr goaliePrintMask(int design) {
    switch (design) {
    case 2:
        return x_goalie1aprint72GhostMask();
    case 3:
        return x_goalie1bprint72Mask();
    case 4:
        return x_goalie1bprint72GhostMask();
    default:
        return x_goalie1aprint72Mask();
    }
}

PicturePtr ballPicture(BallRoad road, bool bunch, bool ghost) {
    switch (road) {
    case BallRoad::PrintAt4:
        if (bunch) return ghost ? x_ballbunchprintghost() : x_ballbunchprint();
        return ghost ? x_ballprint72ghost() : x_ballprint72();
    // At other print scales the bunch comes from the screen pictures, but a single ball still
    // comes from the print pictures.
    case BallRoad::PrintScaled:
        if (bunch) return ghost ? x_ballbunchghost() : x_ballbunch();
        return ghost ? x_ballprint72ghost() : x_ballprint72();
    case BallRoad::Screen:
    default:
        if (bunch) return ghost ? x_ballbunchghost() : x_ballbunch();
        return ghost ? x_GAMEBALLghost() : x_GAMEBALL();
    }
}

PicturePtr flagPicture(const PaintRoad& road) {
    // Any fieldScheme above 0 picks the white flag; off scale 4 the scheme is ignored.
    const bool white = road.fieldScheme > 0;
    if (!road.print) return white ? x_FlagWhite() : x_Flag();
    if (road.atScale4()) return white ? x_flagprint72white() : x_flagprint72();
    return x_flagprint();
}

} // namespace dy

#pragma once
// Which resource picture the goalkeeper, ball and flag show, by road and variant.
#include "platform/Picture.h"
#include "shapes/figures/FigureRules.h"

namespace dy {

// The goalkeeper's screen picture of a design (goalieDesign).
PicturePtr goalieScreenPicture(int design);
// The goalkeeper's print picture and print mask of a design.
PicturePtr goaliePrintPicture(int design);
PicturePtr goaliePrintMask(int design);

// The ball's picture: one ball or a bunch, solid or ghost, for a road.
PicturePtr ballPicture(BallRoad road, bool bunch, bool ghost);

// The flag's picture: white variants on the green and striped pitches; at print scales
// other than 4 the one print picture for every scheme.
PicturePtr flagPicture(const PaintRoad& road);

} // namespace dy

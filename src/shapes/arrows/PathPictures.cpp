// The footprint and shot-ball pictures of the program, from the picture catalogue.
#include "shapes/arrows/PathPaint.h"

namespace dy {

namespace {

// Not yet built: the catalogue's accessors. Until then no picture is found.
class CataloguePictures : public PathPictureSource {
public:
    PicturePtr footprint(std::int32_t) override { return nullptr; }
    PicturePtr shotBall(bool) override { return nullptr; }
    PicturePtr shotBallMask(bool) override { return nullptr; }
};

} // namespace

PathPictureSource& catalogueFootprintsAndBalls() {
    static CataloguePictures source;
    return source;
}

} // namespace dy

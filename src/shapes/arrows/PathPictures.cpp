// The footprint and shot-ball pictures of the program, from the picture catalogue.
#include "assets/Pictures.h"
#include "shapes/arrows/PathPaint.h"

namespace dy {

namespace {

// Answers each picture request straight from the catalogue accessors and holds no state of its
// own.
class CataloguePictures : public PathPictureSource {
public:
    PicturePtr footprint(std::int32_t step) override {
        using Accessor = PicturePtr (*)();
        static constexpr Accessor kSteps[] = {
            x_footprint10, x_footprint20, x_footprint30, x_footprint40, x_footprint50,
            x_footprint60, x_footprint70, x_footprint80, x_footprint90, x_footprint100};
        // Only multiples of ten from 10 to 100 have a picture: 35, 0 or 110 give nullptr, so
        // callers must check the result.
        if (step < 10 || step > 100 || step % 10 != 0) return nullptr;
        // Step 30 reads kSteps[2], the accessor for the thirty-step footprint.
        return kSteps[step / 10 - 1]();
    }
    PicturePtr shotBall(bool print) override {
        return print ? x_shotballprint() : x_shotballdraw();
    }
    PicturePtr shotBallMask(bool print) override {
        return print ? x_shotballprintmask() : x_shotballdrawmask();
    }
};

} // namespace

PathPictureSource& catalogueFootprintsAndBalls() {
    // Built on the first call; every caller then gets this same instance.
    static CataloguePictures source;
    return source;
}

} // namespace dy

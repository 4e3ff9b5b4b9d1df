// The nine pitch pictures, one per pitch type, rendered by the program's own pitch painting
// on the striped ground at canvas size.
#include "Groups.h"

#include "canvas/PitchMarkings.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace art {

namespace {

struct PitchPicture {
    const char* name;
    int type;   // pitch type code
    int scheme; // ground scheme
};

const PitchPicture kPitches[] = {
    {"fullfield", 0, 2},      {"halffield", 1, 2}, {"PenaltyBox", 2, 2},
    {"PenaltyBoxvert", 3, 2}, {"quadsUL", 4, 2},   {"quadsUR", 5, 2},
    {"quadsLL", 6, 2},        {"quadsLR", 7, 2},   {"Whitebg", 8, 0},
};

constexpr int kWidth = 612, kHeight = 791;

QImage render(const PitchPicture& p) {
    dy::Picture pic(kWidth, kHeight);
    if (p.type == 8) return pic.image(); // plain white, no frame
    dy::paintPitch(pic.graphics(), p.type, p.scheme, 1.0);
    return pic.image();
}

} // namespace

void addPitchArt(Rules& r) {
    for (const PitchPicture& p : kPitches)
        r.push_back({p.name, [&p] { return render(p); }, Output::Opaque});
}

} // namespace art

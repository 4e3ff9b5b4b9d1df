#include "canvas/KeyHints.h"

#include "canvas/PitchGround.h"

#include <utility>

namespace dy {

namespace {

// The catalogue's hint pictures. Until the picture catalogue is linked in, there are none.
PicturePtr cataloguePicture(KeyHint) {
    return nullptr;
}

std::function<PicturePtr(KeyHint)>& source() {
    static std::function<PicturePtr(KeyHint)> s = cataloguePicture;
    return s;
}

} // namespace

bool keyHintFor(int specialkeysstatus, int fieldscheme, KeyHint* hint) {
    const bool dark = fieldscheme == kSchemeWhite;
    if (specialkeysstatus == 1)
        *hint = dark ? KeyHint::ShiftDark : KeyHint::Shift;
    else if (specialkeysstatus == 2)
        *hint = dark ? KeyHint::ControlDark : KeyHint::Control;
    else
        return false;
    return true;
}

PicturePtr keyHintPicture(KeyHint hint) {
    return source() ? source()(hint) : nullptr;
}

ScopedKeyHintPictures::ScopedKeyHintPictures(std::function<PicturePtr(KeyHint)> s)
    : previous_(std::exchange(source(), std::move(s))) {}

ScopedKeyHintPictures::~ScopedKeyHintPictures() {
    source() = std::move(previous_);
}

} // namespace dy

/*
 * Maps a key status and pitch scheme to a hint, then fetches its picture through one replaceable
 * source that starts as the catalogue. ScopedKeyHintPictures swaps the source in and puts back the
 * previous one on destruction, so nested scopes must end in reverse order.
 */
#include "canvas/KeyHints.h"

#include "assets/Pictures.h"
#include "canvas/PitchGround.h"

#include <utility>

namespace dy {

namespace {

// The catalogue's hint pictures.
PicturePtr cataloguePicture(KeyHint hint) {
    switch (hint) {
    case KeyHint::Shift:
        return x_ShiftKeyPic();
    case KeyHint::ShiftDark:
        return x_ShiftKeyPicDark();
    case KeyHint::Control:
        return x_controlkeypic();
    case KeyHint::ControlDark:
        return x_controlkeypicdark();
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

std::function<PicturePtr(KeyHint)>& source() {
    static std::function<PicturePtr(KeyHint)> s = cataloguePicture;
    return s;
}

} // namespace

bool keyHintFor(int specialkeysstatus, int fieldscheme, KeyHint* hint) {
    // Only the white scheme takes the dark pictures.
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
    // An empty source, such as one a scope installed empty, gives null instead of throwing.
    return source() ? source()(hint) : nullptr;
}

ScopedKeyHintPictures::ScopedKeyHintPictures(std::function<PicturePtr(KeyHint)> s)
    : previous_(std::exchange(source(), std::move(s))) {}

ScopedKeyHintPictures::~ScopedKeyHintPictures() {
    source() = std::move(previous_);
}

} // namespace dy

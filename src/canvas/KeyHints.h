#pragma once
// The modifier-key hint the canvas shows while Shift (status 1) or Control (status 2) is
// held: a dark picture on the white pitch, a light one on the green and striped pitches.
#include "platform/Picture.h"

#include <functional>

namespace dy {

enum class KeyHint { Shift, ShiftDark, Control, ControlDark };

// Which hint a key status shows on a scheme; false for a status without hint.
bool keyHintFor(int specialkeysstatus, int fieldscheme, KeyHint* hint);

// The hint's picture, or null while it cannot be loaded (then no hint is painted).
PicturePtr keyHintPicture(KeyHint hint);

// Replaces where the hint pictures come from while it lives (tests).
class ScopedKeyHintPictures {
public:
    explicit ScopedKeyHintPictures(std::function<PicturePtr(KeyHint)> source);
    ~ScopedKeyHintPictures();
    ScopedKeyHintPictures(const ScopedKeyHintPictures&) = delete;
    ScopedKeyHintPictures& operator=(const ScopedKeyHintPictures&) = delete;

private:
    std::function<PicturePtr(KeyHint)> previous_;
};

} // namespace dy

#pragma once
// The picture accessors: x_<item name>() for every item of the catalogue
// (assets/PictureList.h). Each returns the program's cached picture, the same object on
// every call, or nil while its file cannot be loaded.
#include "platform/Picture.h"

namespace dy {

#define DY_PICTURE(name, ...) PicturePtr x_##name();
#define DY_MASKED(name, ...) PicturePtr x_##name();
#include "assets/PictureList.h"
#undef DY_PICTURE
#undef DY_MASKED

// State tests compare pictures by identity, and only when both exist: two missing
// pictures never count as the same state.
inline bool samePicture(const PicturePtr& a, const PicturePtr& b) {
    return a && a == b;
}

} // namespace dy

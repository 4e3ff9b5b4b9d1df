#pragma once
// The pictures the main window's layout gives its controls as backdrops, from the asset
// catalogue. Each returns the same picture object on every call, or null while its file
// cannot be had.
#include "platform/Picture.h"

namespace dy::panelPictures {

PicturePtr x_rectsm20();
PicturePtr x_rectbg32();
PicturePtr x_sliderpic();
PicturePtr x_AlignUpper();
PicturePtr x_AlignLower();
PicturePtr x_LockedButton();
PicturePtr x_UnlockButton();
PicturePtr x_ForwardBackward();
PicturePtr x_BoldButton();
PicturePtr x_ItalicButton();
PicturePtr x_UnderlineButton();
PicturePtr x_textalignnone();
PicturePtr x_markersheader();

} // namespace dy::panelPictures

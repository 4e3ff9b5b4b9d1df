#include "mainwindow/PanelPictures.h"

namespace dy::panelPictures {

// Until the asset catalogue is in, the controls are created without backdrops.
PicturePtr x_rectsm20() {
    return nullptr;
}
PicturePtr x_rectbg32() {
    return nullptr;
}
PicturePtr x_sliderpic() {
    return nullptr;
}
PicturePtr x_AlignUpper() {
    return nullptr;
}
PicturePtr x_AlignLower() {
    return nullptr;
}
PicturePtr x_LockedButton() {
    return nullptr;
}
PicturePtr x_UnlockButton() {
    return nullptr;
}
PicturePtr x_ForwardBackward() {
    return nullptr;
}
PicturePtr x_BoldButton() {
    return nullptr;
}
PicturePtr x_ItalicButton() {
    return nullptr;
}
PicturePtr x_UnderlineButton() {
    return nullptr;
}
PicturePtr x_textalignnone() {
    return nullptr;
}
PicturePtr x_markersheader() {
    return nullptr;
}

} // namespace dy::panelPictures

#include "mainwindow/PanelPictures.h"

#include "assets/Pictures.h"

namespace dy::panelPictures {

PicturePtr x_rectsm20() {
    return dy::x_rectsm20();
}
PicturePtr x_rectbg32() {
    return dy::x_rectbg32();
}
PicturePtr x_sliderpic() {
    return dy::x_sliderpic();
}
PicturePtr x_AlignUpper() {
    return dy::x_AlignUpper();
}
PicturePtr x_AlignLower() {
    return dy::x_AlignLower();
}
PicturePtr x_LockedButton() {
    return dy::x_LockedButton();
}
PicturePtr x_UnlockButton() {
    return dy::x_UnlockButton();
}
PicturePtr x_ForwardBackward() {
    return dy::x_ForwardBackward();
}
PicturePtr x_BoldButton() {
    return dy::x_BoldButton();
}
PicturePtr x_ItalicButton() {
    return dy::x_ItalicButton();
}
PicturePtr x_UnderlineButton() {
    return dy::x_UnderlineButton();
}
PicturePtr x_textalignnone() {
    return dy::x_textalignnone();
}
PicturePtr x_markersheader() {
    return dy::x_markersheader();
}

} // namespace dy::panelPictures

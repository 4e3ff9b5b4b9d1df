/*
 * Defines x_<name>() for each catalogue item; masked items share the plain body because
 * PictureStore::picture applies the mask itself.
 */
#include "assets/Pictures.h"

#include "assets/PictureStore.h"

namespace dy {

#define DY_PICTURE(name, ...)                                                                      \
    PicturePtr x_##name() {                                                                        \
        return programPictures().picture(PictureId::name);                                         \
    }
#define DY_MASKED(name, ...) DY_PICTURE(name)
#include "assets/PictureList.h"
#undef DY_PICTURE
#undef DY_MASKED

} // namespace dy

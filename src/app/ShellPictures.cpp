/*
 * Opens a named picture in the Resources folder, its file name matched ignoring case, and can draw
 * a second picture into its mask; a mask file that cannot be opened is passed over.
 */
#include "app/ShellPictures.h"

#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace dy {

QImage shellPicture(const QString& fileName, const QString& maskFileName) {
    const QString folder = resourcesFolder();
    PicturePtr pic = Picture::open(childIgnoringCase(folder, fileName));
    if (!pic) return {};
    if (!maskFileName.isEmpty()) {
        // The mask picture is drawn into the picture's mask at 0, 0.
        if (PicturePtr mask = Picture::open(childIgnoringCase(folder, maskFileName)))
            pic->mask().graphics().drawImage(mask->image(),
                                             QRect(0, 0, mask->width(), mask->height()));
    }
    // Only a picture that reports a mask is composed with it; otherwise the image comes back as
    // read.
    return pic->hasMask() ? pic->composed() : pic->image();
}

} // namespace dy

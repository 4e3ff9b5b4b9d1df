/*
 * Picks or builds the attacker, defender and neutral player pictures for a look. Most looks return
 * a resource picture as it stands. The attacker's print ghost and every neutral figure are built
 * on a copy instead: colour is drawn in first and the mask is replaced last. Neutral figures are
 * memoised per thread under a key of look and colour, along with the source pictures they are made
 * from.
 */
#include "shapes/figures/FieldPlayerPictures.h"

#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "platform/PictureMemo.h"
#include "shapes/figures/BibShading.h"

#include <vector>

namespace dy {

namespace {

// A new picture holding source drawn at (0, 0) through its own mask.
PicturePtr copyOf(const PicturePtr& source) {
    // The copy is a new picture, so later edits change it and not the source.
    auto copy = Picture::create(source->width(), source->height());
    copy->graphics().drawPicture(source.get(), 0, 0);
    return copy;
}

// Replaces what the picture's mask shows by the mask picture, laid on white.
void maskWith(Picture& picture, const PicturePtr& mask) {
    Graphics& m = picture.mask().graphics();
    // White goes down first, so any part the mask picture leaves uncovered becomes white instead
    // of keeping the old mask's pixels.
    m.setForeColor(Color(0xFFFFFF));
    m.fillRect(0, 0, picture.width(), picture.height());
    m.drawPicture(mask.get(), 0, 0);
}

} // namespace

PicturePtr attackerPicture(PlayerLook look) {
    switch (look) {
    case PlayerLook::ScreenPicture:
        return x_attacker();
    case PlayerLook::ScreenGhostPicture:
        return x_attackerghost();
    case PlayerLook::PrintPicture:
        return x_attackerPrint96();
    case PlayerLook::PrintGhostPicture: {
        const PicturePtr print = x_attackerPrint96();
        const PicturePtr ghostMask = x_attackerPrint96GhostMask();
        // Both pictures are needed; if either is missing there is no picture at all, not an
        // unmasked one.
        if (!print || !ghostMask) return nullptr;
        // The print picture is copied so that only the copy takes the ghost mask.
        PicturePtr work = copyOf(print);
        maskWith(*work, ghostMask);
        return work;
    }
    default:
        return nullptr;
    }
}

PicturePtr defenderPicture(PlayerLook look) {
    switch (look) {
    case PlayerLook::ScreenPicture:
        return x_Starplayer1();
    case PlayerLook::ScreenGhostPicture:
        return x_Starplayerghost();
    case PlayerLook::PrintPicture:
        return x_Starplayerprint();
    case PlayerLook::PrintGhostPicture:
        return x_Starplayerlarge();
    default:
        return nullptr;
    }
}

namespace {

PicturePtr makeNeutralFigure(PlayerLook look, Color fill) {
    // Ghost covers both the screen and the print ghost looks.
    const bool ghost =
        look == PlayerLook::ScreenGhostPicture || look == PlayerLook::PrintGhostPicture;
    if (look == PlayerLook::ScreenPicture || look == PlayerLook::ScreenGhostPicture) {
        const PicturePtr source = ghost ? x_neutralghost() : x_Neutralplayer();
        const PicturePtr mask = ghost ? x_StarplayerGhostMask() : x_Starplayer1Mask();
        if (!source || !mask) return nullptr;
        PicturePtr figure = copyOf(source);
        figure->graphics().setForeColor(fill);
        // The bib area is painted flat in the fill before masking, so the new mask applies to it
        // as to the rest of the figure.
        figure->graphics().fillRect(kScreenBibLeft, kScreenBibTop, kScreenBibWidth,
                                    kScreenBibHeight);
        maskWith(*figure, mask);
        return figure;
    }
    // Any look other than the four gives no figure.
    if (look != PlayerLook::PrintPicture && look != PlayerLook::PrintGhostPicture) return nullptr;
    const PicturePtr source = x_Neutralplayerprint72();
    const PicturePtr mask =
        ghost ? x_Neutralplayerprint72GhostMask() : x_Neutralplayerprint72Mask();
    const PicturePtr map = x_Bibmap();
    const PicturePtr bibMask = x_BibMask();
    if (!source || !mask || !map || !bibMask) return nullptr;
    PicturePtr figure = copyOf(source);
    // The order matters: the shaded bib is cut by its own mask, then drawn onto the figure at the
    // print offset, and only then is the figure's mask replaced.
    PicturePtr bib = shadedBib(map.get(), fill);
    maskWith(*bib, bibMask);
    figure->graphics().drawPicture(bib.get(), kPrintBibLeft, kPrintBibTop);
    maskWith(*figure, mask);
    return figure;
}

} // namespace

PicturePtr neutralFigure(PlayerLook look, Color fill) {
    // Remembered by look, colour and the pictures it is made from (a theme may swap them).
    const bool screen = look == PlayerLook::ScreenPicture || look == PlayerLook::ScreenGhostPicture;
    // Every picture the road can use is listed, ghost or not, so the memo is given all of them
    // whichever one this look needs.
    const std::vector<PicturePtr> sources =
        screen
            ? std::vector<PicturePtr>{x_neutralghost(), x_Neutralplayer(), x_StarplayerGhostMask(),
                                      x_Starplayer1Mask()}
            : std::vector<PicturePtr>{x_Neutralplayerprint72(), x_Neutralplayerprint72GhostMask(),
                                      x_Neutralplayerprint72Mask(), x_Bibmap(), x_BibMask()};
    // Each thread has its own memo, so figures are never shared between threads.
    thread_local PictureMemo figures;
    // The key is the look's integer value and the colour's rgb value as decimal text, separated by
    // a space; the builder lambda captures look and fill by reference.
    return figures.get(QStringLiteral("%1 %2").arg(int(look)).arg(fill.rgb), sources,
                       [&] { return makeNeutralFigure(look, fill); });
}

} // namespace dy

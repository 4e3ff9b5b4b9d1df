#include "shapes/figures/MarkerBadge.h"

#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/PictureMemo.h"

namespace dy {

namespace {

constexpr int kBadgeMemoSize = 2048; // 16 x 16 pictures: about 6 MB at most

PicturePtr makeBadge(const PicturePtr& disc, Color fill, Color number, const QString& text) {
    auto p = Picture::create(16, 16);
    {
        Graphics& pg = p->graphics();
        const Graphics::PaintPass pass(pg); // one painter for the fill and the number
        pg.setForeColor(fill);
        pg.fillRect(0, 0, 16, 16);
        pg.setForeColor(number);
        pg.setTextFont(QStringLiteral("Arial"));
        pg.setTextSize(10);
        pg.setBold(true);
        // Measured in the font it is drawn in; two-character numbers sit one pixel further
        // right.
        const int w = pg.stringWidth(text);
        const double nudge = text.size() == 2 ? 2 : 1;
        pg.drawString(text, toInt32(8 - w / 2.0 + nudge), 11);
    }
    p->setMask(disc);
    return p;
}

} // namespace

PicturePtr markerBadge(Color fill, Color number, const QString& text) {
    const PicturePtr disc = x_markermask();
    if (!disc) return nullptr;
    // Badges are remembered by their look; a long label (it shows only in part) is not.
    if (text.size() > 32) return makeBadge(disc, fill, number, text);
    // Room for the badges of several big lists in two colours each: a recoloured list makes
    // its badges once and repaints after it (or a recolour back) find them.
    thread_local PictureMemo badges(kBadgeMemoSize);
    const QString look = QString::number(fill.rgb) + QLatin1Char(' ') +
                         QString::number(number.rgb) + QLatin1Char(' ') + text;
    return badges.get(look, {disc}, [&] { return makeBadge(disc, fill, number, text); });
}

} // namespace dy

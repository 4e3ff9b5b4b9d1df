#include "shapes/figures/MarkerBadge.h"

#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace dy {

PicturePtr markerBadge(Color fill, Color number, const QString& text) {
    const PicturePtr disc = x_markermask();
    if (!disc) return nullptr;
    auto p = Picture::create(16, 16);
    Graphics& pg = p->graphics();
    pg.setForeColor(fill);
    pg.fillRect(0, 0, 16, 16);
    pg.setForeColor(number);
    pg.setTextFont(QStringLiteral("Arial"));
    pg.setTextSize(10);
    pg.setBold(true);
    // Measured in the font it is drawn in; two-character numbers sit one pixel further right.
    const int w = pg.stringWidth(text);
    const double nudge = text.size() == 2 ? 2 : 1;
    pg.drawString(text, toInt32(8 - w / 2.0 + nudge), 11);
    p->setMask(disc);
    return p;
}

} // namespace dy

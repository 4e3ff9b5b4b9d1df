// Goalkeeper, ball, cone, flag and marker figures.
#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "shapes/Figures.h"
#include "shapes/ShapeEditors.h"
#include "shapes/figures/EquipmentPictures.h"
#include "shapes/figures/FigurePaint.h"
#include "shapes/figures/MarkerBadge.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace dy {

namespace {
const Color kWhite(0xFFFFFF);
const Color kBlack(0x000000);
} // namespace

// --- Goalkeeper -------------------------------------------------------------------------

void Goalieclass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    const int design = goalieDesign(picref);
    if (!road.print) {
        g.drawPicture(goalieScreenPicture(design).get(), left, top, 23, 30);
        return;
    }
    const PicturePtr print = goaliePrintPicture(design);
    const PicturePtr mask = goaliePrintMask(design);
    if (!print || !mask) return;
    // A masked copy: the print mask alone decides what shows.
    Picture copy(print->width(), print->height());
    copy.graphics().drawPicture(print.get(), 0, 0);
    Graphics& m = copy.mask().graphics();
    m.setForeColor(kWhite);
    m.fillRect(0, 0, copy.width(), copy.height());
    m.drawPicture(mask.get(), 0, 0);
    const QSize size = printPictureSize(road, QSize(copy.width(), copy.height()), 23, 30,
                                        !goalieDesignIsGhost(design));
    g.drawPicture(&copy, left, top, size.width(), size.height());
}

// --- Ball -------------------------------------------------------------------------------

void ballclass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    const BallRoad ballroad = ballRoad(road);
    const bool bunch = isBallBunch(picref);
    image = ballPicture(ballroad, bunch, ghost);
    if (!image) return;
    if (ballroad != BallRoad::PrintScaled) {
        g.drawPicture(image.get(), left, top);
        return;
    }
    // A single ball prints 10 x scale square; a bunch its screen picture times the scale.
    const double w = bunch ? image->width() : 10, h = bunch ? image->height() : 10;
    g.drawPicture(image.get(), left, top, road.scaledX(w), road.scaledY(h));
}

void ballclass::Event_doubleClick() {}

// --- Cone -------------------------------------------------------------------------------

namespace {

// A cone's picture of the part of its box on the surface, kept until the box, the colour,
// the road or that part change. On the screen road it is the fill colour with the scaled
// mask as alpha, premultiplied, as a masked picture composes.
struct ConePicture : PaintCache {
    QRect box, part;
    Color fill;
    bool print = false;
    double multX = 0, multY = 0;
    PicturePtr maskSource;
    QImage screen;
    std::unique_ptr<Picture> picture;
};

// Turns a mask (RGB32) into the fill colour through it, premultiplied, as a masked picture
// composes: the mask's grey (qGray) hides, white wholly. In place: a cone keeps no second
// picture of its size.
QImage maskedFill(QImage mask, Color fill) {
    const std::uint32_t rb = fill.rgb & 0xFF00FFu, g = (fill.rgb >> 8) & 0xFFu;
    const int w = mask.width(), h = mask.height();
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t m = row[x];
            const std::uint32_t grey =
                (((m >> 16) & 0xFFu) * 11 + ((m >> 8) & 0xFFu) * 16 + (m & 0xFFu) * 5) >> 5;
            const std::uint32_t a = 255 - grey;
            // qPremultiply of (a, fill)
            std::uint32_t t = rb * a;
            t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
            std::uint32_t u = g * a;
            u = (u + ((u >> 8) & 0xFFu) + 0x80u) & 0xFF00u;
            row[x] = u | t | (a << 24);
        }
    }
    mask.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied); // the same bytes
    return mask;
}

} // namespace

void Coneclass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    // The print form covers only its outer disc; the screen form its whole box.
    const int drawnW = road.print ? std::min(width, road.scaledX(8)) : width;
    const int drawnH = road.print ? std::min(height, road.scaledY(8)) : height;
    // Only the part of the box that reaches the surface is made into a picture; everything
    // is drawn shifted by that part's offset in the box.
    const QRect part =
        QRect(left, top, drawnW, drawnH).intersected(QRect(0, 0, g.width(), g.height()));
    if (part.isEmpty()) return;
    const PicturePtr shape = road.print ? nullptr : x_conemask();
    if (!road.print && !shape) return;
    const QRect box(left, top, width, height);
    auto draw = [&](const ConePicture& c) {
        if (c.picture)
            g.drawPicture(c.picture.get(), part.left(), part.top());
        else
            g.drawImage(c.screen, part);
    };
    if (auto* cached = dynamic_cast<ConePicture*>(paintCache.get());
        cached && cached->box == box && cached->part == part && cached->fill == fillclr &&
        cached->print == road.print && cached->multX == road.multX && cached->multY == road.multY &&
        cached->maskSource == shape) {
        draw(*cached);
        return;
    }
    const int dx = left - part.left(), dy = top - part.top();
    const int pw = part.width(), ph = part.height();
    auto cache = std::make_shared<ConePicture>();
    if (!road.print) {
        // The cone's outline is the mask's, fitted to the box.
        QImage scaled;
        {
            Picture mask(pw, ph);
            mask.graphics().drawPicture(shape.get(), dx, dy, width, height);
            mask.graphics().flush();
            scaled = mask.image();
        } // the picture and its graphics are gone: the pixels are the image's alone
        cache->screen = maskedFill(std::move(scaled), fillclr);
    } else {
        auto p = std::make_unique<Picture>(pw, ph);
        Graphics& pg = p->graphics();
        const int outerW = road.scaledX(8), outerH = road.scaledY(8);
        const int holeX = road.scaledX(2), holeY = road.scaledY(2);
        const int holeW = road.scaledX(4), holeH = road.scaledY(4);
        pg.setForeColor(fillclr);
        pg.fillOval(dx, dy, outerW, outerH);
        pg.setForeColor(kWhite);
        pg.fillOval(dx + holeX, dy + holeY, holeW, holeH);
        Graphics& m = p->mask().graphics();
        m.setForeColor(kWhite);
        m.fillRect(0, 0, pw, ph);
        m.setForeColor(kBlack);
        m.fillOval(dx, dy, outerW, outerH);
        m.setForeColor(kWhite);
        m.fillOval(dx + holeX, dy + holeY, holeW, holeH);
        cache->picture = std::move(p);
    }
    cache->box = box;
    cache->part = part;
    cache->fill = fillclr;
    cache->print = road.print;
    cache->multX = road.multX;
    cache->multY = road.multY;
    cache->maskSource = shape;
    draw(*cache);
    paintCache = std::move(cache);
}

// --- Flag -------------------------------------------------------------------------------

void Flagclass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    const PicturePtr picture = flagPicture(road);
    if (!road.print)
        g.drawPicture(picture.get(), left, top, 10, 16);
    else
        g.drawPicture(picture.get(), left, top, road.scaledX(10), road.scaledY(16));
}

// --- Marker -----------------------------------------------------------------------------

void Markerclass::Event_paint(Graphics& g) {
    if (emptyBox(*this)) return;
    const PaintRoad road = paintRoadFor(*this);
    if (road.print) {
        g.setForeColor(fillclr);
        g.fillOval(left, top, road.scaledX(16), road.scaledY(16));
        g.setForeColor(borderclr);
        g.setTextFont(QStringLiteral("Arial"));
        g.setTextSize(10 * road.multX);
        g.setBold(true);
        const int w = g.stringWidth(text);
        g.drawString(text, toInt32(left + 8 * road.multX - w / 2.0),
                     toInt32(top + 11 * road.multX));
        return;
    }
    if (const PicturePtr badge = markerBadge(fillclr, borderclr, text))
        g.drawPicture(badge.get(), left, top);
}

void Markerclass::Event_doubleClick() {
    shapeEditors().editLabel(*this, text, int(text.size()));
}

} // namespace dy

// Goalkeeper, ball, cone, flag and marker figures.
#include "assets/Pictures.h"
#include "platform/Graphics.h"
#include "shapes/Figures.h"
#include "shapes/ShapeEditors.h"
#include "shapes/figures/ConeImage.h"
#include "shapes/figures/EquipmentPictures.h"
#include "shapes/figures/FigurePaint.h"
#include "shapes/figures/MarkerBadge.h"

#include <QImage>
#include <algorithm>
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
// mask as alpha (ConeImage.h), shared with cones of the same look.
struct ConePicture : PaintCache {
    QRect box, part;
    Color fill;
    bool print = false;
    double multX = 0, multY = 0;
    PicturePtr maskSource;
    QImage screen;
    std::unique_ptr<Picture> picture;
};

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
        cache->screen =
            coneScreenImage(shape, box.size(), part.translated(-box.topLeft()), fillclr);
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

namespace {

// The badge a marker shows, kept until its colours, its label or the disc picture change.
struct MarkerBadgeCache : PaintCache {
    Color fill, number;
    QString text;
    PicturePtr disc;
    PicturePtr badge;
};

} // namespace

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
    const PicturePtr disc = x_markermask();
    auto* cached = dynamic_cast<MarkerBadgeCache*>(paintCache.get());
    if (!cached || cached->fill != fillclr || cached->number != borderclr || cached->text != text ||
        cached->disc != disc) {
        auto fresh = std::make_shared<MarkerBadgeCache>();
        fresh->badge = markerBadge(fillclr, borderclr, text);
        if (!fresh->badge) return;
        fresh->fill = fillclr;
        fresh->number = borderclr;
        fresh->text = text;
        fresh->disc = disc;
        cached = fresh.get();
        paintCache = std::move(fresh);
    }
    g.drawPicture(cached->badge.get(), left, top);
}

void Markerclass::Event_doubleClick() {
    shapeEditors().editLabel(*this, text, int(text.size()));
}

} // namespace dy

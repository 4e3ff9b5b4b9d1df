/*
 * Draws a slider into a cached picture and turns thumb drags into values. One mapping ties them
 * together: the thumb's left edge is value / scale × (width − thumb width), where scale is
 * maximum, or 100 when maximum is not positive. Event_Open makes the picture and paints it.
 * paintWith redraws track and thumb into that picture and copies it onto the control, while
 * Event_Paint only copies it.
 */
#include "controls/SliderCanvasClass.h"

#include "controls/ControlPictures.h"
#include "platform/Numbers.h"

namespace dy {

namespace {
// The drawn stand-in thumb, used while the SliderThumb picture cannot be had.
constexpr int kFallbackThumbWidth = 11;
} // namespace

SliderCanvasClass::SliderCanvasClass(QWidget* parent)
    : ControlSurface(parent), track_(&controlPictures::sliderbg),
      thumb_(&controlPictures::SliderThumb) {}

void SliderCanvasClass::setPictureSources(PictureSource track, PictureSource thumb) {
    track_ = std::move(track);
    thumb_ = std::move(thumb);
}

int SliderCanvasClass::thumbWidth() const {
    PicturePtr t = thumb_ ? thumb_() : nullptr;
    return t ? t->width() : kFallbackThumbWidth;
}

// Example: width 111, thumb 11, scale 100, value 50 gives 50 / 100 × 100 = 50.
int SliderCanvasClass::thumbLeft(int v) const {
    const int T = thumbWidth();
    return toInt32(double(v) / scale() * (width() - T));
}

// Only x counts, and both ends are included: with the numbers above, the thumb covers x from 50 to
// its right edge at 61.
bool SliderCanvasClass::iswithinthumb(int x, int) const {
    const int T = thumbWidth();
    const int R = toInt32(T + double(value) / scale() * (width() - T));
    return R - T <= x && x <= R;
}

// This is the clamped inverse of the mapping: R ≤ T gives 0 and R ≥ width gives scale; otherwise,
// with T 11, width 111 and scale 100, R = 71 gives 60 / 100 × 100 = 60.
int SliderCanvasClass::valueForRightEdge(int R) const {
    const int T = thumbWidth(), W = width();
    if (R <= T) return 0;
    if (R >= W) return scale();
    return toInt32(double(R - T) / (W - T) * scale());
}

void SliderCanvasClass::Event_Open() {
    // At least 1 by 1, so a control that has no size yet still gets a picture.
    mpic = Picture::create(qMax(1, width()), qMax(1, height()));
    candraw();
}

void SliderCanvasClass::Event_Paint(Graphics& g) {
    if (mpic) g.drawPicture(mpic.get(), 0, 0);
}

void SliderCanvasClass::paintWith(int v) {
    if (!mpic) return;
    Graphics& g = mpic->graphics();
    const int gw = g.width(), gh = g.height();

    if (PicturePtr bg = track_ ? track_() : nullptr) {
        g.drawPicture(bg.get(), 0, 0, gw, gh);
    } else {
        // A plain track: a light groove on the panel grey.
        g.setForeColor(Color(0xA3A3A3u));
        g.fillRect(0, 0, gw, gh);
        g.setForeColor(Color(0x7F7F7Fu));
        g.fillRect(2, gh / 2 - 2, gw - 4, 4);
        g.setForeColor(Color(0xE6E6E6u));
        g.fillRect(3, gh / 2 - 1, gw - 6, 2);
    }

    const int T = thumbWidth();
    auto thumb = Picture::create(T, gh);
    if (PicturePtr src = thumb_ ? thumb_() : nullptr) {
        thumb->graphics().drawPicture(src.get(), 0, 0, T, gh);
    } else {
        Graphics& tg = thumb->graphics();
        tg.setForeColor(Color(0x4A4A4Au));
        tg.fillRect(0, 0, T, gh);
        tg.setForeColor(Color(0xD8D8D8u));
        tg.fillRect(1, 1, T - 2, gh - 2);
        tg.setForeColor(Color(0x7F7F7Fu));
        tg.drawLine(T / 2, 4, T / 2, gh - 5);
    }
    // The mask is filled solid, then the four corner pixels are set white and the pixel on each
    // side of every corner is set soft, which sets the corners apart from the thumb's body.
    auto mask = Picture::create(T, gh);
    Graphics& mg = mask->graphics();
    mg.setForeColor(Color(0u));
    mg.fillRect(0, 0, T, gh);
    const int w = T, h = gh;
    const Color white(0xFFFFFFu), soft(0xDDDDDDu);
    mask->setPixel(0, 0, white);
    mask->setPixel(w - 1, 0, white);
    mask->setPixel(w - 1, h - 1, white);
    mask->setPixel(0, h - 1, white);
    mask->setPixel(0, 1, soft);
    mask->setPixel(1, 0, soft);
    mask->setPixel(w - 2, 0, soft);
    mask->setPixel(w - 1, 1, soft);
    mask->setPixel(w - 2, h - 1, soft);
    mask->setPixel(w - 1, h - 2, soft);
    mask->setPixel(0, h - 2, soft);
    mask->setPixel(1, h - 1, soft);
    thumb->setMask(mask);

    g.drawPicture(thumb.get(), toInt32(double(v) / scale() * (width() - T)), 0);
    graphics().drawPicture(mpic.get(), 0, 0);
}

void SliderCanvasClass::candraw() {
    paintWith(value);
}
void SliderCanvasClass::candrawchange() {
    paintWith(changevalue);
}
void SliderCanvasClass::triggerthevaluechange() {
    raiseEvent(QStringLiteral("valuechanged"));
}

bool SliderCanvasClass::Event_MouseDown(int x, int y) {
    if (!iswithinthumb(x, y)) return false;
    startx = x;
    // Each later drag step is measured from this value and startx, not from the previous step.
    startdragvalue = value;
    ++drags;
    return true;
}

void SliderCanvasClass::Event_MouseDrag(int x, int) {
    if (x == startx) {
        // Back at the press point: the value the drag started from.
        if (value != startdragvalue) {
            value = startdragvalue;
            candraw();
            triggerthevaluechange();
        }
        return;
    }
    const int T = thumbWidth();
    // Every step past this point raises the event, even when clamping leaves value where it was.
    const int R = toInt32(T + double(startdragvalue) / scale() * (width() - T)) + (x - startx);
    value = valueForRightEdge(R);
    candraw();
    triggerthevaluechange();
}

void SliderCanvasClass::Event_MouseUp(int, int) {}

} // namespace dy

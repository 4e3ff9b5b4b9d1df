/*
 * Paints the palette control into bufferpic, an off-screen picture made when the control opens.
 * Each candraw copies that picture onto the control's graphics, and Event_Paint only redraws it.
 * candraw builds its layers in order: window background, rounded panel and border, caption, then
 * each button's state picture and corner tick. Clearbuttons resets button states, repaints, then
 * tells the main window services to clear their drawing state.
 */
#include "controls/ControlCanvas.h"

#include "platform/Failures.h"

#include "controls/MainWindowServices.h"
#include "platform/Numbers.h"

#include <QPainter>

namespace dy {

// Each state from 0 to 9 selects its own picture. Other states give null, so the button's picture
// is not drawn, though its corner tick still is.
PicturePtr CustomControlClass::pictureForState() const {
    switch (state) {
    case 0:
        return upimage;
    case 1:
        return downimage;
    case 2:
        return toggleimage;
    case 3:
        return up2image;
    case 4:
        return down2image;
    case 5:
        return toggle2image;
    case 6:
        return up3image;
    case 7:
        return down3image;
    case 8:
        return toggle3image;
    case 9:
        return choiceimage;
    default:
        return nullptr;
    }
}

ControlCanvas::ControlCanvas(QWidget* parent) : ControlSurface(parent) {
    setEraseBackground(false);
}

void ControlCanvas::Event_Open() {
    // At least 1 by 1, so a control with zero size still gets a buffer. It must exist before
    // candraw, which fails on a null buffer.
    bufferpic = Picture::create(qMax(1, width()), qMax(1, height()));
    candraw();
    raiseEvent(QStringLiteral("Open"));
}

void ControlCanvas::Event_Paint(Graphics& g) {
    // Before Open there is no buffer and nothing is drawn.
    if (bufferpic) g.drawPicture(bufferpic.get(), 0, 0);
}

void ControlCanvas::candraw() {
    // The buffer is made by Open: before it, a Nil Object failure.
    Graphics& g = checkNotNil(bufferpic)->graphics();
    // The size comes from the buffer, which keeps the size the control had when it opened.
    const int W = g.width(), H = g.height();
    g.setForeColor(windowbackcolor);
    g.fillRect(0, 0, W, H);

    // The rounded panel: the corner ovals are cornerradius wide and high.
    const double r = cornerradius / 2.0;
    g.withPainter([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(fillcolor.toQColor());
        p.drawRoundedRect(QRectF(0, 0, W, H), r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(bordercolor.toQColor(), 1));
        // The half-pixel offset puts the 1-pixel pen on pixel centres, keeping the border inside
        // the panel.
        p.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), r, r);
    });

    g.setTextFont(QStringLiteral("system"));
    g.setTextSize(textsize);
    g.setBold(false);
    g.setItalic(false);
    g.setUnderline(false);
    g.setForeColor(textcolor);
    const int sw = g.stringWidth(label);
    // Example: textsize 12 puts the baseline at 18.
    const int baseline = toInt32(textsize * 1.5);
    int x = 0;
    bool show = true;
    // Example: W 200 and sw 50 give x 10 for 1, 75 for 2 and 140 for 3. Any other alignment hides
    // the caption.
    switch (labelalignment) {
    case 1:
        x = 10;
        break;
    case 2:
        x = toInt32(W / 2.0 - sw / 2.0);
        break;
    case 3:
        x = W - sw - 10;
        break;
    default:
        show = false;
    }
    if (show) g.drawString(label, x, baseline);

    const Color tick(84, 84, 84);
    // Buttons are drawn in index order, so later ones cover earlier ones; null entries are
    // skipped.
    for (int i = 0; i <= lastIndex(); ++i) {
        const CustomControlClass* b = customcontrols[size_t(i)].get();
        if (!b) continue;
        if (PicturePtr pic = b->pictureForState()) g.drawPicture(pic.get(), b->left, b->top);
        // Six pixels form a small triangle 4 to 6 pixels in from the button's right and bottom
        // edges. With left 10 and width 20, R is 30 and x runs 24 to 26.
        if (b->hascornertick) {
            const int R = b->left + b->width, B = b->top + b->height;
            g.setPixel(R - 4, B - 4, tick);
            g.setPixel(R - 5, B - 4, tick);
            g.setPixel(R - 4, B - 5, tick);
            g.setPixel(R - 6, B - 4, tick);
            g.setPixel(R - 4, B - 6, tick);
            g.setPixel(R - 5, B - 5, tick);
        }
    }

    // Copying to the control's own graphics makes the new picture show at once.
    graphics().drawPicture(bufferpic.get(), 0, 0);
}

void ControlCanvas::Clearbuttons() {
    for (auto& b : customcontrols) {
        if (!b) continue;
        // 1 and 2 become 0, 4 and 5 become 3, 7 and 8 become 6. The up states, 9 and 10 are kept.
        switch (b->state) {
        case 1:
        case 2:
            b->state = 0;
            break;
        case 4:
        case 5:
            b->state = 3;
            break;
        case 7:
        case 8:
            b->state = 6;
            break;
        default:
            break;
        }
    }
    if (!customcontrols.empty()) candraw();
    // The services are told in this order after the palette has been repainted.
    mainWindowServices().dropPendingPolygon();
    mainWindowServices().Clearbuttonsnfields();
    mainWindowServices().redrawCanvas();
    mainWindowServices().setTryingToDraw(false);
}

} // namespace dy

// The side panels: alignment, distribution and stacking strips, lock buttons, text-style
// toggles, the text-alignment strip, the opacity slider and the colour wells.
#include "Buttons.h"
#include "Groups.h"

#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

using Icon = void (*)(QPainter&, const QRectF& cell, const QColor& ink);

// The fill of the boxes that stand for the selected objects.
const QColor kBlue(0x1f, 0x5f, 0xd6);
// Only used darkened, as the outline of the grey boxes in the stacking icons.
const QColor kGrey(0x9a, 0x9a, 0x9a);

// The middle of a cell on the pixel grid, so one-pixel lines stay crisp.
QPointF mid(const QRectF& r) {
    // Rounds the centre down and adds a half, so a one-pixel pen covers exactly one pixel row or
    // column. Example: a cell from 0 to 30.75 has its centre at 15.375, which becomes 15.5.
    return QPointF(std::floor(r.center().x()) + 0.5, std::floor(r.center().y()) + 0.5);
}

// Boxes standing for the selected objects.
void box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& ink) {
    // With the half-pixel centre from mid and whole-number offsets, the box edges fall on pixel
    // centres and the one-pixel outline stays sharp.
    p.setPen(QPen(ink, 1));
    p.setBrush(fill);
    p.drawRect(r);
}

void guide(QPainter& p, QPointF a, QPointF b) {
    // The flat cap makes the guide stop exactly at a and b, with no cap reaching past them.
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// Alignment icons in a cell; c is its centre.
void alignLeft(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    box(p, QRectF(c.x() - 8, c.y() - 7, 15, 5), kBlue, ink);
    box(p, QRectF(c.x() - 8, c.y() + 1, 9, 5), kBlue, ink);
    // The guide is drawn one pixel left of the boxes' shared left edge at c.x()−8, so it does not
    // cover their outlines.
    guide(p, {c.x() - 9, c.y() - 9}, {c.x() - 9, c.y() + 8});
}
void alignRight(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    box(p, QRectF(c.x() - 7, c.y() - 7, 15, 5), kBlue, ink);
    box(p, QRectF(c.x() - 1, c.y() + 1, 9, 5), kBlue, ink);
    guide(p, {c.x() + 9, c.y() - 9}, {c.x() + 9, c.y() + 8});
}
void alignCenterVert(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    box(p, QRectF(c.x() - 7.5, c.y() - 7, 15, 5), kBlue, ink);
    box(p, QRectF(c.x() - 4.5, c.y() + 1, 9, 5), kBlue, ink);
    guide(p, {c.x(), c.y() - 9}, {c.x(), c.y() + 8});
}
void evenlyHorizontal(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    for (int i = -1; i <= 1; ++i)
        box(p, QRectF(c.x() + i * 7 - 2.5, c.y() - 6, 5, 12), kBlue, ink);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(c.x() - 11, c.y() + 8), QPointF(c.x() + 11, c.y() + 8));
}
void alignTop(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    box(p, QRectF(c.x() - 8, c.y() - 6, 6, 14), kBlue, ink);
    box(p, QRectF(c.x() + 1, c.y() - 6, 6, 8), kBlue, ink);
    guide(p, {c.x() - 11, c.y() - 8}, {c.x() + 10, c.y() - 8});
}
void alignCenterHorizontal(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    box(p, QRectF(c.x() - 8, c.y() - 7, 6, 14), kBlue, ink);
    box(p, QRectF(c.x() + 1, c.y() - 4, 6, 8), kBlue, ink);
    guide(p, {c.x() - 11, c.y()}, {c.x() + 10, c.y()});
}
void alignBottom(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    box(p, QRectF(c.x() - 8, c.y() - 7, 6, 14), kBlue, ink);
    box(p, QRectF(c.x() + 1, c.y() - 1, 6, 8), kBlue, ink);
    guide(p, {c.x() - 11, c.y() + 8}, {c.x() + 10, c.y() + 8});
}
void evenlyVertical(QPainter& p, const QRectF& r, const QColor& ink) {
    const QPointF c = mid(r);
    for (int i = -1; i <= 1; ++i)
        box(p, QRectF(c.x() - 6, c.y() + i * 6.5 - 2, 12, 4), kBlue, ink);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(c.x() + 9, c.y() - 9), QPointF(c.x() + 9, c.y() + 9));
}

// Stacking icons: the selected object (blue) among two others (grey), with an arrow.
void stack(QPainter& p, const QRectF& r, const QColor& ink, int place, bool up, bool twoHeads) {
    // The centre is moved 3 pixels left to leave room for the arrow at mid(r).x()+9. Each of the
    // three 10 x 10 squares is 3 pixels right of and below the one behind it.
    const QPointF c = mid(r) + QPointF(-3, 0);
    const QRectF cells[3] = {QRectF(c.x() - 8, c.y() - 8, 10, 10),
                             QRectF(c.x() - 5, c.y() - 5, 10, 10),
                             QRectF(c.x() - 2, c.y() - 2, 10, 10)};
    // Painted from the back (slot 0) to the front (slot 2).
    int grey = 0;
    // grey counts the unselected squares: the first gets the darker grey and the second the
    // lighter. Example: with place 1, slot 0 is dark, slot 1 is blue and slot 2 is light.
    for (int s = 0; s < 3; ++s) {
        if (s == place)
            box(p, cells[s], kBlue, ink);
        else
            box(p, cells[s], grey++ ? QColor(0xe8, 0xe8, 0xe8) : QColor(0xc8, 0xc8, 0xc8),
                kGrey.darker(140));
    }
    const double x = mid(r).x() + 9;
    p.setPen(QPen(ink, 1.3));
    p.drawLine(QPointF(x, c.y() - 7), QPointF(x, c.y() + 7));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // With up set, the tips sit at c.y()−8 and c.y()−4, and d puts each base 4 pixels below its
    // tip; going down mirrors this. twoHeads adds the second tip 4 pixels further along.
    for (int h = 0; h < (twoHeads ? 2 : 1); ++h) {
        const double y = up ? c.y() - 8 + h * 4 : c.y() + 8 - h * 4;
        const double d = up ? 4 : -4;
        p.drawPolygon(QPolygonF({{x, y}, {x - 3.5, y + d}, {x + 3.5, y + d}}));
    }
}
// One step forward: blue in the middle slot, one head up. moveFront puts blue in front with two
// heads up; moveBackward is the middle slot with one head down; moveBack puts blue at the back
// with two heads down.
void moveForward(QPainter& p, const QRectF& r, const QColor& ink) {
    stack(p, r, ink, 1, true, false);
}
void moveFront(QPainter& p, const QRectF& r, const QColor& ink) {
    stack(p, r, ink, 2, true, true);
}
void moveBackward(QPainter& p, const QRectF& r, const QColor& ink) {
    stack(p, r, ink, 1, false, false);
}
void moveBack(QPainter& p, const QRectF& r, const QColor& ink) {
    stack(p, r, ink, 0, false, true);
}

// Lines of text, aligned.
void textLines(QPainter& p, const QRectF& r, const QColor& ink, Qt::Alignment align) {
    const double widths[4] = {16, 10, 14, 8};
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i) {
        const double w = widths[i], y = r.top() + 4.5 + i * 3.5;
        const double x = align == Qt::AlignLeft    ? mid(r).x() - 8
                         : align == Qt::AlignRight ? mid(r).x() + 8 - w
                                                   : mid(r).x() - w / 2;
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
}
void textLeft(QPainter& p, const QRectF& r, const QColor& ink) {
    textLines(p, r, ink, Qt::AlignLeft);
}
void textCenter(QPainter& p, const QRectF& r, const QColor& ink) {
    textLines(p, r, ink, Qt::AlignHCenter);
}
void textRight(QPainter& p, const QRectF& r, const QColor& ink) {
    textLines(p, r, ink, Qt::AlignRight);
}

// A strip of equal parts, one icon each; `held` is the part drawn pressed, or -1.
QImage strip(int w, int h, const std::vector<Icon>& icons, int held) {
    return painted(w, h, [&](QPainter& p) {
        const int n = static_cast<int>(icons.size());
        for (int i = 0; i < n; ++i) {
            // Cell edges are rounded so neighbouring cells share an edge and leave no gap. For 123
            // across 4 cells the edges are 0, 31, 62, 92 and 123, giving widths 31, 31, 30 and 31;
            // for 73 across 3 they give 24, 25 and 24.
            const QRectF cell(qRound(double(w) * i / n), 0,
                              qRound(double(w) * (i + 1) / n) - qRound(double(w) * i / n), h);
            const Look look = i == held ? Look::Down : Look::Up;
            p.save();
            p.translate(buttonFace(p, cell, look, 3));
            // The icon gets the unshifted cell while the painter is already translated by the
            // face's shift, so a pressed part draws its icon moved by that shift.
            icons[static_cast<std::size_t>(i)](p, cell, iconInk(look));
            p.restore();
        }
    });
}

// rest is the strip with no part held. pressed[i] names the strip with part i held, so it lines up
// by position with icons[i].
struct StripSet {
    const char* rest;
    std::vector<const char*> pressed; // one per part, in order
    std::vector<Icon> icons;
    int width, height;
};

// The three formatting strips are 123 x 24 with four parts each; the text-alignment strip is 73 x
// 20 with three parts.
const StripSet kStrips[] = {
    {"AlignUpper",
     {"AlignLeft", "AlignCenterVert", "AlignRight", "AlignEvenlyHorizontal"},
     {alignLeft, alignCenterVert, alignRight, evenlyHorizontal},
     123,
     24},
    {"AlignLower",
     {"AlignTop", "AlignCenterHorizontal", "AlignBottom", "AlignEvenlyVertical"},
     {alignTop, alignCenterHorizontal, alignBottom, evenlyVertical},
     123,
     24},
    {"ForwardBackward",
     {"MoveForward", "MoveFront", "MoveBackward", "MoveBack"},
     {moveForward, moveFront, moveBackward, moveBack},
     123,
     24},
    {"textalignnone",
     {"textalignleft", "textaligncenter", "textalignright"},
     {textLeft, textCenter, textRight},
     73,
     20},
};

// The shackle arc starts at its left end (180°) and sweeps −180°, clockwise, over the top to the
// right. With open set, lift raises the whole shackle by 4 and the right leg stops at y 9, above
// the body's top at 14.5. Closed, it reaches y 15, inside the body. The body is green when open
// and amber when closed, with a keyhole made of a dot and a slot.
void padlock(QPainter& p, const QColor& ink, bool open) {
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Closed: both legs in the body. Open: lifted, the right leg free.
    QPainterPath shackle;
    const double lift = open ? 4 : 0;
    shackle.moveTo(11, 15);
    shackle.lineTo(11, 10 - lift);
    shackle.arcTo(QRectF(11, 4 - lift, 10, 12), 180, -180);
    shackle.lineTo(21, open ? 9 : 15);
    p.drawPath(shackle);
    p.setPen(QPen(ink, 1));
    p.setBrush(open ? QColor(0x7a, 0xb8, 0x4a) : QColor(0xe0, 0xa8, 0x20));
    p.drawRoundedRect(QRectF(8.5, 14.5, 15, 12), 2, 2);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 19.5), 1.6, 1.6);
    p.drawRect(QRectF(15.4, 20, 1.2, 3.5));
}

QImage lockButton(bool open, Look look) {
    return painted(32, 32, [=](QPainter& p) {
        p.translate(buttonFace(p, QRectF(0, 0, 32, 32), look));
        padlock(p, iconInk(look), open);
    });
}

QImage styleToggle(char style, Look look) {
    return painted(33, 28, [=](QPainter& p) {
        p.translate(buttonFace(p, QRectF(0, 0, 33, 28), look));
        QFont f = font(QStringLiteral("DejaVu Serif"), 17, style == 'B', style == 'I');
        f.setUnderline(style == 'U');
        p.setFont(f);
        p.setPen(iconInk(look));
        p.drawText(QRectF(0, 0, 33, 27), Qt::AlignCenter, QString(QChar(style)));
    });
}

// The opacity slider: its groove, the thumb, and the backdrop under them.
QImage sliderTrack() {
    // The groove runs from x 4.5 to 104.5. Ticks step by 24.75 from x 5 to x 104, five of them at
    // 0, 25, 50, 75 and 100 percent of the groove.
    return painted(109, 26, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 109, 26), QColor(0xee, 0xee, 0xee));
        QLinearGradient g(0, 10, 0, 16);
        g.setColorAt(0, QColor(0xa8, 0xa8, 0xa8));
        g.setColorAt(1, QColor(0xd6, 0xd6, 0xd6));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4.5, 10.5, 100, 5), 2.5, 2.5);
        p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1));
        for (int i = 0; i <= 4; ++i) {
            const double x = 5 + i * 24.75;
            p.drawLine(QPointF(x, 19.5), QPointF(x, 23));
        }
    });
}

QImage sliderThumb() {
    return painted(12, 26, [](QPainter& p) {
        // A left-to-right gradient from near white to grey, with a one-pixel frame and three grip
        // lines spaced 2.5 pixels apart in the middle.
        QLinearGradient g(0, 0, 12, 0);
        g.setColorAt(0, QColor(0xfc, 0xfc, 0xfc));
        g.setColorAt(1, QColor(0xc4, 0xc4, 0xc4));
        p.fillRect(QRect(0, 0, 12, 26), g);
        p.setPen(QPen(QColor(0x6a, 0x6a, 0x6a), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, 11, 25));
        p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(3.5, 10.5 + 2.5 * i), QPointF(8.5, 10.5 + 2.5 * i));
    });
}

// A colour well's frame: a sunken border around a white inside.
QImage well(int size) {
    // Dark top and left edges with white bottom and right edges give the sunken look. The white
    // inside is inset 3 pixels, so a well of size s has an inside of s−6.
    return painted(size, size, [size](QPainter& p) {
        p.fillRect(QRect(0, 0, size, size), QColor(0xd4, 0xd4, 0xd4));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.drawLine(QPointF(0.5, size - 0.5), QPointF(0.5, 0.5));
        p.drawLine(QPointF(0.5, 0.5), QPointF(size - 0.5, 0.5));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(size - 0.5, 0.5), QPointF(size - 0.5, size - 0.5));
        p.drawLine(QPointF(size - 0.5, size - 0.5), QPointF(0.5, size - 0.5));
        p.fillRect(QRect(3, 3, size - 6, size - 6), Qt::white);
    });
}

} // namespace

// Every StripSet gives one rest rule plus one rule per pressed name. Each lambda captures i by
// value so it draws its own part held, and captures s by reference into the static kStrips array.
void addPanelArt(Rules& r) {
    for (const StripSet& s : kStrips) {
        r.push_back(
            {s.rest, [&s] { return strip(s.width, s.height, s.icons, -1); }, Output::Alpha});
        for (std::size_t i = 0; i < s.pressed.size(); ++i)
            r.push_back({s.pressed[i],
                         [&s, i] { return strip(s.width, s.height, s.icons, static_cast<int>(i)); },
                         Output::Alpha});
    }
    // open is false for the locked pictures and true for the unlock pictures.
    r.push_back({"LockedButton", [] { return lockButton(false, Look::Up); }, Output::Alpha});
    r.push_back({"LockedButtonDown", [] { return lockButton(false, Look::Down); }, Output::Alpha});
    r.push_back({"UnlockButton", [] { return lockButton(true, Look::Up); }, Output::Alpha});
    r.push_back({"UnlockButtonDown", [] { return lockButton(true, Look::Down); }, Output::Alpha});
    const std::pair<const char*, char> toggles[] = {
        {"Bold", 'B'}, {"Italic", 'I'}, {"Underline", 'U'}};
    for (const auto& [name, style] : toggles) {
        // Gives names such as "BoldButton", "BoldButtonDown" and "BoldButtonToggled".
        const std::string base = std::string(name) + "Button";
        // Copied into a plain char because a lambda cannot capture a structured binding before
        // C++20.
        const char st = style;
        r.push_back({base, [st] { return styleToggle(st, Look::Up); }, Output::Alpha});
        r.push_back({base + "Down", [st] { return styleToggle(st, Look::Down); }, Output::Alpha});
        r.push_back(
            {base + "Toggled", [st] { return styleToggle(st, Look::Armed); }, Output::Alpha});
    }
    // sliderpic and sliderbg are produced by the same function and are the same image.
    r.push_back({"sliderpic", sliderTrack, Output::Opaque});
    r.push_back({"sliderbg", sliderTrack, Output::Opaque});
    r.push_back({"SliderThumb", sliderThumb, Output::Opaque});
    // The same well frame at two sizes, 32 and 20 pixels, written opaque.
    r.push_back({"rectbg32", [] { return well(32); }, Output::Opaque});
    r.push_back({"rectsm20", [] { return well(20); }, Output::Opaque});
}

} // namespace art

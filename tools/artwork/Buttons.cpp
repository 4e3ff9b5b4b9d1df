/*
 * Paints the shared button faces and picks the ink for their icons. buttonFace saves the painter
 * and fills a rounded rectangle with a vertical gradient whose colours and border depend on the
 * Look. It then adds one detail: a light top highlight when Up, an inner shadow when Down, or a
 * second inner border when Armed. Finally it restores the painter, so the caller's pen and brush
 * survive. Its returned offset, together with iconInk, tells the caller where and in which colour
 * to draw the icon.
 */
#include "Buttons.h"

namespace art {

QPointF buttonFace(QPainter& p, const QRectF& r, Look look, double radius) {
    p.save();
    smooth(p);
    // The half-pixel inset puts the 1-pixel border on pixel centres inside r, so it stays crisp
    // with antialiasing.
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    QColor border;
    switch (look) {
    case Look::Up:
        g.setColorAt(0, QColor(0xfd, 0xfd, 0xfd));
        g.setColorAt(1, QColor(0xdc, 0xdc, 0xdc));
        border = QColor(0x98, 0x98, 0x98);
        break;
    case Look::Down:
        g.setColorAt(0, QColor(0xa9, 0xa9, 0xa9));
        g.setColorAt(1, QColor(0xc8, 0xc8, 0xc8));
        border = QColor(0x5c, 0x5c, 0x5c);
        break;
    case Look::Armed:
        g.setColorAt(0, QColor(0xcf, 0xe4, 0xff));
        g.setColorAt(1, QColor(0x9c, 0xc4, 0xff));
        border = QColor(0x1f, 0x62, 0xc8);
        break;
    }
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, radius, radius);
    p.setBrush(Qt::NoBrush);
    if (look == Look::Up) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.drawLine(QPointF(face.left() + radius, face.top() + 1),
                   QPointF(face.right() - radius, face.top() + 1));
    } else if (look == Look::Down) {
        // Shadow along the inner top and left edges: the face is pushed in.
        p.setPen(QPen(QColor(0, 0, 0, 70), 2));
        p.drawLine(QPointF(face.left() + 2, face.top() + 1.5),
                   QPointF(face.right() - 2, face.top() + 1.5));
        p.drawLine(QPointF(face.left() + 1.5, face.top() + 2),
                   QPointF(face.left() + 1.5, face.bottom() - 2));
    } else {
        p.setPen(QPen(border, 1));
        // Armed gets a second outline one pixel inside the first, with a radius 1 smaller to stay
        // concentric.
        p.drawRoundedRect(face.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    p.restore();
    // Only Down shifts the icon, one pixel right and down, matching its inner shadow.
    return look == Look::Down ? QPointF(1, 1) : QPointF(0, 0);
}

QColor iconInk(Look look) {
    return look == Look::Armed ? QColor(0x0d, 0x2f, 0x66) : QColor(0x22, 0x22, 0x22);
}

} // namespace art

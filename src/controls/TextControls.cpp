/*
 * Sets up labels and fonts: alignment, background and text colour are mapped onto Qt's alignment,
 * auto-fill and palette, and a press is raised as a guarded "MouseDown" with whole-pixel
 * coordinates.
 */
#include "controls/TextControls.h"

#include "controls/EventGuard.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

#include <QMouseEvent>

namespace dy {

void applyTextFont(QWidget& w, const QString& name, int size, bool bold) {
    // An empty name falls back to "System".
    w.setFont(makeFont(name.isEmpty() ? QStringLiteral("System") : name, size, bold));
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextAlign(1);
    setTextColor(Color(0u));
}

void Label::setTextAlign(int align) {
    textAlign_ = align;
    // Any value other than 0 or 2 centres the text, and the text always sits at the top.
    const Qt::Alignment h = align == 0   ? Qt::AlignLeft
                            : align == 2 ? Qt::AlignRight
                                         : Qt::AlignHCenter;
    setAlignment(h | Qt::AlignTop);
}

void Label::setTransparent(bool on) {
    setAutoFillBackground(!on);
}

void Label::setTextColor(Color c) {
    // Only the window-text colour changes; the other palette roles stay as they were.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c.toQColor());
    setPalette(pal);
}

void Label::mousePressEvent(QMouseEvent* e) {
    EventArgs a;
    a.x = toInt32(e->position().x());
    a.y = toInt32(e->position().y());
    guardEvent("Label.MouseDown", [&] { return raiseEvent(QStringLiteral("MouseDown"), a); });
}

} // namespace dy

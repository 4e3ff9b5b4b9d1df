/*
 * Small widgets that report interaction to their holder as named events. There is a combo box that
 * raises Change on choices and lets MouseDown take presses, a painted triangle arrow, a spinning
 * progress wheel, and a push button that raises Action. Each handler runs under guardEvent so
 * exceptions stay out of Qt's dispatch.
 */
#include "controls/PopupControls.h"

#include "controls/EventGuard.h"
#include "platform/Numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

namespace dy {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus); // a click or Tab, never the wheel
    // activated comes from the user only (mouse or keys), never from rows added by code.
    connect(this, &QComboBox::activated, this, [this] {
        guardEvent("PopupMenu.Change", [this] { raiseEvent(QStringLiteral("Change")); });
    });
}

// Raises Change for changes made by code too, even when the index stays the same.
void PopupMenu::setListIndex(int i) {
    setCurrentIndex(i);
    guardEvent("PopupMenu.Change", [this] { raiseEvent(QStringLiteral("Change")); });
}

void PopupMenu::mousePressEvent(QMouseEvent* e) {
    EventArgs a;
    a.x = toInt32(e->position().x());
    a.y = toInt32(e->position().y());
    // True takes the press, so the list does not open; False or a throw lets the combo box handle
    // it.
    const bool taken = guardEvent("PopupMenu.MouseDown",
                                  [&] { return raiseEvent(QStringLiteral("MouseDown"), a); });
    if (taken)
        e->accept();
    else
        QComboBox::mousePressEvent(e);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* e) {
    EventArgs a;
    a.x = toInt32(e->position().x());
    a.y = toInt32(e->position().y());
    // The answer is ignored; the combo box always sees the release.
    guardEvent("PopupMenu.MouseUp", [&] { return raiseEvent(QStringLiteral("MouseUp"), a); });
    QComboBox::mouseReleaseEvent(e);
}

void PopupMenu::enterEvent(QEnterEvent* e) {
    QComboBox::enterEvent(e);
    guardEvent("PopupMenu.MouseEnter", [this] { raiseEvent(QStringLiteral("MouseEnter")); });
}

void PopupMenu::leaveEvent(QEvent* e) {
    QComboBox::leaveEvent(e);
    guardEvent("PopupMenu.MouseExit", [this] { raiseEvent(QStringLiteral("MouseExit")); });
}

// An open list takes the wheel itself (it is a popup of its own), so over the closed
// popup the wheel only ever goes on.
void PopupMenu::wheelEvent(QWheelEvent* e) {
    // Ignoring hands the event on to the parent widget, so the selection never changes under the
    // wheel.
    e->ignore();
}

void PopupArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(0x30, 0x30, 0x30) : QColor(0x8C, 0x8C, 0x8C));
    const double w = width(), h = height();
    QPolygonF tri;
    // facing 0 points left, 2 up, 3 down, and any other value right.
    switch (facing) {
    case 0:
        tri << QPointF(w * 0.8, h * 0.15) << QPointF(w * 0.8, h * 0.85)
            << QPointF(w * 0.2, h * 0.5);
        break;
    case 2:
        tri << QPointF(w * 0.1, h * 0.75) << QPointF(w * 0.9, h * 0.75)
            << QPointF(w * 0.5, h * 0.2);
        break;
    case 3:
        tri << QPointF(w * 0.1, h * 0.25) << QPointF(w * 0.9, h * 0.25)
            << QPointF(w * 0.5, h * 0.8);
        break;
    default:
        tri << QPointF(w * 0.2, h * 0.15) << QPointF(w * 0.2, h * 0.85)
            << QPointF(w * 0.8, h * 0.5);
        break;
    }
    p.drawPolygon(tri);
}

void PopupArrow::mousePressEvent(QMouseEvent* e) {
    EventArgs a;
    a.x = toInt32(e->position().x());
    a.y = toInt32(e->position().y());
    // The answer is ignored, and the base class never sees the press.
    guardEvent("PopupArrow.MouseDown", [&] { return raiseEvent(QStringLiteral("MouseDown"), a); });
}

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent), spin_(new QTimer(this)) {
    // Every 80 ms the step moves on by one of the 12 spokes, wrapping after 11.
    spin_->setInterval(80);
    connect(spin_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % 12;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = qMin(width(), height()) / 2.0;
    for (int i = 0; i < 12; ++i) {
        const double a = (i * 30.0) * M_PI / 180.0;
        // The spoke at step_ is darkest at 60, and each spoke after it is 14 lighter: with step_
        // 3, spoke 3 is 60, spoke 4 is 74 and spoke 2 is 214.
        const int shade = 60 + ((i - step_ + 12) % 12) * 14;
        p.setPen(QPen(QColor(shade, shade, shade), 1.5, Qt::SolidLine, Qt::RoundCap));
        // Spokes are 30 degrees apart and run from 45% to 90% of the radius.
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45,
                   c + QPointF(std::cos(a), std::sin(a)) * r * 0.9);
    }
}

void ProgressWheel::showEvent(QShowEvent*) {
    // Spins only while shown, so a hidden wheel gets no timer ticks.
    spin_->start();
}
void ProgressWheel::hideEvent(QHideEvent*) {
    spin_->stop();
}

BevelButton::BevelButton(QWidget* parent) : QPushButton(parent) {
    // Each click, by mouse, key or click(), raises Action.
    connect(this, &QPushButton::clicked, this, [this] {
        guardEvent("BevelButton.Action", [this] { raiseEvent(QStringLiteral("Action")); });
    });
}

} // namespace dy

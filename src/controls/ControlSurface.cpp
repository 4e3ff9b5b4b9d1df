#include "controls/ControlSurface.h"

#include "controls/EventGuard.h"
#include "platform/Numbers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dy {

ControlSurface::ControlSurface(QWidget* parent) : QWidget(parent) {
    image_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    graphics_ = std::make_unique<Graphics>(&image_);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

ControlSurface::~ControlSurface() = default;

Graphics& ControlSurface::graphics() {
    update();
    return *graphics_;
}

void ControlSurface::setBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    if (opened_) refreshSurface();
}

void ControlSurface::setAcceptFocus(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void ControlSurface::open() {
    if (opened_) return;
    opened_ = true;
    resizeImage();
    refreshSurface();
    Event_Open();
}

void ControlSurface::resizeImage() {
    const QSize s = size().expandedTo(QSize(1, 1));
    if (image_.size() == s) return;
    QImage next(s, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    image_ = next; // the Graphics keeps pointing at image_
    // Let the Graphics learn the new size (it reads it from its target when it paints).
    graphics_->withPainter([](QPainter&) {});
}

void ControlSurface::refreshSurface() {
    resizeImage();
    if (eraseBackground_) image_.fill(Qt::transparent);
    if (backdrop_) graphics_->drawPicture(backdrop_.get(), 0, 0);
    Event_Paint(*graphics_);
    update();
}

bool ControlSurface::pressAt(int x, int y) {
    claimed_ = Event_MouseDown(x, y);
    return claimed_;
}

void ControlSurface::dragAt(int x, int y) {
    if (claimed_) Event_MouseDrag(x, y);
}

void ControlSurface::releaseAt(int x, int y) {
    if (!claimed_) return;
    claimed_ = false;
    Event_MouseUp(x, y);
}

void ControlSurface::moveAt(int x, int y) {
    Event_MouseMove(x, y);
}

void ControlSurface::Event_Open() {
    raiseEvent(QStringLiteral("Open"));
}

void ControlSurface::Event_Paint(Graphics& g) {
    EventArgs a;
    a.g = &g;
    raiseEvent(QStringLiteral("Paint"), a);
}

bool ControlSurface::Event_MouseDown(int x, int y) {
    EventArgs a;
    a.x = x;
    a.y = y;
    return raiseEvent(QStringLiteral("MouseDown"), a);
}

void ControlSurface::Event_MouseDrag(int x, int y) {
    EventArgs a;
    a.x = x;
    a.y = y;
    raiseEvent(QStringLiteral("MouseDrag"), a);
}

void ControlSurface::Event_MouseUp(int x, int y) {
    EventArgs a;
    a.x = x;
    a.y = y;
    raiseEvent(QStringLiteral("MouseUp"), a);
}

void ControlSurface::Event_MouseMove(int x, int y) {
    EventArgs a;
    a.x = x;
    a.y = y;
    raiseEvent(QStringLiteral("MouseMove"), a);
}

bool ControlSurface::Event_KeyDown(const QString& key) {
    EventArgs a;
    a.key = key;
    return raiseEvent(QStringLiteral("KeyDown"), a);
}

void ControlSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void ControlSurface::resizeEvent(QResizeEvent*) {
    if (opened_) guardEvent("Canvas.Resize", [this] { refreshSurface(); });
}

void ControlSurface::showEvent(QShowEvent*) {
    guardEvent("Canvas.Open", [this] { open(); });
}

static int px(double v) {
    return toInt32(v);
}

void ControlSurface::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPointF p = e->position();
    guardEvent("Canvas.MouseDown", [&] { return pressAt(px(p.x()), px(p.y())); });
}

void ControlSurface::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    if (e->buttons() & Qt::LeftButton)
        guardEvent("Canvas.MouseDrag", [&] { dragAt(px(p.x()), px(p.y())); });
    else
        guardEvent("Canvas.MouseMove", [&] { moveAt(px(p.x()), px(p.y())); });
}

void ControlSurface::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPointF p = e->position();
    guardEvent("Canvas.MouseUp", [&] { releaseAt(px(p.x()), px(p.y())); });
}

void ControlSurface::enterEvent(QEnterEvent*) {
    guardEvent("Canvas.MouseEnter", [this] { raiseEvent(QStringLiteral("MouseEnter")); });
}

void ControlSurface::leaveEvent(QEvent*) {
    guardEvent("Canvas.MouseExit", [this] { raiseEvent(QStringLiteral("MouseExit")); });
}

void ControlSurface::keyPressEvent(QKeyEvent* e) {
    const QString key = keyCodeString(*e);
    if (key.isEmpty() || !guardEvent("Canvas.KeyDown", [&] { return Event_KeyDown(key); }))
        QWidget::keyPressEvent(e);
}

void ControlSurface::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    guardEvent("Canvas.GotFocus", [this] { raiseEvent(QStringLiteral("GotFocus")); });
}

void ControlSurface::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    guardEvent("Canvas.LostFocus", [this] { raiseEvent(QStringLiteral("LostFocus")); });
}

} // namespace dy

#include "platform/ui/CanvasControl.h"

#include "platform/EventGuard.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace dy {

CanvasControl::CanvasControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    graphics_ = std::make_unique<Graphics>(&backing_);
    graphics_->setChangeListener([this] {
        if (!painting_) update();
    });
    makeBacking(size());
}

CanvasControl::~CanvasControl() = default;

void CanvasControl::makeBacking(const QSize& size) {
    // The Graphics keeps pointing at backing_, so its state survives the new image.
    backing_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    backing_.fill(backColor_.toQColor());
}

void CanvasControl::ensureBacking() {
    if (backing_.size() == size().expandedTo(QSize(1, 1))) return;
    makeBacking(size());
    refresh();
}

Graphics& CanvasControl::graphics() {
    ensureBacking();
    return *graphics_;
}

const QImage& CanvasControl::backing() {
    ensureBacking();
    return backing_;
}

void CanvasControl::refresh() {
    guarded("CanvasControl::refresh", [this] {
        backing_.fill(backColor_.toQColor());
        const Graphics::PaintPass pass(*graphics_);
        paintContent(*graphics_);
    });
    update();
}

void CanvasControl::paintContent(Graphics&) {}
bool CanvasControl::mouseDown(int, int) {
    return false;
}
void CanvasControl::mouseDrag(int, int) {}
void CanvasControl::mouseUp(int, int) {}
void CanvasControl::mouseMove(int, int) {}
void CanvasControl::mouseEnter() {}
void CanvasControl::mouseExit() {}
void CanvasControl::doubleClick(int, int) {}
bool CanvasControl::keyDown(QKeyEvent&) {
    return false;
}
void CanvasControl::textDropped(const QStringList&, int, int, const QMimeData&) {}

void CanvasControl::paintEvent(QPaintEvent*) {
    painting_ = true;
    guarded("CanvasControl::paintEvent", [this] {
        ensureBacking();
        QPainter p(this);
        p.drawImage(0, 0, backing_);
    });
    painting_ = false;
}

bool CanvasControl::pressHeld() const {
    // A press whose release went elsewhere (a dialog opened by a double click) is not held.
    return pressAccepted_ && QGuiApplication::mouseButtons() != Qt::NoButton;
}

void CanvasControl::resizeEvent(QResizeEvent*) {
    ensureBacking();
}

void CanvasControl::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    pressAccepted_ = false;
    guarded("CanvasControl::mouseDown", [&] { pressAccepted_ = mouseDown(p.x(), p.y()); });
}

void CanvasControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->buttons() != Qt::NoButton) {
        if (pressAccepted_) guarded("CanvasControl::mouseDrag", [&] { mouseDrag(p.x(), p.y()); });
    } else {
        guarded("CanvasControl::mouseMove", [&] { mouseMove(p.x(), p.y()); });
    }
}

void CanvasControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!pressAccepted_) return;
    pressAccepted_ = false;
    guarded("CanvasControl::mouseUp", [&] { mouseUp(p.x(), p.y()); });
}

void CanvasControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The second press of a double click is also a press.
    guarded("CanvasControl::mouseDown", [&] { pressAccepted_ = mouseDown(p.x(), p.y()); });
    guarded("CanvasControl::doubleClick", [&] { doubleClick(p.x(), p.y()); });
}

void CanvasControl::enterEvent(QEnterEvent*) {
    guarded("CanvasControl::mouseEnter", [this] { mouseEnter(); });
}

void CanvasControl::leaveEvent(QEvent*) {
    guarded("CanvasControl::mouseExit", [this] { mouseExit(); });
}

void CanvasControl::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    guarded("CanvasControl::keyDown", [&] { handled = keyDown(*event); });
    if (!handled) QWidget::keyPressEvent(event);
}

namespace {

// Text is taken as a copy: a move would make the source delete what was dropped. A drag that
// cannot be copied is refused.
bool acceptAsCopy(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasText() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void CanvasControl::dragEnterEvent(QDragEnterEvent* event) {
    acceptAsCopy(event);
}

void CanvasControl::dragMoveEvent(QDragMoveEvent* event) {
    acceptAsCopy(event);
}

void CanvasControl::dropEvent(QDropEvent* event) {
    if (!acceptAsCopy(event)) return;
    const QMimeData& data = *event->mimeData();
    const QStringList texts{data.text()};
    const QPoint p = event->position().toPoint();
    guarded("CanvasControl::textDropped", [&] { textDropped(texts, p.x(), p.y(), data); });
}

} // namespace dy

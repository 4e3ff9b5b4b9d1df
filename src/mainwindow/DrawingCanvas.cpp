#include "mainwindow/DrawingCanvas.h"

#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"

#include <QTimer>

namespace dy {

DrawingCanvas::DrawingCanvas(Window1* window, QWidget* parent)
    : ControlSurface(parent), window_(window), model_(&theCanvas()) {
    setEraseBackground(false);
    model_->setHost(this);
}

DrawingCanvas::~DrawingCanvas() {
    if (&model_->host() == this) model_->setHost(nullptr);
}

void DrawingCanvas::redraw() {
    model_->redraw();
}

void DrawingCanvas::Event_Paint(Graphics& g) {
    model_->candraw(g);
}

bool DrawingCanvas::Event_MouseDown(int, int) {
    return false;
}

bool DrawingCanvas::mainWindowOpened() const {
    return window_ && window_->hasOpened();
}
bool DrawingCanvas::mainWindowVisible() const {
    return window_ && window_->isVisible();
}
int DrawingCanvas::mainWindowHeight() const {
    return window_ ? window_->content()->height() : kWindow1Settings.height;
}
Color DrawingCanvas::borderColor() const {
    return window_ ? window_->bordercolor : Color();
}
Color DrawingCanvas::fillColor() const {
    return window_ ? window_->fillcolor : Color();
}

namespace {
Color wellColorOf(const Window1* w, const char* name) {
    auto* well = w ? dynamic_cast<Colorwellclass*>(w->_ControlByName(name)) : nullptr;
    return well ? well->wellcolor : Color(0xFFFFFFu);
}
} // namespace

Color DrawingCanvas::borderWellColor() const {
    return wellColorOf(window_, "Colorcanvas2");
}
Color DrawingCanvas::fillWellColor() const {
    return wellColorOf(window_, "colorcanvas1");
}
QString DrawingCanvas::textFont() const {
    return window_ ? window_->textfont : QString();
}
int DrawingCanvas::specialKeysStatus() const {
    return window_ ? window_->specialkeysstatus : 0;
}
bool DrawingCanvas::inRotation() const {
    return window_ && window_->InRotation;
}

// The formations editor is not built yet: there is never a formation in edit.
QString DrawingCanvas::formationKeyInEdit() const {
    return QString();
}

Graphics* DrawingCanvas::canvasSurface() {
    return &graphics();
}

void DrawingCanvas::canvasSurfaceChanged() {
    ++surfaceChanges_;
    update();
    // The strip along the window's bottom edge is refreshed with the canvas.
    if (window_) {
        QWidget* c = window_->content();
        c->update(0, c->height() - 17, c->width(), 17);
    }
}

void DrawingCanvas::requestRepaint() {
    refreshSurface();
}

void DrawingCanvas::showMessage(const QString& text) {
    if (window_) window_->showMessage(text);
}

void DrawingCanvas::reportPaintFailure(const QString& text) {
    // Never from inside painting: shown once the event loop is back.
    QTimer::singleShot(0, this, [this, text] { showMessage(text); });
}

// The erase prompt and the object editors are not built yet.
bool DrawingCanvas::eraseExistingDrawing() {
    return false;
}

std::int32_t DrawingCanvas::armedToolKind() const {
    return window_ ? window_->armedToolKind() : -1;
}

void DrawingCanvas::markDrawingChanged() {
    if (Window1* w = Window1::existing()) w->havedragged = true;
}

} // namespace dy

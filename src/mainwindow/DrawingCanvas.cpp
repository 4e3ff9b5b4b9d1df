#include "mainwindow/DrawingCanvas.h"

#include "app/Module1.h"
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/DrawingButtonClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/LayoutTable.h"
#include "mainwindow/Window1.h"
#include "platform/Numbers.h"
#include "platform/ui/WhenFree.h"
#include "shapes/ObjectKind.h"
#include "windows/EditFormationsWindow.h"
#include "windows/Fontlist.h"

#include <QScopedValueRollback>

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

void DrawingCanvas::Event_Open() {
    setAcceptFocus(true);
    setAcceptTextDrops(true);
    ControlSurface::Event_Open();
}

bool DrawingCanvas::Event_MouseDown(int x, int y) {
    return model_->Event_MouseDown(x, y);
}
void DrawingCanvas::Event_MouseDrag(int x, int y) {
    model_->Event_MouseDrag(x, y);
}
void DrawingCanvas::Event_MouseUp(int x, int y) {
    model_->Event_MouseUp(x, y);
}
void DrawingCanvas::Event_MouseMove(int x, int y) {
    model_->Event_MouseMove(x, y);
}
// The dropped texts become text boxes; the drawing then has the keyboard focus, so the
// arrows nudge the new box.
void DrawingCanvas::textDropped(const QStringList& texts, int x, int y, const QMimeData& data) {
    const QScopedValueRollback roster(
        rosterDrop_, window_ && draggedOutOf(data) == window_->ListBox1()->objectName());
    model_->Event_DropObject(texts, x, y);
    if (window_) window_->focusDrawing();
}

bool DrawingCanvas::mainWindowOpened() const {
    return window_ && window_->hasOpened();
}
bool DrawingCanvas::mainWindowVisible() const {
    return window_ && window_->shown();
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

// The formations editor's key in edit; asking never makes the editor.
QString DrawingCanvas::formationKeyInEdit() const {
    const EditFormationsWindow* editor = EditFormationsWindow::existing();
    return editor ? editor->forminedit : QString();
}

// An edit ended by New, Open, Close, Clear or Undo shows at once in the editor.
void DrawingCanvas::formationEditEnded() {
    if (EditFormationsWindow* editor = EditFormationsWindow::existing()) editor->showEditEnded();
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
    // Never from inside painting: shown once the event loop is back and the coach is free.
    tellLater("DrawingCanvas.paintFailure", {text, window_, false, {}}, this);
}

// Only eraseAllObjects raises this, and nothing calls that: the drawing is not kept.
bool DrawingCanvas::eraseExistingDrawing() {
    return false;
}

std::int32_t DrawingCanvas::armedToolKind() const {
    return window_ ? window_->armedToolKind() : -1;
}

void DrawingCanvas::markDrawingChanged() {
    if (Window1* w = Window1::existing()) w->havedragged = true;
}

// Mouse interaction.

Window1& DrawingCanvas::window() const {
    if (!window_) throw NilObjectException();
    return *window_;
}

bool DrawingCanvas::tryingToDraw() const {
    return window_ && window_->tryingtodraw;
}
void DrawingCanvas::setInRotation(bool on) {
    window().InRotation = on;
}
int DrawingCanvas::paletteButtonState(int button) const {
    ControlCanvas* palette = window().DrawingElementCanvas();
    // A palette that has not made its buttons yet arms nothing.
    if (palette->customcontrols.empty()) return 0;
    if (button < 0 || button > palette->lastIndex()) throw OutOfBoundsException();
    return checkNotNil(palette->customcontrols[std::size_t(button)])->state;
}
void DrawingCanvas::clearPaletteButtons() {
    window().DrawingElementCanvas()->Clearbuttons();
}
void DrawingCanvas::clearButtonsAndFields() {
    window().Clearbuttonsnfields();
}
void DrawingCanvas::closeFontChoosers() {
    closeFontlists();
}
void DrawingCanvas::takeFocus() {
    setFocus(Qt::OtherFocusReason);
}
void DrawingCanvas::setMouseCursor(CursorPtr cursor) {
    if (cursorSet_ && cursor == cursor_) return;
    cursorSet_ = true;
    cursor_ = std::move(cursor);
    if (cursor_)
        setCursor(cursor_->cursor());
    else
        setCursor(Qt::ArrowCursor);
}
void DrawingCanvas::showFieldPosition(const QString& vertical, const QString& horizontal) {
    window().StaticText24()->setText(vertical);
    window().StaticText25()->setText(horizontal);
}
void DrawingCanvas::setCanvasDragOn(bool on) {
    Module1().c1dragison = on;
}
void DrawingCanvas::endColorDrag() {
    Module1().dragon = 0;
    Module1().dragswatch = Color(0, 0, 0);
}
QPoint DrawingCanvas::dragPlayerDelta() const {
    if (!rosterDrop_) return {};
    return QPoint(Module1().dragplayerdeltax, Module1().dragplayerdeltay);
}
int DrawingCanvas::borderOpacityValue() const {
    return window().Slider2()->value;
}
int DrawingCanvas::fillOpacityValue() const {
    return window().Slider3()->value;
}
// A tool that sets a slider shows the value it set, so the thumb drags from where it shows.
void DrawingCanvas::setBorderOpacityValue(int value) {
    window().showBorderOpacity(value);
}
void DrawingCanvas::setFillOpacityValue(int value) {
    window().showFillOpacity(value);
}

// The pressed object's opacities (those its kind paints with) into the sliders and its fill
// colour into the window's current fill colour; the fill well keeps its own colour. Only a
// kind that draws a border gives its border colour, to the border well and the window's
// current border colour alike, so the ring always shows the border the next shape takes: a
// figure's border colour is its label's, and a click on a player keeps the coach's colour.
void DrawingCanvas::pickUpStyle(const shapeClass& o) {
    Window1& w = window();
    // The clicked object's values are shown, not applied to the selection.
    showPaintedOpacities(*this, o);
    Colorwellclass* fillWell = w.colorcanvas1();
    fillWell->fillrectcolor(fillWell->graphics());
    Colorwellclass* borderWell = w.Colorcanvas2();
    if (paintsBorder(o.kindCode())) w.bordercolor = borderWell->wellcolor = o.borderclr;
    borderWell->graphics().setForeColor(w.bordercolor);
    borderWell->fillbdrctclr(borderWell->graphics());
    w.fillcolor = o.fillclr;
}

void DrawingCanvas::pickUpTextStyle(const shapeClass& o) {
    Window1& w = window();
    w.BoldButtonCanvas()->setBackdrop(o.bold ? x_BoldButtonToggled() : x_BoldButton());
    w.ItalicButtonCanvas()->setBackdrop(o.italic ? x_ItalicButtonToggled() : x_ItalicButton());
    w.UnderlineButtonCanvas()->setBackdrop(o.underline ? x_UnderlineButtonToggled()
                                                       : x_UnderlineButton());
    w.textcolor = o.fillclr;
    w.paintcolors();
}

int DrawingCanvas::fontSizeValue() const {
    return toInt32(Val(window().PopupMenu1()->currentText()));
}

TextToggles DrawingCanvas::textToggles() const {
    Window1& w = window();
    return TextToggles{w.BoldButtonCanvas()->showsPicture(x_BoldButtonToggled()),
                       w.ItalicButtonCanvas()->showsPicture(x_ItalicButtonToggled()),
                       w.UnderlineButtonCanvas()->showsPicture(x_UnderlineButtonToggled())};
}

} // namespace dy

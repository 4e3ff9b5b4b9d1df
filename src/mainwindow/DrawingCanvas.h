#pragma once
// The main window's drawing canvas Canvas1: the control that shows the one drawCanvasClass
// and answers, as its CanvasHost, with the main window's state.
#include "canvas/CanvasHost.h"
#include "controls/ControlSurface.h"

namespace dy {

class drawCanvasClass;
class Window1;

class DrawingCanvas : public ControlSurface, public CanvasHost {
    Q_OBJECT
public:
    // Shows the program's canvas (theCanvas()) for the given window.
    explicit DrawingCanvas(Window1* window, QWidget* parent = nullptr);
    ~DrawingCanvas() override;

    drawCanvasClass& model() const { return *model_; }
    drawCanvasClass* operator->() const { return model_; }

    // drawCanvasClass.redraw: paints the drawing into the canvas's own graphics now.
    void redraw();
    // How many times the drawing was painted into the canvas's graphics.
    int surfaceChanges() const { return surfaceChanges_; }

    // CanvasHost.
    bool mainWindowOpened() const override;
    bool mainWindowVisible() const override;
    int mainWindowHeight() const override;
    Color borderColor() const override;
    Color fillColor() const override;
    Color borderWellColor() const override;
    Color fillWellColor() const override;
    QString textFont() const override;
    int specialKeysStatus() const override;
    bool inRotation() const override;
    QString formationKeyInEdit() const override;
    Graphics* canvasSurface() override;
    void canvasSurfaceChanged() override;
    void requestRepaint() override;
    void showMessage(const QString& text) override;
    void reportPaintFailure(const QString& text) override;
    bool eraseExistingDrawing() override;
    void markDrawingChanged() override;
    void formationEditEnded() override;
    bool tryingToDraw() const override;
    void setInRotation(bool on) override;
    int paletteButtonState(int button) const override;
    void clearPaletteButtons() override;
    void clearButtonsAndFields() override;
    void closeFontChoosers() override;
    void takeFocus() override;
    void setMouseCursor(CursorPtr cursor) override;
    CursorPtr mouseCursor() const override { return cursor_; }
    void showFieldPosition(const QString& vertical, const QString& horizontal) override;
    void setCanvasDragOn(bool on) override;
    void endColorDrag() override;
    QPoint dragPlayerDelta() const override;
    int borderOpacityValue() const override;
    int fillOpacityValue() const override;
    void setBorderOpacityValue(int value) override;
    void setFillOpacityValue(int value) override;
    void pickUpStyle(const shapeClass& object) override;
    void pickUpTextStyle(const shapeClass& object) override;
    int fontSizeValue() const override;
    TextToggles textToggles() const override;
    std::int32_t armedToolKind() const override;

protected:
    // The canvas takes the keyboard focus and accepts dropped text once it opens.
    void Event_Open() override;
    void Event_Paint(Graphics& g) override;
    // The mouse and drops go to the drawing; the keys are the main window's.
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    bool Event_KeyDown(const QString&) override { return false; }
    void textDropped(const QStringList& texts, int x, int y, const QMimeData& data) override;

private:
    Window1& window() const;

    Window1* window_;
    drawCanvasClass* model_;
    int surfaceChanges_ = 0;
    CursorPtr cursor_;
    bool cursorSet_ = false;
    // While a drop out of the roster list runs: its press offset applies.
    bool rosterDrop_ = false;
};

} // namespace dy

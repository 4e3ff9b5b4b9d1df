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
    std::int32_t armedToolKind() const override;

protected:
    void Event_Paint(Graphics& g) override;
    // The canvas handles its own mouse and keys (canvas mouse interaction, not yet built).
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int, int) override {}
    void Event_MouseUp(int, int) override {}
    void Event_MouseMove(int, int) override {}
    bool Event_KeyDown(const QString&) override { return false; }

private:
    Window1* window_;
    drawCanvasClass* model_;
    int surfaceChanges_ = 0;
};

} // namespace dy

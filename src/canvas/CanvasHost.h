#pragma once
// What the canvas model needs of the main window and the application, without knowing
// them: the window implements CanvasHost; PlainCanvasHost holds plain values (tests, and
// the canvas's default until a window installs itself).
#include "platform/Color.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace dy {

class Graphics;

class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // App.w1hasopened: nothing is painted before the main window has opened.
    virtual bool mainWindowOpened() const = 0;
    virtual bool mainWindowVisible() const = 0;
    virtual int mainWindowHeight() const = 0; // 580..824

    // The main window's current style.
    virtual Color borderColor() const = 0;     // Window1.bordercolor
    virtual Color fillColor() const = 0;       // Window1.fillcolor
    virtual Color borderWellColor() const = 0; // Colorcanvas2.wellcolor
    virtual Color fillWellColor() const = 0;   // colorcanvas1.wellcolor
    virtual QString textFont() const = 0;      // Window1.textfont, the rotation prompt's font

    // Window1.specialkeysstatus: 0 none, 1 Shift, 2 Option or Control.
    virtual int specialKeysStatus() const = 0;
    virtual bool inRotation() const = 0; // Window1.InRotation

    // The formations editor's key (forminedit) while that window exists, else empty.
    // Asking never creates the window.
    virtual QString formationKeyInEdit() const = 0;

    // The canvas control's own surface, or null while there is none.
    virtual Graphics* canvasSurface() = 0;
    // redraw() painted into the own surface: show it.
    virtual void canvasSurfaceChanged() = 0;
    // Repaint the whole canvas through its paint event (the framework's Refresh).
    virtual void requestRepaint() = 0;
    // Refresh the bottom `rows` pixels of the main window across its width, erasing them.
    virtual void refreshWindowBottom(int rows) { (void)rows; }

    // A message box, outside painting.
    virtual void showMessage(const QString& text) = 0;
    // A failure inside painting: the message is shown after the paint, not from inside it.
    virtual void reportPaintFailure(const QString& text) = 0;

    // The canvas's eraseExistingDrawing event; True keeps the drawing.
    virtual bool eraseExistingDrawing() = 0;

    // The drawing changed (Window1.havedragged := True): the undo history records it.
    virtual void markDrawingChanged() = 0;

    // The ObjectKind code that the palette's armed drawing tool makes, -1 while no tool is
    // armed (read from the palette's button states).
    virtual std::int32_t armedToolKind() const { return -1; }
};

// Plain values and a record of the requests; the default host.
class PlainCanvasHost : public CanvasHost {
public:
    bool opened = false;
    bool visible = false;
    int windowHeight = 824;
    Color border;
    Color fill;
    Color borderWell;
    Color fillWell;
    QString promptFont;
    int keysStatus = 0;
    bool rotating = false;
    QString formationKey;
    Graphics* surface = nullptr;
    bool keepDrawingOnErase = false;
    int drawingChanges = 0;
    std::int32_t armedKind = -1;

    int surfaceChanges = 0;
    int repaintRequests = 0;
    QList<int> bottomRefreshes; // rows of each refreshWindowBottom
    QStringList messages;
    QStringList paintFailures;

    bool mainWindowOpened() const override { return opened; }
    bool mainWindowVisible() const override { return visible; }
    int mainWindowHeight() const override { return windowHeight; }
    Color borderColor() const override { return border; }
    Color fillColor() const override { return fill; }
    Color borderWellColor() const override { return borderWell; }
    Color fillWellColor() const override { return fillWell; }
    QString textFont() const override { return promptFont; }
    int specialKeysStatus() const override { return keysStatus; }
    bool inRotation() const override { return rotating; }
    QString formationKeyInEdit() const override { return formationKey; }
    Graphics* canvasSurface() override { return surface; }
    void canvasSurfaceChanged() override { ++surfaceChanges; }
    void requestRepaint() override { ++repaintRequests; }
    void refreshWindowBottom(int rows) override { bottomRefreshes << rows; }
    void showMessage(const QString& text) override { messages << text; }
    void reportPaintFailure(const QString& text) override { paintFailures << text; }
    bool eraseExistingDrawing() override { return keepDrawingOnErase; }
    void markDrawingChanged() override { ++drawingChanges; }
    std::int32_t armedToolKind() const override { return armedKind; }
};

} // namespace dy

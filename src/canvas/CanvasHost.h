#pragma once
// What the canvas model needs of the main window and the application, without knowing
// them: the window implements CanvasHost; PlainCanvasHost holds plain values (tests, and
// the canvas's default until a window installs itself).
#include "assets/CursorPtr.h"
#include "platform/Color.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace dy {

class Graphics;
class shapeClass;

// The text panel's three style toggles.
struct TextToggles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // App.w1hasopened: nothing is painted before the main window has opened.
    virtual bool mainWindowOpened() const = 0;
    // The main window is shown, or being shown (its first paint comes before Qt shows it).
    virtual bool mainWindowVisible() const = 0;
    virtual int mainWindowHeight() const = 0; // 580..824

    // The main window's current style.
    virtual Color borderColor() const = 0;     // Window1.bordercolor
    virtual Color fillColor() const = 0;       // Window1.fillcolor
    virtual Color borderWellColor() const = 0; // Colorcanvas2.wellcolor
    virtual Color fillWellColor() const = 0;   // colorcanvas1.wellcolor
    virtual QString textFont() const = 0;      // Window1.textfont, the rotation prompt's font

    // Window1.specialkeysstatus: 0 none, 1 Shift, 2 Control.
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
    // A formation edit ended (inedit went from True to False): the editor shows it.
    virtual void formationEditEnded() {}

    // Mouse interaction.
    virtual bool tryingToDraw() const = 0;   // Window1.tryingtodraw
    virtual void setInRotation(bool on) = 0; // Window1.InRotation
    // The state of palette button i (DrawingElementCanvas, buttons 0..15); a button the
    // palette does not have fails as out of bounds.
    virtual int paletteButtonState(int button) const = 0;
    virtual void clearPaletteButtons() = 0;   // DrawingElementCanvas.Clearbuttons
    virtual void clearButtonsAndFields() = 0; // Window1.Clearbuttonsnfields
    virtual void closeFontChoosers() = 0;     // every open Fontlist
    virtual void takeFocus() = 0;             // the canvas's SetFocus
    // The canvas's mouse cursor; null is the system's standard pointer.
    virtual void setMouseCursor(CursorPtr cursor) = 0;
    virtual CursorPtr mouseCursor() const = 0;
    // The "Field Position" readout (StaticText24, then StaticText25).
    virtual void showFieldPosition(const QString& vertical, const QString& horizontal) = 0;
    // Module1's drag state.
    virtual void setCanvasDragOn(bool on) = 0; // Module1.c1dragison
    virtual void endColorDrag() = 0;           // Module1.dragon 0, dragswatch black
    // The drop in progress less this: Module1.dragplayerdeltax, -y for a drag out of the
    // roster list, (0, 0) for text from anywhere else.
    virtual QPoint dragPlayerDelta() const = 0;
    // The opacity sliders (Slider2 border, Slider3 fill). Setting a value shows it on the
    // slider and its label; it raises no event, so the selection keeps its opacities.
    virtual int borderOpacityValue() const = 0;
    virtual int fillOpacityValue() const = 0;
    virtual void setBorderOpacityValue(int value) = 0;
    virtual void setFillOpacityValue(int value) = 0;
    // A pressed object's style into the panels: its fill colour into the window's fill
    // colour; its border colour, when its kind draws a border, into the border well and the
    // window's border colour (what new shapes take; the ring shows it); and each opacity
    // that the kind paints with into its slider and label (shown, not applied to the
    // selection). What the kind does not paint with stays as it was.
    virtual void pickUpStyle(const shapeClass& object) = 0;
    // A pressed text box's bold, italic and underline toggles and the text colour, then
    // the colour wells repainted (paintcolors).
    virtual void pickUpTextStyle(const shapeClass& object) = 0;
    // The text panel: the font-size popup's number and the three toggles.
    virtual int fontSizeValue() const = 0;
    virtual TextToggles textToggles() const = 0;
    // The ObjectKind code that the palette's armed drawing tool makes, -1 while no tool is
    // armed (read from the palette's button states).
    virtual std::int32_t armedToolKind() const { return -1; }
};

// Those of o's opacities that its kind paints with, into the host's sliders; the other
// slider keeps its value (a figure's stored 0 would make the next box invisible).
void showPaintedOpacities(CanvasHost& host, const shapeClass& o);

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

    // Mouse interaction: plain values and records.
    bool trying = false;
    std::vector<int> paletteStates = std::vector<int>(16, 0); // empty: no palette
    int paletteClears = 0;
    int fieldClears = 0;
    int fontChooserCloses = 0;
    int focusRequests = 0;
    CursorPtr cursor;
    int cursorSets = 0;
    QString vertical = QStringLiteral("Label:");
    QString horizontal = QStringLiteral("Label:");
    bool c1dragison = false;
    int colorDragEnds = 0;
    QPoint playerDelta;
    int borderSlider = 0;
    int fillSlider = 0;
    int styleOrigin = 0; // the kind of the last object whose style was picked up
    int stylePickUps = 0;
    int textStylePickUps = 0;
    Color textColor;
    TextToggles toggles;
    int fontSize = 12;

    bool tryingToDraw() const override { return trying; }
    void setInRotation(bool on) override { rotating = on; }
    int paletteButtonState(int button) const override;
    void clearPaletteButtons() override;
    void clearButtonsAndFields() override { ++fieldClears; }
    void closeFontChoosers() override { ++fontChooserCloses; }
    void takeFocus() override { ++focusRequests; }
    void setMouseCursor(CursorPtr c) override {
        cursor = std::move(c);
        ++cursorSets;
    }
    CursorPtr mouseCursor() const override { return cursor; }
    void showFieldPosition(const QString& v, const QString& h) override {
        vertical = v;
        horizontal = h;
    }
    void setCanvasDragOn(bool on) override { c1dragison = on; }
    void endColorDrag() override { ++colorDragEnds; }
    QPoint dragPlayerDelta() const override { return playerDelta; }
    int borderOpacityValue() const override { return borderSlider; }
    int fillOpacityValue() const override { return fillSlider; }
    void setBorderOpacityValue(int v) override { borderSlider = v; }
    void setFillOpacityValue(int v) override { fillSlider = v; }
    void pickUpStyle(const shapeClass& object) override;
    void pickUpTextStyle(const shapeClass& object) override;
    int fontSizeValue() const override { return fontSize; }
    TextToggles textToggles() const override { return toggles; }
    std::int32_t armedToolKind() const override { return armedKind; }
};

} // namespace dy

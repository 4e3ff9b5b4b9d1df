#pragma once
// The framework's canvas for the self-drawn controls, on the platform's canvas-control
// base (backing image, persistent Graphics; paintEvent only copies the backing).
//
// A refresh of the surface clears it to the back colour, draws the Backdrop picture and
// runs the control's Paint (Event_Paint, which by default raises "Paint"). The mouse: a
// press answers whether the control claims it; only a claimed press is followed by drag
// and release notifications. Events the class does not handle itself reach the holder
// through EventSource: "Open", "Paint", "MouseDown", "MouseDrag", "MouseUp", "MouseMove",
// "MouseEnter", "MouseExit", "KeyDown", "GotFocus", "LostFocus".
#include "controls/ControlEvents.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ui/CanvasControl.h"

namespace dy {

class ControlSurface : public CanvasControl, public EventSource {
    Q_OBJECT
public:
    explicit ControlSurface(QWidget* parent = nullptr);
    ~ControlSurface() override;

    // The control's own graphics, the same object for the life of the control, keeping
    // its state; what is drawn through it shows.
    using CanvasControl::graphics;
    const QImage& image() { return backing(); }

    PicturePtr backdrop() const { return backdrop_; }
    // Sets the backdrop; an open control shows it at once (refreshes the surface).
    void setBackdrop(PicturePtr picture);

    bool eraseBackground() const { return eraseBackground_; }
    void setEraseBackground(bool on) { eraseBackground_ = on; }
    void setAcceptFocus(bool on);

    // Runs the Open event once; later calls do nothing. Showing the control opens it.
    void open();
    bool isOpen() const { return opened_; }
    void openControl() override { open(); }

    // Clears, draws the backdrop and runs the Paint event into the backing image.
    void refreshSurface() { refresh(); }

    // Mouse entry points in control coordinates, as the Qt events deliver them.
    bool pressAt(int x, int y);
    void dragAt(int x, int y);
    void releaseAt(int x, int y);
    void moveAt(int x, int y);
    bool mousePressClaimed() const { return claimed_; }

protected:
    // The framework events; the defaults pass them to the holder.
    virtual void Event_Open();
    virtual void Event_Paint(Graphics& g);
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    virtual void Event_MouseMove(int x, int y);
    virtual bool Event_KeyDown(const QString& key);

    // CanvasControl hooks.
    void paintContent(Graphics& g) override;
    bool mouseDown(int x, int y) override { return pressAt(x, y); }
    void mouseDrag(int x, int y) override { dragAt(x, y); }
    void mouseUp(int x, int y) override { releaseAt(x, y); }
    void mouseMove(int x, int y) override { moveAt(x, y); }
    void mouseEnter() override;
    void mouseExit() override;
    bool keyDown(QKeyEvent& e) override;

    void showEvent(QShowEvent*) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    PicturePtr backdrop_;
    bool eraseBackground_ = true;
    bool opened_ = false;
    bool claimed_ = false;
};

} // namespace dy

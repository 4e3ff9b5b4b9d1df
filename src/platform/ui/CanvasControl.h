#pragma once
// Base of every custom-drawn control and of the drawing canvas. The control owns a backing
// image and one Graphics over it that keeps its state for the control's life. Drawing
// outside a paint event draws into the backing and schedules a repaint; paintEvent only
// copies the backing to the screen. Resizing makes a new backing and asks paintContent
// to fill it. Mouse and key events arrive through virtual hooks, each run guarded.
#include "platform/Graphics.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>

class QMimeData;

namespace dy {

class CanvasControl : public QWidget {
public:
    explicit CanvasControl(QWidget* parent = nullptr);
    ~CanvasControl() override;

    // The control's graphics over a backing of the control's current size; drawing
    // through it shows on the next repaint.
    Graphics& graphics();
    const QImage& backing();

    // Redraws the whole backing through paintContent.
    void refresh();

    // A press on the control is held: its button is still down and the drag is the control's.
    bool pressHeld() const;

    // The colour the backing is cleared to before paintContent (white by default).
    void setBackColor(Color c) { backColor_ = c; }

    // Accepts text dragged onto the control; textDropped receives it.
    void setAcceptTextDrops(bool on) { setAcceptDrops(on); }

protected:
    // Fills the backing after creation, a resize or refresh(). The default does nothing.
    virtual void paintContent(Graphics& g);

    // Hooks. mouseDown returns true to receive the drag and the release of this press.
    virtual bool mouseDown(int x, int y);
    virtual void mouseDrag(int x, int y);
    virtual void mouseUp(int x, int y);
    virtual void mouseMove(int x, int y);
    virtual void mouseEnter();
    virtual void mouseExit();
    virtual void doubleClick(int x, int y);
    // Returns true when the key was handled.
    virtual bool keyDown(QKeyEvent& event);
    // Text dropped at (x, y): the dropped texts in order, and everything the drag carried.
    // Drops are always taken as copies, so the source keeps what was dragged.
    virtual void textDropped(const QStringList& texts, int x, int y, const QMimeData& data);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void makeBacking(const QSize& size);
    // Follows a resize that Qt has not delivered yet (a hidden control gets its resize
    // event only when shown).
    void ensureBacking();

    QImage backing_;
    std::unique_ptr<Graphics> graphics_;
    Color backColor_{0xFFFFFF};
    bool pressAccepted_ = false;
    bool painting_ = false;
};

} // namespace dy

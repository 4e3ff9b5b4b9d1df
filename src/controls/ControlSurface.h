#pragma once
// The canvas of the framework for the self-drawn controls: a widget with a backing
// image and a persistent Graphics on it. Drawing on the control draws into the image and
// schedules a repaint; paintEvent only copies the image.
//
// A refresh of the surface erases it (when EraseBackground is on), draws the Backdrop
// picture and runs the control's Paint (Event_Paint, which by default raises "Paint").
// The mouse: a press answers whether the control claims it; only a claimed press is
// followed by drag and release notifications. Events the class does not handle itself
// reach the holder through EventSource: "Open", "Paint", "MouseDown", "MouseDrag",
// "MouseUp", "MouseMove", "MouseEnter", "MouseExit", "KeyDown", "GotFocus", "LostFocus".
#include "controls/ControlEvents.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace dy {

class ControlSurface : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit ControlSurface(QWidget* parent = nullptr);
    ~ControlSurface() override;

    // The control's own graphics, the same object for the life of the control, keeping
    // its state. Every access schedules a repaint, so what is drawn shows.
    Graphics& graphics();
    const QImage& image() const { return image_; }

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

    // Erases, draws the backdrop and runs the Paint event into the backing image.
    void refreshSurface();

    // Mouse and key entry points, in control coordinates; the Qt events come here.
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

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void resizeImage();

    QImage image_;
    std::unique_ptr<Graphics> graphics_;
    PicturePtr backdrop_;
    bool eraseBackground_ = true;
    bool opened_ = false;
    bool claimed_ = false;
};

} // namespace dy

#pragma once
// The framework's popup menu, popup arrow, progress wheel and bevel button.
#include "controls/ControlEvents.h"

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

class QTimer;

namespace dy {

// A popup menu. Events: "Open", "Change" (a row chosen by the user, or ListIndex set by
// code, once per setting, also for the row already chosen; rows added or removed by code
// raise none),
// "MouseDown" (x, y; a True answer keeps the menu from opening), "MouseUp" (x, y),
// "MouseEnter", "MouseExit".
// The wheel never chooses a row: while the list is open it moves through the list, which
// chooses nothing until a click or a key; otherwise it goes on to what holds the popup
// (the window scrolls), focused or not, and it never gives the focus. Every popup of the
// side panels and of Preferences is one of these.
class PopupMenu : public QComboBox, public EventSource {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    int listIndex() const { return currentIndex(); }
    void setListIndex(int i);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// A small triangle that points left (0), right (1), up (2) or down (3).
// Events: "MouseDown" (x, y).
class PopupArrow : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit PopupArrow(QWidget* parent = nullptr) : QWidget(parent) {}

    int facing = 1;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// A busy sign that turns while it is shown.
class ProgressWheel : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QTimer* spin_;
    int step_ = 0;
};

// A push button. Events: "Action".
class BevelButton : public QPushButton, public EventSource {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
};

} // namespace dy

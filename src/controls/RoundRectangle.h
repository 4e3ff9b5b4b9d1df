#pragma once
// The framework's rounded rectangle: a filled panel with a one-pixel outline.
#include "controls/ControlEvents.h"
#include "platform/Color.h"

#include <QWidget>

namespace dy {

class RoundRectangle : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit RoundRectangle(QWidget* parent = nullptr) : QWidget(parent) {}

    Color fillColor{0xA3A3A3u};
    Color borderColor{0x7F7F7Fu};
    int borderWidth = 1;
    int ovalWidth = 16;
    int ovalHeight = 16;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace dy

#pragma once
// An image well that keeps, besides the picture it shows, the picture dropped on it at
// its own size and that picture in the text form the bug report sends.
#include "platform/Picture.h"

#include <QLabel>

namespace dy {

class screenshotwell : public QLabel {
    Q_OBJECT
public:
    explicit screenshotwell(QWidget* parent = nullptr) : QLabel(parent) {
        setFrameShape(QFrame::StyledPanel);
        setAlignment(Qt::AlignCenter);
    }

    PicturePtr bugreppic;
    QString picasbase64;
};

} // namespace dy

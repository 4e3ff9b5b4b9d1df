#include "app/BarberPole.h"

#include "platform/Graphics.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace dy {
namespace {
QPointer<BarberPole>& slot() {
    static QPointer<BarberPole> s;
    return s;
}
} // namespace

BarberPole& BarberPole::instance() {
    if (!slot()) {
        slot() = new BarberPole();
        slot()->show();
    }
    return *slot();
}

BarberPole* BarberPole::existing() {
    return slot().data();
}

void BarberPole::closeIfOpen() {
    // Forgotten at once: a closed indicator is deleted later, so the next instance() must
    // not hand it out again.
    if (BarberPole* w = slot().data()) {
        slot().clear();
        w->close();
    }
}

void BarberPole::destroy() {
    delete slot().data();
}

BarberPole::BarberPole()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating); // it only shows; the keys stay where they are
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);

    staticText1_ = new QLabel(QStringLiteral("Working..."), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(92, 8, 100, 20);
    staticText1_->setFont(makeFont(QStringLiteral("system"), 11));
    staticText1_->setAlignment(Qt::AlignCenter);
    QPalette pal = staticText1_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    staticText1_->setPalette(pal);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(38, 35, 208, 20);
    progressBar1_->setRange(0, 0); // a maximum of 0: indeterminate
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);
}

} // namespace dy

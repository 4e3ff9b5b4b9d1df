#include "app/BarberPole.h"

#include "platform/Graphics.h"
#include "platform/SoleWindow.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace dy {
BarberPole& BarberPole::instance() {
    if (!soleWindow<BarberPole>()) {
        soleWindow<BarberPole>() = new BarberPole();
        soleWindow<BarberPole>()->show();
    }
    return *soleWindow<BarberPole>();
}

BarberPole* BarberPole::existing() {
    return soleWindow<BarberPole>().data();
}

void BarberPole::closeIfOpen() {
    // Forgotten at once: a closed indicator is deleted later, so the next instance() must
    // not hand it out again.
    if (BarberPole* w = soleWindow<BarberPole>().data()) {
        soleWindow<BarberPole>().clear();
        w->close();
    }
}

void BarberPole::destroy() {
    delete soleWindow<BarberPole>().data();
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

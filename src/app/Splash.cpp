/*
 * Keeps one splash dialog, created on first use and deleted when it closes. On its first show it
 * centres itself over the primary screen and sets its timer to single mode; the timer's action
 * closes it. Each paint draws the backdrop over white, and the first paint hands a one-time action
 * on to the event loop.
 */
#include "app/Splash.h"

#include "assets/Pictures.h"
#include "platform/EventGuard.h"
#include "platform/Graphics.h"
#include "platform/Placement.h"
#include "platform/SoleWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace dy {
const char* const Splash::kCredits =
    "Made for coaches by the Drillyard team\nPitch and player artwork drawn in-house\nThanks to "
    "every club that tried it first";

Splash& Splash::instance() {
    // A new window is made only when the sole-window slot is empty, so repeated calls give the
    // same splash.
    if (!soleWindow<Splash>()) soleWindow<Splash>() = new Splash();
    return *soleWindow<Splash>();
}

Splash* Splash::existing() {
    return soleWindow<Splash>().data();
}

void Splash::destroy() {
    delete soleWindow<Splash>().data();
}

Splash::Splash() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    // Closing deletes the splash but does not count as the program's last window closing, so the
    // run goes on after the splash ends.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Splash"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(false);
    // Without the splash picture, backdrop_ stays null and painting shows only white.
    if (PicturePtr pic = x_splash2()) backdrop_ = pic->composed();

    staticText1_ = new QLabel(QString::fromUtf8(kCredits), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(10, 312, 237, 38);
    staticText1_->setFont(makeFont(QStringLiteral("system"), 10, true));
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    staticText1_->setWordWrap(true);
    staticText1_->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette pal = staticText1_->palette();
    pal.setColor(QPalette::WindowText, QColor(102, 102, 102));
    staticText1_->setPalette(pal);

    timer1_.setName(QStringLiteral("Splash.Timer1"));
    timer1_.setPeriod(2000);
    timer1_.setAction([this] { Timer1_Action(); });
}

void Splash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A later show (after a hide) skips the set-up, so the centring and timer mode are done once.
    if (opened_) return;
    opened_ = true;
    guarded("Splash.Open", [this] { Event_Open(); });
}

void Splash::Event_Open() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the splash is centred over an area of its own size.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kWidth, kHeight);
    setGeometry(QRect(centredOver(QRect(QPoint(0, 0), screenSize), size()), size()));
    timer1_.setMode(Timer::Mode::Single);
}

void Splash::Timer1_Action() {
    close();
}

void Splash::keyPressEvent(QKeyEvent* event) {
    // No key closes the splash (a dialog would close on Escape); only its timer does.
    event->accept();
}

void Splash::paintEvent(QPaintEvent*) {
    guarded("Splash.Paint", [this] {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!backdrop_.isNull()) p.drawImage(0, 0, backdrop_);
    });
    if (afterFirstPaint_)
        QTimer::singleShot(0, this, [action = std::exchange(afterFirstPaint_, {})] {
            guarded("Splash.afterFirstPaint", action);
        });
}

} // namespace dy

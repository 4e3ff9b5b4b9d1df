/*
 * Builds the About window from a table of label rows and a lowered icon label over a backdrop
 * picture. Each row becomes a plain QLabel, or a LinkLabel when it carries a link, with its own
 * geometry, font, alignment, wrapping and colour. The constructor loads the backdrop, builds the
 * controls, then runs Event_Open under a guard, which centres the window over the main window when
 * there is one. The window is a sole instance reached through instance(), existing() and
 * destroy(). It deletes itself when closed and does not end the program. A press on its surface
 * closes it, while a LinkLabel takes its own press and opens its page on the release.
 */
#include "app/AboutDrillyard.h"

#include "app/App.h"
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "controls/ControlCanvas.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Graphics.h"
#include "platform/SoleWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/MainScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace dy {
namespace {

// Bit flags combined in LabelRow::style and tested with &; Plain is 0, so it sets neither bold nor
// underline.
enum Style { Plain = 0, Bold = 1, Underline = 2 };

// One label: its object name, its geometry in window pixels, text, point size, style bits,
// alignment, colour, and oneLine, which turns word wrap off.
struct LabelRow {
    const char* name;
    int left, top, width, height;
    const char* text;
    int size;
    int style;
    Qt::Alignment align;
    QRgb color;
    bool oneLine;
    const char* link; // a web address, or null
};

// The labels, by their top edge. The version label's text is set when it opens.
const LabelRow kLabels[] = {
    {"StaticText7", 41, 15, 235, 21, "Zurare Drillyard", 16, Bold, Qt::AlignHCenter, 0x000000,
     false, nullptr},
    {"StaticText8", 101, 38, 98, 14, "...", 11, Bold, Qt::AlignHCenter, 0x000000, false, nullptr},
    {"StaticText2", 10, 129, 87, 14, "Developer", 11, Bold, Qt::AlignLeft, 0x000000, false,
     nullptr},
    {"StaticText1", 15, 146, 87, 14, "Ada Whitcombe", 11, Plain, Qt::AlignLeft, 0x000000, false,
     nullptr},
    {"StaticText4", 10, 172, 118, 14, "Destructive Testing", 11, Bold, Qt::AlignLeft, 0x000000,
     false, nullptr},
    {"StaticText14", 101, 189, 200, 20, "Head coach, under-12s", 11, Plain, Qt::AlignLeft, 0x000000,
     true, nullptr},
    {"StaticText3", 15, 191, 77, 16, "Rui Calado", 11, Plain, Qt::AlignLeft, 0x000000, false,
     nullptr},
    {"StaticText11", 15, 207, 77, 20, "Lena Hartig", 11, Plain, Qt::AlignLeft, 0x000000, true,
     nullptr},
    {"StaticText13", 101, 207, 78, 20, "Developer:", 11, Plain, Qt::AlignLeft, 0x000000, true,
     nullptr},
    {"StaticText12", 176, 210, 81, 14, "Fieldworks", 11, Underline, Qt::AlignHCenter, 0x1523B1,
     false, AboutDrillyard::kFirmUrl},
    {"StaticText6", 10, 232, 87, 14, "Inspiration", 11, Bold, Qt::AlignLeft, 0x000000, false,
     nullptr},
    {"StaticText15", 101, 246, 184, 20, "Assistant coach, first team", 11, Plain, Qt::AlignLeft,
     0x000000, true, nullptr},
    {"StaticText5", 15, 249, 87, 14, "Tom Brannagh", 11, Plain, Qt::AlignLeft, 0x000000, false,
     nullptr},
    {"StaticText9", 58, 278, 199, 14, "www.drillyard.example", 11, Underline, Qt::AlignHCenter,
     0x1523B1, false, AboutDrillyard::kMakerUrl},
};

} // namespace

// Each number is written in decimal with no padding, so 10, 2 and 11 give "10.2.11".
QString versionText(int major, int minor, int bug) {
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(bug);
}

LinkLabel::LinkLabel(const QString& text, QUrl url, QWidget* parent)
    : QLabel(text, parent), url_(std::move(url)) {}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Remembering the press lets only a release that follows it open the page, and accepting it
    // keeps the press from reaching the window's own handler, which would close the window.
    pressed_ = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release with no press on this label before it opens nothing; pressed_ is cleared before
    // opening, so one press opens the page at most once.
    if (!pressed_) return;
    pressed_ = false;
    guarded("About link", [this] { ui().openUrl(url_, QString()); });
}

AboutDrillyard& AboutDrillyard::instance() {
    // A window is built and shown only when the slot holds none; otherwise the open window is
    // returned as it is, without being shown again.
    if (!soleWindow<AboutDrillyard>()) {
        soleWindow<AboutDrillyard>() = new AboutDrillyard();
        soleWindow<AboutDrillyard>()->show();
    }
    return *soleWindow<AboutDrillyard>();
}

AboutDrillyard* AboutDrillyard::existing() {
    return soleWindow<AboutDrillyard>().data();
}

void AboutDrillyard::destroy() {
    // Deleting a null pointer does nothing, so this may be called when no window is open.
    delete soleWindow<AboutDrillyard>().data();
}

// A window of its own, as it has a minimise button: the window manager minimises a window
// kept in front of the main window together with the main window.
AboutDrillyard::AboutDrillyard()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    // Closing deletes the widget, and the window's closing never counts toward quitting the
    // application.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("AboutDrillyard"));
    // The fixed size is the space the kLabels geometries and the canvas are laid out in.
    setFixedSize(kWidth, kHeight);
    // Without the picture, backdrop_ stays null and paintEvent paints plain white.
    if (PicturePtr pic = x_marbleschessboard()) backdrop_ = pic->composed();
    // The controls come first, and Event_Open uses size(), which setFixedSize has already set.
    CreateControls();
    guarded("AboutDrillyard.Open", [this] { Event_Open(); });
}

void AboutDrillyard::CreateControls() {
    for (const LabelRow& row : kLabels) {
        const QString text = QString::fromUtf8(row.text);
        QLabel* label = row.link ? new LinkLabel(text, QUrl(QString::fromLatin1(row.link)), this)
                                 : new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setGeometry(row.left, row.top, row.width, row.height);
        // The style bits become the bold and underline arguments; Underline (2) gives bold false
        // and underline true.
        label->setFont(makeFont(QStringLiteral("system"), row.size, row.style & Bold, false,
                                row.style & Underline));
        // AlignTop is always added, so text sits at the top of its box whatever the row's
        // horizontal alignment.
        label->setAlignment(row.align | Qt::AlignTop);
        label->setWordWrap(!row.oneLine);
        // With no text interaction a plain label does not select text, and a press on it passes on
        // to the window, which closes.
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(row.color));
        label->setPalette(pal);
        if (row.link) {
            const CursorPtr hand = handpointer();
            // The application's hand cursor, or Qt's pointing hand when that asset is missing.
            label->setCursor(hand ? hand->cursor() : QCursor(Qt::PointingHandCursor));
        }
    }
    // The version label takes its text when it opens.
    if (auto* version = findChild<QLabel*>(QStringLiteral("StaticText8")))
        version->setText(versionText(App::MajorVersion(), App::MinorVersion(), App::BugVersion()));

    // Canvas1: the icon with its mask, over the backdrop; no painting of its own.
    auto* canvas = new QLabel(this);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(148, 56, 128, 128);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (PicturePtr icon = x_modalicon()) canvas->setPixmap(QPixmap::fromImage(icon->composed()));
    // Made after the labels, the canvas would sit over them; lowering it puts it beneath every
    // sibling.
    canvas->lower();
}

QWidget* AboutDrillyard::control(const QString& name) const {
    // Only direct children are searched, so only this window's own labels and canvas are found.
    return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void AboutDrillyard::Event_Open() {
    // Centred over the main window's position and size at this moment, kept on its screen.
    Window1* main = Window1::existing();
    // With no main window, the window stays where it was first placed.
    if (!main) return;
    setGeometry(QRect(centredOverOnMainScreen(main->frameworkGeometry(), size()), size()));
}

void AboutDrillyard::mousePressEvent(QMouseEvent* event) {
    // A press on the window's own surface (or a plain label) closes it.
    event->ignore();
    // With WA_DeleteOnClose set in the constructor, closing here also deletes the window.
    close();
}

void AboutDrillyard::paintEvent(QPaintEvent*) {
    guarded("AboutDrillyard.Paint", [this] {
        QPainter p(this);
        // White goes under the backdrop, which is drawn unscaled at the top-left, so any area the
        // picture does not cover stays white.
        p.fillRect(rect(), Qt::white);
        if (!backdrop_.isNull()) p.drawImage(0, 0, backdrop_);
    });
}

} // namespace dy

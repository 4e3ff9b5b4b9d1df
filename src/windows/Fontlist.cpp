#include "windows/Fontlist.h"

#include "controls/ControlCanvas.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/SoleWindow.h"
#include "shapes/PreferencesModule.h"

#include <QEvent>
#include <QFontDatabase>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace dy {

QRect fontlistGeometry(const QRect& window, const QRect& popup, int rows) {
    const int H = window.height();
    const int left = window.left() + popup.left() + popup.width() - 30;
    if (H < rows * Fontlist::kRowHeight) return QRect(left, window.top(), 200, H);
    const int h = rows * Fontlist::kRowHeight;
    return QRect(left, window.top() + H - h, 200, h);
}

int fontlistFirstVisibleRow(int selected) {
    if (selected < 0) return 0;
    return selected > 12 ? selected - 12 : selected;
}

Fontlist& Fontlist::instance() {
    if (!soleWindow<Fontlist>()) {
        auto* f = new Fontlist();
        soleWindow<Fontlist>() = f;
        f->ListBox1_Open();
        f->Event_Open();
        f->show();
    } else if (Window1* w = Window1::existing()) {
        // The open chooser answers a second click on the popup: the wheel stops.
        w->ProgressWheel1()->setVisible(false);
        soleWindow<Fontlist>()->raise();
    }
    return *soleWindow<Fontlist>();
}

Fontlist* Fontlist::existing() {
    return soleWindow<Fontlist>().data();
}

Fontlist::Fontlist() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Fontlist"));
    setMinimumSize(64, 64);
    resize(200, 500);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setUniformItemSizes(true);
    list_->setMouseTracking(true);
    list_->viewport()->installEventFilter(this);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        guarded("Fontlist.ListBox1_CellClick", [&] { ListBox1_CellClick(list_->row(item)); });
    });
    timer7_ = new QTimer(this);
    timer7_->setInterval(50);
    connect(timer7_, &QTimer::timeout, this,
            [this] { guarded("Fontlist.Timer7_Action", [this] { close(); }); });
}

// Every installed family, each row in its own face; the preferred font is selected.
void Fontlist::ListBox1_Open() {
    const QString preferred = PreferencesModule().prefFont;
    for (const QString& family : QFontDatabase::families()) {
        auto* item = new QListWidgetItem(family, list_);
        QFont face(family);
        face.setPixelSize(13);
        item->setFont(face);
        item->setSizeHint(QSize(0, kRowHeight));
        if (family.compare(preferred, Qt::CaseInsensitive) == 0)
            list_->setCurrentRow(list_->count() - 1);
    }
}

void Fontlist::Event_Open() {
    Window1* w = Window1::existing();
    if (!w) return;
    setGeometry(
        fontlistGeometry(w->frameworkGeometry(), w->viewRect(w->PopupMenu2()), list_->count()));
    timer7_->stop();
    const int first = fontlistFirstVisibleRow(list_->currentRow());
    if (first < list_->count())
        list_->scrollToItem(list_->item(first), QAbstractItemView::PositionAtTop);
    w->ProgressWheel1()->setVisible(false);
}

void Fontlist::ListBox1_CellClick(int row) {
    QListWidgetItem* item = list_->item(row);
    if (!item) return;
    const QString name = item->text();
    PreferencesModule().prefFont = name;
    if (Window1* w = Window1::existing()) {
        w->showPreferredFont();
        w->updatefonts();
        w->focusDrawing();
    }
    list_->setFocus();
    timer7_->start();
}

// The row under the pointer is highlighted; a release over the list closes the chooser.
bool Fontlist::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (QListWidgetItem* item = list_->itemAt(e->position().toPoint()))
                list_->setCurrentItem(item);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this] { close(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void closeFontlists() {
    if (Fontlist* f = Fontlist::existing()) f->close();
}

} // namespace dy

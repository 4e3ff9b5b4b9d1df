/*
 * A modal tool window that lists the drawings of one library folder under the data folder and
 * opens the one clicked. The list is filled once, at construction: first the files directly in the
 * library, then those one folder level down. Each row holds the subfolder name, empty for the top
 * level, and the file name. Moving the mouse selects the row under it; a click reads the document,
 * resets the undo history and closes the window through a short single-shot timer. showDrawings
 * and showTemplates run the same window on two different folders.
 */
#include "windows/Drawings.h"

#include "app/DocumentHooks.h"
#include "app/FileTypes.h"
#include "controls/Listbox.h"
#include "controls/TextControls.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/UiServices.h"
#include "platform/ui/MainScreen.h"

#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace dy {
namespace {

// These are the heading and row heights in pixels. The hover mapping in ListBox1_MouseMove depends
// on both matching the list's real layout.
constexpr int kHeading = 16;
constexpr int kRowHeight = 20;

// Regular files of the drawing type, by name ignoring case.
QFileInfoList documentsIn(const QString& folder) {
    QFileInfoList out;
    // NoSymLinks drops links, and the isFile check then keeps only regular files of the drawing
    // type.
    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& item : items)
        if (item.isFile() && FileTypes::fileIsOfType(item.fileName(), QStringLiteral("Drillyard")))
            out << item;
    return out;
}

} // namespace

Drawings::Drawings(QString title, QString folder, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint), folder_(std::move(folder)) {
    setObjectName(title);
    setWindowTitle(title);
    setModal(true);
    resize(281, 569);
    setMinimumSize(64, 64);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    list_ = new Listbox(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setShownColumns(2);
    list_->setDefaultRowHeight(kRowHeight);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalHeaderLabels({QStringLiteral("Folder"), QStringLiteral("Drawing")});
    list_->horizontalHeader()->show();
    list_->horizontalHeader()->setFixedHeight(kHeading);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list_->setShowGrid(true);
    list_->setGeometry(0, -1, 281, 536);
    // The folder column takes 40% of the width, 112 of 281 pixels, and the name column the
    // remaining 169.
    list_->setColumnWidth(0, toInt32(281 * 0.4));
    list_->setColumnWidth(1, 281 - toInt32(281 * 0.4));
    applyTextFont(*list_, QStringLiteral("System"), 11);
    list_->viewport()->setMouseTracking(true);
    // Mouse moves over the viewport go to eventFilter, which turns them into hover selection.
    list_->viewport()->installEventFilter(this);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton1"));
    cancel_->setGeometry(155, 542, 87, 20);
    applyTextFont(*cancel_, QStringLiteral("System"), 12);

    // Closing is deferred 250 ms after a choice, so the click handler returns before the window
    // goes away.
    timer1_.setSingleShot(true);
    timer1_.setInterval(250);
    connect(&timer1_, &QTimer::timeout, this, [this] { close(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { close(); });

    list_->bindEvent(QStringLiteral("CellBackgroundPaint"), [](EventArgs& a) {
        // Odd rows get a light grey band over the whole cell.
        if (a.row % 2 == 1) {
            a.g->setForeColor(Color(235, 235, 235));
            a.g->fillRect(0, 0, a.g->width(), a.g->height());
        }
        return false;
    });
    list_->bindEvent(QStringLiteral("CellClick"),
                     [this](EventArgs& a) { return ListBox1_CellClick(a.row); });

    ListBox1_Open();
    // Centred on the main screen.
    placeOnMainScreen(*this);
}

QString Drawings::libraryFolder() const {
    return childIgnoringCase(dataFolder(), folder_);
}

void Drawings::ListBox1_Open() {
    const QString library = libraryFolder();
    // An empty path means the library was not found, and the list stays empty.
    if (library.isEmpty()) return;
    for (const QFileInfo& doc : documentsIn(library))
        list_->addRow({QString(), doc.fileName()});
    const QFileInfoList subfolders = QDir(library).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    // Only one level of subfolders is searched; deeper folders are not listed.
    for (const QFileInfo& sub : subfolders)
        for (const QFileInfo& doc : documentsIn(sub.filePath()))
            list_->addRow({sub.fileName(), doc.fileName()});
}

void Drawings::ListBox1_MouseMove(int y) {
    const int top = list_->verticalScrollBar()->value();
    // Example: y 56 gives k = Floor((56 - 16) / 20) = 2, the third visible row. The scroll value
    // is taken as the index of the first visible row. A y above the heading gives a negative k and
    // no selection.
    const int k = Floor((y - kHeading) / static_cast<double>(kRowHeight));
    // The selection is cleared first, so moving over the heading or empty space leaves nothing
    // selected.
    list_->clearSelection();
    const int row = top + k;
    if (k >= 0 && row >= 0 && row < list_->rowCount()) list_->selectRow(row);
}

bool Drawings::ListBox1_CellClick(int row) {
    // Once a choice is made, further clicks are ignored until the timer closes the window.
    if (chosen_) return true; // a choice was made: the window is closing
    try {
        const QString folderCell = list_->cell(row, 0);
        const QString name = list_->cell(row, 1);
        const QString library = libraryFolder();
        // A top-level row has an empty folder cell, so its file is looked up directly in the
        // library.
        const QString path = folderCell.isEmpty()
                                 ? childIgnoringCase(library, name)
                                 : childIgnoringCase(childIgnoringCase(library, folderCell), name);
        // The undo history is reset only when the document was read. A missing file or a failed
        // read still marks the choice and closes the window.
        if (!path.isEmpty() && QFileInfo(path).isFile() && documentHooks().readDocument(path)) {
            if (Window1* w = Window1::existing()) w->resetUndoHistory();
        }
        chosen_ = true;
        timer1_.start();
    } catch (const Failure& f) {
        // A Failure thrown before the choice is marked shows a message and leaves chosen_ unset,
        // so the window stays open and another row can be tried.
        ui().messageBox(failureMessage(QStringLiteral("OpenDrawing"), f.kind()));
    }
    return false;
}

bool Drawings::eventFilter(QObject* watched, QEvent* e) {
    if (watched == list_->viewport() && e->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The list's own coordinates: the heading row lies above the viewport.
        ListBox1_MouseMove(toInt32(m->position().y()) + kHeading);
    }
    return QDialog::eventFilter(watched, e);
}

void Drawings::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Keeps the list filling all but the bottom 33 pixels and the Cancel button at a fixed offset
    // from the bottom-right corner. At the constructor's 281 x 569 this gives a list 536 high and
    // the button at 155, 542, the same as the initial layout.
    list_->setGeometry(0, -1, width(), height() - 33);
    cancel_->move(width() - 126, height() - 27);
}

namespace {

void showLibrary(const QString& title, const QString& folder) {
    ModalDialog dialog;
    dialog.name = title;
    // The window is built and run inside the show callback, so it lives only for that one exec.
    dialog.show = [&](ModalAnswer&) {
        Drawings window(title, folder);
        window.exec();
    };
    ui().runModal(dialog);
}

} // namespace

void showDrawings() {
    // The two libraries differ only in their title and folder name.
    showLibrary(QStringLiteral("Drawings"), QStringLiteral("My Drawings"));
}

void showTemplates() {
    showLibrary(QStringLiteral("Templates"), QStringLiteral("My Templates"));
}

} // namespace dy

#include "windows/HelpWindow.h"

#include "app/Module1.h"
#include "assets/HelpText.h"
#include "assets/Pictures.h"
#include "controls/ControlSurface.h"
#include "controls/EventGuard.h"
#include "controls/Listbox.h"
#include "controls/TextControls.h"
#include "controls/splitterClass.h"
#include "platform/Failures.h"
#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/NativeFileNames.h"
#include "platform/Numbers.h"
#include "platform/SoleWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/MainScreen.h"
#include "windows/HelpFile.h"
#include "windows/InputApprovalModal.h"
#include "windows/WindowText.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <pwd.h>
#include <unistd.h>

#ifndef DRILLYARD_MAINTAINER_NAME
#define DRILLYARD_MAINTAINER_NAME "yardsman"
#endif

namespace dy {
namespace {

std::function<QString()>& userNameSlot() {
    static std::function<QString()> provider;
    return provider;
}

std::function<QString()>& helpTextSlot() {
    static std::function<QString()> source;
    return source;
}

QString loginName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// Keeps dontupdatecontents True while the window itself fills the text area.
struct ContentsGuard {
    explicit ContentsGuard(HelpWindow& w) : w_(w) { w_.dontupdatecontents = true; }
    ~ContentsGuard() { w_.dontupdatecontents = false; }
    HelpWindow& w_;
};

} // namespace

QString helpUserName() {
    return userNameSlot() ? userNameSlot()() : loginName();
}

void setHelpUserNameProvider(std::function<QString()> provider) {
    userNameSlot() = std::move(provider);
}

void setHelpTextSource(std::function<QString()> source) {
    helpTextSlot() = std::move(source);
}

QString helpMaintainerName() {
    return QStringLiteral(DRILLYARD_MAINTAINER_NAME);
}

HelpWindow& HelpWindow::instance() {
    if (!soleWindow<HelpWindow>()) {
        auto* w = new HelpWindow;
        soleWindow<HelpWindow>() = w;
        guarded("HelpWindow.Open", [w] { w->Event_Open(); });
    }
    return *soleWindow<HelpWindow>();
}

HelpWindow* HelpWindow::existing() {
    return soleWindow<HelpWindow>();
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    resize(designSize_);
    setMinimumSize(64, 64);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    staticText1_ = new QLabel(QStringLiteral("Drillyard"), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(32, 0, 261, 50);
    applyTextFont(*staticText1_, QStringLiteral("System"), 36, true);
    {
        QFont f = staticText1_->font();
        f.setItalic(true);
        staticText1_->setFont(f);
        QPalette p = staticText1_->palette();
        p.setColor(QPalette::WindowText, QColor(102, 102, 102));
        staticText1_->setPalette(p);
    }

    banner_ = new ControlSurface(this);
    banner_->setObjectName(QStringLiteral("Canvas1"));
    banner_->setGeometry(288, 3, 100, 47);
    banner_->setBackdrop(x_helpbanner());

    list_ = new Listbox(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setGeometry(20, 51, 201, 352);
    list_->setShownColumns(1);
    list_->setDefaultRowHeight(16);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    applyTextFont(*list_, QStringLiteral("System"), 11);

    splitter_ = new splitterClass(this);
    splitter_->setObjectName(QStringLiteral("Canvas2"));
    splitter_->setGeometry(223, 51, 7, 352);
    splitter_->minleft = 214;
    splitter_->maxleft = 300;

    text_ = new TextArea(this);
    text_->setObjectName(QStringLiteral("EditField1"));
    text_->setGeometry(233, 51, 282, 352);
    text_->setAcceptRichText(false);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    applyTextFont(*text_, QStringLiteral("System"), 11);

    auto button = [this](const char* name, const QString& caption, QRect r) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        applyTextFont(*b, QStringLiteral("System"), 12);
        return b;
    };
    new_ = button("PushButton1", QStringLiteral("New"), QRect(20, 412, 69, 20));
    newSub_ = button("PushButton4", QStringLiteral("New Sub"), QRect(101, 412, 94, 20));
    save_ = button("PushButton3", QStringLiteral("Save"), QRect(252, 412, 69, 20));
    close_ = button("PushButton2", QStringLiteral("Close"), QRect(415, 413, 100, 20));
    new_->hide();
    newSub_->hide();
    save_->hide();

    setTabOrder(list_, banner_);
    setTabOrder(banner_, text_);
    setTabOrder(text_, close_);
    setTabOrder(close_, new_);
    setTabOrder(new_, save_);
    setTabOrder(save_, newSub_);
    bindHandlers();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::bindHandlers() {
    list_->bindEvent(QStringLiteral("CellClick"), [this](EventArgs& a) {
        ListBox1_CellClick(a.row);
        return false; // the list still selects the row
    });
    list_->bindEvent(QStringLiteral("KeyRowChange"), [this](EventArgs& a) {
        showhelptopic(a.row);
        return false;
    });
    list_->bindEvent(QStringLiteral("CellBackgroundPaint"), [](EventArgs& a) {
        if (a.row % 2 == 0) {
            a.g->setForeColor(Color(236, 245, 255));
            a.g->fillRect(0, 0, a.g->width(), a.g->height());
        }
        return false;
    });
    list_->bindEvent(QStringLiteral("CellTextPaint"), [this](EventArgs& a) {
        const bool selected =
            list_->selectionModel() && list_->selectionModel()->isRowSelected(a.row);
        a.g->setForeColor(selected ? Color(255, 255, 255) : Color(0, 46, 255));
        return false;
    });
    list_->bindEvent(QStringLiteral("DoubleClick"), [this](EventArgs&) {
        ListBox1_DoubleClick();
        return false;
    });
    list_->bindEvent(QStringLiteral("CellLostFocus"), [this](EventArgs& a) {
        ListBox1_CellLostFocus(a.row);
        return false;
    });
    list_->bindEvent(QStringLiteral("DragReorderRows"), [this](EventArgs& a) {
        ListBox1_DragReorderRows(a.row);
        return false; // the list moves its row too
    });
    splitter_->bindEvent(QStringLiteral("movedsplitter"), [this](EventArgs&) {
        Canvas2_movedsplitter();
        return false;
    });
    connect(text_, &QTextEdit::textChanged, this,
            [this] { guarded("HelpWindow.TextChange", [this] { EditField1_TextChange(); }); });
    connect(new_, &QPushButton::clicked, this,
            [this] { guarded("HelpWindow.New", [this] { PushButton1_Action(); }); });
    connect(newSub_, &QPushButton::clicked, this,
            [this] { guarded("HelpWindow.NewSub", [this] { PushButton4_Action(); }); });
    connect(save_, &QPushButton::clicked, this,
            [this] { guarded("HelpWindow.Save", [this] { PushButton3_Action(); }); });
    connect(close_, &QPushButton::clicked, this,
            [this] { guarded("HelpWindow.Close", [this] { PushButton2_Action(); }); });
}

void HelpWindow::Event_Open() {
    placeOnMainScreen(*this);
    propagatetopics();
    if (helpUserName().contains(helpMaintainerName(), Qt::CaseInsensitive)) {
        editing_ = true;
        new_->show();
        save_->show();
        newSub_->show();
        text_->setReadOnly(false);
        list_->setDragReorderRows(true);
    }
    list_->clearSelection();
    list_->setCurrentItem(nullptr);
    ContentsGuard guard(*this);
    text_->clear();
}

void HelpWindow::propagatetopics() {
    catchFailures("propagatehelptopics", [this] {
        const HelpTopics h = parseHelpText(helpTextSlot() ? helpTextSlot()() : x_helpfile());
        topics += h.topics;
        contents += h.contents;
        for (const QString& t : h.topics)
            list_->addRow({t});
    });
}

void HelpWindow::savehelpfile() {
    catchFailures("savehelpfile", [this] {
        const QString folder = dataFolder();
        if (folder.isEmpty() || !folderExists(folder)) throw NilObjectException("no data folder");
        // Built before anything is written: a topic without a detail ends the save here.
        const QByteArray bytes = helpFileBytes(topics, contents);
        const QString path = childIgnoringCase(folder, QStringLiteral("helpfile.txt"));
        // The old file stays until the new one is complete.
        if (writeFileSafely(path, bytes) != SafeWrite::Written)
            ui().messageBox(QStringLiteral("Failed to create the new help file"));
    });
}

void HelpWindow::showhelptopic(int row) {
    catchFailures("showhelptopic", [this, row] {
        ContentsGuard guard(*this);
        // A topic without a detail: the text stays; typing then stores nothing (the
        // selected row has no detail to write).
        if (row < 0 || row >= contents.size())
            throw OutOfBoundsException("help topic without a detail");
        text_->setPlainText(toTextArea(contents[row]));
    });
}

void HelpWindow::ListBox1_CellClick(int row) {
    clickedrow = row;
    showhelptopic(row);
}

void HelpWindow::ListBox1_DoubleClick() {
    const int row = list_->currentRow();
    if (row < 0 || list_->selectedItems().isEmpty()) return;
    list_->editCell(row, 0);
}

void HelpWindow::ListBox1_CellLostFocus(int row) {
    if (row >= 0 && row < topics.size()) topics[row] = list_->cell(row, 0);
}

void HelpWindow::EditField1_TextChange() {
    if (dontupdatecontents) return;
    const int row = list_->currentRow();
    if (row < 0 || list_->selectedItems().isEmpty() || row >= contents.size()) return;
    contents[row] = fromTextArea(text_->toPlainText());
}

void HelpWindow::ListBox1_DragReorderRows(int newPosition) {
    if (clickedrow < 0 || clickedrow >= topics.size() || clickedrow >= contents.size()) return;
    const int to = qBound(0, newPosition, static_cast<int>(topics.size()) - 1);
    const QString t = topics.takeAt(clickedrow);
    const QString c = contents.takeAt(clickedrow);
    topics.insert(to, t);
    contents.insert(qMin(to, static_cast<int>(contents.size())), c);
    clickedrow = to;
}

QPoint HelpWindow::inputDialogPosition() const {
    return {toInt32(x() + width() / 2.0 - 292 / 2.0), y()};
}

void HelpWindow::addTopic(const QString& prompt, const QString& indent) {
    askForInput(prompt, inputDialogPosition());
    if (!Module1().modalresponse) return;
    Module1().modalresponse = false;
    const QString name = indent + Module1().dialoguetext;
    list_->addRow({name});
    topics << name;
    contents << QString();
    list_->setCurrentCell(list_->rowCount() - 1, 0);
    text_->clear(); // stores the empty detail of the new topic
}

void HelpWindow::PushButton1_Action() {
    addTopic(QStringLiteral("What would you like to name this topic?"), QString());
}

void HelpWindow::PushButton4_Action() {
    addTopic(QStringLiteral("What would you like to name this subtopic?"), QStringLiteral("   "));
}

void HelpWindow::PushButton3_Action() {
    savehelpfile();
}

void HelpWindow::PushButton2_Action() {
    close();
}

void HelpWindow::Canvas2_movedsplitter() {
    const int L = splitter_->x();
    list_->resize(L - 22, list_->height());
    text_->setGeometry(L + 10, text_->y(), (width() - 20) - (L + 10), text_->height());
}

void HelpWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int w = width(), h = height();
    const int paneHeight = h - 51 - 48;
    list_->resize(list_->width(), paneHeight);
    splitter_->resize(splitter_->width(), paneHeight);
    text_->setGeometry(text_->x(), 51, w - 20 - text_->x(), paneHeight);
    for (QPushButton* b : {new_, newSub_, save_})
        b->move(b->x(), h - 39);
    close_->move(w - 120, h - 38);
}

} // namespace dy

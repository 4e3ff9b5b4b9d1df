#include "windows/Playerlist.h"

#include "app/Module1.h"
#include "controls/EventGuard.h"
#include "controls/PopupControls.h"
#include "mainwindow/Window1.h"
#include "platform/SoleWindow.h"
#include "platform/ui/PlainTextPaste.h"
#include "platform/ui/SmallWindows.h"
#include "windows/RosterStore.h"
#include "windows/RosterWidgets.h"
#include "windows/TeamDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

namespace dy {

namespace {

constexpr int kDesignWidth = 338;
constexpr int kDesignHeight = 418;

// The main window's team popup and roster follow the stored teams.
void refreshMainTeams() {
    if (Window1* w = Window1::existing()) {
        w->propagateteams();
        w->propagateroster();
    }
}

} // namespace

QString teamNameInUseMessage(const QString& name) {
    return QStringLiteral("There is already a team named '") + name +
           QStringLiteral("'.  Please choose another name.");
}

Playerlist& Playerlist::instance() {
    if (!soleWindow<Playerlist>()) soleWindow<Playerlist>() = new Playerlist();
    return *soleWindow<Playerlist>();
}

Playerlist* Playerlist::existing() {
    return soleWindow<Playerlist>().data();
}

void Playerlist::showWindow() {
    Playerlist& w = instance();
    bringForward(w);
}

Playerlist::Playerlist() : QDialog(Window1::existing()) {
    setObjectName(QStringLiteral("Playerlist"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Player labels"));
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMinimumSize(64, 64);
    resize(kDesignWidth, kDesignHeight);

    popup_ = new PopupMenu(this); // takes no wheel: a turn over it switches no team
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    auto* nameLabel = new QLabel(QStringLiteral("  Edit team name below:"), this);
    nameLabel->setGeometry(13, 33, 150, 20);
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("EditField2"));
    auto* playersLabel = new QLabel(QStringLiteral("  Edit player list below:"), this);
    playersLabel->setGeometry(12, 72, 150, 20);
    playersField_ = new MultiLineField(this);
    playersField_->setObjectName(QStringLiteral("EditField1"));
    playersField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    playersField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    playersField_->setLineWrapMode(QPlainTextEdit::NoWrap);
    playersField_->setTabChangesFocus(true); // one player a line: Tab goes on to Close
    const auto makeButton = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    addButton_ = makeButton("BevelButton1", "Add Team");
    addButton_->setFocusPolicy(Qt::NoFocus);
    deleteButton_ = makeButton("BevelButton2", "Delete Team");
    deleteButton_->setFocusPolicy(Qt::NoFocus);
    closeButton_ = makeButton("PushButton1", "Close");
    applyButton_ = makeButton("PushButton2", "Apply");
    applyButton_->setDefault(true);
    setTabOrder(playersField_, closeButton_);
    setTabOrder(closeButton_, applyButton_);
    setTabOrder(applyButton_, popup_);
    setTabOrder(popup_, nameField_);
    playersField_->setFocus(); // the first of the order takes the keys when the window opens
    layOut();

    connect(popup_, &QComboBox::currentIndexChanged, this, [this] {
        guardEvent("Playerlist.PopupMenu1_Change", [this] { PopupMenu1_Change(); });
    });
    // Every change of a field's text sets its flag, also the window's own fills.
    connect(playersField_, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = playersField_->toPlainText();
        if (now != lastPlayers_) edited = true;
        lastPlayers_ = now;
    });
    connect(nameField_, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now != lastName_) nameedited = true;
        lastName_ = now;
    });
    connect(addButton_, &QPushButton::clicked, this, [this] {
        guardEvent("Playerlist.BevelButton1_Action", [this] { BevelButton1_Action(); });
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        guardEvent("Playerlist.BevelButton2_Action", [this] { BevelButton2_Action(); });
    });
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        guardEvent("Playerlist.PushButton2_Action", [this] { PushButton2_Action(); });
    });
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        guardEvent("Playerlist.PushButton1_Action", [this] { PushButton1_Action(); });
    });

    propagateteams();
}

void Playerlist::layOut() {
    const int dw = width() - kDesignWidth, dh = height() - kDesignHeight;
    popup_->setGeometry(12, 7, 172, 20);
    nameField_->setGeometry(13, 51, 204, 22);
    playersField_->setGeometry(13, 91, 204 + dw, 282 + dh);
    addButton_->setGeometry(229 + dw, 91, 95, 22);
    deleteButton_->setGeometry(229 + dw, 125, 95, 22);
    closeButton_->setGeometry(145 + dw, 388 + dh, 69, 20);
    applyButton_->setGeometry(227 + dw, 388 + dh, 90, 20);
}

void Playerlist::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    layOut();
}

QString Playerlist::playerText() const {
    return fromTextArea(playersField_->toPlainText());
}

// The caret after the last name, on the line the filling leaves empty: a name typed at once
// is an entry of its own.
void Playerlist::setPlayerText(const QString& text) {
    playersField_->setPlainText(toTextArea(text));
    playersField_->moveCursor(QTextCursor::End);
}

void Playerlist::propagateteams() {
    if (Module1().Closing) return;
    setPlayerText(QString());
    const auto teams = RosterStore::program().teams();
    if (!teams || teams->empty()) {
        refillPopup(*popup_, {}, -1);
        return;
    }
    // Each row keeps its team's key: two teams of one name stay apart.
    QStringList names;
    QVariantList keys;
    for (const TeamRow& t : *teams) {
        names.append(t.name);
        keys.append(t.key);
    }
    refillPopup(*popup_, names, 0, keys);
    nameField_->setText(popup_->currentText());
}

std::optional<TeamRow> Playerlist::chosenTeam() const {
    if (popup_->currentIndex() < 0) return std::nullopt;
    return TeamRow{popup_->currentData().toLongLong(), popup_->currentText()};
}

bool Playerlist::refuseTakenName(const QString& name, std::optional<qint64> except) {
    const auto taken = RosterStore::program().teamNameInUse(name, except);
    if (taken) ui().messageBox(teamNameInUseMessage(*taken));
    return taken.has_value();
}

void Playerlist::propagateplayers() {
    if (Module1().Closing) return;
    setPlayerText(QString());
    if (auto players = RosterStore::program().playersOfTeam(popup_->currentText()))
        setPlayerText(linesOf(*players));
}

void Playerlist::addteam(const QString& name) {
    catchFailures("addteam", [&] {
        if (!RosterStore::program().addTeam(name))
            ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
    });
}

void Playerlist::PopupMenu1_Change() {
    nameField_->setText(popup_->currentText());
    propagateplayers();
}

// Add Team: the name from "New Team", stored, then chosen here and in the main window. A
// name another team has is refused, and the window keeps its state.
void Playerlist::BevelButton1_Action() {
    Module1().modalresult = false;
    const ModalAnswer answer = askNewTeamName(this);
    if (answer.code == kModalOkay) {
        Module1().modalresult = true;
        Module1().modaltext = answer.text;
    }
    if (!Module1().modalresult) return;
    Module1().modalresult = false;
    const QString name = Module1().modaltext;
    Module1().modaltext.clear();
    if (refuseTakenName(name, std::nullopt)) return;
    addteam(name);
    propagateteams();
    for (int r = 0; r < popup_->count(); ++r) {
        if (popup_->itemText(r).compare(name, Qt::CaseInsensitive) == 0) {
            popup_->setCurrentIndex(r);
            break;
        }
    }
    propagateplayers();
    refreshMainTeams();
}

// Delete Team: the chosen team and its players, after "Delete?" was answered Okay.
void Playerlist::BevelButton2_Action() {
    Module1().modalresult = confirmDeleteTeam(this);
    if (!Module1().modalresult) return;
    Module1().modalresult = false;
    if (const auto team = chosenTeam(); team && !RosterStore::program().deleteTeam(*team))
        ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
    propagateteams();
    propagateplayers();
    refreshMainTeams();
}

// Apply: renames the chosen team when the name field differs from its stored name, and
// rewrites its players when the player text changed; one transaction for both. A new name
// that another team has is refused, and the window keeps its edits.
void Playerlist::PushButton2_Action() {
    catchFailures("editplayers", [this] {
        if (QWidget* f = focusWidget()) f->clearFocus();
        const std::optional<TeamRow> team = chosenTeam();
        const QString newName = nameField_->text();
        const bool rename = team && newName != team->name;
        if (rename && refuseTakenName(newName, team->key)) return;
        std::optional<QStringList> players;
        if (edited) {
            const QString text = withoutTrailingReturns(playerText());
            if (text != playerText()) setPlayerText(text);
            QStringList names;
            for (const QString& p : entriesOf(text))
                names.append(p.trimmed());
            players = names;
        }
        if (rename || players) {
            // Refused: the window stays with the new name and the typed players.
            if (!RosterStore::program().applyTeam(team, newName, rename, players)) {
                ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
                return;
            }
        }
        if (rename) nameedited = false;
        if (Window1* w = Window1::existing()) {
            w->loadplayerlist();
            w->propagateteams();
        }
        close();
    });
}

void Playerlist::PushButton1_Action() {
    close();
}

} // namespace dy

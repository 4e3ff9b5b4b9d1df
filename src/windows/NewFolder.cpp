/*
 * Asks for a name and creates a folder with that name inside the drawings or templates library
 * folder under the data folder. The name field is a MaskedField with a 32-position mask; when it
 * refuses a key or cuts a pasted name short, the ding plays and a message names either the
 * character left out or the length limit. Okay checks, in order, for an empty name, an unusable
 * name, a missing library folder, a clash with an existing entry in any letter case, and then the
 * mkdir result. Only success closes the dialog. showNewFolder sets the type before the dialog
 * runs.
 */
#include "windows/NewFolder.h"

#include "assets/Pictures.h"
#include "assets/Sound.h"
#include "controls/ControlSurface.h"
#include "controls/MaskMatcher.h"
#include "controls/MaskedField.h"
#include "controls/TextControls.h"
#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/UiServices.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace dy {
namespace {

// A name that cannot be a folder of its own inside the library folder, or that the library
// would not show (hidden) or would show like another folder's (blanks around it).
bool unusableName(const QString& name) {
    // A leading dot or blanks at either end make a name unusable: " Plans" and ".Plans" fail,
    // while "My Plans" passes.
    if (name.startsWith(QLatin1Char('.')) || name != name.trimmed()) return true;
    // Both kinds of path separator and every control character (codes below 32, and 127) also make
    // a name unusable, whichever system the folder is made on.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 ||
            c.unicode() == 127)
            return true;
    return false;
}

// The left-out character as the coach sees it: one that shows, in quotes; one that does not
// (a pasted line break or tab), in words.
QString shownCharacter(const QString& left) {
    // Line breaks and tabs are checked first, so they get their own words instead of the general
    // control-character text.
    if (left == QLatin1String("\n") || left == QLatin1String("\r"))
        return QStringLiteral("a line break");
    if (left == QLatin1String("\t")) return QStringLiteral("a tab");
    const std::u32string chars = mask::toChars(left);
    if (!chars.empty() && mask::isControl(chars.front()))
        return QStringLiteral("a control character");
    return QLatin1Char('"') + left + QLatin1Char('"');
}

// What the coach is told when the name field leaves out a character: one the mask never
// takes, or one past its length.
QString refusalMessage(const QString& left, const QString& mask) {
    QString alone = left;
    // The character is tested against the mask's first position alone. If even that position
    // refuses it, the character itself is the problem; otherwise it was turned away for length.
    // With the 32-position mask, a character the first position accepts gives "at most 32
    // characters."
    if (!mask::matches(alone, mask.left(1)))
        return QStringLiteral("A folder name cannot contain %1.").arg(shownCharacter(left));
    return QStringLiteral("A folder name can have at most %1 characters.").arg(mask.size());
}

} // namespace

NewFolder::NewFolder(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NewFolder"));
    setWindowTitle(QStringLiteral("Define New Folder"));
    setModal(true);
    resize(324, 123);
    setMinimumSize(64, 64);

    icon_ = new ControlSurface(this);
    icon_->setObjectName(QStringLiteral("Canvas1"));
    icon_->setGeometry(10, 6, 64, 64);
    // What the icon leaves undrawn (its masked white surround) shows the dialog.
    icon_->setBackColor(Color::fromQColor(palette().color(QPalette::Window)));
    icon_->bindEvent(QStringLiteral("Paint"), [this](EventArgs& a) {
        if (a.g) Canvas1_Paint(*a.g);
        return true;
    });
    auto* label = new QLabel(QStringLiteral("Just need a name for the new folder..."), this);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(81, 23, 227, 20);
    label->setAlignment(Qt::AlignCenter);
    applyTextFont(*label, QStringLiteral("System"), 11);
    name_ = new MaskedField(this);
    name_->setObjectName(QStringLiteral("EditField1"));
    name_->setGeometry(87, 52, 214, 20);
    applyTextFont(*name_, QStringLiteral("System"), 12);
    // The mask has 32 '*' positions; its length is the limit that refusalMessage reports.
    name_->setMask(QString(32, QLatin1Char('*')));
    // A refused key or a pasted name cut short: the ding, and what was left out.
    for (const char* event : {"Rejected", "Cut"})
        name_->bindEvent(QString::fromLatin1(event), [this](EventArgs& a) {
            if (const SoundPtr ding = x_ding()) ding->play();
            ui().messageBox(refusalMessage(a.key, name_->masks().value(0)));
            return true;
        });
    okay_ = new QPushButton(QStringLiteral("Okay"), this);
    okay_->setObjectName(QStringLiteral("PushButton1"));
    okay_->setGeometry(223, 86, 80, 20);
    okay_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton2"));
    cancel_->setGeometry(136, 86, 80, 20);
    for (QPushButton* b : {okay_, cancel_})
        applyTextFont(*b, QStringLiteral("System"), 12);
    setTabOrder(name_, okay_);
    setTabOrder(okay_, cancel_);
    name_->setFocus();

    connect(okay_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void NewFolder::Canvas1_Paint(Graphics& g) {
    const PicturePtr pic = x_modalicon();
    if (!pic) return;
    const int pw = pic->width(), ph = pic->height();
    // The picture is drawn at half its size and centred: on a 64×64 canvas a 64×64 picture gets x
    // = 32 − 16 = 16 and width 32, so it spans 16 to 48.
    g.drawPicture(pic.get(), toInt32(g.width() / 2.0 - pw / 4.0),
                  toInt32(g.height() / 2.0 - ph / 4.0), toInt32(pw / 2.0), toInt32(ph / 2.0));
}

QString NewFolder::libraryFolder() const {
    // "Template" in any letter case chooses My Templates; every other type, "drawing" included,
    // chooses My Drawings.
    const bool templates = type.compare(QLatin1String("Template"), Qt::CaseInsensitive) == 0;
    return childIgnoringCase(dataFolder(), templates ? QStringLiteral("My Templates")
                                                     : QStringLiteral("My Drawings"));
}

void NewFolder::PushButton1_Action() {
    const QString name = name_->text();
    if (name.isEmpty()) {
        ui().messageBox(QStringLiteral("Need a folder name in order to create it."));
        return;
    }
    if (unusableName(name)) {
        ui().messageBox(
            QStringLiteral("This name cannot be used for a folder.  Please choose another."));
        return;
    }
    const QString library = libraryFolder();
    // An empty path or a missing library folder gets the same message as a failed mkdir, and the
    // folder is not listed.
    if (library.isEmpty() || !folderExists(library)) {
        ui().messageBox(QStringLiteral("Sorry, couldn't create the folder."));
        return;
    }
    // Files, hidden entries and system entries count as well as folders, so a clash with any of
    // them blocks the name regardless of case, as with "plans" and "Plans".
    const QStringList items = QDir(library).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
    for (const QString& item : items) {
        if (item.compare(name, Qt::CaseInsensitive) == 0) {
            ui().messageBox(QStringLiteral("This name is not unique.  Please choose another."));
            return;
        }
    }
    // mkdir makes one level directly in the library folder; if it fails the dialog stays open.
    if (!QDir(library).mkdir(name)) {
        ui().messageBox(QStringLiteral("Sorry, couldn't create the folder."));
        return;
    }
    // The dialog is accepted only after the folder exists.
    accept();
}

void showNewFolder(const QString& type) {
    ModalDialog dialog;
    dialog.name = QStringLiteral("NewFolder");
    // The answer is ignored: success is the folder on disk, not a returned code.
    dialog.show = [&](ModalAnswer&) {
        NewFolder box;
        // type is set before exec, so libraryFolder sees it when Okay is pressed.
        box.type = type;
        box.exec();
    };
    ui().runModal(dialog);
}

} // namespace dy

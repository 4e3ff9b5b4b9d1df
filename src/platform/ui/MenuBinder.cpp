/*
 * Shows the MenuBar model as a QMenuBar. createMenuBar walks the model through build, which files
 * each QAction and QMenu under its lower-case item name, then clears duplicate shortcuts, copies
 * the model's states and enables every action. Opening a top-level menu runs the model's enabling
 * and copies its states onto the actions. Closing one enables every action again, so each shortcut
 * reaches chosen, which hands the item's name to model_.choose and copies the states back.
 */
#include "platform/ui/MenuBinder.h"

#include "platform/EventGuard.h"
#include "platform/ShortcutText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace dy {
namespace {
// Doubles each ampersand so Qt shows it as text and not as a mnemonic marker: "Save & Exit"
// becomes "Save && Exit".
QString caption(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}
} // namespace

MenuBinder::MenuBinder(MenuBar& model, QObject* parent) : QObject(parent), model_(model) {}

MenuBinder::~MenuBinder() = default;

// Menus and separators never get a key. A platform shortcut of "-" means no key. An empty platform
// shortcut falls back to platformKeys of the keyboard shortcut. The text is read as PortableText.
QKeySequence MenuBinder::keySequenceFor(const MenuItem& item) {
    if (item.isSeparator() || item.hasChildren()) return {};
    if (item.platformShortcut() == QLatin1String("-")) return {}; // explicitly no key
    const QString keys = item.platformShortcut().isEmpty() ? platformKeys(item.keyboardShortcut())
                                                           : item.platformShortcut();
    return keys.isEmpty() ? QKeySequence() : QKeySequence(keys, QKeySequence::PortableText);
}

QMenuBar* MenuBinder::createMenuBar(QWidget* parent) {
    // With the maps cleared, action() and menu() answer only for the bar built now. The maps hold
    // QPointers, so entries of a deleted bar read as null.
    actions_.clear();
    menus_.clear();
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (int i = 0; i < model_.count(); ++i)
        build(model_.item(i), nullptr, bar);
    bar_ = bar;

    // No two items may share a key sequence: the later one loses it.
    QSet<QString> used;
    model_.forEach([&](MenuItem& item) {
        QAction* a = action(item.name());
        if (!a || a->shortcut().isEmpty()) return;
        const QString k = a->shortcut().toString(QKeySequence::PortableText);
        // The item visited earlier keeps the key; a later item with the same portable text keeps
        // no shortcut.
        if (used.contains(k)) {
            qWarning("Menu item %s: shortcut %s is taken", qPrintable(item.name()), qPrintable(k));
            a->setShortcut({});
        }
        used.insert(k);
    });
    // The model's states are copied first and then every action is enabled, since no menu is open
    // yet.
    syncFromModel();
    menusClosed();
    return bar;
}

void MenuBinder::build(MenuItem& item, QMenu* into, QMenuBar* bar) {
    // Lower-case keys make lookups ignore case. Two names that differ only in case share one
    // entry, and the later insert replaces the earlier one.
    const QString key = item.name().toLower();
    // A top-level item always becomes a menu, even with no children.
    if (!into || item.hasChildren()) {
        // A menu: a top-level title or a submenu title.
        auto* menu =
            into ? into->addMenu(caption(item.text())) : bar->addMenu(caption(item.text()));
        menu->menuAction()->setMenuRole(QAction::NoRole);
        menu->menuAction()->setObjectName(item.name());
        menu->setObjectName(item.name());
        menus_.insert(key, menu);
        actions_.insert(key, menu->menuAction());
        connect(menu, &QMenu::aboutToShow, this, [this] { menuOpening(); });
        // Only top-level menus re-enable everything on hiding; a submenu closing while its parent
        // stays open keeps the model's states.
        if (!into) connect(menu, &QMenu::aboutToHide, this, [this] { menusClosed(); });
        for (int i = 0; i < item.count(); ++i)
            build(item.item(i), menu, bar);
        return;
    }
    if (item.isSeparator()) {
        QAction* sep = into->addSeparator();
        sep->setObjectName(item.name());
        sep->setMenuRole(QAction::NoRole);
        actions_.insert(key, sep);
        return;
    }
    QAction* a = into->addAction(caption(item.text()));
    a->setObjectName(item.name());
    a->setMenuRole(QAction::NoRole); // special items stay in their own menus
    a->setShortcut(keySequenceFor(item));
    a->setShortcutContext(Qt::WindowShortcut);
    const QString name = item.name();
    // The name is captured by value, so the slot does not refer to the model item.
    connect(a, &QAction::triggered, this, [this, name] { chosen(name); });
    actions_.insert(key, a);
}

QAction* MenuBinder::action(const QString& itemName) const {
    return actions_.value(itemName.toLower()).data();
}

QMenu* MenuBinder::menu(const QString& itemName) const {
    return menus_.value(itemName.toLower()).data();
}

void MenuBinder::syncFromModel() {
    model_.forEach([this](MenuItem& item) {
        QAction* a = action(item.name());
        if (!a || item.isSeparator()) return;
        a->setEnabled(item.enabled());
        // A menu title takes only the enabled state. A leaf is checkable only while checked, so an
        // unchecked item shows no check box.
        if (item.hasChildren()) return;
        a->setCheckable(item.checked());
        a->setChecked(item.checked());
    });
}

void MenuBinder::menuOpening() {
    guarded("menu enabling", [this] {
        model_.runEnabling();
        syncFromModel();
    });
}

void MenuBinder::menusClosed() {
    // Between menus every command stays reachable by its shortcut; choose() decides.
    model_.forEach([this](MenuItem& item) {
        if (QAction* a = action(item.name()); a && !item.isSeparator()) a->setEnabled(true);
    });
}

void MenuBinder::chosen(const QString& itemName) {
    guarded("menu command", [&] { model_.choose(itemName); });
    // Handlers may have moved check marks; Qt toggled a checkable action by itself.
    guarded("menu sync", [this] {
        // This is read before syncing. While a menu is still open, the model's states stay;
        // otherwise menusClosed enables everything again for the shortcuts.
        const bool anyOpen = bar_ && bar_->activeAction() && bar_->activeAction()->menu() &&
                             bar_->activeAction()->menu()->isVisible();
        syncFromModel();
        if (!anyOpen) menusClosed();
    });
}

} // namespace dy

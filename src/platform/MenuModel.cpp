/*
 * Builds the menu tree, whose items own their children and are found by name ignoring case, and
 * gives the bar its command routing. Handlers live in two tables keyed by lowercased item name;
 * enabling rules are kept in the order added under increasing ids; default actions are kept per
 * item kind. choose() runs the enabling, checks the item, then dispatches, falling back to the
 * default of the item's kind.
 */
#include "platform/MenuModel.h"

#include "platform/Failures.h"

namespace dy {
namespace {
// Lowercasing the keys makes handler lookup ignore case like child() and find(); names that differ
// only in case share one entry, the later handler replacing the earlier.
QString key(const QString& name) {
    return name.toLower();
}
} // namespace

MenuItem::MenuItem(QString name, QString text, Kind kind)
    : name_(std::move(name)), text_(std::move(text)), kind_(kind) {}

MenuItem::~MenuItem() = default;

MenuItem& MenuItem::item(int index) const {
    if (index < 0 || index >= count()) throw OutOfBoundsException();
    return *children_[static_cast<size_t>(index)];
}

MenuItem& MenuItem::append(std::unique_ptr<MenuItem> child) {
    if (!child) throw NilObjectException();
    // The vector holds pointers, so the item keeps its address and the returned reference survives
    // later appends.
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

MenuItem* MenuItem::child(const QString& name) const {
    for (const auto& c : children_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

MenuItem* MenuItem::find(const QString& name) const {
    for (const auto& c : children_) {
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c.get();
        // Each child is tested before its own subtree, so the first match in depth-first menu
        // order wins, a menu before an item of the same name inside it.
        if (MenuItem* below = c->find(name)) return below;
    }
    return nullptr;
}

void MenuItem::forEach(const std::function<void(MenuItem&)>& f) const {
    for (const auto& c : children_) {
        f(*c);
        c->forEach(f);
    }
}

MenuBar::MenuBar() : MenuItem(QStringLiteral("MenuBar"), QString()) {}

void MenuBar::addMenuHandler(Scope scope, const QString& itemName, Handler handler) {
    auto& table = scope == Scope::Window ? windowHandlers_ : appHandlers_;
    table[key(itemName)] = std::move(handler);
}

bool MenuBar::hasHandler(Scope scope, const QString& itemName) const {
    const auto& table = scope == Scope::Window ? windowHandlers_ : appHandlers_;
    return table.count(key(itemName)) != 0;
}

std::vector<QString> MenuBar::handlerNames(Scope scope) const {
    const auto& table = scope == Scope::Window ? windowHandlers_ : appHandlers_;
    std::vector<QString> names;
    // Names come back lowercased and in the map's sorted order, not as they were added.
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}

void MenuBar::clearMenuHandlers(Scope scope) {
    (scope == Scope::Window ? windowHandlers_ : appHandlers_).clear();
}

int MenuBar::addEnabler(std::function<void()> rule) {
    const int id = nextEnablerId_++;
    enablers_.emplace_back(id, std::move(rule));
    return id;
}

void MenuBar::removeEnabler(int id) {
    // An id that is unknown or already removed leaves the list unchanged.
    for (auto it = enablers_.begin(); it != enablers_.end(); ++it)
        if (it->first == id) {
            enablers_.erase(it);
            return;
        }
}

void MenuBar::runEnabling() {
    // Auto-enable first sets every item, the top-level titles included, which the next loop then
    // overrides.
    forEach([](MenuItem& item) { item.setEnabled(item.autoEnable()); });
    // Menu titles stay usable whatever their flag.
    for (int i = 0; i < count(); ++i)
        item(i).setEnabled(true);
    // With the copy, a rule added or removed during the run only takes effect on the next run; a
    // removed rule still runs this time.
    const auto rules = enablers_; // a rule may add or remove rules
    for (const auto& rule : rules)
        rule.second();
}

bool MenuBar::dispatch(const QString& itemName) {
    const QString k = key(itemName);
    // An empty handler or one returning false falls through to the application table.
    for (auto* table : {&windowHandlers_, &appHandlers_}) {
        auto it = table->find(k);
        if (it != table->end() && it->second && it->second()) return true;
    }
    return false;
}

bool MenuBar::choose(const QString& itemName) {
    runEnabling();
    MenuItem* item = find(itemName);
    // A name found nowhere in the bar is refused even when a handler is bound to it.
    if (!item || !item->enabled() || item->isSeparator()) return false;
    if (dispatch(itemName)) return true;
    auto it = defaults_.find(item->kind());
    // Reached only when no handler returned true; a Plain item reports false unless a default was
    // set for Plain.
    if (it != defaults_.end() && it->second) {
        it->second();
        return true;
    }
    return false;
}

void MenuBar::setDefaultAction(Kind kind, std::function<void()> action) {
    defaults_[kind] = std::move(action);
}

} // namespace dy

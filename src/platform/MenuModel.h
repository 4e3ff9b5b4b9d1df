#pragma once
// The menu bar as data: items with a name (unique in the bar), a caption, the shortcut
// as text ("Cmd+N", "Cmd+Option+Z"), an auto-enable flag, a check mark and an enabled
// state; handlers bound by item name. The widget side (platform/ui/MenuBinder) shows it.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dy {

class MenuItem {
public:
    // The special items a platform may place in an application menu of its own.
    enum class Kind { Plain, Quit, Preferences, About };

    MenuItem(QString name, QString text, Kind kind = Kind::Plain);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& name() const { return name_; }
    const QString& text() const { return text_; }
    Kind kind() const { return kind_; }
    bool isSeparator() const { return text_ == QLatin1String("-"); }
    bool hasChildren() const { return !children_.empty(); }

    // The shortcut as the menu table writes it; empty for none.
    const QString& keyboardShortcut() const { return shortcut_; }
    void setKeyboardShortcut(const QString& text) { shortcut_ = text; }
    // A platform key sequence that replaces the mapped shortcut (for example "Delete");
    // "-" gives the item no key at all.
    const QString& platformShortcut() const { return platformShortcut_; }
    void setPlatformShortcut(const QString& keys) { platformShortcut_ = keys; }

    bool autoEnable() const { return autoEnable_; }
    void setAutoEnable(bool on) { autoEnable_ = on; }
    bool checked() const { return checked_; }
    void setChecked(bool on) { checked_ = on; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    MenuItem* parent() const { return parent_; }
    int count() const { return static_cast<int>(children_.size()); }
    // The child at index (0-based); throws OutOfBoundsException when out of range.
    MenuItem& item(int index) const;
    // Appends at the end; returns the appended item.
    MenuItem& append(std::unique_ptr<MenuItem> child);
    // A direct child by name (ignoring case), or null.
    MenuItem* child(const QString& name) const;
    // An item of this name at any depth below this one (ignoring case), or null.
    MenuItem* find(const QString& name) const;
    // Every item below this one, depth first in menu order.
    void forEach(const std::function<void(MenuItem&)>& f) const;

private:
    QString name_;
    QString text_;
    Kind kind_;
    QString shortcut_;
    QString platformShortcut_;
    bool autoEnable_ = true;
    bool checked_ = false;
    bool enabled_ = true;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// The bar: its children are the top-level menus.
class MenuBar : public MenuItem {
public:
    // A handler returns true when it handled the command.
    using Handler = std::function<bool()>;
    // Handlers of the front window run before those of the application.
    enum class Scope { Window, Application };

    MenuBar();

    void addMenuHandler(Scope scope, const QString& itemName, Handler handler);
    bool hasHandler(Scope scope, const QString& itemName) const;
    std::vector<QString> handlerNames(Scope scope) const;

    // Handlers bound with a scope are dropped together (a window that goes away).
    void clearMenuHandlers(Scope scope);

    // Enabling rules, run in the order added after auto-enable has set every item.
    // Returns an id for removeEnabler.
    int addEnabler(std::function<void()> rule);
    void removeEnabler(int id);
    // Before a menu opens or a shortcut is dispatched: every item with auto-enable on is
    // enabled, every other item disabled; then the rules run.
    void runEnabling();

    // The command of an item, chosen by the user: runs the enabling first, then, when the
    // item is enabled, its handlers (window before application) until one handles it; when
    // none does, the default action of its kind. Returns true when something handled it.
    bool choose(const QString& itemName);
    // Runs the handlers bound to the name without enabling (a handler calling another).
    bool dispatch(const QString& itemName);

    // What a special item does when no handler takes its command.
    void setDefaultAction(Kind kind, std::function<void()> action);

private:
    std::map<QString, Handler> windowHandlers_;
    std::map<QString, Handler> appHandlers_;
    std::vector<std::pair<int, std::function<void()>>> enablers_;
    int nextEnablerId_ = 1;
    std::map<Kind, std::function<void()>> defaults_;
};

} // namespace dy

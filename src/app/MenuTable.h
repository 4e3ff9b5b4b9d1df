#pragma once
// The program's one menu bar, built from a table: seven menus, 103 items. Handlers are
// bound by item name by the application object and the main window.
#include "platform/MenuModel.h"

#include <vector>

namespace dy {

// Who binds a handler to an item's name.
enum class MenuHandlerOwner { None, Application, MainWindow };

struct MenuRow {
    const char* name;
    const char* caption;  // "-" is a separator
    const char* parent;   // "" for a top-level menu
    const char* shortcut; // as written: "Cmd+N", "Cmd+Option+Z"; "" for none
    bool autoEnable;
    MenuHandlerOwner handler;
    MenuItem::Kind kind;
    const char* platformKeys; // replaces the mapped shortcut on this platform; "" for none
};

// The rows in building order: every parent comes before its children.
const std::vector<MenuRow>& menuTable();

// Item names that handlers are bound to although no item bears them.
const std::vector<const char*>& unreachableHandlerNames(MenuHandlerOwner owner);

// Builds a menu bar from the table.
std::unique_ptr<MenuBar> buildMenuBar();

// The program's menu bar: built on the first call, the same one after.
class Menu {
public:
    static MenuBar& instance();
    static bool exists();
    // Drops it (program end, tests).
    static void release();
};

} // namespace dy

#include "app/MenuTable.h"

#include "platform/Failures.h"

namespace dy {
namespace {

constexpr auto N = MenuHandlerOwner::None;
constexpr auto A = MenuHandlerOwner::Application;
constexpr auto W = MenuHandlerOwner::MainWindow;
constexpr auto P = MenuItem::Kind::Plain;
constexpr auto Quit = MenuItem::Kind::Quit;
constexpr auto Prefs = MenuItem::Kind::Preferences;
constexpr auto About = MenuItem::Kind::About;

// name, caption, parent, shortcut, auto-enable, handler, kind, platform keys.
// Cut and Delete are both Cmd+X as written; Delete has no key here ("-"): the Delete and
// Backspace keys belong to the main window's key handler, which spares locked objects.
// Redo takes the desktop's standard Redo key, Ctrl+Shift+Z, in place of the mapped one.
const std::vector<MenuRow> kMenuRows = {
    {"UntitledMenu14", "File", "", "", false, N, P, ""},
    {"FileNew", "New", "UntitledMenu14", "Cmd+N", false, A, P, ""},
    {"FileOpen", "Open...", "UntitledMenu14", "Cmd+O", false, W, P, ""},
    {"FileOpenDrawing", "Open Drawing...", "UntitledMenu14", "", true, W, P, ""},
    {"FileOpenTemplate", "Open Template...", "UntitledMenu14", "", true, W, P, ""},
    {"FileClose", "Close", "UntitledMenu14", "", true, W, P, ""},
    {"UntitledMenu17", "-", "UntitledMenu14", "", true, N, P, ""},
    {"FileSave", "Save", "UntitledMenu14", "Cmd+S", false, W, P, ""},
    {"UntitledMenu16", "-", "UntitledMenu14", "", true, N, P, ""},
    {"FileSaveas", "Save as...", "UntitledMenu14", "", true, W, P, ""},
    {"FileSaveasTemplate", "Save as Template", "UntitledMenu14", "", true, W, P, ""},
    {"FileExportasJPEG", "Export as JPEG", "UntitledMenu14", "", true, N, P, ""},
    {"ExportasJPEGPrintResolution300dpi", "Print Resolution (300 dpi)", "FileExportasJPEG", "",
     true, W, P, ""},
    {"ExportasJPEGScreenResolution72dpi", "Screen Resolution (72 dpi)", "FileExportasJPEG", "",
     true, W, P, ""},
    {"UntitledMenu15", "-", "UntitledMenu14", "", false, N, P, ""},
    {"FilePrint", "Print", "UntitledMenu14", "Cmd+P", false, W, P, ""},
    {"FileQuit2", "Quit", "UntitledMenu14", "Cmd+Q", true, W, Quit, ""},
    {"UntitledMenu8", "Edit", "", "", false, N, P, ""},
    {"EditCut", "Cut", "UntitledMenu8", "Cmd+X", true, W, P, ""},
    {"EditCopy", "Copy", "UntitledMenu8", "Cmd+C", true, N, P, ""},
    {"EditPaste", "Paste", "UntitledMenu8", "Cmd+V", true, N, P, ""},
    {"UntitledSeparator", "-", "UntitledMenu8", "", true, N, P, ""},
    {"EditUndo", "Undo", "UntitledMenu8", "Cmd+Z", false, W, P, ""},
    {"EditRedo", "Redo", "UntitledMenu8", "Cmd+Option+Z", true, W, P, "Ctrl+Shift+Z"},
    {"EditClearDrillyard", "Clear Drillyard", "UntitledMenu8", "", true, W, P, ""},
    {"UntitledMenu13", "-", "UntitledMenu8", "", false, N, P, ""},
    {"EditSelectAll", "Select All", "UntitledMenu8", "Cmd+A", false, W, P, ""},
    {"UntitledMenu12", "-", "UntitledMenu8", "", true, N, P, ""},
    {"EditSelectallDefenders", "Select All Defenders", "UntitledMenu8", "", true, W, P, ""},
    {"EditSelectAllAttackers", "Select All Attackers", "UntitledMenu8", "", true, W, P, ""},
    {"EditSelectallCones", "Select All Cones", "UntitledMenu8", "", true, W, P, ""},
    {"EditSelectallFlags", "Select All Flags", "UntitledMenu8", "", true, W, P, ""},
    {"UntitledMenu11", "-", "UntitledMenu8", "", false, N, P, ""},
    {"EditPlayerNames", "Teams", "UntitledMenu8", "", true, W, P, ""},
    {"EditLabelLists", "Label Lists", "UntitledMenu8", "", true, W, P, ""},
    {"EditFormations", "Formations", "UntitledMenu8", "", true, W, P, ""},
    {"UntitledMenu10", "-", "UntitledMenu8", "", true, N, P, ""},
    {"EditNewDrawingsSubfolder", "New Drawings Subfolder", "UntitledMenu8", "", true, W, P, ""},
    {"EditNewTemplatesSubfolder", "New Templates Subfolder", "UntitledMenu8", "", true, W, P, ""},
    {"UntitledMenu9", "-", "UntitledMenu8", "", true, N, P, ""},
    {"EditPreferences", "Preferences", "UntitledMenu8", "", true, W, Prefs, ""},
    {"ObjectMenu", "Object", "", "", false, N, P, ""},
    {"ObjectDuplicate", "Duplicate", "ObjectMenu", "Cmd+D", true, W, P, ""},
    {"ObjectDelete", "Delete", "ObjectMenu", "Cmd+X", true, W, P, "-"},
    {"UntitledMenu7", "-", "ObjectMenu", "", true, N, P, ""},
    {"ObjectGroup", "Group", "ObjectMenu", "Cmd+G", true, W, P, ""},
    {"ObjectUngroup", "Ungroup", "ObjectMenu", "Cmd+Option+G", true, W, P, ""},
    {"UntitledMenu6", "-", "ObjectMenu", "", true, N, P, ""},
    {"ObjectLock", "Lock Selected", "ObjectMenu", "Cmd+L", true, W, P, ""},
    {"ObjectUnlock", "Unlock Selected", "ObjectMenu", "Cmd+Option+L", true, W, P, ""},
    {"ObjectLockAll", "Lock All", "ObjectMenu", "", true, W, P, ""},
    {"ObjectUnlockAll", "Unlock All", "ObjectMenu", "", true, W, P, ""},
    {"ObjectBringforward", "-", "ObjectMenu", "", true, N, P, ""},
    {"ObjectSendtoback", "Move to back", "ObjectMenu", "", true, W, P, ""},
    {"ObjectSendbackward", "Move backward", "ObjectMenu", "", true, W, P, ""},
    {"ObjectMoveforward", "Move forward", "ObjectMenu", "", true, W, P, ""},
    {"ObjectMovetofront", "Move to front", "ObjectMenu", "", true, W, P, ""},
    {"UntitledMenu5", "-", "ObjectMenu", "", true, N, P, ""},
    {"ObjectRotate", "Rotate", "ObjectMenu", "Cmd+R", true, W, P, ""},
    {"ViewMenu", "View", "", "", true, N, P, ""},
    {"ViewTargets", "Targets", "ViewMenu", "", true, W, P, ""},
    {"UntitledMenu4", "-", "ViewMenu", "", true, N, P, ""},
    {"ViewBackground", "Background", "ViewMenu", "", true, W, P, ""},
    {"BackgroundFullField", "Full Field", "ViewBackground", "", true, W, P, ""},
    {"BackgroundHalfField", "Half Field", "ViewBackground", "", true, W, P, ""},
    {"BackgroundPenaltyArea", "Penalty Area", "ViewBackground", "", true, W, P, ""},
    {"BackgroundPenaltyAreavert", "Penalty Area (vert)", "ViewBackground", "", true, W, P, ""},
    {"BackgroundQuadupperleft", "Quad - upper left", "ViewBackground", "", true, W, P, ""},
    {"BackgroundQuadupperright", "Quad - upper right", "ViewBackground", "", true, W, P, ""},
    {"BackgroundQuadlowerleft", "Quad - lower left", "ViewBackground", "", true, W, P, ""},
    {"BackgroundQuadlowerright", "Quad - lower right", "ViewBackground", "", true, W, P, ""},
    {"BackgroundNone", "None", "ViewBackground", "", true, W, P, ""},
    {"UntitledMenu3", "-", "ViewMenu", "", true, N, P, ""},
    {"ViewOpenmyDrawings", "Open My Drawings", "ViewMenu", "", true, W, P, ""},
    {"ViewOpenMyTemplates", "Open My Templates", "ViewMenu", "", true, W, P, ""},
    {"TacticalMenu", "Tactical", "", "", true, N, P, ""},
    {"TacticalMarkSelectedPlayers", "Mark Selected Attackers", "TacticalMenu", "", true, W, P, ""},
    {"MarkSelectedAttackersAbove", "Above", "TacticalMarkSelectedPlayers", "", true, W, P, ""},
    {"MarkSelectedAttackersBelow", "Below", "TacticalMarkSelectedPlayers", "", true, W, P, ""},
    {"MarkSelectedAttackersLeft", "Left", "TacticalMarkSelectedPlayers", "", true, W, P, ""},
    {"TacticalMarkAllPlayers", "Mark All Attackers", "TacticalMenu", "", true, W, P, ""},
    {"MarkAllAttackersAbove", "Above", "TacticalMarkAllPlayers", "", true, W, P, ""},
    {"MarkAllAttackersBelow", "Below", "TacticalMarkAllPlayers", "", true, W, P, ""},
    {"MarkAllAttackersLeft", "Left", "TacticalMarkAllPlayers", "", true, W, P, ""},
    {"UntitledMenu2", "-", "TacticalMenu", "", true, N, P, ""},
    {"Insertformation", "Insert Formation", "TacticalMenu", "", true, W, P, ""},
    {"Set442", "4-4-2", "Insertformation", "", true, W, P, ""},
    {"Offensive442", "Offensive", "Set442", "", true, W, P, ""},
    {"Defensive442", "Defensive", "Set442", "", true, W, P, ""},
    {"Set443", "4-3-3", "Insertformation", "", true, W, P, ""},
    {"Offensive433", "Offensive", "Set443", "", true, W, P, ""},
    {"Defensive433", "Defensive", "Set443", "", true, W, P, ""},
    {"Set343", "3-4-3", "Insertformation", "", true, W, P, ""},
    {"Offensive343", "Offensive", "Set343", "", true, W, P, ""},
    {"Defensive343", "Defensive", "Set343", "", true, W, P, ""},
    {"Set352", "3-5-2", "Insertformation", "", true, W, P, ""},
    {"Offensive352", "Offensive", "Set352", "", true, W, P, ""},
    {"Defensive352", "Defensive", "Set352", "", true, W, P, ""},
    {"Set451", "4-5-1", "Insertformation", "", true, W, P, ""},
    {"Offensive451", "Offensive", "Set451", "", true, W, P, ""},
    {"Defensive451", "Defensive", "Set451", "", true, W, P, ""},
    {"UntitledMenu1", "-", "TacticalMenu", "", true, N, P, ""},
    {"TacticalGroupAllAttackers", "Group All Attackers", "TacticalMenu", "", true, W, P, ""},
    {"TacticalGroupAllDefenders", "Group All Defenders", "TacticalMenu", "", true, W, P, ""},
    {"UntitledMenu0", " ", "", "", true, N, P, ""},
    {"HelpMenu", "Help", "", "", true, N, P, ""},
    {"HelpOpenHelp", "Drillyard Help", "HelpMenu", "", true, A, P, ""},
    {"SubmitBugReport", "Submit Bug Report", "HelpMenu", "", true, A, P, ""},
    {"HelpSubmitFeatureRequest", "Submit Feature Request", "HelpMenu", "", true, A, P, ""},
    {"AppleAboutDrillyard", "About Drillyard", "HelpMenu", "", true, A, About, ""},
};

std::unique_ptr<MenuBar>& menuSlot() {
    static std::unique_ptr<MenuBar> bar;
    return bar;
}

} // namespace

const std::vector<MenuRow>& menuTable() {
    return kMenuRows;
}

const std::vector<const char*>& unreachableHandlerNames(MenuHandlerOwner owner) {
    static const std::vector<const char*> app = {"ObjectNudgeup"};
    static const std::vector<const char*> window = {"HelpEmailFeedback", "OpenFromMyDrawings",
                                                    "OpenFromMyTemplates"};
    static const std::vector<const char*> none;
    switch (owner) {
    case MenuHandlerOwner::Application:
        return app;
    case MenuHandlerOwner::MainWindow:
        return window;
    case MenuHandlerOwner::None:
        break;
    }
    return none;
}

std::unique_ptr<MenuBar> buildMenuBar() {
    auto bar = std::make_unique<MenuBar>();
    for (const MenuRow& row : kMenuRows) {
        auto item = std::make_unique<MenuItem>(QString::fromLatin1(row.name),
                                               QString::fromLatin1(row.caption), row.kind);
        item->setAutoEnable(row.autoEnable);
        const bool separator = item->isSeparator();
        if (!separator) item->setKeyboardShortcut(QString::fromLatin1(row.shortcut));
        item->setPlatformShortcut(QString::fromLatin1(row.platformKeys));
        MenuItem* parent = bar.get();
        if (*row.parent) {
            parent = bar->find(QString::fromLatin1(row.parent));
            if (!parent) throw NilObjectException("menu parent missing");
        }
        parent->append(std::move(item));
    }
    return bar;
}

MenuBar& Menu::instance() {
    auto& bar = menuSlot();
    if (!bar) bar = buildMenuBar();
    return *bar;
}

bool Menu::exists() {
    return menuSlot() != nullptr;
}

void Menu::release() {
    menuSlot().reset();
}

} // namespace dy

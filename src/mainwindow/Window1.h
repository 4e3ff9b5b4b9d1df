#pragma once
// The main window. MINIMAL FOR NOW: the menu bar, an empty central area of the main
// window's size, the undo list fields the shell uses, and placeholder menu handlers bound
// by name. Its layout, canvas, panels, enabling rules and real handlers are not built yet
// (docs/architecture.md, "Not yet built").
#include "platform/SlotList.h"

#include <QByteArray>
#include <QMainWindow>
#include <cstdint>

namespace dy {

class MenuBinder;

class Window1 : public QMainWindow {
public:
    // The main window, created on first use; the same window after.
    static Window1& instance();
    static Window1* existing();
    static void destroy();
    ~Window1() override;

    static constexpr int kWidth = 1001;
    static constexpr int kMinHeight = 580;
    static constexpr int kHeight = 824;

    // The undo snapshots (newest at 1) and the current position in them.
    SlotList<QByteArray> undos;
    std::int32_t undocurrentposition = 1;

    // The window's Left, Top, Width and Height: its content area, in screen pixels.
    QRect frameworkGeometry() const;

    MenuBinder& menuBinder() const { return *binder_; }
    QWidget* centralArea() const { return centralWidget(); }

    // Binds the main window's handlers to their item names.
    void AddMenuHandlers();
    // The main window's enabling rules (placeholder: none yet).
    void Event_EnableMenuItems();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Window1();
    void Event_Open();

    MenuBinder* binder_ = nullptr;
    int enablerId_ = 0;
    bool opened_ = false;
};

} // namespace dy

#pragma once
// Shows a MenuBar model as a QMenuBar. Each item becomes a QAction (a submenu for items
// with children, a separator for "-"). The model's enabling runs before a menu opens and
// before a shortcut's command runs: between menus every action stays enabled for Qt, and
// choosing one asks the model (MenuBar::choose), which runs the enabling first.
#include "platform/MenuModel.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;

namespace dy {

class MenuBinder : public QObject {
public:
    explicit MenuBinder(MenuBar& model, QObject* parent = nullptr);
    ~MenuBinder() override;

    // A new QMenuBar showing the model; the caller owns it (QMainWindow::setMenuBar).
    QMenuBar* createMenuBar(QWidget* parent = nullptr);

    // The action of an item in the last menu bar created; null when none.
    QAction* action(const QString& itemName) const;
    QMenu* menu(const QString& itemName) const;

    // Copies the model's enabled states and check marks onto the actions.
    void syncFromModel();

    // The Qt key sequence an item gets (empty for none).
    static QKeySequence keySequenceFor(const MenuItem& item);

private:
    void build(MenuItem& item, QMenu* into, QMenuBar* bar);
    void menuOpening();
    void menusClosed();
    void chosen(const QString& itemName);

    MenuBar& model_;
    QPointer<QMenuBar> bar_;
    QHash<QString, QPointer<QAction>> actions_; // by lower-case item name
    QHash<QString, QPointer<QMenu>> menus_;
};

} // namespace dy

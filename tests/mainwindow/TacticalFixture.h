/*
 * Gives each test the window from WindowFixture with XDG_DATA_HOME pointed at a temporary folder
 * that also holds a newly created and seeded application database. SetUp sets the folder before
 * the base setup, and TearDown puts it back only after the base teardown and pending deletions
 * have run. The helpers add objects to the canvas, choose menu items and read object corners.
 */
#pragma once
// The shared offscreen main window with the seeded application database in a temporary
// folder (also the data folder).
#include "app/DataFolder.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "mainwindow/UndoMembers.h"
#include "platform/Database.h"
#include "platform/MenuModel.h"
#include "shapes/ObjectKind.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

namespace dy::test {

struct TacticalFixture : WindowFixture {
    QTemporaryDir home;
    QByteArray oldXdg;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldXdg = qgetenv("XDG_DATA_HOME");
        // This is set before WindowFixture::SetUp so that anything the base builds finds its data
        // folder inside home.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        WindowFixture::SetUp();
        // With the undo timer off, it fires only when a test fires it.
        w->UndoTimer1()->setEnabled(false);
        // The database file is created and filled before any test runs; if either step fails, the
        // test stops.
        Module1().myrealdb = std::make_unique<Database>(home.filePath("drillyard.rdb"));
        ASSERT_TRUE(db().createDatabaseFile());
        ASSERT_TRUE(createthedatabase(db()));
    }
    void TearDown() override {
        WindowFixture::TearDown();
        // Runs pending deleteLater deletions so that windows closed during the test are gone
        // before the next SetUp.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("XDG_DATA_HOME", oldXdg);
    }

    Database& db() { return *Module1().myrealdb; }
    void choose(const char* item) { Menu::instance().choose(QString::fromLatin1(item)); }
    MenuItem& item(const char* name) { return *Menu::instance().find(QString::fromLatin1(name)); }

    // Adds a 10 x 24 object and returns it. The new object is last in the 1-based list, at index
    // objectCount().
    ShapePtr add(std::int32_t kind, int left, int top, bool selected = false) {
        scoped->addObject(kind, left, top, 10, 24);
        ShapePtr o = scoped->objectList[scoped->objectCount()];
        o->selected = selected;
        return o;
    }
    // Returns the left and top of each object, in list order from index 1.
    std::vector<QPoint> corners() const {
        std::vector<QPoint> out;
        for (int i = 1; i <= scoped->objectCount(); ++i)
            out.emplace_back(scoped->objectList[i]->left, scoped->objectList[i]->top);
        return out;
    }
};

} // namespace dy::test

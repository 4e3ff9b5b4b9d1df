#pragma once
// A seeded application database in a temporary data folder, held by Module1, with the
// scripted user services installed; optionally the main window over a canvas of its own.
#include "app/DataFolder.h"
#include "app/Module1.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Database.h"
#include "platform/ScriptedUiServices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dy::test {

class RosterDatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        previousUi_ = installUiServices(user);
        resetModule1();
        Module1().myrealdb = std::make_unique<Database>(home.filePath("drillyard.rdb"));
        ASSERT_TRUE(db().createDatabaseFile());
        ASSERT_TRUE(createthedatabase(db()));
    }
    void TearDown() override {
        resetModule1();
        installUiServices(previousUi_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Database& db() { return *Module1().myrealdb; }

    // One text column of a query, in the order returned.
    QStringList column(const QString& sql, const QVariantList& values = {}) {
        QStringList out;
        if (auto rs = db().query(sql, values))
            for (const auto& row : rs->rows)
                out.append(row.value(0).toString());
        return out;
    }
    QStringList tables() { return db().tables().value_or(QStringList()); }

    // Makes the n-th insert into `table` from now on fail (a trigger counting inserts).
    void failNthInsert(const QString& table, int n) {
        ASSERT_TRUE(db().execute("CREATE TABLE IF NOT EXISTS insertcount(n integer)"));
        ASSERT_TRUE(db().execute("DELETE FROM insertcount"));
        ASSERT_TRUE(db().execute("INSERT INTO insertcount VALUES(0)"));
        ASSERT_TRUE(db().execute(QStringLiteral("CREATE TRIGGER failinsert BEFORE INSERT ON %1 "
                                                "BEGIN UPDATE insertcount SET n = n + 1; "
                                                "SELECT RAISE(ABORT, 'refused') "
                                                "WHERE (SELECT n FROM insertcount) >= %2; END")
                                     .arg(Database::quoteIdentifier(table))
                                     .arg(n)));
    }

private:
    std::shared_ptr<UiServices> previousUi_;
};

// The same database with the main window open over a canvas of its own.
class RosterWindowTest : public RosterDatabaseTest {
protected:
    ScopedCanvas canvas;
    Window1* w = nullptr;

    void SetUp() override {
        RosterDatabaseTest::SetUp();
        w = new Window1();
        w->Timer2()->setEnabled(false);
        w->openWindow();
    }
    void TearDown() override {
        delete w;
        RosterDatabaseTest::TearDown();
    }

    static QStringList rows(const QComboBox* p) {
        QStringList out;
        for (int i = 0; i < p->count(); ++i)
            out.append(p->itemText(i));
        return out;
    }
};

} // namespace dy::test

#pragma once
// A clean program state for each test: a temporary XDG_DATA_HOME, the scripted user
// services, the file types, fresh globals and placeholder document hooks.
#include "app/DocumentHooks.h"
#include "app/FileTypes.h"
#include "app/Module1.h"
#include "platform/Folders.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/PreferencesModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dy::test {

class ShellTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldXdg_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        setDataFolder({});
        previousUi_ = installUiServices(user);
        resetModule1();
        resetDocumentHooks();
        resetPreferenceDefaults();
        FileTypes::_Initialize();
    }

    void TearDown() override {
        resetModule1();
        resetDocumentHooks();
        installUiServices(previousUi_);
        setDataFolder({});
        qputenv("XDG_DATA_HOME", oldXdg_);
        // What the test left posted to the program ends with it, outside any event loop: a
        // closed main window's end of the run (Window1::Event_Close) never reaches the next
        // test's loop.
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        flushDeletes();
    }

    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString dataFolder() const { return home.filePath(QStringLiteral("Drillyard")); }
    QString databasePath() const { return dataFolder() + QStringLiteral("/drillyard.rdb"); }

private:
    QByteArray oldXdg_;
    std::shared_ptr<UiServices> previousUi_;
};

} // namespace dy::test

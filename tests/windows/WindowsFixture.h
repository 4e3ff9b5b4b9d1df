#pragma once
// A clean state for the window tests: a temporary data folder (XDG_DATA_HOME) and settings
// folder (XDG_CONFIG_HOME), the scripted user services, the file types and fresh globals.
#include "app/FileTypes.h"
#include "app/Module1.h"
#include "platform/ScriptedUiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace dy::test {

class WindowsTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir config;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(config.isValid());
        oldData_ = qgetenv("XDG_DATA_HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Drillyard"));
        previousUi_ = installUiServices(user);
        resetModule1();
        FileTypes::_Initialize();
    }

    void TearDown() override {
        resetModule1();
        installUiServices(previousUi_);
        qputenv("XDG_DATA_HOME", oldData_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
        flushDeletes();
    }

    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the program tells later (a send's answer) waits for the coach to be in it: a
    // window of the program is active until `count` words that came later in all have come
    // (up to 10 s).
    bool laterWordsCame(int count) {
        QWidget here;
        here.show();
        if (!QTest::qWaitForWindowActive(&here)) return false;
        return QTest::qWaitFor([&] { return user->laterWords.size() >= count; }, 10000);
    }

    QString dataFolder() const { return home.filePath(QStringLiteral("Drillyard")); }

private:
    QByteArray oldData_;
    QByteArray oldConfig_;
    std::shared_ptr<UiServices> previousUi_;
};

} // namespace dy::test

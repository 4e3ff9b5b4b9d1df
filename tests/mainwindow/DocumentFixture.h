#pragma once
// The running program for the document commands: a temporary data folder with "My
// Drawings" and "My Templates", the scripted user, the application object and its main
// window over a test canvas, ticks by hand, and the library windows replaced by recorders.
#include "app/App.h"
#include "app/DocumentHooks.h"
#include "app/FileTypes.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "platform/MenuModel.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"
#include "shapes/boxes/PrintYield.h"
#include "windows/LibraryHooks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dy::test {

class DocumentFixture : public ::testing::Test {
protected:
    QTemporaryDir home;
    std::shared_ptr<ScriptedUiServices> user = std::make_shared<ScriptedUiServices>();
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    std::unique_ptr<ScopedCanvas> scoped;
    std::unique_ptr<App> app;
    Window1* w = nullptr;
    QStringList libraryShown; // "Drawings", "Templates", "NewFolder <type>"

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_EQ(Window1::existing(), nullptr);
        oldXdg_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Drillyard/My Drawings"));
        QDir(home.path()).mkpath(QStringLiteral("Drillyard/My Templates"));
        oldUi_ = installUiServices(user);
        oldKeys_ = setKeyStateProvider(input);
        oldClock_ = setTickClock(input);
        oldYield_ = setPrintYield({});
        resetModule1();
        resetDocumentHooks();
        resetPreferenceDefaults();
        FileTypes::_Initialize();
        libraryHooks().showDrawings = [this] { libraryShown << QStringLiteral("Drawings"); };
        libraryHooks().showTemplates = [this] { libraryShown << QStringLiteral("Templates"); };
        libraryHooks().showNewFolder = [this](const QString& type) {
            libraryShown << QStringLiteral("NewFolder ") + type;
        };
        scoped = std::make_unique<ScopedCanvas>();
        app = std::make_unique<App>(AppOptions{-1, {}});
        app->timer1 = std::make_unique<ReleaseSplashTimer>();
        w = &Window1::instance();
        w->Timer2()->setEnabled(false);
        w->UndoTimer1()->setEnabled(false);
        w->show();
    }

    void TearDown() override {
        app.reset(); // releases the window, the menu bar and the globals
        scoped.reset();
        resetLibraryHooks();
        resetDocumentHooks();
        setPrintYield(oldYield_);
        setTickClock(oldClock_);
        setKeyStateProvider(oldKeys_);
        installUiServices(oldUi_);
        qputenv("XDG_DATA_HOME", oldXdg_);
    }

    drawCanvasClass& canvas() { return scoped->get(); }
    QString drawings() const { return home.filePath(QStringLiteral("Drillyard/My Drawings")); }
    QString templates() const { return home.filePath(QStringLiteral("Drillyard/My Templates")); }
    QString inDrawings(const QString& name) const { return drawings() + '/' + name; }

    void tick() { w->UndoTimer1()->fire(); }
    static void choose(const char* item) { Menu::instance().choose(QString::fromLatin1(item)); }
    // An object of 40 x 30 with the opacities given.
    shapeClass& addWithOpacities(int kind, int left, int top, double borderop, double fillop) {
        canvas().addObject(kind, left, top, 40, 30);
        shapeClass& o = *canvas().objectList[canvas().objectCount()];
        o.borderop = borderop;
        o.fillop = fillop;
        return o;
    }
    // A left-button press or release on the canvas at p.
    void mouse(QEvent::Type type, QPoint p) {
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent e(type, QPointF(p), QPointF(w->Canvas1()->mapToGlobal(p)), Qt::LeftButton,
                      press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->Canvas1(), &e);
    }

    // Two objects on the canvas.
    void drawTwo() {
        canvas().addObject(ObjectKind::attacker, 100, 120, 10, 24);
        canvas().addObject(ObjectKind::cone, 300, 40, 12, 12);
    }
    // The number of objects a document file holds; -1 when there is no readable document.
    static int objectsInFile(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        drawCanvasClass reader;
        const auto content = doc::parseDocument(f.readAll(), doc::canvasObjectMaker(reader));
        return content ? content->objects.ubound() : -1;
    }
    // A document of one object at path.
    static void writeOneObjectFile(const QString& path) {
        drawCanvasClass source;
        source.addObject(ObjectKind::ball, 5, 5, 14, 14);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc::documentBytes(source));
    }

private:
    QByteArray oldXdg_;
    std::shared_ptr<UiServices> oldUi_;
    std::shared_ptr<KeyStateProvider> oldKeys_;
    std::shared_ptr<TickClock> oldClock_;
    std::function<void()> oldYield_;
};

} // namespace dy::test

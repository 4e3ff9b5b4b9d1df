// Drillyard: drills and tactical diagrams for football coaches.
#include "app/App.h"
#include "app/FileTypes.h"
#include "platform/EventGuard.h"
#include "platform/UiServices.h"
#include "platform/ui/QtUiServices.h"
#include "shapes/PreferencesModule.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Drillyard"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(DRILLYARD_VERSION_MAJOR)
                                                .arg(DRILLYARD_VERSION_MINOR)
                                                .arg(DRILLYARD_VERSION_BUG));
    QGuiApplication::setDesktopFileName(QStringLiteral("drillyard"));
    try {
        dy::installUiServices(std::make_shared<dy::QtUiServices>());
        dy::resetPreferenceDefaults();
        dy::FileTypes::_Initialize();

        dy::AppOptions options;
        // Documents handed over by the desktop (the .desktop file passes them with %F). The
        // names are the file system's bytes, decoded as file names are (not every name is
        // valid UTF-8), so that every one of them can be opened.
        for (int i = 1; i < argc; ++i) {
            const QString arg = QFile::decodeName(argv[i]);
            if (!arg.startsWith(QLatin1Char('-')))
                options.documents.append(QFileInfo(arg).absoluteFilePath());
        }

        dy::App app(options);
        return app.run();
    } catch (...) {
        dy::reportUncaught("start-up", std::current_exception());
        return 70;
    }
}

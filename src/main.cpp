// Drillyard: drills and tactical diagrams for football coaches.
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/RunningCopy.h"
#include "app/SoundOutput.h"
#include "platform/EventGuard.h"
#include "platform/NativeFileNames.h"
#include "platform/UiServices.h"
#include "platform/ui/QtUiServices.h"
#include "shapes/PreferencesModule.h"

#include <QApplication>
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
        dy::installSoundOutput();
        dy::resetPreferenceDefaults();
        dy::FileTypes::_Initialize();

        dy::AppOptions options;
        // Documents handed over by the desktop (the .desktop file passes them with %F). The
        // names are the file system's bytes; a name that is not valid UTF-8 keeps its bytes,
        // so that every one of them can be opened.
        for (int i = 1; i < argc; ++i) {
            const QByteArray arg(argv[i]);
            if (!arg.startsWith('-')) options.documents.append(dy::fileNameFromNative(arg));
        }

        // A copy already running on this data folder takes the documents instead.
        const int status = dy::startProgram(options);
        dy::releaseSoundOutput();
        return status;
    } catch (...) {
        dy::reportUncaught("start-up", std::current_exception());
        return 70;
    }
}

#include "mainwindow/DocumentNames.h"

namespace dy {

QString saveAsSuggestedName(const QString& name) {
    if (name.isEmpty()) return {};
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) return name + QStringLiteral("copy");
    return name.left(dot) + QStringLiteral("copy") + name.mid(dot);
}

QString jpegSuggestedName(const QString& windowTitle) {
    // The title's own padding (the new window's " Untitled") is no part of a file name.
    const QString title = windowTitle.trimmed();
    const qsizetype dot = title.indexOf(QLatin1Char('.'));
    return (dot < 0 ? title : title.left(dot)) + QStringLiteral(".jpg");
}

} // namespace dy

#pragma once
// Shared helpers of the asset tests: the build's Resources folder and scratch folders
// filled with some of its files.
#include "assets/ResourceFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dy::test {

// The Resources folder the build filled (CTest points DRILLYARD_RESOURCES at it).
inline QString builtResources() {
    return localResourcesFolder();
}

// Copies a file of the built Resources folder (a relative path) into dir.
inline bool copyResource(const QString& name, const QString& dir) {
    const QString to = QDir(dir).filePath(name);
    QDir().mkpath(QFileInfo(to).path());
    QFile::remove(to);
    return QFile::copy(QDir(builtResources()).filePath(name), to);
}

// A lookup that always answers the given folder.
inline FolderLookup folderAt(const QString& dir) {
    return [dir] { return dir; };
}

} // namespace dy::test

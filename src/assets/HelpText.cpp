/*
 * Reads the help file from the Resources folder on the first text() call and keeps the result for
 * the run; x_helpfile reaches it through one static cache.
 */
#include "assets/HelpText.h"

#include "assets/AssetFiles.h"

#include <QDir>
#include <QFile>

namespace dy {

HelpTextCache::HelpTextCache(FolderLookup folder) : folder_(std::move(folder)) {}

QString HelpTextCache::text() {
    // loaded_ is set before the read, so a failed or empty read is never retried, and text() gives
    // empty after release().
    if (!loaded_) {
        loaded_ = true;
        const QString folder = folder_ ? folder_() : QString();
        if (!folder.isEmpty()) {
            QFile file(QDir(folder).filePath(kHelpFile));
            if (file.open(QIODevice::ReadOnly)) text_ = QString::fromUtf8(file.readAll());
        }
    }
    return text_;
}

HelpTextCache& programHelpText() {
    static HelpTextCache cache;
    return cache;
}

QString x_helpfile() {
    return programHelpText().text();
}

} // namespace dy

#pragma once
// The help text, "helpfile.txt": read whole, once per run.
#include "assets/ResourceFolder.h"

#include <QString>

namespace dy {

class HelpTextCache {
public:
    explicit HelpTextCache(FolderLookup folder = localResourcesFolder);
    // The whole file as UTF-8 text; empty when it cannot be read. Only the first call
    // reads: a file changed or put in place later is not seen in this run.
    QString text();
    void release() { text_.clear(); }

private:
    FolderLookup folder_;
    bool loaded_ = false;
    QString text_;
};

HelpTextCache& programHelpText();

QString x_helpfile();

} // namespace dy

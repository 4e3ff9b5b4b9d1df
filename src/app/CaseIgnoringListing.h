#pragma once
// The entries of the folders a move puts entries into, found by their names ignoring case (as
// a file system blind to case would), with names as the file system's bytes. Each folder is
// listed once; what the move puts there is added, so a large merge does not list its target
// again for each entry.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace dy {

class CaseIgnoringListing {
public:
    // The entry of folder named `name` ignoring case (a name that is not text: exactly), else
    // the path it would have. The first entry of a name ignoring case is the one found.
    QByteArray entry(const QByteArray& folder, const QByteArray& name);
    // An entry the move put in place at path.
    void cameIn(const QByteArray& path);
    // Something else changed the folder: it is listed again when next asked.
    void forget(const QByteArray& folder);

private:
    // By folder, its entries by their names folded for case.
    QHash<QByteArray, QHash<QString, QByteArray>> listed_;
};

} // namespace dy

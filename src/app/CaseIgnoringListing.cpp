#include "app/CaseIgnoringListing.h"

#include "platform/NativePaths.h"

#include <QFile>

namespace dy {
namespace {

// A name that decodes to text and back to the same bytes.
bool readableName(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

// A name as a comparison ignoring case sees it: each character folded for case.
QString foldedName(const QByteArray& name) {
    QString out;
    for (const char32_t c : shownPath(name).toUcs4()) {
        const char32_t f = QChar::toCaseFolded(c);
        out += QString::fromUcs4(&f, 1);
    }
    return out;
}

void addListed(QHash<QString, QByteArray>& listing, const QByteArray& name) {
    const QString key = foldedName(name);
    if (!listing.contains(key)) listing.insert(key, name);
}

} // namespace

QByteArray CaseIgnoringListing::entry(const QByteArray& folder, const QByteArray& name) {
    const QByteArray exact = joinedPath(folder, name);
    if (!readableName(name)) return exact;
    auto listing = listed_.find(folder);
    if (listing == listed_.end()) {
        listing = listed_.insert(folder, {});
        for (const QByteArray& entry : namesIn(folder))
            if (readableName(entry)) addListed(*listing, entry);
    }
    const auto found = listing->constFind(foldedName(name));
    if (found == listing->cend() || *found == name || pathExists(exact)) return exact;
    return joinedPath(folder, *found);
}

void CaseIgnoringListing::cameIn(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const auto listing = listed_.find(path.left(slash));
    const QByteArray name = path.mid(slash + 1);
    if (listing != listed_.end() && readableName(name)) addListed(*listing, name);
}

void CaseIgnoringListing::forget(const QByteArray& folder) {
    listed_.remove(folder);
}

} // namespace dy

#pragma once
// A bounded memo of pictures made from a few values and source pictures (a marker's badge, a
// figure in a bib colour): made once, then shared. Callers only draw the pictures they get.
// The sources are part of the key and are held with the picture, so a source that is
// replaced (a theme swapping pictures) makes a new picture and an old address is never
// taken for a new source.
#include "platform/Picture.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace dy {

class PictureMemo {
public:
    explicit PictureMemo(int capacity = 256) : capacity_(capacity) {}

    // The picture made by make() for `look` (everything but the sources it is made from)
    // and `sources`. A failure (null) is not remembered.
    template <class Make>
    PicturePtr get(const QString& look, const std::vector<PicturePtr>& sources, Make&& make) {
        QString key = look;
        for (const PicturePtr& p : sources)
            key += QLatin1Char(' ') + QString::number(reinterpret_cast<quintptr>(p.get()), 16);
        if (const auto it = entries_.constFind(key); it != entries_.constEnd()) return it->picture;
        PicturePtr made = std::forward<Make>(make)();
        if (!made) return made;
        if (entries_.size() >= capacity_) entries_.clear();
        entries_.insert(key, Entry{made, sources});
        return made;
    }

private:
    struct Entry {
        PicturePtr picture;
        std::vector<PicturePtr> sources; // held, so that their addresses stay theirs
    };
    QHash<QString, Entry> entries_;
    int capacity_;
};

} // namespace dy

#pragma once
// A bounded memo of pictures made from a few values (a marker's badge, a figure in a bib
// colour): made once, then shared. Callers only draw the pictures they get; the key must
// name everything the picture is made from, its source pictures included.
#include "platform/Picture.h"

#include <QHash>
#include <QString>
#include <utility>

namespace dy {

class PictureMemo {
public:
    explicit PictureMemo(int capacity = 256) : capacity_(capacity) {}

    template <class Make> PicturePtr get(const QString& key, Make&& make) {
        if (const auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
        PicturePtr made = std::forward<Make>(make)();
        if (!made) return made; // a failure is not remembered
        if (pictures_.size() >= capacity_) pictures_.clear();
        pictures_.insert(key, made);
        return made;
    }

    // The text of a source picture for a key.
    static QString name(const PicturePtr& p) {
        return QString::number(reinterpret_cast<quintptr>(p.get()), 16);
    }

private:
    QHash<QString, PicturePtr> pictures_;
    int capacity_;
};

} // namespace dy

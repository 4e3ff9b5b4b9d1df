#pragma once
// The record of what moves of the coach's files did that no notice has named yet:
// "drillyard.moved" in the data folder, so that the result of a move, and the next start after
// one was stopped, name what earlier stopped starts moved too. Each field ends with a NUL: the
// magic, then "from" and the old folder, then entries: "aside" and a set-aside database's name,
// "renamed" and an entry's path, "place" and an entry's path in the old folder and its path
// now; paths of the data folder relative to it, names as the file system's bytes.
#include "app/OldDataFolder.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace dy {

class MoveRecord {
public:
    // The name an entry took in the data folder.
    enum class Name {
        Own,      // its own
        Numbered, // a numbered one, its own being taken
    };
    // What was added to the record up to some point (see backTo).
    struct Mark {
        qsizetype asides = 0, renamed = 0, places = 0;
    };

    static QString pathIn(const QString& to);

    // The record of the data folder `to`, as far as it is whole and names what is there: a
    // field not ended by its NUL (a write cut off) is left out, and so is a name that is not
    // there, leads out of the data folder ("..", a link on the way) or repeats another, so an
    // entry whose rename a stop cut off names nothing. Empty when there is none.
    explicit MoveRecord(const QString& to);
    ~MoveRecord();
    MoveRecord(const MoveRecord&) = delete;
    MoveRecord& operator=(const MoveRecord&) = delete;

    QByteArray from() const { return from_; }
    void setFrom(const QByteArray& folder) { from_ = folder; }
    bool isEmpty() const { return asides_.isEmpty() && renamed_.isEmpty() && places_.isEmpty(); }
    const QList<QByteArray>& asides() const { return asides_; }
    // Each entry's last place (a later place of an entry replaces an earlier one), in the order
    // of those last places: its path in the old folder, and its path now.
    QList<QPair<QByteArray, QByteArray>> places() const;

    // What the next write puts on disk.
    void addAside(const QByteArray& name) { asides_ << name; }
    void removeAside(const QByteArray& name) { asides_.removeAll(name); }
    // An entry moved from `was` to `now`: the bytes `append` adds for it.
    QByteArray addPlace(const QByteArray& was, const QByteArray& now, Name name);
    Mark mark() const { return {asides_.size(), renamed_.size(), places_.size()}; }
    // Forgets what was added since `mark` (a rename it described did not happen).
    void backTo(const Mark& mark);

    // Each of these goes to disk before the rename it describes; false, with errno set, when it
    // could not be written (then nothing may move).
    // The record written whole and synced, in place (never through a link), then kept open to
    // add to.
    bool rewrite();
    // `entry` added at the record's end with one write, unsynced: a killed start loses nothing
    // written. While the record is not open (a move's first entry), or when the write fails,
    // the record is rewritten whole instead.
    bool append(const QByteArray& entry);
    // What `append` added, on disk; true when it added nothing.
    bool sync();

    // Adds to `move` what the record names, as its notice and placeOf take it: each set-aside
    // database once, the renamed entries, and each entry's last place with its path now in full.
    void nameIn(DataFolderMove& move) const;

private:
    QString to_;
    QByteArray toBytes_, from_;
    QList<QByteArray> asides_, renamed_;
    QList<QPair<QByteArray, QByteArray>> places_; // as added: an entry may have several
    int appendTo_ = -1; // the record as this move wrote it, open for adding to its end
    bool appended_ = false;

    QByteArray bytes() const;
    void close();
};

// Tests: called in place of fdatasync(2) on the record when `sync` makes appended entries
// durable (returns 0, or -1 with errno set); null goes back to fdatasync.
void setRecordSyncHook(std::function<int(int fd)> sync);

} // namespace dy

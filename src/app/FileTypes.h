#pragma once
// The file types the program knows, named by their name string: the drawing type
// "Drillyard" and ten common kinds. The rest of the program uses them only by name (dialog
// filters, matching a file by its extension, accepted drops).
#include <QString>
#include <QStringList>
#include <vector>

namespace dy {

struct FileType {
    QString name;
    QString extensions; // ".dy;.dyx"
    QString macType;
    QString macCreator;

    QStringList extensionList() const; // {".dy", ".dyx"}
    // "Drillyard (*.dy *.dyx)"; a type without extensions gives "any (*)".
    QString nameFilter() const;
    // True when the file's name ends in one of the extensions (ignoring case).
    bool matches(const QString& fileName) const;
};

class FileTypes {
public:
    // Fills the types, in table order; called once at start-up before the application
    // object is made. Calling it again refills them.
    static void _Initialize();
    // Drops them (program end).
    static void release();

    static const std::vector<FileType>& all();
    // The type of this name (ignoring case), or null.
    static const FileType* byName(const QString& name);
    // The name filter of the named type, for a file dialog; empty when unknown.
    static QString nameFilter(const QString& name);
    // True when fileName's extension belongs to the named type.
    static bool fileIsOfType(const QString& fileName, const QString& typeName);
};

} // namespace dy

#include "app/FileTypes.h"

namespace dy {
namespace {

struct FileTypeRow {
    const char* name;
    const char* extensions;
    const char* macType;
    const char* macCreator;
};

// name, extensions, four-character type and creator codes ("" for none).
const FileTypeRow kFileTypes[] = {
    {"any", "", "????", "????"},
    {"image/gif", ".gif", "GIFf", "prvw"},
    {"Drillyard", ".dy;.dyx", "Drly", "SDRY"},
    {"text", ".txt", "TEXT", "????"},
    {"image/jpeg", ".jpg;.jpeg", "jpeg", ""},
    {"image/tiff", ".tiff", "tiff", ""},
    {"image/pict", ".pict;.png", "pict", ""},
    {"image/bmp", ".bmp", "BMP", ""},
    {"image/png", ".png", "PING", ""},
    {"application/pdf", ".pdf", "", ""},
    {"application/x-sqlite3", ".rdb;.sqlite", "RDB ;SQLi", "SQLi"},
};

std::vector<FileType>& types() {
    static std::vector<FileType> t;
    return t;
}

} // namespace

QStringList FileType::extensionList() const {
    return extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString FileType::nameFilter() const {
    QStringList patterns;
    for (const QString& ext : extensionList())
        patterns << QLatin1Char('*') + ext;
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    return name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

bool FileType::matches(const QString& fileName) const {
    for (const QString& ext : extensionList())
        if (fileName.endsWith(ext, Qt::CaseInsensitive) && fileName.size() > ext.size())
            return true;
    return false;
}

void FileTypes::_Initialize() {
    auto& t = types();
    t.clear();
    for (const auto& row : kFileTypes) {
        FileType type;
        type.name = QString::fromLatin1(row.name);
        type.extensions = QString::fromLatin1(row.extensions);
        type.macType = QString::fromLatin1(row.macType);
        type.macCreator = QString::fromLatin1(row.macCreator);
        t.push_back(type);
    }
}

void FileTypes::release() {
    types().clear();
}

const std::vector<FileType>& FileTypes::all() {
    return types();
}

const FileType* FileTypes::byName(const QString& name) {
    for (const auto& t : types())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QString FileTypes::nameFilter(const QString& name) {
    const FileType* t = byName(name);
    return t ? t->nameFilter() : QString();
}

bool FileTypes::fileIsOfType(const QString& fileName, const QString& typeName) {
    const FileType* t = byName(typeName);
    return t && t->matches(fileName);
}

} // namespace dy

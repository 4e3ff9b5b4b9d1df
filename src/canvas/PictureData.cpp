#include "canvas/PictureData.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <memory>

namespace dy {

namespace {

std::function<QString()>& nameSource() {
    static std::function<QString()> source;
    return source;
}

QString drawName() {
    return nameSource() ? nameSource()() : generateRandomString();
}

// Creates a new file "picture<random>" in the temporary folder, drawing names until one is
// free. The file is created exclusively, so an existing file (or a link planted under the
// name) is never opened. Null when the folder refuses a new file.
std::unique_ptr<QFile> createTemporaryFile() {
    const QDir dir(QDir::tempPath());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = dir.filePath(QStringLiteral("picture") + drawName());
        if (QFile::exists(path)) continue;
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file;
        if (!QFile::exists(path)) return nullptr; // not a clash: the folder is unusable
    }
    return nullptr;
}

} // namespace

QString generateRandomString() {
    QString out;
    for (int i = 0; i < 4; ++i)
        out += QString::number(QRandomGenerator::global()->generateDouble() * 9.0, 'g', 7);
    return out;
}

QByteArray getPictureData(const PicturePtr& picture) {
    if (!picture) return {};
    auto file = createTemporaryFile();
    if (!file) return {};
    const QString path = file->fileName();
    QImageWriter writer(file.get(), "png");
    const bool written = writer.write(picture->image());
    file->close();
    QByteArray bytes;
    if (written && file->open(QIODevice::ReadOnly)) {
        bytes = file->readAll();
        file->close();
    }
    QFile::remove(path);
    return bytes;
}

PicturePtr setPictureData(const QByteArray& data) {
    auto file = createTemporaryFile();
    if (!file) return nullptr;
    const QString path = file->fileName();
    const bool written = file->write(data) == data.size();
    file->close();
    PicturePtr picture = written ? Picture::open(path) : nullptr;
    QFile::remove(path);
    return picture;
}

namespace detail {
void setPictureNameSource(std::function<QString()> source) {
    nameSource() = std::move(source);
}
} // namespace detail

} // namespace dy

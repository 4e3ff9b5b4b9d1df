/*
 * Loads and checks the single WAV sound and plays it through an installable player. parseWav walks
 * the RIFF chunks to find the PCM format and the sample data. Sound::open keeps the whole file
 * with that format. SoundCache makes one load attempt per run, which x_ding exposes. play() stays
 * silent until setSoundPlayer installs a player, which lives in a function-local static.
 */
#include "assets/Sound.h"

#include "assets/AssetFiles.h"

#include <QDir>
#include <QFile>

namespace dy {

namespace {

// Little-endian reads; callers must ensure four or two bytes exist at the given position.
quint32 le32(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

SoundPlayer& player() {
    static SoundPlayer p;
    return p;
}

} // namespace

// A "fmt " chunk must come before "data". In a plain 44-byte file, fmt sits at 12 with body 20,
// and data's header at 36 gives dataOffset 44.
std::optional<WavFormat> parseWav(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    WavFormat f;
    bool haveFormat = false;
    qint64 at = 12;
    // The loop condition keeps each 8-byte chunk header within the buffer before its length is
    // read.
    while (at + 8 <= size) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 length = le32(bytes, at + 4);
        const qint64 body = at + 8;
        if (length > size - body) return std::nullopt; // chunk runs past the end
        if (id == "fmt ") {
            // Sixteen bytes cover the channels, rate and bits fields read below.
            if (length < 16 || le16(bytes, body) != 1) return std::nullopt; // PCM only
            f.channels = le16(bytes, body + 2);
            f.sampleRate = static_cast<int>(le32(bytes, body + 4));
            f.bitsPerSample = le16(bytes, body + 14);
            if (f.channels < 1 || f.sampleRate < 1 || f.bitsPerSample < 8) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            f.dataOffset = body;
            f.dataSize = length;
            return f;
        }
        // Odd lengths skip one pad byte. A step past the end simply ends the loop.
        at = body + length + (length & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}

Sound::Sound(QString path, QByteArray bytes, WavFormat format)
    : path_(std::move(path)), bytes_(std::move(bytes)), format_(format) {}

SoundPtr Sound::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes = file.readAll();
    const auto format = parseWav(bytes);
    if (!format) return nullptr;
    return std::make_shared<Sound>(path, std::move(bytes), *format);
}

void Sound::play() const {
    // Both the test and the call go through the same static, so an empty function is never called.
    if (player()) player()(*this);
}

void setSoundPlayer(SoundPlayer p) {
    player() = std::move(p);
}

SoundCache::SoundCache(FolderLookup folder) : folder_(std::move(folder)) {}

SoundPtr SoundCache::ding() {
    if (!loaded_) {
        // A missing folder or unreadable file still counts as the one attempt.
        loaded_ = true; // one attempt per run, whatever it gives
        const QString folder = folder_ ? folder_() : QString();
        if (!folder.isEmpty()) sound_ = Sound::open(QDir(folder).filePath(kSoundFile));
    }
    return sound_;
}

SoundCache& programSound() {
    static SoundCache cache;
    return cache;
}

SoundPtr x_ding() {
    return programSound().ding();
}

} // namespace dy

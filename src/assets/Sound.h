#pragma once
// The program's one sound, "ding.wav": loaded once per run, played through a player
// that the user-interface layer installs (the model layer has no audio output).
#include "assets/ResourceFolder.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace dy {

// The format of a PCM WAV file, as read from its header.
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // first byte of the samples
    qint64 dataSize = 0;   // bytes of samples
};

// Reads a RIFF/WAVE header with a PCM "fmt " chunk and a "data" chunk that fits the bytes.
std::optional<WavFormat> parseWav(const QByteArray& bytes);

class Sound;
using SoundPtr = std::shared_ptr<Sound>;
using SoundPlayer = std::function<void(const Sound&)>;

class Sound {
public:
    Sound(QString path, QByteArray bytes, WavFormat format);
    // Loads a PCM WAV file; nil when it is missing or not a readable WAV.
    static SoundPtr open(const QString& path);

    const QString& path() const { return path_; }
    const QByteArray& bytes() const { return bytes_; }
    const WavFormat& format() const { return format_; }

    // Plays through the installed player; silent while none is installed.
    void play() const;

private:
    QString path_;
    QByteArray bytes_;
    WavFormat format_;
};

// Installs the player (the UI layer does, at start-up); an empty function removes it.
void setSoundPlayer(SoundPlayer player);

// One attempt per run: the first call looks for the file, later calls return that result.
class SoundCache {
public:
    explicit SoundCache(FolderLookup folder = localResourcesFolder);
    SoundPtr ding();
    void release() { sound_.reset(); }

private:
    FolderLookup folder_;
    bool loaded_ = false;
    SoundPtr sound_;
};

SoundCache& programSound();

// The sound played when the new-folder dialog rejects a keystroke, or nil.
SoundPtr x_ding();

} // namespace dy

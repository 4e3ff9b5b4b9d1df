// The chime "ding.wav": a short bell-like tone, 16-bit mono PCM, written byte by byte.
#include "Groups.h"

#include <QByteArray>
#include <QFile>
#include <cmath>

namespace art {

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.45;

struct Partial {
    double hz;
    double level;
    double decay; // per second
};
// A struck-bell spectrum: the strike tone, its octave and an inharmonic shimmer.
const Partial kPartials[] = {
    {1318.5, 0.55, 9.0}, {2637.0, 0.18, 14.0}, {3642.0, 0.10, 22.0}, {659.25, 0.12, 7.0}};

void le16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>((v >> 8) & 0xff));
}
void le32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace

bool writeSound(const QString& file) {
    const int frames = static_cast<int>(kRate * kSeconds);
    QByteArray samples;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Partial& p : kPartials)
            v += p.level * std::exp(-p.decay * t) * std::sin(2 * M_PI * p.hz * t);
        v *= std::min(1.0, t / 0.003);             // 3 ms attack: no click
        v *= std::min(1.0, (kSeconds - t) / 0.02); // and a soft end
        le16(samples, static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 32000)));
    }
    QByteArray wav;
    wav.append("RIFF");
    le32(wav, static_cast<quint32>(36 + samples.size()));
    wav.append("WAVE");
    wav.append("fmt ");
    le32(wav, 16);
    le16(wav, 1); // PCM
    le16(wav, 1); // mono
    le32(wav, kRate);
    le32(wav, kRate * 2); // bytes per second
    le16(wav, 2);         // bytes per frame
    le16(wav, 16);        // bits per sample
    wav.append("data");
    le32(wav, static_cast<quint32>(samples.size()));
    wav.append(samples);
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(wav) == wav.size();
}

} // namespace art

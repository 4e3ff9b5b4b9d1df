#include "app/SoundOutput.h"

#include "assets/Sound.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace dy {
namespace {

// One effect per sound file, loaded on its first play and kept. The table itself is never
// destroyed: an exit() from inside Qt (the display gone) must not reach Qt Multimedia after
// its own statics are gone; a normal quit empties it through releaseSoundOutput.
QHash<QString, std::shared_ptr<QSoundEffect>>& effects() {
    static auto* map = new QHash<QString, std::shared_ptr<QSoundEffect>>;
    return *map;
}

void playSound(const Sound& sound) {
    std::shared_ptr<QSoundEffect>& effect = effects()[sound.path()];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(sound.path()));
    }
    effect->play();
}

} // namespace

void installSoundOutput() {
    setSoundPlayer(playSound);
}

void releaseSoundOutput() {
    setSoundPlayer({});
    effects().clear();
}

} // namespace dy

#pragma once
// The program's sound output: plays the WAV sounds through Qt Multimedia. Without an audio
// device the sound stays silent and nothing fails.
namespace dy {

// Installs the player for Sound::play() (setSoundPlayer); called once at start-up.
void installSoundOutput();
// Removes it and releases the loaded effects (program end).
void releaseSoundOutput();

} // namespace dy

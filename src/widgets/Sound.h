#pragma once

namespace SoundEffectController {

/// The click, at the player's effect volume.
void PlaySoundEffect();

} // namespace SoundEffectController

namespace SoundMusicController {

/// Starts the background music at the player's music volume.
void PlayMusic();
void SetVolume(float volume);

} // namespace SoundMusicController

/*
 * Plays the click and the music. The click carries its volume with each call and falls back to 1
 * without a profile; PlayMusic needs a profile.
 */
#include "widgets/Sound.h"

#include "core/Global.h"
#include "core/UserModel.h"
#include "platform/ui/Stage.h"

void SoundEffectController::PlaySoundEffect() {
    Stage::Current().audio.PlayEffect("Sounds/Click",
                                      Global::userModel ? Global::userModel->soundEffectVolume : 1);
}

void SoundMusicController::PlayMusic() {
    // Set first, so that the music does not start at an earlier volume.
    SetVolume(Global::userModel->soundMusicVolume);
    Stage::Current().audio.PlayMusic("Sounds/Music");
}

void SoundMusicController::SetVolume(float volume) {
    Stage::Current().audio.SetMusicVolume(volume);
}

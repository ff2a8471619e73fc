#pragma once

#include "platform/ui/Toolkit.h"

#include <QSoundEffect>

#include <map>

/// Plays the packaged WAV files. On a machine without an audio device it stays silent.
class QtAudio final : public Audio {
public:
    void PlayEffect(std::string_view path, float volume) override;
    void PlayMusic(std::string_view path) override;
    void SetMusicVolume(float volume) override;

private:
    /// Null without an audio device.
    QSoundEffect* Sound(std::string_view path);

    std::map<std::string, std::unique_ptr<QSoundEffect>> sounds;
    QSoundEffect* music = nullptr;
    float musicVolume = 1;
};

/*
 * Plays sounds through one QSoundEffect for each path, made on first use and kept, so `music` can
 * point into the map without owning anything.
 */
#include "platform/qt/QtAudio.h"

#include "platform/Machine.h"
#include "platform/qt/QtText.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

void QtAudio::PlayEffect(std::string_view path, float volume) {
    if (QSoundEffect* effect = Sound(path)) {
        effect->setVolume(volume);
        effect->play();
    }
}

void QtAudio::PlayMusic(std::string_view path) {
    music = Sound(path);
    if (music) {
        music->setLoopCount(QSoundEffect::Infinite);
        music->setVolume(musicVolume);
        music->play();
    }
}

void QtAudio::SetMusicVolume(float volume) {
    // Kept even while no music plays, for the next piece to start with.
    musicVolume = volume;
    if (music)
        music->setVolume(volume);
}

QSoundEffect* QtAudio::Sound(std::string_view path) {
    const auto [entry, isNew] = sounds.try_emplace(std::string(path));
    // The device is looked for only on a path's first use; a null entry stays null.
    if (isNew && !QMediaDevices::defaultAudioOutput().isNull()) {
        entry->second = std::make_unique<QSoundEffect>();
        entry->second->setSource(QUrl::fromLocalFile(ToQt(Machine::AssetPath(entry->first + ".wav"))));
    }
    return entry->second.get();
}

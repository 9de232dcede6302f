/*
 * Keeps the list of sounds under way and spreads one mute state over sounds and buttons. A sound
 * enters the list in playSound() and leaves when it is stopped, removed or completed; pausing
 * leaves it in.
 */
#include "framework/mobile/utils/SoundManager.h"

#include "framework/mobile/utils/MuteButton.h"
#include "framework/mobile/utils/SoundObject.h"

#include <algorithm>

namespace corvane {

// stopSounds is a copy, so sounds() itself can be passed although stopSound() erases from that
// list.
void SoundManager::playSound(const Ref<SoundObject>& sound, double volume, int loops, Sounds stopSounds) {
    for (const auto& other : stopSounds)
        stopSound(other);
    // The volume must come before the mute, because SoundObject::setVolume() lifts any mute.
    sound->setVolume(volume);
    sound->setMute(_muted);
    sound->play(0, loops);
    sound->addEventListener(SoundObject::SOUND_COMPLETE, this, &SoundManager::soundCompleted);
    // A sound played again while listed is not listed twice.
    if (std::ranges::find(_sounds, sound) == _sounds.end())
        _sounds.push_back(sound);
}

void SoundManager::pauseSound(const Ref<SoundObject>& sound) {
    sound->pause();
}

void SoundManager::resumeSound(const Ref<SoundObject>& sound) {
    sound->resume();
}

void SoundManager::stopSound(Ref<SoundObject> sound) {
    sound->stop();
    removeSound(std::move(sound));
}

// Held by value: a reference into _sounds would change under the erasing.
void SoundManager::removeSound(Ref<SoundObject> sound) {
    std::erase(_sounds, sound);
}

void SoundManager::pauseAllSounds() {
    std::ranges::for_each(_sounds, &SoundObject::pause);
}

// Sounds that are not paused ignore this.
void SoundManager::resumeAllSounds() {
    std::ranges::for_each(_sounds, &SoundObject::resume);
}

void SoundManager::stopAllSounds() {
    std::ranges::for_each(_sounds, &SoundObject::stop);
    _sounds.clear();
}

void SoundManager::soundCompleted(const Event& event) {
    std::erase_if(_sounds, [&](const auto& sound) { return sound.get() == event.target(); });
}

void SoundManager::setMute(bool muted) {
    _muted = muted;
    for (const auto& sound : _sounds)
        sound->setMute(muted);
    // Buttons are held weakly, and one that is gone is skipped.
    for (const auto& registered : _muteButtons)
        if (const auto button = registered.lock())
            button->setMute(muted);
}

void SoundManager::registerMuteButton(MuteButton& button) {
    // Drops the buttons that are gone, so the list does not grow with each new screen.
    std::erase_if(_muteButtons, [](const auto& registered) { return registered.expired(); });
    _muteButtons.push_back(refTo(&button));
    button.setMute(_muted);
}

} // namespace corvane

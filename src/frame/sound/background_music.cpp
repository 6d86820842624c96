/*
 * Ties background music to the profile's sound switch in two ways. SoundPlayController enables or
 * disables its node's audio source at once, whereas DOSoundController fades the volume and starts
 * or stops playback. Both subscribe to SoundSettingChange when they start up and unsubscribe when
 * destroyed, keeping the profile reference for that purpose.
 */
#include "frame/sound/background_music.h"

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "platform/services_bundle.h"

namespace frame {

namespace {

constexpr const char* soundKey = "sound";

} // namespace

// Searches the current world only while nothing is cached. If the node is not there yet the result
// is empty, and the next call searches again.
engine::Ref<SoundPlayController> SoundPlayController::BackgroundMusic() {
    if (mIns) return mIns;
    auto node = engine::World::current().find("BackgroundMusic");
    if (node) mIns = node->get<SoundPlayController>();
    return mIns;
}

engine::Ref<engine::AudioSource> buildBackgroundMusic(engine::Ref<engine::Node> parent,
                                                      const std::string& clip) {
    auto node = parent->addChild("BackgroundMusic");
    auto music = node->add<engine::AudioSource>();
    if (!clip.empty()) music->clip = engine::resources(parent->world()).clip(clip);
    music->channel = engine::AudioChannel::Music;
    music->loop = true;
    music->volume = 0.5f;
    music->playOnAwake = true;
    // Added after the audio source, since the controller's onAwake takes the source from its node.
    node->add<SoundPlayController>();
    return music;
}

// Subscribes here and not in onEnable, so disabling and enabling the component again does not add
// a second listener.
void SoundPlayController::onAwake() {
    sound = get<engine::AudioSource>();
    profile_ = PlayerData::Instance();
    if (profile_) profile_->SoundSettingChange.add(this, &SoundPlayController::ChangeSound);
}

// A store without the key counts as sound on, because the default is 1.
void SoundPlayController::onEnable() {
    // Read from the store itself: the profile may not have been asked yet in the first scene.
    if (sound) sound->setEnabled(platform::services().preferences.getInt(soundKey, 1) == 1);
}

void SoundPlayController::ChangeSound() {
    if (sound && profile_) sound->setEnabled(profile_->SoundOn());
}

void SoundPlayController::onDestroy() {
    if (profile_) profile_->SoundSettingChange.remove(this, &SoundPlayController::ChangeSound);
}

void DOSoundController::onStart() {
    audioSource = get<engine::AudioSource>();
    profile_ = PlayerData::Instance();
    // Without a profile there is no switch to follow, so the component neither fades nor
    // subscribes.
    if (!profile_) return;
    if (audioSource && profile_->SoundOn()) audioSource->fadeVolume(1, musicAppearTime);
    profile_->SoundSettingChange.add(this, &DOSoundController::SoundChange);
}

void DOSoundController::SoundChange() {
    if (!audioSource || !profile_) return;
    fades_.kill();
    fades_ = engine::tween::sequence(*this);
    fades_.unscaled();
    if (profile_->SoundOn()) {
        // Playback has to start before the fade, as a completed fade-out has stopped the source.
        audioSource->play();
        fades_.append(audioSource->fadeVolume(1, musicAppearTime));
    } else {
        // The source is stopped only once the volume has reached 0, so the music does not break
        // off. The callback holds its own reference to the source and checks it, as the source may
        // be gone by then.
        fades_.append(audioSource->fadeVolume(0, musicAppearTime).onComplete([source = audioSource] {
            if (source) source->stop();
        }));
    }
}

void DOSoundController::onDestroy() {
    if (profile_) profile_->SoundSettingChange.remove(this, &DOSoundController::SoundChange);
}

} // namespace frame

/*
 * Plays a one-shot effect, and quietly does nothing when sound is off or when the profile,
 * controller node, audio source or clip is missing.
 */
#include "tables/common/table_sounds.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "frame/player_data.h"

namespace tables {

void playTableSound(engine::World& world, std::string_view clipPath) {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !profile->SoundOn()) return;
    auto node = world.find("GameController");
    auto source = node ? node->get<engine::AudioSource>() : engine::Ref<engine::AudioSource>();
    if (!source) return;
    if (auto clip = engine::resources(world).clip(clipPath)) source->playOneShot(clip);
}

} // namespace tables

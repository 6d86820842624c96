/*
 * Connects buttons and nodes to their sounds. Clicks and named effects are passed to SoundManager,
 * which checks the sound switch itself; the node that plays its own audio source has to check the
 * switch here.
 */
#include "frame/sound/button_sounds.h"

#include "engine/ui/button.h"
#include "frame/player_data.h"
#include "toolkit/widgets/click_sound.h"

namespace frame {

void AFXButton::onStart() {
    auto button = get<engine::Button>();
    if (!button) return;
    // This button has a sound of its own: the kit's click would play on top of it.
    widgets::removeClickSound(*button);
    button->onClick.add(this, &AFXButton::OnClickListener);
}

// Reuses an AFXButton already on the node, so repeated calls change the sound without adding a
// second listener. The type is read at each click, so it may be set before or after the button
// starts.
void setClickSound(engine::Node& node, MarivossUIAFX click) {
    auto afx = node.get<AFXButton>();
    if (!afx) afx = node.add<AFXButton>();
    afx->UIAFXType = click;
}

void AFXButton::OnClickListener() {
    auto name = clipNameOf(UIAFXType);
    // A value outside clipNameOf's list has no name and the click stays silent.
    if (name.empty()) return;
    if (auto sound = SoundManager::Instance()) sound->PlayAFXSound(name, false);
}

// The name is relative to "NEW/": "paytable_open" is looked up as "NEW/paytable_open".
void ButtonSoundEffect::playSound(std::string_view name) {
    if (auto sound = SoundManager::Instance()) sound->PlayAudioEffect(name, false);
}

// A missing profile counts as sound off.
bool SimpleObjectAudioPlayController::CanPlaySound() {
    auto profile = PlayerData::Instance();
    return profile && profile->SoundOn();
}

void SimpleObjectAudioPlayController::onStart() {
    if (!CanPlaySound()) return;
    audioAttached = get<engine::AudioSource>();
    if (audioAttached) audioAttached->play();
}

} // namespace frame

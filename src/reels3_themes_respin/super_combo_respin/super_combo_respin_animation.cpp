/*
 * Plays a multiplied win over the reels as a chain of timed steps, credits the coins it adds, and
 * sets up the scene's multiplier bar and reel looks. Control runs from Jump through the swell
 * routine to TranslateParticleToWinBoard and on to DoRespinRewardCompleteAction, each step
 * scheduling the next by a tween or a delayed call. The amount travels in extraMoney, set at the
 * start and paid at the end, so a second Jump has to wait for the completion action. The effect
 * nodes are made on first use, then hidden and reused.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_animation.h"

#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"

#include "reels3/game_event_handler.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_clips.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/util/resources_instantiate.h"
#include "toolkit/widgets/pictures.h"

namespace reels3::super_combo_respin {

namespace {
// Ordered by multiplier from 2 up, because playVoice takes multiplier - 2 as the index.
constexpr const char* voiceClips[] = {"SuperComboRespin/scr_double", "SuperComboRespin/scr_triple",
                                      "SuperComboRespin/scr_quadruple", "SuperComboRespin/scr_quintuple"};
// The coin background and the trail share this point, so the flight begins where the coins stood.
constexpr engine::Vec3 particleStart{0, -80, 0};

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}
} // namespace

void SuperComboRespinAnimation::onDestroy() {
    rewardMultiplierSettlement.clear();
    GUIAnimationController<SuperComboRespinAnimation>::onDestroy();
}

// Returns the node held in the caller's slot, or instantiates it there on the first call. A new
// node comes back inactive, so the caller has to show it; a cached one comes back as it was last
// left, position and scale included. After a failed load the slot stays empty and the next call
// tries again.
engine::Ref<engine::Node> SuperComboRespinAnimation::effect(engine::Ref<engine::Node>& cached,
                                                            const char* path) {
    if (cached) return cached;
    cached = engine::resources(world()).instantiate(path, node());
    if (cached) {
        cached->setActive(false);
        cached->setLocalScale(1);
        cached->setLocalPosition(particleStart);
        cached->setAsFirstSibling();
    }
    return cached;
}

void SuperComboRespinAnimation::playVoice(int multiplier) {
    // Multipliers 2 to 5 map to clips 0 to 3: 3 gives index 1, while 1 and 6 return here, before
    // the audio source is created.
    if (!soundOn() || multiplier < 2 || multiplier - 2 >= int(std::size(voiceClips))) return;
    if (!RespinMulVoice) {
        RespinMulVoice = owner().add<engine::AudioSource>();
        RespinMulVoice->volume = 1;
        RespinMulVoice->loop = false;
        RespinMulVoice->playOnAwake = false;
        auto& resources = engine::resources(world());
        for (const char* clip : voiceClips)
            respinMulVoices.push_back(resources.clip(frame::bakedSoundFor(clip)));
    }
    RespinMulVoice->clip = respinMulVoices[std::size_t(multiplier - 2)];
    RespinMulVoice->play();
}

void SuperComboRespinAnimation::Jump(std::int64_t from, std::int64_t end, float duration) {
    if (!textObj) {
        textObj = engine::resources(world()).instantiate(winTextPath, node());
        if (textObj) {
            textObj->setActive(false);
            textObj->setLocalScale(1);
            textObj->setLocalPosition({0, 0, -1});
            textObj->setAnchoredPosition({0, -100});
            respinWinMoneyText = textObj->getInChildren<engine::Text>(true);
            jump = textObj->getInChildren<toolkit::JumpText>(true);
            textRect = textObj;
        }
    }
    if (respinWinMoneyText) respinWinMoneyText->setText(toolkit::groupedDigits(from));
    // The counter needs the start value as well as the text, since swell counts up from
    // currentValue.
    if (jump) jump->currentValue = from;
    if (textObj) textObj->setActive(true);
    auto settle = SuperComboRespinSettleFSMManager::Instance();
    playVoice(settle ? settle->rewardMultiplier() : 0);
    // Only the difference is still to be paid: from 100 to 300 leaves 200. It is noted as owed
    // before the show starts and handed over under the same extraMoneyRound at the end.
    extraMoney = end - from;
    frame::OwedCoins(extraMoneyRound).owe(extraMoney);
    run(swell(end, duration));
}

engine::Routine SuperComboRespinAnimation::swell(std::int64_t end, float duration) {
    co_await engine::waitRealtime(voiceDelay);
    if (auto particle = effect(jumpNumberBackgroundParticle, coinBackgroundPath)) particle->setActive(true);
    auto settle = SuperComboRespinSettleFSMManager::Instance();
    rewardMultiplierSettlement.raise(settle ? settle->rewardMultiplier() : 0);
    // With no text there is nothing to swell, but the later steps still have to run, or the
    // completion action would never be called.
    if (!textRect) {
        invoke("TranslateParticleToWinBoard", duration + flightDelay,
               &SuperComboRespinAnimation::TranslateParticleToWinBoard);
        co_return;
    }
    auto rect = textRect;
    // The number grows to double size in 0.2 s and shrinks back in 0.1 s, and only then does the
    // count start. With a duration of 1 s the trail leaves 2 s later, one second after the count
    // ends.
    engine::tween::scale(rect, 2, 0.2f).onComplete([this, rect, end, duration] {
        if (!rect) return;
        engine::tween::scale(rect, 1, 0.1f).onComplete([this, end, duration] {
            if (jump) jump->Jump(jump->currentValue, end, duration);
            invoke("TranslateParticleToWinBoard", duration + flightDelay,
                   &SuperComboRespinAnimation::TranslateParticleToWinBoard);
        });
    });
}

void SuperComboRespinAnimation::TranslateParticleToWinBoard() {
    if (textObj) textObj->setActive(false);
    if (jumpNumberBackgroundParticle) jumpNumberBackgroundParticle->setActive(false);
    auto flying = effect(translateParticleObject, translationPath);
    // Without a trail the flight and the burst are skipped, yet the payment still follows after
    // the same pause.
    if (!flying) {
        invoke("DoRespinRewardCompleteAction", settleAfterBurst,
               &SuperComboRespinAnimation::DoRespinRewardCompleteAction);
        return;
    }
    translateParticleTransform = flying;
    flying->setActive(true);
    // The previous flight left the node at the win board at half size, so it is put back before
    // each new one.
    flying->setLocalPosition(particleStart);
    flying->setLocalScale(1);
    // The two moves take 0.2 s and 1 s, together the 1.2 s of the scaling below, whose end hides
    // the trail and sets off the burst. Change these times together.
    engine::tween::move(flying, {0, -20, 0}, 0.2f).ease(engine::Ease::Linear).onComplete([flying] {
        if (flying) engine::tween::move(flying, {200, -290, 0}, 1).ease(engine::Ease::Linear);
    });
    engine::tween::scale(flying, 0.5f, 1.2f).onComplete([this, flying] {
        if (flying) flying->setActive(false);
        if (!explodeObject) {
            explodeObject = engine::resources(world()).instantiate(explodePath, node());
            if (explodeObject) {
                explodeObject->setLocalScale(1);
                explodeObject->setLocalPosition({0, 0, -1});
                explodeObject->setAnchoredPosition({204, -278});
            }
        }
        if (explodeObject) {
            // Switching the node off and on replays the burst, whose pop-in starts from onEnable.
            explodeObject->setActive(false);
            explodeObject->setActive(true);
        }
        invoke("DoRespinRewardCompleteAction", settleAfterBurst,
               &SuperComboRespinAnimation::DoRespinRewardCompleteAction);
    });
}

void SuperComboRespinAnimation::DoRespinRewardCompleteAction() {
    frame::OwedCoins(extraMoneyRound).handOver(extraMoney, frame::CoinReason::BonusWin);
    if (auto hub = GameEventHandler::Instance()) hub->WinExtraMoney(extraMoney);
    extraMoney = 0;
    // The action is taken out of the member before it is called, so it runs once and may itself
    // store the next one.
    if (auto action = std::exchange(RespinRewardCompleteAction, nullptr)) action();
}

void SuperComboRespinAppearence::onStart() {
    const auto sheet =
        engine::resources(world()).sprites(frame::SlotSceneInfo::getSceneValueForKey("slotFrame"));
    normalReelImages.clear();
    respinReelImage.clear();
    // A sprite missing from the sheet becomes a null entry, so both lists keep three places and
    // the later ones do not shift.
    for (std::size_t k : {1, 2, 3})
        normalReelImages.push_back(k < sheet.size() ? sheet[k] : nullptr);
    for (std::size_t k : {5, 6, 7})
        respinReelImage.push_back(k < sheet.size() ? sheet[k] : nullptr);
}

void SuperComboRespinAppearence::SetupViewAppearence() {
    auto& world = engine::World::current();
    if (auto top = world.find("Canvas/slotFrame/addon-top")) {
        if (auto bar = engine::resources(world).instantiate(winProgressPath, top)) {
            bar->setAnchoredPosition({0, 0});
            bar->setLocalScale(1);
        }
        top->setAsLastSibling();
    }
    SetupDecoration();
}

const ReelGeometry& SuperComboRespinAppearence::geometry() const {
    static const ReelGeometry g{
        .frameOffsets = {{78.6f, -37.44f}, {0, -37.44f}, {-79.8f, -37.44f}},
        .frameSize = {253.26f, 328.2f},
        .haloPositions = {{-290, -37.7f}, {0, -37.7f}, {290, -37.7f}},
        .haloSize = {366.5f, 335.4f},
        .bigHaloPosition = {0, -38},
        .bigHaloSize = {940, 340},
        .bigHaloKeepsAspect = true,
        .movePayline = true,
        .paylinePosition = {0, -37.44f},
    };
    return g;
}

} // namespace reels3::super_combo_respin

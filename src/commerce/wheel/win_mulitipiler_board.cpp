/*
 * Runs one showing of the multiplier wheel, from the opening count-up to the credit of the extra
 * coins. A tap on spin opens the free or the purchase panel; the free panel's exit or a finished
 * purchase then leads to `DoSpin`, which draws the segment and records the debt before the wheel
 * turns. The end of the turn reaches `DesTween`, which multiplies the win and starts the timed
 * collect. `Skip` and `AutoSkip` meet in `startCollect`, whose routine pays the debt and hands
 * over to the chain. The flags `canTouchSpin`, `canTouchSkip` and `collecting_` keep these stages
 * apart.
 */
#include "commerce/wheel/win_mulitipiler_board.h"

#include "commerce/analytics/stastics_reporter.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/store/in_apps_integration.h"
#include "commerce/wheel/bubble_scale.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/numbers/number_text.h"

namespace commerce {

namespace {

// Without a player profile the answer is no, so the wheel stays silent.
bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (source && soundOn()) source->play();
}

} // namespace

// Copies one face into the fields that `DoSpin` and `Buy` read, so the multipliers, coins and
// products belong together. With no node yet nothing is drawn; `onStart` calls `showFace` again
// for that case.
void WinMulitipilerBoard::HighReward(bool high) {
    _rewardType = high;
    const auto& face = wheelFace(high);
    rewards = face.rewards;
    for (std::size_t i = 0; i < face.packs.size(); ++i) {
        buyMoney[i] = face.packs[i].coins;
        buyChipString[i] = face.packs[i].productId;
    }
    if (node()) showFace();
}

void WinMulitipilerBoard::showFace() {
    const auto& face = wheelFace(_rewardType);
    if (spinImage) {
        const auto& path = _rewardType ? highSpinSprite : lowSpinSprite;
        if (!path.empty()) spinImage->sprite = engine::resources(world()).sprite(path);
    }
    if (leftBtnText) leftBtnText->setText(withCaptionSprites(face.packs[0].caption));
    if (rightBtnText) rightBtnText->setText(withCaptionSprites(face.packs[1].caption));
}

// Goes through the caption tag by tag: the text before a tag is copied, a one-digit index within
// `captionSprites` becomes that sprite's name, and a tag with another index is dropped. The first
// low pack's caption gives the name at index 0, "75,000+1", the name at index 1 and "spin $1.99".
std::string WinMulitipilerBoard::withCaptionSprites(std::string_view caption) const {
    std::string out;
    constexpr std::string_view opening = "<sprite=";
    while (!caption.empty()) {
        auto at = caption.find(opening);
        auto close = at == std::string_view::npos ? at : caption.find('>', at);
        // No tag is left, or the last one is never closed: the rest goes out unchanged.
        if (close == std::string_view::npos) {
            out += caption;
            break;
        }
        out += caption.substr(0, at);
        auto index = caption.substr(at + opening.size(), close - at - opening.size());
        if (index.size() == 1 && index[0] >= '0' && std::size_t(index[0] - '0') < captionSprites.size())
            out += "<sprite name=" + captionSprites[std::size_t(index[0] - '0')] + ">";
        caption.remove_prefix(close + 1);
    }
    return out;
}

void WinMulitipilerBoard::onStart() {
    play(winMultipilerAppearSound);
    winRatio = 1;
    leftGiftChance = platform::services().preferences.getInt(leftGiftChanceKey, 1);
    // Fixes the machine's payout, which `DoSpin` subtracts to find the extra. `money` has to be
    // set before this, since a later change would not reach `originMoney`.
    originMoney = privateMoney;
    showFace();
    if (iapBubbleScale) iapBubbleScale->ViewDidDisappear.add(this, &WinMulitipilerBoard::DoSpin);
    if (giftBubbleScale) giftBubbleScale->ViewDidDisappear.add(this, &WinMulitipilerBoard::DoSpin);
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.add(this, &WinMulitipilerBoard::DoSpinAsyc);
    run(JumpMoneyText(0, privateMoney));
    StasticsReporter::reportMultiplierWheelL1Show();
}

void WinMulitipilerBoard::onDestroy() {
    if (iapBubbleScale) iapBubbleScale->ViewDidDisappear.remove(this, &WinMulitipilerBoard::DoSpin);
    if (giftBubbleScale) giftBubbleScale->ViewDidDisappear.remove(this, &WinMulitipilerBoard::DoSpin);
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.remove(this, &WinMulitipilerBoard::DoSpinAsyc);
    MultipilerBoardDisappear.clear();
}

// Written whenever it changes, so a wheel that follows at once reads what this one left.
void WinMulitipilerBoard::setLeftGiftChance(int chances) {
    leftGiftChance = chances;
    platform::services().preferences.setInt(leftGiftChanceKey, chances);
}

// Shows the start, then one step a frame. From 0 to 1,000 at 60 frames the plan is 60 steps of 16,
// which reach 960, and a last step of 40.
engine::Routine WinMulitipilerBoard::JumpMoneyText(std::int64_t start, std::int64_t target) {
    auto plan = openingCountUp(target - start, fps);
    auto shown = start;
    if (coinDisplayTextView) coinDisplayTextView->setText(toolkit::groupedDigits(shown));
    for (std::int64_t i = 0; i < plan.steps; ++i) {
        co_await engine::nextFrame();
        shown += plan.stepSize;
        if (coinDisplayTextView) coinDisplayTextView->setText(toolkit::groupedDigits(shown));
    }
    if (plan.remainder == 0) co_return;
    co_await engine::nextFrame();
    shown += plan.remainder;
    if (coinDisplayTextView) coinDisplayTextView->setText(toolkit::groupedDigits(shown));
}

void WinMulitipilerBoard::TrySpin() {
    // Counted before the lock is checked, so taps on a locked button are reported too.
    StasticsReporter::reportMultiplierWheelL1SpinClick();
    if (!canTouchSpin) return;
    auto panel = leftGiftChance <= 0 ? IAPPanel : GiftPanel;
    if (panel) panel->setActive(true);
    StasticsReporter::reportMultiplierWheelL2Show();
}

void WinMulitipilerBoard::clickFreeSpin() {
    if (!canTouchSpin) return;
    // Nothing may be pressed between this and the spin the panel's exit starts, or a skip could
    // use up the only free spin for nothing.
    canTouchSpin = false;
    canTouchSkip = false;
    // `onStart` tied `DoSpin` to this panel's exit, so the spin comes from that event and not from
    // here.
    if (giftBubbleScale) giftBubbleScale->Disappear(false);
    StasticsReporter::reportMultiplierWheelL2FreeSpin();
}

// Leaves both locks open, so the player can ask for a spin again or skip.
void WinMulitipilerBoard::FreeChanceClickClose() {
    if (!canTouchSpin) return;
    if (giftBubbleScale) giftBubbleScale->Disappear(true);
    StasticsReporter::reportMultiplierWheelL2Close();
}

void WinMulitipilerBoard::clickClose() {
    if (!canTouchSpin) return;
    if (iapBubbleScale) iapBubbleScale->Disappear(true);
    StasticsReporter::reportMultiplierWheelL2Close();
}

// `type` is the pack's index, 0 for the left caption and 1 for the right. This only asks the store
// for the product; the spin waits for its success event, which calls `DoSpinAsyc`.
void WinMulitipilerBoard::Buy(int type) {
    if (type < 0 || type >= int(buyMoney.size())) return;
    StasticsReporter::reportMultiplierWheelL2Buy();
    InAppsIntegration::StoreEnterType = _rewardType ? InAppsIntegration::IriKuchiTypeHighMulWheel
                                                    : InAppsIntegration::IriKuchiTypeLowMulWheel;
    auto controller = SlotActionController::Instance();
    InAppsIntegration::StoreEnterOpportunity = controller ? controller->matchConditionString : std::string();
    StasticsReporter::reportClickStoreItem(InAppsIntegration::StoreEnterType);
    if (auto profile = frame::PlayerData::Instance()) profile->BuyMoney = int(buyMoney[std::size_t(type)]);
    if (auto store = InAppsIntegration::Instance()) store->BuyProductID(buyChipString[std::size_t(type)]);
}

void WinMulitipilerBoard::DoSpinAsyc(const PurchaseRecord&) {
    // Once a collect has begun the wheel is closing, so a purchase that completes then starts no
    // spin.
    if (collecting_) return;
    if (IAPPanel) {
        auto panel = IAPPanel;
        // The callback holds the panel alone and restores its scale after hiding it, or the panel
        // would have no size when next shown.
        engine::tween::scale(panel, 0.0f, 0.5f).ease(engine::Ease::InBack).onComplete([panel] {
            if (!panel) return;
            panel->setActive(false);
            panel->setLocalScale(1);
        });
    }
    didIAP = true;
    // The bought spin uses the chance added here, so the count ends where it was.
    setLeftGiftChance(leftGiftChance + 1);
    run(delayDOSpin());
}

engine::Routine WinMulitipilerBoard::delayDOSpin() {
    // Locked before the wait, so that neither button acts in the quarter second before the draw.
    canTouchSpin = false;
    canTouchSkip = false;
    co_await engine::wait(0.25f);
    DoSpin();
}

void WinMulitipilerBoard::DoSpin() {
    // Both panels' exit events call this as well; with no chance left such a call changes nothing.
    if (collecting_ || leftGiftChance <= 0) return;
    setLeftGiftChance(leftGiftChance - 1);
    canTouchSpin = false;
    canTouchSkip = false;
    // The result is settled here and the turn only shows it. On the low face segment 3 draws 8 and
    // the wheel turns to 60 - 2880 = -2820 degrees; a win of 1,000 becomes 8,000, of which 7,000
    // is owed.
    indexer = world().random().range(0, wheelSegments);
    selectMul = rewards[std::size_t(indexer)];
    // What the wheel adds is owed from its draw, so a kill while it turns or waits for the collect
    // still pays it at the next launch.
    if (const auto extra = multiplyWin(privateMoney, selectMul) - originMoney; extra > 0) debt_.owe(extra);
    RotateZhuanpan(wheelSpinTarget(indexer));
}

void WinMulitipilerBoard::RotateZhuanpan(float targetAngle) {
    // With no wheel to turn the spin ends at once, so the win is still multiplied and can be
    // collected.
    if (!zhuanpan) {
        DesTween();
        return;
    }
    auto from = hiddenTween.node ? hiddenTween.node->localEulerAngles().z : zhuanpan->localEulerAngles().z;
    zhuanpan->setLocalEulerAngles({0, 0, from});
    auto self = engine::Ref<WinMulitipilerBoard>(this);
    // The target lies eight turns back, so the mode has to let the angle run past a full circle.
    // `DesTween` hangs on this tween's end.
    rotateTween =
        engine::tween::rotate(zhuanpan, {0, 0, targetAngle}, spinSeconds, engine::RotateMode::FastBeyond360)
            .onComplete([self] {
                if (self) self->DesTween();
            });
    if (!hiddenTween.curve.empty())
        rotateTween.ease(hiddenTween.curve);
    else
        rotateTween.ease(engine::Ease::OutQuart);
    if (wheelSpinning && soundOn()) {
        // An earlier fade may have left the source quiet. The sound fades from 3 s to 4 s and
        // `DesTween` stops it when the 5 s turn ends.
        wheelSpinning->volume = 1;
        wheelSpinning->play();
        auto sound = wheelSpinning;
        invoke("quieten", 3.0f, [sound] {
            if (sound) sound->fadeVolume(0.1f, 1.0f);
        });
    }
}

// Opens only the skip button, which now collects; `canTouchSpin` stays false, so the spin button
// opens no panel after a spin.
void WinMulitipilerBoard::DesTween() {
    canTouchSkip = true;
    if (skipButtonTitle) skipButtonTitle->setText("COLLECT");
    // Both faces hold whole multipliers, so the cast loses nothing.
    winRatio = int(selectMul);
    auto before = privateMoney;
    // The same function on the same win and multiplier as in `DoSpin`, so the total shown agrees
    // with the debt recorded at the draw.
    privateMoney = multiplyWin(privateMoney, selectMul);
    if (wheelSpinning) wheelSpinning->stop();
    play(wheelEnd);
    if (auto roller = toolkit::JumpMoneyController::Instance())
        roller->JumperLongMoneyForText(before, privateMoney, coinDisplayTextView, 30, 0.02f);
    else if (coinDisplayTextView)
        coinDisplayTextView->setText(std::to_string(privateMoney));
    invoke("autoDestroy", autoCollectSeconds, &WinMulitipilerBoard::AutoSkip);
    rotateTween = {};
}

void WinMulitipilerBoard::Skip() {
    if (!canTouchSkip) return;
    StasticsReporter::reportMultiplierWheelL1Skip();
    startCollect();
}

void WinMulitipilerBoard::AutoSkip() {
    // The same guard as the button, or a collect pressed just before would pay twice.
    if (!canTouchSkip) return;
    startCollect();
}

// Closes both locks and cancels the timer before the routine waits, so neither a second tap nor
// `AutoSkip` can start another collect. `collecting_` turns away late spins and purchases.
void WinMulitipilerBoard::startCollect() {
    canTouchSkip = false;
    canTouchSpin = false;
    collecting_ = true;
    cancelInvoke("autoDestroy");
    run(delaySkip());
}

engine::Routine WinMulitipilerBoard::delaySkip() {
    co_await engine::wait(collectDelay);
    // The machine paid the win already: only what the wheel added is credited here.
    debt_.pay(frame::CoinReason::Offer);
    if (spinImage) {
        auto image = spinImage;
        engine::tween::to(
            image, [image] { return image->color(); }, [image](engine::Color c) { image->setColor(c); },
            engine::Color{1, 1, 1, 0}, 0.25f);
    }
    // The node is destroyed only when the shrinking ends, while the chain is continued without
    // waiting for it.
    auto wheel = node();
    engine::tween::scale(wheel, 0.0f, 0.5f).ease(engine::Ease::InBack).onComplete([wheel] {
        engine::destroy(wheel);
    });
    // A bought spin ends the chain here.
    continueChain(didIAP);
}

} // namespace commerce

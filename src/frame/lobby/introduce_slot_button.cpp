/*
 * Keeps a bet button's label, lock and sprites in step with its bet, and on a press copies that
 * bet to the targets shared with both kinds of game.
 */
#include "frame/lobby/introduce_slot_button.h"

#include "classic/bets/bet_controller.h"
#include "engine/ui/graphic.h"
#include "frame/language_service.h"
#include "frame/lobby/introduce_rules.h"
#include "frame/player_data.h"
#include "reels3/slot_bet_info.h"
#include "toolkit/numbers/value_short_cut.h"

namespace frame {

namespace {

constexpr engine::Vec2 normalLockAt{-24.2f, 0};
constexpr engine::Vec2 jackpotLockAt{-24, -4.37f};
constexpr engine::Vec2 jackpotLabelAt{0, -14};

} // namespace

engine::Ref<engine::Button> IntroduceSlotButton::button() {
    if (!bt) bt = owner().get<engine::Button>();
    return bt;
}

void IntroduceSlotButton::Bet(std::int64_t value) {
    // isSlot33 and paylines are read here, so they must be set before Bet() is called; changing
    // them later does not refresh the label.
    _bet = value;
    auto profile = PlayerData::Instance();
    const auto face = introduce::betButtonFace(value, isSlot33, paylines, profile->maxBetNumber());
    if (buttonText) {
        auto amount =
            toolkit::GUIToolkit::Mathf::ValueShortCut::ShortForFormatValue(face.shownAmount, "{0:N0}");
        buttonText->setText(Language::LanguageService::Instance().GetStringByKey("PLAY", "PLAY") + " " +
                            amount);
    }
    if (auto b = button()) b->setInteractable(face.interactable);
    if (lockImage) lockImage->setActive(!face.interactable);
}

void IntroduceSlotButton::applyLook(const Look& look, engine::Vec2 lockAt, engine::Vec2 labelAt) {
    auto b = button();
    if (!b) return;
    b->look.pressedSprite = look[1];
    b->look.disabledSprite = look[2];
    // A look without a normal sprite keeps the picture already shown, while the pressed and
    // disabled sprites are replaced regardless.
    if (look[0]) b->setNormalSprite(look[0]);
    if (lockImage) lockImage->setAnchoredPosition(lockAt);
    if (buttonText) buttonText->owner().setAnchoredPosition(labelAt);
}

void IntroduceSlotButton::SetSpriteForNormal() {
    // The label offset is given as zero to undo the 14 units down that the jackpot look sets.
    applyLook(normalSprite, normalLockAt, {0, 0});
}

void IntroduceSlotButton::SetSpriteForJackpot() {
    applyLook(jackpotSprite, jackpotLockAt, jackpotLabelAt);
}

void IntroduceSlotButton::setBetTarget() {
    // Every press sets the target: after a failed download the same button must still enter at the
    // bet on its label, not at an earlier one.
    didSetTarget = true;
    // _bet is passed on as held, not as shown: on a three-reel machine it is the bet per line,
    // while the label carries thirty times that.
    betTarget = IntroduceBetTarget{_bet, paylines};
    classic::BetController::betTarget = _bet;
    classic::BetController::MaxPayLinesNumbers = paylines;
    reels3::SlotBetInfo::targetBetPerLine = _bet;
}

} // namespace frame

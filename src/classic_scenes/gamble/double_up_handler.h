#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/timing/routine_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace classic {

// The double-up gamble screen: after a won manual round the round's win becomes the stake, and the
// player rolls a die on high or low (twice the stake) or on the exact face (six times) as often as
// they like. Leaving pays the stake as it stands, even while its display is still counting; a scene
// that ends with the screen still open (the game closed mid-gamble) pays it the same way, since the
// stake has already left the player's coins.
//
// It lives inactive in the classic scene. `Open` shows it for a win; the game and guess buttons call
// `selectBetMode` and `selectMyBetNumber`, the leave button `leaveDoubleUpPanel`, the rules button
// `ShowHelpPanel` and its page buttons `leftButtonClick` and `rightButtonClick`.
class DoubleUpHandler : public engine::Component {
public:
    // The stake: the round's win when the screen opens, then what the rolls made of it.
    static std::int64_t moneyGetThisRoundToPlay;

    engine::Ref<engine::Text> moneyDisplay;
    // The leave button's caption: "TAKE", or "LEAVE" once a roll has lost.
    engine::Ref<engine::Text> takeText;
    // One panel of guess buttons per game; only the chosen game's is shown.
    std::vector<engine::Ref<engine::Node>> selectBetPanels;
    // The game buttons' images, with the chosen and the unchosen look of each.
    std::vector<engine::Ref<engine::Image>> buttonToSelect;
    std::vector<engine::SpritePtr> EnableButtonSprites;
    std::vector<engine::SpritePtr> DisableButtonSprites;
    // The die, its rolling frames and its six faces (face k at index k - 1).
    engine::Ref<engine::Image> shaizi;
    std::vector<engine::SpritePtr> AnimateSprites;
    std::vector<engine::SpritePtr> faceSprites;
    engine::Ref<engine::Node> helpPanel;
    std::array<engine::Ref<engine::Node>, 2> helpPages;
    engine::Ref<engine::Node> leftButton;
    engine::Ref<engine::Node> rightButton;

    // In high or low: 0 low, 1 high; in the exact face: the face 1 to 6.
    int selectShaiziIndex = 0;
    int resultShaiziIndex = 1;
    bool dropShaizi = false;
    int animateIndex = 0;

    // Shows the screen in front of the scene with the win as the stake, which leaves the player's coins
    // until the screen pays out.
    void Open(std::int64_t win);
    // Takes the win from the coins as the stake, owed back until the gamble pays it.
    static void takeStake(std::int64_t win);

    int SelectBet() const { return selectBet_; }
    void SelectBet(int bet);
    int MoneyMultiples() const { return moneyMultiples_; }
    // Applies a roll's factor to the stake and counts the display to it.
    void MoneyMultiples(int factor);

    void selectBetMode(int bet);
    void selectMyBetNumber(int myBet);
    // A guess starts a roll; while one rolls it does nothing, unless the last roll lost.
    void toggleChange();
    void leaveDoubleUpPanel();
    void ShowHelpPanel();
    void leftButtonClick();
    void rightButtonClick();

    // One frame of the roll; past the last frame the face is drawn and judged.
    void changeShaiziImage();
    void checkOut();

    // The number the display shows now.
    std::int64_t shownMoney() const { return shown_; }

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine roll();
    engine::Routine jumpMoneyText(std::int64_t target);
    void showMoney(std::int64_t amount);
    void payStake();
    void dynamicSetMoneyText(std::int64_t money);

    int selectBet_ = 0;
    int moneyMultiples_ = 1;
    std::int64_t shown_ = 0;
    // The stake is out of the player's coins: from showing the screen until it pays.
    bool holdingStake_ = false;
    engine::RoutineId rollRoutine_{};
    engine::RoutineId countRoutine_{};
};

} // namespace classic

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "toolkit/animation/gui_image_alpha_animation.h"
#include "toolkit/numbers/gui_image_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reels3 {

// The bottom bar of a three-reel machine scene, on "Canvas/Buttom": the bet ladder position and
// the total bet, the last win, the paytable button. Bet changes are taken only while the machine is
// idle, so a spin is always paid at the bet it was charged at.
class GUIBottomBarController : public engine::Component {
public:
    static constexpr const char* nodePath = "Canvas/Buttom";
    static constexpr const char* oldPaytableTemplatePath = "游戏界面/paytable/newPaytablebg";
    static constexpr const char* newPaytableTemplatePath = "fire_cannon/Prefabs/Paytable";

    // The player's bet-per-line ladder: the profile's own, so the steps a level-up adds are offered
    // at once.
    const std::vector<std::int64_t>& betList() const;
    engine::Ref<engine::Text> betText;
    engine::Ref<toolkit::GUIImageText> betImageText;
    engine::Ref<engine::Text> linesText;
    int maxPlayline = 1;
    engine::Ref<engine::Text> totalBet;
    engine::Ref<toolkit::GUIImageAlphaAnimation> winFrameAlphaAnimation;
    engine::Ref<engine::Node> winParticle;
    engine::Ref<engine::Text> winText;
    engine::Ref<toolkit::GUIImageText> winImageText;
    std::int64_t currentWin = 0;
    engine::Ref<engine::Node> paytableView;

    static engine::Ref<GUIBottomBarController> Instance();

    int curBetIdx() const { return curBet_; }
    void curBetIdx(int index);
    int curPlayedLine() const { return curPlayed_; }
    void curPlayedLine(int lines);

    void UpdateBetList();
    // The first ladder bet of at least the lobby's target bet per line, else the top one.
    void setStartBet();
    void changeBet(bool add);
    void addBet() { changeBet(true); }
    void minusBet() { changeBet(false); }
    void MaxBet();
    void PlayBetSound();
    void SetPlayedLine();
    void addPlayedLines() { changePlayedLines(true); }
    void minusPlayedLines() { changePlayedLines(false); }
    void changePlayedLines(bool add);
    void updateWinMoneyBoard(std::int64_t totalWin);
    void updateExtraWinMoney(std::int64_t extraWin);
    void StopWinMoneyAnimation();
    void DisplayPaytable();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    bool machineIdle() const;
    void showWin();
    void refreshTotalBet();
    int curBet_ = 1;
    int curPlayed_ = 1;
};

} // namespace reels3

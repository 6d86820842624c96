#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>

namespace toolkit {
class AnimateScoreTextScript;
}

namespace classic {

class AllJackpotController;
class JackPotManager;
class JackpotUIViewController;
class slotMachine;

// The classic controller's side of a progressive jackpot, on the node "slotMachine".
//
// When the scene starts it looks for the manager of the machine being played. With one, every spin
// feeds the pools (`PlayerSpin`), which also tells in advance whether this spin wins the jackpot;
// the settlement asks `ShouldShowPlayerGetJackpotAnimation` and pays with `PlayerWin`, once, before
// the line win is credited. The jackpot panel under the top bar follows the manager's display cycle,
// and wins of simulated players on any machine slide in as a message. A machine without a jackpot
// runs every operation as nothing.
class SlotMachineJackpot : public engine::Component {
public:
    static constexpr float popupSeconds = 4.48f;
    // How long the settlement waits for the popup.
    static constexpr float settleWaitSeconds = 4.5f;
    static constexpr float othersWinShownX = 475;
    static constexpr float othersWinHiddenX = 886;
    static constexpr const char* othersWinMessageKey = "NewOthersWinJackpotMessage";
    static constexpr const char* othersWinMessageFallback =
        "{0} won {3} in {2} \n <size={4}><color={5}>{1:N0}</color></size>";

    engine::Ref<AllJackpotController> AJC;
    engine::Ref<JackPotManager> currentManager;
    bool JackPotModeOn = false;
    bool PlayerWinJackpot = false;
    engine::Ref<engine::Node> OthersWinPanel;
    engine::Ref<engine::Text> othersWinText;
    engine::Ref<engine::Node> jackpotWin;
    engine::Ref<toolkit::AnimateScoreTextScript> animateScore;

    // The component of the running machine scene, or empty.
    static engine::Ref<SlotMachineJackpot> Instance();

    // The jackpot panel, made under "Canvas/TopBar" on first use.
    engine::Ref<JackpotUIViewController> jackpotUIVC();

    void setJackpotManager();
    void CleanManagerEvent();
    // Every spin, paid, free or respin: feeds the pools with the total bet and draws.
    void PlayerSpin();
    void PlayerChangeBet();
    bool ShouldShowPlayerGetJackpotAnimation() const;
    // Pays the won pool, reports it and shows the popup; the amount paid, 0 when there was none.
    std::int64_t PlayerWin();

    void SetUIForEnableJackpot();
    void SetUIForDisableJackpot();
    void PlayerWillWinJackpot();
    void PlayerWillNotWinJackpot();
    void OthersWin();
    void OthersWinMoney(std::int64_t money, int index, bool multiple, std::string JackpotName);
    void HideJackpotScoreBar();
    void ShowJackpotScoreBar();

    // The others-won message for a winner's name, as the panel shows it.
    static std::string othersWinMessage(const std::string& format, const std::string& name,
                                        std::int64_t money, const std::string& machine,
                                        const std::string& tier);

protected:
    void onStart() override { setJackpotManager(); }
    void onDestroy() override { CleanManagerEvent(); }

private:
    engine::Routine delayDisplayJackpot();
    engine::Routine showJackpotWin(engine::Ref<engine::Node> go, std::int64_t amount);

    engine::Ref<JackpotUIViewController> _jackpotUIVC;
    bool subscribed_ = false;
};

} // namespace classic

#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace progression {

// The 2-hour gift with its five-step progress: collections 1 to 4 each pay the player's mega bonus
// (PlayerData::MegaBonus) and restart the 2-hour wait; the fifth pays nothing itself and, at the next
// tick, opens the mega-bonus wheel (`bigBonusPanel`), which resets the progress and the wait.
//
// `getFreeGift` disarms itself at once, so a double tap between two ticks collects once; the stored
// count is kept within 0..5 whatever the store holds.
class MegeBonusCountDown : public engine::Component {
public:
    static constexpr const char* stampKey = "g_gift_lasttime";
    static constexpr const char* countKey = "CountTimeForMegaBouns";
    // The home page sprite sheet and the places of the tick marks and the fifth step's pictures.
    static constexpr const char* homePageSprites = "home/homepage";
    static constexpr int finishCheckIndex = 10;
    static constexpr int unFinishCheckIndex = 11;
    static constexpr int lastFinishIndex = 8;
    static constexpr int lastUnfinishIndex = 9;

    engine::Ref<engine::Text> countDown;
    engine::Ref<engine::Node> bigBonusPanel;
    engine::Ref<engine::Node> getMoneyButtonBackground;
    // Each step has an image, and a child "Image" with its tick mark.
    std::array<engine::Ref<engine::Image>, 5> ProcessImages;

    std::int64_t lastGiftTime = 0;
    int countToGetBigBonus = 0;
    bool nowCanGetSmallBonus = false;
    std::int64_t timespan = 0;

    engine::SpritePtr finishCheck, unFinishCheck, LastFinishSprite, LastUnfinishSprite;
    // The flipping coin and where the coin animations fly; nothing starts them yet.
    std::string filpCoinTemplate;
    engine::Ref<engine::Node> MainUI;

    // The collect action.
    void getFreeGift();
    // Pays one mega bonus and shows the popup.
    void getSmallBonus();
    // Resets the progress and the wait and opens the wheel.
    void showMegaBonusZhuanpan();
    void setProcessImages(int process);
    void fetchImage();
    void tick();

    // Calls `callback` after `dTime` s of scaled time.
    void DelayAction(float dTime, std::function<void()> callback);
    // Cancels the component's pending calls 2.5 s from now.
    void stopInvoke();
    // Eleven coins that flip one after another from the gift to the coin counter.
    void GenerateFilpCoin();
    // Seventeen coins that burst around the gift, spread out and fly to the coin counter.
    void GenerateFilpCoinAtOnce();

protected:
    void onStart() override;

private:
    engine::Routine countDonwFreeGift();
    engine::Routine delayed(float dTime, std::function<void()> callback);
    engine::Ref<engine::Node> flipCoin(engine::Vec3 scale);
};

} // namespace progression

#pragma once

#include "classic_scenes/jackpot/introduce_jackpot_display.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "frame/downloads/download_progress.h"
#include "frame/home_page_view_controller.h"
#include "frame/lobby/introduce_slot_button.h"
#include "frame/lobby/slot_introduce_entity.h"

#include <array>
#include <cstdint>
#include <vector>

namespace frame {

class SlotIntroductionManager;

// One card of the carousel: the machine's cover, its name, the lines that describe it and four bet
// buttons with steps of the player's bet ladder.
class SlotIntroduceViewController : public engine::Component {
public:
    engine::Ref<SlotIntroductionManager> parent;
    engine::Ref<engine::Image> CoverImage;
    engine::Ref<engine::Text> slotNameText;
    engine::Ref<engine::Text> introducingText;
    std::array<engine::Ref<IntroduceSlotButton>, 4> slotButtons;
    std::array<std::int64_t, 4> betMoneys{};
    // The bar of the shown machine's progressive jackpot, made on first use.
    engine::Ref<classic::IntroduceJackpotDisplay> jackpotDisplay;

    int currentIndex() const { return index; }
    // Stores the position and shows that machine.
    void currentIndex(int value);

    // Shows the machine at a list position of the parent.
    void UpdateViewForSlot(int position);
    void close();

private:
    void updateButtonImage(const SlotIntroduceEntity& entity, bool haveJackpot);

    int index = 0;
};

// The carousel page: three cards side by side, the previous, the current and the next machine of
// "json/slotIntroduce", on a strip that slides one canvas width to move. Moving right is allowed only
// onto machines the player's level opens. A bet button's press enters the current machine at that
// bet; a machine whose package is not on the device is downloaded first, under the loading page.
//
// The machine buttons open it at a chosen machine through `selectIndex`; each showing opens there.
// The slides run on scaled time, so showing the page (which pauses the game) sets the time scale
// back to 1.
class SlotIntroductionManager : public engine::Component {
public:
    enum class moveType { next = 0, stay = 1, previous = 2 };

    static constexpr float slideSeconds = 0.4f;
    // Screens wider than this show the cards at full scale and the arrows further out.
    static constexpr float wideAspect = 1.5641f;
    static constexpr float wideArrowFactor = 0.85f;
    static constexpr float progressViewY = -110;
    static constexpr float progressViewGoSeconds = 0.1f;
    static constexpr float failureShowSeconds = 2;

    engine::Ref<HomePageViewController> hpvc;
    engine::Vec2 stayPosition{0, 0};
    engine::Ref<engine::Node> canvasRt;
    std::vector<SlotIntroduceEntity> allSlotEntity;
    std::vector<engine::SpritePtr> allSlotCovers;
    std::array<engine::Ref<SlotIntroduceViewController>, 3> subViews;
    engine::Ref<engine::Node> subviewTransfromRect;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> priviousButton;
    // Where the next showing opens.
    int selectIndex = 0;
    bool finishInitializtion = false;
    // The progress view while a download runs, else none.
    engine::Ref<DownloadProgress> dp;
    // Set by a direct entry, which blocks further entries while the page lives.
    bool didPrepareEnterSlot = false;

    int currentIndex() const { return _ci; }
    void currentIndex(int value);
    float nextPositionX() const;
    float previousPositionX() const;

    void changeCurrentIndex(bool Increase);
    void StartGame();
    void FinishDownloadAsset();
    void FailedToDownload();
    void close();

    void UpdateViewForSlot(moveType type);
    // Reads the list and the covers (done the first time the page shows).
    void FetchSlotEntity();
    void FetchAllSlotICovers();

protected:
    void onEnable() override;
    void onStart() override;

private:
    void updateButtonState();
    void updateSubview();
    void enter(const SlotIntroduceEntity& entity);
    engine::Routine hideLoading();

    int _ci = 0;
};

} // namespace frame

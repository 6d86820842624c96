#pragma once

#include "commerce/ads/admob_controller.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"
#include "frame/language_service.h"
#include "frame/ui_switch_manager.h"
#include "tables/common/table_round.h"
#include "tables/common/table_touch.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

// What both table controllers are made of: the class-wide touch switch and what holds it off, the
// total-bet and total-win labels, the clean-or-repeat button with its two flags, the settling time
// of a clean or a repeat, and the interstitial wait. `Table` is the table's own controller, so each
// table keeps a touch switch of its own (`GameController::canTouchUI`, `BJLGameController::canTouchUI`).
//
// Touch goes off at every accepted round, at a clean or repeat press, while a view of the table is
// up and while a page is shown; only `allowTouch` turns it back on, once nothing in `touch_` and no
// view of the table (`viewOpen`) holds it off.
template <class Table>
class TableController : public engine::Component {
public:
    engine::Ref<engine::Text> cleanButtonTitle, totalBetText, totalWinText;
    std::int64_t MaxBet = 0;
    bool canClean = false, canRepeat = false;
    // An interstitial of this table is on screen; the round waits for it to close.
    bool adPlaying = false;
    std::vector<engine::Ref<engine::Node>> AllTriggers;

    // Chips may be made, picked up and dragged; and a chip is held by the pointer.
    static inline bool canTouchUI = true;
    static inline bool AlreadySelectOne = false;

    // Seconds between a clean, a repeat or the chips' departure and the board taking bets again.
    static constexpr float boardSettleSeconds = 0.7f;
    // Chips lift from within this distance of the pointer, in chip-layer units.
    static constexpr float pickUpDistance = 25;

    // The controller on the scene's "GameController", found on first use and kept while it lives.
    static engine::Ref<Table> Instance() {
        static engine::Ref<Table> cached;
        if (!cached && engine::World::exists())
            if (auto node = engine::World::current().find("GameController")) cached = node->get<Table>();
        return cached;
    }

    // A page shown over the table holds touch off until it goes.
    void DisableTouch() {
        touch_.pageShown();
        canTouchUI = false;
    }
    void EnableUI() {
        touch_.pageGone();
        allowTouch();
    }
    // Turns touch on unless a round, a clean or repeat, a page or a view of the table keeps it off.
    void allowTouch() {
        if (touch_.holds() || viewOpen()) return;
        canTouchUI = true;
    }
    void OnInterstitialEvent() { adPlaying = false; }
    // Shows an interstitial when one is ready; counts a miss otherwise.
    void TryShowAD() { tryShowInterstitial(adPlaying); }

    std::int64_t TotalBet() const { return totalBet_; }
    void TotalBet(std::int64_t value) {
        totalBet_ = std::max<std::int64_t>(value, 0);
        if (totalBetText) totalBetText->setText(betLabel(totalBet_));
    }
    std::int64_t TotalWin() const { return totalWin_; }
    void TotalWin(std::int64_t value) {
        totalWin_ = value;
        if (totalWinText) totalWinText->setText(winLabel(totalWin_));
    }
    bool CanClean() const { return canClean; }
    void CanClean(bool value) {
        canClean = value;
        relabelCleanButton(value);
    }
    bool CanRepeat() const { return canRepeat; }
    void CanRepeat(bool value) {
        canRepeat = value;
        relabelCleanButton(!value);
    }

protected:
    // The table starts: touch on, nothing held, the pages and the interstitials listened to, the
    // limit set, the button labelled, the totals at 0.
    void startTable(std::int64_t limit, bool cleanLabel) {
        canTouchUI = true;
        AlreadySelectOne = false;
        if (auto switcher = frame::UISwitchManager::Instance()) {
            switcher->OnPageAppear.add(this, &TableController::DisableTouch);
            switcher->OnPageDisAppear.add(this, &TableController::EnableUI);
        }
        MaxBet = limit;
        if (auto ads = commerce::AdmobController::Instance())
            ads->ItAdClosed.add(this, &TableController::OnInterstitialEvent);
        relabelCleanButton(cleanLabel);
        TotalBet(0);
        TotalWin(0);
    }

    void onDestroy() override {
        if (auto switcher = frame::UISwitchManager::Instance()) {
            switcher->OnPageAppear.remove(this, &TableController::DisableTouch);
            switcher->OnPageDisAppear.remove(this, &TableController::EnableUI);
        }
        if (auto ads = commerce::AdmobController::Instance())
            ads->ItAdClosed.remove(this, &TableController::OnInterstitialEvent);
        AlreadySelectOne = false;
    }

    // A message closed by its button: hidden, and touch back unless something else holds it off.
    void closeView(const engine::Ref<engine::Node>& view) {
        if (view) view->setActive(false);
        allowTouch();
    }

    // The settling time of a clean (`cleanAfter` false: then `boardCleaned` runs and repeat is
    // armed) or of a repeat (clean armed), with touch and the round's buttons held off throughout.
    engine::Routine settleBoard(bool cleanAfter) {
        ++touch_.settling;
        co_await engine::wait(boardSettleSeconds);
        --touch_.settling;
        if (cleanAfter) {
            CanClean(true);
            canRepeat = false;
        } else {
            boardCleaned();
            CanClean(false);
            canRepeat = true;
        }
        allowTouch();
    }

    // Waits for an interstitial tried now to close.
    engine::Routine interstitialBreak() {
        TryShowAD();
        while (adPlaying)
            co_await engine::nextFrame();
    }

    // A chip made from the table's template under its chip layer at a layer point, worth `value`,
    // wearing `face`, held by the pointer or not; none when the template does not make one.
    template <class Chip>
    engine::Ref<Chip> instantiateChip(const std::string& chipTemplate, const engine::Ref<engine::Node>& layer,
                                      engine::Vec2 at, float scale, std::int64_t value,
                                      engine::SpritePtr face, bool held) {
        if (chipTemplate.empty() || !layer) return {};
        auto node = engine::resources(world()).instantiate(chipTemplate, layer);
        if (!node) return {};
        auto chip = node->template get<Chip>();
        if (!chip) {
            node->destroy();
            return {};
        }
        node->setAnchoredPosition(at);
        node->setLocalScale(scale);
        chip->beenTouch = held;
        chip->ThisBet(value);
        chip->betImage(std::move(face));
        return chip;
    }

    static std::string localized(const char* key) {
        return frame::Language::LanguageService::Instance().GetStringByKey(key, key);
    }

    // The labels' texts, the table's views that hold touch off while shown, and what a clean's
    // settling time ends with besides the button.
    virtual std::string betLabel(std::int64_t value) const = 0;
    virtual std::string winLabel(std::int64_t value) const = 0;
    virtual bool viewOpen() const = 0;
    virtual void boardCleaned() {}

    TableTouch touch_;
    std::int64_t totalBet_ = 0;
    std::int64_t totalWin_ = 0;

private:
    void relabelCleanButton(bool clean) {
        if (cleanButtonTitle) cleanButtonTitle->setText(localized(clean ? "CLEAN" : "REPEAT"));
    }
};

} // namespace tables

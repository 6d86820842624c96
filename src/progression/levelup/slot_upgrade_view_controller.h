#pragma once

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "progression/levelup/level_up_bonus.h"
#include "toolkit/util/node_template.h"

#include <functional>
#include <vector>

namespace progression {

// The level-up view of the three-reel machine. The machine's settle state appends its own way on to
// UpgradeViewWillDisappear and calls Pop; the view shows the new level and what it brings, pays the
// bonus once on confirm (tapped, or by itself 5 s of game time later after an auto spin), bursts a
// handful of coins toward the counter and scales away on real time. Once it has gone the
// continuations run, once, and are cleared, so each Pop needs its own.
//
// The waiting continuations belong to a world, and Pop hands them to the view it shows: they run in
// that world only, and a scene that ends under the view takes them with it.
//
// The template's root carries the backdrop and is the view node's grandparent.
class SlotUpgradeViewController : public engine::Component {
public:
    static constexpr const char* templatePath = "fire_cannon/Prefabs/LevelUpBg33";

    LevelUpLabels labels;
    toolkit::NodeTemplate filpCoinTemplate;
    engine::Ref<engine::Node> coinPanel;
    bool didComfirm = false;

    using Continuations = std::vector<std::function<void()>>;
    // What the next Pop in this world hands to its view, to run once that view has gone.
    static Continuations& UpgradeViewWillDisappear(engine::World& world = engine::World::current());

    static constexpr float autoConfirmSeconds = 5;
    static constexpr int burstCoins = 13;
    static constexpr float hideDelay = 0.86f;
    static constexpr float fadeSeconds = 0.1f;
    static constexpr float shrinkSeconds = 0.5f;
    static constexpr float destroyDelay = 0.5f;

    // Shows the view on the scene's "Canvas"; with autoComfirm it confirms itself 5 s later.
    static engine::Ref<SlotUpgradeViewController> Pop(bool autoComfirm,
                                                      engine::World& world = engine::World::current());

    bool autoComfirm() const { return autoComfirm_; }
    void autoComfirm(bool value);
    void setupUI() { labels.fill(levelUpTexts(*frame::PlayerData::Instance())); }
    // The confirm button's action.
    void Comfirm();
    void ComfirmUpgradeEvent() { bonus_.pay(); }
    void GenerateFilpCoin();
    void hide(bool destroy, float delay);

protected:
    void onDestroy() override { bonus_.leave(); }

private:
    engine::Ref<engine::Node> templateRoot() const;
    bool autoComfirm_ = false;
    LevelUpDebt bonus_;
    // Taken over by Pop; run and cleared when the view has scaled out.
    Continuations willDisappear_;
};

} // namespace progression

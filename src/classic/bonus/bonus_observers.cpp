/*
 * Turns a spin's scatter count into a bonus level and supplies the progress indicator used by one
 * of the observers. The factory picks the observer for a play type. The indicator is instantiated
 * from a template, so registerBonusIndicatorTemplate has to run for a world before
 * processIndicator can find it there; progress then animates the result.
 */
#include "classic/bonus/bonus_observers.h"

#include "classic/bonus/bonus_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "platform/services_bundle.h"
#include "toolkit/widgets/display_text.h"

namespace classic {

// Three scatters give level 0 and five give level 2; BonusLevl clamps higher counts. The bool
// argument is ignored, and a miss leaves the old level in place.
bool BonusObserver::CheckResultBonus(const SlotResult& sr, bool) {
    if (sr.scatterSymbolCount < 3) return false;
    BonusManager::BonusLevl(sr.scatterSymbolCount - 3);
    return true;
}

void L2BonusObserver::SaveData() {
    platform::services().preferences.setInt(frequencyKey, frequency);
}

// Falls back to 0 when nothing has been saved under the key.
void L2BonusObserver::RestoreData() {
    frequency = platform::services().preferences.getInt(frequencyKey, 0);
}

// Creates the indicator on first use and keeps it. A failed instantiation returns an empty
// reference and caches nothing, so the next call tries again. It starts at scale 0 because
// progress grows it into view.
engine::Ref<L2BonusIndicator> L2BonusObserver::processIndicator() {
    if (indicator_) return indicator_;
    auto& world = engine::World::current();
    auto node = engine::resources(world).instantiate(indicatorTemplate, world.find("Canvas"));
    if (!node) return {};
    node->setLocalScale(0);
    indicator_ = node->get<L2BonusIndicator>();
    return indicator_;
}

// Play types count from 0, so 0 makes the L1 observer and 6 the L7 one. Other values yield null,
// which the caller has to expect.
std::unique_ptr<BonusObserver> SlotObserverFactory::CreateObserver(int playType) {
    switch (playType) {
    case 0:
        return std::make_unique<L1BonusObserver>();
    case 1:
        return std::make_unique<L2BonusObserver>();
    case 2:
        return std::make_unique<L3BonusObserver>();
    case 3:
        return std::make_unique<L4BonusObserver>();
    case 4:
        return std::make_unique<L5BonusObserver>();
    case 5:
        return std::make_unique<L6BonusObserver>();
    case 6:
        return std::make_unique<L7BonusObserver>();
    default:
        return nullptr;
    }
}

namespace {

// The lambdas hold their own copy of the reference, as the tween runs on after this function
// returns. Only alpha changes; the colour is read afresh at each update.
engine::Tween fadeTo(engine::Ref<engine::Image> image, float alpha, float seconds) {
    return engine::tween::to(
        image, [image] { return image->color().a; },
        [image](float a) {
            auto c = image->color();
            c.a = a;
            image->setColor(c);
        },
        alpha, seconds);
}

} // namespace

void L2BonusIndicator::progress(int value) {
    auto self = node();
    // Done once, on the first call, so that the first fade starts from a transparent image.
    if (!prepared_) {
        prepared_ = true;
        image_ = get<engine::Image>();
        if (image_) {
            auto c = image_->color();
            c.a = 0;
            image_->setColor(c);
        }
    }
    if (text) text->setText(std::to_string(value));
    // Fade and scale run side by side: the node has shrunk again after 0.3 + 1 + 0.3 = 1.6 s, and
    // the fade ends after 0.3 + 1.3 + 0.3 = 1.9 s. The completion handlers test their references
    // again, because the node may be gone by then.
    if (auto image = image_)
        fadeTo(image, 1, 0.3f).onComplete([image] {
            if (image) fadeTo(image, 0, 0.3f).delay(1.3f);
        });
    engine::tween::scale(self, 1.f, 0.3f).ease(engine::Ease::OutBack).onComplete([self] {
        if (self) engine::tween::scale(self, 0.f, 0.3f).ease(engine::Ease::InBack).delay(1);
    });
}

void registerBonusIndicatorTemplate(engine::World& world) {
    engine::resources(world).registerTemplate(
        L2BonusObserver::indicatorTemplate, [](engine::Ref<engine::Node> parent) {
            auto node = parent->addChild("L2_Bonus_Indicator");
            node->setSizeDelta({220, 120});
            auto image = node->add<engine::Image>();
            image->sprite = engine::resources(parent->world()).sprite("fx/glow_gold");
            image->raycastTarget = false;
            // The label is handed to the indicator here; without it progress would animate but
            // show no number.
            auto indicator = node->add<L2BonusIndicator>();
            indicator->text = widgets::displayText(node, "Progress", "0", {200, 90}, widgets::goldText(64));
            return node;
        });
}

} // namespace classic

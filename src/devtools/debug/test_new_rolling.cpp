/*
 * Moves a set of reel nodes up and down each frame to mimic a slot spin. One call records where
 * every reel stands and starts the motion; a timed callback turns the rise into a fall, and the
 * frame update then carries each reel through its wraps, the dip and the return. All reels share
 * one speed and one direction flag, while the round count and resting height are kept per reel, by
 * index.
 */
#include "devtools/debug/test_new_rolling.h"

#include "classic/scene/setting.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace devtools {

void TestNewRolling::hehe(int j) {
    originY.clear();
    eachRounds.clear();
    for (const auto& reel : reels) {
        originY.push_back(reel->localPosition().y);
        eachRounds.push_back(0);
    }
    // With j = 3 a reel wraps nine times; a count of nine then means the dip, and ten the return.
    circles = j + 6;
    speed = 300;
    daole = true;
    startAnimate = true;
    invoke("fall", 0.15f, [this] {
        daole = false;
        speed = 1280;
    });
}

void TestNewRolling::onUpdate() {
    if (!startAnimate) return;
    const float dt = world().time().deltaTime;
    for (std::size_t i = 0; i < reels.size() && i < originY.size(); ++i) {
        auto& reel = *reels[i];
        const float origin = originY[i];
        float target = 0;
        if (eachRounds[i] == circles) {
            target = origin - 35;
        } else if (eachRounds[i] == circles + 1) {
            target = origin;
            // The speed is shared, so the first reel to reach its return slows those still moving
            // as well.
            speed = 250;
        } else {
            // The lower target lies beyond the wrap height of -200, so a falling reel is still
            // heading down when it crosses it.
            target = daole ? 300.f : -300.f;
        }
        auto position = reel.localPosition();
        const float distance = target - position.y;
        // Along the direction to the target, which is straight up or down.
        if (std::abs(position.x) + std::abs(distance) > 0) {
            const float length = std::sqrt(position.x * position.x + distance * distance);
            position.x += -position.x / length * speed * dt;
            position.y += distance / length * speed * dt;
            position.z = 0;
        }
        if (eachRounds[i] == circles) {
            if (position.y <= origin - 35) {
                position.y = origin - 35;
                ++eachRounds[i];
            }
        } else if (eachRounds[i] == circles + 1) {
            if (position.y >= origin) position.y = origin;
        } else if (!daole && position.y <= -200) {
            position.y = 200;
            auto settingNode = world().find("GameSetting");
            auto setting =
                settingNode ? settingNode->get<classic::Setting>() : engine::Ref<classic::Setting>();
            auto image = reel.get<engine::Image>();
            if (setting && image && !setting->iconsSprites().empty()) {
                const auto& icons = setting->iconsSprites();
                image->setSprite(icons[static_cast<std::size_t>(
                    world().random().range(0, static_cast<int>(icons.size())))]);
            }
            ++eachRounds[i];
        }
        reel.setLocalPosition(position);
    }
}

} // namespace devtools

#include "support/playtest_enter.h"

#include "engine/assets/resources.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/lobby/slot_introduce_entity.h"
#include "frame/slot_scene_info.h"
#include "frame/ui_switch_manager.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace playtest {
namespace {

// "Hot Seven", "HotSeven" and "hotseven" name the same machine.
std::string machineKey(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != ' ') key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool onScreen(Driver& driver, const engine::Node& node) {
    const auto centre = driver.centreOnScreen(node);
    const auto size = driver.options().screenSize;
    return centre.x >= 0 && centre.y >= 0 && centre.x < size.x && centre.y < size.y;
}

// Drags the lobby's machine grid until the tile's centre is on screen, as a player swipes.
void scrollTo(Driver& driver, const std::string& tile, int position, int count) {
    for (int swipe = 0; swipe < count; ++swipe) {
        auto target = driver.findOrNone(tile);
        if (!target) throw Failure(fmt::format("the lobby has no tile {}", tile));
        if (onScreen(driver, *target)) return;
        const bool right = driver.centreOnScreen(*target).x >= driver.options().screenSize.x;
        // The swipe starts on the visible tile farthest along it, so that it ends on screen too.
        std::string handle;
        float handleX = 0;
        for (int k = 1; k <= count; ++k)
            if (auto shown = driver.findOrNone(fmt::format("Machines/Fit/Content/Machine{}", k));
                shown && onScreen(driver, *shown)) {
                const float x = driver.centreOnScreen(*shown).x;
                if (handle.empty() || (right ? x > handleX : x < handleX)) {
                    handle = fmt::format("Machines/Fit/Content/Machine{}", k);
                    handleX = x;
                }
            }
        if (handle.empty()) throw Failure("no machine tile of the lobby is on screen");
        driver.drag(handle, handle, {right ? -400.f : 400.f, 0});
        driver.settleScreen();
        (void)position;
    }
    throw Failure(fmt::format("{} did not come on screen", tile));
}

} // namespace

void enterMachine(Driver& driver, const Args& args, std::ostream& out) {
    if (args.size() != 1)
        throw Failure("enter wants one machine name, as the lobby or the scene table names it");
    if (driver.sceneName() != frame::homePageScene) throw Failure("enter starts from the lobby");
    const auto text = engine::resources(driver.world()).text("json/slotIntroduce");
    const auto machines = text ? frame::readSlotIntroduce(*text) : std::vector<frame::SlotIntroduceEntity>{};
    const std::string wanted = machineKey(args[0]);
    int position = -1;
    for (std::size_t i = 0; i < machines.size() && position < 0; ++i) {
        const auto row = frame::SlotSceneInfo::row(machines[i].index);
        if (machineKey(machines[i].slotID) == wanted || machineKey(row.child_value("sceneName")) == wanted)
            position = int(i);
    }
    if (position < 0) throw Failure(fmt::format("the lobby has no machine \"{}\"", args[0]));
    const auto& machine = machines[std::size_t(position)];
    const std::string tile = fmt::format("Machines/Fit/Content/Machine{}", position + 1);
    // Back in the lobby the curtain parts and the day's wheel may open again until it is spun: a
    // player closes what stands in front before tapping a machine.
    // A popup can also rise while the grid scrolls or the card opens (a reward landing, a sale, a
    // cover page): then the player closes it and starts again from the tile.
    driver.wait(1.5);
    driver.settle();
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            scrollTo(driver, tile, position, int(machines.size()));
            driver.tap(tile);
            driver.settleScreen();
            if (!driver.findOrNone("IntroducePage/Strip/Card1/Bet0"))
                throw Failure(
                    fmt::format("{} did not open its card: it is locked or still downloading", args[0]));
            driver.tap("IntroducePage/Strip/Card1/Bet0");
            break;
        } catch (const Failure&) {
            if (attempt == attempts || driver.sceneName() != frame::homePageScene) throw;
            // Some pages show their way out only after a moment (a sale's close button).
            driver.wait(2);
            if (driver.settle().empty()) throw;
        }
    }
    const std::string scene(frame::UISwitchManager::sceneForType(machine.index));
    for (int step = 0; driver.sceneName() != scene; ++step) {
        if (step > 60 * 30) throw Failure(fmt::format("{} did not come up within 30 s", args[0]));
        if (driver.sceneName() == frame::homePageScene && step > 60 * 5 && !driver.findOrNone("Loading"))
            throw Failure(fmt::format("{} did not start: the lobby is still up", args[0]));
        driver.steps(1);
    }
    driver.settleScreen();
    out << scene << '\n';
}

} // namespace playtest

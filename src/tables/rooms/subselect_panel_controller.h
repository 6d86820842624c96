#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tables {

// A room button of the picker: the text that shows the room's title, and the one that shows its
// stakes, from the smallest chip to the table limit.
class SelectButton : public engine::Component {
public:
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> stakes;
};

// The lobby's table-room picker, "Canvas/mainUI/SubselectPanel". Shown for a game ("roulette" or
// "bacarrat"), it lists that game's rooms; picking one stores the room's chip set for the table,
// and, when the player can afford its smallest chip, shows the loading page and loads the table.
// Every showing starts from buttons without click handlers, so a room is entered once per tap.
class SubselectPanelController : public engine::Component {
public:
    engine::Ref<engine::Graphic> mask;
    engine::Ref<engine::ScrollView> sr;
    std::vector<std::string> Roulettes, Baccarats;
    std::vector<engine::Ref<engine::Node>> buttons;
    std::string type;
    engine::Ref<engine::Node> backBtn, NoMoneyPanel;

    static constexpr float fadeSeconds = 0.3f;

    void LayoutButtonForGame(std::string_view game);
    void SetRoulette(std::string_view index);
    void SerBaccarat(std::string_view index);
    void HideSelf();
    // How many click handlers the showing gave each room button, for the buttons in order.
    std::size_t handlersOn(std::size_t button) const;

protected:
    void onEnable() override;

private:
    void enter(std::string_view game, std::string_view index);
    void dropHandlers();

    struct Handler {
        engine::Ref<engine::Node> button;
        engine::Event<>::Id id;
    };
    std::vector<Handler> handlers_;
};

} // namespace tables

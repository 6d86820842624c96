/*
 * Assembles a machine cover as one button node with the picture, title, lock and jackpot pill as
 * its children. The options decide which extras are built and whether the art is dimmed; the parts
 * that are not built stay empty in the returned CoverParts.
 */
#include "toolkit/widgets/cover.h"

#include "engine/scene/world.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

#include <array>

namespace widgets {

using namespace engine;

namespace {

constexpr Color lockedShade{0.42f, 0.38f, 0.46f, 1};
constexpr Color lockedTitle{0.55f, 0.45f, 0.25f, 1};
constexpr float pictureShare = 0.64f;
constexpr float titleHeight = 46;
constexpr Vec2 jackpotSize{158, 32};

std::string_view coverSprite(CoverTone tone) {
    // The order must follow CoverTone, whose value is the unchecked index: Orange is 2 and gives
    // "ui/cover/orange".
    static constexpr std::array<std::string_view, 7> paths{
        "ui/cover/blue",  "ui/cover/red",  "ui/cover/orange", "ui/cover/pink",
        "ui/cover/green", "ui/cover/teal", "ui/cover/purple"};
    return paths[std::size_t(tone)];
}

} // namespace

CoverParts cover(Ref<Node> parent, std::string name, CoverTone tone, std::string_view picturePath,
                 std::string title, std::function<void()> onClick, CoverOptions options) {
    World::BuildScope scope(parent->world());
    CoverParts parts;
    parts.background = image(parent, std::move(name), coverSprite(tone), coverSize);
    parts.node = parts.background->node();
    parts.button = parts.node->add<engine::Button>();
    parts.button->targetGraphic = parts.background;
    parts.button->look.pressedScale = 0.96f;
    addClickSound(*parts.button);
    // Locking does not touch the button's interactable state, so a locked cover still runs this
    // handler.
    if (onClick) parts.button->onClick.add(std::move(onClick));

    // Zero and negative levels both count as open.
    const bool locked = options.lockedLevel > 0;
    const float side = coverSize.x * pictureShare;
    parts.picture = picture(parts.node, "Picture", picturePath, side);
    // The picture is 142.08 wide and moves up 19.72 from the centre to leave room for the title.
    parts.picture->node()->setAnchoredPosition({0, coverSize.y * 0.085f});

    auto label = box(parts.node, "Title", {coverSize.x - 12, titleHeight});
    place(label, Align::Bottom, {0, 10});
    parts.title = label->add<Text>();
    parts.title->setText(std::move(title));
    applyDisplayStyle(*parts.title, locked ? tintedText(lockedTitle, 31) : goldText(31), titleHeight);
    // Must follow applyDisplayStyle(), which writes the outline colour from the style and would
    // undo this one.
    if (locked) parts.title->style.outline.color = {0.16f, 0.07f, 0.02f, 1};

    if (locked) {
        parts.background->setColor(lockedShade);
        parts.picture->setColor(lockedShade);
        parts.lock = box(parts.node, "Lock", {coverSize.x, 120});
        parts.lock->setAnchoredPosition({0, coverSize.y * 0.06f});
        auto padlock = picture(parts.lock, "Padlock", "ui/picture/locked", 74);
        // Padlock and level text are placed around the centre of the Lock node, 24 above and 38
        // below, so moving that node moves both.
        padlock->node()->setAnchoredPosition({0, 24});
        auto level = displayText(parts.lock, "Level", "LEVEL " + std::to_string(options.lockedLevel),
                                 {coverSize.x - 30, 36}, whiteText(28));
        level->owner().setAnchoredPosition({0, -38});
    }

    if (options.jackpot > 0) {
        parts.jackpot =
            well(parts.node, "Jackpot", jackpotSize, toolkit::groupedDigits(options.jackpot), Shape::Pill);
        // Raises the pill by 17.6, so it sticks out over the cover's top edge and a layout has to
        // leave room for it.
        place(parts.jackpot, Align::Top, {0, jackpotSize.y * 0.55f});
    }
    return parts;
}

} // namespace widgets

/*
 * Builds wells: a background image with a display-text label inset in it, and for coin wells a
 * coin hanging over the left end. Every measure of the label derives from the well's height, and
 * both builders share one label helper.
 */
#include "toolkit/widgets/well.h"

#include "engine/scene/world.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

#include <algorithm>

namespace widgets {

using namespace engine;

namespace {

// The coin is this much larger than the well's height and hangs over its left end.
constexpr float coinShare = 1.45f;
constexpr float maxCoinOverhang = 17;

Ref<Text> wellLabel(Ref<Node> well, std::string text, float left, float right, float height) {
    auto node = box(well, "Label", {});
    node->stretch(left, height * 0.1f, right, height * 0.1f);
    // Replaces the position as a whole, so x has to repeat the shift that unequal insets call for:
    // 30 left and 10 right move the centre 10 to the right. The small y lifts the text a little.
    node->setAnchoredPosition({(left - right) / 2, height * 0.03f});
    auto label = node->add<Text>();
    label->setText(std::move(text));
    applyDisplayStyle(*label, whiteText(height * 0.62f), height);
    return label;
}

} // namespace

WellParts well(Ref<Node> parent, std::string name, Vec2 size, std::string text, Shape shape) {
    World::BuildScope scope(parent->world());
    WellParts parts;
    parts.node =
        image(parent, std::move(name), shape == Shape::Pill ? "ui/well/pill" : "ui/well/rounded", size)
            ->node();
    // A pill's round ends need more room: at height 50 the inset is 20, against 10 for the rounded
    // shape.
    const float side = shape == Shape::Pill ? size.y * 0.4f : size.y * 0.2f;
    parts.label = wellLabel(parts.node, std::move(text), side, side, size.y);
    return parts;
}

CoinWellParts coinWell(Ref<Node> parent, std::string name, Vec2 size, std::int64_t amount) {
    World::BuildScope scope(parent->world());
    CoinWellParts parts;
    parts.node = image(parent, std::move(name), "ui/well/pill", size)->node();
    // The extra size is capped: a well 30 high gets a coin of 43.5, while one 60 high would add 27
    // and stops at 77.
    const float coinSize = size.y + std::min(size.y * (coinShare - 1), maxCoinOverhang);
    parts.coin = coinIcon(parts.node, "Coin", coinSize);
    // With 0.3 of the coin outside the well, 0.7 lies inside, so the label starts at 0.75 to clear
    // it.
    place(parts.coin->node(), Align::Left, {-coinSize * 0.3f, 0});
    parts.label =
        wellLabel(parts.node, toolkit::groupedDigits(amount), coinSize * 0.75f, size.y * 0.45f, size.y);
    return parts;
}

void CoinWellParts::setAmount(std::int64_t amount) const {
    label->setText(toolkit::groupedDigits(amount));
}

} // namespace widgets

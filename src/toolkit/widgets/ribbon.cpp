/*
 * Builds the ribbon's image in the sprite of its tone and lays a title over the band part of the
 * art.
 */
#include "toolkit/widgets/ribbon.h"

#include "engine/scene/world.h"
#include "toolkit/widgets/display_text.h"

namespace widgets {

using namespace engine;

namespace {

// The band covers the upper 78 % of the art; the tails hang below it.
constexpr float bandShare = 0.78f;
constexpr float tailWidth = 44;

} // namespace

RibbonParts ribbon(Ref<Node> parent, std::string name, std::string title, float width, Tone tone) {
    World::BuildScope scope(parent->world());
    std::string path = "ui/popup/ribbon";
    // Red is the sprite without a suffix; Blue gives "ui/popup/ribbon_blue".
    if (tone != Tone::Red) (path += '_') += toneName(tone);
    RibbonParts parts;
    parts.node = image(parent, std::move(name), path, {width, ribbonHeight})->node();
    const float band = ribbonHeight * bandShare;
    auto label = box(parts.node, "Title", {});
    // The band is 54 * 0.78, about 42 units, so the bottom inset of about 16 keeps the title off
    // the tails.
    label->stretch(tailWidth, ribbonHeight - band + 4, tailWidth, 4);
    parts.title = label->add<Text>();
    parts.title->setText(std::move(title));
    applyDisplayStyle(*parts.title, goldText(band * 0.72f), band);
    return parts;
}

} // namespace widgets

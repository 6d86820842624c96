/*
 * Builds decorative images that take no taps. The coin helpers are picture() with a fixed sprite,
 * while glow() adds a tint and a shared material.
 */
#include "toolkit/widgets/pictures.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace widgets {

using namespace engine;

Ref<Image> picture(Ref<Node> parent, std::string name, std::string_view spritePath, float size) {
    World::BuildScope scope(parent->world());
    auto pic = image(parent, std::move(name), spritePath, {size, size});
    // The box is square, so a sprite of another shape is fitted inside it instead of being
    // distorted.
    pic->preserveAspect = true;
    pic->raycastTarget = false;
    return pic;
}

Ref<Image> coinIcon(Ref<Node> parent, std::string name, float size) {
    return picture(parent, std::move(name), "icons/coin", size);
}

Ref<Image> coinStack(Ref<Node> parent, std::string name, float size) {
    return picture(parent, std::move(name), "icons/coin_stack", size);
}

Ref<Image> glow(Ref<Node> parent, std::string name, Vec2 size, Color tint) {
    World::BuildScope scope(parent->world());
    auto light = image(parent, std::move(name), "fx/glow", size);
    light->raycastTarget = false;
    light->setColor(tint);
    // One shared additive material: every glow brightens what lies beneath it.
    auto material = resources(parent->world()).material("widgets/additive");
    // Later calls set the same blend mode again, which changes nothing. Other changes to this
    // material would show on every glow, so what differs between glows belongs in the image's
    // colour.
    material->setBlend(render::BlendMode::Additive);
    light->material = material;
    return light;
}

} // namespace widgets

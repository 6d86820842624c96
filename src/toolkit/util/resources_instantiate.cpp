/*
 * Makes nodes from registered or packaged templates and puts them where the caller asks. Both
 * placing functions create the instance without a parent and hand it to one shared helper, which
 * finds the parent by name and applies the settings in a fixed order. The image template is built
 * here too, and its instances skip the placing step.
 */
#include "toolkit/util/resources_instantiate.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"

namespace toolkit::ResourcesInstantiate {
namespace {

engine::Ref<engine::Node> place(engine::Ref<engine::Node> made, std::string_view parentName, bool active,
                                engine::Vec3 localScale, engine::Vec3 localPosition,
                                engine::Vec2 anchoredPosition) {
    // An unknown template arrives here as an empty reference and is passed on, so the callers need
    // no check of their own.
    if (!made) return made;
    if (auto parent = made->world().find(parentName))
        made->setParent(parent, true);
    else
        engine::Log::warning("no node \"{}\" to place {} under", parentName, made->name());
    made->setActive(active);
    made->setLocalScale(localScale);
    made->setLocalPosition(localPosition);
    // Has to stay last: it overwrites the x and y just set by the local position, of which only z
    // remains.
    made->setAnchoredPosition(anchoredPosition);
    return made;
}

} // namespace

engine::Ref<engine::Node> buildImageTemplate(engine::Ref<engine::Node> parent) {
    // Without a parent the node becomes a root of the current world, which is how
    // InstantiateTemplateForImage gets its instance.
    auto node = parent ? parent->addChild("Image") : engine::World::current().createRoot("Image");
    node->setSizeDelta({100, 100});
    node->add<engine::Image>();
    return node;
}

engine::Ref<engine::Node> InstantiateTemplate(std::string_view path, std::string_view parentName, bool active,
                                              engine::Vec3 localScale, engine::Vec3 localPosition,
                                              engine::Vec2 anchoredPosition) {
    auto made = engine::resources(engine::World::current()).instantiate(path, {});
    return place(made, parentName, active, localScale, localPosition, anchoredPosition);
}

engine::Ref<engine::Node> InstantiateTemplateForImage() {
    return engine::resources(engine::World::current()).instantiate(imageTemplatePath, {});
}

engine::Ref<engine::Node> InstantiateTemplateFromAssetBundle(const std::shared_ptr<engine::Package>& package,
                                                             std::string_view templateName,
                                                             std::string_view parentName, bool active,
                                                             engine::Vec3 localScale,
                                                             engine::Vec3 localPosition,
                                                             engine::Vec2 anchoredPosition) {
    auto& res = engine::resources(engine::World::current());
    // The handle must be the very package now registered under its name. A closed package fails
    // the test, and so does an old handle whose name has since been taken by another package.
    if (!package || res.package(package->name()) != package) {
        engine::Log::warning("template {} asked of a package that is not open", templateName);
        return {};
    }
    auto made = res.instantiateFromPackage(package->name(), templateName, {});
    return place(made, parentName, active, localScale, localPosition, anchoredPosition);
}

} // namespace toolkit::ResourcesInstantiate

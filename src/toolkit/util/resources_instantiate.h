#pragma once

#include "engine/assets/package.h"
#include "engine/scene/node.h"

#include <memory>
#include <string_view>

namespace toolkit {

// Makes registered templates and places them under a named node of the running scene.
namespace ResourcesInstantiate {

// The image template the tile managers make their extra pictures from: one node with an image.
inline constexpr const char* imageTemplatePath = "fire_cannon/Prefabs/UI/Image";
// Its builder, for the catalogue to register under that path.
engine::Ref<engine::Node> buildImageTemplate(engine::Ref<engine::Node> parent);

// Instantiates the template, attaches it under the node named `parentName` keeping its place on
// screen, sets its active flag and then its local scale, its local position and last its anchored
// position (which therefore decides x and y). The caller names a node of its own scene; when it is
// missing the new node stays a scene root and a warning is logged. Empty when the template is unknown.
engine::Ref<engine::Node> InstantiateTemplate(std::string_view path, std::string_view parentName, bool active,
                                              engine::Vec3 localScale, engine::Vec3 localPosition,
                                              engine::Vec2 anchoredPosition);

// A new instance of the image template, as a scene root with nothing else changed.
engine::Ref<engine::Node> InstantiateTemplateForImage();

// As InstantiateTemplate, for a template that comes with an open asset package.
engine::Ref<engine::Node> InstantiateTemplateFromAssetBundle(const std::shared_ptr<engine::Package>& package,
                                                             std::string_view templateName,
                                                             std::string_view parentName, bool active,
                                                             engine::Vec3 localScale,
                                                             engine::Vec3 localPosition,
                                                             engine::Vec2 anchoredPosition);

} // namespace ResourcesInstantiate
} // namespace toolkit

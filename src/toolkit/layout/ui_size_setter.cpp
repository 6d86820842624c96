#include "toolkit/layout/ui_size_setter.h"

#include "toolkit/util/rect_transform_extensions.h"

namespace toolkit {
namespace {

void resizeSubtree(engine::Node& node, float factor) {
    RectTransformExtensions::SetSize(node, node.size() * factor);
    for (auto& child : node.children())
        resizeSubtree(*child, factor);
}

} // namespace

void UISizeSetter::UpdateSize() {
    if (relativeSize != 1) SetSizeRelative(owner(), relativeSize);
}

void UISizeSetter::SetSizeRelative(engine::Node& root, float relativeSize) {
    // One walk: a nested call per descendant would resize a node k levels down 2^(k-1) times.
    resizeSubtree(root, relativeSize);
}

void UISizeSetter::UpdateAspect() {
    if (aspect == -1) return;
    engine::Vec2 size = owner().size();
    RectTransformExtensions::SetSize(owner(), {size.x, size.x / aspect});
}

void UISizeSetter::UpdateSelfSize() {
    RectTransformExtensions::SetSize(owner(), owner().size() * relativeSize);
}

} // namespace toolkit

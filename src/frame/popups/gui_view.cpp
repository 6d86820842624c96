/*
 * Builds popup views and animates them in and out. `Display` and `DisplayAtPosition` both go
 * through `show`, which puts the view under the named parent or under a backdrop created there
 * first. `Disappear` relies on that nesting, as it finds the backdrop by asking the view for its
 * parent. The registry is separate from the animations: hiding or removing a view leaves its key
 * in place, and lookups test whether the reference is still live.
 */
#include "frame/popups/gui_view.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "toolkit/widgets/backdrop.h"

namespace frame {

namespace {

constexpr engine::Color shadowColor = widgets::dimColor.withAlpha(0.62f);
constexpr float displayBackdropScale = 1.01f;
constexpr float positionedBackdropScale = 1.05f;
// At or below this alpha a picture counts as clear in `DisplayExistedView`.
constexpr float clearAlpha = 0.01f;

// Both lambdas hold their own copy of the reference, since the tween runs on after the caller's
// variable is gone.
engine::Tween fadeTo(const engine::Ref<engine::Image>& image, float alpha, float seconds) {
    return engine::tween::to(
        image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, alpha, seconds);
}

} // namespace

// Returns the outermost node it built, which is the backdrop when there is one. The result is
// empty when the parent is not found, or when neither backdrop nor view could be built.
engine::Ref<engine::Node> GUIView::show(std::string_view targetParent, std::string_view targetPath,
                                        std::optional<engine::Vec3> position, float backdropScale, float time,
                                        bool ShadowOn, engine::Ease ease, bool ignoreTimeScale,
                                        bool directlyDisplay) {
    auto& world = engine::World::current();
    auto parent = world.find(targetParent);
    if (!parent) {
        engine::Log::error("there is no \"{}\" to show \"{}\" under", targetParent, targetPath);
        return {};
    }
    auto& res = engine::resources(world);
    engine::Ref<engine::Node> backdrop;
    if (ShadowOn) {
        backdrop = res.instantiate(shadowTemplate, parent);
        if (backdrop) {
            backdrop->setLocalPosition(position.value_or(engine::Vec3{0, 0, 0}));
            backdrop->setLocalScale(backdropScale);
            if (auto image = backdrop->get<engine::Image>()) {
                // The template's own alpha has to be read before it is set to 0, because it is the
                // value the fade ends at. The fade also runs with `directlyDisplay`, which
                // concerns the view alone.
                const float own = image->alpha();
                image->setAlpha(0);
                fadeTo(image, own, time).unscaled(ignoreTimeScale);
            }
            // Without a backdrop the view simply goes under the named parent.
            parent = backdrop;
        }
    }
    auto view = res.instantiate(targetPath, parent);
    if (!view) return backdrop;
    view->setLocalPosition(position.value_or(engine::Vec3{0, 0, 0}));
    view->setLocalScale(1);
    if (!view->activeSelf()) view->setActive(true);
    // The full scale set above is what a directly displayed view keeps; otherwise growth restarts
    // from 0.
    if (!directlyDisplay) {
        view->setLocalScale(0);
        engine::tween::scale(view, 1.f, time).ease(ease).unscaled(ignoreTimeScale);
    }
    return backdrop ? backdrop : view;
}

engine::Ref<engine::Node> GUIView::Display(std::string_view targetParent, std::string_view targetPath,
                                           float time, bool ShadowOn, engine::Ease ease, bool ignoreTimeScale,
                                           bool directlyDisplay) {
    return show(targetParent, targetPath, std::nullopt, displayBackdropScale, time, ShadowOn, ease,
                ignoreTimeScale, directlyDisplay);
}

engine::Ref<engine::Node> GUIView::DisplayAtPosition(std::string_view targetParent,
                                                     std::string_view targetPath, engine::Vec3 targetPos,
                                                     float time, bool ShadowOn, engine::Ease ease,
                                                     bool ignoreTimeScale, bool directlyDisplay) {
    return show(targetParent, targetPath, targetPos, positionedBackdropScale, time, ShadowOn, ease,
                ignoreTimeScale, directlyDisplay);
}

void GUIView::DisplayExistedView(engine::Ref<engine::Node> viewToShow, engine::Vec3 targetScale,
                                 float duration, bool ignoreTimeScale, bool bgIsShadow,
                                 bool directlyDisplay) {
    if (!viewToShow) return;
    if (!viewToShow->activeSelf()) viewToShow->setActive(true);
    // A direct display ends with the activation: `targetScale` and the dimming belong to the
    // animated path.
    if (directlyDisplay) return;
    engine::tween::scale(viewToShow, targetScale, duration).unscaled(ignoreTimeScale);
    auto image = viewToShow->get<engine::Image>();
    // The delay equals the growth time, so with 0.3 s the view grows until 0.3 and dims until 0.6.
    // Once dimmed to 0.5 the picture is no longer clear, and showing the view again does not start
    // another fade.
    if (bgIsShadow && image && image->alpha() <= clearAlpha)
        fadeTo(image, existedViewDim, duration).delay(duration).unscaled(ignoreTimeScale);
}

void GUIView::HideExistedView(engine::Ref<engine::Node> viewToShow, float duration,
                              bool deactiveAfterComplete, bool directlyDisplay) {
    if (!viewToShow) return;
    if (directlyDisplay) {
        if (deactiveAfterComplete) viewToShow->setActive(false);
        return;
    }
    auto shrink = engine::tween::scale(viewToShow, 0.f, duration);
    if (deactiveAfterComplete)
        shrink.onComplete([viewToShow] {
            // The view may have been destroyed while it was shrinking, so the reference is tested
            // again.
            if (viewToShow) viewToShow->setActive(false);
        });
}

// `target` has to be the view itself. With `ShadowOn`, `Display` returns the backdrop instead, and
// passing that here would take the backdrop's parent for the sheet to fade and destroy.
void GUIView::Disappear(engine::Ref<engine::Node> target, float time, bool shadow, engine::Ease ease,
                        bool destroy) {
    if (!target) return;
    auto backdrop = target->parent();
    if (shadow && backdrop)
        if (auto image = backdrop->get<engine::Image>()) fadeTo(image, 0, time);
    engine::tween::scale(target, 0.f, time).ease(ease).onComplete([target, backdrop, shadow, destroy] {
        // Without `destroy` the view stays active at scale 0, and a faded backdrop stays in the
        // scene too.
        if (!destroy) return;
        if (shadow) engine::destroy(backdrop, backdropLinger);
        engine::destroy(target);
    });
}

// False also for a key whose view has been destroyed, so the caller builds a new one.
bool GUIView::ContainView(std::string_view key) {
    return bool(registered(key));
}

engine::Ref<engine::Node> GUIView::registered(std::string_view key) {
    if (!subviews) return {};
    auto found = subviews->find(key);
    return found != subviews->end() ? found->second : engine::Ref<engine::Node>();
}

// A new key is added, and a key whose view is gone takes the new one. A key with a live view
// ignores the call, so the first view stays registered.
void GUIView::AddSubview(std::string_view key, engine::Ref<engine::Node> rect) {
    if (!subviews) subviews.emplace();
    auto found = subviews->find(key);
    if (found == subviews->end())
        subviews->emplace(std::string(key), rect);
    else if (!found->second)
        found->second = rect;
}

engine::Ref<engine::Node> GUIView::DisplayAndStoreToSubviews(std::string_view key,
                                                             std::string_view targetParent,
                                                             std::string_view targetPath, float time,
                                                             bool ShadowOn, engine::Ease ease,
                                                             bool ignoreTimeScale, bool directlyDisplay) {
    // Builds a view on every call, whatever the registry holds. If the key still has a live view,
    // the new one is returned but not registered, so ask `ContainView` first.
    auto shown = Display(targetParent, targetPath, time, ShadowOn, ease, ignoreTimeScale, directlyDisplay);
    AddSubview(key, shown);
    return shown;
}

void GUIView::CleanSubviews() {
    // Only the registry is dropped; no view is hidden or destroyed by this call.
    subviews.reset();
}

// `show` asks for the backdrop by this template name, so register it in a world before displaying
// views with a shadow there.
void registerPopupTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(GUIView::shadowTemplate, [](engine::Ref<engine::Node> parent) {
        return widgets::backdrop(parent, "Shadow", {.color = shadowColor}).node;
    });
}

} // namespace frame

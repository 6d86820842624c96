#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween_ease.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The common way to put a popup view on screen: it builds a view template under a named parent,
// optionally on a dimming backdrop, and grows it in from nothing; it shows again, hides and removes
// such views, and keeps a registry of shown views by key, so a view built once is shown again
// rather than built twice. All of it is static; no GUIView is ever placed.
//
// The backdrop is the template "MailBox/Prefab/Shadow", a full-screen dark sheet that takes every
// tap; it fades in to its own alpha and becomes the view's parent.
//
// Typical use:
//   if (!GUIView::ContainView(key)) GUIView::AddSubview(key, GUIView::Display("Canvas", path, ...));
//   else GUIView::DisplayExistedView(GUIView::registered(key), ...);
class GUIView : public engine::Component {
public:
    static constexpr const char* shadowTemplate = "MailBox/Prefab/Shadow";

    // Builds the view under the active node named `targetParent` and returns the backdrop (with
    // ShadowOn) or the view. Unless directlyDisplay, the view grows from scale 0 to 1 over `time`
    // with `ease`, on real time when ignoreTimeScale.
    static engine::Ref<engine::Node> Display(std::string_view targetParent, std::string_view targetPath,
                                             float time, bool ShadowOn, engine::Ease ease,
                                             bool ignoreTimeScale, bool directlyDisplay);
    // As Display, with the backdrop and the view placed at `targetPos` and the backdrop a little
    // larger (1.05).
    static engine::Ref<engine::Node> DisplayAtPosition(std::string_view targetParent,
                                                       std::string_view targetPath, engine::Vec3 targetPos,
                                                       float time, bool ShadowOn, engine::Ease ease,
                                                       bool ignoreTimeScale, bool directlyDisplay);
    // Shows a view that exists: activates it and scales it to targetScale; with bgIsShadow, a view
    // whose own picture is clear then dims to half over the same time.
    static void DisplayExistedView(engine::Ref<engine::Node> viewToShow, engine::Vec3 targetScale,
                                   float duration, bool ignoreTimeScale, bool bgIsShadow,
                                   bool directlyDisplay);
    // Shrinks a view to nothing (scaled time) and, if asked, switches it off at the end; with
    // directlyDisplay at once.
    static void HideExistedView(engine::Ref<engine::Node> viewToShow, float duration,
                                bool deactiveAfterComplete, bool directlyDisplay);
    // Shrinks the view away, fading its backdrop (the view's parent) when `shadow`; with `destroy`
    // the view goes at the end and the backdrop 0.1 s later.
    static void Disappear(engine::Ref<engine::Node> target, float time, bool shadow, engine::Ease ease,
                          bool destroy);

    static bool ContainView(std::string_view key);
    // Registers a view; a key whose view still lives keeps it.
    static void AddSubview(std::string_view key, engine::Ref<engine::Node> rect);
    // The live view registered under the key, or none.
    static engine::Ref<engine::Node> registered(std::string_view key);
    static engine::Ref<engine::Node> DisplayAndStoreToSubviews(std::string_view key,
                                                               std::string_view targetParent,
                                                               std::string_view targetPath, float time,
                                                               bool ShadowOn, engine::Ease ease,
                                                               bool ignoreTimeScale, bool directlyDisplay);
    // Forgets every registered view; the three-reel machine does so when its scene ends.
    static void CleanSubviews();

    // The backdrop's delay behind its view when both are destroyed.
    static constexpr float backdropLinger = 0.1f;
    // The dim a shown-again view's clear picture takes.
    static constexpr float existedViewDim = 0.5f;

private:
    static engine::Ref<engine::Node> show(std::string_view targetParent, std::string_view targetPath,
                                          std::optional<engine::Vec3> position, float backdropScale,
                                          float time, bool ShadowOn, engine::Ease ease, bool ignoreTimeScale,
                                          bool directlyDisplay);

    static inline std::optional<std::map<std::string, engine::Ref<engine::Node>, std::less<>>> subviews;
};

// Registers the backdrop template.
void registerPopupTemplates(engine::World& world);

} // namespace frame

/*
 * Builds the settings page as a node tree and wires its controls to one SettingPageManager. The
 * inactive backdrop comes first, then the popup frame on it, then the rows placed by index inside
 * the frame's content. Taps on the row controls are bound straight to the manager's methods, while
 * the close button goes through UISwitchManager. The caller gets back the page node and the
 * manager.
 */
#include "frame/settings/settings_page.h"

#include "frame/language_text.h"
#include "frame/popups/popup_view.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"

#include <functional>

namespace frame {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.62f);
constexpr Vec2 frameSize{660, 450};
constexpr float rowHeight = 84;
constexpr float rowGap = 12;
constexpr Vec2 switchSize{176, 76};
constexpr Vec2 rowButtonSize{200, 60};
constexpr const char* textFile = "settings";

void localise(const Ref<engine::Text>& label, const char* key) {
    auto text = label->owner().add<Language::LanguageText>();
    text->File = textFile;
    text->Key = key;
}

// One row: a deep strip with its label on the left; the control goes on its right.
Ref<engine::Node> row(Ref<engine::Node> content, const char* name, int index, const char* label,
                      const char* labelKey) {
    // The strip is 660 - 56 = 604 wide and its label takes half of that, 302, which leaves the
    // right side for the control.
    const float width = frameSize.x - 56;
    auto strip =
        widgets::panel(content, name, {width, rowHeight}, {.tone = widgets::Tone::Purple, .deep = true});
    // Rows stack downwards in steps of 84 + 12 = 96: row 0 sits at -8 and row 3 at -296. A row 4
    // would start at -392 and, being 84 high, no longer fit a frame 450 high.
    widgets::place(strip, widgets::Align::Top, {0, -8 - float(index) * (rowHeight + rowGap)});
    auto text = widgets::displayText(strip, "Label", label, {width * 0.5f, rowHeight * 0.6f},
                                     {.fill = widgets::DisplayStyle::Fill::White,
                                      .fontSize = 32,
                                      .anchor = engine::render::TextAnchor::Left});
    widgets::place(text->node(), widgets::Align::Left, {26, 0});
    localise(text, labelKey);
    return strip;
}

// Expects a strip made by row(). The button covers the last 16 + 200 = 216 units of its 604, so it
// starts at 388, clear of the label, which ends at 26 + 302 = 328.
void rowButton(Ref<engine::Node> strip, widgets::Tone tone, const char* caption, const char* captionKey,
               std::function<void()> onClick) {
    auto button = widgets::button(strip, "Button", tone, caption, std::move(onClick), rowButtonSize);
    widgets::place(button, widgets::Align::Right, {-16, 0});
    localise(button.caption, captionKey);
}

} // namespace

SettingsPageParts buildSettingsPage(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    SettingsPageParts parts;
    auto page = widgets::backdrop(canvas, "SettingPage", {.color = sheetColor}).node;
    // Switched off before the manager is added, because the manager's onEnable reads soundButton,
    // which is assigned only further down.
    page->setActive(false);
    parts.node = page;

    auto view = popupView(page, "Frame", "SETTINGS", frameSize, {.ribbon = widgets::Tone::Blue});
    localise(view.title, "settings_title");
    page->add<PageGrowIn>()->frame = view.node;
    auto manager = page->add<SettingPageManager>();
    parts.manager = manager;
    // With no switcher the tap does nothing and the page stays open.
    view.close.button->onClick.add([page] {
        if (auto switcher = UISwitchManager::Instance()) switcher->HideUI(page);
    });

    auto soundRow = row(view.content, "Sound", 0, "SOUND", "settings_sound");
    // The "on" picture is only a starting value; setSoundButton replaces it with the one matching
    // the profile when the page is enabled.
    auto toggle = widgets::image(soundRow, "SoundButton", SettingPageManager::soundOnSprite, switchSize);
    widgets::place(toggle->node(), widgets::Align::Right, {-22, 0});
    // The button has to share the image's node: the manager finds the picture by asking the
    // button's owner for its Image.
    auto button = toggle->node()->add<engine::Button>();
    button->targetGraphic = toggle;
    button->look.pressedScale = 0.94f;
    widgets::addClickSound(*button);
    button->onClick.add(widgets::bind(manager, &SettingPageManager::changeSoundMode));
    // Without this link onEnable finds no picture, and setSoundButton would return without
    // changing the sprite.
    manager->soundButton = button;

    rowButton(row(view.content, "Share", 1, "TELL YOUR FRIENDS", "settings_share_label"),
              widgets::Tone::Green, "SHARE", "settings_share",
              widgets::bind(manager, &SettingPageManager::startFBShare));
    rowButton(row(view.content, "Connect", 2, "PLAY WITH FRIENDS", "settings_login_label"),
              widgets::Tone::Blue, "LOG IN", "settings_login",
              widgets::bind(manager, &SettingPageManager::connectToFB));
    rowButton(row(view.content, "Support", 3, "NEED HELP?", "settings_support_label"), widgets::Tone::Orange,
              "SUPPORT", "settings_support", widgets::bind(manager, &SettingPageManager::RateUS));
    return parts;
}

} // namespace frame

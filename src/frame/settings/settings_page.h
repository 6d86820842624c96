#pragma once

#include "frame/settings/setting_page_manager.h"

namespace frame {

// The settings page, built inactive under a screen's canvas as "SettingPage": a dimmed sheet that
// takes every tap, and on it a popup frame with the sound switch, sharing, logging in and support.
// UISwitchManager::ShowUI shows it (pausing the game); its close button hides it again.
struct SettingsPageParts {
    engine::Ref<engine::Node> node;
    engine::Ref<SettingPageManager> manager;
};

SettingsPageParts buildSettingsPage(engine::Ref<engine::Node> canvas);

} // namespace frame

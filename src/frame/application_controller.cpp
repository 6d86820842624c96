#include "frame/application_controller.h"

#include "commerce/notifications/access_android_notification.h"
#include "engine/assets/resources.h"
#include "engine/ui/ui_system.h"
#include "frame/language_service.h"
#include "frame/mes_view_handler.h"
#include "platform/services_bundle.h"

namespace frame {

void ApplicationController::onUpdate() {
    if (!engine::ui(world()).backPressed()) return;
    world().setTimeScale(0);
    if (!didshow) {
        didshow = true;
        ShowQuitAlertView();
    } else {
        engine::destroy(shownView);
        world().setTimeScale(1);
        didshow = false;
    }
}

void ApplicationController::ShowQuitAlertView() {
    auto canvas = world().find("Canvas");
    if (!canvas) {
        engine::Log::warning("the quit dialog has no \"Canvas\" to open on");
        return;
    }
    shownView = engine::resources(world()).instantiate(MessageView, canvas);
    if (!shownView) return;
    shownView->setLocalScale(1);
    shownView->setAsLastSibling();

    auto view = shownView->get<MesViewHandler>();
    if (!view) return;
    view->OKEvent.add(this, &ApplicationController::Close);
    view->CancelEvent.add(this, &ApplicationController::Cancel);
    auto& language = Language::LanguageService::Instance();
    view->Detail(
        language.GetStringByKey("exit_app_comfirm_message", "Are you sure you want to leave the game?"));
    view->Title("EXIT?");
    view->OkText(language.GetStringByKey("OK", "YES"));
    view->CancelText(language.GetStringByKey("Cancel", "NO"));
}

void ApplicationController::Cancel() {
    world().setTimeScale(1);
    didshow = false;
}

void ApplicationController::Close() {
    world().requestQuit();
}

void ApplicationController::onApplicationPause(bool paused) {
    if (paused) commerce::AccessAndroidNotification::Instance.UpdateTasks();
}

void ApplicationController::onApplicationQuit() {
    AboutToQuit = true;
}

void ApplicationController::onDestroy() {
    if (!platform::hasServices()) return;
    auto& preferences = platform::services().preferences;
    for (const char* key : tournamentKeys)
        if (preferences.hasKey(key)) preferences.deleteKey(key);
}

} // namespace frame

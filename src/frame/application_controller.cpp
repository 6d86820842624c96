#include "frame/application_controller.h"

#include "commerce/notifications/access_android_notification.h"
#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "frame/language_service.h"
#include "frame/mes_view_handler.h"
#include "platform/services_bundle.h"

namespace frame {

using engine::Ref;

void ApplicationController::onUpdate() {
    // A dialog that went with its scene (a scene loading when back was pressed) asks nothing any
    // more: the game resumes as after NO, rather than stay paused with no way on.
    if (didshow && !shownView) resume();
    if (!engine::ui(world()).backPressed()) return;
    world().setTimeScale(0);
    if (!didshow) {
        didshow = true;
        ShowQuitAlertView();
    } else {
        engine::destroy(shownView);
        resume();
    }
}

Ref<engine::Node> ApplicationController::dialogParent() {
    if (auto canvas = world().find("Canvas")) return canvas;
    // A scene without a "Canvas" still gets its dialog, on a canvas of its own above the scene.
    ownCanvas_ = world().createRoot("QuitDialogCanvas");
    auto canvas = ownCanvas_->add<engine::Canvas>();
    canvas->referenceSize = ownCanvasSize;
    canvas->sortingOrder = ownCanvasSortingOrder;
    return ownCanvas_;
}

void ApplicationController::closeOwnCanvas() {
    engine::destroy(ownCanvas_);
    ownCanvas_.reset();
}

void ApplicationController::ShowQuitAlertView() {
    shownView = engine::resources(world()).instantiate(MessageView, dialogParent());
    if (!shownView) {
        closeOwnCanvas();
        return;
    }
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
    resume();
}

void ApplicationController::resume() {
    closeOwnCanvas();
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

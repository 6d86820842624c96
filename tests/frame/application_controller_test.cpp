/*
 * Checks how the back key opens and closes the quit dialog, and what the end of a run does to the
 * saved data. The fixture registers a bare dialog template and puts the controller on the root;
 * back presses the key and runs a step, and dialog reads the view then shown. An open dialog and a
 * stopped clock go together, so most tests check the time scale along with the view.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "frame/application_controller.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/mes_view_handler.h"
#include "frame/player_data.h"
#include "frame/startup/quit_dialog.h"

namespace frame {
namespace {

constexpr const char* dialogPath = "test/quitDialog";

class ApplicationControllerTest : public testsupport::GameTest {
protected:
    engine::Ref<ApplicationController> app;
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        GameTest::SetUp();
        // The flag is static and outlives a world, so a test that shuts its world down would leave
        // it set for the next one.
        ApplicationController::AboutToQuit = false;
        // A bare alert view: a handler and its four labels.
        engine::resources(world).registerTemplate(dialogPath, [](engine::Ref<engine::Node> parent) {
            auto view = parent->addChild("quitDialog");
            auto handler = view->add<MesViewHandler>();
            handler->title = view->addChild("title")->add<engine::Text>();
            handler->detail = view->addChild("detail")->add<engine::Text>();
            handler->OkbuttonTitle = view->addChild("ok")->add<engine::Text>();
            handler->CancelbuttonTitle = view->addChild("cancel")->add<engine::Text>();
            return view;
        });
        // This root has the name the controller looks for but no Canvas component. The name alone
        // decides where the dialog goes, as the test that renames it shows.
        canvas = world.createRoot("Canvas");
        canvas->addChild("Lobby");
        app = root->add<ApplicationController>();
        app->MessageView = dialogPath;
    }

    // The step lets the controller act on the key, and lets a closed view really go before a test
    // looks at it.
    void back() {
        engine::ui(world).backKey();
        steps(1);
    }
    // Null when no view is shown, so a test asserts on it before reaching for labels.
    engine::Ref<MesViewHandler> dialog() {
        return app->shownView ? app->shownView->get<MesViewHandler>() : nullptr;
    }
};

TEST_F(ApplicationControllerTest, BackAsksWhetherToLeaveAndASecondBackResumes) {
    back();
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(app->didshow);
    EXPECT_EQ(world.timeScale(), 0);
    EXPECT_EQ(app->shownView->parent(), canvas);
    EXPECT_EQ(canvas->children().back(), app->shownView) << "drawn over the lobby";
    EXPECT_EQ(dialog()->title->text(), "EXIT?");
    EXPECT_EQ(dialog()->detail->text(), "Are you sure you want to leave the game?");
    EXPECT_EQ(dialog()->OkbuttonTitle->text(), "YES");
    EXPECT_EQ(dialog()->CancelbuttonTitle->text(), "NO");

    // A second reference to the same view. It turns false once the node is destroyed, which proves
    // the view is gone and not merely forgotten by the controller.
    auto view = app->shownView;
    back();
    EXPECT_FALSE(view);
    EXPECT_FALSE(app->didshow);
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(ApplicationControllerTest, AScreenWithoutCanvasStillAsksOnACanvasOfTheDialogsOwn) {
    // With the name changed there is no node called "Canvas" to hold the dialog.
    canvas->setName("Board");
    back();
    ASSERT_TRUE(dialog()) << "a pause with nothing to answer would freeze the game";
    EXPECT_EQ(world.timeScale(), 0);
    auto own = app->shownView->parent();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->get<engine::Canvas>()) << "drawn and tappable like any screen";
    EXPECT_FALSE(own->parent()) << "a root of its own";

    back();
    // One more step than back runs itself, for the canvas made for the dialog to go as well.
    steps(1);
    EXPECT_FALSE(own) << "the dialog's canvas goes with it";
    EXPECT_EQ(world.timeScale(), 1);

    back();
    dialog()->CancelPress();
    own = world.find("QuitDialogCanvas");
    steps(1);
    EXPECT_FALSE(own);
    EXPECT_EQ(world.timeScale(), 1);
}

// Back pressed while the next scene loads: the old scene takes the dialog with it.
TEST_F(ApplicationControllerTest, ADialogGoneWithItsSceneResumesAndTheNextBackAsksAgain) {
    back();
    ASSERT_TRUE(dialog());
    engine::destroy(canvas);
    // The new canvas has the same name while the old one is still waiting to be removed, as when
    // scenes change over. The dialog opened later must land on this one.
    canvas = world.createRoot("Canvas");
    steps(2); // the old canvas goes at the end of a step
    EXPECT_FALSE(app->didshow);
    EXPECT_EQ(world.timeScale(), 1) << "no pause with nothing to answer";

    back();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(app->shownView->parent(), canvas);
    EXPECT_EQ(world.timeScale(), 0);
    back();
    EXPECT_FALSE(app->shownView);
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(ApplicationControllerTest, TheGamesDialogOpensWithItsSoundWhileSoundIsOn) {
    engine::resources(world).registerTemplate(quitDialogTemplate, buildQuitDialog);
    app->MessageView = quitDialogTemplate;
    // On, off and on again shows that the setting is read at each opening. The clip is present
    // even with sound off; only the playing differs.
    for (bool soundOn : {true, false, true}) {
        PlayerData::Instance()->SoundOn(soundOn);
        back();
        ASSERT_TRUE(dialog());
        auto opening = app->shownView->get<engine::AudioSource>();
        ASSERT_TRUE(opening && opening->clip);
        EXPECT_EQ(opening->isPlaying(), soundOn);
        dialog()->CancelPress();
        // The closed view must be gone before the next round, or its back would resume the game
        // instead of opening a dialog.
        steps(1);
    }
}

TEST_F(ApplicationControllerTest, CancelResumesAndTheNextBackAsksAgain) {
    back();
    dialog()->CancelPress();
    steps(1);
    EXPECT_FALSE(app->shownView);
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(world.quitRequested());
    back();
    EXPECT_TRUE(dialog());
}

TEST_F(ApplicationControllerTest, OkQuitsAndQuittingIsAnnounced) {
    back();
    // OK only asks for the quit. AboutToQuit is checked after shutdown, which the test calls
    // itself.
    dialog()->OKPress();
    EXPECT_TRUE(world.quitRequested());
    world.shutdown();
    EXPECT_TRUE(ApplicationController::AboutToQuit);
}

TEST_F(ApplicationControllerTest, TheDialogSpeaksThePlayersLanguage) {
    // Chosen before the dialog opens, so its labels are filled in this language.
    Language::LanguageService::Instance().Language(Language::LanguageInfo("Japanese"));
    back();
    EXPECT_EQ(dialog()->detail->text(), "本当にゲームを終了しますか？");
    EXPECT_EQ(dialog()->OkbuttonTitle->text(), "はい");
    EXPECT_EQ(dialog()->CancelbuttonTitle->text(), "いいえ");
}

TEST_F(ApplicationControllerTest, TheEndOfTheRunDeletesTheTournament) {
    prefs().setString("TournamentMain", "{}");
    prefs().setInt("UserCurRank", 4);
    // Money stands for the progress that has to survive when the two tournament keys are removed.
    prefs().setInt("money", 7);
    world.shutdown();
    EXPECT_FALSE(prefs().hasKey("TournamentMain"));
    EXPECT_FALSE(prefs().hasKey("UserCurRank"));
    EXPECT_TRUE(prefs().hasKey("money"));
}

TEST_F(ApplicationControllerTest, EndingWithNoTournamentDeletesNothing) {
    prefs().setInt("level", 3);
    // Committing clears the dirty mark, so a mark found after shutdown would mean that the ending
    // had written or deleted something.
    ASSERT_TRUE(prefs().commit());
    world.shutdown();
    EXPECT_FALSE(prefs().dirty());
    EXPECT_EQ(prefs().getInt("level"), 3);
}

TEST(MesViewHandler, ButtonsRaiseTheirEventThenTakeTheViewAway) {
    engine::World world;
    auto view = world.createRoot("alert");
    auto handler = view->add<MesViewHandler>();
    std::vector<std::string> heard;
    // The handler looks at the view while the event runs. It must still exist then, and be gone
    // only after the step below.
    handler->OKEvent.add([&] { heard.push_back(view ? "ok while shown" : "ok after"); });
    handler->CancelEvent.add([&] { heard.push_back("cancel"); });
    // Nothing is wired: the setters have nothing to write to.
    handler->Title("t");
    handler->Detail("d");
    handler->OkText("o");
    handler->CancelText("c");
    handler->BGSprite(nullptr);
    handler->OKPress();
    world.step();
    // Comparing the whole list also shows that OK is heard once and that Cancel isn't raised with
    // it.
    EXPECT_EQ(heard, std::vector<std::string>{"ok while shown"});
    EXPECT_FALSE(view);
}

} // namespace
} // namespace frame

/*
 * Builds the celebration titles and the jackpot board through their layout builders, lets their
 * animations run, and draws the screen off-screen into a PNG. A test places the pieces on a 1280
 * by 720 canvas, steps the world to the wanted moment and calls shoot, which paints the UI into a
 * draw list, renders that list and returns its draw calls. The pictures themselves are not
 * compared with anything. What is checked is that the file is saved and that each scene needs at
 * most 40 draw calls.
 */
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/picture_renderer.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/numbers/gui_image_text.h"
#include "toolkit/timers/reward_time_controller.h"

#include "toolkit/timers/services_fixture.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace engine;

namespace {

class CelebrationPicture : public toolkittest::ServicesTest {
protected:
    void SetUp() override {
        testsupport::pictureRenderer();
        ServicesTest::SetUp();
        // The reward pace is static state, so it is cleared here to keep one test's level from
        // reaching the next.
        toolkit::RewardTimeController::reset();
    }

    // Saves the screen beside the test binary, for a person to look at; returns the draw calls.
    int shoot(const std::string& name) {
        auto& ui = engine::ui(world);
        ui.setScreenSize({1280, 720});
        render::DrawList list;
        ui.paint(list);
        render::RenderTarget target(1280, 720);
        auto& renderer = testsupport::pictureRenderer();
        renderer.beginFrame(target.framebuffer(), 1280, 720, {0, 0, 1280, 720}, Color::hex("#3a0f6e"));
        renderer.drawCanvas(list, {.size = {1280, 720}});
        const auto stats = renderer.endFrame();
        // SDL allocates this string and the caller frees it. It can be null, and then the picture
        // goes to the working directory.
        char* base = SDL_GetBasePath();
        const std::string folder = base ? base : "";
        SDL_free(base);
        EXPECT_TRUE(target.savePng(folder + name));
        return stats.drawCalls;
    }
};

} // namespace

TEST_F(CelebrationPicture, JackpotBoardAndWinTitles) {
    auto canvas = world.createRoot("Canvas");
    canvas->add<Canvas>()->referenceSize = {1280, 720};
    steps(1);
    auto titles = canvas->addChild("Titles");
    titles->setAnchoredPosition({0, 250});
    toolkit::buildBigWinTitle(titles)->node()->setLocalScale(0.5f);
    auto mega = toolkit::buildMegaWinTitle(titles);
    mega->node()->setLocalScale(0.5f);
    mega->node()->setAnchoredPosition({-380, 0});
    auto epic = toolkit::buildEpicWinTitle(titles);
    epic->node()->setLocalScale(0.5f);
    epic->node()->setAnchoredPosition({380, 0});

    auto row = toolkit::buildImageTextRow(canvas, "Bet");
    row->node()->setAnchoredPosition({300, -300});
    row->ShowNumber(150'000'000);

    auto board = toolkit::buildJackpotScoreBoard(canvas);
    // The level must come before setScore, which starts no count while no pace is set. Level 4
    // counts in 168 steps, about 2.8 s at 60 frames a second, so the 3 s wait ends just after the
    // count.
    toolkit::RewardTimeController::setRewardLevel(4);
    board->setScore(123'456'789'012);
    seconds(3);
    EXPECT_LE(shoot("celebrations.png"), 40);
}

TEST_F(CelebrationPicture, WinTitlesWithTheirBaublesFlamesAndSparks) {
    auto canvas = world.createRoot("Canvas");
    canvas->add<Canvas>()->referenceSize = {1280, 720};
    steps(1);
    const float rows[] = {220, 0, -220};
    auto big = toolkit::buildBigWinTitle(canvas);
    auto mega = toolkit::buildMegaWinTitle(canvas);
    auto epic = toolkit::buildEpicWinTitle(canvas);
    big->node()->setAnchoredPosition({0, rows[0]});
    mega->node()->setAnchoredPosition({0, rows[1]});
    epic->node()->setAnchoredPosition({0, rows[2]});
    seconds(1.6);
    EXPECT_LE(shoot("win_titles.png"), 40);
}

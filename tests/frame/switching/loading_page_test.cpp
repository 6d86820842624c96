/*
 * Checks the loading page that the fixture builds: its state before it is shown, what it shows for
 * each destination, and how its label, bar, lamps and music change with time. The page takes its
 * dress from the handler's destination and the switcher's sceneType at the moment it is shown, so
 * the tests set these first and activate the node afterwards. They then advance the world with
 * steps or seconds and read the nodes back.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_manager.h"
#include "frame/switching/switching_fixture.h"

#include <set>

namespace frame {
namespace {

TEST_F(SwitchingTest, TheLoadingPageIsAuthoredHiddenTapProofAndWaitingToBeTold) {
    EXPECT_EQ(findLoadingPage(world), page.node);
    EXPECT_EQ(page.node->path(), "Canvas/Loading");
    EXPECT_FALSE(page.node->activeSelf());
    EXPECT_FALSE(page.handler->readyToLoadScene);
    EXPECT_FALSE(page.handler->aop);

    page.node->setActive(true);
    steps(1);
    // Taps anywhere land on the page, not on the scene beneath.
    auto& ui = engine::ui(world);
    // The centre and two opposite corners of the 1280 x 720 reference size, each corner point 20
    // units in, so a page that covers only the middle fails.
    for (engine::Vec2 at : {engine::Vec2{640, 360}, engine::Vec2{20, 20}, engine::Vec2{1260, 700}}) {
        auto hit = ui.hitTest(at);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit == page.node || hit->isChildOf(*page.node)) << hit->path();
    }
    // Stopping a tap is not the same as answering it: the page must catch the touch yet offer
    // nothing to press.
    EXPECT_TRUE(ui.tappableNodes().empty());
}

TEST_F(SwitchingTest, ProgressShowsInWholePercentTruncated) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.899 and 0.999 tell truncation from rounding, which would give 90% and 100%. With
    // truncation, 100% appears only once the progress reaches 1.
    for (Case c :
         {Case{0, "0%"}, Case{0.899f, "89%"}, Case{0.5f, "50%"}, Case{0.999f, "99%"}, Case{1, "100%"}})
        EXPECT_EQ(loadingHandler::progressText(c.progress), c.text) << c.progress;

    // While a load runs, the label and the bar follow it.
    page.node->setActive(true);
    page.handler->LoadSlotScene("HomePage");
    steps(2);
    // aop is empty until a load starts, so this has to hold before the lines below read through
    // it.
    ASSERT_TRUE(page.handler->aop);
    EXPECT_EQ(page.handler->processText->text(), loadingHandler::progressText(page.handler->aop->progress));
    EXPECT_FLOAT_EQ(page.handler->progressBar->progress(), page.handler->aop->progress);
}

TEST_F(SwitchingTest, ShowingThePageAgainShowsOneCardNotOneMore) {
    // As after a failed download: the page is shown, hidden and shown again for the same machine.
    switcher->sceneType = 11;
    // Three showings come before the one that is checked, so a page that added a card each time
    // would end with four.
    for (int showing = 0; showing < 3; ++showing) {
        page.node->setActive(true);
        steps(1);
        page.node->setActive(false);
        steps(1);
    }
    page.node->setActive(true);
    steps(1);
    // cards() skips children that are being destroyed, so a replaced card still waiting to be
    // removed does not count.
    auto shown = cards();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], page.handler->card());
    EXPECT_FLOAT_EQ(shown[0]->localScale().x, loadingHandler::cardScale);
    EXPECT_EQ(shown[0]->find("Cover/Title")->get<engine::Text>()->text(), "TOP CASH");

    // Another machine replaces the card.
    page.node->setActive(false);
    // The type changes while the page is hidden, and the next showing picks the card from it: 11
    // gave TOP CASH, 1 gives OCEAN WORLD.
    switcher->sceneType = 1;
    page.node->setActive(true);
    steps(1);
    shown = cards();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->find("Cover/Title")->get<engine::Text>()->text(), "OCEAN WORLD");
}

TEST_F(SwitchingTest, EveryMachineOfTheSceneTableHasACardWithItsOwnPicture) {
    // A set, so two machines sharing one picture collapse into a single entry and the count falls
    // below 21.
    std::set<std::string> pictures;
    for (int type = 1; type <= 21; ++type) {
        std::string sceneName = SlotSceneInfo::row(type).child("sceneName").text().get();
        SCOPED_TRACE(sceneName);
        auto card = engine::resources(world).instantiate(machineCardPath(sceneName), canvas);
        ASSERT_TRUE(card);
        auto picture = card->find("Cover/Picture")->get<engine::Image>();
        ASSERT_TRUE(picture->sprite);
        pictures.insert(picture->sprite->name);
        engine::destroy(card);
    }
    EXPECT_EQ(pictures.size(), 21u);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(engine::resources(world).misses().empty()) << engine::resources(world).misses().front();
}

TEST_F(SwitchingTest, EachDestinationDressesThePageItsOwnWay) {
    auto slot = page.handler->loadSlotBackground;
    auto spinner = page.handler->loadingCircle;
    auto tips = page.handler->loadingTips->node();

    page.handler->destination = loadingHandler::loadType::casino;
    page.node->setActive(true);
    steps(1);
    EXPECT_FALSE(slot->activeSelf());
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_TRUE(tips->activeSelf());
    EXPECT_TRUE(cards().empty());

    page.node->setActive(false);
    switcher->sceneType = 14;
    page.handler->destination = loadingHandler::loadType::Slot;
    page.node->setActive(true);
    steps(1);
    EXPECT_TRUE(slot->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_EQ(cards().size(), 1u);
    auto theme = SoundManager::Instance()->MarivossAudioSource();
    ASSERT_TRUE(theme->clip);
    EXPECT_EQ(theme->clip->name(), "loading_whoosh");
    EXPECT_TRUE(theme->isPlaying());

    // Home leaves the page as it was.
    page.node->setActive(false);
    // The order matters: the background and the card expected below are those the Slot showing
    // left behind. Straight after the casino showing there would be neither.
    page.handler->destination = loadingHandler::loadType::Home;
    page.node->setActive(true);
    steps(1);
    EXPECT_TRUE(slot->activeSelf());
    EXPECT_EQ(cards().size(), 1u);
}

TEST_F(SwitchingTest, ShowingThePageFadesTheSceneMusicOut) {
    auto music = canvas->addChild("Music")->add<engine::AudioSource>();
    music->volume = 0.8f;
    page.handler->musicToSilence = music;
    page.node->setActive(true);
    // Two samples bracket the fade: at 0.25 s the volume lies strictly between 0 and 0.8, and by
    // 0.55 s it has reached 0.
    seconds(0.25);
    EXPECT_GT(music->volume, 0);
    EXPECT_LT(music->volume, 0.8f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(music->volume, 0);
}

TEST_F(SwitchingTest, TheLampsChaseAndTheShineSweepsAlongTheBar) {
    auto& animation = *page.animation;
    page.node->setActive(true);
    steps(1);
    EXPECT_EQ(animation.lightIMG->sprite, animation.lightOn);
    seconds(0.5);
    EXPECT_EQ(animation.lightIMG->sprite, animation.lightOff);
    seconds(0.5);
    EXPECT_EQ(animation.lightIMG->sprite, animation.lightOn);

    // Read about one second after the showing, when the shine is near the start of a sweep. It is
    // past 400 after another 0.98 s and negative again 0.04 s later, so a sweep takes about a
    // second and jumps back instead of travelling back.
    const float start = animation.loadingprocess->anchoredPosition().x;
    EXPECT_LT(start, 0);
    seconds(0.98);
    EXPECT_GT(animation.loadingprocess->anchoredPosition().x, 400);
    seconds(0.04);
    EXPECT_LT(animation.loadingprocess->anchoredPosition().x, 0) << "from its start again";

    // Shown again after a while away, the lamps chase again.
    page.node->setActive(false);
    seconds(2);
    page.node->setActive(true);
    // Taken right after the showing, so the test need not know which lamp picture comes first,
    // only that it changes within half a second.
    const auto before = animation.lightIMG->sprite;
    seconds(0.5);
    EXPECT_NE(animation.lightIMG->sprite, before);
}

} // namespace
} // namespace frame

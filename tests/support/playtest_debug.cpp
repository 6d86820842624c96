/*
 * Turns the words after `debug` into actions on the running world. `place` builds a root node
 * carrying one debug component and lets the screen settle. The other words keep nothing between
 * calls: apart from `log`, they look the component up again in the world, then drive it or print
 * its state as key=value text or its own label. A script therefore places a component first and
 * addresses it in later lines. Wrong input surfaces as a thrown Failure.
 */
#include "support/playtest_debug.h"

#include "devtools/debug/debug_scripts.h"
#include "devtools/debug/image_download.h"
#include "devtools/debug/on_screen_log.h"
#include "devtools/debug/outline_drawer.h"
#include "devtools/debug/test_new_rolling.h"
#include "devtools/debug/test_rigid_roll.h"
#include "devtools/debug/test_task.h"
#include "engine/scene/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "progression/mailbox/mail_box_center.h"
#include "support/playtest.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

namespace playtest {

namespace {

// Never returns null: a missing component throws, so callers dereference the result unchecked.
template <class T>
engine::Ref<T> placed(Driver& driver) {
    auto component = driver.world().findComponent<T>();
    if (!component) throw Failure("debug: place it first");
    return component;
}

// Prints mails=0 both for an empty mailbox and when there is no mailbox instance.
void printMailbox(std::ostream& out) {
    auto mailbox = progression::MailBoxCenter::Instance();
    out << "mails=" << (mailbox ? mailbox->count() : 0) << "\n";
}

// A canvas of its own over the scene, for the prototypes that need one.
engine::Ref<engine::Node> canvasRoot(engine::World& world, std::string name) {
    auto node = world.createRoot(std::move(name));
    auto canvas = node->add<engine::Canvas>();
    // The order is set together with the override, so the prototype draws above canvases of a
    // lower order than 30000.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30000;
    return node;
}

// The physics reel prototype at the left edge of the screen: a symbol whose parent "2" gives it a
// delay of 0.4 s, starting at the bottom and coming to rest near the top, and the trigger "tri" just
// below it that sends it back up.
void placeRigidRoll(engine::World& world) {
    // Held until the function returns, so the whole tree is put together inside one scope.
    engine::World::BuildScope scope(world);
    auto reel = canvasRoot(world, "TestRigidRoll")->addChild("Reel");
    reel->setAnchoredPosition({-560, -350});
    auto symbol = reel->addChild("2")->addChild("Symbol");
    symbol->setSizeDelta({40, 40});
    symbol->add<engine::Image>()->setColor({1, 0.8f, 0.1f, 1});
    symbol->add<engine::BoxCollider>()->size = {40, 40};
    symbol->add<engine::Rigidbody2D>();
    symbol->add<devtools::TestRigidRoll>();
    auto trigger = reel->addChild("tri");
    // With boxes centred on their nodes, the trigger spans -80 to -40 in the reel and the symbol
    // -20 to 20. They start 20 units apart, so a changed size or offset here can make them touch
    // at once.
    trigger->setLocalPosition({0, -60, 0});
    trigger->add<engine::BoxCollider>()->size = {200, 40};
}

// The image download test with its picture, 256 units square, at the centre of the screen.
void placeDownload(engine::World& world) {
    engine::World::BuildScope scope(world);
    auto root = canvasRoot(world, "WebRequsetTest");
    auto picture = root->addChild("img");
    picture->setSizeDelta({256, 256});
    auto image = picture->add<engine::Image>();
    image->raycastTarget = false;
    // The component sits on the root and the image on its child; this link is what `debug
    // download` later loads into and reads from.
    root->add<devtools::WebRequsetTest>()->img = image;
}

void printDownloads(Driver& driver, std::ostream& out) {
    auto test = placed<devtools::WebRequsetTest>(driver);
    std::vector<std::string> files;
    // With an error code, opening a folder that does not exist yields an empty listing instead of
    // an exception, which prints as stored=none.
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(devtools::WebRequsetTest::downloadFolder(), ignored))
        files.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the output repeatable: b.png and a.png
    // print as a.png,b.png.
    std::sort(files.begin(), files.end());
    out << "stored=" << (files.empty() ? "none" : fmt::format("{}", fmt::join(files, ","))) << "\n";
    const auto& sprite = test->img->sprite;
    out << "shown=" << (sprite ? sprite->name : "none") << "\n";
}

} // namespace

// A branch matches on the argument count as well as the word, so `debug rigid` prints while `debug
// place rigid` builds.
void debugWord(Driver& driver, const Args& args, std::ostream& out) {
    const char* usage =
        "usage: debug place info|mailbox|language|tasks|rolling|rigid|fps|video|download|outline | info | "
        "mailbox add|remove | log TEXT [VALUE] | fps | video show | rigid | download [NAME] | outline "
        "FILE.png";
    auto& world = driver.world();
    if (args.size() == 2 && args[0] == "place") {
        const auto& what = args[1];
        if (what == "info") {
            auto node = world.createRoot("TempInfoText");
            // The right side of an assignment is evaluated first, so the Text is on the node
            // before TempInfoText joins it.
            node->add<devtools::TempInfoText>()->t = node->add<engine::Text>();
        } else if (what == "mailbox") {
            world.createRoot("TestMailBox")->add<devtools::TestMailBox>();
        } else if (what == "language") {
            // Templates are registered before the component that follows is added.
            devtools::registerDebugTemplates(world);
            world.createRoot("Test")->add<devtools::Test>();
        } else if (what == "tasks") {
            auto node = world.createRoot("TestTask");
            auto panel = world.createRoot("TestTaskPanel");
            // The panel is hidden before TestTask receives it.
            panel->setActive(false);
            node->add<devtools::TestTask>()->taskPanel = panel;
        } else if (what == "rolling") {
            auto node = world.createRoot("TestNewRolling");
            auto rolling = node->add<devtools::TestNewRolling>();
            // Pushed in order, so index 0 to 4 in the `rolling` output matches Reel0 to Reel4.
            for (int reel = 0; reel < 5; ++reel)
                rolling->reels.push_back(node->addChild(fmt::format("Reel{}", reel)));
        } else if (what == "rigid") {
            placeRigidRoll(world);
        } else if (what == "download") {
            placeDownload(world);
        } else if (what == "outline") {
            world.createRoot("blueline")->add<devtools::blueline>();
        } else if (what == "fps") {
            world.createRoot("FPSDisplay")->add<devtools::FPSDisplay>();
        } else if (what == "video") {
            world.createRoot("TestChartAD")->add<devtools::TestChartAD>();
        } else {
            throw Failure(usage);
        }
        // An unknown kind has already thrown by here.
        driver.settleScreen();
    } else if (args.size() == 1 && args[0] == "info") {
        auto info = placed<devtools::TempInfoText>(driver);
        out << info->t->text() << "\n";
    } else if (args.size() == 2 && args[0] == "mailbox" && (args[1] == "add" || args[1] == "remove")) {
        auto mailbox = placed<devtools::TestMailBox>(driver);
        if (args[1] == "add")
            mailbox->AddReward();
        else
            mailbox->RemoveReward();
        printMailbox(out);
    } else if ((args.size() == 2 || args.size() == 3) && args[0] == "log") {
        if (args.size() == 2)
            devtools::TestLog::Log(args[1]);
        else
            devtools::TestLog::Log(args[1], args[2]);
        // Settles first, so the text printed is what the log shows after the new entry.
        driver.settleScreen();
        out << devtools::TestLog::instance->shownText() << "\n";
    } else if (args.size() == 2 && args[0] == "roll") {
        int rounds = 0;
        auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), rounds);
        // The whole word must be a number: "3" passes, "3x" stops early at the x, and "-1" and
        // "101" are out of range.
        if (error != std::errc() || end != args[1].data() + args[1].size() || rounds < 0 || rounds > 100)
            throw Failure("debug roll: a count of extra rounds from 0 to 100");
        // Runs no steps itself; the script advances time before reading `rolling`.
        placed<devtools::TestNewRolling>(driver)->hehe(rounds);
    } else if (args.size() == 1 && args[0] == "rolling") {
        auto rolling = placed<devtools::TestNewRolling>(driver);
        // eachRounds may be shorter than reels; a reel without an entry prints rounds=0.
        for (std::size_t reel = 0; reel < rolling->reels.size(); ++reel)
            out << fmt::format("reel {} rounds={} y={}\n", reel,
                               reel < rolling->eachRounds.size() ? rolling->eachRounds[reel] : 0,
                               rolling->reels[reel]->localPosition().y);
    } else if (args.size() == 1 && args[0] == "rigid") {
        auto roll = placed<devtools::TestRigidRoll>(driver);
        // Without a body yet, the speed prints as 0.00.
        const auto velocity = roll->rb ? roll->rb->velocity : engine::Vec2(0);
        // Speed drops the direction: a velocity of -12.5 prints as 12.50.
        out << fmt::format("entries={} braking={} y={:.0f} speed={:.2f}\n", roll->count, roll->start,
                           roll->node()->anchoredPosition().y, std::abs(velocity.y));
    } else if ((args.size() == 1 || args.size() == 2) && args[0] == "download") {
        // With a name, loads it into the placed image and settles, so the lines printed below
        // reflect the load; without one, just prints.
        if (args.size() == 2) {
            auto test = placed<devtools::WebRequsetTest>(driver);
            test->loadImage(test->img, args[1]);
            driver.settleScreen();
        }
        printDownloads(driver, out);
    } else if (args.size() == 2 && args[0] == "outline") {
        // Looked up before the shot, so a missing component fails before any picture is taken; the
        // count is read after it.
        auto outline = placed<devtools::blueline>(driver);
        driver.shot(args[1], true);
        out << "outlines=" << outline->outlines << "\n";
    } else if (args.size() == 1 && args[0] == "fps") {
        out << placed<devtools::FPSDisplay>(driver)->label->text() << "\n";
    } else if (args.size() == 2 && args[0] == "video" && args[1] == "show") {
        placed<devtools::TestChartAD>(driver)->ToggleRewardVideoAD();
    } else {
        // Also reached by a known word with the wrong number of arguments, such as `debug log`
        // alone.
        throw Failure(usage);
    }
}

} // namespace playtest

#include "support/playtest_debug.h"

#include "devtools/debug/debug_scripts.h"
#include "devtools/debug/on_screen_log.h"
#include "devtools/debug/test_new_rolling.h"
#include "devtools/debug/test_task.h"
#include "engine/scene/world.h"
#include "progression/mailbox/mail_box_center.h"
#include "support/playtest.h"

#include <fmt/format.h>

#include <charconv>

namespace playtest {

namespace {

template <class T>
engine::Ref<T> placed(Driver& driver) {
    auto component = driver.world().findComponent<T>();
    if (!component) throw Failure("debug: place it first");
    return component;
}

void printMailbox(std::ostream& out) {
    auto mailbox = progression::MailBoxCenter::Instance();
    out << "mails=" << (mailbox ? mailbox->count() : 0) << "\n";
}

} // namespace

void debugWord(Driver& driver, const Args& args, std::ostream& out) {
    const char* usage =
        "usage: debug place info|mailbox|language|tasks|rolling|fps|video | info | mailbox add|remove | "
        "log TEXT [VALUE] | fps | video show";
    auto& world = driver.world();
    if (args.size() == 2 && args[0] == "place") {
        const auto& what = args[1];
        if (what == "info") {
            auto node = world.createRoot("TempInfoText");
            node->add<devtools::TempInfoText>()->t = node->add<engine::Text>();
        } else if (what == "mailbox") {
            world.createRoot("TestMailBox")->add<devtools::TestMailBox>();
        } else if (what == "language") {
            devtools::registerDebugTemplates(world);
            world.createRoot("Test")->add<devtools::Test>();
        } else if (what == "tasks") {
            auto node = world.createRoot("TestTask");
            auto panel = world.createRoot("TestTaskPanel");
            panel->setActive(false);
            node->add<devtools::TestTask>()->taskPanel = panel;
        } else if (what == "rolling") {
            auto node = world.createRoot("TestNewRolling");
            auto rolling = node->add<devtools::TestNewRolling>();
            for (int reel = 0; reel < 5; ++reel)
                rolling->reels.push_back(node->addChild(fmt::format("Reel{}", reel)));
        } else if (what == "fps") {
            world.createRoot("FPSDisplay")->add<devtools::FPSDisplay>();
        } else if (what == "video") {
            world.createRoot("TestChartAD")->add<devtools::TestChartAD>();
        } else {
            throw Failure(usage);
        }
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
        driver.settleScreen();
        out << devtools::TestLog::instance->shownText() << "\n";
    } else if (args.size() == 2 && args[0] == "roll") {
        int rounds = 0;
        auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), rounds);
        if (error != std::errc() || end != args[1].data() + args[1].size() || rounds < 0 || rounds > 100)
            throw Failure("debug roll: a count of extra rounds from 0 to 100");
        placed<devtools::TestNewRolling>(driver)->hehe(rounds);
    } else if (args.size() == 1 && args[0] == "rolling") {
        auto rolling = placed<devtools::TestNewRolling>(driver);
        for (std::size_t reel = 0; reel < rolling->reels.size(); ++reel)
            out << fmt::format("reel {} rounds={} y={}\n", reel,
                               reel < rolling->eachRounds.size() ? rolling->eachRounds[reel] : 0,
                               rolling->reels[reel]->localPosition().y);
    } else if (args.size() == 1 && args[0] == "fps") {
        out << placed<devtools::FPSDisplay>(driver)->label->text() << "\n";
    } else if (args.size() == 2 && args[0] == "video" && args[1] == "show") {
        placed<devtools::TestChartAD>(driver)->ToggleRewardVideoAD();
    } else {
        throw Failure(usage);
    }
}

} // namespace playtest

#include "platform/sandbox/desktop_purchases.h"
#include "platform/sandbox/desktop_rewarded_videos.h"
#include "platform/services/outside_services.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

#include <cstdlib>
#include <string>

namespace playtest {

namespace {

// `journal`: prints every line the outside services have written so far, oldest first.
void journal(Driver&, const Args& args, std::ostream& out) {
    if (!args.empty()) throw Failure("journal takes no arguments");
    for (auto& line : platform::serviceJournal().lines())
        out << line << '\n';
}

// `service NAME WHAT [VALUE]`: scripts a desktop stand-in from outside.
//   service purchases bad-receipt          the next receipts do not parse
//   service purchases delay SECONDS        a bought purchase is delivered that late
//   service purchases unavailable ID       the product cannot be bought (from the next start)
//   service purchases fail-start           the service does not start (from the next start)
//   service videos none                    the second video service has no video
void service(Driver&, const Args& args, std::ostream&) {
    auto& services = platform::outsideServices();
    auto want = [&](std::size_t count) {
        if (args.size() != count)
            throw Failure("service " + (args.empty() ? std::string() : args[0]) + ": wrong arguments");
    };
    if (args.empty()) throw Failure("service needs a service's name");
    if (args[0] == "purchases") {
        auto* purchases = dynamic_cast<platform::DesktopPurchases*>(services.purchases.get());
        if (!purchases || args.size() < 2) throw Failure("service purchases: nothing to script");
        auto& script = purchases->script;
        if (args[1] == "bad-receipt") {
            want(2);
            script.badReceipt = true;
        } else if (args[1] == "delay") {
            want(3);
            script.deliveryDelay = std::strtof(args[2].c_str(), nullptr);
        } else if (args[1] == "unavailable") {
            want(3);
            script.unavailable.insert(args[2]);
        } else if (args[1] == "fail-start") {
            want(2);
            script.failStart = true;
        } else {
            throw Failure("service purchases: unknown " + args[1]);
        }
        return;
    }
    if (args[0] == "videos") {
        auto* videos = dynamic_cast<platform::DesktopRewardedVideos*>(services.rewardedVideos.get());
        want(2);
        if (!videos || args[1] != "none") throw Failure("service videos: unknown " + args[1]);
        videos->script.noneAvailable = true;
        return;
    }
    throw Failure("service: no stand-in named " + args[0]);
}

} // namespace

// Each screen of the game that needs words of its own (entering a machine, a table, scripting a
// stand-in service) adds them here with addWord, and may set hooks() for what counts as launched
// and what closes its popups. The gallery needs none.
void addGameWords() {
    addWord("journal", journal);
    addWord("service", service);
}

} // namespace playtest
